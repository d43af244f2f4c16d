#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

namespace zuvenika {

struct FamilyDescriptor;

// The record-family stores a backup carries, one text member each: the store key is the prefix
// followed by the tenant id, the backup's member key the prefix followed by "raw". The order is
// the order in which a backup reads and a restore writes them.
class BackupFamilyStores
{
public:
    static const QList<QLatin1String>& prefixes();
    // The stores carried beside these built families: the order backups have always had, then each
    // built family it does not name, in the order given, but a family kept per month (carried among
    // the settings).
    static QList<QLatin1String> carriedOf(const std::vector<const FamilyDescriptor*>& built);
    static QString memberKey(QLatin1String prefix);
    // Whether the prefix (ending with "_") is one of these stores.
    static bool isFamilyPrefix(QStringView prefix);
};

} // namespace zuvenika

#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>

namespace zuvenika {

struct FamilyDescriptor;

// A family value as parsed, kept so that getters do not decrypt and parse it again.
struct FamilyCached
{
    explicit FamilyCached(const FamilyDescriptor* family)
        : family(family)
    {
    }
    virtual ~FamilyCached() = default;
    const FamilyDescriptor* family;
};

// The parsed family values by key. An entry is put only for what is committed (by a read outside any
// writer, or by a family write once the outermost transaction has committed) and dropped by every
// other change of its key, so it always equals what the table holds. Unlike the hot reads it survives
// writers that do not touch its key.
struct FamilyCache
{
    QHash<QString, std::shared_ptr<const FamilyCached>> entries;
    QSet<QString> reportedUnreadable; // keys whose warning event went out since the store opened
    QList<QPair<QString, QString>> unreadableToReport; // (tenant, key) found inside a writer: reported after it

    void clear()
    {
        entries.clear();
        reportedUnreadable.clear();
        unreadableToReport.clear();
    }
};

} // namespace zuvenika

#pragma once

#include "store/frame/FamilyFrame.h"
#include "store/frame/FamilyMap.h"

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A map family kept one entry a key (FamilyFrame's entry key), so that a change rewrites its own
// entry and not the whole map. A map stored whole under the family key (as earlier versions kept
// it, and as a backup restores it) still reads, its entries standing over the split ones, and the
// first change moves it into entries in the same transaction. For one tenant, for the length of
// one getter or operation.
class FamilyEntries
{
public:
    FamilyEntries(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId);

    const QString& tenant() const { return whole.tenant(); }
    // One entry: Absent, Present (out receives it) or Unreadable (the entry's value, or the whole
    // map that may hold it, cannot be read).
    FamilyFrame::State read(const QString& id, QJsonObject* out) const;
    // Every readable entry, the whole map's over the split ones.
    QJsonObject readAll() const;
    // Stores one entry, refused over an unreadable entry or whole map (both kept as they are).
    bool set(VaultCore& writable, const QString& id, const QJsonObject& value, QString* error = nullptr);

    // The family's value as one map, as a backup carries it: the stored text itself while no entry
    // is split off (so a damaged map travels as it is), else every readable entry.
    static QString wholeText(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId);
    // Puts back a map a backup carried: it replaces the tenant's entries whole.
    static bool putWholeText(VaultCore& writable, const FamilyDescriptor& family, const QString& tenantId,
                             const QString& text);

private:
    struct Parsed final : FamilyCached
    {
        using FamilyCached::FamilyCached;
        QJsonObject object;
    };

    bool moveWhole(VaultCore& writable, QString* error);
    bool write(VaultCore& writable, const QString& id, const QJsonObject& value, QString* error);

    const VaultCore& store;
    const FamilyDescriptor& d;
    FamilyMap whole;
};

} // namespace zuvenika

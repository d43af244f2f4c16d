#pragma once
// What the window reads again and again between two writes to the store: a few plain settings,
// the active operator's rights and the staff count each proposal of an employee number reads. Emptied whenever a writer begins and whenever the connection
// changes, so a value here is always the one the database holds; no credential is kept.

#include "core/PermissionMatrix.h"
#include "store/VaultDatabase.h"
#include "store/common/StatementGuard.h"

#include <QHash>
#include <QString>

#include <optional>

namespace zuvenika {

// The tenant configuration and the user profile come with the store's class, whose members hand them out.
struct VaultHotReads
{
    QHash<QString, QString> settings; // a null string: the key is absent
    std::optional<PermissionMatrix> permissions;
    std::optional<QString> roleSlug;
    std::optional<QString> roleDisplayName;
    std::optional<TenantConfig> tenant;
    std::optional<UserProfile> profile;
    QHash<QString, int> staffCounts; // by tenant id

    void clear()
    {
        staffCounts.clear();
        settings.clear();
        permissions.reset();
        roleSlug.reset();
        roleDisplayName.reset();
        tenant.reset();
        profile.reset();
    }
};

// The answer kept in slot when there is one, else computed, and kept when nothing failed on the way
// (a partial read is never kept). No slot: computed every time (inside a writer).
template <typename T, typename Compute>
T readThrough(std::optional<T>* slot, Compute&& compute)
{
    if (slot && *slot)
        return **slot;
    const quint64 failuresBefore = StatementGuard::failureCount();
    T value = compute();
    if (slot && StatementGuard::failureCount() == failuresBefore)
        *slot = value;
    return value;
}

template <typename T, typename Compute>
T VaultDatabase::hotRead(std::optional<T> VaultHotReads::*slot, Compute&& compute) const
{
    QMutexLocker lock(&mutex);
    return readThrough(hotReadsUsable() ? &((*hotReads).*slot) : nullptr, std::forward<Compute>(compute));
}

} // namespace zuvenika

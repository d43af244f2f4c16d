#pragma once
// What the window reads again and again between two writes to the store: a few plain settings,
// the active operator's rights and the staff count each proposal of an employee number reads. Emptied whenever a writer begins and whenever the connection
// changes, so a value here is always the one the database holds; no credential is kept.

#include "store/common/StatementGuard.h"

#include <QHash>
#include <QString>

#include <memory>

namespace zuvenika {

class PermissionMatrix;
struct TenantConfig;
struct UserProfile;

// Each answer is kept whole and never changed (null: not read since the last emptying). Their types
// are only declared here: the engine stands below the areas that define the records.
struct VaultHotReads
{
    QHash<QString, QString> settings; // a null string: the key is absent
    std::shared_ptr<const PermissionMatrix> permissions;
    std::shared_ptr<const QString> roleSlug;
    std::shared_ptr<const QString> roleDisplayName;
    std::shared_ptr<const TenantConfig> tenant;
    std::shared_ptr<const UserProfile> profile;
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

// Under the store's lock: the answer kept in the reads' slot when there is one, else computed, and
// kept when nothing failed on the way (a partial read is never kept). No reads (inside a writer):
// computed every time.
template <typename T, typename Compute>
T readThrough(VaultHotReads* reads, std::shared_ptr<const T> VaultHotReads::*slot, Compute&& compute)
{
    std::shared_ptr<const T>* kept = reads ? &(reads->*slot) : nullptr;
    if (kept && *kept)
        return **kept;
    const quint64 failuresBefore = StatementGuard::failureCount();
    T value = compute();
    if (kept && StatementGuard::failureCount() == failuresBefore)
        *kept = std::make_shared<const T>(value);
    return value;
}

} // namespace zuvenika

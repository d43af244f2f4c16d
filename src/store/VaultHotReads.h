#pragma once
// What the window reads again and again between two writes to the store: a few plain settings and
// the active operator's rights. Emptied whenever a writer begins and whenever the connection
// changes, so a value here is always the one the database holds; no credential is kept.

#include "core/PermissionMatrix.h"

#include <QHash>
#include <QString>

#include <optional>

namespace zuvenika {

struct VaultHotReads
{
    QHash<QString, QString> settings; // a null string: the key is absent
    std::optional<PermissionMatrix> permissions;
    std::optional<QString> roleSlug;
    std::optional<QString> roleDisplayName;

    void clear()
    {
        settings.clear();
        permissions.reset();
        roleSlug.reset();
        roleDisplayName.reset();
    }
};

} // namespace zuvenika

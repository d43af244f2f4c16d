#pragma once

#include <QString>

namespace zuvenika {

// One row of the permission catalogue: a menu (no parent) or one of its submenus.
struct PermissionCatalogEntry
{
    QString key;
    QString parentKey;
    QString title;
    QString description;
    bool isMenu = false;
};

} // namespace zuvenika

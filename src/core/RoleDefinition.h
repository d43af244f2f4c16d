#pragma once

#include <QString>

namespace zuvenika {

// A named role of one tenant carrying its permission matrix as JSON text. Kept beside the
// permission model, which builds the seeded roles, and stored by the store's "roles" table.
struct RoleDefinition
{
    QString id;
    QString tenant_id;
    QString name;
    QString slug;
    QString description;
    bool is_system = false; // a system role is never deleted
    QString permissions_json;
    QString updated_at;
};

} // namespace zuvenika

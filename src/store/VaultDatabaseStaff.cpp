// Roles, departments and staff: the seeding on open and the active operator.
#include "store/VaultDatabase.h"

namespace zuvenika {

bool VaultDatabase::ensureDefaultRolesAndDepartments(const QString& tenantId)
{
    Q_UNUSED(tenantId);
    return true;
}

QString VaultDatabase::activeOperatorDisplayName() const
{
    const UserProfile profile = userProfile();
    return profile.name.isEmpty() ? QStringLiteral("Business Owner") : profile.name;
}

} // namespace zuvenika

#pragma once

#include "core/AccessLevel.h"

#include <QMap>
#include <QString>

namespace zuvenika {
class VaultCore;
}

namespace zuvenika::test {

// Who works the shop in a test: its owner signed in as the sign-in window leaves it, or a staff
// member on a role of chosen rights.
class ShopOperators
{
public:
    // The business profile (name and currency), the owner's user profile, a local owner session
    // and the default roles of the tenant.
    static bool signInOwner(VaultCore& db, const QString& tenantId, const QString& businessName,
                            const QString& currency = QStringLiteral("KES"));
    // Hands the shop to a new staff member whose role has these levels (every other key full
    // access; a menu's level passes down to its submenus as the role editor does); true when the
    // store then reports the first of them.
    static bool operateAs(VaultCore& db, const QString& tenantId, const QMap<QString, AccessLevel>& levels);
    // Hands the shop to a new staff member (named name, PIN pin) on the tenant's seeded role of
    // that slug ("cashier", "supervisor", ...); "owner" hands it back to the signed-in owner. True
    // when the store then reports that role; the member's id in *staffId when given.
    static bool operateAsSeeded(VaultCore& db, const QString& tenantId, const QString& slug,
                                const QString& name = QStringLiteral("Brian Otieno"),
                                const QString& pin = QStringLiteral("2468"), QString* staffId = nullptr);
};

} // namespace zuvenika::test

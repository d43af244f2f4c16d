/*
 * Adds one row to the dialog harness for SEC-PST: opening the dialog, counting the stored
 * contracts through WarehouseVault, and the texts for an accepted and a refused form. The form
 * passes as it opens and is refused once its guard counts are zero.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika::test {

// Counting from zero, moneyColumn 3 is Monthly Contract.
inline const BuiltDialog kGuardPostsDeskCases[] = {
    {.code = "SEC-PST", .open = [](IndustryPages& p) { p.documents->openSecurityGuardPostsDialog(); },
     .title = "Security Guarding, Manned Post Deployment & Monthly Billing (SEC-PST)", .size = {1000, 620},
     .headers = {"Post #", "Client Site", "Day + Night Guards", "Monthly Contract", "Last Billed"},
     .familyPrefix = "security_guard_post_contracts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getSecurityGuardPostContracts, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Guard Post Enrolled \u2014 ", .numberPrefix = "SEC-PST-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = "Post Blocked",
     .blockedText = "Enter client site name, deployed guard count, and monthly rate per guard.",
     .moneyColumn = 3,
     .heading = "Client Day/Night Guard Deployments, K9/Patrol Add-ons & 1-Click Monthly Billing",
     .clientJoin = "",
     .refusing = [](QDialog* d) {
         // Both spin boxes go to zero together, since a number left in either one could still
         // count as a deployed guard.
         inputs<QSpinBox>(d)[0]->setValue(0);
         inputs<QSpinBox>(d)[1]->setValue(0);
     },
     .rowHeight = 42, .iconless = true},
};

} // namespace zuvenika::test

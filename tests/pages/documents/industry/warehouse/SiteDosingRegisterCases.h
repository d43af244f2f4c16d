/*
 * Adds one row to the dialog harness for LND-MNT: opening the dialog, counting the stored logs
 * through WarehouseVault, and the texts for an accepted and a refused form. Unlike a form that
 * passes as it opens, this one needs a sign-off filled in first.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika::test {

// Counting from zero, moneyColumn 3 is Total Monthly Bill.
inline const BuiltDialog kSiteDosingRegisterCases[] = {
    {.code = "LND-MNT", .open = [](IndustryPages& p) { p.documents->openSiteMaintenanceDosingDialog(); },
     .title = "Commercial Landscaping, Pest-Control & Pool Maintenance Chemical Dosing Desk (LND-MNT)",
     .size = {1040, 600},
     .headers = {"Service #", "Client Estate & Scope", "Supervisor Sign-Off", "Total Monthly Bill", "Invoice #"},
     .familyPrefix = "site_maintenance_dosing_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getSiteMaintenanceDosingLogs, db, t); },
     .passing = [](QDialog* d) {
         // Fills the second line edit with the sign-off that the blocked text demands.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Supervisor Harness \u00B7 NEMA-Site-OK"));
         // Sets the first choice outright instead of leaning on the default.
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Site Serviced \u2014 ", .numberPrefix = "LND-MNT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Site Dosing Safety Gate Blocked",
     .blockedText = "Site Dosing Safety Gate Blocked: Safe chemical/pH dosing pass and supervisor sign-off are "
                    "required before billing.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test

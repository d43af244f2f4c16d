/*
 * Describes the crane hire dialog as one table entry that passes the lifting-gear gate by filling
 * two inputs, and gives the titles, number prefix and refusal sentence to expect.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

// Members not named here keep the defaults of BuiltDialog. The blocked sentence starts with the
// blocked title, so the two change together.
inline const BuiltDialog kHeavyCraneHireDeskCases[] = {
    {.code = "CRN-LFT", .open = [](IndustryPages& p) { p.pos->openHeavyCraneHireDialog(); },
     .title = "Industrial Heavy Crane Hire & DOSH Lifting-Gear Gate (CRN-LFT)", .size = {1040, 600},
     .headers = {"Crane Job #", "Contractor & Tonnage Rig Spec", "DOSH Gear Cert", "Hire + Mob Fee", "Receipt #"},
     .familyPrefix = "heavy_crane_rigging_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getHeavyCraneRiggingJobs, db, t); },
     .passing = [](QDialog* d) {
         // This goes by position, not by hint: it is the second line edit, and setText replaces
         // whatever it holds. Check the index when the dialog's inputs are reordered.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("DOSH-LFT-100T-2026-502"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Heavy Crane Dispatched \u2014 ", .numberPrefix = "CRN-LFT-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "DOSH Heavy-Lift Gate Blocked",
     .blockedText = "DOSH Heavy-Lift Gate Blocked: Signed DOSH lifting-gear inspection certificate and certified lift "
                    "plan are required before rigging.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test

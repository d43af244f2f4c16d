#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"

namespace zuvenika::test {

inline const BuiltDialog kPrepaidSpaPunchPassDeskCases[] = {
    {"SPA-PKG", [](IndustryPages& p) { p.pos->openPrepaidSpaPunchPassDialog(); },
     "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)", {1000, 640},
     {"Pass #", "Client & Package", "Punched / Total", "Pack Value (Per Visit)", "Status", "Punch Visit"},
     "prepaid_session_punch_passes_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPrepaidSessionPunchPasses, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Bundle (e.g. 6-Session Physiotherapy Rehab / Laser Pack)")->setText(QStringLiteral("Laser Pack"));
     },
     "Punch-Pass Issued \u2014 ", "SPA-PKG-", "Deferred Receipt RCP-", "Punch-Pass Blocked",
     "Enter client name, treatment package title, session count, and package price.", 3,
     "Prepaid Multi-Session Treatment Bundles", nullptr, false, " \u2014 ", nullptr, 44, 1, false, true, 5,
     "Punch 1 Visit", {}, false, {1}},
};

} // namespace zuvenika::test

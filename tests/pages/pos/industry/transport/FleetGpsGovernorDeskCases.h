/*
 * Describes the speed-governor dialog as one table entry that passes the seal gate with a typed
 * certificate reference and a chosen item, then names the texts expected either way.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kFleetGpsGovernorDeskCases[] = {
    {"GPS-GOV", [](IndustryPages& p) { p.pos->openFleetGpsGovernorDialog(); },
     "Commercial Fleet GPS Telematics & Speed-Governor NTSA Seal Desk (GPS-GOV)", {1040, 600},
     {"Seal #", "Fleet Operator & Vehicle Unit", "NTSA Cert Ref", "Total Package", "Receipt #"},
     "fleet_gps_governor_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getFleetGpsGovernorOrders, db, t); },
     [](QDialog* d) {
         // The box is found by its hint, so it may move within the dialog, but rewording the hint
         // means changing this text. With no match the typing is skipped.
         if (QLineEdit* reference = inputShowing(d, "NTSA-GOV-2026-6620"))
             reference->setText(QString::fromUtf8("NTSA-GOV-2026-6620"));
         // The gate asks for the seal as well as the reference, so the typed text alone is not
         // enough.
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Governor Sealed \u2014 ", "GPS-GOV-", "Receipt RCP-", "NTSA Speed-Governor Gate Blocked",
     "NTSA Speed-Governor Gate Blocked: Verified tamper-proof seal and NTSA calibration certificate "
     "ref are required.", 3},
};

} // namespace zuvenika::test

#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"

namespace zuvenika::test {

inline const BuiltDialog kBatterySwapRegisterCases[] = {
    {.code = "EVB-SWP", .open = [](IndustryPages& p) { p.documents->openEvBatterySwapStationDialog(); },
     .title = "E-Mobility Battery-Swap Station Fleet Subscription & SOH% Safety Gate (EVB-SWP)", .size = {1040, 600},
     .headers = {"Swap #", "Fleet Account & Battery Pack", "Health (SOH%)", "Swap Billing", "Invoice #"},
     .familyPrefix = "ev_battery_swap_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getEvBatterySwapLogs, db, t); },
     .passing = [](QDialog* d) {
         // The one box still unset, wherever a module view's pop-up places it.
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (box->value() <= box->minimum())
                 measure(box, 92);
     },
     .doneTitle = "Swaps Billed \u2014 ", .numberPrefix = "EVB-SWP-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured State of Health; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test

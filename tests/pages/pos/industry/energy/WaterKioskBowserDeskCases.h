#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"

namespace zuvenika::test {

inline const BuiltDialog kWaterKioskBowserDeskCases[] = {
    // No field is emptied: the next shift starts from the same kiosk and readings.
    {"WTR-KSK", [](IndustryPages& p) { p.pos->openWaterKioskBowserDialog(); },
     "Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)", {980, 620},
     {"Shift #", "Kiosk / Tap", "Total m\u00B3 (Jerrycans + Bowser)", "Expected / Remitted", "Receipt"},
     "water_kiosk_shift_logs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getWaterKioskShiftLogs, db, t); },
     [](QDialog*) {}, "Shift Reconciled \u2014 ", "WTR-KSK-", "Receipt RCP-", "Water Shift Blocked",
     "Closing borehole meter (m\u00B3) must exceed opening meter.", 3, "20L Kiosk Jerrycan Meter Ticks", nullptr, true,
     "", [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(1200); }, 42, 1, false, true},
};

} // namespace zuvenika::test

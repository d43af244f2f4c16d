#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kReconcileShift)(const QString&, WaterKioskAndBowserShiftLog&, const QString&,
                                                    FinancialDocument*,
                                                    QString*) = &EnergyVault::reconcileWaterKioskAndBowserShift;

inline MemberRows waterKioskAndBowserShiftLogRows()
{
    MemberRows m;
    m.families = {
        {"water_kiosk_shift_logs_",
         refusedWith(industryFamilyCalling(industry::kWaterKioskShiftPolicy,
                                           [](VaultDatabase& db, const QString& tenant, WaterKioskAndBowserShiftLog& s,
                                              bool, FinancialDocument* out, QString* error) {
                                               return faceOf<EnergyVault>(db).reconcileWaterKioskAndBowserShift(tenant, s, "", out, error);
                                           }),
                     {{"closing_meter_cubic_m", WaterKioskAndBowserShiftLog().opening_meter_cubic_m}})},
    };
    m.outsideDefaults = {
        {"water_kiosk_shift_logs_", "kiosk_or_tap_name", "Kiosk #1 Community Tap"},
        {"water_kiosk_shift_logs_", "opening_meter_cubic_m", 1200},
        {"water_kiosk_shift_logs_", "closing_meter_cubic_m", 1230},
        {"water_kiosk_shift_logs_", "kiosk_20l_rate", 5},
        {"water_kiosk_shift_logs_", "bowser_bulk_cubic_m", 10},
        {"water_kiosk_shift_logs_", "bowser_bulk_rate_per_cubic_m", 180},
        {"water_kiosk_shift_logs_", "cash_and_mpesa_remitted", 0},
        {"water_kiosk_shift_logs_", "currency", "KES"},
        {"water_kiosk_shift_logs_", "shift_log_number", ""},
        {"water_kiosk_shift_logs_", "receipt_doc_number", ""},
    };
    m.names = named(&waterKioskAndBowserShiftLogFromJson, &waterKioskAndBowserShiftLogToJson,
                    &EnergyVault::getWaterKioskShiftLogs, kReconcileShift);
    return m;
}

} // namespace zuvenika::test::conformance

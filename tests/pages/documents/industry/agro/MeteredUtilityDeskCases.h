#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/contracts/UtilitySubMeterReading.h"

namespace zuvenika::test {

inline const BuiltDialog kMeteredUtilityDeskCases[] = {
    {"MTR", [](IndustryPages& p) { p.documents->openUtilitySubMetersDialog(); },
     "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)", {940, 630},
     {"Reading #", "Sub-Tenant / Stall", "Prev \u2192 Current (Units)", "Tariff + Standing Charge", "Total Billed & Invoice"},
     "utility_sub_meters_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultCore::getUtilitySubMeterReadings, db, t); },
     [](QDialog*) {}, "Metered Invoice Issued \u2014 ", "INV-", "Harness Client Ltd \u00B7 KES ",
     "Meter Billing Blocked",
     "Enter sub-tenant/stall name and ensure current meter reading is >= previous reading.", 4,
     "Plaza Stalls, Sub-Tenants & Cold-Storage Sub-Meters", "MTR-", true, " \u00B7 Electricity kWh",
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(1100); }},
};

} // namespace zuvenika::test

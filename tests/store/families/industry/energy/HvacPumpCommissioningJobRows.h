/*
 * Builds the table rows that let the shared conformance checks exercise one record type and its
 * billing operation. The function fills a fresh MemberRows and returns it by value, so callers
 * share no state. Column names and values are plain data that can only be checked when the tables
 * run, while the member addresses in the names list are checked by the compiler.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCommission)(const QString&, HvacPumpCommissioningJob&, bool, const QString&,
                                                FinancialDocument*,
                                                QString*) = &EnergyVault::verifyLoadTestAndBillCommissioning;

inline MemberRows hvacPumpCommissioningJobRows()
{
    MemberRows m;
    m.families = {
        {"hvac_pump_commissionings_",
         industryFamily(industry::kCommissioningPolicy, &EnergyVault::verifyLoadTestAndBillCommissioning)},
    };
    // Column names are strings, so renaming a record field breaks the names list below at compile
    // time but leaves these rows compiling with the old name. Change both together.
    m.outsideDefaults = {
        {"hvac_pump_commissionings_", "equipment_model_and_serial",
         QString::fromUtf8("150kVA Diesel GenSet & VRF Chiller · SN-902")},
        {"hvac_pump_commissionings_", "commissioning_labor_fee", 42000},
        {"hvac_pump_commissionings_", "consumables_and_switchgear_fee", 18500},
        {"hvac_pump_commissionings_", "load_test_amp_pressure_passed", false},
        {"hvac_pump_commissionings_", "commissioning_engineer_ref", ""},
        {"hvac_pump_commissionings_", "status", "commissioned_warranty_active"},
    };
    // The amount follows from the two default fees above: 42000 + 18500 = 60500, with nothing
    // added on top. Changing either fee means changing this total too.
    m.bookedDefaults = {{"hvac_pump_commissionings_", 60500, "1020"}};
    // passesGate and referenceSample are cast to exact function pointer types because an
    // overloaded name has no single address; the cast selects the overload that takes this record.
    m.names = named(&HvacPumpCommissioningJob::id, &HvacPumpCommissioningJob::tenant_id,
                    &HvacPumpCommissioningJob::commissioning_number, &HvacPumpCommissioningJob::site_client_name,
                    &HvacPumpCommissioningJob::equipment_model_and_serial,
                    &HvacPumpCommissioningJob::commissioning_labor_fee,
                    &HvacPumpCommissioningJob::consumables_and_switchgear_fee,
                    &HvacPumpCommissioningJob::load_test_amp_pressure_passed,
                    &HvacPumpCommissioningJob::commissioning_engineer_ref,
                    &HvacPumpCommissioningJob::receipt_doc_number, &HvacPumpCommissioningJob::status,
                    &HvacPumpCommissioningJob::currency, &HvacPumpCommissioningJob::created_at,
                    &hvacPumpCommissioningJobFromJson, &hvacPumpCommissioningJobToJson,
                    &EnergyVault::getHvacPumpCommissionings,
                    static_cast<bool (*)(const HvacPumpCommissioningJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const HvacPumpCommissioningJob&)>(&industry::referenceSample), kCommission);
    return m;
}

} // namespace zuvenika::test::conformance

/*
 * Provides the rows by which the conformance tables check a plant record priced by capacity plus a
 * fixed skid fee. The policy row links the family key to the billing method, and the default rows
 * hold the figures from which the booked amount is worked out. Field names appear twice, as
 * strings in the defaults and as member addresses in the names list, and only the second form is
 * checked by the compiler.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCommissionRoPlant)(const QString&, WastewaterRoDesalPlantJob&, bool, FinancialDocument*,
                                                       QString*) = &EnergyVault::verifyTdsAndInvoiceRoStpPlant;

inline MemberRows wastewaterRoDesalPlantJobRows()
{
    MemberRows m;
    m.families = {
        {"wastewater_ro_desal_plant_jobs_", industryFamily(industry::kRoPlantPolicy, &EnergyVault::verifyTdsAndInvoiceRoStpPlant)},
    };
    // No column here is a boolean sign-off: the water quality default is a number,
    // permeate_tds_ppm at 280, although the billing operation still takes a bool argument. The
    // capacity text uses fromUtf8 because of its superscript three.
    m.outsideDefaults = {
        {"wastewater_ro_desal_plant_jobs_", "membrane_and_stp_capacity_spec", QString::fromUtf8("100 m³/day Brackish RO Skid + MBBR Wastewater STP")},
        {"wastewater_ro_desal_plant_jobs_", "capacity_m3_per_day", 100},
        {"wastewater_ro_desal_plant_jobs_", "cost_per_m3_capacity", 32000},
        {"wastewater_ro_desal_plant_jobs_", "scada_and_membrane_skid_fee", 450000},
        {"wastewater_ro_desal_plant_jobs_", "permeate_tds_ppm", 280},
        {"wastewater_ro_desal_plant_jobs_", "nema_effluent_compliance_ref", ""},
        {"wastewater_ro_desal_plant_jobs_", "status", "tds_nema_compliant_commissioned"},
    };
    // A capacity of 100 at 32000 per unit gives 3200000, and the 450000 skid fee makes 3650000.
    // The 280 ppm reading plays no part in the amount.
    m.bookedDefaults = {{"wastewater_ro_desal_plant_jobs_", 3650000, "1100"}};
    // The document number field of this record is invoice_doc_number, so a row copied from a
    // record with receipt_doc_number won't compile until it is changed. The casts select the
    // overloads for this record type.
    m.names = named(&WastewaterRoDesalPlantJob::id, &WastewaterRoDesalPlantJob::tenant_id,
                    &WastewaterRoDesalPlantJob::plant_commission_number,
                    &WastewaterRoDesalPlantJob::resort_or_industrial_park,
                    &WastewaterRoDesalPlantJob::membrane_and_stp_capacity_spec,
                    &WastewaterRoDesalPlantJob::capacity_m3_per_day, &WastewaterRoDesalPlantJob::cost_per_m3_capacity,
                    &WastewaterRoDesalPlantJob::scada_and_membrane_skid_fee,
                    &WastewaterRoDesalPlantJob::permeate_tds_ppm,
                    &WastewaterRoDesalPlantJob::nema_effluent_compliance_ref,
                    &WastewaterRoDesalPlantJob::invoice_doc_number, &WastewaterRoDesalPlantJob::status,
                    &WastewaterRoDesalPlantJob::currency, &WastewaterRoDesalPlantJob::created_at,
                    &wastewaterRoDesalPlantJobFromJson, &wastewaterRoDesalPlantJobToJson,
                    &EnergyVault::getWastewaterRoDesalPlantJobs,
                    static_cast<bool (*)(const WastewaterRoDesalPlantJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const WastewaterRoDesalPlantJob&)>(&industry::referenceSample),
                    kCommissionRoPlant);
    return m;
}

} // namespace zuvenika::test::conformance

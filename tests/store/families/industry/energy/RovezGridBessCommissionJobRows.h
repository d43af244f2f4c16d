/*
 * Supplies the conformance rows for a record billed by quantity times rate plus a fixed fee. The
 * billing method is handed to the policy row directly, the default values are listed by column
 * name, and the booked total has to agree with those defaults. A list of member and function
 * addresses then ties the rows to the real declarations at compile time. The result is built anew
 * on each call.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kInterconnectBess)(const QString&, RovezGridBessCommissionJob&, bool, FinancialDocument*,
                                                      QString*) = &EnergyVault::verifyIeee1547AndInvoiceBess;

inline MemberRows rovezGridBessCommissionJobRows()
{
    MemberRows m;
    // This operation has no string parameter between the bool and the document pointer, and
    // industryFamily still takes its address directly, with no wrapping lambda.
    m.families = {
        {"rovez_grid_bess_commission_jobs_",
         industryFamily(industry::kGridBessPolicy, &EnergyVault::verifyIeee1547AndInvoiceBess)},
    };
    // These values feed the booked total below, so quantity, rate and fee can't be edited alone.
    // The signed flag defaults to false and the certificate reference to empty, although the
    // default status already reads ieee1547_bess_grid_commissioned.
    m.outsideDefaults = {
        {"rovez_grid_bess_commission_jobs_", "bess_mwh_and_scada_relay_spec",
         "20 MWh LFP Grid-Scale BESS + IEC-61850 SCADA + IEEE-1547 Protection"},
        {"rovez_grid_bess_commission_jobs_", "megawatt_hours_commissioned", 20},
        {"rovez_grid_bess_commission_jobs_", "rate_per_mwh_commission", 260000},
        {"rovez_grid_bess_commission_jobs_", "scada_relay_and_witness_test_fee", 400000},
        {"rovez_grid_bess_commission_jobs_", "ieee1547_anti_islanding_signed", false},
        {"rovez_grid_bess_commission_jobs_", "epra_grid_witness_cert_ref", ""},
        {"rovez_grid_bess_commission_jobs_", "status", "ieee1547_bess_grid_commissioned"},
    };
    // Worked from the defaults: 20 MWh * 260000 = 5200000, plus the 400000 fee, gives 5600000.
    m.bookedDefaults = {{"rovez_grid_bess_commission_jobs_", 5600000, "1100"}};
    // Taking a member's address fails to compile once it is renamed or removed. The two casts pick
    // the overloads for this record, which a bare overloaded name could not do.
    m.names = named(&RovezGridBessCommissionJob::id, &RovezGridBessCommissionJob::tenant_id,
                    &RovezGridBessCommissionJob::bess_job_number,
                    &RovezGridBessCommissionJob::grid_utility_or_industrial_park_client,
                    &RovezGridBessCommissionJob::bess_mwh_and_scada_relay_spec,
                    &RovezGridBessCommissionJob::megawatt_hours_commissioned,
                    &RovezGridBessCommissionJob::rate_per_mwh_commission,
                    &RovezGridBessCommissionJob::scada_relay_and_witness_test_fee,
                    &RovezGridBessCommissionJob::ieee1547_anti_islanding_signed,
                    &RovezGridBessCommissionJob::epra_grid_witness_cert_ref,
                    &RovezGridBessCommissionJob::invoice_doc_number, &RovezGridBessCommissionJob::status,
                    &RovezGridBessCommissionJob::currency, &RovezGridBessCommissionJob::created_at,
                    &rovezGridBessCommissionJobFromJson, &rovezGridBessCommissionJobToJson,
                    &EnergyVault::getRovezGridBessJobs,
                    static_cast<bool (*)(const RovezGridBessCommissionJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const RovezGridBessCommissionJob&)>(&industry::referenceSample),
                    kInterconnectBess);
    return m;
}

} // namespace zuvenika::test::conformance

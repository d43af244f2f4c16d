/*
 * Describes the dialysis session table to the conformance tests: which policy and operation bill
 * it, what its fields default to and what total those defaults book. The billing method is handed
 * over directly as a member pointer, so no adapter lambda stands between the tests and the vault.
 * The table prefix is repeated as a literal in three row lists, and a rename has to reach all of
 * them because the compiler sees no link between them.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSettleTherapySession)(const QString&, DialysisInfusionSessionJob&, bool, const QString&,
                                                          FinancialDocument*,
                                                          QString*) = &HealthVault::verifyRxVitalsAndBillTherapySession;

inline MemberRows dialysisInfusionSessionJobRows()
{
    MemberRows m;
    m.families = {
        {"dialysis_infusion_session_jobs_",
         industryFamily(industry::kDialysisSessionPolicy, &HealthVault::verifyRxVitalsAndBillTherapySession)},
    };
    // The clearance flag defaults to false and its reference to empty, while the status default
    // already reads as cleared and settled. These are independent defaults, so the status text
    // alone does not tell whether the flag was set.
    m.outsideDefaults = {
        {"dialysis_infusion_session_jobs_", "therapy_and_consumables_spec", "Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes"},
        {"dialysis_infusion_session_jobs_", "sessions_billed", 3},
        {"dialysis_infusion_session_jobs_", "fee_per_session", 12500},
        {"dialysis_infusion_session_jobs_", "lab_and_consumables_fee", 6500},
        {"dialysis_infusion_session_jobs_", "specialist_rx_and_vitals_cleared", false},
        {"dialysis_infusion_session_jobs_", "nephrologist_rx_ref", ""},
        {"dialysis_infusion_session_jobs_", "status", "vitals_cleared_session_settled"},
    };
    // The amount follows from the defaults above: 3 sessions at 12500 make 37500, and the 6500 lab
    // fee brings it to 44000. Changing any of those three values means changing this total too.
    m.bookedDefaults = {{"dialysis_infusion_session_jobs_", 44000, "1020"}};
    // passesGate and referenceSample are cast to the signature for this record because a bare
    // overloaded name gives template deduction nothing to choose by. The casts also fail to
    // compile if the overload for this type disappears.
    m.names = named(&DialysisInfusionSessionJob::id, &DialysisInfusionSessionJob::tenant_id,
                    &DialysisInfusionSessionJob::session_job_number,
                    &DialysisInfusionSessionJob::patient_or_medical_panel_name,
                    &DialysisInfusionSessionJob::therapy_and_consumables_spec,
                    &DialysisInfusionSessionJob::sessions_billed, &DialysisInfusionSessionJob::fee_per_session,
                    &DialysisInfusionSessionJob::lab_and_consumables_fee,
                    &DialysisInfusionSessionJob::specialist_rx_and_vitals_cleared,
                    &DialysisInfusionSessionJob::nephrologist_rx_ref, &DialysisInfusionSessionJob::receipt_doc_number,
                    &DialysisInfusionSessionJob::status, &DialysisInfusionSessionJob::currency,
                    &DialysisInfusionSessionJob::created_at, &dialysisInfusionSessionJobFromJson,
                    &dialysisInfusionSessionJobToJson, &HealthVault::getDialysisInfusionSessionJobs,
                    static_cast<bool (*)(const DialysisInfusionSessionJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const DialysisInfusionSessionJob&)>(&industry::referenceSample),
                    kSettleTherapySession);
    return m;
}

} // namespace zuvenika::test::conformance

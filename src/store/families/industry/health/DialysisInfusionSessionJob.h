#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Dialysis or infusion sessions at a fee each (one when fewer) plus the lab and consumables, settled
// once the vitals are cleared and the prescription is given.
#define ZUVENIKA_DIALYSIS_INFUSION_SESSION_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, session_job_number) \
    F(Text, patient_or_medical_panel_name) \
    F(Text, therapy_and_consumables_spec, "Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes") \
    F(Whole, sessions_billed, 3) \
    F(Number, fee_per_session, 12500) \
    F(Number, lab_and_consumables_fee, 6500) \
    F(Flag, specialist_rx_and_vitals_cleared) \
    F(Text, nephrologist_rx_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "vitals_cleared_session_settled")
ZUVENIKA_INDUSTRY_RECORD(DialysisInfusionSessionJob, dialysisInfusionSessionJobFromJson,
                         dialysisInfusionSessionJobToJson, ZUVENIKA_DIALYSIS_INFUSION_SESSION_JOB,
                         kDialysisInfusionSessionJobs, dialysisInfusionSessionJobs, kDialysisSessionPolicy);

} // namespace zuvenika

#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/warehouse/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kFumigationComplianceScheduleCompliant[] = "compliant";

// A premises treated against pests, its certificate dated and its next treatment due, the
// contract fee invoiced at once.
#define ZUVENIKA_FUMIGATION_COMPLIANCE_SCHEDULE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, certificate_number) /* "FUM-CRT-0001" */ \
    F(Text, client_premises_name) \
    F(Text, chemical_active_agent_and_batch, "Deltamethrin 2.5% SC · Batch DM-884") \
    F(Number, treated_area_sq_m, 1200) \
    F(Number, treatment_fee, 18500) \
    F(Whole, retreatment_interval_days, 90, 7) /* never below a week when read */ \
    F(Text, last_treatment_date) /* "yyyy-MM-dd" */ \
    F(Text, next_due_date) \
    F(Text, last_invoice_doc_number) \
    F(Text, status, kFumigationComplianceScheduleCompliant) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(FumigationComplianceSchedule, fumigationComplianceScheduleFromJson,
                       fumigationComplianceScheduleToJson, ZUVENIKA_FUMIGATION_COMPLIANCE_SCHEDULE,
                       kFumigationComplianceSchedules, kFumigationCertificatePolicy);

} // namespace zuvenika

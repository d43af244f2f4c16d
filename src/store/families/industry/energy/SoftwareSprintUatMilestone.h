#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// A sprint's engineering hours (at least one) at the rate plus the cloud set-up fee, once the
// client passed acceptance testing and gave the approval reference.
#define ZUVENIKA_SOFTWARE_SPRINT_UAT_MILESTONE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, sprint_milestone_number) \
    F(Text, enterprise_client_name) \
    F(Text, module_and_cloud_scope, "ERP Cloud Migration & M-Pesa API Integration · Sprint 4") \
    F(Number, engineering_hours_logged, 80) \
    F(Number, hourly_engineering_rate, 5500) \
    F(Number, cloud_infra_setup_fee, 45000) \
    F(Flag, client_uat_sign_off_passed) \
    F(Text, uat_approval_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "uat_signed_handover_paid")
ZUVENIKA_INDUSTRY_RECORD(SoftwareSprintUatMilestone, softwareSprintUatMilestoneFromJson,
                         softwareSprintUatMilestoneToJson, ZUVENIKA_SOFTWARE_SPRINT_UAT_MILESTONE,
                         kSoftwareSprintUatMilestones, softwareSprintUatMilestones, kSprintUatPolicy);

} // namespace zuvenika

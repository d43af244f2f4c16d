#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A fixed-value project billed in interim payment certificates, each net of a retention that is
// released in one final invoice.
#define ZUVENIKA_PROJECT_MILESTONE_CONTRACT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, project_number) /* "PRJ-0001" */ \
    F(Text, customer_id) \
    F(Text, client_name) \
    F(Text, project_title) \
    F(Number, contract_value) \
    F(Number, retention_percent, 10) /* 0..30 once stored */ \
    F(Number, direct_cost_incurred) \
    F(Number, gross_billed_to_date) \
    F(Number, retention_held_to_date) /* not reduced by the release */ \
    F(Flag, retention_released) \
    F(Text, last_invoice_number) \
    F(Text, status, "active") /* "active" or "completed" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(ProjectMilestoneContract, projectMilestoneContractFromJson, projectMilestoneContractToJson,
                       ZUVENIKA_PROJECT_MILESTONE_CONTRACT, kProjectContracts);

} // namespace zuvenika

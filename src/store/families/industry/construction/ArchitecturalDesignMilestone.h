#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// A design milestone billed as a share (0 to 20 %) of the construction budget, once the drawings
// are approved and the architect's stamp is given; the stamp stands before the approval.
#define ZUVENIKA_ARCHITECTURAL_DESIGN_MILESTONE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, design_milestone_number) \
    F(Text, developer_client_name) \
    F(Text, project_stage_and_drawing_spec, "Mixed-Use 14-Floor Plaza · Detailed Working Drawings") \
    F(Number, construction_budget_estimate, 120000000) \
    F(Number, milestone_fee_percent, 1.5) \
    F(Text, boraqs_architect_stamp_ref) \
    F(Flag, nca_county_drawings_approved) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "boraqs_approved_invoiced")
ZUVENIKA_INDUSTRY_RECORD(ArchitecturalDesignMilestone, architecturalDesignMilestoneFromJson,
                         architecturalDesignMilestoneToJson, ZUVENIKA_ARCHITECTURAL_DESIGN_MILESTONE,
                         kArchitecturalDesignMilestones, architecturalDesignMilestones, kDesignMilestonePolicy);

} // namespace zuvenika

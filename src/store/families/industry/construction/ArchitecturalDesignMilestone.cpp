/*
 * Bills a design stage as a percentage of the construction budget, once the drawings are approved
 * and stamped. The macro ties ConstructionVault's read functions and its approving operation to
 * one policy, which supplies the sum, the gate and the wording. The policy is named in the macro
 * before it is defined, so its declaration has to come from the headers.
 */
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/ConstructionOperations.h"

namespace zuvenika {

using DesignMilestone = ArchitecturalDesignMilestone;
// The budget at the percentage held between 0 and 20, per hundred.
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getArchitecturalDesignMilestones,
                          ConstructionVault::sharedArchitecturalDesignMilestones,
                          ConstructionVault::approveBoraqsAndInvoiceDesign, kDesignMilestonePolicy);
// The percentage is the quantity and the budget is the rate, which is why the product is divided
// by 100. The record's defaults give 1.5 × 120,000,000 / 100 = 1,800,000. The ceiling limits the
// percentage, not the money: 25 is charged as 20, or 24,000,000. The gate needs the approval flag
// and the stamp reference together.
const Policy<DesignMilestone> industry::kDesignMilestonePolicy{
    .party = &DesignMilestone::developer_client_name,
    .amount = {.quantity = &DesignMilestone::milestone_fee_percent, .rate = &DesignMilestone::construction_budget_estimate,
               .ceiling = 20, .per = 100},
    .gate = {.flag = &DesignMilestone::nca_county_drawings_approved,
             .reference = &DesignMilestone::boraqs_architect_stamp_ref,
             .text = "BORAQS / NCA Design Gate Blocked: County/NCA drawing approval and BORAQS architect stamp ref are "
                     "required.", .sample = "Arch. A. Sample · BORAQS-A1092"},
    .document = &DesignMilestone::invoice_doc_number,
    .notes = {"Architectural Design %1 (%2 · %3% · Stamp %4)",
              {&DesignMilestone::design_milestone_number, &DesignMilestone::project_stage_and_drawing_spec,
               {&DesignMilestone::milestone_fee_percent, 1}, &DesignMilestone::boraqs_architect_stamp_ref}},
    .lines = {{{"%1 — BORAQS Stamped Drawings & NCA Milestone (%2)",
                {&DesignMilestone::design_milestone_number, &DesignMilestone::project_stage_and_drawing_spec}}, "stage"}},
    .summary = {"Approved %1 (%2 · %3 · %4 %5)",
                {&DesignMilestone::design_milestone_number, &DesignMilestone::developer_client_name,
                 &DesignMilestone::boraqs_architect_stamp_ref, &DesignMilestone::currency,
                 Arg<DesignMilestone>::amount(0)}},
    .firstCheck = "Enter developer client name and valid design milestone fee.",
    .failure = "Failed to issue architectural design milestone invoice.", .auditType = "arch_design_milestone_approved"};

} // namespace zuvenika

/*
 * Gathers what the shared conformance tables need to exercise architectural design milestones. One
 * function returns a MemberRows that ties a storage prefix to the billing policy and operation,
 * the expected defaults, the amount booked from them and the addresses of the record's members and
 * functions. The prefix is the key that joins these tables, so it must be spelled the same in all
 * of them.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kApproveDesign)(const QString&, ArchitecturalDesignMilestone&, bool, FinancialDocument*,
                                                   QString*) = &ConstructionVault::approveBoraqsAndInvoiceDesign;

// Returns a fresh value on each call; inline lets several source files include this header without
// duplicate definitions.
inline MemberRows architecturalDesignMilestoneRows()
{
    MemberRows m;
    // Pairs the policy with the vault operation that approves and invoices under it.
    m.families = {
        {"architectural_design_milestones_",
         industryFamily(industry::kDesignMilestonePolicy, &ConstructionVault::approveBoraqsAndInvoiceDesign)},
    };
    // Field names here are plain strings that the compiler can't check, unlike the member
    // addresses below, so a renamed field must be changed here by hand. The stamp reference is
    // empty and the approval flag false by default, so a record gains neither without being given
    // it.
    m.outsideDefaults = {
        {"architectural_design_milestones_", "project_stage_and_drawing_spec", QString::fromUtf8("Mixed-Use 14-Floor Plaza · Detailed Working Drawings")},
        {"architectural_design_milestones_", "construction_budget_estimate", 120000000},
        {"architectural_design_milestones_", "milestone_fee_percent", 1.5},
        {"architectural_design_milestones_", "boraqs_architect_stamp_ref", ""},
        {"architectural_design_milestones_", "nca_county_drawings_approved", false},
        {"architectural_design_milestones_", "status", "boraqs_approved_invoiced"},
    };
    // The amount follows from the defaults above: 1.5 percent of 120000000 is 1800000. Changing
    // either default means changing this figure too.
    m.bookedDefaults = {{"architectural_design_milestones_", 1800000, "1100"}};
    // The static_casts pick the overloads of passesGate and referenceSample that take this record,
    // since a bare name would not say which is meant.
    m.names = named(&ArchitecturalDesignMilestone::id, &ArchitecturalDesignMilestone::tenant_id,
                    &ArchitecturalDesignMilestone::design_milestone_number,
                    &ArchitecturalDesignMilestone::developer_client_name,
                    &ArchitecturalDesignMilestone::project_stage_and_drawing_spec,
                    &ArchitecturalDesignMilestone::construction_budget_estimate,
                    &ArchitecturalDesignMilestone::milestone_fee_percent,
                    &ArchitecturalDesignMilestone::boraqs_architect_stamp_ref,
                    &ArchitecturalDesignMilestone::nca_county_drawings_approved,
                    &ArchitecturalDesignMilestone::invoice_doc_number, &ArchitecturalDesignMilestone::status,
                    &ArchitecturalDesignMilestone::currency, &ArchitecturalDesignMilestone::created_at,
                    &architecturalDesignMilestoneFromJson, &architecturalDesignMilestoneToJson,
                    &ConstructionVault::getArchitecturalDesignMilestones,
                    static_cast<bool (*)(const ArchitecturalDesignMilestone&)>(&industry::passesGate),
                    static_cast<QString (*)(const ArchitecturalDesignMilestone&)>(&industry::referenceSample),
                    kApproveDesign);
    return m;
}

} // namespace zuvenika::test::conformance

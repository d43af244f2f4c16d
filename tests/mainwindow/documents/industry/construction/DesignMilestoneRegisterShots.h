/*
 * Stores three design stages with varied client, fee and approval, and lists the three shots taken
 * over them: the register as opened, after a new invoice and after a refusal. The lambda sets just
 * the fields that matter here; the shared helper runs it for the records and passes them to the
 * vault method named in its template arguments.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"

namespace zuvenika::test::shots {

inline void approveThreeDesignStages(VaultDatabase& db)
{
    certifyThreeShotRecords<ArchitecturalDesignMilestone, &ConstructionVault::approveBoraqsAndInvoiceDesign>(db, [](ArchitecturalDesignMilestone& r, int i) {
        r.developer_client_name = i ? QStringLiteral("Centum Two Rivers") : QStringLiteral("Kilimani Heights Ltd");
        // The fee goes 1.5, 2.5 and 3.5 percent for i of 0, 1 and 2.
        r.milestone_fee_percent = 1.5 + i;
        r.boraqs_architect_stamp_ref = QStringLiteral("Arch. A. Sample \u00B7 BORAQS-A1092");
        // Stage i = 1 is left without approved drawings, though its stamp reference is set like
        // the others.
        r.nca_county_drawings_approved = i != 1;
    });
}

// That unapproved stage is among the 3 rows expected on opening.
inline const Shot kDesignMilestoneRegisterShots[] = {
    {.name = "industry-design-stages", .page = "documents",
     .open = onDocuments<&DocumentsPage::openArchitecturalDesignDialog>, .fill = approveThreeDesignStages, .rows = 3,
     .launchTitle = "Architectural, Structural & QS Design Milestone & BORAQS/NCA Gate (ARC-DSN)", .module = "ARC-DSN"},
    {.name = "industry-design-stages-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openArchitecturalDesignDialog>, .fill = approveThreeDesignStages, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "ARC-DSN"); }},
    {.name = "industry-design-stages-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openArchitecturalDesignDialog>, .fill = approveThreeDesignStages, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "ARC-DSN"); }},
};

} // namespace zuvenika::test::shots

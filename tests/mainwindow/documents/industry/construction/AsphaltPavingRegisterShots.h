/*
 * Lists the shots of one dialog in three states: freshly opened, after a billed section and after
 * a refused one. The opening shot carries the launch title and module code, while the other two
 * carry an act that works the open dialog.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"

namespace zuvenika::test::shots {

// Designated initialisers must keep the order in which Shot declares its fields, or the table
// won't compile. The same fill starts the three shots, so the row counts 3, 4 and 3 differ through
// the act alone.
inline const Shot kAsphaltPavingRegisterShots[] = {
    {.name = "industry-asphalt-sections", .page = "documents",
     .open = onDocuments<&DocumentsPage::openAsphaltRoadPavingDialog>,
     .fill = certifyThreeJobs<AsphaltRoadPavingSection, &ConstructionVault::verifyCompactionAndInvoiceAsphalt>, .rows = 3,
     .launchTitle = "Commercial Asphalt Paving, Road Marking & MDD Compaction Gate (>=98%) (RDW-ASP)",
     .module = "RDW-ASP"},
    {.name = "industry-asphalt-sections-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openAsphaltRoadPavingDialog>,
     .fill = certifyThreeJobs<AsphaltRoadPavingSection, &ConstructionVault::verifyCompactionAndInvoiceAsphalt>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "RDW-ASP"); }},
    {.name = "industry-asphalt-sections-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openAsphaltRoadPavingDialog>,
     .fill = certifyThreeJobs<AsphaltRoadPavingSection, &ConstructionVault::verifyCompactionAndInvoiceAsphalt>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "RDW-ASP"); }},
};

} // namespace zuvenika::test::shots

/*
 * Lists three looks of the dredging register: as opened, after a billing and after a refusal. All
 * of them use one instantiation of certifyThreeJobs, so they start from the same jobs and differ
 * in the act run on the open dialog.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"

namespace zuvenika::test::shots {

// Designated initializers have to keep the order in which Shot declares its fields. A field left
// out takes its default, as act does in the first entry and launchTitle in the other two.
inline const Shot kDredgingRegisterShots[] = {
    {.name = "industry-marine-dredging", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMarineDredgingPilingDialog>,
     .fill = certifyThreeJobs<MarineDredgingPilingJob, &TransportVault::verifyBathymetryAndInvoiceDredging>, .rows = 3,
     .launchTitle = "Commercial Port Marine Dredging & Bathymetric Depth Gate (>=14.0m) (MRN-DRG)",
     .module = "MRN-DRG"},
    {.name = "industry-marine-dredging-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMarineDredgingPilingDialog>,
     .fill = certifyThreeJobs<MarineDredgingPilingJob, &TransportVault::verifyBathymetryAndInvoiceDredging>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "MRN-DRG"); }},
    {.name = "industry-marine-dredging-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMarineDredgingPilingDialog>,
     .fill = certifyThreeJobs<MarineDredgingPilingJob, &TransportVault::verifyBathymetryAndInvoiceDredging>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "MRN-DRG"); }},
};

} // namespace zuvenika::test::shots

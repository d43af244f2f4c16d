/*
 * A table of three shots of the same dialog, filled by the shared three-job helper with this
 * record type and its vault method. What sets the shots apart is the act: none, a success or a
 * refusal.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"

namespace zuvenika::test::shots {

// Names must stay distinct, since they tell the three looks of this dialog apart. The billed entry
// expects 4 rows, the three filled jobs and one more; the refused entry expects the 3 it began
// with.
inline const Shot kBridgeSpanRegisterShots[] = {
    {.name = "industry-bridge-spans", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBridgePostTensionDialog>,
     .fill = certifyThreeJobs<BridgePostTensionSpanJob, &ConstructionVault::verifyDeflectionAndInvoiceBridge>, .rows = 3,
     .launchTitle = "Bridge Post-Tensioned Box-Girder & KeNHA Load-Deflection Gate (TNL-BRG)", .module = "TNL-BRG"},
    {.name = "industry-bridge-spans-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBridgePostTensionDialog>,
     .fill = certifyThreeJobs<BridgePostTensionSpanJob, &ConstructionVault::verifyDeflectionAndInvoiceBridge>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "TNL-BRG"); }},
    {.name = "industry-bridge-spans-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBridgePostTensionDialog>,
     .fill = certifyThreeJobs<BridgePostTensionSpanJob, &ConstructionVault::verifyDeflectionAndInvoiceBridge>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "TNL-BRG"); }},
};

} // namespace zuvenika::test::shots

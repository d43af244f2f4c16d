/*
 * Lists three looks of the locomotive overhaul register: as opened, after a billing and after a
 * refusal. The job type and its verifying vault method are template arguments of the shared fill,
 * so a signature change in that method breaks the build here rather than the run.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"

namespace zuvenika::test::shots {

// The code passed to afterSuccessOf and afterRefusalOf is the same one the first entry gives as
// module, so these strings have to change together.
inline const Shot kLocoOverhaulRegisterShots[] = {
    {.name = "industry-loco-overhauls", .page = "documents",
     .open = onDocuments<&DocumentsPage::openRailwayLocomotiveDialog>,
     .fill = certifyThreeJobs<RailwayLocomotiveOverhaulJob, &TransportVault::verifyUltrasonicAndInvoiceLoco>, .rows = 3,
     .launchTitle = "Railway Freight Locomotive Overhaul & KRC Ultrasonic NDT Gate (RLY-TRK)", .module = "RLY-TRK"},
    {.name = "industry-loco-overhauls-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openRailwayLocomotiveDialog>,
     .fill = certifyThreeJobs<RailwayLocomotiveOverhaulJob, &TransportVault::verifyUltrasonicAndInvoiceLoco>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "RLY-TRK"); }},
    {.name = "industry-loco-overhauls-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openRailwayLocomotiveDialog>,
     .fill = certifyThreeJobs<RailwayLocomotiveOverhaulJob, &TransportVault::verifyUltrasonicAndInvoiceLoco>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "RLY-TRK"); }},
};

} // namespace zuvenika::test::shots

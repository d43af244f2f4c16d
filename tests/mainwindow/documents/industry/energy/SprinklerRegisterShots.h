/*
 * Lists three shots of the sprinkler dialog over three jobs made by the shared certifyThreeJobs
 * template. The first shows the jobs untouched; the others run a success or a refusal on the
 * dialog before the picture, with the module code passed to the act.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"

namespace zuvenika::test::shots {

// The row counts 3, 4 and 3 rest on the template seeding three jobs and on only the success adding
// one, so a refusal that stored a job would not fit them.
inline const Shot kSprinklerRegisterShots[] = {
    {.name = "industry-fire-sprinklers", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSprinklerSystemDialog>,
     .fill = certifyThreeJobs<FireSprinklerCommissionJob, &EnergyVault::verifyHydrostaticAndInvoiceSprinkler>,
     .rows = 3,
     .launchTitle = "Commercial Fire-Sprinkler, Hydrant & Hydrostatic Test Gate (>=14 Bar) (SPR-FIR)",
     .module = "SPR-FIR"},
    {.name = "industry-fire-sprinklers-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSprinklerSystemDialog>,
     .fill = certifyThreeJobs<FireSprinklerCommissionJob, &EnergyVault::verifyHydrostaticAndInvoiceSprinkler>,
     .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "SPR-FIR"); }},
    {.name = "industry-fire-sprinklers-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSprinklerSystemDialog>,
     .fill = certifyThreeJobs<FireSprinklerCommissionJob, &EnergyVault::verifyHydrostaticAndInvoiceSprinkler>,
     .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "SPR-FIR"); }},
};

} // namespace zuvenika::test::shots

/*
 * Lists three shots of the grid battery dialog: as seeded, after billing and after a refusal. It
 * needs no fill of its own, because the shared certifyThreeJobs template is given the record type
 * and the vault method that stores it.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"

namespace zuvenika::test::shots {

// All three entries name the same template instance, so they start from equal records. The billed
// shot expects 3 + 1 = 4 rows, the refused one stays at 3.
inline const Shot kGridBessRegisterShots[] = {
    {.name = "industry-grid-bess", .page = "documents", .open = onDocuments<&DocumentsPage::openRovezGridBessDialog>,
     .fill = certifyThreeJobs<RovezGridBessCommissionJob, &EnergyVault::verifyIeee1547AndInvoiceBess>, .rows = 3,
     .launchTitle = "Utility BESS & Rovez-Grid SCADA IEEE-1547 Anti-Islanding Gate (SMR-GRD)", .module = "SMR-GRD"},
    {.name = "industry-grid-bess-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openRovezGridBessDialog>,
     .fill = certifyThreeJobs<RovezGridBessCommissionJob, &EnergyVault::verifyIeee1547AndInvoiceBess>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "SMR-GRD"); }},
    {.name = "industry-grid-bess-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openRovezGridBessDialog>,
     .fill = certifyThreeJobs<RovezGridBessCommissionJob, &EnergyVault::verifyIeee1547AndInvoiceBess>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "SMR-GRD"); }},
};

} // namespace zuvenika::test::shots

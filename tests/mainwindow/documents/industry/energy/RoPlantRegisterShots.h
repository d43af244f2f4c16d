/*
 * Lists the water plant dialog in three shots, all filled by the shared certifyThreeJobs template
 * for this record type. The acts run on the open dialog and decide the expected rows: none or a
 * refusal leaves three, a success gives four.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"

namespace zuvenika::test::shots {

// The record type and the vault method in each fill belong together, so a change to one has to be
// matched in the other, in all three entries.
inline const Shot kRoPlantRegisterShots[] = {
    {.name = "industry-ro-plants", .page = "documents",
     .open = onDocuments<&DocumentsPage::openWastewaterRoPlantDialog>,
     .fill = certifyThreeJobs<WastewaterRoDesalPlantJob, &EnergyVault::verifyTdsAndInvoiceRoStpPlant>, .rows = 3,
     .launchTitle = "Industrial Wastewater STP, RO Desalination & NEMA TDS Gate (<=500 ppm) (STP-DES)",
     .module = "STP-DES"},
    {.name = "industry-ro-plants-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openWastewaterRoPlantDialog>,
     .fill = certifyThreeJobs<WastewaterRoDesalPlantJob, &EnergyVault::verifyTdsAndInvoiceRoStpPlant>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "STP-DES"); }},
    {.name = "industry-ro-plants-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openWastewaterRoPlantDialog>,
     .fill = certifyThreeJobs<WastewaterRoDesalPlantJob, &EnergyVault::verifyTdsAndInvoiceRoStpPlant>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "STP-DES"); }},
};

} // namespace zuvenika::test::shots

/*
 * Describes three shots of one dialog as data: as opened over three filled jobs, after a success
 * and after a refusal. The template arguments of the fill pair the record type with the vault
 * method that stores it.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"

namespace zuvenika::test::shots {

// The code given to afterSuccessOf and afterRefusalOf matches the module of the opening shot. Rows
// rise from 3 to 4 in the billed shot and stay at 3 after a refusal.
inline const Shot kHoneyExportRegisterShots[] = {
    {.name = "industry-honey-export", .page = "documents",
     .open = onDocuments<&DocumentsPage::openApiaryHoneyBatchDialog>,
     .fill = certifyThreeJobs<ApiaryHoneyExportBatch, &AgroVault::verifyMoistureAndInvoiceHoney>, .rows = 3,
     .launchTitle = "Commercial Apiary Raw Honey Extraction & KEBS Moisture Gate (<=20%) (APY-HNY)",
     .module = "APY-HNY"},
    {.name = "industry-honey-export-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openApiaryHoneyBatchDialog>,
     .fill = certifyThreeJobs<ApiaryHoneyExportBatch, &AgroVault::verifyMoistureAndInvoiceHoney>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "APY-HNY"); }},
    {.name = "industry-honey-export-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openApiaryHoneyBatchDialog>,
     .fill = certifyThreeJobs<ApiaryHoneyExportBatch, &AgroVault::verifyMoistureAndInvoiceHoney>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "APY-HNY"); }},
};

} // namespace zuvenika::test::shots

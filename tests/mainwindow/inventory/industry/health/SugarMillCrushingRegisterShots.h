/*
 * Lists three shots of the sugar mill dialog, which share the three batches made by
 * invoiceThreeGateLots. The template is told which record type, HealthVault method and fields to
 * use, so no fill function is written here. A successful invoice raises the row count from 3 to 4,
 * and a refusal leaves it at 3.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"

namespace zuvenika::test::shots {

// Only two member pointers are given, the client and the certificate reference, with no pass flag.
// The lambdas are there to bind the SUG-MIL code, as .act is handed just the dialog.
inline const Shot kSugarMillCrushingRegisterShots[] = {
    {.name = "industry-sugar-mill-batches", .page = "inventory", .open = onInventory<&InventoryPage::openSugarMillCrushingDialog>,
     .fill = invoiceThreeGateLots<SugarMillCrushingBatch, &HealthVault::verifyPolSucroseAndInvoiceSugar, &SugarMillCrushingBatch::wholesale_distributor_or_outgrower, &SugarMillCrushingBatch::afa_sugar_directorate_cert_ref>, .rows = 3,
     .launchTitle = "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)", .module = "SUG-MIL"},
    {.name = "industry-sugar-mill-batches-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openSugarMillCrushingDialog>,
     .fill = invoiceThreeGateLots<SugarMillCrushingBatch, &HealthVault::verifyPolSucroseAndInvoiceSugar, &SugarMillCrushingBatch::wholesale_distributor_or_outgrower, &SugarMillCrushingBatch::afa_sugar_directorate_cert_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "SUG-MIL"); }},
    {.name = "industry-sugar-mill-batches-refused", .page = "inventory", .open = onInventory<&InventoryPage::openSugarMillCrushingDialog>,
     .fill = invoiceThreeGateLots<SugarMillCrushingBatch, &HealthVault::verifyPolSucroseAndInvoiceSugar, &SugarMillCrushingBatch::wholesale_distributor_or_outgrower, &SugarMillCrushingBatch::afa_sugar_directorate_cert_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "SUG-MIL"); }},
};

} // namespace zuvenika::test::shots

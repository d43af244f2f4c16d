#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"

namespace zuvenika::test::shots {

inline const Shot kGlassBottleFurnaceRegisterShots[] = {
    {.name = "industry-glass-furnace-batches", .page = "inventory", .open = onInventory<&InventoryPage::openGlassBottleFurnaceDialog>,
     .fill = invoiceThreeGateLots<GlassBottleFurnaceBatch, &ConstructionVault::verifyBurstPressureAndInvoiceGlass, &GlassBottleFurnaceBatch::beverage_bottler_client, &GlassBottleFurnaceBatch::kebs_glass_quality_cert_ref>, .rows = 3,
     .launchTitle = "Glass Bottle Furnace Annealing & Burst Pressure QC Gate (>=18.0 bar) (GLS-BOT)", .module = "GLS-BOT"},
    {.name = "industry-glass-furnace-batches-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openGlassBottleFurnaceDialog>,
     .fill = invoiceThreeGateLots<GlassBottleFurnaceBatch, &ConstructionVault::verifyBurstPressureAndInvoiceGlass, &GlassBottleFurnaceBatch::beverage_bottler_client, &GlassBottleFurnaceBatch::kebs_glass_quality_cert_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "GLS-BOT"); }},
    {.name = "industry-glass-furnace-batches-refused", .page = "inventory", .open = onInventory<&InventoryPage::openGlassBottleFurnaceDialog>,
     .fill = invoiceThreeGateLots<GlassBottleFurnaceBatch, &ConstructionVault::verifyBurstPressureAndInvoiceGlass, &GlassBottleFurnaceBatch::beverage_bottler_client, &GlassBottleFurnaceBatch::kebs_glass_quality_cert_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GLS-BOT"); }},
};

} // namespace zuvenika::test::shots

/*
 * Lists three looks of the cotton lot register: as opened, after an invoice and after a refusal.
 * The lots come from the shared template invoiceThreeGateLots, which is given the lot type, the
 * vault method that verifies and invoices a lot, and two of the lot's fields.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"

namespace zuvenika::test::shots {

// The two member pointers name the buyer and the directorate reference, as these field names are
// particular to this lot type. The same four arguments are repeated in each entry; a change made
// in one alone would give that look different records.
inline const Shot kCottonGinneryExportRegisterShots[] = {
    {.name = "industry-cotton-ginnery-lots", .page = "inventory", .open = onInventory<&InventoryPage::openCottonGinneryExportDialog>,
     .fill = invoiceThreeGateLots<CottonGinneryExportLot, &AgroVault::verifyStapleAndInvoiceCottonLot, &CottonGinneryExportLot::textile_mill_or_export_buyer, &CottonGinneryExportLot::afa_fibre_directorate_ref>, .rows = 3,
     .launchTitle = "Cotton Ginnery HVI Staple-Length (>=28.0mm) & Bale Export Gate (CTN-GIN)", .module = "CTN-GIN"},
    {.name = "industry-cotton-ginnery-lots-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openCottonGinneryExportDialog>,
     .fill = invoiceThreeGateLots<CottonGinneryExportLot, &AgroVault::verifyStapleAndInvoiceCottonLot, &CottonGinneryExportLot::textile_mill_or_export_buyer, &CottonGinneryExportLot::afa_fibre_directorate_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CTN-GIN"); }},
    {.name = "industry-cotton-ginnery-lots-refused", .page = "inventory", .open = onInventory<&InventoryPage::openCottonGinneryExportDialog>,
     .fill = invoiceThreeGateLots<CottonGinneryExportLot, &AgroVault::verifyStapleAndInvoiceCottonLot, &CottonGinneryExportLot::textile_mill_or_export_buyer, &CottonGinneryExportLot::afa_fibre_directorate_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "CTN-GIN"); }},
};

} // namespace zuvenika::test::shots

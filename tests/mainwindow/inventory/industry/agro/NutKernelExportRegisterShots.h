#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"

namespace zuvenika::test::shots {

inline const Shot kNutKernelExportRegisterShots[] = {
    {.name = "industry-nut-kernel-lots", .page = "inventory", .open = onInventory<&InventoryPage::openNutKernelRoastExportDialog>,
     .fill = invoiceThreeGateLots<NutKernelExportRoastLot, &AgroVault::verifyPeroxideAndInvoiceNutLot, &NutKernelExportRoastLot::export_roaster_or_retail_buyer, &NutKernelExportRoastLot::afa_nuts_directorate_cert_ref>, .rows = 3,
     .launchTitle = "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)", .module = "CAS-NUT"},
    {.name = "industry-nut-kernel-lots-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openNutKernelRoastExportDialog>,
     .fill = invoiceThreeGateLots<NutKernelExportRoastLot, &AgroVault::verifyPeroxideAndInvoiceNutLot, &NutKernelExportRoastLot::export_roaster_or_retail_buyer, &NutKernelExportRoastLot::afa_nuts_directorate_cert_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CAS-NUT"); }},
    {.name = "industry-nut-kernel-lots-refused", .page = "inventory", .open = onInventory<&InventoryPage::openNutKernelRoastExportDialog>,
     .fill = invoiceThreeGateLots<NutKernelExportRoastLot, &AgroVault::verifyPeroxideAndInvoiceNutLot, &NutKernelExportRoastLot::export_roaster_or_retail_buyer, &NutKernelExportRoastLot::afa_nuts_directorate_cert_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "CAS-NUT"); }},
};

} // namespace zuvenika::test::shots

#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"

namespace zuvenika::test::shots {

inline const Shot kFlowerColdChainExportRegisterShots[] = {
    {.name = "industry-flower-cold-chain", .page = "inventory", .open = onInventory<&InventoryPage::openFlowerColdChainExportDialog>,
     .fill = invoiceThreeGateLots<FlowerColdChainExportLot, &AgroVault::verifyColdChainAndInvoiceFlowerLot, &FlowerColdChainExportLot::eu_auction_or_air_freight_buyer, &FlowerColdChainExportLot::kephis_phytosanitary_cert_ref>, .rows = 3,
     .launchTitle = "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)", .module = "ROS-PHY"},
    {.name = "industry-flower-cold-chain-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openFlowerColdChainExportDialog>,
     .fill = invoiceThreeGateLots<FlowerColdChainExportLot, &AgroVault::verifyColdChainAndInvoiceFlowerLot, &FlowerColdChainExportLot::eu_auction_or_air_freight_buyer, &FlowerColdChainExportLot::kephis_phytosanitary_cert_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "ROS-PHY"); }},
    {.name = "industry-flower-cold-chain-refused", .page = "inventory", .open = onInventory<&InventoryPage::openFlowerColdChainExportDialog>,
     .fill = invoiceThreeGateLots<FlowerColdChainExportLot, &AgroVault::verifyColdChainAndInvoiceFlowerLot, &FlowerColdChainExportLot::eu_auction_or_air_freight_buyer, &FlowerColdChainExportLot::kephis_phytosanitary_cert_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "ROS-PHY"); }},
};

} // namespace zuvenika::test::shots

#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"

namespace zuvenika::test::shots {

inline const Shot kTeaFactoryAuctionRegisterShots[] = {
    {.name = "industry-tea-auction-lots", .page = "inventory", .open = onInventory<&InventoryPage::openTeaFactoryAuctionDialog>,
     .fill = invoiceThreeGateLots<TeaFactoryAuctionLot, &AgroVault::verifyMoistureAndInvoiceTeaLot, &TeaFactoryAuctionLot::mombasa_broker_or_export_buyer, &TeaFactoryAuctionLot::tea_taster_cup_grade_ref>, .rows = 3,
     .launchTitle = "Commercial Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)", .module = "TEA-FCT"},
    {.name = "industry-tea-auction-lots-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openTeaFactoryAuctionDialog>,
     .fill = invoiceThreeGateLots<TeaFactoryAuctionLot, &AgroVault::verifyMoistureAndInvoiceTeaLot, &TeaFactoryAuctionLot::mombasa_broker_or_export_buyer, &TeaFactoryAuctionLot::tea_taster_cup_grade_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "TEA-FCT"); }},
    {.name = "industry-tea-auction-lots-refused", .page = "inventory", .open = onInventory<&InventoryPage::openTeaFactoryAuctionDialog>,
     .fill = invoiceThreeGateLots<TeaFactoryAuctionLot, &AgroVault::verifyMoistureAndInvoiceTeaLot, &TeaFactoryAuctionLot::mombasa_broker_or_export_buyer, &TeaFactoryAuctionLot::tea_taster_cup_grade_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "TEA-FCT"); }},
};

} // namespace zuvenika::test::shots

/*
 * Gives the tables what they need to exercise a vehicle sale: the policy paired with the release
 * operation, the defaults of a new deal, and the net amount they lead to. Unlike a rate times
 * quantity record, this one reaches its total by subtracting a credit from a price. The builder
 * gathers these rows in a local MemberRows and returns it, while kReleaseVehicle separately fixes
 * the operation's parameter list and joins the name list.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kReleaseVehicle)(const QString&, CarDealershipSalesDeal&, bool, const QString&,
                                                    FinancialDocument*,
                                                    QString*) = &TransportVault::verifyNtsaAndReleaseVehicleDeal;

inline MemberRows carDealershipSalesDealRows()
{
    // The four assignments below don't depend on one another, so their order is free.
    MemberRows m;
    m.families = {
        {"car_dealership_sales_deals_",
         industryFamily(industry::kCarDealPolicy, &TransportVault::verifyNtsaAndReleaseVehicleDeal)},
    };
    // The status text already reads as released while the logbook flag starts false, so on a new
    // deal the status alone does not show that the flag was set.
    m.outsideDefaults = {
        {"car_dealership_sales_deals_", "vehicle_make_model_chassis", QString::fromUtf8("2020 Hybrid SUV · CH-HYB80-1142")},
        {"car_dealership_sales_deals_", "vehicle_list_price", 4200000},
        {"car_dealership_sales_deals_", "trade_in_allowance_credit", 1200000},
        {"car_dealership_sales_deals_", "ntsa_tims_logbook_verified", false},
        {"car_dealership_sales_deals_", "chassis_inspection_cert_ref", ""},
        {"car_dealership_sales_deals_", "status", "ntsa_transferred_released"},
    };
    // List price 4200000 less the trade-in credit 1200000 leaves 3000000. A credit that was
    // ignored would show as 4200000, and one added by mistake as 5400000.
    m.bookedDefaults = {{"car_dealership_sales_deals_", 3000000, "1010"}};
    // The getter and the two JSON functions are given by bare address, which works while each has
    // a single overload; a second one would need a cast like those on passesGate and
    // referenceSample.
    m.names = named(&CarDealershipSalesDeal::id, &CarDealershipSalesDeal::tenant_id,
                    &CarDealershipSalesDeal::deal_number, &CarDealershipSalesDeal::buyer_name_and_id,
                    &CarDealershipSalesDeal::vehicle_make_model_chassis, &CarDealershipSalesDeal::vehicle_list_price,
                    &CarDealershipSalesDeal::trade_in_allowance_credit,
                    &CarDealershipSalesDeal::ntsa_tims_logbook_verified,
                    &CarDealershipSalesDeal::chassis_inspection_cert_ref, &CarDealershipSalesDeal::receipt_doc_number,
                    &CarDealershipSalesDeal::status, &CarDealershipSalesDeal::currency,
                    &CarDealershipSalesDeal::created_at, &carDealershipSalesDealFromJson,
                    &carDealershipSalesDealToJson, &TransportVault::getCarDealershipDeals,
                    static_cast<bool (*)(const CarDealershipSalesDeal&)>(&industry::passesGate),
                    static_cast<QString (*)(const CarDealershipSalesDeal&)>(&industry::referenceSample),
                    kReleaseVehicle);
    return m;
}

} // namespace zuvenika::test::conformance

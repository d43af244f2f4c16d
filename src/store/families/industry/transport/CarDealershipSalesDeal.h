#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// A vehicle sold at its list price less the trade-in, once the logbook transfer is verified and
// the chassis inspection is given.
#define ZUVENIKA_CAR_DEALERSHIP_SALES_DEAL(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, deal_number) \
    F(Text, buyer_name_and_id) \
    F(Text, vehicle_make_model_chassis, "2020 Hybrid SUV · CH-HYB80-1142") \
    F(Number, vehicle_list_price, 4200000) \
    F(Number, trade_in_allowance_credit, 1200000) \
    F(Flag, ntsa_tims_logbook_verified) \
    F(Text, chassis_inspection_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "ntsa_transferred_released")
ZUVENIKA_INDUSTRY_RECORD(CarDealershipSalesDeal, carDealershipSalesDealFromJson, carDealershipSalesDealToJson,
                         ZUVENIKA_CAR_DEALERSHIP_SALES_DEAL, kCarDealershipDeals, carDealershipDeals, kCarDealPolicy);

} // namespace zuvenika

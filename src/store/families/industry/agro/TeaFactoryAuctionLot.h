#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Graded kilograms (at least ten billed) at the auction price plus warehousing and tasting,
// invoiced once the fired moisture is at most 3.5 % and the cup grade is given.
#define ZUVENIKA_TEA_FACTORY_AUCTION_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, tea_lot_number) \
    F(Text, mombasa_broker_or_export_buyer) \
    F(Text, grade_and_paper_sack_spec, "BP1 Highland CTC Black Tea · 80 Paper Sacks (4,800 kg)") \
    F(Number, net_kilograms_graded, 4800) \
    F(Number, auction_price_per_kg, 360) \
    F(Number, warehousing_and_tasting_fee, 72000) \
    F(Number, fired_moisture_percent, 2.9) \
    F(Text, tea_taster_cup_grade_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "moisture_cup_graded_dispatched")
ZUVENIKA_INDUSTRY_RECORD(TeaFactoryAuctionLot, teaFactoryAuctionLotFromJson, teaFactoryAuctionLotToJson,
                         ZUVENIKA_TEA_FACTORY_AUCTION_LOT, kTeaFactoryAuctionLots, teaFactoryAuctionLots,
                         kTeaAuctionLotPolicy);

} // namespace zuvenika

#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Grain dried and conditioned per ton (at least half a ton), once the lab reads aflatoxin at most
// 10.0 ppb and moisture at most 13.5 %.
#define ZUVENIKA_GRAIN_SILO_CONDITIONING_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, silo_lot_number) \
    F(Text, miller_or_trader_client) \
    F(Text, grain_commodity_and_silo, "Grade-1 White Maize · Silo Tower S-03") \
    F(Number, metric_tons_conditioned, 80) \
    F(Number, drying_and_handling_per_ton, 1600) \
    F(Number, final_moisture_percent, 12.8) \
    F(Number, aflatoxin_ppb_level, 4.2) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "lab_cleared_dispatched")
ZUVENIKA_INDUSTRY_RECORD(GrainSiloConditioningLot, grainSiloConditioningLotFromJson, grainSiloConditioningLotToJson,
                         ZUVENIKA_GRAIN_SILO_CONDITIONING_LOT, kGrainSiloConditioningLots, grainSiloConditioningLots,
                         kGrainSiloPolicy);

} // namespace zuvenika

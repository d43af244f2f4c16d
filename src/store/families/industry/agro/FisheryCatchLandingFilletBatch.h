#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// A catch landed at the beach: the fisher paid for the whole weight, the fillets left after the ice
// and gutting loss taken into stock as a new chilled item.
#define ZUVENIKA_FISHERY_CATCH_LANDING_FILLET_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, landing_number) /* "FSH-LND-0001" */ \
    F(Text, boat_or_fisherman_name) \
    F(Text, species_name, "Nile Perch / Red Snapper") \
    F(Number, whole_catch_gross_kg, 200) \
    F(Number, ice_and_gutting_loss_pct, 35) /* 0 to below 80 */ \
    F(Number, buy_rate_per_whole_kg, 320) \
    F(Number, fillet_sell_price_per_kg, 780) \
    F(Text, payout_voucher_ref) \
    F(Text, fillet_stock_item_id) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(FisheryCatchLandingFilletBatch, fisheryCatchLandingFilletBatchFromJson,
                       fisheryCatchLandingFilletBatchToJson, ZUVENIKA_FISHERY_CATCH_LANDING_FILLET_BATCH,
                       kFisheryCatchLandings, kFisheryLandingPolicy);

// The fillets the whole catch yields (at least 10 % of it), in kg.
double fisheryFilletKg(const FisheryCatchLandingFilletBatch& landing);

} // namespace zuvenika

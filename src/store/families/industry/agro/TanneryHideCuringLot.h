#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kTanneryHideCuringLotWetBlueIntaked[] = "wet_blue_intaked";

// A tannery's lot of raw hides: the butcher paid for the hides accepted once their salt curing was
// verified, the accepted hides taken into stock as wet-blue leather.
#define ZUVENIKA_TANNERY_HIDE_CURING_LOT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, lot_number) /* "TNR-HID-0001" */ \
    F(Text, abattoir_or_butcher_supplier) \
    F(Text, species_and_quality_grade, "Bovine Ox Hide · Grade I") \
    F(Whole, raw_hides_delivered_count, 100, 1) \
    F(Whole, rejected_putrefied_count, 6, 0) \
    F(Number, buy_rate_per_accepted_hide, 900) \
    F(Number, wet_blue_sell_price_per_hide, 1850) \
    F(Flag, salt_curing_brine_verified) /* set by whoever verified the brine; false until then */ \
    F(Text, payout_voucher_ref) \
    F(Text, wet_blue_stock_item_id) \
    F(Text, status, kTanneryHideCuringLotWetBlueIntaked) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(TanneryHideCuringLot, tanneryHideCuringLotFromJson, tanneryHideCuringLotToJson,
                       ZUVENIKA_TANNERY_HIDE_CURING_LOT, kTanneryHideLots, kTanneryHidePolicy);

// The hides delivered less those rejected (a negative count counting as 0), never below 0.
int tanneryAcceptedHides(const TanneryHideCuringLot& lot);

} // namespace zuvenika

#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kTailoringMeasurementFittingCardCollected[] = "collected";
inline constexpr char kTailoringMeasurementFittingCardCuttingSewing[] = "cutting_sewing";
inline constexpr char kTailoringMeasurementFittingCardReadyForFitting[] = "ready_for_fitting";

// A bespoke garment's card, from the order (measurements, fabric, agreed price) through the workshop
// stages to its collection: its deposit receipted when taken, the rest of the agreed price at the
// collection.
#define ZUVENIKA_TAILORING_MEASUREMENT_FITTING_CARD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, fitting_card_number) /* "TLR-FIT-0001" */ \
    F(Text, client_name) \
    F(Text, client_phone) \
    F(Text, garment_description) \
    F(Text, measurements_summary) \
    F(Number, fabric_yardage_meters, 3.5) \
    F(Text, fitting_date) /* "yyyy-MM-dd" */ \
    F(Number, agreed_tailoring_price) \
    F(Number, deposit_paid) /* receipted when taken, held until the collection */ \
    F(Text, deposit_receipt_number) /* empty: no deposit receipted */ \
    F(Text, collection_receipt_number) \
    F(Text, status, kTailoringMeasurementFittingCardCuttingSewing) /* "ready_for_fitting", any stage the desk passes, "collected" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(TailoringMeasurementFittingCard, tailoringMeasurementFittingCardFromJson,
                       tailoringMeasurementFittingCardToJson, ZUVENIKA_TAILORING_MEASUREMENT_FITTING_CARD,
                       kTailoringFittingCards, kTailoringCardPolicy);

} // namespace zuvenika

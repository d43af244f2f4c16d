#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// A vaccination or treatment card of a herd or pet: what was given, the days its milk and meat are
// withheld, the next booster and the fee, receipted when the card is issued.
#define ZUVENIKA_VETERINARY_VACCINATION_CARD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, card_number) /* "VET-VAC-0001" */ \
    F(Text, owner_name) \
    F(Text, owner_phone) \
    F(Text, animal_or_herd_id) \
    F(Text, vaccine_or_treatment_name) \
    F(Text, batch_number) \
    F(Whole, meat_milk_withdrawal_days, 14, 0) \
    F(Text, next_booster_due_date) /* "yyyy-MM-dd"; six calendar months on when left empty */ \
    F(Number, consultation_and_dose_fee) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
struct VeterinaryVaccinationCard
{
    ZUVENIKA_RECORD(VeterinaryVaccinationCard, ZUVENIKA_VETERINARY_VACCINATION_CARD);

    // The day milk and meat may be sold again ("yyyy-MM-dd"): the treatment's date (today when
    // created_at does not begin with one) plus the withdrawal days, a negative count as none.
    static QString safeMilkMeatDate(const VeterinaryVaccinationCard& card);
};
ZUVENIKA_FAMILY_CODEC(VeterinaryVaccinationCard, veterinaryVaccinationCardFromJson, veterinaryVaccinationCardToJson,
                      kVeterinaryVaccinationCards);
ZUVENIKA_INDUSTRY_QUERIES(VeterinaryVaccinationCard, kVaccinationCardPolicy);

} // namespace zuvenika

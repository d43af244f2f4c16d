#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Hearing aids dispensed at a price per aid plus the audiogram and fitting fee, paid at once,
// once a calibrated audiogram is signed.
#define ZUVENIKA_AUDIOLOGY_HEARING_AID_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, audiology_order_number) \
    F(Text, patient_or_ent_clinic_name) \
    F(Text, aid_model_and_fitting_spec, "Bilateral Digital RIC Hearing Aids + Custom Ear Molds") \
    F(Whole, devices_dispensed, 2) \
    F(Number, price_per_hearing_aid, 125000) \
    F(Number, audiogram_and_rem_fitting_fee, 15000) \
    F(Flag, calibrated_audiogram_signed) \
    F(Text, audiologist_reg_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "audiogram_calibrated_dispensed")
ZUVENIKA_INDUSTRY_RECORD(AudiologyHearingAidOrder, audiologyHearingAidOrderFromJson, audiologyHearingAidOrderToJson,
                         ZUVENIKA_AUDIOLOGY_HEARING_AID_ORDER, kAudiologyHearingAidOrders, audiologyHearingAidOrders,
                         kHearingAidPolicy);

} // namespace zuvenika

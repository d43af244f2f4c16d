#pragma once

#include "store/frame/FamilyRecord.h"

namespace zuvenika {

// One payment towards a layaway plan: the deposit or an instalment.
#define ZUVENIKA_LAYAWAY_PAYMENT(F) \
    F(Text, id) \
    F(Number, amount) \
    F(Text, method, "M-Pesa") /* "M-Pesa" when none was given */ \
    F(Text, reference) \
    F(Text, paid_at)
ZUVENIKA_RECORD_STRUCT(LayawayPayment, layawayPaymentFromJson, layawayPaymentToJson, ZUVENIKA_LAYAWAY_PAYMENT);

} // namespace zuvenika

#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One sale an outside agent brought in, with the agent's commission; the commission itself is
// derived from the sale and the rates whenever it is needed.
#define ZUVENIKA_EXTERNAL_REFERRAL_PAYOUT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, referral_number) /* "AGT-0001" */ \
    F(Text, agent_name) \
    F(Text, agent_phone) \
    F(Text, category_or_specialty) \
    F(Text, client_or_invoice_ref) \
    F(Number, referred_sale_amount) \
    F(Number, commission_percent, 5) /* of the sale */ \
    F(Number, withholding_tax_percent, 5) /* of the commission */ \
    F(Text, status, "unpaid") /* "unpaid", "paid" */ \
    F(Text, payment_method, "M-Pesa") \
    F(Text, expense_ref_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(ExternalReferralPayout, externalReferralPayoutFromJson, externalReferralPayoutToJson,
                       ZUVENIKA_EXTERNAL_REFERRAL_PAYOUT, kExternalReferralPayouts);

} // namespace zuvenika

#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A cheque dated ahead: received from a customer to settle a debt, or written to a supplier. It is
// cleared (the money posted) or bounced when it matures.
#define ZUVENIKA_POST_DATED_CHEQUE_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, pdc_number) /* "PDC-0001" */ \
    F(Text, direction, "incoming_customer") /* "incoming_customer"; any other text is a cheque to a supplier */ \
    F(Text, party_id) \
    F(Text, party_name) \
    F(Text, party_phone) \
    F(Text, bank_name) \
    F(Text, cheque_number) \
    F(Text, maturity_date) /* "yyyy-MM-dd" */ \
    F(Number, amount) \
    F(Number, bounce_fee) \
    F(Text, status, "pending") /* "pending", "cleared", "bounced" (the register also shows "banked") */ \
    F(Text, linked_doc_number) \
    F(Text, notes) \
    ZUVENIKA_FAMILY_STAMPS(F) \
    F(Text, updated_at)
ZUVENIKA_FAMILY_RECORD(PostDatedChequeRecord, postDatedChequeFromJson, postDatedChequeToJson,
                       ZUVENIKA_POST_DATED_CHEQUE_RECORD, kPostDatedCheques);

} // namespace zuvenika

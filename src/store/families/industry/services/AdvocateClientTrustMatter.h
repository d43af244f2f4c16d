#pragma once

#include "store/families/industry/services/Records.h"

namespace zuvenika {

// A client matter: the advocate's scale fee and the disbursements on one fee note, once the
// practising certificate is given; the trust money held is only shown against it.
#define ZUVENIKA_ADVOCATE_CLIENT_TRUST_MATTER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, matter_number) \
    F(Text, client_and_matter_title, "Estate Purchase Conveyancing · LR 100/2000") \
    F(Text, advocate_name_and_lsk_pc_ref) \
    F(Number, client_trust_escrow_held, 500000) \
    F(Number, court_and_registry_disbursements, 35000) \
    F(Number, advocate_scale_legal_fee, 120000) \
    F(Text, fee_note_invoice_doc) \
    ZUVENIKA_INDUSTRY_TAIL(F, "scale_fee_billed")
ZUVENIKA_INDUSTRY_RECORD(AdvocateClientTrustMatter, advocateClientTrustMatterFromJson, advocateClientTrustMatterToJson,
                         ZUVENIKA_ADVOCATE_CLIENT_TRUST_MATTER, kAdvocateTrustMatters, advocateTrustMatters,
                         kAdvocateFeeNotePolicy);

} // namespace zuvenika

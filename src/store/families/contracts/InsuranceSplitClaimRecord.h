#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One service billed in two parts: the client's co-pay on a paid receipt and the rest on an
// invoice to the insurer or panel, settled when the insurer pays.
#define ZUVENIKA_INSURANCE_SPLIT_CLAIM_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, claim_number) /* "CLM-INS-0001" */ \
    F(Text, patient_or_client_name) \
    F(Text, member_policy_number) \
    F(Text, insurer_panel_name) /* a stored claim without one reads "SHA" */ \
    F(Text, service_summary) \
    F(Number, gross_bill_amount) \
    F(Number, client_copay_amount) \
    F(Text, copay_payment_method, "M-Pesa") \
    F(Text, copay_receipt_number) \
    F(Text, panel_invoice_id) \
    F(Text, panel_invoice_number) \
    F(Text, status, "submitted") /* "submitted" or "settled" */ \
    F(Text, settled_at) \
    F(Text, settlement_ref) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(InsuranceSplitClaimRecord, insuranceSplitClaimRecordFromJson, insuranceSplitClaimRecordToJson,
                       ZUVENIKA_INSURANCE_SPLIT_CLAIM_RECORD, kInsuranceSplitClaims);

} // namespace zuvenika

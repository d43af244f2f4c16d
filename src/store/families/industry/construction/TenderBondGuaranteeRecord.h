#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kTenderBondGuaranteeRecordActive[] = "active";
inline constexpr char kTenderBondGuaranteeRecordReleased[] = "released";

// A bid security or performance guarantee a bank or insurer issued for the business, from its
// registration (with the issuer's commission paid) until it is released.
#define ZUVENIKA_TENDER_BOND_GUARANTEE_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, bond_number) /* "TND-BND-0001" */ \
    F(Text, procuring_entity_name) \
    F(Text, tender_ref_number) \
    F(Text, bond_type, "bid_security") \
    F(Text, issuing_bank_or_insurer) \
    F(Number, guarantee_amount) /* the face value */ \
    F(Number, cash_margin_held) /* collateral lodged, freed at release */ \
    F(Text, issue_date)         /* "yyyy-MM-dd" */ \
    F(Text, expiry_date) \
    F(Text, status, kTenderBondGuaranteeRecordActive) /* or "released" */ \
    F(Text, bank_fee_expense_ref) \
    F(Text, margin_account_code) /* the money account the cash margin left, and comes back to */ \
    F(Text, margin_journal_ref) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(TenderBondGuaranteeRecord, tenderBondGuaranteeRecordFromJson, tenderBondGuaranteeRecordToJson,
                       ZUVENIKA_TENDER_BOND_GUARANTEE_RECORD, kTenderBondGuarantees, kTenderBondPolicy);

} // namespace zuvenika

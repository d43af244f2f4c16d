#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kChurchNgoDonorLedgerEntryPledgeActive[] = "pledge_active";
inline constexpr char kChurchNgoDonorLedgerEntryPledgeFulfilled[] = "pledge_fulfilled";

// A donor's gift or pledge: the gift receipted tax-exempt, the pledge's balance kept in its status.
#define ZUVENIKA_CHURCH_NGO_DONOR_LEDGER_ENTRY(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, donor_receipt_number) \
    F(Text, donor_or_member_name) \
    F(Text, fund_category, "Building Fund Pledge") \
    F(Flag, restricted_fund, true) \
    F(Number, pledged_amount, 100000) \
    F(Number, amount_given_to_date, 40000) \
    F(Text, tax_exempt_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, kChurchNgoDonorLedgerEntryPledgeActive)
ZUVENIKA_INDUSTRY_RECORD(ChurchNgoDonorLedgerEntry, churchNgoDonorLedgerEntryFromJson, churchNgoDonorLedgerEntryToJson,
                         ZUVENIKA_CHURCH_NGO_DONOR_LEDGER_ENTRY, kChurchNgoDonorEntries, churchNgoDonorEntries,
                         kDonorLedgerPolicy);

} // namespace zuvenika

#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One petty-cash voucher: a payout from the box against an expense, or a top-up back to the ceiling.
#define ZUVENIKA_PETTY_CASH_VOUCHER_ENTRY(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, voucher_number) \
    F(Text, entry_type, "voucher_payout") \
    F(Text, payee_or_source) \
    F(Text, expense_account_code, "6500") \
    F(Text, description) \
    F(Number, amount) \
    F(Number, balance_after) \
    F(Text, expense_ref_number) \
    F(Text, journal_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(PettyCashVoucherEntry, pettyCashVoucherEntryFromJson, pettyCashVoucherEntryToJson,
                       ZUVENIKA_PETTY_CASH_VOUCHER_ENTRY, kPettyCashVouchers);

} // namespace zuvenika

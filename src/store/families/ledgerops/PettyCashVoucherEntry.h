#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One petty-cash voucher: a payout from the box against an expense, or a top-up back to the ceiling.
#define ZUVENIKA_PETTY_CASH_VOUCHER_ENTRY(F) \
    F(Text, id) \
    F(Text, tenant_id) \
    F(Ref, voucher_number) \
    F(Text, entry_type, "voucher_payout") \
    F(Text, payee_or_source) \
    F(Text, expense_account_code, "6500") \
    F(Text, description) \
    F(Number, amount) \
    F(Number, balance_after) \
    F(Text, expense_ref_number) \
    F(Text, journal_number) \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_FAMILY_RECORD(PettyCashVoucherEntry, pettyCashVoucherEntry, ZUVENIKA_PETTY_CASH_VOUCHER_ENTRY,
                       kPettyCashVouchers)

} // namespace zuvenika

#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// Cash and cheques taken to the bank on one slip.
#define ZUVENIKA_BANK_DEPOSIT_SLIP_RECORD(F) \
    F(Text, id) \
    F(Text, tenant_id) \
    F(Ref, deposit_number) \
    F(Text, bank_account_code, "1010") \
    F(Text, bank_account_name, "Business Bank Account") \
    F(Text, teller_or_agency_slip_ref) \
    F(Text, deposited_by) \
    F(Number, cash_amount) \
    F(Number, cheque_amount) \
    F(Text, notes) \
    F(Text, journal_number) \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, deposit_date) \
    F(Text, created_at)
ZUVENIKA_FAMILY_RECORD(BankDepositSlipRecord, bankDepositSlipRecord, ZUVENIKA_BANK_DEPOSIT_SLIP_RECORD,
                       kBankDepositSlips)

} // namespace zuvenika

/*
 * Lists the fields of a bank deposit slip once, as a macro, and hands the list to the family macro
 * with the names of its JSON functions and its spec.
 */
#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// Cash and cheques taken to the bank on one slip.
#define ZUVENIKA_BANK_DEPOSIT_SLIP_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, deposit_number) \
    F(Text, bank_account_code, "1010") \
    F(Text, bank_account_name, "Business Bank Account") \
    F(Text, teller_or_agency_slip_ref) \
    F(Text, deposited_by) \
    F(Number, cash_amount) \
    F(Number, cheque_amount) \
    F(Text, notes) \
    F(Text, journal_number) \
    F(Text, deposit_date) \
    ZUVENIKA_FAMILY_STAMPS(F)
// The account defaults also stand in the .cpp table; change both together.
ZUVENIKA_FAMILY_RECORD(BankDepositSlipRecord, bankDepositSlipRecordFromJson, bankDepositSlipRecordToJson,
                       ZUVENIKA_BANK_DEPOSIT_SLIP_RECORD, kBankDepositSlips);

} // namespace zuvenika

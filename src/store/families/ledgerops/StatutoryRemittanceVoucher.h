/*
 * Declares the voucher for a month's statutory payment as one macro list of fields, which the
 * family macro takes with the JSON function names and the spec.
 */
#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One month's statutory deductions and employer match paid over to the authorities.
#define ZUVENIKA_STATUTORY_REMITTANCE_VOUCHER(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, voucher_number) \
    F(Text, year_month) \
    F(Text, kra_prn_ref) \
    F(Text, nssf_slip_ref) \
    F(Text, shif_slip_ref) \
    F(Number, total_employee_withheld) \
    F(Number, total_employer_contribution) \
    F(Number, total_remitted) \
    F(Text, payment_method, "Bank Transfer") \
    F(Text, expense_ref_number) \
    F(Text, journal_number) \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, paid_at)
// The list names currency and paid_at itself instead of ending in the shared stamps macro that the
// sibling records use.
ZUVENIKA_FAMILY_RECORD(StatutoryRemittanceVoucher, statutoryRemittanceVoucherFromJson, statutoryRemittanceVoucherToJson,
                       ZUVENIKA_STATUTORY_REMITTANCE_VOUCHER, kStatutoryRemittances);

} // namespace zuvenika

#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One movement of a customer's prepayment wallet: a deposit ("topup") or a drawdown at the counter.
// The wallet ledger (kWalletLedger) holds every movement of every customer's wallet, numbered "WAL".
#define ZUVENIKA_CUSTOMER_WALLET_LEDGER_ENTRY(F) \
    F(Text, id) \
    F(Ref, ref_number) /* "WAL-0001": counts every entry of the tenant */ \
    F(Text, customer_id) \
    F(Text, customer_name) \
    F(Text, entry_type, "topup") /* "topup" or "drawdown" */ \
    F(Number, amount) /* always positive */ \
    F(Number, balance_after) \
    F(Text, payment_method) \
    F(Text, doc_number) /* the deposit receipt's, or the sale's */ \
    F(Text, notes) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(CustomerWalletLedgerEntry, customerWalletLedgerEntryFromJson, customerWalletLedgerEntryToJson,
                       ZUVENIKA_CUSTOMER_WALLET_LEDGER_ENTRY, kWalletLedger);

} // namespace zuvenika

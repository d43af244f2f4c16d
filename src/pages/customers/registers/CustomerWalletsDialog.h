#pragma once

#include "store/families/counter/CustomerWalletLedgerEntry.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The prepayment wallets register: a deposit into one customer's wallet (a paid receipt and a
// deposit line of the ledger), and the wallet ledger of every customer of the tenant, newest first.
// Without a saved customer it does not open (after its own warning); its header opens the academy
// fee register of its page on top.
extern const RecordRegister<CustomerWalletLedgerEntry> kCustomerWalletsRegister;

} // namespace zuvenika

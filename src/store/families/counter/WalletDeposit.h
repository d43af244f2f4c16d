#pragma once

#include "store/families/counter/CustomerWalletLedgerEntry.h"

#include <QString>

namespace zuvenika {

class VaultCore;

// Credits a customer's wallet inside the caller's operation: the new balance is the amount plus the
// stored balance (a negative one counts as 0), and the movement goes first in the wallet ledger,
// numbered after every movement of the tenant. The entry brings the customer, amount, method,
// document number, notes, currency and time; its id, reference and balance are filled in. A wallet
// value that cannot be read refuses the credit with the frame's text.
bool depositIntoCustomerWallet(VaultCore& store, const QString& tenantId, CustomerWalletLedgerEntry& entry,
                               QString* error);

} // namespace zuvenika

/*
 * Credits a deposit to a customer's wallet by raising the balance in the tenant's map and putting
 * a matching entry at the front of the ledger. Both are checked for readability before either is
 * changed, and the balance is saved first.
 */
#include "store/families/counter/WalletDeposit.h"

#include "store/VaultCore.h"
#include "store/families/counter/CustomerWalletLedgerEntry.h"
#include "store/frame/FamilyFields.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyMap.h"
#include "store/frame/FamilyRegistry.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(CustomerWalletLedgerEntry, ZUVENIKA_CUSTOMER_WALLET_LEDGER_ENTRY);

const FamilySpec<CustomerWalletLedgerEntry> kWalletLedger{.family = FamilyRegistry::customerWalletLedger};

bool depositIntoCustomerWallet(VaultCore& store, const QString& tenantId, CustomerWalletLedgerEntry& entry,
                               QString* error)
{
    FamilyMap wallets(store, FamilyRegistry::customerWallets, tenantId);
    if (wallets.unreadable())
        return wallets.refuseUnreadable(error);
    FamilyList<CustomerWalletLedgerEntry> ledger(store, kWalletLedger, tenantId);
    if (ledger.unreadable())
        return ledger.refuseUnreadable(error);
    const double before = std::max(wallets.value().value(entry.customer_id).toDouble(0), 0.0);
    // The caller's entry receives the new balance: 20.00 onto 15.00 gives 35.00, while a negative
    // stored balance counts as 0.
    entry.balance_after = before + entry.amount;
    wallets.set(entry.customer_id, entry.balance_after);
    if (!wallets.save(store, error))
        return false;
    ledger.stamp(entry);
    ledger.insertFront(entry);
    return ledger.save(store, error);
}

} // namespace zuvenika

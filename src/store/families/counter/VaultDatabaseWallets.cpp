// Customer prepayment wallets: a balance per customer (one map per tenant) and a ledger of every
// deposit and drawdown. A top-up is a prepayment, so its receipt is marked as one.
#include "store/customers/Customer.h"
#include "store/families/FamilyOperations.h"
#include "store/families/counter/CustomerWalletLedgerEntry.h"
#include "store/families/counter/WalletDeposit.h"
#include "store/frame/FamilyMap.h"

#include <algorithm>

namespace zuvenika {

namespace {

using Ledger = FamilyList<CustomerWalletLedgerEntry>;

// A missing customer, a value that is not a number and a negative balance all read as 0, so
// callers need no check of their own.
double balanceIn(const FamilyMap& wallets, const QString& customerId)
{
    return std::max(wallets.value().value(customerId).toDouble(0), 0.0);
}

// Top-ups and drawdowns both take their currency from here, which keeps receipts and ledger
// entries in the same one.
QString walletCurrency(const VaultCore& store)
{
    return FamilyFrame::currency(store, QString());
}

// A movement at the front of the ledger, numbered after every movement of the tenant.
void record(Ledger& ledger, CustomerWalletLedgerEntry entry, const QString& currency)
{
    ledger.stamp(entry);
    entry.currency = currency;
    entry.created_at = VaultCore::nowIsoUtc();
    ledger.insertFront(std::move(entry));
}

} // namespace

double VaultCore::getCustomerWalletBalance(const QString& tenantId, const QString& customerId) const
{
    const QString id = customerId.trimmed();
    if (id.isEmpty())
        return 0;
    return balanceIn(FamilyMap(*this, FamilyRegistry::customerWallets, tenantId), id);
}

// Uses the same floor at 0 as balanceIn, so this list agrees with the single balance for each
// customer.
QHash<QString, double> VaultCore::getCustomerWalletBalances(const QString& tenantId) const
{
    const FamilyMap wallets(*this, FamilyRegistry::customerWallets, tenantId);
    QHash<QString, double> balances;
    for (auto it = wallets.value().constBegin(); it != wallets.value().constEnd(); ++it)
        balances.insert(it.key(), std::max(it.value().toDouble(0), 0.0));
    return balances;
}

// A blank customer id returns the ledger of the whole tenant. Entries keep their stored order, and
// since movements are inserted at the front, the newest come first.
std::vector<CustomerWalletLedgerEntry> VaultCore::getCustomerWalletLedger(const QString& tenantId,
                                                                          const QString& customerId) const
{
    std::vector<CustomerWalletLedgerEntry> entries
        = Ledger::get(*this, kWalletLedger, tenantId);
    const QString id = customerId.trimmed();
    if (!id.isEmpty())
        std::erase_if(entries, [&](const CustomerWalletLedgerEntry& e) { return e.customer_id != id; });
    return entries;
}

// Customer check, receipt, balance and ledger entry run in one operation, and a failure at any of
// them makes the whole top-up return false.
bool VaultCore::topUpCustomerWallet(const QString& tenantId, const QString& customerId, double amount,
                                    const QString& paymentMethod, const QString& notes, FinancialDocument* receiptOut)
{
    if (customerId.trimmed().isEmpty() || amount <= 0.005)
        return false;
    FinancialDocument receipt;
    const bool done = FamilyFrame::operation(*this, [&] {
        const QString tenant = tenantOr(tenantId);
        Customer customer;
        // The record found must carry exactly the id asked for, so money is not credited to a
        // customer that the lookup matched in some other way.
        if (!findCustomerById(tenant, customerId, &customer) || customer.id != customerId)
            return false;
        const QString currency = walletCurrency(*this);
        FamilyPostings::Document deposit;
        deposit.currency = currency;
        deposit.customerName = customer.name;
        deposit.customerPhone = customer.phone;
        deposit.paymentMethod = paymentMethod;
        deposit.notes = notes.trimmed().isEmpty() ? QStringLiteral("Customer Prepayment Wallet Deposit") : notes.trimmed();
        deposit.lineName = QStringLiteral("Customer Wallet / Project Prepayment Deposit");
        deposit.unit = QStringLiteral("deposit");
        deposit.amount = amount;
        // A prepayment, not a sale: the revenue figures leave it out until the wallet is spent.
        deposit.metadata = QStringLiteral("{\"is_wallet_topup\":true}");
        // The receipt has to exist before the ledger entry, which copies its number, payment
        // method and notes.
        if (!FamilyPostings::document(*this, tenant, deposit, &receipt, nullptr))
            return false;

        CustomerWalletLedgerEntry entry;
        entry.customer_id = customer.id;
        entry.customer_name = customer.name;
        entry.entry_type = QStringLiteral("topup");
        entry.amount = amount;
        entry.payment_method = receipt.payment_method;
        entry.doc_number = receipt.doc_number;
        entry.notes = receipt.notes;
        entry.currency = currency;
        entry.created_at = nowIsoUtc();
        // balance_after is left unset above because depositIntoCustomerWallet works it out from
        // the stored balance.
        return depositIntoCustomerWallet(*this, tenant, entry, nullptr);
    });
    return familyOut(done, receiptOut, receipt);
}

// Takes the whole amount or nothing; there is no partial drawdown. Balance and ledger are saved
// one after the other in a single operation, so a failure of either is reported as a failure of
// the deduction.
bool VaultCore::deductCustomerWalletForSale(const QString& tenantId, const QString& customerId, double amount,
                                            const QString& saleDocNumber, QString* error)
{
    if (amount <= 0.005 || customerId.trimmed().isEmpty())
        return failWith(error, QStringLiteral("Select a saved customer with an active wallet balance."));
    return FamilyFrame::operation(
        *this,
        [&] {
            FamilyMap wallets(*this, FamilyRegistry::customerWallets, tenantId);
            if (wallets.unreadable())
                return wallets.refuseUnreadable(error);
            // The ledger is opened and checked before the balance is touched, so an unreadable
            // ledger stops the sale's deduction while nothing has been changed yet.
            Ledger ledger(*this, kWalletLedger, tenantId);
            if (ledger.unreadable())
                return ledger.refuseUnreadable(error);
            const double balance = balanceIn(wallets, customerId);
            // One cent of tolerance absorbs rounding: 19.995 pays a sale of 20.00, while 19.50 is
            // refused. The floor at 0 below keeps that tolerance from leaving a negative balance.
            if (balance + 0.01 < amount)
                return failWith(error, QStringLiteral("Insufficient wallet balance: available %1, required %2.")
                                           .arg(QString::number(balance, 'f', 2), QString::number(amount, 'f', 2)));
            const double after = std::max(balance - amount, 0.0);
            wallets.set(customerId, after);
            if (!wallets.save(*this, error))
                return false;
            Customer customer;
            // Unlike a top-up, a drawdown goes ahead when the customer record cannot be found; the
            // balance is held under the id, and the entry gets a general name.
            const bool known = findCustomerById(wallets.tenant(), customerId, &customer) && customer.id == customerId;
            CustomerWalletLedgerEntry entry;
            entry.customer_id = customerId;
            entry.customer_name = known ? customer.name : QStringLiteral("Customer");
            entry.entry_type = QStringLiteral("drawdown");
            // Stored as a positive number, as for a top-up; entry_type tells which way the money
            // went.
            entry.amount = amount;
            entry.balance_after = after;
            entry.payment_method = QStringLiteral("Wallet");
            entry.doc_number = saleDocNumber;
            entry.notes = QStringLiteral("POS Checkout Wallet Drawdown (") + saleDocNumber + u')';
            record(ledger, entry, walletCurrency(*this));
            return ledger.save(*this, error);
        },
        error);
}

} // namespace zuvenika

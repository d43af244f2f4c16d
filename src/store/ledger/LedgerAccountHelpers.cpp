/*
 * Maps a payment method to a money account's code, that code to a name, and adds a missing account
 * to the chart. The code, then its name, can be passed on to the function that ensures the account
 * exists.
 */
#include "store/ledger/LedgerAccountHelpers.h"

#include "core/AppConstants.h"
#include "store/VaultCore.h"
#include "store/ledger/LedgerAccount.h"

namespace zuvenika {

void ensureLedgerAccount(VaultCore* store, const QString& tenantId, const QString& code, const QString& name,
                         const QString& accountType, const QString& subType, const QString& currency)
{
    if (!store)
        return;
    // Reading inactive accounts too keeps a retired code from being added a second time.
    for (const LedgerAccount& a : store->getLedgerAccounts(tenantId, false))
        if (a.code == code)
            return;
    LedgerAccount account;
    account.id = VaultCore::newUuid();
    account.tenant_id = tenantId;
    account.code = code;
    account.name = name;
    account.account_type = accountType;
    account.sub_type = subType;
    account.currency = currency.isEmpty() ? AppConstants::defaultCurrency() : currency;
    account.is_system = true;
    account.is_active = true;
    store->upsertLedgerAccount(account, false);
}

QString cashAccountCodeForPaymentMethod(const QString& paymentMethod)
{
    // Lower case makes the word tests ignore case: " M-PESA Till" gives 1020.
    const QString m = paymentMethod.trimmed().toLower();
    if (m.contains(QLatin1String("mpesa")) || m.contains(QLatin1String("m-pesa")) || m.contains(QLatin1String("mobile")))
        return QStringLiteral("1020");
    if (m.contains(QLatin1String("cash")))
        return QStringLiteral("1000");
    return QStringLiteral("1010");
}

QString cashAccountNameForCode(const QString& code)
{
    if (code == QLatin1String("1020"))
        return QStringLiteral("M-Pesa / Mobile Money Till");
    if (code == QLatin1String("1000"))
        return QStringLiteral("Cash Drawer & Petty Cash");
    // Any code but 1020 and 1000 gets the bank's name, even 5000, so pass only codes from the
    // function above.
    return QStringLiteral("Business Bank Account (Checking)");
}

} // namespace zuvenika

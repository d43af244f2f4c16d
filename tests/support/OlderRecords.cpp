#include "OlderRecords.h"

#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/ExpenseBill.h"
#include "store/settings/TenantConfig.h"

#include <functional>

namespace zuvenika::test {

namespace {

// Runs save while the shop's currency is the record's, as then no rate was stored with it.
bool asTheShopsCurrency(VaultDatabase& store, const QString& currency, const std::function<bool()>& save)
{
    const TenantConfig kept = store.tenantConfig();
    TenantConfig then = kept;
    then.base_currency = currency;
    if (!store.saveTenantConfig(then))
        return false;
    const bool saved = save();
    return store.saveTenantConfig(kept) && saved;
}

} // namespace

bool saveAsStoredBefore(VaultDatabase& store, const FinancialDocument& doc, bool queueSync)
{
    // The kept posting is made again in the shop's currency of now, which it is not in.
    return asTheShopsCurrency(store, doc.currency, [&] { return store.saveDocument(doc, queueSync); })
        && store.keepDocumentPostingUnlocked(doc.id);
}

bool saveAsStoredBefore(VaultDatabase& store, const ExpenseBill& bill, bool queueSync)
{
    return asTheShopsCurrency(store, bill.currency, [&] { return store.upsertExpenseBill(bill, queueSync); });
}

bool saveInAnyCurrency(VaultDatabase& store, const FinancialDocument& doc, bool queueSync)
{
    double rate = 0;
    if (BooksCurrency::rateForIssue(store, doc.currency, &rate, nullptr) && rate == 1)
        return store.saveDocument(doc, queueSync);
    return saveAsStoredBefore(store, doc, queueSync);
}

bool saveInAnyCurrency(VaultDatabase& store, const ExpenseBill& bill, bool queueSync)
{
    double rate = 0;
    if (BooksCurrency::rateForIssue(store, bill.currency, &rate, nullptr) && rate == 1)
        return store.upsertExpenseBill(bill, queueSync);
    return saveAsStoredBefore(store, bill, queueSync);
}

} // namespace zuvenika::test

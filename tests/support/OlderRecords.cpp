/*
 * Each overload saves through the store's own call while a RecordsAsStored object is alive, and
 * returns that call's result.
 */
#include "OlderRecords.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/ExpenseBill.h"

namespace zuvenika::test {

bool saveAsStoredBefore(VaultCore& store, const FinancialDocument& doc, bool queueSync)
{
    // Named so that it lives until the save has returned; an unnamed temporary would end before
    // it.
    const BooksCurrency::RecordsAsStored asKept;
    return store.saveDocument(doc, queueSync);
}

bool saveAsStoredBefore(VaultCore& store, const ExpenseBill& bill, bool queueSync)
{
    const BooksCurrency::RecordsAsStored asKept;
    return store.upsertExpenseBill(bill, queueSync);
}

} // namespace zuvenika::test

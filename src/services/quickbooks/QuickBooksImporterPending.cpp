// Stand-ins for the file reading and the commit, until they are built (the class comment says
// what each does meanwhile). Every call is recorded in PlaceholderCalls.
#include "services/quickbooks/QuickBooksImporter.h"

#include "services/placeholders/PlaceholderCalls.h"
#include "store/VaultDatabase.h"

#include <QFile>
#include <QFileInfo>

namespace zuvenika {

namespace {

// The tenant's existing item (active or not, first in name order) with the batch item's SKU, when it
// has one, or else its name, ignoring case.
const InventoryItem* matchingItem(const QList<InventoryItem>& existing, const InventoryItem& item)
{
    // An item that carries a SKU is matched by SKU alone: when no stored SKU equals it, the name
    // is not tried. Both SKUs are trimmed first, so " ab-1" finds "AB-1".
    const QString sku = item.sku.trimmed();
    for (const InventoryItem& e : existing) {
        const bool same = sku.isEmpty() ? e.name.compare(item.name.trimmed(), Qt::CaseInsensitive) == 0
                                        : e.sku.trimmed().compare(sku, Qt::CaseInsensitive) == 0;
        // The pointer leads into the caller's list, which must outlive its use; commitBatch keeps
        // that list for the whole item loop.
        if (same)
            return &e;
    }
    return nullptr;
}

} // namespace

// Tries to open the files in turn. One that opens has its name put in sourceFiles; one that fails
// becomes a warning and the loop goes on. No content is read here, so the batch's record lists
// stay empty.
QuickBooksImportBatch QuickBooksImporter::parseFiles(const QStringList& files, const QString& currency,
                                                     const QString& accountCode)
{
    PlaceholderCalls::record(QStringLiteral("QuickBooksImporter::parseFiles(%1, %2, %3)")
                                 .arg(files.join(QLatin1Char(';')), currency, accountCode));
    QuickBooksImportBatch batch;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            batch.warnings << QStringLiteral("Could not open file: ") + QFileInfo(path).fileName();
        else
            batch.sourceFiles << QFileInfo(path).fileName();
    }
    return batch;
}

// Saves the batch group by group, as the options allow, under the store's current tenant. The
// loops copy their records because the batch is const, while the tenant, and for some the id, must
// change before saving.
QuickBooksImportSummary QuickBooksImporter::commitBatch(VaultDatabase* store, const QuickBooksImportBatch& batch,
                                                        const QuickBooksImportOptions& options)
{
    PlaceholderCalls::record(QStringLiteral("QuickBooksImporter::commitBatch(%1 accounts, %2 customers, %3 vendors, "
                                            "%4 items, %5 documents, %6 bills, %7 journals)")
                                 .arg(batch.ledgerAccounts.size())
                                 .arg(batch.customers.size())
                                 .arg(batch.vendors.size())
                                 .arg(batch.inventoryItems.size())
                                 .arg(batch.documents.size())
                                 .arg(batch.expenseBills.size())
                                 .arg(batch.journalEntries.size()));
    QuickBooksImportSummary summary;
    // Without a store the summary goes back with nothing counted, though the call has been
    // recorded by then.
    if (!store)
        return summary;
    const QString tenant = store->currentTenantId();
    store->ensureDefaultChartOfAccounts(tenant);
    if (options.importAccounts)
        for (LedgerAccount account : batch.ledgerAccounts) {
            account.tenant_id = tenant;
            // The count rises when the store reports success; a record it refuses is passed over
            // and the rest still go in.
            summary.accounts += store->upsertLedgerAccount(account, true) ? 1 : 0;
        }
    if (options.importCustomers) {
        // Read once, before the loop, so customers saved by the loop itself are not in it: two
        // batch customers sharing a new name keep their separate ids.
        const QList<Customer> stored = store->getCustomers(tenant);
        for (Customer customer : batch.customers) {
            customer.tenant_id = tenant;
            for (const Customer& s : stored)
                if (s.name.compare(customer.name, Qt::CaseInsensitive) == 0) {
                    // With the stored id, the upsert addresses the customer already there instead
                    // of adding a second one under the batch's fresh id.
                    customer.id = s.id;
                    break;
                }
            summary.customers += store->upsertCustomer(customer, true) ? 1 : 0;
        }
    }
    if (options.importVendors)
        for (Vendor vendor : batch.vendors) {
            vendor.tenant_id = tenant;
            summary.vendors += store->upsertVendor(vendor, true) ? 1 : 0;
        }
    if (options.importItems) {
        const QList<InventoryItem> existing = store->getInventoryItems(tenant, false);
        for (InventoryItem item : batch.inventoryItems) {
            item.tenant_id = tenant;
            if (const InventoryItem* match = matchingItem(existing, item))
                item.id = match->id;
            summary.items += store->upsertInventoryItem(item, true) ? 1 : 0;
        }
    }
    if (options.importTransactions) {
        for (FinancialDocument doc : batch.documents) {
            doc.tenant_id = tenant;
            summary.documents += store->saveDocument(doc, true) ? 1 : 0;
        }
        for (ExpenseBill bill : batch.expenseBills) {
            bill.tenant_id = tenant;
            // The chosen account replaces the parsed one on bills whose reference starts with
            // "QBO-", the form parseOfxIntoBatch gives its references, such as "QBO-EXP-1". Other
            // bills, and an empty option, leave the account as parsed.
            if (!options.paidFromAccountCode.isEmpty() && bill.ref_number.startsWith(QLatin1String("QBO-")))
                bill.paid_from_account_code = options.paidFromAccountCode;
            summary.bills += store->upsertExpenseBill(bill, true) ? 1 : 0;
        }
        for (JournalEntry entry : batch.journalEntries) {
            entry.tenant_id = tenant;
            summary.journalEntries += store->upsertJournalEntry(entry, true) ? 1 : 0;
        }
    }
    return summary;
}

} // namespace zuvenika

#pragma once

#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/Vendor.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

class VaultDatabase;

// What a read of accounting-package and spreadsheet files found, before anything reaches the
// store: the files read, the formats met, one warning per file that could not be read, and the
// records of each kind in the order they were read. Filled only by appending.
struct QuickBooksImportBatch
{
    QStringList sourceFiles;
    QStringList detectedFormats;
    QStringList warnings;
    QList<LedgerAccount> ledgerAccounts;
    QList<Customer> customers;
    QList<Vendor> vendors;
    QList<InventoryItem> inventoryItems;
    QList<FinancialDocument> documents;
    QList<ExpenseBill> expenseBills;
    QList<JournalEntry> journalEntries;
};

// What a commit writes, in this order, and the account goods are paid from.
struct QuickBooksImportOptions
{
    bool importAccounts = false;
    bool importCustomers = false;
    bool importVendors = false;
    bool importItems = false;
    bool importTransactions = false;
    QString paidFromAccountCode;
};

// What a commit stored, in this order.
struct QuickBooksImportSummary
{
    int accounts = 0;
    int customers = 0;
    int vendors = 0;
    int items = 0;
    int documents = 0;
    int bills = 0;
    int journalEntries = 0;
};

// Placeholder: stands in for the accounting-package and spreadsheet importer and the whole-business
// workbook exporter until they are built. Every call is recorded in PlaceholderCalls. Reading
// recognises no format (a batch listing the files it opened, with "Could not open file: " for a
// file that cannot be opened), so callers fall back on their own readers; the workbook export
// fails with a text. Committing writes the batch kind by kind as the options allow, record by
// record (customers matched by name, products by SKU or name); it is not yet one transaction.
class QuickBooksImporter
{
public:
    QuickBooksImporter() = delete;

    static QuickBooksImportBatch parseFiles(const QStringList& files, const QString& currency,
                                            const QString& accountCode);
    static QuickBooksImportSummary commitBatch(VaultDatabase* store, const QuickBooksImportBatch& batch,
                                               const QuickBooksImportOptions& options);
    static bool exportToExcelXlsx(VaultDatabase* store, const QString& path, QString* error);
};

} // namespace zuvenika

#pragma once

#include "store/items/InventoryItem.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

class VaultDatabase;

// What a read of accounting-package and spreadsheet files found. Only the products and the
// warnings are kept so far.
struct QuickBooksImportBatch
{
    QList<InventoryItem> inventoryItems;
    QStringList warnings;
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
// recognises nothing (an empty batch, with "Could not open file: " for a file that cannot be
// opened), so callers fall back on their own readers; the workbook export fails with a text;
// committing stores the batch's products, matched to existing items by SKU or name.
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

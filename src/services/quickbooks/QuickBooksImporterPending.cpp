// Stand-ins for the file reading, the commit and the workbook export, until they are built (the
// class comment says what each does meanwhile). Every call is recorded in PlaceholderCalls.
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
    const QString sku = item.sku.trimmed();
    for (const InventoryItem& e : existing) {
        const bool same = sku.isEmpty() ? e.name.compare(item.name.trimmed(), Qt::CaseInsensitive) == 0
                                        : e.sku.trimmed().compare(sku, Qt::CaseInsensitive) == 0;
        if (same)
            return &e;
    }
    return nullptr;
}

} // namespace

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
    }
    return batch;
}

QuickBooksImportSummary QuickBooksImporter::commitBatch(VaultDatabase* store, const QuickBooksImportBatch& batch,
                                                        const QuickBooksImportOptions& options)
{
    PlaceholderCalls::record(
        QStringLiteral("QuickBooksImporter::commitBatch(%1 items)").arg(batch.inventoryItems.size()));
    QuickBooksImportSummary summary;
    if (!store || !options.importItems)
        return summary;
    const QList<InventoryItem> existing = store->getInventoryItems(store->currentTenantId(), false);
    for (InventoryItem item : batch.inventoryItems) {
        if (const InventoryItem* match = matchingItem(existing, item))
            item.id = match->id;
        if (store->upsertInventoryItem(item, true))
            ++summary.items;
    }
    return summary;
}

bool QuickBooksImporter::exportToExcelXlsx(VaultDatabase*, const QString& path, QString* error)
{
    PlaceholderCalls::record(QStringLiteral("QuickBooksImporter::exportToExcelXlsx(%1)").arg(path));
    if (error)
        *error = QStringLiteral("Excel workbook export is not available in this version.");
    return false;
}

} // namespace zuvenika

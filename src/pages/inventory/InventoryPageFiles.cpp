// The catalogue in and out of spreadsheet files: the import hands the file to the accounting-package
// importer first and reads the page's own CSV layout when that finds no product; the export writes
// a workbook or that CSV layout, whole or not at all.
#include "pages/inventory/InventoryPage.h"

#include "core/AccessLevel.h"
#include "core/AppConstants.h"
#include "core/PermissionMatrix.h"
#include "ui/FileQuestion.h"
#include "pages/inventory/ProductCsv.h"
#include "services/quickbooks/QuickBooksImporter.h"
#include "services/printing/PdfFileWriter.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"

#include <QFile>
#include <QFileInfo>

namespace zuvenika {

void InventoryPage::importCsv()
{
    if (!db || !db->isOpen())
        return;
    if (db->activePermissions().effectiveLevel(QStringLiteral("inventory.categories")) != AccessLevel::FullAccess) {
        UiKit::showToast(this, QStringLiteral("View-only access"),
                         QStringLiteral("Your current role cannot import Excel or CSV products."), true);
        return;
    }
    const QString path = FileQuestion::open(
        this, QStringLiteral("Import Products from Excel (.XLSX / .XLS) or CSV"),
        QStringLiteral("Excel & CSV Files (*.xlsx *.XLSX *.xls *.XLS *.csv *.CSV *.tsv *.iif);;All Files (*)"));
    if (!path.isEmpty())
        importFromFile(path);
}

void InventoryPage::importFromFile(const QString& path)
{
    QString currency = db->tenantConfig().base_currency.trimmed();
    if (currency.isEmpty())
        currency = AppConstants::defaultCurrency();
    const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles({path}, currency, QStringLiteral("1010"));
    if (!batch.inventoryItems.isEmpty()) {
        importBatchItems(batch);
        return;
    }
    // The page's own layout. A file that is not whole text is refused rather than read in part.
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        UiKit::showToast(this, QStringLiteral("Import failed"), QStringLiteral("Could not open file: %1").arg(name), true);
        return;
    }
    QString text;
    if (!ProductCsv::decodeText(file.readAll(), &text)) {
        UiKit::showToast(this, QStringLiteral("Import failed"),
                         QStringLiteral("%1 is not a text (UTF-8) CSV file; nothing was imported.").arg(name), true);
        return;
    }
    const QList<InventoryItem> read = ProductCsv::read(text, db->currentTenantId(), currency);
    QString error;
    if (!db->upsertInventoryItems(read, true, &error)) {
        showNotSaved(error);
        return;
    }
    refresh();
    UiKit::showToast(this, QStringLiteral("Products imported"),
                     QStringLiteral("Added %1 products to your catalog.").arg(read.size()));
}

void InventoryPage::importBatchItems(const QuickBooksImportBatch& batch)
{
    QuickBooksImportOptions items;
    items.importAccounts = false;
    items.importCustomers = false;
    items.importVendors = false;
    items.importTransactions = false;
    items.statementAccount = QStringLiteral("1010");
    const QuickBooksImportSummary summary = QuickBooksImporter::commitBatch(*db, batch, items);
    if (!summary.errorText.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Import failed"), summary.errorText, true);
        return;
    }
    refresh();
    UiKit::showToast(this, QStringLiteral("Products imported from Excel / CSV"),
                     QStringLiteral("Added or updated %1 products in your catalog.").arg(summary.itemsImported));
}

void InventoryPage::exportCsv()
{
    if (!db || !db->isOpen())
        return;
    const QString path = FileQuestion::save(this, QStringLiteral("Export Products to Excel (.XLSX) or CSV"),
                                            QStringLiteral("products_catalog.xlsx"),
                                            QStringLiteral("Microsoft Excel Workbook (*.xlsx);;CSV Files (*.csv)"));
    if (!path.isEmpty())
        exportToFile(path);
}

void InventoryPage::exportToFile(const QString& path)
{
    QString error;
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        if (QuickBooksImporter::exportToExcelXlsx(db, path, &error))
            UiKit::showToast(this, QStringLiteral("Excel workbook exported"), path);
        else
            UiKit::showToast(this, QStringLiteral("Export failed"), error, true);
        return;
    }
    const QByteArray csv = ProductCsv::write(db->getInventoryItems(db->currentTenantId(), true));
    if (!PdfFileWriter::writeFile(path, csv, &error)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Catalog exported"), path);
}

} // namespace zuvenika

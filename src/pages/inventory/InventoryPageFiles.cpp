// The catalogue in and out of spreadsheet files: a file in the page's own CSV layout is read by the
// page's own reader, any other goes to the accounting-package importer first (the page's reader
// takes it when that finds no product); the export writes a workbook or that CSV layout, whole or
// not at all.
#include "pages/inventory/InventoryPage.h"

#include "core/AccessLevel.h"
#include "core/AppConstants.h"
#include "core/PermissionMatrix.h"
#include "dialogs/QuickBooksImportDialog.h"
#include "pages/inventory/ProductCsv.h"
#include "services/printing/PdfFileWriter.h"
#include "services/quickbooks/QuickBooksImporter.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "ui/FileQuestion.h"
#include "ui/UiKit.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace zuvenika {

void InventoryPage::importCsv()
{
    if (!db || !core->isOpen())
        return;
    if (core->activePermissions().effectiveLevel(QStringLiteral("inventory.categories")) != AccessLevel::FullAccess) {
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
    QString currency = core->tenantConfig().base_currency.trimmed();
    if (currency.isEmpty())
        currency = AppConstants::defaultCurrency();
    const QString name = QFileInfo(path).fileName();
    // Read once, within the import limit; a pipe or a device is never opened.
    QByteArray bytes;
    QString warning;
    if (!QuickBooksImporter::readImportFile(path, &bytes, &warning)) {
        UiKit::showToast(this, QStringLiteral("Import failed"), warning, true);
        return;
    }
    const bool workbook = bytes.startsWith("PK\x03\x04");
    const QString notText = QStringLiteral("%1 is not a text (UTF-8) CSV file; nothing was imported.").arg(name);
    if (!workbook && bytes.contains('\0')) {
        UiKit::showToast(this, QStringLiteral("Import failed"), notText, true);
        return;
    }
    // The page's own export reads back exactly through its own reader, which names each bad row.
    if (!workbook && ProductCsv::hasOwnHeader(bytes)) {
        importOwnLayout(ProductCsv::read(bytes, core->currentTenantId(), currency), name);
        return;
    }
    // Any other text must be UTF-8 whole: read otherwise, its letters would be stored mangled.
    if (!workbook) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(utf8(bytes));
        if (utf8.hasError()) {
            UiKit::showToast(this, QStringLiteral("Import failed"), notText, true);
            return;
        }
    }
    const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles({path}, currency, QStringLiteral("1010"));
    if (!batch.inventoryItems.isEmpty()) {
        reviewImportedProducts(path);
        return;
    }
    // A workbook is never the page's own CSV layout: read as that, its bytes are only refusals.
    if (workbook) {
        UiKit::showToast(this, QStringLiteral("Import failed"),
                         QStringLiteral("%1 gives no products: none of its sheets has a column for a product's name; "
                                        "nothing was imported.")
                             .arg(name),
                         true);
        return;
    }
    importOwnLayout(ProductCsv::read(bytes, core->currentTenantId(), currency), name);
}

namespace {

QString productCount(int n)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? QStringLiteral("product") : QStringLiteral("products"));
}

// "Added 3 products and updated 1 from shop.csv.", then the rows left out, each with its line.
QString importSummary(int added, int updated, const QString& name, const QStringList& refused)
{
    QString text = added > 0 && updated > 0 ? QStringLiteral("Added %1 and updated %2").arg(productCount(added)).arg(updated)
        : added > 0                         ? QStringLiteral("Added ") + productCount(added)
        : updated > 0                       ? QStringLiteral("Updated ") + productCount(updated)
                                            : QStringLiteral("No product was imported");
    text += QStringLiteral(" from %1.").arg(name);
    if (refused.isEmpty())
        return text;
    constexpr qsizetype kNamed = 6;
    text += QStringLiteral(" %1 not imported:\n")
                .arg(refused.size() == 1 ? QStringLiteral("1 row was")
                                         : QStringLiteral("%1 rows were").arg(refused.size()));
    text += refused.mid(0, kNamed).join(QLatin1Char('\n'));
    if (refused.size() > kNamed)
        text += QStringLiteral("\n… and %1 more.").arg(refused.size() - kNamed);
    return text;
}

} // namespace

void InventoryPage::importOwnLayout(const ProductCsv::Reading& reading, const QString& name)
{
    // A row whose SKU the catalogue holds (or, without a SKU, whose name it holds) updates that item,
    // its other details kept; the others are added. Bad rows store nothing and are named.
    const QString tenant = core->currentTenantId();
    QHash<QString, InventoryItem> bySku;
    QHash<QString, InventoryItem> byName;
    for (const InventoryItem& item : core->getInventoryItems(tenant, false)) {
        if (!item.sku.trimmed().isEmpty() && !bySku.contains(item.sku))
            bySku.insert(item.sku, item);
        const QString key = item.name.trimmed().toCaseFolded();
        if (item.sku.trimmed().isEmpty() && !byName.contains(key))
            byName.insert(key, item);
    }
    QList<InventoryItem> writes;
    int added = 0, updated = 0;
    for (qsizetype i = 0; i < reading.items.size(); ++i) {
        const InventoryItem& row = reading.items.at(i);
        const QHash<QString, InventoryItem>& index = row.sku.isEmpty() ? byName : bySku;
        const auto existing =
            index.constFind(row.sku.isEmpty() ? row.name.trimmed().toCaseFolded() : row.sku);
        if (existing == index.constEnd()) {
            writes.append(row);
            ++added;
            continue;
        }
        InventoryItem item = *existing;
        item.barcode = row.barcode;
        item.name = row.name;
        item.unit = row.unit;
        item.stock_qty = row.stock_qty;
        item.low_stock_threshold = row.low_stock_threshold;
        item.unit_price = row.unit_price;
        item.cost_price = row.cost_price;
        item.tax_rate = row.tax_rate;
        if (reading.variantsGiven.at(i))
            item.variants = row.variants;
        writes.append(item);
        ++updated;
    }
    QString error;
    if (!writes.isEmpty() && !core->upsertInventoryItems(writes, true, &error)) {
        showNotSaved(error);
        return;
    }
    refresh();
    UiKit::showToast(this, writes.isEmpty() ? QStringLiteral("Nothing imported") : QStringLiteral("Products imported"),
                     importSummary(added, updated, name, reading.refused), !reading.refused.isEmpty());
}

void InventoryPage::reviewImportedProducts(const QString& path)
{
    QuickBooksImportDialog dialog(db, nullptr, this);
    dialog.setObjectName(QStringLiteral("ProductImportReview"));
    dialog.importProductsOnly();
    dialog.loadFiles({path});
    dialog.exec();
    refresh();
    // Said again here, where the user is once the dialog has gone.
    const QuickBooksImportSummary& summary = dialog.importSummary();
    if (!summary.errorText.isEmpty())
        UiKit::showToast(this, QStringLiteral("Import failed"), summary.errorText, true);
    else if (summary.itemsImported > 0)
        UiKit::showToast(this, QStringLiteral("Products imported from Excel / CSV"),
                         QStringLiteral("Added or updated %1 products in your catalog.").arg(summary.itemsImported));
}

void InventoryPage::exportCsv()
{
    if (!db || !core->isOpen())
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
        if (QuickBooksImporter::exportToExcelXlsx(core, path, &error))
            UiKit::showToast(this, QStringLiteral("Excel workbook exported"), path);
        else
            UiKit::showToast(this, QStringLiteral("Export failed"), error, true);
        return;
    }
    const QByteArray csv = ProductCsv::write(core->getInventoryItems(core->currentTenantId(), true));
    if (!PdfFileWriter::writeFile(path, csv, &error)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Catalog exported"), path);
}

} // namespace zuvenika

// The stock operations' openers: each checks what its dialog needs, runs the dialog (its own class
// under stock/) and reports what was stored. The page rebuilds once from the store's change
// signal. The stock registers open from InventoryPageOpeners.cpp.
#include "pages/inventory/InventoryPage.h"

#include "core/AppConstants.h"
#include "core/PermissionMatrix.h"
#include "pages/inventory/stock/BreakBulkDialog.h"
#include "pages/inventory/stock/StockTakeSheet.h"
#include "pages/inventory/stock/StockTransferDialog.h"
#include "pages/inventory/stock/StockTransferNote.h"
#include "pages/inventory/stock/WastageCertificate.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

namespace zuvenika {

namespace {

// What a stock dialog needs before it opens: full access to stock adjustments and enough active
// items, each refused with its own warning.
struct StockDialogGate
{
    const char* deniedTitle;
    const char* deniedText;
    int minimumItems;
    const char* fewTitle;
    const char* fewText;
};

const StockDialogGate kStockTakeGate{"Restricted", "Your current role cannot perform physical stock-take adjustments.",
                                     1, "No Products Found", "Add products first before starting a physical stock-take."};
const StockDialogGate kTransferGate{"Restricted", "Your role can view these records but not change them.", 1,
                                    "No Products Found", "Add products first before creating a stock transfer."};
const StockDialogGate kBreakBulkGate{"Permission Required", "Your role cannot convert stock units.", 2,
                                     "Need At Least 2 Products",
                                     "Add both the Bulk item (e.g. 50kg Sugar Sack) and the Retail item (e.g. 1kg "
                                     "Sugar) first."};

// The active items the dialog works on, or false after the gate's warning on the page.
bool passGate(QWidget* page, const VaultDatabase& db, const StockDialogGate& gate, QList<InventoryItem>* items)
{
    if (db.activePermissions().effectiveLevel(QStringLiteral("inventory.stock_adjust")) < AccessLevel::FullAccess) {
        UiKit::showToast(page, QString::fromUtf8(gate.deniedTitle), QString::fromUtf8(gate.deniedText), true);
        return false;
    }
    *items = db.getInventoryItems(db.currentTenantId(), true);
    if (items->size() < gate.minimumItems) {
        UiKit::showToast(page, QString::fromUtf8(gate.fewTitle), QString::fromUtf8(gate.fewText), true);
        return false;
    }
    return true;
}

} // namespace

void InventoryPage::openStockTakeDialog()
{
    QList<InventoryItem> active;
    if (!db || !passGate(this, *db, kStockTakeGate, &active))
        return;
    StockTakeSheet sheet(*db, active, this);
    sheet.exec();
}

void InventoryPage::openStockTransferDialog()
{
    QList<InventoryItem> active;
    if (!db || !passGate(this, *db, kTransferGate, &active))
        return;
    StockTransferDialog dialog(*db, active, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const StockTransferRecord& record = dialog.completed();
    UiKit::showToast(this, QStringLiteral("Stock Transfer Completed \u2014 ") + record.transfer_number,
                     record.from_branch + QStringLiteral(" \u2192 ") + record.to_branch);
    if (dialog.wantsNote())
        saveTransferNote(record);
}

void InventoryPage::saveTransferNote(const StockTransferRecord& record)
{
    const QString path =
        RegisterDialog::askSavePath(this, QStringLiteral("Save Stock Transfer Note PDF"),
                                    record.transfer_number + QStringLiteral("_TransferNote.pdf"),
                                    QStringLiteral("PDF Documents (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!exportStockTransferPdf(record, path)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    WrittenFileOpener::open(path);
}

bool InventoryPage::exportStockTransferPdf(const StockTransferRecord& record, const QString& path) const
{
    if (!db || path.trimmed().isEmpty())
        return false;
    const TenantConfig config = core->tenantConfig();
    const QString currency = config.base_currency.trimmed().isEmpty() ? AppConstants::defaultCurrency() : config.base_currency;
    PdfFileWriter::PageSetup page;
    page.marginsMm = QMarginsF(12, 12, 12, 12);
    // Inter's contextual forms (a hyphen or bracket beside capitals) would leave the file with
    // glyphs a reader cannot copy or search ("TRF-0001"); Latin text reads the same without them.
    QFont font(QStringLiteral("Inter"), 10);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return PdfFileWriter::writeHtml(path, StockTransferNote::html(record, config.name, currency), page, font, true);
}

void InventoryPage::openBreakBulkDialog()
{
    QList<InventoryItem> active;
    if (!db || !passGate(this, *db, kBreakBulkGate, &active))
        return;
    BreakBulkDialog dialog(*db, active, this);
    if (dialog.exec() == QDialog::Accepted)
        UiKit::showToast(this, QStringLiteral("Break-Bulk Conversion Complete"), dialog.summary());
}

bool InventoryPage::exportWastageCertificatePdf(const StockWastageRecord& record, const QString& filePath) const
{
    return db && WastageCertificate::write(record, core->tenantConfig().name, filePath);
}

} // namespace zuvenika

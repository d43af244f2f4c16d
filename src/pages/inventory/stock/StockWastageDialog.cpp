#include "pages/inventory/stock/StockWastageDialog.h"

#include "core/MoneyText.h"
#include "pages/inventory/stock/StockRegisterCatalogue.h"
#include "pages/inventory/stock/WastageCertificate.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/settings/TenantConfig.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

constexpr const char* kWasteRed = "#DC2626";
constexpr char32_t kWasteBin = 0xF2ED;

constexpr RegisterChoice kWastageReasons[] = {
    {"Expired Batch / Shelf-Life", "expired"},
    {"Breakage / Damaged Handling", "breakage"},
    {"Kitchen / Perishable Spoilage", "spoilage_kitchen"},
    {"Damaged in Transit", "damaged_transit"},
    {"Unexplained Shrinkage / Theft", "shrinkage"},
};
constexpr RegisterAction kWastageRecord{.text = "  + Record Write-Off && Post GL",
                                        .glyph = kWasteBin,
                                        .glyphSize = 13,
                                        .glyphColour = kWasteRed,
                                        .look = RegisterAction::Look::Danger};
// An export: it stays usable for a view-only role.
constexpr RegisterAction kWastageCertificate{.text = " PDF",
                                             .glyph = 0xF1C1,
                                             .glyphColour = kWasteRed,
                                             .look = RegisterAction::Look::TableAction,
                                             .writes = false};

enum class WastageField : int { Product, Reason, Quantity, Notes, Record };
using WastageKind = RegisterField::Kind;
constexpr RegisterField kWastageFields[] = {
    {.kind = WastageKind::Records, .row = 0, .stretch = 1},
    {.kind = WastageKind::Choice, .row = 0, .choices = kWastageReasons},
    {.kind = WastageKind::Number, .text = "Write-Off Qty: ", .row = 0, .minimum = 0.01, .maximum = 1000000, .start = 1},
    {.kind = WastageKind::Text,
     .text = "Batch #, witness name, insurance claim ref, or disposal notes...",
     .row = 1,
     .stretch = 1},
    {.kind = WastageKind::Action, .row = 1, .action = &kWastageRecord},
};

constexpr RegisterColumn kWastageColumns[] = {
    {"WST #"},
    {"Product & Reason", RegisterColumn::Fit::Stretch},
    {"Qty Written Off"},
    {"Cost Value (GL)"},
    {"Approved & Journal"},
    {"Certificate", RegisterColumn::Fit::Buttons, 120},
};

constexpr RegisterFrame kWastageFrame{
    .title = "Spoilage, Breakage, Wastage & Tax Write-Off Register (WST-XXXX)",
    .minimum = {940, 620},
    .open = {1160, 660}, // wider than its minimum, so names and reasons have room
    .opening = RegisterFrame::Opening::Resize,
    .spacing = 14,
    .header = RegisterFrame::Header::Badge,
    .headerText = "Spoilage, Breakage, Kitchen Wastage & Tax Write-Off Register",
    .captionText = "Controlled stock write-off for expired pharmacy batches, broken bottles, kitchen spoilage & "
                   "transit damage \u2014 deducts stock, posts balanced GL Shrinkage (Dr 6600 / Cr 1200), logs "
                   "SHA-256 audit proof & prints a Tax Write-Off Certificate PDF.",
    .badgeGlyph = kWasteBin,
    .titleWraps = true,
    .accent = kWasteRed,
    .form = {.fields = kWastageFields, .spacing = 8},
    .columns = kWastageColumns,
    .family = &FamilyRegistry::stockWastage,
};

} // namespace

StockWastageDialog::StockWastageDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void StockWastageDialog::run(VaultDatabase& db, QWidget* page)
{
    QList<InventoryItem> items;
    if (!StockRegisterCatalogue::read(db, page, 1, QStringLiteral("Catalog Empty"),
                                      QStringLiteral("Add at least one inventory item first."), &items))
        return;
    RegisterDialog dialog(kWastageFrame, db, page);
    StockWastageDialog wst(dialog);
    wst.catalogue = items;
    wst.takeForm();
    dialog.setRefill([&wst] { wst.fill(); });
    dialog.run();
}

void StockWastageDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    product = form.list(WastageField::Product);
    StockRegisterCatalogue::fill(product, catalogue, [this](const InventoryItem& it) {
        return QStringLiteral("%1 (%2 %3 on hand \u00B7 Cost %4 %5)")
            .arg(it.name, QString::number(it.stock_qty, 'f', 1), it.unit, dialog.currency(), moneyText(it.cost_price));
    });
    reason = form.list(WastageField::Reason);
    quantity = form.number(WastageField::Quantity);
    notes = form.edit(WastageField::Notes);
    QObject::connect(form.button(WastageField::Record), &QPushButton::clicked, &dialog, [this] { writeOff(); });
}

void StockWastageDialog::fill()
{
    const SharedRecords<StockWastageRecord> records = dialog.store().sharedStockWastageRecords(dialog.tenant());
    dialog.setRecords(records, [this](const StockWastageRecord& w, RegisterRow& row) {
        QString what = w.item_name + QStringLiteral(" \u00B7 [") + w.reason_category.toUpper() + u']';
        if (!w.notes.isEmpty())
            what += QStringLiteral(" \u2014 ") + w.notes;
        row.setRecordNumber(w.wastage_number);
        row.setCell(1, what);
        row.setCell(2, QStringLiteral("%1 %2").arg(QString::number(w.qty_written_off, 'f', 2), w.unit));
        row.setStatusCell(3, moneyText(w.total_cost_value, {.currency = w.currency}), QLatin1String(kWasteRed));
        row.setCell(4, w.journal_number.isEmpty() ? w.approved_by
                                                  : w.approved_by + QStringLiteral(" \u00B7 ") + w.journal_number);
        row.setWidget(5,
                      [this, w] { return dialog.rowButton(kWastageCertificate, [this, w] { exportCertificate(w); }); });
    });
}

void StockWastageDialog::writeOff()
{
    if (!dialog.mayWrite())
        return;
    StockWastageRecord record;
    record.item_id = product->currentData().toString();
    record.qty_written_off = quantity->value();
    record.reason_category = reason->currentData().toString();
    record.notes = notes->text().trimmed();
    record.currency = dialog.currency();
    QString error;
    if (!dialog.store().recordStockWastageWriteOff(dialog.tenant(), record, &error)) {
        dialog.warn(QStringLiteral("Write-Off Blocked"),
                    error.isEmpty() ? QStringLiteral("Could not record write-off.") : error);
        return;
    }
    notes->clear();
    dialog.refill();
    dialog.notify(QStringLiteral("Write-Off Recorded \u2014 ") + record.wastage_number,
                  QStringLiteral("Deducted %1 %2 & posted GL %3.")
                      .arg(QString::number(record.qty_written_off, 'f', 1), record.unit, record.journal_number));
}

void StockWastageDialog::exportCertificate(const StockWastageRecord& record)
{
    const QString path = RegisterDialog::askSavePath(&dialog, QStringLiteral("Export Stock Write-Off Certificate PDF"),
                                            record.wastage_number + QStringLiteral("_Certificate.pdf"),
                                            QStringLiteral("PDF Document (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!WastageCertificate::write(record, dialog.store().tenantConfig().name, path)) {
        dialog.warn(QStringLiteral("File not saved"), path);
        return;
    }
    WrittenFileOpener::open(path);
    dialog.notify(QStringLiteral("Certificate Exported"), path);
}

} // namespace zuvenika

#include "pages/inventory/stock/StockWastageDialog.h"

#include "pages/inventory/stock/WastageCertificate.h"
#include "services/printing/WrittenFileOpener.h"
#include "pages/inventory/stock/StockRegisterCatalogue.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

constexpr const char* kWasteRed = "#DC2626";
constexpr char32_t kWasteBin = 0xF2ED;

RegisterFrame wastageFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Spoilage, Breakage, Wastage & Tax Write-Off Register (WST-XXXX)");
    f.minWidth = 940;
    f.minHeight = 620;
    f.spacing = 14;
    f.rowHeight = 44;
    f.header = RegisterFrame::Header::Badge;
    f.badgeGlyph = kWasteBin;
    f.accent = QLatin1String(kWasteRed);
    f.headerText = QStringLiteral("Spoilage, Breakage, Kitchen Wastage & Tax Write-Off Register");
    f.captionText = QStringLiteral(
        "Controlled stock write-off for expired pharmacy batches, broken bottles, kitchen spoilage & transit damage "
        "\u2014 deducts stock, posts balanced GL Shrinkage (Dr 6600 / Cr 1200), logs SHA-256 audit proof & prints a "
        "Tax Write-Off Certificate PDF.");
    f.columns = {QStringLiteral("WST #"),           QStringLiteral("Product & Reason"),
                 QStringLiteral("Qty Written Off"), QStringLiteral("Cost Value (GL)"),
                 QStringLiteral("Approved & Journal"), QStringLiteral("Certificate")};
    return f;
}

struct WastageReason
{
    const char* label;
    const char* key;
};

constexpr WastageReason kWastageReasons[] = {
    {"Expired Batch / Shelf-Life", "expired"},
    {"Breakage / Damaged Handling", "breakage"},
    {"Kitchen / Perishable Spoilage", "spoilage_kitchen"},
    {"Damaged in Transit", "damaged_transit"},
    {"Unexplained Shrinkage / Theft", "shrinkage"},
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
    RegisterDialog dialog(wastageFrame(), db, page);
    StockWastageDialog wst(dialog);
    wst.catalogue = items;
    dialog.checkReadable(QStringLiteral("stock_wastage_"));
    wst.buildForm();
    dialog.setButtonColumn(5, 120);
    dialog.setRefill([&wst] { wst.fill(); });
    // Opens wider than its minimum, so names and reasons have room.
    dialog.resize(1160, 660);
    dialog.run();
}

void StockWastageDialog::buildForm()
{
    QFrame* panel = dialog.addFormPanel(RegisterDialog::Panel::SubtlePanel);
    auto* form = static_cast<QVBoxLayout*>(panel->layout());

    auto* goods = new QHBoxLayout;
    goods->setSpacing(8);
    product = StockRegisterCatalogue::picker(
        catalogue,
        [this](const InventoryItem& it) {
            return QStringLiteral("%1 (%2 %3 on hand \u00B7 Cost %4 %5)")
                .arg(it.name, QString::number(it.stock_qty, 'f', 1), it.unit, dialog.currency(),
                     RegisterDialog::amount(it.cost_price));
        },
        panel);
    goods->addWidget(product, 1);
    reason = new QComboBox(panel);
    for (const WastageReason& r : kWastageReasons)
        reason->addItem(QString::fromUtf8(r.label), QString::fromLatin1(r.key));
    goods->addWidget(reason);
    quantity = RegisterDialog::numberBox(0.01, 1000000, 2, QStringLiteral("Write-Off Qty: "), panel);
    quantity->setValue(1);
    goods->addWidget(quantity);
    form->addLayout(goods);

    auto* notesRow = new QHBoxLayout;
    notesRow->setSpacing(8);
    notes = new QLineEdit(panel);
    notes->setPlaceholderText(QStringLiteral("Batch #, witness name, insurance claim ref, or disposal notes..."));
    notesRow->addWidget(notes, 1);
    QPushButton* go = dialog.makeActionButton(QStringLiteral("  + Record Write-Off && Post GL"), kWasteBin, panel, 13);
    go->setObjectName(QStringLiteral("DangerBtn"));
    go->setIcon(IconFont::icon(kWasteBin, QColor(QLatin1String(kWasteRed)), 13));
    QObject::connect(go, &QPushButton::clicked, &dialog, [this] { writeOff(); });
    notesRow->addWidget(go);
    form->addLayout(notesRow);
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
        row.setStatusCell(3, w.currency + u' ' + RegisterDialog::amount(w.total_cost_value), QLatin1String(kWasteRed));
        row.setCell(4, w.journal_number.isEmpty() ? w.approved_by
                                                  : w.approved_by + QStringLiteral(" \u00B7 ") + w.journal_number);
        row.setWidget(5, [this, w] {
            // An export: it stays usable for a view-only role.
            QPushButton* pdf = dialog.makeActionButton(QStringLiteral(" PDF"), 0xF1C1, nullptr, 12, true);
            pdf->setObjectName(QStringLiteral("TableActionBtn"));
            pdf->setIcon(IconFont::icon(0xF1C1, QColor(QLatin1String(kWasteRed)), 12));
            RegisterDialog::fitRowButton(pdf);
            QObject::connect(pdf, &QPushButton::clicked, &dialog, [this, w] { exportCertificate(w); });
            return dialog.buttonCell(pdf);
        });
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

#include "pages/inventory/intake/SupplierQcDialog.h"

#include "pages/inventory/intake/IntakeRows.h"
#include "store/VaultDatabase.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/Vendor.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr double kQcRemainderAsked = 0.01; // a smaller rejected remainder is rounding, not a rejection

RegisterFrame qcFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Supplier Quality Inspection, Batch Quarantine & Rejected Goods Hold (QC)");
    f.minWidth = 940;
    f.minHeight = 640;
    f.top = 22;
    f.rowHeight = 46;
    f.headerText = QStringLiteral(
        "Incoming Quarantine Lots \u2014 Release Passed Stock & Auto-Debit Rejected Supplier Units (PRN)");
    f.columns = {QStringLiteral("QC #"),           QStringLiteral("Supplier & Product"),
                 QStringLiteral("Quarantine Lot"), QStringLiteral("Pass / Reject Result"),
                 QStringLiteral("Status & Debit Note"), QStringLiteral("Actions")};
    return f;
}

} // namespace

SupplierQcDialog::SupplierQcDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void SupplierQcDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    RegisterDialog dialog(qcFrame(), db, page);
    SupplierQcDialog qc(dialog);
    qc.buildForm();
    // A column of row buttons, widened to them as rows are filled.
    dialog.table()->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Interactive);
    IntakeRows::run(dialog, [&qc] { qc.fill(); });
}

QString SupplierQcDialog::resultText(const SupplierQcInspectionLot& lot)
{
    if (lot.status != QLatin1String("inspected"))
        return QStringLiteral("Awaiting QC Count");
    const double rate = lot.received_lot_qty > 0.001 ? lot.passed_qty / lot.received_lot_qty * 100 : 0;
    return QStringLiteral("Pass %1 / Rej %2 (%3%)")
        .arg(IntakeRows::plain(lot.passed_qty, 1), IntakeRows::plain(lot.rejected_qty, 1), IntakeRows::plain(rate, 0));
}

void SupplierQcDialog::buildForm()
{
    QFrame* card = dialog.addFormPanel(RegisterDialog::Panel::CardRow);
    auto* row = static_cast<QHBoxLayout*>(card->layout());

    supplier = new QComboBox(card);
    supplier->setEditable(true);
    QList<Vendor> vendors = dialog.store().getVendors(dialog.tenant());
    std::sort(vendors.begin(), vendors.end(),
              [](const Vendor& a, const Vendor& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    for (const Vendor& v : vendors)
        supplier->addItem(v.name, v.id);
    if (vendors.isEmpty())
        supplier->setEditText(QStringLiteral("Wholesale Supplier"));

    product = new QComboBox(card);
    for (const InventoryItem& it : dialog.store().getInventoryItems(dialog.tenant(), true))
        product->addItem(it.name, it.id);

    quantity = new QDoubleSpinBox(card);
    quantity->setRange(1, 1000000);
    quantity->setDecimals(1);
    quantity->setValue(50);

    QPushButton* place = dialog.makeActionButton(QStringLiteral("  Place Delivery in Quarantine (QC)"), 0xF3ED, card);
    QObject::connect(place, &QPushButton::clicked, &dialog, [this] { this->place(); });
    row->addWidget(new QLabel(QStringLiteral("Supplier:"), card));
    row->addWidget(supplier, 1);
    row->addWidget(new QLabel(QStringLiteral("Product:"), card));
    row->addWidget(product, 1);
    row->addWidget(new QLabel(QStringLiteral("Lot Qty:"), card));
    row->addWidget(quantity);
    row->addWidget(place);
    IntakeRows::keepControlsWhole(card);
    locked = IntakeRows::lockIfUnreadable(dialog, QStringLiteral("supplier_qc_lots_"), place);
}

void SupplierQcDialog::fill()
{
    const SharedRecords<SupplierQcInspectionLot> lots = dialog.store().sharedSupplierQcLots(dialog.tenant());
    dialog.setRecords(lots, [this](const SupplierQcInspectionLot& lot, RegisterRow& row) {
        const bool inspected = lot.status == QLatin1String("inspected");
        row.setRecordNumber(lot.qc_number);
        row.setCell(1, lot.supplier_name + u'\n' + lot.item_name);
        row.setCell(2, IntakeRows::plain(lot.received_lot_qty, 1) + u' ' + lot.unit);
        row.setCell(3, resultText(lot));
        if (inspected) {
            QString status = QStringLiteral("INSPECTED");
            if (!lot.debit_note_number.isEmpty())
                status += QStringLiteral(" \u00b7 ") + lot.debit_note_number;
            row.setStatusCell(4, status, QStringLiteral("#059669"));
        } else {
            row.setStatusCell(4, QStringLiteral("IN QUARANTINE HOLD"), QStringLiteral("#D97706"));
        }
        if (lot.status == QLatin1String("quarantine"))
            row.setWidget(5, [this, lot] {
                return IntakeRows::rowButton(dialog, QStringLiteral(" Inspect && Release"), !dialog.viewOnly() && !locked,
                                             [this, lot] { inspect(lot); });
            });
        else
            row.setCell(5, QStringLiteral("Released"));
    });
}

void SupplierQcDialog::place()
{
    if (!dialog.mayWrite())
        return;
    SupplierQcInspectionLot lot;
    // A typed name takes the id of the vendor of that very name, never that of the current entry.
    const QString typed = supplier->currentText().trimmed();
    const int match = supplier->findText(typed, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    lot.supplier_id = match >= 0 ? supplier->itemData(match).toString() : QString();
    lot.supplier_name = typed;
    lot.item_id = product->currentData().toString();
    lot.item_name = product->currentText();
    lot.received_lot_qty = quantity->value();
    lot.currency = dialog.currency();
    if (!dialog.store().logQuarantineQcLot(dialog.tenant(), lot)) {
        dialog.notSaved(QString());
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Placed in Quarantine \u2014 ") + lot.qc_number,
                  lot.item_name + QStringLiteral(" (Not added to sellable stock until QC pass)"));
}

void SupplierQcDialog::inspect(const SupplierQcInspectionLot& lot)
{
    if (!dialog.mayWrite())
        return;
    bool ok = false;
    const double passed = QInputDialog::getDouble(
        &dialog, QStringLiteral("QC Inspection \u2014 Passed Units"),
        QStringLiteral("Units PASSED inspection out of %1 %2 (%3):")
            .arg(IntakeRows::plain(lot.received_lot_qty, 1), lot.unit, lot.item_name),
        lot.received_lot_qty, 0, lot.received_lot_qty, 1, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    const double rejected = std::max(lot.received_lot_qty - passed, 0.0);
    QString reason;
    if (rejected > kQcRemainderAsked) {
        reason = QInputDialog::getText(
            &dialog, QStringLiteral("QC Rejection Reason"),
            QStringLiteral("%1 %2 rejected \u2014 enter defect reason for Supplier Debit Note (PRN):")
                .arg(IntakeRows::plain(rejected, 1), lot.unit),
            QLineEdit::Normal, QStringLiteral("Damaged packaging / failed QC tolerance"), &ok);
        if (!ok)
            return;
    }
    SupplierQcInspectionLot done;
    QString error;
    if (!dialog.store().completeSupplierQcInspection(dialog.tenant(), lot.id, passed, rejected, reason, &done, &error)) {
        IntakeRows::blocked(dialog, QStringLiteral("Inspection Blocked"), error);
        return;
    }
    dialog.refill();
    const QString note = done.debit_note_number.isEmpty() ? QString() : QStringLiteral(" \u00b7 Issued ") + done.debit_note_number;
    dialog.notify(QStringLiteral("QC Completed \u2014 ") + done.qc_number,
                  QStringLiteral("Released +%1 %2 to stock%3").arg(IntakeRows::plain(done.passed_qty, 1), done.unit, note));
}

} // namespace zuvenika

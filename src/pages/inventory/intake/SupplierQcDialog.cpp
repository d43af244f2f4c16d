#include "pages/inventory/intake/SupplierQcDialog.h"

#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/Vendor.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr double kQcRemainderAsked = 0.01; // a smaller rejected remainder is rounding, not a rejection

constexpr RegisterAction kQcPlace{.text = "  Place Delivery in Quarantine (QC)", .glyph = 0xF3ED};
constexpr RegisterAction kQcInspect{.text = " Inspect && Release"};

enum class QcField : int { Supplier, Product, Quantity, Place };
using QcKind = RegisterField::Kind;
constexpr RegisterField kQcFields[] = {
    {.kind = QcKind::Editable, .label = "Supplier:", .stretch = 1},
    {.kind = QcKind::Choice, .label = "Product:", .stretch = 1},
    {.kind = QcKind::Number, .label = "Lot Qty:", .minimum = 1, .maximum = 1000000, .start = 50, .decimals = 1},
    {.kind = QcKind::Action, .action = &kQcPlace},
};

constexpr RegisterColumn kQcColumns[] = {
    {"QC #"},
    {"Supplier & Product", RegisterColumn::Fit::Stretch},
    {"Quarantine Lot"},
    {"Pass / Reject Result"},
    {"Status & Debit Note"},
    {"Actions", RegisterColumn::Fit::Widgets},
};

constexpr RegisterFrame kQcFrame{
    .title = "Supplier Quality Inspection, Batch Quarantine & Rejected Goods Hold (QC)",
    .minimum = {940, 640},
    // Wider than its minimum where the screen has the room: the form's row and the columns need it.
    .open = {1180, 680},
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.top = 22},
    .headerText = "Incoming Quarantine Lots \u2014 Release Passed Stock & Auto-Debit Rejected Supplier Units (PRN)",
    .form = {.panel = RegisterForm::Panel::CardRow, .fields = kQcFields, .keepWhole = true},
    .columns = kQcColumns,
    .rowHeight = 46,
    .family = &FamilyRegistry::supplierQcLots,
};

QString qcQty(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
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
    RegisterDialog dialog(kQcFrame, db, page);
    SupplierQcDialog qc(dialog);
    qc.takeForm();
    dialog.setRefill([&qc] { qc.fill(); });
    dialog.run();
}

QString SupplierQcDialog::resultText(const SupplierQcInspectionLot& lot)
{
    if (lot.status != QLatin1String("inspected"))
        return QStringLiteral("Awaiting QC Count");
    const double rate = lot.received_lot_qty > 0.001 ? lot.passed_qty / lot.received_lot_qty * 100 : 0;
    return QStringLiteral("Pass %1 / Rej %2 (%3%)")
        .arg(qcQty(lot.passed_qty, 1), qcQty(lot.rejected_qty, 1), qcQty(rate, 0));
}

void SupplierQcDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    supplier = form.list(QcField::Supplier);
    QList<Vendor> vendors = dialog.store().getVendors(dialog.tenant());
    std::sort(vendors.begin(), vendors.end(),
              [](const Vendor& a, const Vendor& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    for (const Vendor& v : vendors)
        supplier->addItem(v.name, v.id);
    if (vendors.isEmpty())
        supplier->setEditText(QStringLiteral("Wholesale Supplier"));
    product = form.list(QcField::Product);
    for (const InventoryItem& it : dialog.store().getInventoryItems(dialog.tenant(), true))
        product->addItem(it.name, it.id);
    quantity = form.number(QcField::Quantity);
    QObject::connect(form.button(QcField::Place), &QPushButton::clicked, &dialog, [this] { place(); });
}

void SupplierQcDialog::fill()
{
    const SharedRecords<SupplierQcInspectionLot> lots = dialog.store().sharedSupplierQcLots(dialog.tenant());
    dialog.setRecords(lots, [this](const SupplierQcInspectionLot& lot, RegisterRow& row) {
        const bool inspected = lot.status == QLatin1String("inspected");
        row.setRecordNumber(lot.qc_number);
        row.setCell(1, lot.supplier_name + u'\n' + lot.item_name);
        row.setCell(2, qcQty(lot.received_lot_qty, 1) + u' ' + lot.unit);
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
                return dialog.rowButton(
                    kQcInspect, [this, lot] { inspect(lot); }, 4);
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
    const double passed =
        QInputDialog::getDouble(&dialog, QStringLiteral("QC Inspection \u2014 Passed Units"),
                                QStringLiteral("Units PASSED inspection out of %1 %2 (%3):")
                                    .arg(qcQty(lot.received_lot_qty, 1), lot.unit, lot.item_name),
                                lot.received_lot_qty, 0, lot.received_lot_qty, 1, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    const double rejected = std::max(lot.received_lot_qty - passed, 0.0);
    QString reason;
    if (rejected > kQcRemainderAsked) {
        reason = QInputDialog::getText(
            &dialog, QStringLiteral("QC Rejection Reason"),
            QStringLiteral("%1 %2 rejected \u2014 enter defect reason for Supplier Debit Note (PRN):")
                .arg(qcQty(rejected, 1), lot.unit),
            QLineEdit::Normal, QStringLiteral("Damaged packaging / failed QC tolerance"), &ok);
        if (!ok)
            return;
    }
    SupplierQcInspectionLot done;
    QString error;
    if (!dialog.store().completeSupplierQcInspection(dialog.tenant(), lot.id, passed, rejected, reason, &done, &error)) {
        dialog.refused(QStringLiteral("Inspection Blocked"), error);
        return;
    }
    dialog.refill();
    const QString note = done.debit_note_number.isEmpty() ? QString() : QStringLiteral(" \u00b7 Issued ") + done.debit_note_number;
    dialog.notify(QStringLiteral("QC Completed \u2014 ") + done.qc_number,
                  QStringLiteral("Released +%1 %2 to stock%3").arg(qcQty(done.passed_qty, 1), done.unit, note));
}

} // namespace zuvenika

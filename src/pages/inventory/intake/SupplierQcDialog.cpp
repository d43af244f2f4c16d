/*
 * Defines the goods-in inspection register, in which a lot moves from quarantine to inspected. The
 * form logs a lot through the store, and the row button of a waiting lot starts inspectQcLot,
 * which asks for the passed units, derives the rejected rest and has the store complete the
 * inspection. The lot's status drives the table: result text, colour and the offer of the button
 * all depend on it. Nothing is stored until every question has been answered.
 */
#include "pages/inventory/intake/SupplierQcDialog.h"

#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QInputDialog>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using QcLot = SupplierQcInspectionLot;

constexpr double kQcRemainderAsked = 0.01; // a smaller rejected remainder is rounding, not a rejection
constexpr RegisterAction kQcPlace{.text = "  Place Delivery in Quarantine (QC)", .glyph = 0xF3ED};
constexpr RegisterAction kQcInspect{.text = " Inspect && Release"};
// Same order as the entries of kQcFields; bindings and list entries refer to controls by these
// names, so both must change together.
enum class QcField : int { Supplier, Product, Quantity, Place };
constexpr RegisterField kQcFields[] = {
    {.kind = FieldKind::Editable, .label = "Supplier:", .stretch = 1},
    // A list of the catalogue's records: as wide as the product chosen needs.
    {.kind = FieldKind::Records, .label = "Product:", .stretch = 1, .minimumContents = 16},
    {.kind = FieldKind::Number, .label = "Lot Qty:", .minimum = 1, .maximum = 1000000, .start = 50, .decimals = 1},
    {.kind = FieldKind::Action, .action = &kQcPlace}};
// A typed name takes the id of the vendor of that very name, never that of the current entry.
constexpr RecordBinding<QcLot> kQcBindings[] = {
    {QcField::Supplier, &QcLot::supplier_id, RecordRead::Matched}, {QcField::Supplier, &QcLot::supplier_name},
    {QcField::Product, &QcLot::item_id}, {QcField::Product, &QcLot::item_name, RecordRead::Shown},
    {QcField::Quantity, &QcLot::received_lot_qty}, {RecordSource::Currency, &QcLot::currency}};

QString qcQty(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

bool qcInspected(const QcLot& lot)
{
    // Any other status counts as still waiting in the result text, the status text and the colour.
    // The inspect button is stricter and appears only for exactly "quarantine".
    return lot.status == QLatin1String("inspected");
}

constexpr RecordColumn<QcLot> kQcColumns[] = {
    {{"QC #"}, {.member = &QcLot::qc_number, .look = CellLook::Number}},
    {{"Supplier & Product", ColumnFit::Stretch}, {.text = [](const auto& l) { return l.supplier_name + u'\n' + l.item_name; }}},
    {{"Quarantine Lot"}, {.text = [](const auto& l) { return qcQty(l.received_lot_qty, 1) + u' ' + l.unit; }}},
    {{"Pass / Reject Result"}, {.text = [](const auto& l) {
        // Before the inspection the passed and rejected quantities have no meaning yet, so the
        // cell shows a waiting text and not zeros.
        if (!qcInspected(l))
            return QStringLiteral("Awaiting QC Count");
        // The test keeps a lot of zero or next to zero from being divided by. A lot of 50 with 45
        // passed gives 90 and reads "Pass 45.0 / Rej 5.0 (90%)".
        const double rate = l.received_lot_qty > 0.001 ? l.passed_qty / l.received_lot_qty * 100 : 0;
        return QStringLiteral("Pass %1 / Rej %2 (%3%)").arg(qcQty(l.passed_qty, 1), qcQty(l.rejected_qty, 1), qcQty(rate, 0)); }}},
    {{"Status & Debit Note"}, {.text = [](const auto& l) {
        // The debit note number is added only where there is one, so a lot that passed whole shows
        // just "INSPECTED".
        return !qcInspected(l) ? QStringLiteral("IN QUARANTINE HOLD")
            : QStringLiteral("INSPECTED") + (l.debit_note_number.isEmpty() ? QString() : QStringLiteral(" \u00b7 ") + l.debit_note_number); },
                               .look = CellLook::Status, .colourOf = [](const auto& l) { return qcInspected(l) ? "#059669" : "#D97706"; }}},
    {.column = {"Actions", ColumnFit::Widgets}, .buttonMargin = 4}};

// Asks first and stores last: cancelling either question leaves the lot in quarantine with nothing
// changed.
void inspectQcLot(RegisterDialog& d, const QcLot& lot)
{
    bool ok = false;
    // Starts at the full lot, so accepting at once passes everything. The range runs from 0 to the
    // lot quantity, with one decimal and steps of 1.
    const double passed = QInputDialog::getDouble(&d, QStringLiteral("QC Inspection \u2014 Passed Units"),
                                                  QStringLiteral("Units PASSED inspection out of %1 %2 (%3):")
                                                      .arg(qcQty(lot.received_lot_qty, 1), lot.unit, lot.item_name),
                                                  lot.received_lot_qty, 0, lot.received_lot_qty, 1, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    // The input works with one decimal, so a lot of 10.26 can come back as 10.3 passed; the lower
    // limit turns the resulting -0.04 into 0. In the usual case 50 received and 45.5 passed leave
    // 4.5 rejected.
    const double rejected = std::max(lot.received_lot_qty - passed, 0.0);
    QString reason;
    // At or below the threshold no reason is asked for, and the store receives the tiny remainder
    // with an empty reason.
    if (rejected > kQcRemainderAsked) {
        reason = QInputDialog::getText(&d, QStringLiteral("QC Rejection Reason"),
                                       QStringLiteral("%1 %2 rejected \u2014 enter defect reason for Supplier Debit Note (PRN):")
                                           .arg(qcQty(rejected, 1), lot.unit),
                                       QLineEdit::Normal, QStringLiteral("Damaged packaging / failed QC tolerance"), &ok);
        // The ok flag is used again for this second question, and cancelling here drops the passed
        // count entered before as well.
        if (!ok)
            return;
    }
    QcLot done;
    QString error;
    // The store fills the lot it completed into done and its reason for a refusal into error. On a
    // refusal the table is not refilled, since nothing was completed.
    if (!d.face<VaultCore>().completeSupplierQcInspection(d.tenant(), lot.id, passed, rejected, reason, &done, &error)) {
        d.refused(QStringLiteral("Inspection Blocked"), error);
        return;
    }
    // An action with its own handler does its own follow-up, so the table is refilled here to show
    // the new status. The message after it reads done, which carries the debit note number, and
    // not the row's lot from before the inspection.
    d.refill();
    const QString note = done.debit_note_number.isEmpty() ? QString() : QStringLiteral(" \u00b7 Issued ") + done.debit_note_number;
    d.notify(QStringLiteral("QC Completed \u2014 ") + done.qc_number,
             QStringLiteral("Released +%1 %2 to stock%3").arg(qcQty(done.passed_qty, 1), done.unit, note));
}

// The inspect button's column 5 counts from zero and is "Actions", the last entry of kQcColumns;
// keep the number in step when columns are added or removed.
constexpr RecordAction<QcLot> kQcActions[] = {
    {.button = &kQcPlace, .save = &VaultCore::logQuarantineQcLot, .doneTitle = {"Placed in Quarantine \u2014 %1", &QcLot::qc_number},
     .doneDetail = {.make = [](const RegisterDialog&, const QcLot& l) {
         return l.item_name + QStringLiteral(" (Not added to sellable stock until QC pass)"); }}},
    {.button = &kQcInspect, .column = 5, .offered = [](const QcLot& l) { return l.status == QLatin1String("quarantine"); },
     .doneText = "Released", .own = inspectQcLot}};

// Without a supplier on file, a name is typed ready for the first.
constexpr RecordEntries kQcEntries[] = {
    {.field = QcField::Supplier, .source = EntrySource::Vendors, .none = "Wholesale Supplier", .noneTyped = true},
    {.field = QcField::Product, .source = EntrySource::ActiveItems}};

} // namespace

// The entries table is what loads the supplier and product lists, as the field table gives them no
// choices of their own. The bindings then read both the id and the shown name from the same
// control.
constexpr RecordRegister<QcLot> kSupplierQcRegister{
    .frame = {.minimum = {940, 640},
              // Wider than its minimum where the screen has the room: the form's row and the columns need it.
              .open = {1180, 680}, .opening = RegisterFrame::Opening::Resize, .margins = {.top = 22},
              .headerText = "Incoming Quarantine Lots \u2014 Release Passed Stock & Auto-Debit Rejected Supplier Units (PRN)",
              .form = {.panel = RegisterForm::Panel::CardRow, .fields = kQcFields, .keepWhole = true},
              .rowHeight = 46, .family = &FamilyRegistry::supplierQcLots},
    .columns = kQcColumns, .form = kQcBindings, .actions = kQcActions, .entries = kQcEntries,
    .shared = &VaultCore::sharedSupplierQcLots, .opens = RecordSteps::storeOpen};

} // namespace zuvenika

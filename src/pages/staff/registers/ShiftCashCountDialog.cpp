/*
 * Defines the drawer count register: ten piece counts and two names go through the bindings into a
 * count record, whose total is set against the expected cash from VaultCore. The same bindings
 * serve the live summary line, which reads the form into a throwaway record at each piece change.
 * Recording fetches the expected cash once more and then saves. A saved row can be written out as
 * a PDF sheet. Fields are reached by index, so the enum, the field table and the bindings have to
 * keep one order.
 */
#include "pages/staff/registers/ShiftCashCountDialog.h"

#include "core/MoneyText.h"
#include "pages/staff/StaffPayDocuments.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

// clang-format off
namespace zuvenika {

namespace {

using Count = ShiftCashDenominationCount;

constexpr RegisterAction kCountRecord{.text = "  Record Shift Cash Count (CSH-CNT)", .glyph = 0xF51E};

// The form's fields: the two names, the ten piece counts in screen order, the summary and the button.
enum class CountField : int { Cashier, Supervisor, FirstPiece, Summary = FirstPiece + 10, Record };
// Saves repeating the same settings for ten boxes. The face literal and the times sign are joined
// at compile time, so face must be a string literal and not a variable.
#define ZUVENIKA_PIECE(face, r, c) \
    {.kind = FieldKind::Whole, .label = face "\u00d7", .row = r, .column = c, .minimum = 0, .maximum = 100000}
// FirstPiece is 2, so the 1000 box is field 2 and the 1 box field 11, followed by Summary at 12
// and Record at 13. Swapping two pieces here without swapping their bindings would count one
// denomination as the other.
constexpr RegisterField kCountFields[] = {
    {.kind = FieldKind::Text, .label = "Cashier:", .row = 0, .column = 1, .columnSpan = 3},
    {.kind = FieldKind::Text, .value = "Shift Supervisor", .label = "Supervisor:", .row = 0, .column = 5, .columnSpan = 3},
    ZUVENIKA_PIECE("1000", 1, 1), ZUVENIKA_PIECE("500", 1, 3), ZUVENIKA_PIECE("200", 1, 5), ZUVENIKA_PIECE("100", 1, 7),
    ZUVENIKA_PIECE("50", 1, 9), ZUVENIKA_PIECE("40", 2, 1), ZUVENIKA_PIECE("20", 2, 3), ZUVENIKA_PIECE("10", 2, 5),
    ZUVENIKA_PIECE("5", 2, 7), ZUVENIKA_PIECE("1", 2, 9),
    {.kind = FieldKind::Label, .row = 3, .column = 0, .columnSpan = 10, .stretch = 1,
     .style = "font-size: 12.5px; font-weight: 800; color: #059669;"},
    {.kind = FieldKind::Action, .row = 3, .column = 0, .action = &kCountRecord}};
#undef ZUVENIKA_PIECE
// A plain int, because the bindings and the loop in prepareCount do arithmetic on it, which a
// scoped enum does not allow.
constexpr int kFirstPiece = int(CountField::FirstPiece);
// The pieces in screen order, then the names and the currency.
constexpr RecordBinding<Count> kCountBindings[] = {
    {kFirstPiece, &Count::n1000}, {kFirstPiece + 1, &Count::n500}, {kFirstPiece + 2, &Count::n200},
    {kFirstPiece + 3, &Count::n100}, {kFirstPiece + 4, &Count::n50}, {kFirstPiece + 5, &Count::c40},
    {kFirstPiece + 6, &Count::c20}, {kFirstPiece + 7, &Count::c10}, {kFirstPiece + 8, &Count::c5},
    {kFirstPiece + 9, &Count::c1}, {CountField::Cashier, &Count::cashier_name},
    {CountField::Supervisor, &Count::supervisor_name}, {RecordSource::Currency, &Count::currency}};

constexpr RecordFile<Count> kCountSheet{
    .caption = "Export Shift Handover Denomination Sheet PDF",
    .name = [](const Count& c) { return c.count_number + QStringLiteral("_HandoverCount.pdf"); },
    .write = [](RegisterDialog& d, const Count& c, const QString& path) {
        // The result of writePdf is handed back, so the caller learns whether the file was
        // written.
        return StaffPayDocuments::writePdf(path, StaffPayDocuments::handoverSheetHtml(c, d.businessName())); }};

// The PDF action names its column by number: 5 is the last one, Handover PDF. A column put in
// before it means changing that number too.
constexpr RecordColumn<Count> kCountColumns[] = {
    {{"Sheet #"}, {.member = &Count::count_number, .look = CellLook::Number}},
    {{"Cashier & Supervisor", ColumnFit::Stretch}, {.text = [](const auto& c) {
        return c.cashier_name + QStringLiteral(" \u2192 ") + c.supervisor_name; }}},
    {{"Physical Counted"}, {.text = [](const auto& c) { return RecordSteps::money(c.countedTotal(), c.currency); }}},
    {{"System Expected"}, {.money = &Count::system_expected_cash}},
    {{"Variance"}, {.text = [](const auto& c) {
        return Count::varianceStatus(c.variance()) + QStringLiteral(" (") + RecordSteps::money(c.variance(), c.currency) + u')'; },
                    .look = CellLook::Status, .colourOf = [](const auto& c) {
        // Red is for SHORT alone; every other status is green, so a surplus is not marked as a
        // shortage.
        return Count::varianceStatus(c.variance()) == QLatin1String("SHORT") ? "#DC2626" : "#059669"; }}},
    {{"Handover PDF", ColumnFit::Widgets}}};

constexpr RecordAction<Count> kCountActions[] = {
    // The expected cash is read again now, not taken from the summary: a sale since the last
    // piece change counts.
    {.button = &kCountRecord, .prepare = [](RegisterDialog& d, Count& c) {
         c.system_expected_cash = d.face<VaultCore>().computeExpectedShiftDrawerCash(d.tenant());
         return true; },
     .save = &VaultCore::recordShiftCashDenominationCount,
     .doneTitle = {"Shift Cash Count Saved \u2014 %1", &Count::count_number},
     .doneDetail = {.make = [](const RegisterDialog& d, const Count& c) {
         return Count::varianceStatus(c.variance()) + QStringLiteral(" \u00b7 ") + d.money(c.countedTotal()); }}},
    {.button = &kRegisterRowPdf, .column = 5, .file = &kCountSheet}};

// The summary line follows every piece; the expected cash is read anew at each change, so a sale
// meanwhile shows.
void updateCountSummary(RegisterDialog& d)
{
    Count count;
    // Only the bound values are filled in. The expected cash is not among them, so it is passed to
    // the summary separately.
    record_register::read<Count>(d, kCountBindings, count);
    d.fields().label(CountField::Summary)->setText(shiftCashCountSummary(
        d.currency(), count.countedTotal(), d.face<VaultCore>().computeExpectedShiftDrawerCash(d.tenant())));
}

bool prepareCount(RegisterDialog& d)
{
    // The signed-in operator is offered as the cashier; the field stays a text box, so another
    // name can be typed.
    d.fields().edit(CountField::Cashier)->setText(d.face<VaultCore>().activeOperatorDisplayName());
    // The 10 matches the gap between FirstPiece and Summary in the enum; a further denomination
    // has to raise both.
    for (int i = 0; i < 10; ++i)
        QObject::connect(d.fields().whole(kFirstPiece + i), &QSpinBox::valueChanged, &d, [&d] { updateCountSummary(d); });
    // At the register's narrowest the line is wider than the room beside the button: it wraps.
    d.fields().label(CountField::Summary)->setWordWrap(true);
    // No piece has changed yet when the dialog opens, so without this call the summary would stay
    // empty until the first edit.
    updateCountSummary(d);
    return true;
}

} // namespace

QString shiftCashCountSummary(const QString& currency, double counted, double expected)
{
    // Counted minus expected, so a shortage is negative: 4800 counted against 5000 expected gives
    // -200.
    const double variance = counted - expected;
    // All five values go in with one arg call, so %1 puts the currency before each of the three
    // amounts and a percent sign inside a value is not taken for a placeholder.
    return QStringLiteral("Physical Counted: %1 %2   |   System Expected Drawer Cash: %1 %3   |   %4 (%1 %5)")
        .arg(currency, moneyText(counted), moneyText(expected), Count::varianceStatus(variance), moneyText(variance));
}

// Writing here hangs on the staff.attendance key, whereas the welfare, quota and advance registers
// use staff.payroll.
constexpr RecordRegister<Count> kShiftCashCountRegister{
    .frame = {.title = "Shift Handover Cash-Count Denominations & Blind Drop Reconciliation (CSH-CNT)",
              .minimum = {940, 650}, .margins = {.top = 22},
              .headerText = "Physical Notes & Coins Denomination Count vs System Expected Drawer Cash",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kCountFields, .spacing = 8},
              .rowHeight = 46, .writeKey = "staff.attendance", .family = &FamilyRegistry::shiftCashCounts},
    .columns = kCountColumns, .form = kCountBindings, .actions = kCountActions,
    .records = &VaultCore::getShiftCashCounts, .prepare = prepareCount};

} // namespace zuvenika

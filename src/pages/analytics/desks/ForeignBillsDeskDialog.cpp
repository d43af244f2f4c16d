/*
 * Describes the foreign bills desk as constant tables of buttons, form fields, columns and
 * actions, which the shared register runs. Booking saves the form's record through VaultCore;
 * settling asks for the payment day's rate, then has the store replace the row's record with the
 * settled one. Both money columns and both messages are worked out from the record's amount and
 * its two rates, so they agree with each other. The header button stores nothing: it closes the
 * desk with a result that tells the page to open the bureau desk.
 */
#include "pages/analytics/desks/ForeignBillsDeskDialog.h"

#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLocale>

// clang-format off
namespace zuvenika {

namespace {

using Bill = ForeignVendorBillSettlement;

constexpr RegisterAction kBillsHeader[] = {{.text = "  FX Bureau Spread Desk (FX-BUR)", .glyph = 0xF51E, .glyphSize = 13,
                                            .glyphColour = "#059669", .look = RegisterAction::Look::Plain, .writes = false}};
// The form field and the action that books both point to this one object, which is how the button
// in the form is tied to what it does.
constexpr RegisterAction kBillsBook{.text = "  Book Foreign Vendor Bill (FX-SET)", .glyph = 0xF0AC};
constexpr RegisterAction kBillsSettle{.text = " Settle Wire && Post FX"};
constexpr RegisterChoice kBillsCurrencies[] = {{"USD"}, {"EUR"}, {"GBP"}, {"CNY"}, {"AED"}};

// The order follows kBillsFields entry by entry, because bindings and prepareBills() name a field
// by its place. A field added or moved there must be added or moved here too. Book is the button
// and has no binding.
enum class BillsField : int { Supplier, Currency, Amount, Rate, Book };
constexpr RegisterField kBillsFields[] = {
    {.kind = FieldKind::Text, .text = "Foreign Supplier (e.g. Qingdao Bluewave Parts / Rotterdam Kestrel Supplies)",
     .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .label = "Currency:", .choices = kBillsCurrencies, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Number, .text = "Amount", .minimum = 1, .maximum = 999999999, .start = 5000},
    {.kind = FieldKind::Number, .text = "Exchange Rate", .minimum = 0.0001, .maximum = 999999, .start = 129.5, .decimals = 4},
    {.kind = FieldKind::Action, .action = &kBillsBook}};
// The form supplies four values of a new bill. The base currency has no box and comes from the
// register's own currency, so it cannot be chosen here.
constexpr RecordBinding<Bill> kBillsBindings[] = {
    {BillsField::Supplier, &Bill::supplier_name}, {BillsField::Currency, &Bill::foreign_currency, RecordRead::Shown},
    {BillsField::Amount, &Bill::foreign_amount}, {BillsField::Rate, &Bill::booking_spot_rate},
    {RecordSource::Currency, &Bill::base_currency}};

// The desk's amounts as the English locale writes them, sign kept: a loss of 0.004 reads "-0.00".
QString billFigure(double value)
{
    // Built once and fixed to English, so the device's regional settings do not change the
    // figures: 647500 reads "647,500.00".
    static const QLocale english(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
    return english.toString(value, 'f', 2);
}

// Rates carry no thousands separators. The list uses two decimals and the settlement question
// four, so 129.5 reads "129.50" in one and "129.5000" in the other.
QString billRate(double rate, int decimals = 2)
{
    return QString::number(rate, 'f', decimals);
}

// A status other than "settled" counts as open. The columns ask this before they use the
// settlement rate, which has a meaning only once the wire is paid.
bool settled(const Bill& b)
{
    return b.status == QLatin1String("settled");
}

// The realised difference in the base currency: booked less settled, below 0 a loss.
double realisedDifference(const Bill& b)
{
    // USD 5,000 booked at 129.5 is a payable of 647,500. Settled at 131 it costs 655,000, giving
    // -7,500, a loss; settled at 128 it costs 640,000, giving 7,500, a gain.
    return b.foreign_amount * b.booking_spot_rate - b.foreign_amount * b.settlement_spot_rate;
}

// Supplier and foreign amount, the booked payable, the settled cash ("Open Payable" until settled)
// and the gain or loss ("Pending Wire" until settled).
constexpr RecordColumn<Bill> kBillsColumns[] = {
    {{"FX Ref #"}, {.member = &Bill::ref_number, .look = CellLook::Number}},
    {{"Supplier & Foreign Bill", ColumnFit::Stretch}, {.text = [](const Bill& b) {
        return QStringLiteral("%1\n%2 %3 @ %4").arg(b.supplier_name, b.foreign_currency, billFigure(b.foreign_amount),
                                                    billRate(b.booking_spot_rate)); }}},
    {{"Booked A/P (Base)"}, {.text = [](const Bill& b) {
        return b.base_currency + u' ' + billFigure(b.foreign_amount * b.booking_spot_rate) + u'\n' + b.booking_journal_number; }}},
    {{"Settled Cash (Base)"}, {.text = [](const Bill& b) {
        return !settled(b) ? QStringLiteral("Open Payable")
                           : b.base_currency + u' ' + billFigure(b.foreign_amount * b.settlement_spot_rate) + QStringLiteral("\n@ ")
                + billRate(b.settlement_spot_rate); }}},
    {{"Realized FX Gain / Loss"}, {.text = [](const Bill& b) {
        // The word and the sign come from the same difference: "GAIN +KES 7,500.00" or "LOSS KES
        // -7,500.00", where the minus is the figure's own. An unchanged rate gives 0, which counts
        // as a gain and is coloured as one.
        const double diff = realisedDifference(b);
        return !settled(b) ? QStringLiteral("Pending Wire")
                           : (diff >= 0 ? QStringLiteral("GAIN +") : QStringLiteral("LOSS ")) + b.base_currency + u' '
                + billFigure(diff) + u'\n' + b.settlement_journal_number; },
                                   .look = CellLook::Status, .colourOf = [](const Bill& b) -> const char* {
        return !settled(b) ? nullptr : realisedDifference(b) >= 0 ? "#059669" : "#DC2626"; }}},
    {{"Actions", ColumnFit::Painted}}};

// Each entry ties a button to its work. Column 5, counted from 0, is "Actions", the last in
// kBillsColumns, so a column put in before it moves that number.
constexpr RecordAction<Bill> kBillsActions[] = {
    {.button = &kBillsHeader[0], .own = [](RegisterDialog& d, const Bill&) { d.done(kForeignBillsOpenBureau); }},
    {.button = &kBillsBook, .saveWithError = &VaultCore::bookForeignVendorBill, .refusedTitle = "Booking Blocked",
     .fallback = "The change could not be stored.", .doneTitle = {"Foreign Vendor Bill Booked \u2014 %1", &Bill::ref_number},
     .doneDetail = {.make = [](const RegisterDialog& d, const Bill& b) {
         // The payable as booked: 5,000 at 129.5 shows as 647,500.00 after the currency.
         return QStringLiteral("GL ") + b.booking_journal_number + QStringLiteral(" \u00b7 ") + d.currency() + u' '
             + billFigure(b.foreign_amount * b.booking_spot_rate); }}},
    // The payment day's rate is asked for first; cancelled, nothing is stored.
    {.button = &kBillsSettle, .column = 5, .offered = [](const Bill& b) { return !settled(b); }, .doneText = "Settled",
     .prepare = [](RegisterDialog& d, Bill& b) {
         // The question starts at the booked rate, so accepting it unchanged settles with no gain
         // or loss. The limits and four decimals match the form's rate box.
         bool ok = false;
         b.settlement_spot_rate = QInputDialog::getDouble(
             &d, QStringLiteral("Settle Foreign Vendor Bill"),
             QStringLiteral("Enter payment-date spot rate (%1 per 1 %2; booked @ %3):")
                 .arg(b.base_currency, b.foreign_currency, billRate(b.booking_spot_rate, 4)),
             b.booking_spot_rate, 0.0001, 999999, 4, &ok, Qt::WindowFlags(), 1);
         return ok; },
     // The bill as settled replaces the row's copy (its id is read before).
     .store = [](RegisterDialog& d, Bill& b, QString* error) {
         const QString id = b.id;
         return d.face<VaultCore>().settleForeignVendorBillWithRealizedFx(d.tenant(), id, b.settlement_spot_rate, &b, error); },
     .refusedTitle = "Settlement Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"FX Bill Settled \u2014 %1", &Bill::ref_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Bill& b) {
         // Reads the record after the store has filled it in, so the settlement's journal number
         // is there. A loss shows with its minus sign.
         return QStringLiteral("Realized FX: %1 %2 \u00b7 GL %3")
             .arg(b.base_currency, billFigure(realisedDifference(b)), b.settlement_journal_number); }},
     .pageChanges = true}};

// The rate box names the base currency it is quoted in.
bool prepareBills(RegisterDialog& d)
{
    // The currency is known only once the dialog exists, so it cannot stand in the constant field
    // table. In a KES shop the box starts as "KES / 1 = 129.5000", that is, base currency for one
    // unit of the foreign one.
    d.fields().number(BillsField::Rate)->setPrefix(d.currency() + QStringLiteral(" / 1 = "));
    return true;
}

} // namespace

// The header's extern declaration has to come first: a constexpr object at namespace level is
// otherwise private to its own source file, and the page could not link to it.
constexpr RecordRegister<Bill> kForeignBillsDesk{
    .frame = {.title = "Multi-Currency Foreign Vendor Bills & Realized FX Gain/Loss (FX-SET)", .minimum = {950, 640},
              .open = {1180, 680}, // wider where the screen allows, so supplier names and the hint keep to a line
              .opening = RegisterFrame::Opening::Resize, .margins = {.top = 22}, .header = RegisterFrame::Header::TitleRow,
              .headerText = "Foreign Supplier Bills (USD / EUR / GBP / CNY) & Realized FX Gain/Loss Settlement",
              .headerName = "CardTitle", .titleWraps = true, .titleStretch = 20, .headerActions = kBillsHeader,
              .form = {.panel = RegisterForm::Panel::CardRow, .fields = kBillsFields, .spacing = 8},
              .formFirst = true, .rowHeight = 46, .writeKey = "analytics.fx", .family = &FamilyRegistry::foreignVendorBills,
              // A list that cannot be read is said so; a booking then shows the store's refusal.
              .unreadable = RegisterFrame::Unreadable::Warn},
    .columns = kBillsColumns, .form = kBillsBindings, .actions = kBillsActions,
    .records = &VaultCore::getForeignVendorBills, .prepare = prepareBills};

} // namespace zuvenika

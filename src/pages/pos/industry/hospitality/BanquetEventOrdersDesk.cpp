/*
 * Books banquets with a deposit and later settles what is left. Booking sends an order filled from
 * the form to HospitalityVault with the chosen payment method and gets an invoice back. Settling
 * starts from a row, asks how the balance is paid, and sends the order's id with the answer. The
 * balance is banquetEventTotal less deposit_paid, worked out separately in the column, in the
 * prompt's words and in the prompt's condition, so a change to that rule has to reach all three.
 */
#include "pages/pos/industry/hospitality/BanquetEventOrdersDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace banquet_desk {

using Order = BanquetEventOrderRecord;
// Each value is the position of its field in kInputs, from Client at 0 to Book at 8. Room and Mode
// have no binding; book asks the dialog for the payment method instead.
enum Field { Client, Title, Pax, Rate, Addons, Deposit, Room, Mode, Book };
enum Column { Number, ClientEvent, Package, Total, Balance, Action };

// Only the completed status closes an order; under whatever other status, the row still offers
// settlement.
bool open(const Order& o)
{
    return o.status != QLatin1String(kBanquetEventOrderRecordCompleted);
}

bool book(RegisterDialog& d, Order& o, QString* posted, QString* error)
{
    // The vault fills this document, and its number goes out through posted to the message that
    // confirms the booking.
    FinancialDocument invoice;
    const bool stored =
        d.face<HospitalityVault>().bookBanquetEventOrder(d.tenant(), o, industry::chosenMethod(d, industry::kMPesa), &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// The balance is paid the way asked at the click, which opens on the way the deposit was paid: the
// form's list belongs to the next booking.
bool settle(RegisterDialog& d, Order& o, std::span<const RecordSteps::Answer> given, QString*, QString* error)
{
    // Answers come in the order of kPaidBy, whose one prompt is the payment method. A prompt
    // placed ahead of it would put a different answer at index 0.
    return d.face<HospitalityVault>().settleBanquetEventBalance(d.tenant(), o.id, given[0].text, error);
}

// clang-format off
constexpr RegisterAction kBook{.text = "  Book Banquet BEO (EVT)", .glyph = 0xF067};
constexpr RegisterAction kSettle{.text = "Settle Event", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// The amount boxes are kept to the width their figures need, so the client and the event keep room
// to show what is typed.
constexpr RegisterField kInputs[] = {
    {.text = "Client / Organization *", .stretch = 1, .minimumWidth = 110, .clearedAfterWrite = true},
    {.text = "Event Title *", .value = "Annual Leadership Summit Banquet", .stretch = 2, .minimumWidth = 140},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 10000, .start = 120, .suffix = " PAX", .maximumWidth = 120, .caption = "Guests"},
    {.kind = FieldKind::Money, .text = "", .minimum = 10, .maximum = 1000000, .start = 2200, .suffix = "/PAX",
     .maximumWidth = 182, .caption = "Rate per Guest"},
    {.kind = FieldKind::Money, .text = "Hall & AV Hire ", .maximum = 99999999, .start = 35000, .maximumWidth = 218},
    {.kind = FieldKind::Money, .text = "Deposit ", .maximum = 99999999, .start = 100000, .maximumWidth = 195},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBook}};
// The deposit is taken as typed, with no bound that ties it to the order's total; the columns and
// the prompt allow for one that is larger.
constexpr RecordBinding<Order> kBindings[] = {
    {Client, &Order::client_or_org_name}, {Title, &Order::event_title}, {Pax, &Order::pax_headcount},
    {Rate, &Order::rate_per_plate_or_pax}, {Addons, &Order::venue_av_decor_addons},
    {Deposit, &Order::deposit_paid}, {RecordSource::Currency, &Order::currency}};
constexpr RecordColumn<Order> kColumns[] = {
    {{"BEO #"}, {.member = &Order::beo_number, .look = CellLook::Number}},
    {{"Client & Event", ColumnFit::Stretch}, {.text = [](const Order& o) {
         return o.client_or_org_name + u'\n' + o.event_title; }}},
    {{"PAX & Package"}, {.text = [](const Order& o) {
         return QStringLiteral("%1 PAX @ %2").arg(o.pax_headcount).arg(industry::money(o.rate_per_plate_or_pax, o.currency)); }}},
    {{"Grand Total"}, {.text = [](const Order& o) {
         // The total stands above the invoice number, so this cell, like the client's, needs a row
         // tall enough for two lines.
         return industry::money(banquetEventTotal(o), o.currency, 2) + u'\n' + o.invoice_doc_number; }}},
    {{"Balance Due"}, {.text = [](const Order& o) {
         // Floored so that an overpaid order shows nothing due: with a deposit of 100000, a total
         // of 299000 leaves 199000, and a total of 90000 leaves 0 rather than -10000.
         return industry::money(std::max(banquetEventTotal(o) - o.deposit_paid, 0.0), o.currency, 2); }}},
    {{"Action"}, {}}};
// The suggested method is looked up through the order's invoice number. The last function holds
// the question back unless more than 0.005 is due, so a trace such as 0.004 left by floating-point
// sums does not count as a balance to pay.
constexpr RecordPrompt<Order> kPaidBy[] = {industry::payPrompt<Order>(
    {"Settle Event \u2014 %1", &Order::beo_number},
    [](const RegisterDialog&, const Order& o) {
        return QStringLiteral("Balance due %1 (%2), paid by:")
            .arg(industry::money(std::max(banquetEventTotal(o) - o.deposit_paid, 0.0), o.currency, 2),
                 o.client_or_org_name); },
    &industry::documentMethodOf<Order, &Order::invoice_doc_number, industry::kInvoiceType>,
    [](const Order& o) { return banquetEventTotal(o) - o.deposit_paid > 0.005; })};
// Settling hands back no document number, so its message names the client, where booking shows the
// invoice. The settle button also differs in running through prompts and answered instead of post,
// which is how the payment method reaches settle.
constexpr RecordAction<Order> kActions[] = {
    {.button = &kBook, .post = &book, .refusedTitle = "BEO Blocked",
     .doneTitle = {"Banquet Booked \u2014 %1", &Order::beo_number}, .doneDetail = {.format = "Invoice %1", .posted = true}},
    {.button = &kSettle, .column = Action, .offered = &open, .doneText = "\u2713 Completed", .keepRows = true,
     .refusedTitle = "BEO Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Banquet Settled \u2014 %1", &Order::beo_number}, .doneDetail = {"%1", &Order::client_or_org_name},
     .prompts = kPaidBy, .answered = &settle}};
// clang-format on

} // namespace banquet_desk

constinit const RecordRegister<BanquetEventOrderRecord> kBanquetEventOrdersDesk{
    .frame = industry::cardFrame(
        {.minimum = {960, 630},
         .headerText = "Banquet Event Orders (BEO) \u2014 PAX \u00D7 Per-Plate Rate + Hall/AV Add-ons & Deposits",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = banquet_desk::kInputs, .spacing = 8},
         .rowHeight = 48,
         .family = &FamilyRegistry::banquetEventOrders}),
    .columns = banquet_desk::kColumns,
    .form = banquet_desk::kBindings,
    .actions = banquet_desk::kActions,
    .records = &HospitalityVault::getBanquetEventOrders};

ZUVENIKA_DESK_RUN(kBanquetEventOrdersDesk);

} // namespace zuvenika

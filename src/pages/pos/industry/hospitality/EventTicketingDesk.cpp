/*
 * Opens a box office for an event, then sells a block of ten tickets and settles the promoter in
 * one press on its row. The form fills the event's record, which createEventTicketingCampaign
 * stores; the row's button first asks how the commission is paid and passes that answer to
 * sellAndSettle. The status decides what a row shows: while the event sells, the button, and once
 * it is settled, the net payout and the commission receipt.
 */
#include "pages/pos/industry/hospitality/EventTicketingDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <algorithm>

namespace zuvenika {

namespace event_desk {

using Event = EventTicketingCampaignLedger;
// One name for each entry of kInputs, in the same order, the button last.
enum Field { Title, Promoter, Capacity, VipPrice, RegularPrice, Open };
// Settlement is where the row's button goes, so it has to stay the position of the last entry in
// kColumns.
enum Column { Number, TitlePromoter, Sold, Gross, Status, Settlement };

// The box office's one press: a block of ten (four VIP, six regular), all ten scanned at the gate,
// and the promoter settled.
constexpr int kVipBlock = 4;
constexpr int kRegularBlock = 6;
// The sum of the two blocks, 4 + 6, so that no ticket of the block is left unscanned; the "+10" on
// the button has to change with them.
constexpr int kScans = 10;

bool settled(const Event& e)
{
    // The match is exact and minds the case of the letters.
    return e.status == QLatin1String(kEventTicketingCampaignLedgerSettledClosed);
}

bool selling(const Event& e)
{
    // Each status but the settled one counts as selling, an empty one included.
    return !settled(e);
}

// What is left for the promoter once the house has its share, never below zero.
double netPayout(const Event& e)
{
    // The commission is in percent, not a fraction: a gross of 29000 at 10 percent leaves 29000 -
    // 2900 = 26100. A rate above 100 would turn the result negative, and the floor makes it 0.
    const double gross = eventGrossSales(e);
    return std::max(gross - gross * eventCommissionPercent(e) / 100, 0.0);
}

// The house's commission is taken the way asked at the click.
bool sellAndSettle(RegisterDialog& d, Event& e, std::span<const RecordSteps::Answer> given, QString* posted,
                   QString* error)
{
    // The vault fills this in. The answer used below, given[0], is that of the one prompt in
    // kPaidBy; without that prompt the index would reach past the end of the span.
    FinancialDocument receipt;
    const bool stored = d.face<HospitalityVault>().sellAndRedeemEventTicketsOrSettlePromoter(
        d.tenant(), e.id, kVipBlock, kRegularBlock, kScans, true, given[0].text, &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RecordPrompt<Event> kPaidBy[] = {industry::payPrompt<Event>(
    {"Settle Event \u2014 %1", &Event::event_code},
    [](const RegisterDialog&, const Event& e) { return e.promoter_client_name + QStringLiteral(", commission paid by:"); },
    nullptr)};
constexpr RegisterAction kOpen = industry::primaryAction("  + Open Event Box Office");
constexpr RegisterAction kSettle{.text = "Sell +10 && Settle", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Event Title & Venue", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Promoter Client", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Capacity", .minimum = 10, .maximum = 100000, .start = 500, .suffix = " cap"},
    {.kind = FieldKind::Number, .text = "VIP: ", .minimum = 100, .maximum = 500000, .start = 5000},
    {.kind = FieldKind::Number, .text = "Regular: ", .minimum = 50, .maximum = 200000, .start = 1500},
    {.kind = FieldKind::Action, .action = &kOpen}};
// Capacity and both prices are fixed on the record when the event is opened; the row's press
// passes only ticket counts, with no price.
constexpr RecordBinding<Event> kBindings[] = {
    {Title, &Event::event_title_and_venue}, {Promoter, &Event::promoter_client_name},
    {Capacity, &Event::venue_capacity_ceiling}, {VipPrice, &Event::vip_ticket_price},
    {RegularPrice, &Event::regular_ticket_price}, {RecordSource::Currency, &Event::currency}};
constexpr RecordColumn<Event> kColumns[] = {
    {{"Event #"}, {.member = &Event::event_code}},
    {{"Title & Promoter", ColumnFit::Stretch},
     {.member = &Event::event_title_and_venue, .joined = &Event::promoter_client_name}},
    {{"Sold / Cap"}, {.text = [](const Event& e) {
         // Ten tickets sold and scanned in a house of 500 read "10 / 500 (QR 10)".
         return QStringLiteral("%1 / %2 (QR %3)")
             .arg(eventTicketsSold(e)).arg(e.venue_capacity_ceiling).arg(e.qr_tickets_scanned_at_gate); }}},
    {{"Gross Sales"}, {.text = [](const Event& e) { return industry::money(eventGrossSales(e), e.currency); }}},
    {{"Status"}, {.text = [](const Event& e) {
         // The net is worked out afresh from the record each time the cell is made.
         return settled(e) ? QStringLiteral("\u2713 Net ") + desk_kit::wholeFigure(netPayout(e))
                           : QStringLiteral("Selling Open"); }}},
    {{"Box Office Settlement"}, {.text = [](const Event& e) {
         return settled(e) ? QStringLiteral("\u2713 ") + e.commission_receipt_doc : QString(); }}}};
// The first action stores the form's record and needs no answer. The second runs through answered,
// since its payment is asked for after the click.
constexpr RecordAction<Event> kActions[] = {
    {.button = &kOpen, .saveWithError = &HospitalityVault::createEventTicketingCampaign, .refusedTitle = "Event Blocked",
     .doneTitle = {"Event Opened \u2014 %1", &Event::event_code},
     .doneDetail = {.make = [](const RegisterDialog&, const Event& e) {
         return QStringLiteral("Capacity ceiling %1 seats").arg(e.venue_capacity_ceiling); }}},
    {.button = &kSettle, .column = Settlement, .offered = &selling,
     .refusedTitle = "Box Office Blocked", .doneTitle = {"Event Settled & Closed"},
     .doneDetail = {.format = "Commission Receipt %1", .posted = true},
     .prompts = kPaidBy, .answered = &sellAndSettle}};
// clang-format on

} // namespace event_desk

// constinit has the compiler refuse any table or call here that is not constant, so the desk is
// ready before code that runs at start-up could use it.
constinit const RecordRegister<EventTicketingCampaignLedger> kEventTicketingDesk{
    .frame = desk_kit::compactFrame({1020, 600}, event_desk::kInputs, &FamilyRegistry::eventTicketingCampaigns),
    .columns = event_desk::kColumns,
    .form = event_desk::kBindings,
    .actions = event_desk::kActions,
    .records = &HospitalityVault::getEventTicketingCampaigns,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kEventTicketingDesk);

} // namespace zuvenika

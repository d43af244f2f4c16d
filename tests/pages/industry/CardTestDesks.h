/*
 * Describes two register dialogs almost wholly as constant tables: inputs, bindings from inputs to
 * record members, columns and actions, gathered by a DialogSpec for each desk. The form's values
 * reach a record through the bindings, and the actions pass it to a vault method or to one of the
 * small functions here. Links between tables are positions and addresses: the Field and Column
 * values are indexes, and an action names its button by pointer, so entries cannot be moved in one
 * table alone. Both specs count their page refreshes in one shared counter.
 */
#pragma once
// Two desks of the card shape for the tests and benchmarks of the dialog builder, over families the
// store already keeps (no product dialog):
// - the hotel folio desk: a guide banner with a read-only header action, a card grid with a live
//   label over two number boxes, a room type that presets the rate, and two buttons a row in one cell ("+1 Night / Charge" asks a whole
//   number and a decimal first; "Checkout"), a checked-out row showing its final text alone; the
//   action cell painted or widgets, as the test asks;
// - the guard post desk: a title row with the month's billing run as its batch button; a post
//   enrolled without a night shift is confirmed in the warning look.
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include <vector>

namespace zuvenika::test {

// The host page's refreshes the desks asked for.
inline int& cardDeskPageRefreshes()
{
    // A static inside an inline function is one object for the whole program, so each source file
    // that includes this header sees the same count. Nothing here resets it: a test sets it
    // through the reference or compares with an earlier reading.
    static int refreshes = 0;
    return refreshes;
}

namespace hotel_card_desk {

using Folio = HotelGuestRoomFolio;
// The values are indexes into kInputs and must follow its order. Stay is the live label and
// CheckIn the button; they hold no input but still take places 5 and 6.
enum Field { Room, Guest, Nights, Rate, RoomType, Stay, CheckIn };
// Follows the order of both column tables. Action is 4, the last column, and is where the two row
// buttons are placed.
enum Column { Number, RoomGuest, Stayed, Since, Action };

// The one test of whether a guest is still staying: it decides when the row buttons are offered
// and which folios count as occupied.
inline bool inHouse(const Folio& r)
{
    return r.status == QLatin1String("checked_in");
}

// The answers arrive in the order of kNightPrompts: given[0] is the number of nights, given[1] the
// room-service charge. Reordering the prompts would post a charge as nights. The cast to int loses
// nothing, as the first prompt takes 1 to 30.
inline bool addNights(RegisterDialog& d, Folio& r, std::span<const RecordSteps::Answer> given, QString*,
                      QString* error)
{
    return d.face<HospitalityVault>().postHotelNightAuditOrCharge(d.tenant(), r.id, int(given[0].number), given[1].number, error);
}

// The receipt number goes out through `posted` and ends up in the "Receipt %1" text of the
// checkout action, which sets .posted. The payment method is fixed, so this desk never asks for
// one.
inline bool checkout(RegisterDialog& d, Folio& r, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // The result is kept in a variable because `posted` has to be filled from the receipt after
    // the call and before returning. On failure the false result is what counts, not the text in
    // `posted`.
    const bool stored = d.face<HospitalityVault>().checkoutHotelGuestFolio(d.tenant(), r.id, QStringLiteral("M-Pesa"), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// Read-only: how many rooms are taken now.
inline void occupancy(RegisterDialog& d, const Folio&)
{
    // Counts over all of the tenant's folios read afresh from the store. The folio passed in is
    // ignored, since a header button belongs to no row.
    int taken = 0;
    for (const Folio& r : d.face<HospitalityVault>().getHotelRoomFolios(d.tenant()))
        taken += inHouse(r) ? 1 : 0;
    d.notify(QStringLiteral("Occupancy"), QStringLiteral("%1 room(s) occupied").arg(taken));
}

// Reads the inputs as they stand, before anything is saved. Three nights at the deluxe rate of
// 9500 show 28500; the opening values of 1 night at 6500 show 6500.
inline QString stayAtCheckIn(const RegisterDialog& d, const RegisterFormFields& f)
{
    return QStringLiteral("Stay at check-in: %1")
        .arg(industry::money(f.value(Nights) * f.value(Rate), d.currency()));
}

inline QString since(const Folio& r)
{
    // The first ten characters of an ISO 8601 stamp are its date: "2030-01-05T09:30:00" gives
    // "2030-01-05". A shorter text is kept whole.
    const QString day = r.created_at.left(10);
    return day + industry::dayCount(day);
}

// clang-format off
inline constexpr RegisterAction kCheckIn{.text = "  Check In Guest", .glyph = 0xF067};
inline constexpr RegisterAction kNight{.text = "+1 Night / Charge"};
inline constexpr RegisterAction kCheckout{.text = "Checkout", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// Marked as not writing because occupancy() only reads and shows a notice.
inline constexpr RegisterAction kHeader[] = {{.text = "  Occupancy", .glyph = 0xF0AE, .look = RegisterAction::Look::Plain,
                                              .writes = false, .minHeight = 42, .name = "AccentBtn"}};
inline constexpr int kStretch[] = {1, 1, 3, 1};
// The second text of each pair is the key that kRates matches on. Changing a key in one table
// alone leaves that room type without its preset rate.
inline constexpr RegisterChoice kRoomTypes[] = {{"Standard", "standard"}, {"Deluxe", "deluxe"}, {"Suite", "suite"}};
// A room type sets the rate it goes at; the rate may still be changed by hand.
inline constexpr RecordSteps::Preset kRates[] = {
    {RoomType, "standard", Rate, 6500}, {RoomType, "deluxe", Rate, 9500}, {RoomType, "suite", Rate, 15000}};
// The order must match Field. The rate starts at 6500, the preset of the first room type, so the
// untouched form agrees with itself. Only the room and the guest are marked to be cleared after a
// write.
inline constexpr RegisterField kInputs[] = {
    {.text = "e.g. 204", .label = "Room *:", .column = 1, .clearedAfterWrite = true},
    {.text = "Guest full name", .label = "Guest Name *:", .column = 3, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .label = "Nights:", .row = 1, .column = 1, .minimum = 1, .maximum = 60, .start = 1},
    {.kind = FieldKind::Money, .label = "Nightly Rate:", .row = 1, .column = 3, .minimum = 1, .maximum = 1000000,
     .start = 6500},
    {.kind = FieldKind::Choice, .label = "Room Type:", .row = 1, .column = 5, .choices = kRoomTypes},
    {.kind = FieldKind::Label, .row = 2, .column = 0, .columnSpan = 3,
     .style = "font-size: 12px; font-weight: 800; color: #0D9488; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 3, .alignRight = true, .action = &kCheckIn}};
// Exactly the fields that stayAtCheckIn() reads. If its formula takes in another field, add it
// here too, or the label goes stale when that field changes.
inline constexpr int kWatched[] = {Nights, Rate};
inline constexpr RecordSteps::Live kLive[] = {{Stay, kWatched, &stayAtCheckIn}};
// The room type has no binding: it affects the record only through the rate it presets. The
// currency comes from the dialog's surroundings, not from an input.
inline constexpr RecordBinding<Folio> kBindings[] = {
    {Room, &Folio::room_number}, {Guest, &Folio::guest_full_name}, {Nights, &Folio::nights_stayed},
    {Rate, &Folio::nightly_room_rate}, {RecordSource::Currency, &Folio::currency}};
// Both column tables build their last column here, so the painted and the widget version differ in
// the fit alone.
inline constexpr RecordColumn<Folio> actionColumn(ColumnFit fit)
{
    return {{"Stay / Checkout", fit}, {}, RecordSteps::Buttons::Packed};
}
// The order is that of Column, which the row actions use to find their cell.
inline constexpr RecordColumn<Folio> kWidgetColumns[] = {
    {{"Folio #"}, {.member = &Folio::folio_number, .look = CellLook::Number}},
    {{"Room & Guest", ColumnFit::Stretch}, {.member = &Folio::room_number, .joined = &Folio::guest_full_name}},
    {{"Stay So Far"}, {.text = [](const Folio& r) {
         return QStringLiteral("%1 night(s) \u00B7 %2").arg(r.nights_stayed).arg(
             industry::money(hotelFolioGross(r), r.currency, 2)); }}},
    {{"Checked In"}, {.text = &since}},
    actionColumn(ColumnFit::Actions)};
// Reuses the first four columns as they are. A column added to the widget table has to be added
// here too, and Action moved along with it.
inline constexpr RecordColumn<Folio> kPaintedColumns[] = {
    kWidgetColumns[0], kWidgetColumns[1], kWidgetColumns[2], kWidgetColumns[3], actionColumn(ColumnFit::Painted)};
// Asked in this order, and the answers reach addNights() in the same order. The second sets no
// minimum of its own, so its lower bound is whatever RecordPrompt defaults to.
inline constexpr RecordPrompt<Folio> kNightPrompts[] = {
    {.title = {"+1 Night / Charge \u2014 %1", &Folio::folio_number}, .label = "Extra nights:", .minimum = 1,
     .maximum = 30, .start = 1},
    {.kind = RecordPrompt<Folio>::Kind::Decimal, .title = {"+1 Night / Charge \u2014 %1", &Folio::folio_number},
     .label = "Room-service charge:", .maximum = 1000000, .step = 100, .decimals = 2}};
// Four ways to act: check-in saves the record built from the form, the night charge runs after its
// prompts, checkout posts and returns a receipt number, and occupancy runs its own function. The
// two row actions share one offered test and one final text, so they vanish together once a guest
// has left.
inline constexpr RecordAction<Folio> kActions[] = {
    {.button = &kCheckIn, .saveWithError = &HospitalityVault::checkInHotelGuestFolio, .refusedTitle = "Check-In Blocked",
     .doneTitle = {"Guest Checked In \u2014 %1", &Folio::folio_number}, .doneDetail = {"%1", &Folio::guest_full_name}},
    {.button = &kNight, .column = Action, .offered = &inHouse, .doneText = "\u2713 Checked Out", .keepRows = true,
     .refusedTitle = "Night Audit Blocked", .fallback = "Nothing was changed.",
     .doneTitle = {"Night Posted \u2014 %1", &Folio::folio_number}, .doneDetail = {"%1", &Folio::guest_full_name},
     .prompts = kNightPrompts, .answered = &addNights},
    {.button = &kCheckout, .column = Action, .offered = &inHouse, .doneText = "\u2713 Checked Out", .keepRows = true,
     .post = &checkout, .refusedTitle = "Checkout Blocked", .fallback = "Nothing was changed.",
     .doneTitle = {"Guest Checked Out \u2014 %1", &Folio::folio_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}},
    {.button = &kHeader[0], .own = &occupancy}};
// clang-format on

inline constexpr char kTitle[] = "Hotel Folios, Night Audit & Checkout (TST-HTL)";

// The returned spec refers to the constant tables above, which live as long as the program, so it
// can be copied or kept freely. `painted` changes the columns and nothing else.
inline industry::DialogSpec<Folio> spec(bool painted)
{
    return {.reg = {.frame = industry::cardFrame(
                        {.title = kTitle,
                         .minimum = {1020, 650},
                         .header = RegisterFrame::Header::Guide,
                         .headerText = "Guest Folios & Night Audit",
                         .captionText = "Check guests in, post each night and its room charges, and check out with "
                                        "one receipt.",
                         .guideSteps = "Check in below \u2192 '+1 Night / Charge' at each night audit \u2192 "
                                       "'Checkout' when the guest leaves.",
                         .badgeGlyph = 0xF236,
                         .accent = "#0D9488",
                         .headerActions = kHeader,
                         .form = {.panel = RegisterForm::Panel::CardGrid,
                                  .fields = kInputs,
                                  .top = 14,
                                  .bottom = 14,
                                  .gridHorizontal = 12,
                                  .gridVertical = 8,
                                  .columnStretch = kStretch},
                         .rowHeight = 44,
                         .family = &FamilyRegistry::hotelRoomFolios}),
                    .columns = painted ? std::span<const RecordColumn<Folio>>(kPaintedColumns)
                                       : std::span<const RecordColumn<Folio>>(kWidgetColumns),
                    .form = kBindings,
                    .actions = kActions,
                    .records = &HospitalityVault::getHotelRoomFolios,
                    .live = kLive,
                    .presets = kRates},
            .guard = industry::Guard::Open,
            .refreshPage = [](QWidget*) { ++cardDeskPageRefreshes(); }};
}

} // namespace hotel_card_desk

namespace guard_run_desk {

using Post = SecurityGuardPostContract;
// Indexes into kInputs, as in the hotel desk. There is no Column list because neither action of
// this desk sits in a row.
enum Field { Site, Day, Night, Rate, Enrol };

// clang-format off
inline constexpr RegisterAction kEnrol{.text = "  Enrol Guard Post", .glyph = 0xF067};
// The month's billing action points at this array's first entry, so another button placed before
// it would take over the billing.
inline constexpr RegisterAction kHeader[] = {{.text = "  Bill Month Guard Posts", .glyph = 0xF0E7, .glyphSize = 13,
                                              .look = RegisterAction::Look::Plain, .minHeight = 42, .name = "AccentBtn"}};
inline constexpr RegisterField kInputs[] = {
    {.text = "Client site *", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Day Guards", .maximum = 50, .start = 2},
    {.kind = FieldKind::Whole, .text = "Night Guards", .maximum = 50, .start = 2},
    {.kind = FieldKind::Money, .text = "Rate", .minimum = 1, .maximum = 10000000, .start = 28000},
    {.kind = FieldKind::Action, .action = &kEnrol}};
// Site, guards and rate come from the form by index, the currency from the dialog. The contract
// number and the billing fields are not bound, so the form cannot set them.
inline constexpr RecordBinding<Post> kBindings[] = {
    {Site, &Post::client_site_name}, {Day, &Post::day_guards_assigned}, {Night, &Post::night_guards_assigned},
    {Rate, &Post::monthly_rate_per_guard}, {RecordSource::Currency, &Post::currency}};
// The guard total and the monthly charge are worked out from each record by the store's own
// helpers instead of being read from a stored total. A post with no billing yet shows a dash in
// the last column.
inline constexpr RecordColumn<Post> kColumns[] = {
    {{"Post #"}, {.member = &Post::post_contract_number, .look = CellLook::Number}},
    {{"Client Site", ColumnFit::Stretch}, {.member = &Post::client_site_name}},
    {{"Guards"}, {.text = [](const Post& r) { return QString::number(securityPostGuards(r)); }}},
    {{"Monthly Charge"}, {.text = [](const Post& r) {
         return industry::money(securityPostMonthlyCharge(r), r.currency); }}},
    {{"Last Billed"}, {.member = &Post::last_billed_year_month, .joined = &Post::last_invoice_doc_number,
                       .empty = "\u2014"}}};
// The vault's billing method is a template argument, so monthRun wraps it in a function made for
// that method and `call` needs no extra state. The title has one placeholder and the detail three,
// which must match what the run supplies.
inline constexpr RecordSteps::Batch kMonthRun{
    .call = &industry::monthRun<&WarehouseVault::billSecurityGuardPostsMonth>,
    .doneTitle = "Security Posts Billed (%1)", .doneDetail = "Generated %1 invoice(s) totaling %2 %3"};
// Enrolling saves the bound record; with night guards set to 0, warnsWhen holds and the
// confirmation takes the warning look, while 1 or more gives the usual one. The billing action
// works on no single record, so it has a batch in place of a save function, and it marks that the
// page's data changes.
inline constexpr RecordAction<Post> kActions[] = {
    {.button = &kEnrol, .saveWithError = &WarehouseVault::enrollSecurityGuardPostContract,
     .refusedTitle = "Guard Post Blocked", .doneTitle = {"Guard Post Enrolled \u2014 %1", &Post::post_contract_number},
     .doneDetail = {"%1", &Post::client_site_name},
     .warnsWhen = [](const Post& r) { return r.night_guards_assigned <= 0; }},
    {.button = &kHeader[0], .refusedTitle = "Guard Post Blocked", .fallback = "Nothing was billed.",
     .pageChanges = true, .batch = &kMonthRun}};
// clang-format on

inline constexpr char kTitle[] = "Guard Posts Billed by the Month (TST-SEC)";

// One shared object is enough here, where the hotel desk needs a function, because this desk has a
// single set of columns. Its spans point at the constant tables above, which outlive it.
inline const industry::DialogSpec<Post> kSpec{
    .reg = {.frame = industry::cardFrame({.title = kTitle,
                                          .minimum = {1000, 620},
                                          .header = RegisterFrame::Header::TitleRow,
                                          .headerText = "Manned Posts, Their Guards and the Month's Invoices",
                                          .headerName = "CardTitle",
                                          .headerActions = kHeader,
                                          .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs},
                                          .rowHeight = 44,
                                          .family = &FamilyRegistry::securityGuardPostContracts}),
            .columns = kColumns,
            .form = kBindings,
            .actions = kActions,
            .records = &WarehouseVault::getSecurityGuardPostContracts},
    .guard = industry::Guard::Open,
    .refreshPage = [](QWidget*) { ++cardDeskPageRefreshes(); }};

} // namespace guard_run_desk

} // namespace zuvenika::test

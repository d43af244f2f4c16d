/*
 * Describes a desk that enrols fibre subscribers against a receipt, bills the active links for a
 * month and switches single links off and on. Enrolment goes from the form through kBindings and
 * paidPost to the store. Billing and switching share one ServicesVault method, and the arguments
 * decide which of the two happens: billLinks gives a month and no subscriber, toggle a subscriber
 * and no month. The row's status selects the button it offers.
 */
#include "pages/documents/industry/services/FiberSubscribersDesk.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/documents/industry/MonthRunDesk.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

namespace fiber_subscribers_desk {

using Account = IspFiberSubscriberAccount;
// Positions in kInputs. Run, Room, Mode and Activate take no part in kBindings but keep their
// places, so that the names line up with the fields.
enum Field { Subscriber, Serial, Tariff, Deposit, Run, Room, Mode, Activate };
enum Column { Number, Party, Plan, Link, Billed, Action };

// The one test behind the link text and both row buttons, so these cannot disagree about a row.
bool online(const Account& r)
{
    return r.status == QLatin1String(kIspFiberSubscriberAccountActiveOnline);
}

// Any status other than active counts as offline, so such a row reads SUSPENDED and offers
// Reconnect.
bool offline(const Account& r)
{
    return !online(r);
}

// Every link due this month; the call's subscriber id stays empty so that no link is toggled.
bool billLinks(RegisterDialog& d, const QString& month, int* count, double* total)
{
    // The false stands where toggle passes its direction, and has no link to act on here. No error
    // pointer is passed, so a failed run has just the fallback text of its action to show.
    return d.face<ServicesVault>().billIspSubscribersOrToggleSuspension(d.tenant(), month, QString(), false, count, total);
}

// The toggle passes no month, so it never bills; which way it goes is what the row showed.
template <bool suspend>
bool toggle(RegisterDialog& d, Account& r, QString* error)
{
    // The direction is a template argument because the action table holds plain function pointers:
    // toggle<true> and toggle<false> are two functions with the same signature. The two null
    // pointers stand where billLinks passes its count and total, which a switch has no use for.
    return d.face<ServicesVault>().billIspSubscribersOrToggleSuspension(d.tenant(), QString(), r.id, suspend, nullptr, nullptr,
                                                          error);
}

// clang-format off
constexpr RegisterAction kActivate = month_run::enrolButton("  + Activate FTTH");
constexpr RegisterAction kRun = month_run::monthRunButton("  Bill Active Links");
// Shares the Action column with kReconnect. Their offered tests are opposites, so a row shows one
// of the two and never both.
constexpr RegisterAction kSuspend{.text = "Suspend", .look = RegisterAction::Look::TableAction};
constexpr RegisterAction kReconnect{.text = "Reconnect", .look = RegisterAction::Look::TableAction};
// The subscriber is emptied after an enrolment, while the serial is not marked for clearing and
// has to be overtyped for the next router. The bill button sits among the enrolment fields but
// reads none of them through kBindings.
constexpr RegisterField kInputs[] = {
    {.text = "Subscriber / Apartment / Office", .stretch = 1, .clearedAfterWrite = true},
    {.value = "HW-GPON-88412"},
    {.kind = FieldKind::Number, .text = "Monthly: ", .minimum = 500, .maximum = 500000, .start = 4500},
    {.kind = FieldKind::Number, .text = "Router Deposit: ", .maximum = 100000, .start = 3000},
    {.kind = FieldKind::Action, .action = &kRun},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kActivate}};
// The payment room and mode are left out because they concern the receipt, not a member of Account
// filled from the form.
constexpr RecordBinding<Account> kBindings[] = {
    {Subscriber, &Account::subscriber_name}, {Serial, &Account::ont_router_serial},
    {Tariff, &Account::monthly_plan_tariff}, {Deposit, &Account::cpe_router_deposit_held},
    {RecordSource::Currency, &Account::currency}};
constexpr RecordColumn<Account> kColumns[] = {
    {{"Account #"}, {.member = &Account::subscriber_number}},
    {{"Subscriber & ONT Serial", ColumnFit::Stretch}, {.text = [](const Account& r) {
         // Joined with plus signs and not with arg, so a percent sign in a subscriber's name is
         // printed as typed.
         return r.subscriber_name + QStringLiteral(" (") + r.ont_router_serial + u')'; }}},
    {{"Monthly Plan"}, {.text = [](const Account& r) {
         return industry::money(r.monthly_plan_tariff, r.currency) + QStringLiteral("/mo"); }}},
    {{"Link Status"}, {.text = [](const Account& r) {
         return online(r) ? QStringLiteral("\u2713 ONLINE") : QStringLiteral("\u26D4 SUSPENDED"); }}},
    {{"Last Billed"}, {.text = [](const Account& r) { return month_run::billedMonthText(r, r.initial_deposit_receipt_doc); }}},
    {{"Action", ColumnFit::Painted}, {}}};
// The two texts number their markers separately: %1 is the month in the title and the invoice
// count in the detail.
constexpr RecordSteps::Batch kMonthRun{
    .call = &billLinks, .doneTitle = "FTTH Links Billed (%1)", .doneDetail = "Generated %1 invoice(s) totaling %2 %3"};
// A toggle the store refuses (its list unreadable, the link gone) leaves the rows as they were.
constexpr RecordAction<Account> kActions[] = {
    {.button = &kActivate,
     .post = &industry::paidPost<&ServicesVault::enrollIspFiberSubscriber>, .refusedTitle = "FTTH Blocked",
     .doneTitle = {"FTTH Activated \u2014 %1", &Account::subscriber_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}, .pageChanges = true},
    {.button = &kRun, .refusedTitle = "FTTH Blocked", .fallback = "Nothing was billed.", .pageChanges = true,
     .batch = &kMonthRun},
    {.button = &kSuspend, .column = Action, .offered = &online, .keepRows = true, .store = &toggle<true>,
     .refusedTitle = "FTTH Blocked", .fallback = "Nothing was changed.", .doneTitle = {"Link Suspended"},
     .doneDetail = {"Bandwidth Throttled"}},
    {.button = &kReconnect, .column = Action, .offered = &offline, .keepRows = true, .store = &toggle<false>,
     .refusedTitle = "FTTH Blocked", .fallback = "Nothing was changed.", .doneTitle = {"Link Reconnected"},
     .doneDetail = {"FTTH Active"}}};

// Serial is passed to startingTexts as a field position, so it has to follow the field if kInputs
// is reordered.
constinit const industry::DialogSpec<Account> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::ispFiberSubscribers}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &ServicesVault::getIspFiberSubscribers,
    .prepare = &industry::startingTexts<Serial>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace fiber_subscribers_desk

const industry::DialogSpec<IspFiberSubscriberAccount>& kFiberSubscribersDesk = fiber_subscribers_desk::kSpec;

ZUVENIKA_REGISTER_RUN(kFiberSubscribersDesk);

} // namespace zuvenika

/*
 * Declares two desks that enrol contracts and bill them by the month, sharing helpers for their
 * buttons and their last-billed column. The form fills a contract or account through the bindings
 * and the store saves it; the month run then works on what is stored, not on the form. The
 * franchise desk uses the common month-run wrapper. The fibre desk wraps its store call itself,
 * because one VaultDatabase method both bills the links and suspends or reconnects a single one,
 * and the arguments decide which.
 */
#include "pages/documents/industry/FranchiseFiberDesks.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

namespace {

// The month a contract was last billed and its invoice, or what it shows before its first run.
template <typename R>
QString billedMonthText(const R& r, const QString& before)
{
    // The month alone decides. Until it is set, the caller's text is returned unchanged; after
    // that the result is the month, a middle dot and the invoice number.
    return r.last_billed_year_month.isEmpty() ? before
                                              : r.last_billed_year_month + QStringLiteral(" \u00B7 ") + r.last_invoice_doc_number;
}

// The row's two buttons: the enrolment in the style's own look, then the month's run, the desk's
// main action (the one its look finds), which stays in view beside the button that opens the form.
constexpr RegisterAction enrolButton(const char* text)
{
    // Being constexpr, it can initialise the constexpr actions below; the text passed in has to be
    // a literal or something else that lives as long as the program.
    return {.text = text, .look = RegisterAction::Look::Plain};
}
// Meant for one button per desk, since the main action is found by its Primary look and a second
// one would make that ambiguous.
constexpr RegisterAction monthRunButton(const char* text)
{
    return {.text = text, .look = RegisterAction::Look::Primary, .besideEntry = true};
}

} // namespace

namespace franchise_royalty_desk {

using Contract = FranchiseRoyaltyContract;
// Positions in kInputs. Run stands here as well because the month's run is a button of the form
// row on this desk, not of a header.
enum Field { Branch, Gross, Royalty, Levy, Enrol, Run };

// clang-format off
constexpr RegisterAction kEnrol = enrolButton("  + Enroll Franchisee");
// Its address is used by both kInputs and kActions, so it has to be defined ahead of them.
constexpr RegisterAction kRun = monthRunButton("  Bill Month Royalties");
// Royalty and levy are percentages typed as such: 5 means 5%, not 0.05. A royalty of zero is shut
// out by the minimum of 0.1.
constexpr RegisterField kInputs[] = {
    {.text = "Franchisee Branch Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Gross Sales: ", .minimum = 1000, .maximum = 500000000, .start = 1500000},
    {.kind = FieldKind::Number, .minimum = 0.1, .maximum = 50, .start = 5, .suffix = "% Royalty"},
    {.kind = FieldKind::Number, .maximum = 25, .start = 1.5, .suffix = "% Mkt Levy"},
    {.kind = FieldKind::Action, .action = &kEnrol},
    {.kind = FieldKind::Action, .action = &kRun}};
// The gross sales are bound like the other terms, so the figure is kept on the contract and a new
// month's sales have to be stored before the run that should use them.
constexpr RecordBinding<Contract> kBindings[] = {
    {Branch, &Contract::franchisee_branch_name}, {Gross, &Contract::reported_monthly_gross_sales},
    {Royalty, &Contract::royalty_percent}, {Levy, &Contract::marketing_levy_percent},
    {RecordSource::Currency, &Contract::currency}};
// The amounts are worked out from the contract as it stands, not read from the last invoice, so
// they can differ from it once the sales or rates have been updated.
constexpr RecordColumn<Contract> kColumns[] = {
    {{"Contract #"}, {.member = &Contract::franchise_contract_number}},
    {{"Franchisee Branch", ColumnFit::Stretch}, {.member = &Contract::franchisee_branch_name}},
    {{"Gross Sales \u00B7 Rates"}, {.text = [](const Contract& r) {
         // With the starting rates the brackets read 5.0% + 1.5%. The bare percent signs survive
         // because Qt replaces only a percent sign followed by a digit.
         return QStringLiteral("%1 (%2% + %3%)").arg(industry::money(r.reported_monthly_gross_sales, r.currency))
             .arg(r.royalty_percent, 0, 'f', 1).arg(r.marketing_levy_percent, 0, 'f', 1); }}},
    {{"Monthly Royalty + Levy"}, {.text = [](const Contract& r) {
         // Royalty and levy are computed apart and shown as one sum, with two decimals as
         // percentages rarely give whole amounts.
         return industry::money(franchiseRoyaltyAmount(r) + franchiseLevyAmount(r), r.currency, 2); }}},
    {{"Last Billed"}, {.text = [](const Contract& r) { return billedMonthText(r, QStringLiteral("Pending")); }}}};
// The title takes the month and the detail the count and total, each text numbering its
// placeholders from %1.
constexpr RecordSteps::Batch kMonthRun{
    .call = &industry::monthRun<&VaultDatabase::billFranchiseRoyaltiesMonth>,
    .doneTitle = "Franchise Royalties Billed (%1)", .doneDetail = "Generated %1 invoice(s) totaling %2 %3"};
// The enrolment posts nothing, so the page is left as it was; the run's invoices refresh it.
constexpr RecordAction<Contract> kActions[] = {
    {.button = &kEnrol, .saveWithError = &VaultDatabase::enrollOrUpdateFranchiseRoyaltyContract,
     .refusedTitle = "Franchise Blocked",
     .doneTitle = {"Franchisee Enrolled \u2014 %1", &Contract::franchise_contract_number},
     .doneDetail = {"%1", &Contract::franchisee_branch_name}},
    {.button = &kRun, .refusedTitle = "Franchise Blocked", .fallback = "Nothing was billed.", .pageChanges = true,
     .batch = &kMonthRun}};

// The month run sets pageChanges, and refreshPage says which page that concerns; one without the
// other would be incomplete.
const industry::DialogSpec<Contract> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Multi-Branch Franchise Royalty % & Brand Marketing Levy Desk (FRN-ROY)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::franchiseRoyaltyContracts}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getFranchiseRoyaltyContracts},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace franchise_royalty_desk

namespace fiber_subscribers_desk {

using Account = IspFiberSubscriberAccount;
// Positions in kInputs. Serial is also passed to startingTexts in kSpec, so it must keep pointing
// at the router serial box.
enum Field { Subscriber, Serial, Tariff, Deposit, Activate, Run };
// Positions in kColumns. Both row buttons are placed in Action, whose cell has no text of its own.
enum Column { Number, Party, Plan, Link, Billed, Action };

// One status counts as online; any other is treated as suspended by the column and the buttons.
bool online(const Account& r)
{
    return r.status == QLatin1String("active_online");
}

// Written as the plain opposite of online so that a row offers exactly one of Suspend and
// Reconnect, whatever its status holds.
bool offline(const Account& r)
{
    return !online(r);
}

// Every link due this month; the call's subscriber id stays empty so that no link is toggled.
bool billLinks(RegisterDialog& d, const QString& month, int* count, double* total)
{
    // This signature has no error text to pass on, so a failure comes back as false alone; the
    // action's fallback supplies the words.
    return d.store().billIspSubscribersOrToggleSuspension(d.tenant(), month, QString(), false, count, total);
}

// The toggle passes no month, so it never bills; which way it goes is what the row showed.
template <bool suspend>
bool toggle(RegisterDialog& d, Account& r, QString* error)
{
    // Count and total are null because a toggle bills nothing, and r.id is what singles out the
    // link. The wanted state is passed instead of a request to flip it: Suspend sends true even if
    // the link was suspended elsewhere in the meantime.
    return d.store().billIspSubscribersOrToggleSuspension(d.tenant(), QString(), r.id, suspend, nullptr, nullptr,
                                                          error);
}

// clang-format off
constexpr RegisterAction kActivate = enrolButton("  + Activate FTTH");
constexpr RegisterAction kRun = monthRunButton("  Bill Active Links");
// Two separate actions, not one with a changing caption, so each can carry its own offered test
// and its own toggle instance.
constexpr RegisterAction kSuspend{.text = "Suspend", .look = RegisterAction::Look::TableAction};
constexpr RegisterAction kReconnect{.text = "Reconnect", .look = RegisterAction::Look::TableAction};
// The serial box starts with a value instead of a hint and is not cleared after a write, unlike
// the subscriber's name, so it must be checked for each new link.
constexpr RegisterField kInputs[] = {
    {.text = "Subscriber / Apartment / Office", .stretch = 1, .clearedAfterWrite = true},
    {.value = "HW-GPON-88412"},
    {.kind = FieldKind::Number, .text = "Monthly: ", .minimum = 500, .maximum = 500000, .start = 4500},
    {.kind = FieldKind::Number, .text = "CPE Dep: ", .maximum = 100000, .start = 3000},
    {.kind = FieldKind::Action, .action = &kActivate},
    {.kind = FieldKind::Action, .action = &kRun}};
// The deposit is kept on the account apart from the tariff, which is the figure the plan column
// shows.
constexpr RecordBinding<Account> kBindings[] = {
    {Subscriber, &Account::subscriber_name}, {Serial, &Account::ont_router_serial},
    {Tariff, &Account::monthly_plan_tariff}, {Deposit, &Account::cpe_router_deposit_held},
    {RecordSource::Currency, &Account::currency}};
// Before the first run the last-billed column shows the receipt of the initial deposit, where the
// franchise desk shows a fixed word.
constexpr RecordColumn<Account> kColumns[] = {
    {{"Account #"}, {.member = &Account::subscriber_number}},
    {{"Subscriber & ONT Serial", ColumnFit::Stretch}, {.text = [](const Account& r) {
         return r.subscriber_name + QStringLiteral(" (") + r.ont_router_serial + u')'; }}},
    {{"Monthly Plan"}, {.text = [](const Account& r) {
         return industry::money(r.monthly_plan_tariff, r.currency) + QStringLiteral("/mo"); }}},
    {{"Link Status"}, {.text = [](const Account& r) {
         return online(r) ? QStringLiteral("\u2713 ONLINE") : QStringLiteral("\u26D4 SUSPENDED"); }}},
    {{"Last Billed"}, {.text = [](const Account& r) { return billedMonthText(r, r.initial_deposit_receipt_doc); }}},
    {{"Action", ColumnFit::Painted}, {}}};
// Uses billLinks in place of the common month-run wrapper because the store method also takes a
// subscriber id and a suspend flag.
constexpr RecordSteps::Batch kMonthRun{
    .call = &billLinks, .doneTitle = "FTTH Links Billed (%1)", .doneDetail = "Generated %1 invoice(s) totaling %2 %3"};
// A toggle the store refuses (its list unreadable, the link gone) leaves the rows as they were.
constexpr RecordAction<Account> kActions[] = {
    {.button = &kActivate,
     .post = &industry::paidPost<&VaultDatabase::enrollIspFiberSubscriber>, .refusedTitle = "FTTH Blocked",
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

// Activation and the month run post documents and set pageChanges for the page named here;
// suspending and reconnecting do not.
const industry::DialogSpec<Account> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Telecom & ISP Fiber-to-the-Home (FTTH) Router CPE & Bandwidth Billing (ISP-FBR)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::ispFiberSubscribers}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getIspFiberSubscribers,
    .prepare = &industry::startingTexts<true, Serial>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace fiber_subscribers_desk

// The specs have internal linkage inside their namespaces; these references are the names other
// files use.
const industry::DialogSpec<FranchiseRoyaltyContract>& kFranchiseRoyaltyDesk = franchise_royalty_desk::kSpec;
const industry::DialogSpec<IspFiberSubscriberAccount>& kFiberSubscribersDesk = fiber_subscribers_desk::kSpec;

} // namespace zuvenika

/*
 * Defines four register dialogs as data: tank dips, collateral pledges, bakery batches and
 * cooperative weighments. A spec ties form inputs to record members through a field enum, draws
 * saved rows through column lambdas, and lists the actions that write to the VaultDatabase. An
 * action may first fill a derived member on the record, then calls the store, which reports
 * success as a bool and a reason through an error string. Row buttons depend on the record's
 * status text, so the status words here must match the ones the store writes. The enums, input
 * arrays and column arrays are linked by position, so they have to be changed together.
 */
#include "pages/inventory/industry/TankPledgeBakeryWeighRegisters.h"

#include "core/MoneyText.h"
#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"

#include <algorithm>

namespace zuvenika {

namespace {

// Whole amounts grouped in the English form, without a currency: "25,000".
QString tankPledgeWhole(double amount)
{
    return moneyText(amount, {.decimals = 0});
}

// A stock change shows on the inventory page at once, not at its next timed refresh.
void tankPledgeRefreshInventory(QWidget* page)
{
    // The cast gives null for a null page or one of another class, so a register opened from
    // elsewhere skips the refresh.
    if (auto* inventory = qobject_cast<InventoryPage*>(page))
        inventory->refresh();
}

// Shared fallback text for the row actions, which change a record that already exists; the form
// actions that add a record do not set it.
constexpr char kNothingChanged[] = "Nothing was changed.";

} // namespace

namespace tank_dip {

using Dip = BulkTankDipReconciliation;
// The values are positions in kInputs, from Tank at 0 to the Log button at 5. An input added or
// moved there needs the same change here, or kBindings would fill the wrong member.
enum Field { Tank, Opening, Deliveries, Dispensed, Closing, Log };

// Physical dip minus book figure, so a loss is negative: with 8,500 L expected and a dip of 8,490
// L the result is -10. Swapping the operands would turn every loss into a gain on screen.
double variance(const Dip& d)
{
    return d.closing_physical_dip_liters - tankDipExpectedLiters(d);
}

QString litres(double value)
{
    // Gives one grouped decimal and the unit, as in "8,490.0 L". The variance texts use
    // industry::fixed and add their own unit.
    return moneyText(value, {.decimals = 1}) + QStringLiteral(" L");
}

// clang-format off
constexpr RegisterAction kLog{.text = "  Log Tank Dip (TNK)", .glyph = 0xF067};
// Entries stand in the order of the Field enum. The button entry refers to the same kLog object
// that the action below names, so the form and the action share one definition.
constexpr RegisterField kInputs[] = {
    // Wide enough for the sample tank whole in the form's bold face.
    {.value = "Underground PMS Tank #1", .stretch = 2, .minimumWidth = 240},
    {.kind = FieldKind::Number, .text = "Open ", .maximum = 10000000, .start = 10000, .suffix = "L"},
    {.kind = FieldKind::Number, .text = "+In ", .maximum = 10000000, .start = 0, .suffix = "L"},
    {.kind = FieldKind::Number, .text = "-Sold ", .maximum = 10000000, .start = 1500, .suffix = "L"},
    {.kind = FieldKind::Number, .text = "Dip ", .maximum = 10000000, .start = 8490, .suffix = "L"},
    {.kind = FieldKind::Action, .action = &kLog}};
// The currency has no input and comes from RecordSource::Currency. The dip number is not bound
// either, yet the success title reads it, so it must be on the record once the save returns.
constexpr RecordBinding<Dip> kBindings[] = {
    {Tank, &Dip::tank_name}, {Opening, &Dip::opening_dip_liters}, {Deliveries, &Dip::deliveries_added_liters},
    {Dispensed, &Dip::metered_dispensed_liters}, {Closing, &Dip::closing_physical_dip_liters},
    {RecordSource::Currency, &Dip::currency}};
// There is no action column here: a dip is logged from the form and its row offers no further
// step.
constexpr RecordColumn<Dip> kColumns[] = {
    {{"Dip #"}, {.member = &Dip::dip_number, .look = CellLook::Number}},
    {{"Tank Identifier", ColumnFit::Stretch}, {.member = &Dip::tank_name}},
    {{"Expected Book Closing"}, {.text = [](const Dip& d) { return litres(tankDipExpectedLiters(d)); }}},
    {{"Physical Dip"}, {.text = [](const Dip& d) { return litres(d.closing_physical_dip_liters); }}},
    {{"Variance & Shrinkage Status"}, {.text = [](const Dip& d) {
         // The wording, the colour below and the action's warnsWhen all ask tankDipShrinkage, so a
         // row cannot read as within tolerance and be coloured as a loss. A change to the
         // tolerance belongs in that function, not here.
         return QStringLiteral("%1 L (%2)").arg(industry::fixed(variance(d), 1),
             tankDipShrinkage(d) ? QStringLiteral("ABNORMAL SHRINKAGE") : QStringLiteral("WITHIN TOLERANCE")); },
     .look = CellLook::Status,
     .colourOf = [](const Dip& d) { return tankDipShrinkage(d) ? "#DC2626" : "#059669"; }}}};
// The record goes to the store as the form filled it, with no prepare step, because the variance
// is worked out from its members whenever it is shown and is not set here.
constexpr RecordAction<Dip> kActions[] = {
    {.button = &kLog, .saveWithError = &VaultDatabase::recordBulkTankDipReconciliation,
     .refusedTitle = "Tank Dip Blocked", .doneTitle = {"Tank Dip Recorded \u2014 %1", &Dip::dip_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Dip& d) {
         return QStringLiteral("Variance: %1 L").arg(industry::fixed(variance(d), 1)); }},
     .warnsWhen = &tankDipShrinkage}};

const industry::DialogSpec<Dip> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Bulk Fuel, LPG Sphere & Borehole Water Tank Dip-Stick Reconciliation (TNK-DIP)",
        .minimum = {950, 620},
        .headerText = "Daily Tank Dip-Stick Volume vs Metered Sales Dispensed \u2014 Evaporation & Leak Detection",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .spacing = 8},
        .rowHeight = 46,
        .family = &FamilyRegistry::bulkTankDipLogs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getBulkTankDipLogs}};
// clang-format on

} // namespace tank_dip

namespace pledge {

using Ticket = CollateralPledgeTicket;
// Positions in kInputs, ending with the Disburse button at 6. Keep both in the same order.
enum Field { Pledgor, IdNumber, Collateral, Serial, Advance, Fee, Disburse };
// Positions in kColumns. Action must stay the index of the "Vault Action" column, 5, because the
// row buttons are placed by it.
enum Column { Number, PledgorId, Pledged, Principal, Status, Action };

// Decides two things at once: whether Redeem and Forfeit are offered, and whether the action cell
// stays blank for them. The match is exact and case-sensitive, so the store must write this very
// word.
bool inCustody(const Ticket& t)
{
    return t.status == QLatin1String("in_vault_custody");
}

// The appraisal the counter offers against: the advance with its margin.
bool appraise(RegisterDialog&, Ticket& t)
{
    // The value is derived and not typed in: an advance of 25,000 gives an appraisal of 36,250.
    // Whatever the member held before is overwritten.
    t.appraised_market_value = t.principal_disbursed * 1.45;
    // This step has no ground for refusal; a rejected pledge is reported by the store call that
    // follows.
    return true;
}

// Runs after appraise, so the ticket already carries its appraised value when the store receives
// it.
bool disburse(RegisterDialog& d, Ticket& t, QString* posted, QString* error)
{
    JournalEntry journal;
    // The store fills the journal through the pointer. Its entry number is then handed back as the
    // posted reference, which the success detail places in "Booked GL 1350 (%1)".
    const bool stored = d.store().issueCollateralPledgeTicket(d.tenant(), t, QStringLiteral("Cash"), &journal, error);
    *posted = journal.entry_number;
    // The reference is copied out whether or not the call succeeded, so the returned bool, not a
    // filled reference, tells success.
    return stored;
}

// Shares its store call with forfeit; the word "redeem" selects the outcome. The payment method is
// fixed to industry::kMPesa, while the advance was paid out as "Cash".
bool redeem(RegisterDialog& d, Ticket& t, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // The ticket is identified by its id alone, so edits made to the record in memory are not sent
    // to the store.
    const bool stored = d.store().redeemOrForfeitPledgeTicket(d.tenant(), t.id, QStringLiteral("redeem"),
                                                              QString::fromUtf8(industry::kMPesa), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// Has no posted argument because a forfeiture asks for no receipt: the store gets a null pointer
// in that place. This is why the action is set through .store and not .post.
bool forfeit(RegisterDialog& d, Ticket& t, QString* error)
{
    return d.store().redeemOrForfeitPledgeTicket(d.tenant(), t.id, QStringLiteral("forfeit"), QStringLiteral("Cash"),
                                                 nullptr, error);
}

// clang-format off
constexpr RegisterAction kDisburse = industry::primaryAction("  Disburse Pledge");
constexpr RegisterAction kRedeem{.text = "Redeem"};
constexpr RegisterAction kForfeit{.text = "Forfeit -> Stock", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// The four text inputs are marked to be cleared after a write, as they belong to one pledgor and
// one item. The advance and fee are not marked. The advance starts from a minimum of 100.
constexpr RegisterField kInputs[] = {
    {.text = "Pledgor Full Name", .stretch = 2, .minimumWidth = 160, .clearedAfterWrite = true},
    {.text = "National ID / Passport", .stretch = 1, .minimumWidth = 160, .clearedAfterWrite = true},
    {.text = "Collateral Item (e.g. ThinkPad T14 / 18K Gold Chain)", .stretch = 2, .minimumWidth = 220,
     .clearedAfterWrite = true},
    {.text = "Serial / IMEI / Hallmark", .stretch = 1, .minimumWidth = 170, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Adv: ", .minimum = 100, .maximum = 99999999, .start = 25000, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Fee: ", .maximum = 9999999, .start = 3500, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kDisburse}};
// The appraised value is missing here on purpose of the flow: no input supplies it, and appraise
// sets it before the ticket is stored.
constexpr RecordBinding<Ticket> kBindings[] = {
    {Pledgor, &Ticket::pledgor_name}, {IdNumber, &Ticket::pledgor_id_number},
    {Collateral, &Ticket::collateral_description}, {Serial, &Ticket::serial_or_hallmark},
    {Advance, &Ticket::principal_disbursed}, {Fee, &Ticket::storage_fee_amount},
    {RecordSource::Currency, &Ticket::currency}};
// The order must follow the Column enum; a column inserted before the last one moves the place
// where the row buttons belong.
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number, .look = CellLook::Number}},
    {{"Pledgor & ID"}, {.text = [](const Ticket& t) {
         // Without an ID the name stands alone, which avoids empty brackets. The two-argument
         // arg() fills both places in one pass, so a typed name that contains "%2" is left as it
         // is.
         return t.pledgor_id_number.isEmpty() ? t.pledgor_name
                                              : QStringLiteral("%1 (%2)").arg(t.pledgor_name, t.pledgor_id_number); }}},
    {{"Pledged Collateral", ColumnFit::Stretch}, {.text = [](const Ticket& t) {
         // The serial follows the same rule, in square brackets, and is dropped when empty.
         return t.serial_or_hallmark.isEmpty()
             ? t.collateral_description
             : QStringLiteral("%1 [%2]").arg(t.collateral_description, t.serial_or_hallmark); }}},
    {{"Principal + Custody Fee"}, {.text = [](const Ticket& t) {
         // An advance of 25,000 with a fee of 3,500 reads "25,000 + 3,500 = 28,500" after the
         // currency. A negative fee is counted as zero in the total, so the sum never falls below
         // the principal.
         return QStringLiteral("%1 %2 + %3 = %4").arg(t.currency, tankPledgeWhole(t.principal_disbursed),
             tankPledgeWhole(t.storage_fee_amount),
             tankPledgeWhole(t.principal_disbursed + std::max(t.storage_fee_amount, 0.0))); }}},
    {{"Status"}, {.member = &Ticket::status}},
    {{"Vault Action", ColumnFit::Painted}, {.text = [](const Ticket& t) {
         // Blank while the buttons occupy the cell. After custody, any status other than
         // "redeemed" falls through to the retail stock text, so a new status word needs its own
         // branch here.
         return inCustody(t) ? QString()
             : t.status == QLatin1String("redeemed") ? QStringLiteral("\u2713 Redeemed")
                                                     : QStringLiteral("\u2713 In Retail Stock"); }},
     RecordSteps::Buttons::Packed}};
// Disburse works from the form and runs appraise first. Redeem and Forfeit work on a saved row,
// sit in the Action column, and are offered while inCustody holds, so a settled ticket shows
// neither.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kDisburse, .prepare = &appraise, .post = &disburse, .refusedTitle = "Pledge Blocked",
     .doneTitle = {"Pledge Issued \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.format = "Booked GL 1350 (%1)", .posted = true}},
    {.button = &kRedeem, .column = Action, .offered = &inCustody, .keepRows = true, .post = &redeem,
     .refusedTitle = "Pledge Blocked", .fallback = kNothingChanged,
     .doneTitle = {"Pledge Redeemed \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Ticket&, const QString& receipt) {
         // The receipt number can be empty, and then the detail stops at the principal instead of
         // ending in a label with nothing after it.
         return receipt.isEmpty() ? QStringLiteral("Principal recovered")
                                  : QStringLiteral("Principal recovered \u00B7 Fee Receipt ") + receipt; }},
     .pageChanges = true},
    {.button = &kForfeit, .column = Action, .offered = &inCustody, .keepRows = true, .store = &forfeit,
     .refusedTitle = "Pledge Blocked", .fallback = kNothingChanged,
     .doneTitle = {"Forfeited to Stock \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {"Added sellable catalog unit + serial record."}, .pageChanges = true}};

// Supplies refreshPage, which the tank register does without: a forfeited item becomes sellable
// stock that the inventory page has to show.
const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Pawnshop / Collateralized Micro-Pledge & Buy-Back Custody Vault (PWN-PLG)",
        .minimum = {1020, 660},
        .headerText = "Collateralized Micro-Pledge Advances (GL 1350), Custody Fees & Forfeiture to Retail Stock",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 44,
        .family = &FamilyRegistry::collateralPledgeTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getCollateralPledgeTickets},
    .refreshPage = &tankPledgeRefreshInventory};
// clang-format on

} // namespace pledge

namespace bakery {

using Batch = BakeryKitchenYieldBatch;
// Positions in kInputs, with the button last at 5; kBindings relies on them.
enum Field { Product, Plan, Actual, Price, Markdown, LogBake };
// Positions in kColumns; Action, 5, is the "Shelf Action" column that holds the row buttons.
enum Column { Number, ProductName, Yield, Prices, Status, Action };

// Guards the markdown button. Once a batch has left this status the markdown is no longer offered.
bool fresh(const Batch& b)
{
    return b.status == QLatin1String("fresh_on_shelf");
}

// Wider than fresh: any status but "day_closed" counts as open, so a batch that is no longer fresh
// can still be closed. Closing does not depend on a markdown having been made.
bool open(const Batch& b)
{
    return b.status != QLatin1String("day_closed");
}

double yieldPercent(const Batch& b)
{
    // A plan of 60 with 58 produced gives 96.7 %. A plan of zero, or one too small to divide by,
    // counts as 100 %. There is no upper limit, so 66 from a plan of 60 gives 110 %.
    return b.expected_yield_units > 0.001 ? b.actual_produced_units / b.expected_yield_units * 100 : 100;
}

// The evening price the shelf takes: never more than 90 % off, never above the regular price.
double markdownPrice(const Batch& b)
{
    // A price of 220 with 35 % off gives 143. A stored 95 % is treated as 90 % and gives 22, and a
    // negative percentage leaves the price at 220.
    return b.regular_selling_price * (1 - std::clamp(b.evening_markdown_percent, 0.0, 90.0) / 100);
}

// The cost the kitchen books against a bake: a fixed share of its shelf price.
bool costed(RegisterDialog&, Batch& b)
{
    // A price of 220 gives a unit cost of 99. It is based on the regular price, so a later
    // markdown does not alter it.
    b.unit_production_cost = b.regular_selling_price * 0.45;
    return true;
}

bool markDown(RegisterDialog& d, Batch& b, QString* error)
{
    return d.store().applyBakeryEveningMarkdownOrClose(d.tenant(), b.id, QStringLiteral("markdown"), 0.0, error);
}

// Called with the answers to kUnsold. The unnamed string argument is the posted reference, which
// stays untouched because closing a day reports no document number.
bool closeDay(RegisterDialog& d, Batch& b, std::span<const RecordSteps::Answer> answers, QString*, QString* error)
{
    // answers[0] is the unsold count, the single prompt in kUnsold. The index is not checked, so
    // the prompt must exist, and a prompt placed before it would shift the number.
    return d.store().applyBakeryEveningMarkdownOrClose(d.tenant(), b.id, QStringLiteral("day_closed"),
                                                       answers[0].number, error);
}

// clang-format off
constexpr RegisterAction kLog = industry::primaryAction("  Log Fresh Bake");
constexpr RegisterAction kMarkdown{.text = "Eve Markdown", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterAction kClose{.text = "Close Day"};
// Plan and actual start at 1, so a batch entered here does not reach the zero-plan case in
// yieldPercent. The markdown range of 5 to 90 lies within the limits that markdownPrice applies.
constexpr RegisterField kInputs[] = {
    {.text = "Baked / Kitchen Product (e.g. Artisan Sourdough Loaf, Croissant Tray)", .stretch = 2,
     .minimumWidth = 260, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Plan: ", .minimum = 1, .maximum = 99999, .start = 60, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Actual: ", .minimum = 1, .maximum = 99999, .start = 58, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Price: ", .minimum = 1, .maximum = 999999, .start = 220, .decimals = 0},
    {.kind = FieldKind::Number, .minimum = 5, .maximum = 90, .start = 35, .decimals = 0, .suffix = "% Eve Off"},
    {.kind = FieldKind::Action, .action = &kLog}};
// The production cost has no input; costed derives it from the price bound here, so it must run
// after the bindings are read.
constexpr RecordBinding<Batch> kBindings[] = {
    {Product, &Batch::product_name}, {Plan, &Batch::expected_yield_units}, {Actual, &Batch::actual_produced_units},
    {Price, &Batch::regular_selling_price}, {Markdown, &Batch::evening_markdown_percent},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number, .look = CellLook::Number}},
    {{"Product", ColumnFit::Stretch}, {.member = &Batch::product_name}},
    {{"Actual / Plan (Yield %)"}, {.text = [](const Batch& b) {
         // Reads "58 / 60 (96.7%)". The last percent sign is literal because no digit follows it.
         return QStringLiteral("%1 / %2 (%3%)").arg(industry::fixed(b.actual_produced_units, 0),
             industry::fixed(b.expected_yield_units, 0), industry::fixed(yieldPercent(b), 1)); }}},
    {{"Regular -> Eve Price"}, {.text = [](const Batch& b) {
         // The evening price is shown in whole units here, while the markdown message gives two
         // decimals: a price of 45 at 35 % off is 29.25 there and 29 in the row.
         return QStringLiteral("%1 %2 -> %3 (-%4%)").arg(b.currency, tankPledgeWhole(b.regular_selling_price),
             tankPledgeWhole(markdownPrice(b)), industry::fixed(b.evening_markdown_percent, 0)); }}},
    {{"Status"}, {.member = &Batch::status}},
    {{"Shelf Action", ColumnFit::Painted}, {.text = [](const Batch& b) {
         // Blank as long as the batch is open, since Close Day is then still offered in this cell.
         return open(b) ? QString() : QStringLiteral("\u2713 Day Closed"); }},
     RecordSteps::Buttons::Packed}};
// The position of a prompt is its index in the answers given to closeDay.
constexpr RecordPrompt<Batch> kUnsold[] = {
    {.kind = RecordPrompt<Batch>::Kind::Whole, .title = {"Close Bakery Day \u2014 %1", &Batch::batch_number},
     .label = "Unsold units cleared to staff meals / donation:", .maximum = 99999, .decimals = 0}};
// Log runs costed before the save, so the cost is stored with the batch. Markdown and Close Day
// use different guards, fresh and open, so both can appear on a fresh row. Close Day goes through
// .answered because it needs the prompted count.
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kLog, .prepare = &costed, .saveWithError = &VaultDatabase::logBakeryKitchenYieldBatch,
     .refusedTitle = "Bake Batch Blocked", .doneTitle = {"Fresh Bake Stocked \u2014 %1", &Batch::batch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
         return QStringLiteral("Yield: %1%").arg(industry::fixed(yieldPercent(b), 1)); }},
     .pageChanges = true},
    {.button = &kMarkdown, .column = Action, .offered = &fresh, .keepRows = true, .store = &markDown,
     .refusedTitle = "Bake Batch Blocked", .fallback = kNothingChanged,
     .doneTitle = {"Evening Markdown Active \u2014 %1", &Batch::batch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
         return QStringLiteral("POS Price set to ") + industry::money(markdownPrice(b), b.currency, 2); }},
     .pageChanges = true},
    {.button = &kClose, .column = Action, .offered = &open, .keepRows = true,
     .refusedTitle = "Bake Batch Blocked", .fallback = kNothingChanged,
     .doneTitle = {"Day Closed \u2014 %1", &Batch::batch_number},
     .doneDetail = {"Restored regular morning catalog price."}, .pageChanges = true,
     .prompts = kUnsold, .answered = &closeDay}};

// Logging, markdown and closing are all marked pageChanges, and refreshPage names the function
// that brings the inventory page up to date.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)",
        .minimum = {1000, 640},
        .headerText = "Morning Bake Yield Efficiency %, 1-Click Evening Markdown Pricing & Day-End Clearance",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 44,
        .family = &FamilyRegistry::bakeryKitchenYieldBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getBakeryKitchenYieldBatches},
    .refreshPage = &tankPledgeRefreshInventory};
// clang-format on

} // namespace bakery

namespace weighment {

using Weighment = CooperativeDailyWeighmentRecord;
// Positions in kInputs, with the button last at 7.
enum Field { Member, Farmer, Commodity, Morning, Evening, Rate, Deduction, LogWeighment };
// Positions in kColumns; Action, 5, must remain the index of the payout column.
enum Column { Number, MemberFarmer, TotalKg, Gross, Net, Action };

// While this holds, the row offers Pay Farmer; afterwards the same cell names the settlement
// voucher. Offering and text share the test so they cannot overlap.
bool accumulating(const Weighment& w)
{
    return w.status == QLatin1String("accumulating");
}

// The payout amount is not passed: the store receives the record's id and the payment method and
// fills the bill. The bill's reference becomes the posted text shown as "Voucher %1".
bool payFarmer(RegisterDialog& d, Weighment& w, QString* posted, QString* error)
{
    ExpenseBill bill;
    const bool stored = d.store().settleCooperativeFarmerPayout(d.tenant(), w.id, QString::fromUtf8(industry::kMPesa),
                                                                &bill, error);
    *posted = bill.ref_number;
    return stored;
}

// Serves both the table column and the message after logging, so the two show the same weight, for
// example "80.0 kg" for a total of 80.
QString kilos(const Weighment& w)
{
    return industry::fixed(cooperativeTotalKg(w), 1) + QStringLiteral(" kg");
}

// clang-format off
constexpr RegisterAction kLog = industry::primaryAction("  Log Weighment");
constexpr RegisterAction kPay{.text = "Pay Farmer"};
constexpr RegisterChoice kCommodities[] = {{"Raw Milk"}, {"Green Tea Leaf"}, {"Coffee Cherry"}, {"Macadamia"}};
constexpr RegisterField kInputs[] = {
    {.text = "Member # (e.g. MBR-0142)", .stretch = 1, .minimumWidth = 96, .clearedAfterWrite = true},
    {.text = "Farmer Full Name", .stretch = 2, .minimumWidth = 110, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .choices = kCommodities},
    {.kind = FieldKind::Number, .text = "AM: ", .maximum = 99999, .start = 42.5, .decimals = 1, .suffix = " kg"},
    {.kind = FieldKind::Number, .text = "PM: ", .maximum = 99999, .start = 37.5, .decimals = 1, .suffix = " kg"},
    {.kind = FieldKind::Number, .text = "Rate: ", .minimum = 1, .maximum = 99999, .start = 55},
    {.kind = FieldKind::Number, .text = "Ded: ", .maximum = 9999999, .start = 800, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kLog}};
// The commodity is bound with RecordRead::Shown. The member is later printed as it stands beside
// the farmer's name, so it has to hold readable text and not a list position.
constexpr RecordBinding<Weighment> kBindings[] = {
    {Member, &Weighment::member_code}, {Farmer, &Weighment::farmer_name},
    {Commodity, &Weighment::commodity_type, RecordRead::Shown}, {Morning, &Weighment::morning_kg},
    {Evening, &Weighment::evening_kg}, {Rate, &Weighment::rate_per_kg},
    {Deduction, &Weighment::agro_store_advance_deducted}, {RecordSource::Currency, &Weighment::currency}};
constexpr RecordColumn<Weighment> kColumns[] = {
    {{"Ref #"}, {.member = &Weighment::cumulator_number, .look = CellLook::Number}},
    {{"Member & Farmer", ColumnFit::Stretch}, {.text = [](const Weighment& w) {
         return QStringLiteral("%1 \u00B7 %2 (%3)").arg(w.member_code, w.farmer_name, w.commodity_type); }}},
    {{"AM + PM Total kg"}, {.text = &kilos}},
    {{"Gross - Store Adv"}, {.text = [](const Weighment& w) {
         // For 80 kg at a rate of 55 with 800 deducted this reads "4,400 - 800" after the
         // currency. The result is left to the next column, which takes it from
         // cooperativeNetPayout.
         return QStringLiteral("%1 %2 - %3").arg(w.currency, tankPledgeWhole(w.rate_per_kg * cooperativeTotalKg(w)),
                                                 tankPledgeWhole(w.agro_store_advance_deducted)); }}},
    {{"Net Payout"}, {.text = [](const Weighment& w) { return industry::money(cooperativeNetPayout(w), w.currency, 2); }}},
    // As wide as a settled row's voucher reference, which the final text names whole.
    {{"Action", ColumnFit::Painted, 170}, {.text = [](const Weighment& w) {
         // The voucher comes from the record's settlement_bill_ref, not from the text payFarmer
         // returned, so it also appears for rows settled earlier.
         return accumulating(w) ? QString() : QStringLiteral("\u2713 ") + w.settlement_bill_ref; }}}};
constexpr RecordAction<Weighment> kActions[] = {
    {.button = &kLog, .saveWithError = &VaultDatabase::recordCooperativeDailyWeighment,
     .refusedTitle = "Weighment Blocked", .doneTitle = {"Weighment Logged \u2014 %1", &Weighment::cumulator_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Weighment& w) { return kilos(w); }}},
    {.button = &kPay, .column = Action, .offered = &accumulating, .keepRows = true, .post = &payFarmer,
     .refusedTitle = "Weighment Blocked", .fallback = kNothingChanged,
     .doneTitle = {"Farmer Settled \u2014 %1", &Weighment::cumulator_number},
     .doneDetail = {.format = "Voucher %1", .posted = true}}};

// Sets no refreshPage, and neither of its actions is marked pageChanges. An action added here that
// alters stock would need both.
const industry::DialogSpec<Weighment> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Cooperative / SACCO Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)",
        .minimum = {1020, 640},
        .headerText = "Farmer Morning + Evening Weighments (kg), Agro-Input Store Deductions & Net Payout Settlement",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 44,
        .family = &FamilyRegistry::cooperativeWeighments}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getCooperativeWeighments}};
// clang-format on

} // namespace weighment

// The kSpec objects are const at namespace scope and so private to this source file; these
// references are the names other code uses. They are const and not constexpr, so do not count on
// their contents from another file's static initialiser.
const industry::DialogSpec<BulkTankDipReconciliation>& kBulkTankDipRegister = tank_dip::kSpec;
const industry::DialogSpec<CollateralPledgeTicket>& kCollateralPledgeRegister = pledge::kSpec;
const industry::DialogSpec<BakeryKitchenYieldBatch>& kBakeryYieldRegister = bakery::kSpec;
const industry::DialogSpec<CooperativeDailyWeighmentRecord>& kCooperativeWeighmentRegister = weighment::kSpec;

} // namespace zuvenika

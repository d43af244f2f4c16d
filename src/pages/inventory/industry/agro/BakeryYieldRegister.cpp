/*
 * Lets the bakery log a bake, mark it down in the evening and close its day, all described as
 * constant tables handed to the shared register dialog. kBindings carries the inputs into a batch,
 * costed adds the production cost and AgroVault stores it. After that the two row buttons act on a
 * stored batch by its id, and its status decides which of them is offered. The column texts and
 * the done messages use the same yield and price helpers, so their figures agree.
 */
#include "pages/inventory/industry/agro/BakeryYieldRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"
#include "ui/StatusWords.h"

#include <algorithm>

namespace zuvenika {

namespace bakery {

using Batch = BakeryKitchenYieldBatch;
// The values follow the order of kInputs, and kBindings uses them to tie an input to a batch
// member. An input inserted or moved there has to be inserted or moved here too.
enum Field { Product, Plan, Actual, Price, Markdown, LogBake };
// Action must stay the position of "Shelf Action" in kColumns, counted from 0, because kActions
// places the row buttons by it.
enum Column { Number, ProductName, Yield, Prices, Status, Action };

// Gates the markdown button: a batch in any other status no longer offers it.
bool fresh(const Batch& b)
{
    return b.status == QLatin1String(kBakeryKitchenYieldBatchFreshOnShelf);
}

// Tests for "not closed" instead of listing the open statuses, so a batch can be closed whether or
// not it was marked down first.
bool open(const Batch& b)
{
    return b.status != QLatin1String(kBakeryKitchenYieldBatchDayClosed);
}

double yieldPercent(const Batch& b)
{
    // A plan of 0.001 or less counts as 100 %, which keeps a zero plan out of the division. With
    // 58 baked of 60 planned the result is about 96.7.
    return b.expected_yield_units > 0.001 ? b.actual_produced_units / b.expected_yield_units * 100 : 100;
}

// The evening price the shelf takes: never more than 90 % off, never above the regular price.
double markdownPrice(const Batch& b)
{
    // The percent is clamped before it becomes a factor: 220 at 35 % gives 143, and a stored 120 %
    // would count as 90 % and give 22.
    return b.regular_selling_price * (1 - std::clamp(b.evening_markdown_percent, 0.0, 90.0) / 100);
}

// The cost the kitchen books against a bake: a fixed share of its shelf price.
bool costed(RegisterDialog&, Batch& b)
{
    // A price of 220 gives a cost of 99. The form has no cost input, so this step supplies the
    // value before the batch is saved.
    b.unit_production_cost = b.regular_selling_price * 0.45;
    return true;
}

bool markDown(RegisterDialog& d, Batch& b, QString* error)
{
    // One vault call serves both markdown and closing, told apart by the mode text. No unsold
    // units are asked for here, so 0.0 fills that argument. The percent is not passed, since it
    // was entered when the bake was logged.
    return d.face<AgroVault>().applyBakeryEveningMarkdownOrClose(d.tenant(), b.id, QStringLiteral("markdown"), 0.0, error);
}

bool closeDay(RegisterDialog& d, Batch& b, std::span<const RecordSteps::Answer> answers, QString*, QString* error)
{
    // kUnsold holds a single prompt, so answers[0] is the unsold count; a prompt placed before it
    // would shift the index.
    return d.face<AgroVault>().applyBakeryEveningMarkdownOrClose(
        d.tenant(), b.id, QString::fromLatin1(kBakeryKitchenYieldBatchDayClosed), answers[0].number, error);
}

// clang-format off
constexpr RegisterAction kLog = industry::primaryAction("  Log Fresh Bake");
constexpr RegisterAction kMarkdown{.text = "Eve Markdown", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterAction kClose{.text = "Close Day"};
constexpr RegisterField kInputs[] = {
    {.text = "Baked / Kitchen Product (e.g. Artisan Sourdough Loaf, Croissant Tray)", .stretch = 2,
     .minimumWidth = 260, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Plan: ", .minimum = 1, .maximum = 99999, .start = 60, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Actual: ", .minimum = 1, .maximum = 99999, .start = 58, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Price: ", .minimum = 1, .maximum = 999999, .start = 220, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Evening Markdown", .minimum = 5, .maximum = 90, .start = 35, .decimals = 0, .suffix = "% Eve Off"},
    {.kind = FieldKind::Action, .action = &kLog}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Product, &Batch::product_name}, {Plan, &Batch::expected_yield_units}, {Actual, &Batch::actual_produced_units},
    {Price, &Batch::regular_selling_price}, {Markdown, &Batch::evening_markdown_percent},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number, .look = CellLook::Number}},
    {{"Product", ColumnFit::Stretch}, {.member = &Batch::product_name}},
    {{"Actual / Plan (Yield %)"}, {.text = [](const Batch& b) {
         // QString::arg replaces only a % followed by a digit, so the last percent sign is printed
         // as it is: 58 of 60 reads "58 / 60 (96.7%)".
         return QStringLiteral("%1 / %2 (%3%)").arg(industry::fixed(b.actual_produced_units, 0),
             industry::fixed(b.expected_yield_units, 0), industry::fixed(yieldPercent(b), 1)); }}},
    {{"Regular -> Eve Price"}, {.text = [](const Batch& b) {
         return QStringLiteral("%1 %2 -> %3 (-%4%)").arg(b.currency, inventory_register::wholeAmount(b.regular_selling_price),
             inventory_register::wholeAmount(markdownPrice(b)), industry::fixed(b.evening_markdown_percent, 0)); }}},
    {{"Status"}, {.text = [](const Batch& b) { return StatusWords::of(b.status); }}},
    {{"Shelf Action", ColumnFit::Painted}, {.text = [](const Batch& b) {
         // The text and the Close Day button both depend on open, so a row shows one or the other.
         return open(b) ? QString() : QStringLiteral("\u2713 Day Closed"); }},
     RecordSteps::Buttons::Packed}};
// The maximum equals the top of the Actual input, so even the largest bake can be entered as
// wholly unsold.
constexpr RecordPrompt<Batch> kUnsold[] = {
    {.kind = RecordPrompt<Batch>::Kind::Whole, .title = {"Close Bakery Day \u2014 %1", &Batch::batch_number},
     .label = "Unsold units cleared to staff meals / donation:", .maximum = 99999, .decimals = 0}};
// The first action belongs to the form and the other two to the rows. A fresh batch offers both
// row buttons, one with another open status only Close Day, and a closed one neither.
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kLog, .prepare = &costed, .saveWithError = &AgroVault::logBakeryKitchenYieldBatch,
     .refusedTitle = "Bake Batch Blocked", .doneTitle = {"Fresh Bake Stocked \u2014 %1", &Batch::batch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
         return QStringLiteral("Yield: %1%").arg(industry::fixed(yieldPercent(b), 1)); }},
     .pageChanges = true},
    {.button = &kMarkdown, .column = Action, .offered = &fresh, .keepRows = true, .store = &markDown,
     .refusedTitle = "Bake Batch Blocked", .fallback = inventory_register::kNothingChanged,
     .doneTitle = {"Evening Markdown Active \u2014 %1", &Batch::batch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
         return QStringLiteral("POS Price set to ") + industry::money(markdownPrice(b), b.currency, 2); }},
     .pageChanges = true},
    {.button = &kClose, .column = Action, .offered = &open, .keepRows = true,
     .refusedTitle = "Bake Batch Blocked", .fallback = inventory_register::kNothingChanged,
     .doneTitle = {"Day Closed \u2014 %1", &Batch::batch_number},
     .doneDetail = {"Restored regular morning catalog price."}, .pageChanges = true,
     .prompts = kUnsold, .answered = &closeDay}};

// constinit makes the compiler reject any entry that needs work at run time, so the spec is
// complete before dynamic initialisation starts.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {1000, 640},
        .headerText = "Morning Bake Yield Efficiency %, 1-Click Evening Markdown Pricing & Day-End Clearance",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 44,
        .family = &FamilyRegistry::bakeryKitchenYieldBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getBakeryKitchenYieldBatches},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace bakery

const industry::DialogSpec<BakeryKitchenYieldBatch>& kBakeryYieldRegister = bakery::kSpec;

ZUVENIKA_REGISTER_RUN(kBakeryYieldRegister);

} // namespace zuvenika

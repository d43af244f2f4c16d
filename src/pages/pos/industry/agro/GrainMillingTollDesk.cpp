/*
 * Sets up the desk that logs grain milling runs, either toll milling for a customer's fee or the
 * shop's own grain turned into stock. Typed weights fill a run record through the bindings, while
 * the yield label is worked out from the same controls. The button sends the record and the chosen
 * pay mode to the store through logRun, and the changed hook reloads the sale screen's catalogue.
 * The mode stored on the run decides the wording of the table and of the done message.
 */
#include "pages/pos/industry/agro/GrainMillingTollDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/PosPage.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/agro/AgroVault.h"

#include <algorithm>

namespace zuvenika {

namespace milling_desk {

using Run = GrainMillingTollAndBranRun;
// The order matches kInputs entry for entry. PayMode, Yield and Log have no binding: logRun reads
// the pay mode straight from the form, the yield is only displayed, and Log is the button.
enum Field { Mode, Customer, Raw, Flour, Bran, Fee, PayMode, Yield, Log };

// The text must equal the stored value of the first entry in kModes. A run with another mode is
// shown as own-grain milling.
bool toll(const Run& r)
{
    return r.run_mode == QLatin1String("customer_toll_milling");
}


// As typed: the grain box never reads below 1 kg, the label never divides by less than 0.1.
QString typedYield(const RegisterDialog&, const RegisterFormFields& f)
{
    // Flour and bran both count as extracted: the starting 76 and 12 kg from 90 kg give 88 / 90 *
    // 100, shown as 97.8%.
    const double yield = (f.value(Flour) + f.value(Bran)) / std::max(f.value(Raw), 0.1) * 100;
    return QStringLiteral("Calculated Total Extraction Yield: %1%").arg(desk_kit::ungroupedFigure(yield, 1));
}

// The fee receipted the way the form shows at the click.
bool logRun(RegisterDialog& d, Run& r, QString* posted, QString* error)
{
    // The pay mode travels beside the run, as no binding puts it on the record. The receipt number
    // is copied out even when the store refuses, so the caller has to go by the returned flag.
    FinancialDocument receipt;
    const bool stored =
        d.face<AgroVault>().recordGrainMillingTollOrBranRun(d.tenant(), r, d.fields().text(PayMode, true), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// Flour and bran taken into stock show on the sale screen's catalogue at once.
void catalogueChanged(RegisterDialog& d)
{
    // The hook is not told which run was logged, so it cannot tell a toll run from own-grain
    // milling and reloads for either.
    deskSale(d).page().reloadCatalog();
}

// clang-format off
constexpr RegisterAction kLog{.text = "  Log Milling Run", .glyph = 0xF067};
// The second text of a pair is what the record stores and what toll compares; rewording the first
// changes only the list.
constexpr RegisterChoice kModes[] = {
    {"Walk-In Toll Milling (Service Receipt)", "customer_toll_milling"},
    {"Own-Grain Milling (Flour + Bran Stock)", "own_grain_production"}};
constexpr RegisterChoice kPayModes[] = {{"Cash"}, {"M-Pesa"}, {"Bank Transfer"}};
// Fee and pay mode share row 2, column 1 under one label. Raw grain and flour cannot go below 1
// kg, while bran and fee set no minimum of their own.
constexpr RegisterField kInputs[] = {
    // The mode reads whole: a list with stored values would otherwise give up its width to the row.
    {.kind = FieldKind::Choice, .label = "Milling Mode:", .column = 1, .columnSpan = 2, .choices = kModes,
     .minimumWidth = 360},
    {.text = "Customer Name or Production Batch Ref", .label = "Customer / Batch *:", .column = 4, .columnSpan = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .label = "Raw Grain In:", .row = 1, .column = 1, .minimum = 1, .maximum = 100000,
     .start = 90, .suffix = " kg"},
    {.kind = FieldKind::Number, .label = "Flour Output:", .row = 1, .column = 3, .minimum = 1, .maximum = 100000,
     .start = 76, .suffix = " kg"},
    {.kind = FieldKind::Number, .label = "Bran Byproduct:", .row = 1, .column = 5, .maximum = 100000, .start = 12,
     .suffix = " kg"},
    {.kind = FieldKind::Money, .text = "", .label = "Toll Fee & Pay Mode:", .row = 2, .column = 1, .columnSpan = 2,
     .maximum = 500000, .start = 350},
    {.kind = FieldKind::Choice, .row = 2, .column = 1, .choices = kPayModes, .caption = "Paid by"},
    {.kind = FieldKind::Label, .row = 2, .column = 3, .columnSpan = 2,
     .style = "font-size: 12px; font-weight: 800; color: #16A34A; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 5, .alignRight = true, .action = &kLog}};
// The inputs typedYield reads. One added to that formula has to be listed here too, or the label
// would go stale when it changes.
constexpr int kWatched[] = {Raw, Flour, Bran};
constexpr RecordSteps::Live kLive[] = {{Yield, kWatched, &typedYield}};
constexpr int kStretch[] = {1, 1, 4, 1};
constexpr RecordBinding<Run> kBindings[] = {
    {Mode, &Run::run_mode}, {Customer, &Run::customer_or_batch_name}, {Raw, &Run::raw_grain_input_kg},
    {Flour, &Run::main_flour_or_oil_output_kg}, {Bran, &Run::bran_or_cake_byproduct_kg},
    {Fee, &Run::toll_fee_charged}, {RecordSource::Currency, &Run::currency}};
// A stored run's yield comes from grainMillingYieldPercent, since typedYield needs the open form.
// The last column shows receipt number and fee for a toll run only; an own-grain run gets the
// stock wording instead.
constexpr RecordColumn<Run> kColumns[] = {
    {{"Run #"}, {.member = &Run::run_number}},
    {{"Mode \u00B7 Customer / Batch", ColumnFit::Stretch}, {.text = [](const Run& r) {
         return (toll(r) ? QStringLiteral("[TOLL] ") : QStringLiteral("[OWN] ")) + r.customer_or_batch_name; }}},
    {{"Raw -> Flour + Bran"}, {.text = [](const Run& r) {
         return QStringLiteral("%1 -> %2 + %3 kg").arg(desk_kit::ungroupedFigure(r.raw_grain_input_kg, 1),
                                                       desk_kit::ungroupedFigure(r.main_flour_or_oil_output_kg, 1),
                                                       desk_kit::ungroupedFigure(r.bran_or_cake_byproduct_kg, 1)); }}},
    {{"Yield %"}, {.text = [](const Run& r) { return desk_kit::ungroupedFigure(grainMillingYieldPercent(r), 1) + QStringLiteral("%"); }}},
    {{"Settlement / Stock"}, {.text = [](const Run& r) {
         return toll(r) ? QStringLiteral("\u2713 %1 (%2)").arg(r.receipt_doc_number,
                                                               industry::money(r.toll_fee_charged, r.currency))
                        : QStringLiteral("\u2713 Flour + Bran Taken Into Stock"); }}}};
// The done text is built from the run because the receipt number is used for toll milling only;
// for own grain it is ignored. pageChanges goes with the register's changed hook, which refreshes
// the catalogue.
constexpr RecordAction<Run> kActions[] = {
    {.button = &kLog, .post = &logRun, .refusedTitle = "Milling Run Blocked",
     .doneTitle = {"Milling Run Logged \u2014 %1", &Run::run_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Run& r, const QString& receipt) {
         return toll(r) ? QStringLiteral("Receipt ") + receipt : QStringLiteral("Flour & Bran added to stock"); }},
     .pageChanges = true}};
// clang-format on

} // namespace milling_desk

// Unlike a desk with only a form and a table, this one also sets live, which keeps the yield label
// current, and changed, which reaches the sale page. Being constinit, it accepts only constant
// parts, so startingSize must stay usable at compile time.
constinit const RecordRegister<GrainMillingTollAndBranRun> kGrainMillingTollDesk{
    .frame = desk_kit::startingSize(
        {.header = RegisterFrame::Header::Guide,
         .headerText = "Posho, Maize Flour & Oil Milling Toll & Yield Ledger",
         .captionText = "Record walk-in customer milling toll fees (issuing a POS receipt) OR mill your own raw grain "
                        "to automatically add finished flour and bran into stock.",
         .guideSteps = "Select milling mode, enter grain input kg, flour output kg, bran byproduct kg, and milling "
                       "fee \u2192 click 'Log Milling Run'.",
         .badgeGlyph = 0xF51E,
         .accent = "#16A34A",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = milling_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = milling_desk::kStretch,
                  .placeholdersWhole = true},
         .rowHeight = 46,
         .family = &FamilyRegistry::grainMillingRuns}),
    .columns = milling_desk::kColumns,
    .form = milling_desk::kBindings,
    .actions = milling_desk::kActions,
    .records = &AgroVault::getGrainMillingRuns,
    .opens = &industry::storePresent,
    .changed = &milling_desk::catalogueChanged,
    .live = milling_desk::kLive};

ZUVENIKA_DESK_RUN(kGrainMillingTollDesk);

} // namespace zuvenika

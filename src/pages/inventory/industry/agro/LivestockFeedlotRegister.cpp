/*
 * Builds the dialog that records a flock or herd at harvest and takes the dressed meat into stock.
 * The form fills a batch record by position, and the action passes it to the vault in a single
 * step. The grid derives survival, mortality, feed conversion and dressed yield from the stored
 * record each time, partly with the small helpers here and partly with functions shared with the
 * store. These helpers bound odd stored values so that a cell still shows a sensible figure.
 */
#include "pages/inventory/industry/agro/LivestockFeedlotRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"

#include <algorithm>

namespace zuvenika {

namespace {

using industry::fixed;

// Has to be a named array: it is passed to hintInTip as a template argument, and C++ does not
// accept a string literal there.
constexpr char kHouseTip[] = "Flock / Feedlot House Name (e.g. Broiler House B)";

} // namespace

namespace feedlot_batches {

using Batch = LivestockFeedlotFcrBatch;
// Positions in kInputs. House is also a template argument of the tip hook in kSpec.
enum Field { House, Heads, Deaths, Feed, LiveWeight };

// With 500 heads and 15 deaths, 485 are left. A negative death count is taken as zero, so it
// cannot raise the number above the starting herd, and more deaths than heads gives 0.
int survivors(const Batch& b)
{
    return std::max(b.initial_head_count - std::max(b.mortality_count, 0), 0);
}

// 15 deaths out of 500 give 3.0. An empty herd returns 0 instead of dividing by zero, and the
// 100.0 keeps the division from being done in whole numbers.
double mortalityPercent(const Batch& b)
{
    return b.initial_head_count >= 1 ? std::max(b.mortality_count, 0) * 100.0 / b.initial_head_count : 0;
}

// Gives back no document number, so the action uses it as store and not as post, and its closing
// message is made from the record.
bool harvest(RegisterDialog& d, Batch& b, QString* error)
{
    return d.face<AgroVault>().enrollOrHarvestLivestockFcrBatch(d.tenant(), b, true, error);
}

// clang-format off
constexpr RegisterAction kHarvest = industry::primaryAction("  Compute FCR && Harvest Stock");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Flock / house name", .stretch = 1,
     .width = RegisterField::Width::Expanding, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .minimum = 10, .maximum = 1000000, .start = 500, .suffix = " heads", .caption = "Head Count"},
    {.kind = FieldKind::Whole, .minimum = 0, .maximum = 100000, .start = 15, .suffix = " mort", .caption = "Mortalities"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000000, .start = 1850, .suffix = " kg feed", .caption = "Feed Used"},
    {.kind = FieldKind::Number, .minimum = 0.2, .maximum = 1200, .start = 2.1, .suffix = " kg/head", .caption = "Feed per Head"},
    {.kind = FieldKind::Action, .action = &kHarvest}};
// Head count and deaths are separate inputs with separate limits, so the form alone does not keep
// deaths below heads; survivors allows for that.
constexpr RecordBinding<Batch> kBindings[] = {
    {House, &Batch::flock_or_herd_title}, {Heads, &Batch::initial_head_count}, {Deaths, &Batch::mortality_count},
    {Feed, &Batch::total_feed_consumed_kg}, {LiveWeight, &Batch::average_live_harvest_weight_kg},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number}},
    {{"Flock / Feedlot House", ColumnFit::Stretch}, {.member = &Batch::flock_or_herd_title}},
    {{"Survival & Mortality %"}, {.text = [](const Batch& b) { return QStringLiteral("%1 / %2 (%3% mort)")
         .arg(survivors(b)).arg(b.initial_head_count).arg(fixed(mortalityPercent(b), 1)); }}},
    {{"FCR (Feed / Live kg)"}, {.text = [](const Batch& b) {
         return fixed(livestockFeedConversionRatio(b), 2) + QStringLiteral(" FCR"); }}},
    // The dressing the yield was reckoned at: the stored share within 10 and 100 %.
    {{"Dressed Cold-Room Yield"}, {.text = [](const Batch& b) {
         // The share is limited for display as well: a stored 5 shows as 10 % and a stored 120 as
         // 100 %, with no decimals.
         return QStringLiteral("\u2713 %1 kg taken in (%2 % dressing)")
             .arg(fixed(livestockDressedKg(b), 1), fixed(std::clamp(b.dressed_meat_recovery_pct, 10.0, 100.0), 0)); }}}};
constexpr RecordAction<Batch> kActions[] = {{.button = &kHarvest, .store = &harvest,
    .refusedTitle = "Feedlot Batch Blocked", .doneTitle = {"Flock Harvested \u2014 %1", &Batch::batch_number},
    .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
        // The ratio is worked out and not stored as a member, so the message needs a function
        // where other registers name a field.
        return QStringLiteral("FCR %1 \u00B7 Stock Taken In").arg(fixed(livestockFeedConversionRatio(b), 2)); }},
    .pageChanges = true}};

// The batches come from a free function that takes the VaultCore face, so the spec uses a list
// lambda here in place of a pointer to an AgroVault method.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({.open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::livestockFeedlotBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = [](RegisterDialog& d) { return RecordList<Batch>(sharedLivestockFeedlotBatches(d.face<VaultCore>(), d.tenant())); }, .prepare = &inventory_register::hintInTip<House, kHouseTip>}, .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace feedlot_batches

const industry::DialogSpec<LivestockFeedlotFcrBatch>& kLivestockFeedlotRegister = feedlot_batches::kSpec;

ZUVENIKA_REGISTER_RUN(kLivestockFeedlotRegister);

} // namespace zuvenika

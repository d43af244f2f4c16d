/*
 * Records coffee roasts and takes the packed result into stock through one form action. The inputs
 * are bound into a roast, release hands that roast to AgroVault, and the done message and the
 * table then read the same record. Pack counts come from coffeeRoastPacks in both places, and
 * shrinkage is worked out from the two weights for display, with no member of its own here.
 */
#include "pages/inventory/industry/agro/CoffeeRoasteryRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace coffee_roast {

using Roast = CoffeeRoasteryBatchRun;
// Same order as the first four entries of kInputs. Origin is also a template argument in
// wholeOrigin, so a change of order reaches the prepare step as well as the bindings.
enum Field { Origin, Green, Roasted, Cupping };

bool release(RegisterDialog& d, Roast& r, QString* error)
{
    // The whole roast is passed, not an id as for a stored row, because this is the action that
    // first stores it.
    return d.face<AgroVault>().roastAndQcReleaseCoffeeBatch(d.tenant(), r, true, error);
}

QString shrinkage(const Roast& r)
{
    // Loss is measured against the green weight: 50 kg in and 41 kg out is 9 / 50, or 18 %. A
    // green weight of 0.001 kg or less gives 0 and avoids the division. A roast heavier than its
    // green beans would show a negative loss.
    const double loss = r.green_bean_input_kg <= 0.001
        ? 0.0 : (r.green_bean_input_kg - r.roasted_output_kg) / r.green_bean_input_kg * 100;
    return industry::fixed(loss, 1) + QStringLiteral("% loss");
}

// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Pass Cupping && Pack Stock");
// The weights open on 50 and 41, while the cupping score is given no start, only its range of 50
// to 100.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .value = "Nyeri AA Washed \u00B7 Medium Espresso", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Green Weight", .minimum = 1, .maximum = 50000, .start = 50, .suffix = " kg green"},
    {.kind = FieldKind::Number, .text = "Roasted Weight", .minimum = 1, .maximum = 50000, .start = 41, .suffix = " kg roasted"},
    {.kind = FieldKind::Measured, .label = "Cupping Score", .minimum = 50, .maximum = 100, .suffix = " pts"},
    {.kind = FieldKind::Action, .action = &kRelease}};
constexpr RecordBinding<Roast> kBindings[] = {
    {Origin, &Roast::origin_and_roast_profile}, {Green, &Roast::green_bean_input_kg},
    {Roasted, &Roast::roasted_output_kg}, {Cupping, &Roast::cupping_score_points},
    {RecordSource::Currency, &Roast::currency}};
constexpr RecordColumn<Roast> kColumns[] = {
    {{"Roast Batch #"}, {.member = &Roast::roast_batch_number}},
    {{"Origin & Profile", ColumnFit::Stretch}, {.member = &Roast::origin_and_roast_profile}},
    {{"Shrinkage Loss %"}, {.text = &shrinkage}},
    {{"Cupping QC"}, {.text = [](const Roast& r) {
         // No threshold is written here: passesGate judges the roast, and its answer decides how
         // the score is marked.
         return industry::measuredMark(r.cupping_score_points, 1, " pts", industry::passesGate(r)); }}},
    {{"Retail Packs Taken In"}, {.text = [](const Roast& r) {
         return QStringLiteral("%1 \u00D7 %2g packs").arg(coffeeRoastPacks(r)).arg(industry::fixed(r.pack_weight_grams, 0)); }}}};
constexpr RecordAction<Roast> kActions[] = {{.button = &kRelease, .store = &release,
    .refusedTitle = "Roastery QC Blocked", .doneTitle = {"Roast Batch Packed \u2014 %1", &Roast::roast_batch_number},
    .doneDetail = {.make = [](const RegisterDialog&, const Roast& r) {
         return QStringLiteral("%1 packs added to stock").arg(coffeeRoastPacks(r)); }},
    .pageChanges = true}};

// Runs once for the dialog as the spec's prepare step. It concerns the Origin input, the only one
// here that is given a ready value.
bool wholeOrigin(RegisterDialog& d)
{
    return industry::startingTexts<Origin>(d);
}

constinit const industry::DialogSpec<Roast> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::coffeeRoasteryBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getCoffeeRoasteryBatches, .prepare = &wholeOrigin},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace coffee_roast

const industry::DialogSpec<CoffeeRoasteryBatchRun>& kCoffeeRoasteryRegister = coffee_roast::kSpec;

ZUVENIKA_REGISTER_RUN(kCoffeeRoasteryRegister);

} // namespace zuvenika

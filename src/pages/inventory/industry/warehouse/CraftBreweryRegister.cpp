/*
 * Runs a register of brewery batches: style, excise stamp reference and tank volume are entered,
 * and one action stamps the batch and racks it into kegs through the vault. The rows and the
 * success message take the keg count from the same helper, so they agree for the same batch.
 */
#include "pages/inventory/industry/warehouse/CraftBreweryRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika {

namespace brewery_batches {

using Batch = CraftBreweryExciseBatch;
// Positions in kInputs. Stamp is also used by the spec's prepare step to find the box that gets
// the sample reference, so moving that box means moving its entry here.
enum Field { Style, Stamp, Volume };

// Fits the vault's method to the action's handler, adding the tenant and a fixed true that the
// form does not offer as a choice.
bool rack(RegisterDialog& d, Batch& b, QString* error)
{
    return d.face<WarehouseVault>().stampExciseAndRackBreweryBatch(d.tenant(), b, true, error);
}

QString kegsStocked(const RegisterDialog&, const Batch& b)
{
    return industry::fixed(breweryKegs(b), 0) + QStringLiteral(" kegs stocked");
}

// clang-format off
// The keg volume and both gravities are the record's own 30 litres, 1.056 and 1.012.
constexpr RegisterAction kRack = industry::primaryAction("  Stamp EGMS && Rack Kegs");
// The stamp box is declared empty because its placeholder is set when the dialog is prepared. The
// tank's lower limit of 30 litres equals one keg, and the starting 600 litres correspond to 20.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .value = "Savannah Pale Ale \u00B7 30L Kegs", .stretch = 1},
    {.kind = FieldKind::Text},
    {.kind = FieldKind::Number, .text = "Tank Volume", .minimum = 30, .maximum = 100000, .start = 600, .suffix = " L tank"},
    {.kind = FieldKind::Action, .action = &kRack}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Style, &Batch::beer_or_wine_style}, {Stamp, &Batch::egms_excise_stamp_batch_ref},
    {Volume, &Batch::bright_tank_volume_liters}, {RecordSource::Currency, &Batch::currency}};
// The stamp cell passes its reference through passesGate, the check that decides how it is shown.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number}},
    {{"Beer / Wine Style", ColumnFit::Stretch}, {.member = &Batch::beer_or_wine_style}},
    {{"ABV %"}, {.text = [](const Batch& b) { return industry::fixed(breweryAbv(b), 2) + QStringLiteral("% ABV"); }}},
    {{"EGMS Stamp Ref"},
     {.text = &industry::referenceCell<Batch, &Batch::egms_excise_stamp_batch_ref, &industry::passesGate>}},
    {{"Kegs Stocked"}, {.text = [](const Batch& b) { return industry::fixed(breweryKegs(b), 0) + QStringLiteral(" kegs"); }}}};
// The detail is built from the batch by kegsStocked, so no posted number is needed, and the
// inventory page is marked as changed because kegs enter stock.
constexpr RecordAction<Batch> kActions[] = {{.button = &kRack, .store = &rack,
    .refusedTitle = "EGMS Excise Gate Blocked", .doneTitle = {"Brewery Racked \u2014 %1", &Batch::batch_number},
    .doneDetail = {.make = &kegsStocked}, .pageChanges = true}};

constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::craftBreweryBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &WarehouseVault::getCraftBreweryBatches,
    .prepare = &industry::referencePlaceholder<Batch, Stamp, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace brewery_batches

const industry::DialogSpec<CraftBreweryExciseBatch>& kCraftBreweryRegister = brewery_batches::kSpec;

ZUVENIKA_REGISTER_RUN(kCraftBreweryRegister);

} // namespace zuvenika

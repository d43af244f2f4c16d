/*
 * Describes the dialog that records a paint or chemical blend and stocks it in pails. Pressing the
 * button marks the safety data sheet as verified, then has ConstructionVault check and stock the
 * batch. It is a store, not a post, so no document number comes back and the success message gives
 * the pail count instead. The table derives net litres and pails from each stored batch.
 */
#include "pages/inventory/industry/construction/ChemicalPaintRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/construction/ConstructionVault.h"

#include <algorithm>

namespace zuvenika {

namespace paint {

using Batch = ChemicalPaintBlendingBatch;
enum Field { Formula, Blended, Flashpoint, Stock };

double netLitres(const Batch& b)
{
    // The inner limit stops a negative wash loss from adding litres, and the outer one stops a
    // loss larger than the blend from going below zero. A blend of 1040 with a loss of 40 nets
    // 1000; a blend of 30 with the same loss nets 0.
    return std::max(b.total_blended_liters - std::max(b.tank_wash_shrinkage_liters, 0.0), 0.0);
}

// The press of the button is the verification of the safety data sheet.
bool verifySds(RegisterDialog&, Batch& b)
{
    // No input is bound to this flag, so without this step the batch would reach the vault with
    // whatever value the record started with.
    b.sds_safety_sheet_verified = true;
    return true;
}

bool stockPails(RegisterDialog& d, Batch& b, QString* error)
{
    return d.face<ConstructionVault>().blendVerifySdsAndStockPaintBatch(d.tenant(), b, true, error);
}

// clang-format off
constexpr RegisterAction kStock = industry::primaryAction("  Verify SDS && Stock Pails");
// The shade is a real starting value, not a placeholder, and is not marked to be cleared after a
// write, unlike the name boxes of other registers.
constexpr RegisterField kInputs[] = {
    {.value = "Exterior Acrylic Silk \u00B7 Brilliant White", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Blend Volume", .minimum = 20, .maximum = 500000, .start = 1040, .suffix = " L blend"},
    {.kind = FieldKind::Measured, .label = "Flashpoint", .maximum = 300, .suffix = " C FP"},
    {.kind = FieldKind::Action, .action = &kStock}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Formula, &Batch::product_shade_and_formula}, {Blended, &Batch::total_blended_liters},
    {Flashpoint, &Batch::flashpoint_celsius}, {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number}},
    {{"Shade & Formula", ColumnFit::Stretch}, {.member = &Batch::product_shade_and_formula}},
    {{"Net Liters"}, {.text = [](const Batch& b) { return industry::fixed(netLitres(b), 0) + QStringLiteral(" L"); }}},
    {{"Flashpoint SDS"}, {.text = [](const Batch& b) {
         // The reading is shown without decimals, but the gate is asked with the full record.
         return industry::measuredMark(b.flashpoint_celsius, 0, "C SDS", industry::passesGate(b)); }}},
    {{"20L Pails Stocked"}, {.text = [](const Batch& b) {
         return industry::fixed(chemicalPaintPails(b), 0) + QStringLiteral(" pails"); }}}};
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kStock, .prepare = &verifySds, .store = &stockPails, .refusedTitle = "Chemical SDS Blocked",
     .doneTitle = {"Paint Batch Stocked \u2014 %1", &Batch::batch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
         // The same function fills the pails column, so the message and the new row show the same
         // count.
         return industry::fixed(chemicalPaintPails(b), 0) + QStringLiteral(" pails added"); }},
     .pageChanges = true}};

constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::chemicalPaintBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &ConstructionVault::getChemicalPaintBatches},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace paint

const industry::DialogSpec<ChemicalPaintBlendingBatch>& kChemicalPaintRegister = paint::kSpec;

ZUVENIKA_REGISTER_RUN(kChemicalPaintRegister);

} // namespace zuvenika

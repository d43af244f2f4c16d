/*
 * Drives the small bottling plant's dialog, where a batch that passes its checks is taken into
 * stock as cases. The form fills a BottledWaterMicroPlantBatch, attestOzoneCheck adds the ozone
 * result, and releaseIntoStock sends it to HealthVault. The case count shown in the table and in
 * the done message comes from bottledWaterCases in both places. No invoice is involved here,
 * unlike the filling line register.
 */
#include "pages/inventory/industry/health/BottledWaterRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/health/HealthVault.h"

#include <algorithm>

namespace zuvenika {

namespace water_microplant_register {

using Batch = BottledWaterMicroPlantBatch;
// Positions in kInputs from 0. Brand also tells startingTexts in kSpec which input it prepares.
enum Field { Brand, Preforms, Rejects, Tds, PassLab };

// The user who presses the button attests that the ozone microbiological check passed.
bool attestOzoneCheck(RegisterDialog&, Batch& b)
{
    // The form has no input for this check, so the flag is set here, on the record the store step
    // will receive.
    b.ozone_micro_lab_passed = true;
    // This step never stops the action; a refusal has to come from the store.
    return true;
}

// clang-format off
constexpr RegisterAction kPass = industry::primaryAction("  Pass KEBS QC && Stock Cases");
constexpr RegisterField kInputs[] = {
    {.value = "House Brand Still \u00B7 500ml x 24 Case", .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 24, .maximum = 500000, .start = 2500, .suffix = " preforms", .caption = "Preforms"},
    {.kind = FieldKind::Whole, .minimum = 0, .maximum = 50000, .start = 100, .suffix = " rej", .caption = "Rejects"},
    {.kind = FieldKind::Measured, .label = "TDS Reading", .minimum = 0, .maximum = 1000, .suffix = " ppm TDS"},
    {.kind = FieldKind::Action, .action = &kPass}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Brand, &Batch::brand_and_bottle_size}, {Preforms, &Batch::pet_preforms_fed_count},
    {Rejects, &Batch::blown_reject_preforms}, {Tds, &Batch::tds_lab_reading_ppm},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number}},
    {{"Brand & Pack Size", ColumnFit::Stretch}, {.member = &Batch::brand_and_bottle_size}},
    {{"Shrinkage %"}, {.text = [](const Batch& b) {
         // With 100 rejects out of 2500 preforms the loss is 4.0 %. No preforms gives 0 and avoids
         // a division by zero, and a negative reject count is taken as 0. Multiplying by 100.0
         // first makes the sum floating point, so the fraction is not cut off.
         const double loss = b.pet_preforms_fed_count > 0
             ? std::max(b.blown_reject_preforms, 0) * 100.0 / b.pet_preforms_fed_count : 0.0;
         return inventory_register::oneDecimal(loss) + QStringLiteral("% loss"); }}},
    {{"TDS Lab QC"}, {.text = [](const Batch& b) {
         // The mark follows passesGate, so the accepted TDS limit is not repeated here.
         return industry::measuredMark(b.tds_lab_reading_ppm, 0, " ppm", industry::passesGate(b)); }}},
    {{"Cases Stocked"}, {.text = [](const Batch& b) {
         return QString::number(bottledWaterCases(b)) + QStringLiteral(" cases"); }}}};
// The attestation must come before the store step, which receives the same batch. Pressing the
// button is therefore a statement by the user as well as a save.
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kPass, .prepare = &attestOzoneCheck,
     .store = &inventory_register::releaseIntoStock<&HealthVault::qcReleaseAndStockWaterBatch, Batch>,
     .refusedTitle = "Water Lab QC Blocked", .doneTitle = {"Water Batch Stocked \u2014 %1", &Batch::batch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
         return QString::number(bottledWaterCases(b)) + QStringLiteral(" cases added"); }},
     .pageChanges = true}};

// The house brand text is given as a value in kInputs, and startingTexts is the prepare step for
// that input.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::bottledWaterBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &HealthVault::getBottledWaterBatches,
    .prepare = &industry::startingTexts<Brand>},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace water_microplant_register

const industry::DialogSpec<BottledWaterMicroPlantBatch>& kBottledWaterRegister = water_microplant_register::kSpec;

ZUVENIKA_REGISTER_RUN(kBottledWaterRegister);

} // namespace zuvenika

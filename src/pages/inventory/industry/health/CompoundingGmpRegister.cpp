/*
 * Describes the dialog that releases a compounded batch and stocks it as bottles, almost wholly as
 * constant tables. The form's inputs are bound to a batch record, the single button marks the
 * stability test as passed, and the vault then decides on the release and does the stocking. The
 * table's columns read the stored batches back, and a release also refreshes the inventory page.
 */
#include "pages/inventory/industry/health/CompoundingGmpRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/health/HealthVault.h"

#include <algorithm>

namespace zuvenika {

namespace compounding_gmp_register {

using Batch = CompoundingGmpFormulationBatch;
// Positions in kInputs, in the same order: Formula is 0 and PassQa, the button, is 4. The bindings
// and kSpec's starting text find their inputs by these numbers, so an input added or moved there
// must be added or moved here too.
enum Field { Formula, Pharmacist, Bulk, Fill, PassQa };

// The user who presses the button attests that the stability test passed; the sign-off is typed.
bool attestStability(RegisterDialog&, Batch& b)
{
    // Set on the record before it goes to the store, because no input on the form carries the
    // stability result.
    b.gmp_stability_passed = true;
    return true;
}

double netFillMl(const Batch& b)
{
    // A negative loss counts as 0 and a loss above the bulk gives 0, never a negative fill: 6000
    // ml less 150 is 5850, 6000 less -20 stays 6000, and 100 less 150 is 0.
    return std::max(b.bulk_compounded_ml - std::max(b.fill_loss_and_qc_sample_ml, 0.0), 0.0);
}

// clang-format off
constexpr RegisterAction kPass = industry::primaryAction("  Pass GMP QA && Stock Units");
constexpr RegisterField kInputs[] = {
    {.value = "Vitamin C + Niacinamide Serum \u00B7 30ml", .stretch = 1},
    // A sample of what to type, never a sign-off of its own.
    {.text = "Pharm. Grace Mwangi (PPB Reg. P-4471)"},
    {.kind = FieldKind::Number, .text = "Bulk Volume", .minimum = 100, .maximum = 500000, .start = 6000, .suffix = " ml bulk"},
    {.kind = FieldKind::Number, .text = "Fill per Unit", .minimum = 5, .maximum = 5000, .start = 30, .suffix = " ml/unit"},
    {.kind = FieldKind::Action, .action = &kPass}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Formula, &Batch::formula_name_and_strength}, {Pharmacist, &Batch::pharmacist_qa_sign_off},
    {Bulk, &Batch::bulk_compounded_ml}, {Fill, &Batch::bottle_fill_volume_ml},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number}},
    {{"Formula & Strength", ColumnFit::Stretch}, {.member = &Batch::formula_name_and_strength}},
    {{"Net Fill ml"}, {.text = [](const Batch& b) { return industry::fixed(netFillMl(b), 0) + QStringLiteral(" ml"); }}},
    {{"Pharmacist QA"}, {.text = &industry::referenceCell<Batch, &Batch::pharmacist_qa_sign_off, &industry::passesGate>}},
    {{"Units Stocked"}, {.text = [](const Batch& b) {
         return QString::number(compoundingGmpBottles(b)) + QStringLiteral(" bottles"); }}}};
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kPass, .prepare = &attestStability,
     .store = &inventory_register::releaseIntoStock<&HealthVault::releaseGmpFormulationAndStockUnits, Batch>,
     .refusedTitle = "GMP QA Blocked", .doneTitle = {"GMP Batch Released \u2014 %1", &Batch::batch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
         // Counted by the same function as the Units Stocked column, so the message and the row
         // agree.
         return QString::number(compoundingGmpBottles(b)) + QStringLiteral(" units stocked"); }},
     .pageChanges = true}};

constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::compoundingGmpBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &HealthVault::getCompoundingGmpBatches,
    .prepare = &industry::startingTexts<Formula>},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace compounding_gmp_register

const industry::DialogSpec<CompoundingGmpFormulationBatch>& kCompoundingGmpRegister = compounding_gmp_register::kSpec;

ZUVENIKA_REGISTER_RUN(kCompoundingGmpRegister);

} // namespace zuvenika

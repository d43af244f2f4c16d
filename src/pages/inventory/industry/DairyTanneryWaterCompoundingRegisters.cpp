/*
 * Describes four intake and batch registers as constant tables: raw milk, hides, bottled water and
 * compounded formulations. In each, pressing the button first marks the quality check as passed on
 * the record, then hands the record to a VaultDatabase call with the gate switched on. Milk and
 * hides go through a helper that pays the supplier and returns a voucher number; water and
 * formulations go through one that pays nothing. After a change the inventory page is refreshed,
 * since stock has come in. Quantities in the columns are worked out from the record by shared
 * helpers, not typed by the user.
 */
#include "pages/inventory/industry/DairyTanneryWaterCompoundingRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace {

// Stock taken in shows on the inventory page at once, not at its next timed refresh.
void dairyTanneryRefreshInventory(QWidget* page)
{
    // The dialog may be opened over some other page, or none; the cast then gives null and nothing
    // is refreshed.
    if (auto* inventory = qobject_cast<InventoryPage*>(page))
        inventory->refresh();
}

// An intake that pays its supplier: the gate on, paid by M-Pesa, the voucher's number the posted one.
template <auto call, typename R>
bool dairyTanneryPaidIntake(RegisterDialog& d, R& r, QString* posted, QString* error)
{
    // The store fills the bill while posting, and its number becomes the voucher shown to the
    // user. The number is copied whatever the result, so posted means something only when the
    // function returns true.
    ExpenseBill bill;
    // The store method is a template argument, so one helper serves milk and hides. A method used
    // here has to accept the tenant, record, gate flag, payment method, bill and error in this
    // order.
    const bool stored = (d.store().*call)(d.tenant(), r, true, QString::fromUtf8(industry::kMPesa), &bill, error);
    *posted = bill.ref_number;
    return stored;
}

// A batch released into stock with the gate on and nothing paid.
template <auto call, typename R>
bool waterCompoundingRelease(RegisterDialog& d, R& r, QString* error)
{
    // Takes neither payment method nor bill, so there is no document number to hand back and the
    // actions built on it describe the result from the record alone.
    return (d.store().*call)(d.tenant(), r, true, error);
}

QString dairyTanneryOneDecimal(double value)
{
    return industry::fixed(value, 1);
}

} // namespace

namespace dairy_chilling_register {

using Intake = DairyChillingMilkIntake;
// Positions in kInputs that kBindings relies on; PassQc is the button and has no binding.
enum Field { Supplier, Raw, Density, Rate, PassQc };

// The user who presses the button attests that the alcohol clot test passed.
bool attestClotTest(RegisterDialog&, Intake& m)
{
    // Set in the prepare step so the flag is on the record before the post hands it to the store.
    // There is no input for it in the form, and the function itself tests nothing and always
    // returns true.
    m.alcohol_clot_test_passed = true;
    return true;
}

// clang-format off
constexpr RegisterAction kPass = industry::primaryAction("  Pass QC && Intake Chiller");
// The quantities begin with a usual value, but the lactometer reading has no start, so no density
// is suggested that nobody measured. It moves in steps of 0.001 with three decimals, as the whole
// range runs only from 1.000 to 1.060.
constexpr RegisterField kInputs[] = {
    {.text = "Farmer / Dairy Co-op Supplier", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 100000, .start = 400, .suffix = " L raw"},
    {.kind = FieldKind::Measured, .text = "SG ", .label = "Lactometer SG", .minimum = 1.0, .maximum = 1.06,
     .decimals = 3, .step = 0.001},
    {.kind = FieldKind::Number, .text = "Buy/L: ", .minimum = 10, .maximum = 500, .start = 52},
    {.kind = FieldKind::Action, .action = &kPass}};
constexpr RecordBinding<Intake> kBindings[] = {
    {Supplier, &Intake::farmer_or_coop_supplier_name}, {Raw, &Intake::raw_milk_delivered_liters},
    {Density, &Intake::lactometer_density_reading}, {Rate, &Intake::buy_rate_per_liter},
    {RecordSource::Currency, &Intake::currency}};
constexpr RecordColumn<Intake> kColumns[] = {
    {{"Intake #"}, {.member = &Intake::intake_batch_number}},
    {{"Supplier & Chiller Tank", ColumnFit::Stretch},
     {.member = &Intake::farmer_or_coop_supplier_name, .joined = &Intake::chiller_tank_and_route}},
    {{"Lactometer SG"}, {.text = [](const Intake& m) {
         // The mark beside the reading comes from passesGate on the whole record, not from a limit
         // repeated here.
         return QStringLiteral("SG ") + industry::measuredMark(m.lactometer_density_reading, 3, "",
                                                               industry::passesGate(m)); }}},
    {{"Farmer Payout"}, {.text = [](const Intake& m) {
         // The farmer is paid for the raw litres delivered, not for the chilled litres in the next
         // column: 400 L at 52 shows 20800. Each factor is held at zero separately, because two
         // negative values multiplied would otherwise show as a positive payout.
         return industry::money(std::max(m.raw_milk_delivered_liters, 0.0) * std::max(m.buy_rate_per_liter, 0.0),
                                m.currency); }}},
    {{"Chilled Bulk Liters"}, {.text = [](const Intake& m) {
         return dairyTanneryOneDecimal(dairyNetChilledLiters(m)) + QStringLiteral(" L chilled"); }}}};
constexpr RecordAction<Intake> kActions[] = {
    {.button = &kPass, .prepare = &attestClotTest,
     .post = &dairyTanneryPaidIntake<&VaultDatabase::intakeRawMilkQcPayAndChillStock, Intake>,
     .refusedTitle = "Dairy QC Blocked", .doneTitle = {"Chilled Milk Taken In \u2014 %1", &Intake::intake_batch_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Intake& m, const QString& voucher) {
         // Built after the post, when the voucher number is known, and names the same net litres
         // as the chilled column.
         return dairyTanneryOneDecimal(dairyNetChilledLiters(m)) + QStringLiteral(" L \u00B7 Paid ") + voucher; }},
     .pageChanges = true}};

// The action's pageChanges and the spec's refreshPage work as a pair: the first says that an
// intake alters the page behind, the second says how to bring it up to date.
const industry::DialogSpec<Intake> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Dairy Chilling Plant Raw Milk Lactometer/Alcohol QC & Bulk Intake (DYR-CLG)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::dairyChillingIntakes}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getDairyChillingIntakes},
    .refreshPage = &dairyTanneryRefreshInventory};
// clang-format on

} // namespace dairy_chilling_register

namespace tannery_hide_register {

using Lot = TanneryHideCuringLot;
// Positions in kInputs; a reordered input row needs the same order here.
enum Field { Supplier, Raw, Rejected, Rate, Verify };

// The user who presses the button attests that the brine curing was verified.
bool attestBrine(RegisterDialog&, Lot& l)
{
    // Like the clot test for milk, the flag has no input of its own and has to be set before the
    // post passes the lot on.
    l.salt_curing_brine_verified = true;
    return true;
}

QString rejectedShare(const Lot& l)
{
    // A lot without hides shows 0.0 instead of dividing by zero, and a negative reject count is
    // taken as none. Multiplying by 100.0 before dividing keeps the fraction that whole-number
    // division would drop: 6 of 100 gives 6.0, 1 of 3 gives 33.3.
    const double share = l.raw_hides_delivered_count > 0
        ? std::max(l.rejected_putrefied_count, 0) * 100.0 / l.raw_hides_delivered_count : 0.0;
    return dairyTanneryOneDecimal(share);
}

// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify Brine && Intake Wet-Blue");
// Hides are counted, so both quantities are whole numbers, and the rejects may be zero while at
// least one hide has to be delivered.
constexpr RegisterField kInputs[] = {
    {.text = "Abattoir / Butcher Supplier", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 50000, .start = 100, .suffix = " hides"},
    {.kind = FieldKind::Whole, .minimum = 0, .maximum = 5000, .start = 6, .suffix = " rej"},
    {.kind = FieldKind::Number, .text = "Buy/hd: ", .minimum = 50, .maximum = 20000, .start = 900},
    {.kind = FieldKind::Action, .action = &kVerify}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Supplier, &Lot::abattoir_or_butcher_supplier}, {Raw, &Lot::raw_hides_delivered_count},
    {Rejected, &Lot::rejected_putrefied_count}, {Rate, &Lot::buy_rate_per_accepted_hide},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Lot #"}, {.member = &Lot::lot_number}},
    {{"Abattoir & Grade", ColumnFit::Stretch},
     {.member = &Lot::abattoir_or_butcher_supplier, .joined = &Lot::species_and_quality_grade}},
    {{"Accepted / Raw"}, {.text = [](const Lot& l) {
         // The values are filled in one after another, which works because each is a bare number
         // and cannot bring in a new place marker. The percent sign after %3 is literal text.
         return QStringLiteral("%1 / %2 (%3% rej)")
             .arg(tanneryAcceptedHides(l)).arg(l.raw_hides_delivered_count).arg(rejectedShare(l)); }}},
    {{"Butcher Payout"}, {.text = [](const Lot& l) {
         // Paid per accepted hide, unlike the milk, which is paid on the quantity delivered. With
         // 94 accepted hides at 900 the cell shows 84600.
         return industry::money(std::max(l.buy_rate_per_accepted_hide, 0.0) * tanneryAcceptedHides(l), l.currency); }}},
    {{"Wet-Blue Stocked"}, {.text = [](const Lot& l) {
         return QString::number(tanneryAcceptedHides(l)) + QStringLiteral(" hides \u2713"); }}}};
// Payment and stock intake are one store call, so this table has a single result to report: a
// refusal with its title, or the lot number with the accepted hides and the voucher.
constexpr RecordAction<Lot> kActions[] = {
    {.button = &kVerify, .prepare = &attestBrine,
     .post = &dairyTanneryPaidIntake<&VaultDatabase::gradeHidesPayButcherAndIntakeWetBlue, Lot>,
     .refusedTitle = "Tannery QC Blocked", .doneTitle = {"Wet-Blue Lot Taken In \u2014 %1", &Lot::lot_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Lot& l, const QString& voucher) {
         return QString::number(tanneryAcceptedHides(l)) + QStringLiteral(" hides \u00B7 Paid ") + voucher; }},
     .pageChanges = true}};

const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Tannery & Abattoir Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::tanneryHideLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getTanneryHideLots},
    .refreshPage = &dairyTanneryRefreshInventory};
// clang-format on

} // namespace tannery_hide_register

namespace water_microplant_register {

using Batch = BottledWaterMicroPlantBatch;
// Positions in kInputs. Brand is also given to startingTexts in kSpec, so moving that input
// affects the starting text as well as the binding.
enum Field { Brand, Preforms, Rejects, Tds, PassLab };

// The user who presses the button attests that the ozone microbiological check passed.
bool attestOzoneCheck(RegisterDialog&, Batch& b)
{
    // Covers the ozone check only; the TDS reading is typed by the user and bound to its own
    // member.
    b.ozone_micro_lab_passed = true;
    return true;
}

// clang-format off
constexpr RegisterAction kPass = industry::primaryAction("  Pass KEBS QC && Stock Cases");
// The brand is given as a value, a real starting entry, where the supplier fields of the registers
// above have only a sample text. The TDS reading has no start, so the dialog proposes no
// laboratory result.
constexpr RegisterField kInputs[] = {
    {.value = "House Brand Still \u00B7 500ml x 24 Case", .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 24, .maximum = 500000, .start = 2500, .suffix = " preforms"},
    {.kind = FieldKind::Whole, .minimum = 0, .maximum = 50000, .start = 100, .suffix = " rej"},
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
         // Rejected preforms as a share of those fed in, with the same guards as the hide lots:
         // 100 of 2500 is 4.0, and a batch with none fed shows 0.0.
         const double loss = b.pet_preforms_fed_count > 0
             ? std::max(b.blown_reject_preforms, 0) * 100.0 / b.pet_preforms_fed_count : 0.0;
         return dairyTanneryOneDecimal(loss) + QStringLiteral("% loss"); }}},
    {{"TDS Lab QC"}, {.text = [](const Batch& b) {
         // The limit in the window title is only text; whether the reading is marked as passing is
         // decided by passesGate.
         return industry::measuredMark(b.tds_lab_reading_ppm, 0, " ppm", industry::passesGate(b)); }}},
    {{"Cases Stocked"}, {.text = [](const Batch& b) {
         return QString::number(bottledWaterCases(b)) + QStringLiteral(" cases"); }}}};
// Uses store rather than post because a release pays nobody and yields no voucher, so the detail
// is made from the batch alone.
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kPass, .prepare = &attestOzoneCheck,
     .store = &waterCompoundingRelease<&VaultDatabase::qcReleaseAndStockWaterBatch, Batch>,
     .refusedTitle = "Water Lab QC Blocked", .doneTitle = {"Water Batch Stocked \u2014 %1", &Batch::batch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
         return QString::number(bottledWaterCases(b)) + QStringLiteral(" cases added"); }},
     .pageChanges = true}};

// This prepare belongs to the dialog and concerns the starting text of Brand; the prepare in
// kActions belongs to the button and works on the record.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Bottled Water & Soda Micro-Plant Ozone/TDS Lab QC (<= 250 ppm) & Case Intake (BTL-WTR)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::bottledWaterBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getBottledWaterBatches,
    .prepare = &industry::startingTexts<true, Brand>},
    .refreshPage = &dairyTanneryRefreshInventory};
// clang-format on

} // namespace water_microplant_register

namespace compounding_gmp_register {

using Batch = CompoundingGmpFormulationBatch;
// Positions in kInputs; Formula is also the field startingTexts is given in kSpec.
enum Field { Formula, Pharmacist, Bulk, Fill, PassQa };

// The user who presses the button attests that the stability test passed; the sign-off is typed.
bool attestStability(RegisterDialog&, Batch& b)
{
    // Only the stability flag is set here. The pharmacist's name stays whatever was typed, so
    // pressing the button does not stand in for it.
    b.gmp_stability_passed = true;
    return true;
}

double netFillMl(const Batch& b)
{
    // The inner limit keeps a negative loss from adding volume, the outer one keeps a loss above
    // the bulk from giving a negative fill. From 6000 ml, a loss of 150 leaves 5850, a loss of
    // -150 leaves 6000 and a loss of 7000 leaves 0.
    return std::max(b.bulk_compounded_ml - std::max(b.fill_loss_and_qc_sample_ml, 0.0), 0.0);
}

// clang-format off
constexpr RegisterAction kPass = industry::primaryAction("  Pass GMP QA && Stock Units");
constexpr RegisterField kInputs[] = {
    {.value = "Vitamin C + Niacinamide Serum \u00B7 30ml", .stretch = 1},
    // A sample of what to type, never a sign-off of its own.
    {.text = "Pharm. Grace Mwangi (PPB Reg. P-4471)"},
    {.kind = FieldKind::Number, .minimum = 100, .maximum = 500000, .start = 6000, .suffix = " ml bulk"},
    {.kind = FieldKind::Number, .minimum = 5, .maximum = 5000, .start = 30, .suffix = " ml/unit"},
    {.kind = FieldKind::Action, .action = &kPass}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Formula, &Batch::formula_name_and_strength}, {Pharmacist, &Batch::pharmacist_qa_sign_off},
    {Bulk, &Batch::bulk_compounded_ml}, {Fill, &Batch::bottle_fill_volume_ml},
    {RecordSource::Currency, &Batch::currency}};
// The net fill is a volume for display; the number of bottles comes from compoundingGmpBottles,
// which the success message uses too, so list and message agree.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number}},
    {{"Formula & Strength", ColumnFit::Stretch}, {.member = &Batch::formula_name_and_strength}},
    {{"Net Fill ml"}, {.text = [](const Batch& b) { return industry::fixed(netFillMl(b), 0) + QStringLiteral(" ml"); }}},
    {{"Pharmacist QA"}, {.text = &industry::referenceCell<Batch, &Batch::pharmacist_qa_sign_off, &industry::passesGate>}},
    {{"Units Stocked"}, {.text = [](const Batch& b) {
         return QString::number(compoundingGmpBottles(b)) + QStringLiteral(" bottles"); }}}};
// Shares the release helper with the water batches, so the gate is on here as well and no payment
// is involved.
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kPass, .prepare = &attestStability,
     .store = &waterCompoundingRelease<&VaultDatabase::releaseGmpFormulationAndStockUnits, Batch>,
     .refusedTitle = "GMP QA Blocked", .doneTitle = {"GMP Batch Released \u2014 %1", &Batch::batch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
         return QString::number(compoundingGmpBottles(b)) + QStringLiteral(" units stocked"); }},
     .pageChanges = true}};

const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Compounding Pharmacy & Cosmetics GMP Formulation Stability Gate & Bottling (PHR-GMP)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::compoundingGmpBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getCompoundingGmpBatches,
    .prepare = &industry::startingTexts<true, Formula>},
    .refreshPage = &dairyTanneryRefreshInventory};
// clang-format on

} // namespace compounding_gmp_register

// The specs are const and so visible in this file only; these references carry them out under the
// names the header declares.
const industry::DialogSpec<DairyChillingMilkIntake>& kDairyChillingRegister = dairy_chilling_register::kSpec;
const industry::DialogSpec<TanneryHideCuringLot>& kTanneryHideRegister = tannery_hide_register::kSpec;
const industry::DialogSpec<BottledWaterMicroPlantBatch>& kBottledWaterRegister = water_microplant_register::kSpec;
const industry::DialogSpec<CompoundingGmpFormulationBatch>& kCompoundingGmpRegister = compounding_gmp_register::kSpec;

} // namespace zuvenika

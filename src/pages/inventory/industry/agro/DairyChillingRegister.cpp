/*
 * Takes in a supplier's raw milk, pays for it and stocks the chilled litres in a single action.
 * The form is bound into an intake, attestClotTest sets the clot test flag, and paidIntake then
 * hands the record to AgroVault. The voucher comes back for the done message, next to the net
 * litres from dairyNetChilledLiters, which the table shows as well.
 */
#include "pages/inventory/industry/agro/DairyChillingRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"

#include <algorithm>

namespace zuvenika {

namespace dairy_chilling_register {

using Intake = DairyChillingMilkIntake;
// Supplier to Rate follow the first four inputs, which is what the bindings rely on. The payment
// inputs come after them and are not bound to the intake.
enum Field { Supplier, Raw, Density, Rate, PassQc };

// The user who presses the button attests that the alcohol clot test passed.
bool attestClotTest(RegisterDialog&, Intake& m)
{
    // The form has no input for this test, so the flag is set here, before the post that needs the
    // finished record. Returning true lets the action go on.
    m.alcohol_clot_test_passed = true;
    return true;
}

// clang-format off
constexpr RegisterAction kPass = industry::primaryAction("  Pass QC && Intake Chiller");
// Density needs three decimals and a step of 0.001, because its whole range is only 1.0 to 1.06.
// The payment method and the button are placed in row 1, apart from the milk inputs.
constexpr RegisterField kInputs[] = {
    {.text = "Farmer / Dairy Co-op Supplier", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Raw Milk", .minimum = 1, .maximum = 100000, .start = 400, .suffix = " L raw"},
    {.kind = FieldKind::Measured, .label = "Lactometer SG", .minimum = 1.0, .maximum = 1.06,
     .decimals = 3, .step = 0.001},
    {.kind = FieldKind::Number, .text = "Buy Price per Litre: ", .minimum = 10, .maximum = 500, .start = 52},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kPass}};
constexpr RecordBinding<Intake> kBindings[] = {
    {Supplier, &Intake::farmer_or_coop_supplier_name}, {Raw, &Intake::raw_milk_delivered_liters},
    {Density, &Intake::lactometer_density_reading}, {Rate, &Intake::buy_rate_per_liter},
    {RecordSource::Currency, &Intake::currency}};
constexpr RecordColumn<Intake> kColumns[] = {
    {{"Intake #"}, {.member = &Intake::intake_batch_number}},
    {{"Supplier & Chiller Tank", ColumnFit::Stretch},
     {.member = &Intake::farmer_or_coop_supplier_name, .joined = &Intake::chiller_tank_and_route}},
    {{"Lactometer SG"}, {.text = [](const Intake& m) {
         // Three decimals again, as in the form: with one decimal a reading of 1.028 would show as
         // 1.0.
         return QStringLiteral("SG ") + industry::measuredMark(m.lactometer_density_reading, 3, "",
                                                               industry::passesGate(m)); }}},
    {{"Farmer Payout"}, {.text = [](const Intake& m) {
         // Each factor is held at 0 by itself, so two negative values cannot multiply into a
         // positive payout. 400 litres at 52 give 20,800. The raw litres are paid for, not the
         // chilled ones in the next column.
         return industry::money(std::max(m.raw_milk_delivered_liters, 0.0) * std::max(m.buy_rate_per_liter, 0.0),
                                m.currency); }}},
    {{"Chilled Bulk Liters"}, {.text = [](const Intake& m) {
         return inventory_register::oneDecimal(dairyNetChilledLiters(m)) + QStringLiteral(" L chilled"); }}}};
// madePosted is used because the message needs both the record, for the litres, and the voucher
// that exists only after the post.
constexpr RecordAction<Intake> kActions[] = {
    {.button = &kPass, .prepare = &attestClotTest,
     .post = &inventory_register::paidIntake<&AgroVault::intakeRawMilkQcPayAndChillStock, Intake>,
     .refusedTitle = "Dairy QC Blocked", .doneTitle = {"Chilled Milk Taken In \u2014 %1", &Intake::intake_batch_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Intake& m, const QString& voucher) {
         return inventory_register::oneDecimal(dairyNetChilledLiters(m)) + QStringLiteral(" L \u00B7 Paid ") + voucher; }},
     .pageChanges = true}};

constinit const industry::DialogSpec<Intake> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::dairyChillingIntakes}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getDairyChillingIntakes},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace dairy_chilling_register

const industry::DialogSpec<DairyChillingMilkIntake>& kDairyChillingRegister = dairy_chilling_register::kSpec;

ZUVENIKA_REGISTER_RUN(kDairyChillingRegister);

} // namespace zuvenika

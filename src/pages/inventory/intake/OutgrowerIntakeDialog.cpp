/*
 * Defines the produce weigh-in register as constant tables: form fields, the record members they
 * fill, table columns and one pay action, gathered in kOutgrowerIntakeRegister. The form fills a
 * delivery, the action passes it to the store, and the columns and the success message read their
 * weights and payout from the same functions. Those functions build on each other, from base
 * weight through moisture deduction to net weight and payout, so a change to one shows in every
 * figure after it.
 */
#include "pages/inventory/intake/OutgrowerIntakeDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterDialog.h"

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Delivery = OutgrowerProduceDelivery;

constexpr RegisterAction kOutgrowerPay{.text = "  Weigh && Pay Farmer (OUT-GRW)", .glyph = 0xF067};
// The enumerators stand in the same order as the entries of kOutgrowerFields, down to the Pay
// action. Insert or move a field in both places together, or a binding will name a different
// control than intended.
enum class OutgrowerField : int { Farmer, GrowerCode, Commodity, Gross, Tare, Moisture, Price, Advance, Payment, Pay };
// The weights and the prices each take a row of their own: side by side they would not fit the
// window.
constexpr RegisterField kOutgrowerFields[] = {
    {.kind = FieldKind::Text, .text = "Farmer Full Name *", .label = "Farmer:", .row = 0, .column = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Grower Code (e.g. FMR-104)", .label = "Grower # / Commodity:", .row = 0, .column = 3,
     .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Commodity (e.g. Arabica Coffee Cherry / Maize Grain / Raw Milk) *", .row = 0, .column = 3,
     .stretch = 2},
    {.kind = FieldKind::Number, .label = "Scale Weights:", .row = 1, .column = 1, .columnSpan = 3, .stretch = 1, .minimum = 0.1,
     .maximum = 1000000, .start = 105, .suffix = " kg gross"},
    {.kind = FieldKind::Number, .row = 1, .column = 1, .stretch = 1, .maximum = 50000, .start = 5, .suffix = " kg tare", .caption = "Tare"},
    {.kind = FieldKind::Number, .row = 1, .column = 1, .stretch = 1, .maximum = 60, .start = 4, .decimals = 1,
     .suffix = "% moist ded", .caption = "Moisture Deduction"},
    {.kind = FieldKind::Money, .label = "Pricing & Payout:", .row = 2, .column = 1, .columnSpan = 3, .stretch = 1,
     .minimum = 0.1, .maximum = 1000000, .start = 95, .suffix = "/kg"},
    {.kind = FieldKind::Money, .text = "Input Deduction ", .row = 2, .column = 1, .stretch = 1, .maximum = 10000000},
    {.kind = FieldKind::Choice, .row = 2, .column = 1, .choices = kRegisterPaymentMethods, .caption = "Paid by"},
    {.kind = FieldKind::Action, .row = 2, .column = 1, .action = &kOutgrowerPay}};
constexpr int kOutgrowerStretch[] = {1, 1, 3, 2};
// Only typed or chosen values are bound, plus the currency, which comes from the register and not
// from a control. The delivery number and the expense number have no field, and neither does any
// computed weight.
constexpr RecordBinding<Delivery> kOutgrowerBindings[] = {
    {OutgrowerField::Farmer, &Delivery::farmer_name}, {OutgrowerField::GrowerCode, &Delivery::farmer_member_code},
    {OutgrowerField::Commodity, &Delivery::commodity_name}, {OutgrowerField::Gross, &Delivery::gross_weight_kg},
    {OutgrowerField::Tare, &Delivery::tare_weight_kg}, {OutgrowerField::Moisture, &Delivery::moisture_deduction_percent},
    {OutgrowerField::Price, &Delivery::price_per_kg}, {OutgrowerField::Advance, &Delivery::input_advance_deducted},
    {OutgrowerField::Payment, &Delivery::payment_method}, {RecordSource::Currency, &Delivery::currency}};

QString outgrowerWeight(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

constexpr RecordColumn<Delivery> kOutgrowerColumns[] = {
    {{"Delivery #"}, {.member = &Delivery::delivery_number, .look = CellLook::Number}},
    {{"Farmer & Commodity", ColumnFit::Stretch}, {.text = [](const auto& d) {
        // With a grower code the cell reads "Name [FMR-104]" above the commodity; without one the
        // brackets are left out as well.
        return d.farmer_name + (d.farmer_member_code.isEmpty() ? QString() : QStringLiteral(" [") + d.farmer_member_code + u']')
            + u'\n' + d.commodity_name; }}},
    {{"Gross / Tare / Moisture"}, {.text = [](const auto& d) {
        // The percent sign after %3 is literal text. The form's starting values, 105 kg gross, 5
        // kg tare and 4 %, give "Moist Ded 4.0% (-4.00 kg)".
        return QStringLiteral("Gross %1 kg \u00b7 Tare %2 kg\nMoist Ded %3% (-%4 kg)")
            .arg(outgrowerWeight(d.gross_weight_kg, 1), outgrowerWeight(d.tare_weight_kg, 1),
                 outgrowerWeight(d.moisture_deduction_percent, 1), outgrowerWeight(outgrowerMoistureLoss(d), 2)); }}},
    {{"Net Payable Weight"}, {.text = [](const auto& d) {
        return QStringLiteral("%1 kg\n@ %2 %3/kg").arg(outgrowerWeight(outgrowerNetPayableWeight(d), 2), d.currency, moneyText(d.price_per_kg)); }}},
    {{"Net Farmer Payout"}, {.text = [](const auto& d) { return moneyText(outgrowerFarmerPayout(d), {.currency = d.currency}); },
                             .joined = &Delivery::expense_number, .separator = "\n", .look = CellLook::Status, .colour = "#059669"}}};

// The success title reads the delivery number from the record after the store call, so the store
// function has to write the number it assigns back into that record.
constexpr RecordAction<Delivery> kOutgrowerActions[] = {
    {.button = &kOutgrowerPay, .store = storeWithDocument<&VaultCore::recordOutgrowerProduceIntake>,
     .refusedTitle = "Produce Intake Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Outgrower Delivery Intaken \u2014 %1", &Delivery::delivery_number},
     // The bill's number is the one the delivery keeps (none when the advance took the whole value).
     .doneDetail = {.make = [](const RegisterDialog&, const Delivery& d) {
         return QStringLiteral("%1 kg added to stock \u00b7 Paid %2 %3 (%4)")
             .arg(outgrowerWeight(outgrowerNetPayableWeight(d), 2), d.currency, moneyText(outgrowerFarmerPayout(d)), d.expense_number); }}}};

double outgrowerBase(const Delivery& d)
{
    // A tare above the gross counts as an empty delivery and not as a negative weight: 3 kg gross
    // with 5 kg tare gives 0.
    return std::max(d.gross_weight_kg - d.tare_weight_kg, 0.0);
}

double outgrowerDeduction(const Delivery& d)
{
    // The form itself stops at 60 %, so the limit of 90 matters for records whose figure came
    // another way. It leaves at least a tenth of the base weight payable, and a negative deduction
    // cannot add weight.
    return std::clamp(d.moisture_deduction_percent, 0.0, 90.0);
}

} // namespace

double outgrowerMoistureLoss(const Delivery& d)
{
    // Taken from the weight after tare, not from the gross: 4 % of 105 - 5 = 100 kg is 4 kg.
    return outgrowerDeduction(d) / 100 * outgrowerBase(d);
}

double outgrowerNetPayableWeight(const Delivery& d)
{
    // The counterpart of outgrowerMoistureLoss: both use the same base and the same limited
    // percentage, so loss and net weight add up to the base, as 4 + 96 = 100 kg. Keep the two
    // formulas in step.
    return std::max(outgrowerBase(d) * (1 - outgrowerDeduction(d) / 100), 0.0);
}

double outgrowerFarmerPayout(const Delivery& d)
{
    // 96 kg at 95 per kg is 9120. An advance of 1000 leaves 8120 to pay, while one of 10000 gives
    // 0, never a negative payout; the 880 not covered does not appear in the result.
    return std::max(d.price_per_kg * outgrowerNetPayableWeight(d) - d.input_advance_deducted, 0.0);
}

// The extern declaration in the header gives this constant external linkage; without that include
// it would be private to this source file. It refers to the tables above, which therefore need
// static storage.
constexpr RecordRegister<Delivery> kOutgrowerIntakeRegister{
    .frame = {.minimum = {960, 640}, .open = {1180, 680}, .opening = RegisterFrame::Opening::Fit, .margins = {.top = 22},
              .headerText = "Farmer / Outgrower Produce Weigh-In, Tare & Moisture Shrinkage Deduction & Net Payout",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kOutgrowerFields, .spacing = 10, .cellSpacing = 8,
                       .columnStretch = kOutgrowerStretch, .keepWhole = true},
              .rowHeight = 48, .family = &FamilyRegistry::outgrowerProduceDeliveries},
    .columns = kOutgrowerColumns, .form = kOutgrowerBindings, .actions = kOutgrowerActions,
    .shared = &VaultCore::sharedOutgrowerProduceDeliveries, .opens = RecordSteps::storeOpen};
// clang-format on

} // namespace zuvenika

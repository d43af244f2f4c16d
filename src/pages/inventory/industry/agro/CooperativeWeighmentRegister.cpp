/*
 * Keeps a co-operative's daily weighments and settles each farmer's payout from the row. Logging
 * binds the form into a record and stores it through AgroVault, and the row then stays payable
 * while its status is accumulating. Paying asks for the method, settles by the record's id and
 * reports the voucher reference. Kilos and net payout come from the shared cooperative helpers
 * instead of being added up here. The spec names no page refresh, and neither action reports a
 * page change.
 */
#include "pages/inventory/industry/agro/CooperativeWeighmentRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/ledger/ExpenseBill.h"

namespace zuvenika {

namespace weighment {

using Weighment = CooperativeDailyWeighmentRecord;
enum Field { Member, Farmer, Commodity, Morning, Evening, Rate, Deduction, LogWeighment };
// Counted from 0 in the order of kColumns. Only Action is used, to put the Pay Farmer button into
// its column.
enum Column { Number, MemberFarmer, TotalKg, Gross, Net, Action };

// Decides both the pay button and the text of the Action cell. Any status other than accumulating
// removes the button and shows the tick with the settlement reference.
bool accumulating(const Weighment& w)
{
    return w.status == QLatin1String(kCooperativeDailyWeighmentRecordAccumulating);
}

// The farmer is paid the way asked at the click: the form's list has no say in it.
bool payFarmer(RegisterDialog& d, Weighment& w, std::span<const RecordSteps::Answer> given, QString* posted,
               QString* error)
{
    // The vault fills this local bill, and only its reference number leaves the method.
    ExpenseBill bill;
    // given[0] is the method chosen in kPaidBy, which has one prompt. Only the record's id goes to
    // the vault, so changes made to w here would not reach the settlement.
    const bool stored = d.face<AgroVault>().settleCooperativeFarmerPayout(d.tenant(), w.id, given[0].text, &bill, error);
    *posted = bill.ref_number;
    // posted is written whether or not the settlement was stored, so callers must go by this
    // result and not by the text. It also has to point at a real string, as it is not checked for
    // null.
    return stored;
}

// Shared by the total column and the done message of Log Weighment, so both show the weight with
// one decimal.
QString kilos(const Weighment& w)
{
    return industry::fixed(cooperativeTotalKg(w), 1) + QStringLiteral(" kg");
}

// clang-format off
constexpr RegisterAction kLog = industry::primaryAction("  Log Weighment");
constexpr RegisterAction kPay{.text = "Pay Farmer"};
constexpr RegisterChoice kCommodities[] = {{"Raw Milk"}, {"Green Tea Leaf"}, {"Coffee Cherry"}, {"Macadamia"}};
// The two weighings may be 0, since no minimum is given for them, while the rate starts at 1.
// Member and farmer are cleared after a write, ready for the next person in the queue.
constexpr RegisterField kInputs[] = {
    {.text = "Member # (e.g. MBR-0142)", .stretch = 1, .minimumWidth = 96, .clearedAfterWrite = true},
    {.text = "Farmer Full Name", .stretch = 2, .minimumWidth = 110, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .label = "Commodity:", .choices = kCommodities},
    {.kind = FieldKind::Number, .text = "Morning: ", .maximum = 99999, .start = 42.5, .decimals = 1, .suffix = " kg"},
    {.kind = FieldKind::Number, .text = "Evening: ", .maximum = 99999, .start = 37.5, .decimals = 1, .suffix = " kg"},
    {.kind = FieldKind::Number, .text = "Rate: ", .minimum = 1, .maximum = 99999, .start = 55},
    {.kind = FieldKind::Number, .text = "Deductions: ", .maximum = 9999999, .start = 800, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kLog}};
// Currency is the one member filled from a record source and not from an input, so it has no value
// in Field.
constexpr RecordBinding<Weighment> kBindings[] = {
    {Member, &Weighment::member_code}, {Farmer, &Weighment::farmer_name},
    {Commodity, &Weighment::commodity_type, RecordRead::Shown}, {Morning, &Weighment::morning_kg},
    {Evening, &Weighment::evening_kg}, {Rate, &Weighment::rate_per_kg},
    {Deduction, &Weighment::agro_store_advance_deducted}, {RecordSource::Currency, &Weighment::currency}};
constexpr RecordColumn<Weighment> kColumns[] = {
    {{"Ref #"}, {.member = &Weighment::cumulator_number, .look = CellLook::Number}},
    {{"Member & Farmer", ColumnFit::Stretch}, {.text = [](const Weighment& w) {
         // The three texts go into a single arg call, which replaces all the markers in one pass.
         // With chained calls, a name containing "%3" would be treated as a marker.
         return QStringLiteral("%1 \u00B7 %2 (%3)").arg(w.member_code, w.farmer_name, w.commodity_type); }}},
    {{"AM + PM Total kg"}, {.text = &kilos}},
    {{"Gross - Store Adv"}, {.text = [](const Weighment& w) {
         // Shows the gross and the deduction side by side without subtracting them: 80 kg at 55
         // with 800 deducted gives a gross of 4400 against 800. The difference is left to the next
         // column.
         return QStringLiteral("%1 %2 - %3").arg(w.currency, inventory_register::wholeAmount(w.rate_per_kg * cooperativeTotalKg(w)),
                                                 inventory_register::wholeAmount(w.agro_store_advance_deducted)); }}},
    {{"Net Payout"}, {.text = [](const Weighment& w) { return industry::money(cooperativeNetPayout(w), w.currency, 2); }}},
    // As wide as a settled row's voucher reference, which the final text names whole.
    {{"Action", ColumnFit::Painted, 170}, {.text = [](const Weighment& w) {
         return accumulating(w) ? QString() : QStringLiteral("\u2713 ") + w.settlement_bill_ref; }}}};
// The last argument could name a function that suggests a payment method. nullptr means no method
// is taken from the weighment.
constexpr RecordPrompt<Weighment> kPaidBy[] = {industry::payPrompt<Weighment>(
    {"Pay Farmer \u2014 %1", &Weighment::cumulator_number},
    [](const RegisterDialog&, const Weighment& w) { return w.farmer_name + QStringLiteral(", paid by:"); }, nullptr)};
// Log Weighment saves the record built from the form. Pay Farmer has no store step of its own: its
// work is done in payFarmer, once the prompt is answered.
constexpr RecordAction<Weighment> kActions[] = {
    {.button = &kLog, .saveWithError = &AgroVault::recordCooperativeDailyWeighment,
     .refusedTitle = "Weighment Blocked", .doneTitle = {"Weighment Logged \u2014 %1", &Weighment::cumulator_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Weighment& w) { return kilos(w); }}},
    {.button = &kPay, .column = Action, .offered = &accumulating, .keepRows = true,
     .refusedTitle = "Weighment Blocked", .fallback = inventory_register::kNothingChanged,
     .doneTitle = {"Farmer Settled \u2014 %1", &Weighment::cumulator_number},
     .doneDetail = {.format = "Voucher %1", .posted = true}, .prompts = kPaidBy, .answered = &payFarmer}};

constinit const industry::DialogSpec<Weighment> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {1020, 640},
        .headerText = "Farmer Morning + Evening Weighments (kg), Agro-Input Store Deductions & Net Payout Settlement",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 44,
        .family = &FamilyRegistry::cooperativeWeighments}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getCooperativeWeighments}};
// clang-format on

} // namespace weighment

const industry::DialogSpec<CooperativeDailyWeighmentRecord>& kCooperativeWeighmentRegister = weighment::kSpec;

ZUVENIKA_REGISTER_RUN(kCooperativeWeighmentRegister);

} // namespace zuvenika

/*
 * Defines the runtime log dialog: two hour-meter readings and the fuel used give the hours run and
 * the burn rate, and the reading is checked against the next service due. Most inputs reach the
 * EquipmentRuntimeMeterLog through kBindings, but the service tick is read by logHours itself.
 * That function completes the record and sends it to EnergyVault. Delta and overdue are worked out
 * again for each row and not stored by this code.
 */
#include "pages/inventory/industry/energy/RuntimeMetersRegister.h"

#include "core/MoneyText.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <algorithm>

namespace zuvenika {

namespace runtime_meters {

using Log = EquipmentRuntimeMeterLog;
// Positions in kInputs from 0. ServiceNow has no entry in kBindings because logHours reads it
// directly, so moving the tick box means moving its name here.
enum Field { Equipment, Previous, Current, Litres, ServiceNow, LogHours };
enum Column { Number, Asset, Delta, BurnRate, Service };

// The tick box label quotes this cost and the header text quotes the interval below, so a change
// to either number needs its wording changed too.
constexpr double kServiceCost = 18000;
constexpr double kServiceInterval = 250;
constexpr double kFirstService = 1250;

double delta(const Log& l)
{
    // A current reading below the previous one counts as no hours run, never as negative hours.
    // From 1000 to 1260 gives 260.
    return std::max(l.current_hour_meter - l.previous_hour_meter, 0.0);
}

bool overdue(const Log& l)
{
    // A due reading of zero or less means no service is set, so such a log is never overdue.
    // Reaching the due hour exactly already counts: 1250 against 1250 is overdue.
    return l.next_service_due_hours > 0 && l.current_hour_meter >= l.next_service_due_hours;
}

QString fixed(double value, int decimals)
{
    return moneyText(value, {.decimals = decimals, .grouped = false});
}

// The tick decides both the cost carried and whether the store posts it and moves the next service.
bool logHours(RegisterDialog& d, Log& l, QString* error)
{
    // Zero is the unticked state.
    const bool serviced = RecordSteps::value(&d.fields(), ServiceNow) != 0;
    l.next_service_due_hours = kFirstService;
    // Both members must be set before the call, since the store receives the log as it stands
    // here. Without the tick the cost is written as 0.
    l.maintenance_expense_amount = serviced ? kServiceCost : 0;
    return d.face<EnergyVault>().recordEquipmentRuntimeMeterLog(d.tenant(), l, serviced, kServiceInterval, nullptr, error);
}

// clang-format off
constexpr RegisterAction kLog = industry::primaryAction("  Log Hours");
constexpr RegisterField kInputs[] = {
    // Its long sample shows in part: whole, it would widen the card past a laptop's screen.
    {.text = "Equipment (e.g. 250kVA Cummins Generator / Borehole Pump #1)", .stretch = 2, .minimumWidth = 300,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Previous Reading: ", .maximum = 999999, .start = 1000, .decimals = 1},
    {.kind = FieldKind::Number, .text = "Current Reading: ", .maximum = 999999, .start = 1260, .decimals = 1},
    {.kind = FieldKind::Number, .text = "Litres", .maximum = 999999, .start = 520, .decimals = 1, .suffix = " L"},
    {.kind = FieldKind::Check, .text = "Service Now (KES 18k)"},
    {.kind = FieldKind::Action, .action = &kLog}};
constexpr RecordBinding<Log> kBindings[] = {
    {Equipment, &Log::equipment_asset_name}, {Previous, &Log::previous_hour_meter},
    {Current, &Log::current_hour_meter}, {Litres, &Log::fuel_liters_consumed},
    {RecordSource::Currency, &Log::currency}};
constexpr RecordColumn<Log> kColumns[] = {
    {{"Log #"}, {.member = &Log::log_number, .look = CellLook::Number}},
    {{"Equipment Asset", ColumnFit::Stretch}, {.member = &Log::equipment_asset_name}},
    {{"Runtime Delta"}, {.text = [](const Log& l) {
         return QStringLiteral("+%1 hrs (at %2h)").arg(fixed(delta(l), 1), fixed(l.current_hour_meter, 1)); }}},
    {{"Burn Rate (L/hr)"}, {.text = [](const Log& l) {
         // Dividing needs some running time, so at a thousandth of an hour or less the rate shows
         // as 0.00. Otherwise 520 litres over 260 hours give 2.00 L/hr.
         const double hours = delta(l);
         return fixed(hours > 0.001 ? l.fuel_liters_consumed / hours : 0, 2) + QStringLiteral(" L/hr"); }}},
    {{"Service Status"}, {.text = [](const Log& l) {
         // A log due at 1250 with a reading of 1260 shows the overdue text in red; one still short
         // of its due hour shows that hour in green.
         return overdue(l) ? QStringLiteral("OVERDUE SERVICE!")
                           : QStringLiteral("Next @ %1h").arg(moneyText(l.next_service_due_hours, {.decimals = 0})); },
     .look = CellLook::Status, .colourOf = [](const Log& l) { return overdue(l) ? "#DC2626" : "#059669"; }}}};
// Uses store and not a direct vault method because the tick and the interval must go along with
// the record.
constexpr RecordAction<Log> kActions[] = {
    {.button = &kLog, .store = &logHours, .refusedTitle = "Meter Log Blocked",
     .doneTitle = {"Runtime Logged \u2014 %1", &Log::log_number}, .doneDetail = {"%1", &Log::equipment_asset_name}}};

constinit const industry::DialogSpec<Log> kSpec{.reg = {
    .frame = industry::cardFrame(
        {.minimum = {1000, 620},
         .headerText = "Engine Runtime Hours (hrs), Fuel Burn Rate (L/hr), 250h Service Alerts & Maintenance Posting",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
         .rowHeight = 42,
         .family = &FamilyRegistry::equipmentRuntimeMeterLogs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &EnergyVault::getEquipmentRuntimeMeterLogs}};
// clang-format on

} // namespace runtime_meters

const industry::DialogSpec<EquipmentRuntimeMeterLog>& kRuntimeMetersRegister = runtime_meters::kSpec;

ZUVENIKA_REGISTER_RUN(kRuntimeMetersRegister);

} // namespace zuvenika

/*
 * Sets out the fleet log as constant tables plus a few functions that work out fuel efficiency. An
 * entry is filled from the form, loses its litres when it is not a fill-up, and is stored together
 * with an expense whose number the entry then shows. The efficiency functions build on one
 * another: fleetDistance feeds fleetEfficiencyKnown, and fleetEfficiency divides only once that
 * test has passed. The colour of the efficiency cell rests on the same test.
 */
#include "pages/accounting/registers/FleetFuelLogDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterDialog.h"

#include <QLocale>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Fleet = FleetVehicleLogEntry;

// Same order as kFleetFields, with NextDue at 7 before Payment at 8. The bindings may list them in
// another sequence, since each names its field, but this enum and the field table must match.
enum class FleetField : int { Plate, Vehicle, Driver, Type, Odometer, Litres, Cost, NextDue, Payment, Record };
// The second string of each pair is the key kept in log_type. The record action compares it with
// fuel, and the list shows it in capitals.
constexpr RegisterChoice kFleetTypes[] = {{"Fuel Fill-Up", "fuel"}, {"Service / Tyres / Spares", "service"},
                                          {"Insurance / NTSA Inspection", "insurance_inspection"}};
constexpr RegisterChoice kFleetPayments[] = {{"M-Pesa"}, {"Cash"}, {"Fuel Card"}};
// The doubled ampersand shows as a single one on a Qt button; one alone would mark the next
// character as a shortcut.
constexpr RegisterAction kFleetRecord{.text = "  Record Fleet Log && Expense", .glyph = 0xF0D1};
// Several inputs share a cell in column 3, such as odometer and litres in row 1. The first has the
// label, which speaks for both, and litres adds a caption of its own.
constexpr RegisterField kFleetFields[] = {
    {.kind = FieldKind::Text, .text = "Plate # (e.g. KDM 412T)", .label = "Plate #:", .name = "FleetPlate", .column = 1},
    {.kind = FieldKind::Text, .text = "Model (e.g. Isuzu NQR / Boxer 150)", .label = "Vehicle / Rider:",
     .name = "FleetVehicle", .column = 3},
    {.kind = FieldKind::Text, .text = "Driver / Rider Name", .name = "FleetDriver", .column = 3},
    {.kind = FieldKind::Choice, .label = "Log Type:", .name = "FleetType", .row = 1, .column = 1, .choices = kFleetTypes},
    {.kind = FieldKind::Number, .label = "Odometer & Fuel:", .name = "FleetOdometer", .row = 1, .column = 3,
     .maximum = 9999999, .start = 45200, .decimals = 0, .suffix = " km"},
    {.kind = FieldKind::Number, .name = "FleetLitres", .row = 1, .column = 3, .maximum = 5000, .start = 35, .suffix = " L", .caption = "Litres"},
    {.kind = FieldKind::Money, .label = "Cost:", .name = "FleetCost", .row = 2, .column = 1, .minimum = 1,
     .maximum = 99999999, .start = 6300, .groupDigits = true},
    {.kind = FieldKind::Date, .label = "Next Due & Pay:", .name = "FleetNextDue", .row = 2, .column = 3, .startMonths = 3,
     .dateFormat = "dd MMM yyyy"},
    {.kind = FieldKind::Choice, .name = "FleetPayment", .row = 2, .column = 3, .choices = kFleetPayments,
     .width = RegisterField::Width::Fixed, .minimumWidth = 130, .caption = "Paid by"},
    {.kind = FieldKind::Action, .row = 2, .column = 3, .action = &kFleetRecord}};
constexpr int kFleetStretch[] = {1, 1, 3, 2};
// The earlier odometer reading, the log number and the expense number have no binding, so they do
// not come from the form.
constexpr RecordBinding<Fleet> kFleetBindings[] = {
    {FleetField::Plate, &Fleet::plate_number}, {FleetField::Vehicle, &Fleet::vehicle_model},
    {FleetField::Driver, &Fleet::driver_name}, {FleetField::Type, &Fleet::log_type},
    {FleetField::Odometer, &Fleet::odometer_km}, {FleetField::Litres, &Fleet::fuel_litres},
    {FleetField::Cost, &Fleet::cost_amount}, {FleetField::Payment, &Fleet::payment_method},
    {FleetField::NextDue, &Fleet::next_due_expiry_date}, {RecordSource::Currency, &Fleet::currency}};

double fleetDistance(const Fleet& e)
{
    // A reading lower than the earlier one gives 0 instead of a negative distance, and the
    // efficiency then counts as unknown.
    return std::max(e.odometer_km - e.prev_odometer_km, 0.0);
}

// A plate's first entry has no earlier reading, so no distance to measure against.
bool fleetEfficiencyKnown(const Fleet& e)
{
    const double distance = fleetDistance(e);
    // The limits keep both later divisions away from zero and drop results too small to show. With
    // 35 litres over 0.2 km the distance passes, but 0.2 / 35 is about 0.006, below 0.01, so the
    // efficiency is unknown.
    return e.prev_odometer_km > 0.001 && e.fuel_litres > 0.01 && distance > 0.1 && distance / e.fuel_litres > 0.01;
}

// "—" without fuel, km/L and the cost a kilometre where a distance since an earlier reading is
// known, else the litres alone.
QString fleetEfficiency(const Fleet& e)
{
    // Services and insurance entries recorded here end at this line, because their litres are set
    // to 0 before storing.
    if (e.fuel_litres <= 0.01)
        return QStringLiteral("\u2014");
    if (!fleetEfficiencyKnown(e))
        return QString::number(e.fuel_litres, 'f', 1) + QStringLiteral(" L");
    // The test above guarantees a distance over 0.1 and litres over 0.01, so neither divisor is
    // zero. From 45200 to 45550 km on 35 litres costing 6300, the distance is 350: 10.0 km/L and
    // 18.0 a kilometre.
    return QStringLiteral("%1 km/L\n%2 %3/km")
        .arg(QString::number(fleetDistance(e) / e.fuel_litres, 'f', 1), e.currency,
             QString::number(e.cost_amount / fleetDistance(e), 'f', 1));
}

constexpr RecordColumn<Fleet> kFleetColumns[] = {
    {{"Log #"}, {.member = &Fleet::log_number, .look = CellLook::Number}},
    {{"Vehicle & Driver", ColumnFit::Stretch}, {.text = [](const auto& e) {
        // Model and driver bring their own separators, so an empty one leaves no stray dot or bare
        // "Driver:" line.
        return e.plate_number + (e.vehicle_model.isEmpty() ? QString() : QStringLiteral(" \u00B7 ") + e.vehicle_model)
            + (e.driver_name.isEmpty() ? QString() : QStringLiteral("\nDriver: ") + e.driver_name); }}},
    {{"Type & Odometer"}, {.text = [](const auto& e) {
        // The English locale is named so that thousands are grouped the same way on every machine:
        // 45200 reads 45,200 km.
        return e.log_type.toUpper() + u'\n' + QLocale(QLocale::English).toString(e.odometer_km, 'f', 0) + QStringLiteral(" km"); }}},
    {{"Efficiency (km/L)"}, {.text = fleetEfficiency, .look = CellLook::Status,
                             .colourOf = [](const auto& e) { return fleetEfficiencyKnown(e) ? "#059669" : nullptr; }}},
    {{"Cost & Expense"}, {.text = [](const auto& e) { return e.currency + u' ' + moneyText(e.cost_amount) + u'\n' + e.expense_ref_number; }}},
    {{"Next Renewal / Service"}, {.member = &Fleet::next_due_expiry_date, .empty = "\u2014"}}};

constexpr RecordAction<Fleet> kFleetActions[] = {
    // Litres count for a fill-up only.
    {.button = &kFleetRecord, .prepare = [](RegisterDialog&, Fleet& e) {
         // The form proposes 35 litres whatever the type, so without this a tyre change would be
         // stored with fuel and get an efficiency.
         if (e.log_type != QLatin1String("fuel"))
             e.fuel_litres = 0;
         return true; },
     .store = storeWithDocument<&VaultCore::recordFleetVehicleLog, &Fleet::expense_ref_number, &ExpenseBill::ref_number>,
     .refusedTitle = "Fleet Log Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Fleet Log Recorded \u2014 %1", &Fleet::log_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Fleet& e) {
         // expense_ref_number is read after storing; the store step above names it as the member
         // that takes the expense bill's number.
         return e.plate_number + QStringLiteral(" \u00B7 Posted Expense ") + e.expense_ref_number; }},
     .pageChanges = true}};

} // namespace

// Writing goes by the accounting.expenses key, as each log also posts an expense, unlike the loan,
// retainer and asset registers, which use accounting.coa.
constexpr RecordRegister<Fleet> kFleetFuelLogRegister{
    .frame = {.title = "Fleet, Delivery Vehicle Fuel & Service Maintenance Log (FLT)", .minimum = {950, 640},
              .open = {1180, 680}, // wider where the screen allows, so every example shows whole
              .opening = RegisterFrame::Opening::Resize, .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
              .header = RegisterFrame::Header::CardTitle,
              .headerText = "Fleet Vans, Trucks & Delivery Riders \u2014 Fuel Efficiency (km/L), Servicing & Insurance Log",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kFleetFields, .spacing = 10,
                       .columnStretch = kFleetStretch, .keepWhole = true},
              .rowHeight = 46, .writeKey = "accounting.expenses", .family = &FamilyRegistry::fleetVehicleLogs},
    .columns = kFleetColumns, .form = kFleetBindings, .actions = kFleetActions,
    .records = &VaultCore::getFleetVehicleLogs};

} // namespace zuvenika

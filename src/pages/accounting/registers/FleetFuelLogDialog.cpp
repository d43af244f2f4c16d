#include "pages/accounting/registers/FleetFuelLogDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/families/suppliers/FleetVehicleLogEntry.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

enum class FleetField : int { Plate, Vehicle, Driver, Type, Odometer, Litres, Cost, NextDue, Payment, Record };

constexpr RegisterChoice kFleetTypes[] = {{"Fuel Fill-Up", "fuel"},
                                          {"Service / Tyres / Spares", "service"},
                                          {"Insurance / NTSA Inspection", "insurance_inspection"}};
constexpr RegisterChoice kFleetPayments[] = {{"M-Pesa"}, {"Cash"}, {"Fuel Card"}};
constexpr RegisterAction kFleetRecord{.text = "  Record Fleet Log && Expense", .glyph = 0xF0D1};
using FleetKind = RegisterField::Kind;
constexpr RegisterField kFleetFields[] = {
    {.kind = FleetKind::Text,
     .text = "Plate # (e.g. KDM 412T)",
     .label = "Plate #:",
     .name = "FleetPlate",
     .column = 1},
    {.kind = FleetKind::Text,
     .text = "Model (e.g. Isuzu NQR / Boxer 150)",
     .label = "Vehicle / Rider:",
     .name = "FleetVehicle",
     .column = 3},
    {.kind = FleetKind::Text, .text = "Driver / Rider Name", .name = "FleetDriver", .column = 3},
    {.kind = FleetKind::Choice,
     .label = "Log Type:",
     .name = "FleetType",
     .row = 1,
     .column = 1,
     .choices = kFleetTypes},
    {.kind = FleetKind::Number,
     .label = "Odometer & Fuel:",
     .name = "FleetOdometer",
     .row = 1,
     .column = 3,
     .maximum = 9999999,
     .start = 45200,
     .decimals = 0,
     .suffix = " km"},
    {.kind = FleetKind::Number,
     .name = "FleetLitres",
     .row = 1,
     .column = 3,
     .maximum = 5000,
     .start = 35,
     .suffix = " L"},
    {.kind = FleetKind::Money,
     .label = "Cost:",
     .name = "FleetCost",
     .row = 2,
     .column = 1,
     .minimum = 1,
     .maximum = 99999999,
     .start = 6300,
     .groupDigits = true},
    {.kind = FleetKind::Date, .label = "Next Due & Pay:", .name = "FleetNextDue", .row = 2, .column = 3},
    {.kind = FleetKind::Choice, .name = "FleetPayment", .row = 2, .column = 3, .choices = kFleetPayments,
     .width = RegisterField::Width::Fixed, .minimumWidth = 130},
    {.kind = FleetKind::Action, .row = 2, .column = 3, .action = &kFleetRecord},
};
constexpr int kFleetStretch[] = {1, 1, 3, 2};

using FleetFit = RegisterColumn::Fit;
constexpr RegisterColumn kFleetColumns[] = {
    {"Log #"},           {"Vehicle & Driver", FleetFit::Stretch},
    {"Type & Odometer"}, {"Efficiency (km/L)"},
    {"Cost & Expense"},  {"Next Renewal / Service"},
};

constexpr RegisterFrame kFleetFrame{
    .title = "Fleet, Delivery Vehicle Fuel & Service Maintenance Log (FLT)",
    .minimum = {950, 640},
    .open = {1180, 680}, // wider where the screen allows, so every example shows whole
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
    .header = RegisterFrame::Header::CardTitle,
    .headerText = "Fleet Vans, Trucks & Delivery Riders \u2014 Fuel Efficiency (km/L), Servicing & Insurance Log",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kFleetFields,
             .spacing = 10,
             .columnStretch = kFleetStretch,
             .keepWhole = true},
    .columns = kFleetColumns,
    .rowHeight = 46,
    .writeKey = "accounting.expenses",
    .family = &FamilyRegistry::fleetVehicleLogs,
};

double distanceOf(const FleetVehicleLogEntry& e)
{
    return std::max(e.odometer_km - e.prev_odometer_km, 0.0);
}

QString grouped(double value, int decimals)
{
    return QLocale(QLocale::English).toString(value, 'f', decimals);
}

} // namespace

FleetFuelLogDialog::FleetFuelLogDialog(RegisterDialog& dialog, std::function<void()> recorded)
    : dialog(dialog)
    , recorded(std::move(recorded))
{
}

bool FleetFuelLogDialog::efficiencyKnown(const FleetVehicleLogEntry& e)
{
    // A plate's first entry has no earlier reading, so no distance to measure against.
    const double distance = distanceOf(e);
    return e.prev_odometer_km > 0.001 && e.fuel_litres > 0.01 && distance > 0.1 && distance / e.fuel_litres > 0.01;
}

QString FleetFuelLogDialog::efficiencyText(const FleetVehicleLogEntry& e)
{
    if (e.fuel_litres <= 0.01)
        return QStringLiteral("\u2014");
    if (!efficiencyKnown(e))
        return QString::number(e.fuel_litres, 'f', 1) + QStringLiteral(" L");
    const double distance = distanceOf(e);
    return QStringLiteral("%1 km/L\n%2 %3/km")
        .arg(QString::number(distance / e.fuel_litres, 'f', 1), e.currency,
             QString::number(e.cost_amount / distance, 'f', 1));
}

void FleetFuelLogDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& recorded)
{
    if (!RegisterDialog::mayOpen(&db, kFleetFrame, page))
        return;
    RegisterDialog dialog(kFleetFrame, db, page);
    FleetFuelLogDialog reg(dialog, recorded);
    QDateEdit* due = dialog.fields().date(FleetField::NextDue);
    due->setDate(Clock::today().addMonths(3));
    due->setDisplayFormat(QStringLiteral("dd MMM yyyy"));
    QObject::connect(dialog.fields().button(FleetField::Record), &QPushButton::clicked, &dialog,
                     [&reg] { reg.record(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void FleetFuelLogDialog::fill()
{
    dialog.setRecords(
        dialog.store().getFleetVehicleLogs(dialog.tenant()), [](const FleetVehicleLogEntry& e, RegisterRow& row) {
            row.setRecordNumber(e.log_number);
            QString vehicle = e.plate_number;
            if (!e.vehicle_model.isEmpty())
                vehicle += QStringLiteral(" \u00B7 ") + e.vehicle_model;
            if (!e.driver_name.isEmpty())
                vehicle += QStringLiteral("\nDriver: ") + e.driver_name;
            row.setCell(1, vehicle);
            row.setCell(2, e.log_type.toUpper() + u'\n' + grouped(e.odometer_km, 0) + QStringLiteral(" km"));
            if (efficiencyKnown(e))
                row.setStatusCell(3, efficiencyText(e), QStringLiteral("#059669"));
            else
                row.setCell(3, efficiencyText(e));
            row.setCell(4, e.currency + u' ' + moneyText(e.cost_amount) + u'\n' + e.expense_ref_number);
            row.setCell(5, e.next_due_expiry_date.isEmpty() ? QStringLiteral("\u2014") : e.next_due_expiry_date);
        });
}

void FleetFuelLogDialog::record()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    FleetVehicleLogEntry entry;
    entry.plate_number = form.edit(FleetField::Plate)->text().trimmed();
    entry.vehicle_model = form.edit(FleetField::Vehicle)->text().trimmed();
    entry.driver_name = form.edit(FleetField::Driver)->text().trimmed();
    entry.log_type = form.list(FleetField::Type)->currentData().toString();
    entry.odometer_km = form.number(FleetField::Odometer)->value();
    entry.fuel_litres = entry.log_type == QLatin1String("fuel") ? form.number(FleetField::Litres)->value() : 0.0;
    entry.cost_amount = form.number(FleetField::Cost)->value();
    entry.payment_method = form.list(FleetField::Payment)->currentText();
    entry.next_due_expiry_date = form.date(FleetField::NextDue)->date().toString(QStringLiteral("yyyy-MM-dd"));
    entry.currency = dialog.currency();
    ExpenseBill bill;
    QString error;
    if (!dialog.store().recordFleetVehicleLog(dialog.tenant(), entry, &bill, &error)) {
        dialog.refused(QStringLiteral("Fleet Log Blocked"), error);
        return;
    }
    dialog.refill();
    if (recorded)
        recorded();
    dialog.notify(QStringLiteral("Fleet Log Recorded \u2014 ") + entry.log_number,
                  entry.plate_number + QStringLiteral(" \u00B7 Posted Expense ") + bill.ref_number);
}

} // namespace zuvenika

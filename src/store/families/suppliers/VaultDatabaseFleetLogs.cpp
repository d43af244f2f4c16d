// Fleet vehicle logs: every fuel fill-up, service or renewal of a vehicle is expensed when logged.
// The previous odometer reading comes from the vehicle's own history, so a fill-up shows the fuel
// economy since the last reading.
#include "store/families/FamilyBills.h"
#include "store/families/FamilyOperations.h"
#include "store/families/suppliers/FleetVehicleLogEntry.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(FleetVehicleLogEntry, ZUVENIKA_FLEET_VEHICLE_LOG_ENTRY);

namespace {

using FleetLogs = FamilyList<FleetVehicleLogEntry>;

// The newest reading of the same plate (any case), skipping entries that carry none.
void fillPreviousReading(const std::vector<FleetVehicleLogEntry>& history, FleetVehicleLogEntry& e)
{
    if (e.prev_odometer_km > 0.001 || e.odometer_km <= 0.1)
        return;
    const QString plate = e.plate_number.trimmed();
    for (const FleetVehicleLogEntry& old : history)
        if (old.odometer_km > 0.1 && old.plate_number.trimmed().compare(plate, Qt::CaseInsensitive) == 0) {
            e.prev_odometer_km = old.odometer_km;
            return;
        }
}

// Only a distance since an earlier reading measures economy: a plate's first entry has none.
QString fuelEconomy(const FleetVehicleLogEntry& e)
{
    if (e.prev_odometer_km <= 0.001)
        return QString();
    const double distance = std::max(e.odometer_km - e.prev_odometer_km, 0.0);
    const double litres = e.fuel_litres;
    if (litres <= 0.01 || distance <= 0.1 || distance / litres <= 0.01)
        return QString();
    return QStringLiteral(" · %1 km/L").arg(QString::number(distance / litres, 'f', 1));
}

FamilyBills::Spec fleetExpense(const FleetVehicleLogEntry& e)
{
    FamilyBills::Spec spec;
    spec.vendorName = QStringLiteral("Fleet — ") + e.plate_number;
    if (!e.vehicle_model.isEmpty())
        spec.vendorName += QStringLiteral(" (%1)").arg(e.vehicle_model);
    spec.accountCode = QStringLiteral("6300");
    spec.accountName = QStringLiteral("Fuel, Transport & Fleet Maintenance");
    spec.paymentMethod = e.payment_method.isEmpty() ? QStringLiteral("M-Pesa") : e.payment_method;
    spec.currency = e.currency;
    spec.amount = e.cost_amount;
    spec.notes = QStringLiteral("%1 [%2] %3%4").arg(e.log_number, e.log_type.toUpper(), e.plate_number, fuelEconomy(e));
    return spec;
}

} // namespace

const FamilySpec<FleetVehicleLogEntry> kFleetVehicleLogs{
    .family = FamilyRegistry::fleetVehicleLogs,
    .require = {{.texts = {&FleetVehicleLogEntry::plate_number},
                 .above = {{&FleetVehicleLogEntry::cost_amount, 0.005}},
                 .message = "Enter vehicle registration plate and positive fuel / maintenance cost."}},
};

ZUVENIKA_FAMILY_GET(VaultCore::getFleetVehicleLogs, kFleetVehicleLogs);

bool VaultCore::recordFleetVehicleLog(const QString& tenantId, FleetVehicleLogEntry& entry, ExpenseBill* outBill,
                                      QString* error)
{
    const auto log = [](FleetLogs& logs, FleetVehicleLogEntry& done) {
        fillPreviousReading(logs.records(), done);
        done.plate_number = done.plate_number.trimmed().toUpper();
        return true;
    };
    const FamilyBill<FleetVehicleLogEntry> expense{
        .spec = fleetExpense, .number = &FleetVehicleLogEntry::expense_ref_number, .out = outBill};
    return FleetLogs::create(*this, kFleetVehicleLogs, tenantId, entry, error, {.step = log, .document = expense});
}

} // namespace zuvenika

#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One cost of a vehicle (fuel, service, insurance or inspection), expensed when logged.
struct FleetVehicleLogEntry
{
    FleetVehicleLogEntry();

    QString id;
    QString tenant_id;
    QString log_number;   // "FLT-0001"
    QString plate_number; // trimmed, upper case
    QString vehicle_model;
    QString driver_name;
    QString log_type; // "fuel", "service", "insurance_inspection"
    double prev_odometer_km;
    double odometer_km;
    double fuel_litres;
    double cost_amount;
    QString payment_method;
    QString next_due_expiry_date;
    QString expense_ref_number;
    QString notes;
    QString currency;
    QString created_at;
};

FleetVehicleLogEntry fleetVehicleLogEntryFromJson(const QJsonObject& obj);
QJsonObject fleetVehicleLogEntryToJson(const FleetVehicleLogEntry& record);

} // namespace zuvenika

/*
 * Converts vehicle cost entries to and from JSON, with one field table behind the constructor, the
 * reader and the writer. The path is the same each way: the table names the key and the member,
 * and the shared helpers move the value between them.
 */
#include "store/families/suppliers/FleetVehicleLogEntry.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Flt = FleetVehicleLogEntry;
// The keys are the stored form, so renaming one cuts off entries already saved under the old name.
// Rows without a third argument state no default of their own; a new entry otherwise starts as
// fuel paid by M-Pesa, matching the header's list.
const json::FieldRow<Flt> kFltFields[] = {
    json::text("id", &Flt::id),
    json::text("tenant_id", &Flt::tenant_id),
    json::text("log_number", &Flt::log_number),
    json::text("plate_number", &Flt::plate_number),
    json::text("vehicle_model", &Flt::vehicle_model),
    json::text("driver_name", &Flt::driver_name),
    json::text("log_type", &Flt::log_type, "fuel"),
    json::number("prev_odometer_km", &Flt::prev_odometer_km),
    json::number("odometer_km", &Flt::odometer_km),
    json::number("fuel_litres", &Flt::fuel_litres),
    json::number("cost_amount", &Flt::cost_amount),
    json::text("payment_method", &Flt::payment_method, "M-Pesa"),
    json::text("next_due_expiry_date", &Flt::next_due_expiry_date),
    json::text("expense_ref_number", &Flt::expense_ref_number),
    json::text("notes", &Flt::notes),
    json::text("currency", &Flt::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Flt::created_at),
};

} // namespace

FleetVehicleLogEntry::FleetVehicleLogEntry()
{
    json::setDefaults<Flt>(*this, kFltFields);
}

FleetVehicleLogEntry fleetVehicleLogEntryFromJson(const QJsonObject& obj)
{
    FleetVehicleLogEntry r;
    json::readRecord<Flt>(obj, r, kFltFields);
    return r;
}

QJsonObject fleetVehicleLogEntryToJson(const FleetVehicleLogEntry& record)
{
    return json::writeRecord<Flt>(record, kFltFields);
}

} // namespace zuvenika

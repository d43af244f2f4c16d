/*
 * A single table of JSON keys, members and defaults drives the construction, reading and writing
 * of a sub-meter reading. Because all three use the same rows, a key renamed here changes for
 * reading and writing together, and records stored under the old key no longer match it.
 */
#include "store/families/contracts/UtilitySubMeterReading.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Mtr = UtilitySubMeterReading;
// The defaults "electricity_kwh", 28.5 and 500 are repeated in the header's field list, so both
// have to be kept equal.
const json::FieldRow<Mtr> kMeterFields[] = {
    json::text("id", &Mtr::id),
    json::text("tenant_id", &Mtr::tenant_id),
    json::text("reading_number", &Mtr::reading_number),
    json::text("sub_tenant_or_stall", &Mtr::sub_tenant_or_stall),
    json::text("utility_type", &Mtr::utility_type, "electricity_kwh"),
    json::number("previous_reading", &Mtr::previous_reading),
    json::number("current_reading", &Mtr::current_reading),
    json::number("tariff_per_unit", &Mtr::tariff_per_unit, 28.5),
    json::number("standing_service_charge", &Mtr::standing_service_charge, 500),
    json::text("invoice_doc_number", &Mtr::invoice_doc_number),
    json::text("currency", &Mtr::currency, AppConstants::kDefaultCurrency),
    json::text("reading_date", &Mtr::reading_date),
    json::text("created_at", &Mtr::created_at),
};

} // namespace

UtilitySubMeterReading::UtilitySubMeterReading()
{
    json::setDefaults<Mtr>(*this, kMeterFields);
}

UtilitySubMeterReading utilitySubMeterReadingFromJson(const QJsonObject& obj)
{
    // The constructor has already applied the table's defaults when the object is read over them.
    UtilitySubMeterReading r;
    json::readRecord<Mtr>(obj, r, kMeterFields);
    return r;
}

QJsonObject utilitySubMeterReadingToJson(const UtilitySubMeterReading& reading)
{
    return json::writeRecord<Mtr>(reading, kMeterFields);
}

} // namespace zuvenika

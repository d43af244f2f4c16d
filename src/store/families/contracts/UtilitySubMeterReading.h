#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One reading of a sub-meter (electricity, water or gas) of a sub-tenant or stall, billed at once
// for the consumption since the previous reading and a standing charge.
struct UtilitySubMeterReading
{
    UtilitySubMeterReading();

    QString id;
    QString tenant_id;
    QString reading_number; // "MTR-0001"
    QString sub_tenant_or_stall;
    QString utility_type; // "electricity_kwh", "water_m3" or "gas_units"
    double previous_reading;
    double current_reading;
    double tariff_per_unit;
    double standing_service_charge;
    QString invoice_doc_number;
    QString currency;
    QString reading_date; // yyyy-MM-dd
    QString created_at;
};

UtilitySubMeterReading utilitySubMeterReadingFromJson(const QJsonObject& obj);
QJsonObject utilitySubMeterReadingToJson(const UtilitySubMeterReading& reading);

} // namespace zuvenika

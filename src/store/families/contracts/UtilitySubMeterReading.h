#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One reading of a sub-meter (electricity, water or gas) of a sub-tenant or stall, billed at once
// for the consumption since the previous reading and a standing charge.
#define ZUVENIKA_UTILITY_SUB_METER_READING(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, reading_number) /* "MTR-0001" */ \
    F(Text, sub_tenant_or_stall) \
    F(Text, utility_type, "electricity_kwh") /* "electricity_kwh", "water_m3" or "gas_units" */ \
    F(Number, previous_reading) \
    F(Number, current_reading) \
    F(Number, tariff_per_unit, 28.5) \
    F(Number, standing_service_charge, 500) \
    F(Text, invoice_doc_number) \
    F(Text, reading_date) /* yyyy-MM-dd */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(UtilitySubMeterReading, utilitySubMeterReadingFromJson, utilitySubMeterReadingToJson,
                       ZUVENIKA_UTILITY_SUB_METER_READING, kUtilitySubMeters);

} // namespace zuvenika

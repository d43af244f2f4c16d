#pragma once

#include "core/AppConstants.h"

#include <QByteArray>

#include <functional>
#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// Prepaid electricity sold over the counter to a sub-metered unit: the money tendered less the
// standing charge buys kWh at the tariff, receipted with a 20-digit token for the meter.
#define ZUVENIKA_PREPAID_SUB_METER_TOKEN_VEND(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, vend_number) /* "KWH-VND-0001" */ \
    F(Text, meter_serial_number, "STS-3728-9901") \
    F(Text, tenant_or_unit_name) /* the receipt's customer */ \
    F(Text, tariff_band, "Domestic Stepped") \
    F(Number, amount_tendered, 1500) /* the standing charge included */ \
    F(Number, standing_charge_deducted, 150) \
    F(Number, rate_per_kwh, 25) \
    F(Text, token_code_20_digit) /* five groups of four digits */ \
    F(Text, receipt_doc_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(PrepaidSubMeterTokenVend, prepaidSubMeterTokenVendFromJson, prepaidSubMeterTokenVendToJson,
                       ZUVENIKA_PREPAID_SUB_METER_TOKEN_VEND, kPrepaidSubMeterVends, kMeterVendPolicy);

// The kWh the tender buys: what is left after the standing charge (a negative charge counting as 0)
// at the rate, unrounded; 0 without a rate.
double meterVendKwh(const PrepaidSubMeterTokenVend& vend);
// Twenty digits drawn without bias from the blocks of a keyed hash (block 0, then 1, 2, ... while
// fewer than twenty are drawn): a byte below 250 gives its value modulo 10, a higher one is skipped.
// Empty when a block comes empty.
QString meterTokenDigits(const std::function<QByteArray(int block)>& block);

} // namespace zuvenika

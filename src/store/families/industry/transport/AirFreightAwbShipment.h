#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// An air waybill billed on its chargeable weight (the greater of the actual and L × W × H / 5000)
// with a fuel surcharge of 0 to 50 % and the screening fee, once X-ray screening is cleared.
#define ZUVENIKA_AIR_FREIGHT_AWB_SHIPMENT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, awb_number) \
    F(Text, shipper_or_consignee_name) \
    F(Text, route_and_commodity, "NBO -> LHR · Express Commercial Sample") \
    F(Number, actual_gross_weight_kg, 18) \
    F(Number, length_cm, 60) \
    F(Number, width_cm, 50) \
    F(Number, height_cm, 40) \
    F(Number, rate_per_chargeable_kg, 850) \
    F(Number, fuel_surcharge_percent, 15) \
    F(Number, security_screening_fee, 1500) \
    F(Flag, xray_security_cleared) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "awb_cleared_billed")
ZUVENIKA_INDUSTRY_RECORD(AirFreightAwbShipment, airFreightAwbShipmentFromJson, airFreightAwbShipmentToJson,
                         ZUVENIKA_AIR_FREIGHT_AWB_SHIPMENT, kAirFreightAwbShipments, airFreightAwbShipments,
                         kAirWaybillPolicy);

} // namespace zuvenika

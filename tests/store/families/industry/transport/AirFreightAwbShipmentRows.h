#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows airFreightAwbShipmentRows()
{
    MemberRows m;
    m.families = {
        {"air_freight_awb_shipments_",
         industryFamily(industry::kAirWaybillPolicy, &TransportVault::screenAndBillAirFreightAwb)},
    };
    m.outsideDefaults = {
        {"air_freight_awb_shipments_", "route_and_commodity", QString::fromUtf8("NBO -> LHR · Express Commercial Sample")},
        {"air_freight_awb_shipments_", "actual_gross_weight_kg", 18},
        {"air_freight_awb_shipments_", "length_cm", 60},
        {"air_freight_awb_shipments_", "width_cm", 50},
        {"air_freight_awb_shipments_", "height_cm", 40},
        {"air_freight_awb_shipments_", "rate_per_chargeable_kg", 850},
        {"air_freight_awb_shipments_", "fuel_surcharge_percent", 15},
        {"air_freight_awb_shipments_", "security_screening_fee", 1500},
        {"air_freight_awb_shipments_", "xray_security_cleared", false},
        {"air_freight_awb_shipments_", "status", "awb_cleared_billed"},
    };
    m.bookedDefaults = {{"air_freight_awb_shipments_", 24960, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance

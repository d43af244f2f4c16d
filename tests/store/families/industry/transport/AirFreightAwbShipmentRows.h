#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kScreenAwb)(const QString&, AirFreightAwbShipment&, bool, const QString&,
                                               FinancialDocument*, QString*) = &TransportVault::screenAndBillAirFreightAwb;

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
    m.names = named(&AirFreightAwbShipment::id, &AirFreightAwbShipment::tenant_id, &AirFreightAwbShipment::awb_number,
                    &AirFreightAwbShipment::shipper_or_consignee_name, &AirFreightAwbShipment::route_and_commodity,
                    &AirFreightAwbShipment::actual_gross_weight_kg, &AirFreightAwbShipment::length_cm,
                    &AirFreightAwbShipment::width_cm, &AirFreightAwbShipment::height_cm,
                    &AirFreightAwbShipment::rate_per_chargeable_kg, &AirFreightAwbShipment::fuel_surcharge_percent,
                    &AirFreightAwbShipment::security_screening_fee, &AirFreightAwbShipment::xray_security_cleared,
                    &AirFreightAwbShipment::receipt_doc_number, &AirFreightAwbShipment::status,
                    &AirFreightAwbShipment::currency, &AirFreightAwbShipment::created_at,
                    &airFreightAwbShipmentFromJson, &airFreightAwbShipmentToJson,
                    &TransportVault::getAirFreightAwbShipments,
                    static_cast<bool (*)(const AirFreightAwbShipment&)>(&industry::passesGate),
                    static_cast<QString (*)(const AirFreightAwbShipment&)>(&industry::referenceSample), kScreenAwb);
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once

#include "store/families/industry/services/Records.h"

namespace zuvenika {

// 100G wavelengths leased (at least one billed) at the monthly rate plus the cross-connect and OTDR
// fee, invoiced once the measured fibre loss is at most 0.22 dB/km.
#define ZUVENIKA_SUBSEA_CABLE_WAVELENGTH_LEASE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, wavelength_lease_number) \
    F(Text, carrier_or_hyperscaler_client) \
    F(Text, route_and_capacity_spec, "Mombasa CLS to Fujairah 100G DWDM Protected Wavelength + Cross-Connect") \
    F(Whole, wavelengths_leased, 4) \
    F(Number, monthly_rate_per_100g, 480000) \
    F(Number, cross_connect_and_otdr_fee, 180000) \
    F(Number, otdr_attenuation_db_per_km, 0.18) \
    F(Text, cak_landing_station_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "otdr_attenuation_cleared")
ZUVENIKA_INDUSTRY_RECORD(SubseaCableWavelengthLease, subseaCableWavelengthLeaseFromJson,
                         subseaCableWavelengthLeaseToJson, ZUVENIKA_SUBSEA_CABLE_WAVELENGTH_LEASE,
                         kSubseaCableWavelengthLeases, subseaCableWavelengthLeases, kSubseaLeasePolicy);

} // namespace zuvenika

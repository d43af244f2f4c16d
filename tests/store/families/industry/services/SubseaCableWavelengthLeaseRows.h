#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows subseaCableWavelengthLeaseRows()
{
    MemberRows m;
    m.families = {
        {"subsea_cable_wavelength_leases_",
         industryFamily(industry::kSubseaLeasePolicy, &ServicesVault::verifyOtdrAndInvoiceSubseaLease)},
    };
    m.outsideDefaults = {
        {"subsea_cable_wavelength_leases_", "route_and_capacity_spec", "Mombasa CLS to Fujairah 100G DWDM Protected Wavelength + Cross-Connect"},
        {"subsea_cable_wavelength_leases_", "wavelengths_leased", 4},
        {"subsea_cable_wavelength_leases_", "monthly_rate_per_100g", 480000},
        {"subsea_cable_wavelength_leases_", "cross_connect_and_otdr_fee", 180000},
        {"subsea_cable_wavelength_leases_", "otdr_attenuation_db_per_km", 0.18},
        {"subsea_cable_wavelength_leases_", "cak_landing_station_cert_ref", ""},
        {"subsea_cable_wavelength_leases_", "status", "otdr_attenuation_cleared"},
    };
    m.bookedDefaults = {{"subsea_cable_wavelength_leases_", 2100000, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance

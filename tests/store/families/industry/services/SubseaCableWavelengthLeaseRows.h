/*
 * Describes subsea wavelength leases to the conformance tables as one MemberRows value, which
 * pairs the lease policy with the vault method that bills it, then lists the expected defaults,
 * the amount they book and the names that must exist. The method is reached twice: as the
 * operation in the billing row and, through the typed constant, as an entry in the name list. A
 * signature change therefore shows up here at build time, while a changed default has to be
 * matched by hand in the rows.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kTurnUpWavelengths)(const QString&, SubseaCableWavelengthLease&, bool, FinancialDocument*,
                                                       QString*) = &ServicesVault::verifyOtdrAndInvoiceSubseaLease;

// Each call builds a fresh value and returns it, so callers share no state through it.
inline MemberRows subseaCableWavelengthLeaseRows()
{
    MemberRows m;
    // This billing method has no text argument between the bool and the document pointer, so it
    // goes to industryFamily in that shorter form.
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
    // Worked from the defaults above: 4 wavelengths at 480,000 is 1,920,000, plus the 180,000
    // cross-connect fee gives 2,100,000.
    m.bookedDefaults = {{"subsea_cable_wavelength_leases_", 2100000, "1100"}};
    // Taking each address makes a removed or renamed member a build error, and the casts select
    // the overload for this record.
    m.names = named(&SubseaCableWavelengthLease::id, &SubseaCableWavelengthLease::tenant_id,
                    &SubseaCableWavelengthLease::wavelength_lease_number,
                    &SubseaCableWavelengthLease::carrier_or_hyperscaler_client,
                    &SubseaCableWavelengthLease::route_and_capacity_spec,
                    &SubseaCableWavelengthLease::wavelengths_leased,
                    &SubseaCableWavelengthLease::monthly_rate_per_100g,
                    &SubseaCableWavelengthLease::cross_connect_and_otdr_fee,
                    &SubseaCableWavelengthLease::otdr_attenuation_db_per_km,
                    &SubseaCableWavelengthLease::cak_landing_station_cert_ref,
                    &SubseaCableWavelengthLease::invoice_doc_number, &SubseaCableWavelengthLease::status,
                    &SubseaCableWavelengthLease::currency, &SubseaCableWavelengthLease::created_at,
                    &subseaCableWavelengthLeaseFromJson, &subseaCableWavelengthLeaseToJson,
                    &ServicesVault::getSubseaCableWavelengthLeases,
                    static_cast<bool (*)(const SubseaCableWavelengthLease&)>(&industry::passesGate),
                    static_cast<QString (*)(const SubseaCableWavelengthLease&)>(&industry::referenceSample),
                    kTurnUpWavelengths);
    return m;
}

} // namespace zuvenika::test::conformance

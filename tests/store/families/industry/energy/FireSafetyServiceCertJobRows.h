#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCertifyFire)(const QString&, FireSafetyServiceCertJob&, bool, FinancialDocument*,
                                                 QString*) = &EnergyVault::certifyFireSafetyAndInvoice;

inline MemberRows fireSafetyServiceCertJobRows()
{
    MemberRows m;
    m.families = {
        {"fire_safety_service_jobs_",
         industryFamily(industry::kFireSafetyPolicy, &EnergyVault::certifyFireSafetyAndInvoice)},
    };
    m.outsideDefaults = {
        {"fire_safety_service_jobs_", "equipment_scope_spec", "24x 9kg CO2/DCP Extinguishers & Hose Reels"},
        {"fire_safety_service_jobs_", "cylinders_serviced_count", 24},
        {"fire_safety_service_jobs_", "service_refill_fee_per_unit", 1800},
        {"fire_safety_service_jobs_", "hydrostatic_pressure_passed", false},
        {"fire_safety_service_jobs_", "county_fire_cert_ref", ""},
        {"fire_safety_service_jobs_", "status", "fire_cleared_invoiced"},
    };
    m.names = named(&FireSafetyServiceCertJob::id, &FireSafetyServiceCertJob::tenant_id,
                    &FireSafetyServiceCertJob::fire_cert_number, &FireSafetyServiceCertJob::premises_client_name,
                    &FireSafetyServiceCertJob::equipment_scope_spec,
                    &FireSafetyServiceCertJob::cylinders_serviced_count,
                    &FireSafetyServiceCertJob::service_refill_fee_per_unit,
                    &FireSafetyServiceCertJob::hydrostatic_pressure_passed,
                    &FireSafetyServiceCertJob::county_fire_cert_ref, &FireSafetyServiceCertJob::invoice_doc_number,
                    &FireSafetyServiceCertJob::status, &FireSafetyServiceCertJob::currency,
                    &FireSafetyServiceCertJob::created_at, &fireSafetyServiceCertJobFromJson,
                    &fireSafetyServiceCertJobToJson, &EnergyVault::getFireSafetyServiceJobs,
                    static_cast<bool (*)(const FireSafetyServiceCertJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const FireSafetyServiceCertJob&)>(&industry::referenceSample),
                    kCertifyFire);
    return m;
}

} // namespace zuvenika::test::conformance

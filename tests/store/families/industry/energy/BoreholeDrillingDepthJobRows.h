#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"
#include "store/families/industry/energy/EnergyVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDrillBorehole)(const QString&, BoreholeDrillingDepthJob&, bool, FinancialDocument*,
                                                   QString*) = &EnergyVault::openOrBillBoreholeDrillingJob;

inline MemberRows boreholeDrillingDepthJobRows()
{
    MemberRows m;
    m.families = {
        // Kept as still drilling, as the frame's tables ask of a create; billing has its own test.
        {"borehole_drilling_jobs_",
         industryFamilyWithoutDocument(industry::kBoreholeDrillingPolicy,
                                       [](VaultDatabase& db, const QString& tenant, BoreholeDrillingDepthJob& j,
                                          QString* error) {
                                           return faceOf<EnergyVault>(db).openOrBillBoreholeDrillingJob(tenant, j, false, nullptr, error);
                                       })},
    };
    m.outsideDefaults = {
        {"borehole_drilling_jobs_", "client_site_name", ""},
        {"borehole_drilling_jobs_", "survey_permit_ref", "WRA-PERM-2026"},
        {"borehole_drilling_jobs_", "drilled_depth_meters", 180},
        {"borehole_drilling_jobs_", "rate_per_drilled_meter", 6500},
        {"borehole_drilling_jobs_", "casing_installed_meters", 140},
        {"borehole_drilling_jobs_", "rate_per_casing_meter", 2800},
        {"borehole_drilling_jobs_", "test_pumping_and_hydro_fee", 85000},
        {"borehole_drilling_jobs_", "status", "drilling"},
        {"borehole_drilling_jobs_", "job_number", ""},
        {"borehole_drilling_jobs_", "invoice_doc_number", ""},
        {"borehole_drilling_jobs_", "currency", "KES"},
    };
    m.names = named(&boreholeDrillingDepthJobFromJson, &boreholeDrillingDepthJobToJson,
                    &EnergyVault::getBoreholeDrillingJobs, kDrillBorehole);
    return m;
}

} // namespace zuvenika::test::conformance

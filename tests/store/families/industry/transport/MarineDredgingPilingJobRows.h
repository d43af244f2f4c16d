#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows marineDredgingPilingJobRows()
{
    MemberRows m;
    m.families = {
        {"marine_dredging_piling_jobs_",
         industryFamily(industry::kDredgingPilingPolicy, &TransportVault::verifyBathymetryAndInvoiceDredging)},
    };
    m.outsideDefaults = {
        {"marine_dredging_piling_jobs_", "berth_and_seabed_spec", "Berth 19 Cutter-Suction Dredging (-15.0m CD) + Sheet Piling"},
        {"marine_dredging_piling_jobs_", "cubic_meters_dredged", 12000},
        {"marine_dredging_piling_jobs_", "rate_per_cubic_meter", 420},
        {"marine_dredging_piling_jobs_", "mobilization_and_hydro_survey_fee", 360000},
        {"marine_dredging_piling_jobs_", "achieved_channel_depth_meters", 15.2},
        {"marine_dredging_piling_jobs_", "kpa_hydrographer_cert_ref", ""},
        {"marine_dredging_piling_jobs_", "status", "bathymetric_depth_cleared"},
    };
    m.bookedDefaults = {{"marine_dredging_piling_jobs_", 5400000, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance

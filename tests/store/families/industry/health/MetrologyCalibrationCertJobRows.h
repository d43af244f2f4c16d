#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows metrologyCalibrationCertJobRows()
{
    MemberRows m;
    m.families = {
        {"metrology_calibration_jobs_",
         industryFamily(industry::kCalibrationPolicy, &HealthVault::certifyIso17025AndInvoice)},
    };
    m.outsideDefaults = {
        {"metrology_calibration_jobs_", "instrument_and_serial_spec", QString::fromUtf8("Lab Analytical Balance · SN-44120")},
        {"metrology_calibration_jobs_", "instruments_calibrated_count", 5},
        {"metrology_calibration_jobs_", "fee_per_instrument", 6500},
        {"metrology_calibration_jobs_", "kebs_nist_traceability_ref", ""},
        {"metrology_calibration_jobs_", "calibration_tolerance_passed", false},
        {"metrology_calibration_jobs_", "status", "certified_calibrated_billed"},
    };
    return m;
}

} // namespace zuvenika::test::conformance

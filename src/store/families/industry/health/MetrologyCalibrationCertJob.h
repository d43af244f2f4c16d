#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Instruments calibrated at a fee each (at least one), once they passed tolerance against a
// traceable KEBS or NIST reference.
#define ZUVENIKA_METROLOGY_CALIBRATION_CERT_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, cert_job_number) \
    F(Text, client_lab_or_factory) \
    F(Text, instrument_and_serial_spec, "Lab Analytical Balance · SN-44120") \
    F(Whole, instruments_calibrated_count, 5, 1) \
    F(Number, fee_per_instrument, 6500) \
    F(Text, kebs_nist_traceability_ref) \
    F(Flag, calibration_tolerance_passed) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "certified_calibrated_billed")
ZUVENIKA_INDUSTRY_RECORD(MetrologyCalibrationCertJob, metrologyCalibrationCertJobFromJson,
                         metrologyCalibrationCertJobToJson, ZUVENIKA_METROLOGY_CALIBRATION_CERT_JOB,
                         kMetrologyCalibrationJobs, metrologyCalibrationJobs, kCalibrationPolicy);

} // namespace zuvenika

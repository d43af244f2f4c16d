/*
 * Provides the rows by which the conformance tests bill calibration jobs and check their defaults.
 * The vault method goes straight into the family entry with its policy, because its parameters fit
 * the shape industryFamily accepts. The same method is also pinned by kCalibrate, whose type is
 * written against VaultDatabase; that conversion compiles only while the method's class is
 * VaultDatabase itself or an accessible, unambiguous, non-virtual base of it.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCalibrate)(const QString&, MetrologyCalibrationCertJob&, bool, FinancialDocument*,
                                               QString*) = &HealthVault::certifyIso17025AndInvoice;

inline MemberRows metrologyCalibrationCertJobRows()
{
    // bookedDefaults is not assigned for this table, so it keeps what MemberRows starts with. The
    // defaults below would multiply to 32500, from 5 instruments at 6500, but no row here states
    // that total.
    MemberRows m;
    m.families = {
        {"metrology_calibration_jobs_",
         industryFamily(industry::kCalibrationPolicy, &HealthVault::certifyIso17025AndInvoice)},
    };
    // Field names are string keys here, so a misspelt one still compiles. The traceability
    // reference defaults to empty and the tolerance flag to false, separately from the status
    // text, which already reads as certified and billed.
    m.outsideDefaults = {
        {"metrology_calibration_jobs_", "instrument_and_serial_spec", QString::fromUtf8("Lab Analytical Balance · SN-44120")},
        {"metrology_calibration_jobs_", "instruments_calibrated_count", 5},
        {"metrology_calibration_jobs_", "fee_per_instrument", 6500},
        {"metrology_calibration_jobs_", "kebs_nist_traceability_ref", ""},
        {"metrology_calibration_jobs_", "calibration_tolerance_passed", false},
        {"metrology_calibration_jobs_", "status", "certified_calibrated_billed"},
    };
    // Listing the getter and both JSON converters by address ties them to this table at build
    // time. A second overload of either converter would make its bare name ambiguous and call for
    // a cast, as the two gate functions have.
    m.names = named(&MetrologyCalibrationCertJob::id, &MetrologyCalibrationCertJob::tenant_id,
                    &MetrologyCalibrationCertJob::cert_job_number, &MetrologyCalibrationCertJob::client_lab_or_factory,
                    &MetrologyCalibrationCertJob::instrument_and_serial_spec,
                    &MetrologyCalibrationCertJob::instruments_calibrated_count,
                    &MetrologyCalibrationCertJob::fee_per_instrument,
                    &MetrologyCalibrationCertJob::kebs_nist_traceability_ref,
                    &MetrologyCalibrationCertJob::calibration_tolerance_passed,
                    &MetrologyCalibrationCertJob::invoice_doc_number, &MetrologyCalibrationCertJob::status,
                    &MetrologyCalibrationCertJob::currency, &MetrologyCalibrationCertJob::created_at,
                    &metrologyCalibrationCertJobFromJson, &metrologyCalibrationCertJobToJson,
                    &HealthVault::getMetrologyCalibrationJobs,
                    static_cast<bool (*)(const MetrologyCalibrationCertJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const MetrologyCalibrationCertJob&)>(&industry::referenceSample),
                    kCalibrate);
    return m;
}

} // namespace zuvenika::test::conformance

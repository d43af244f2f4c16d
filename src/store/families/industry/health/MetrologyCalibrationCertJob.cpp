/*
 * Bills a calibration job as an invoice, driven by one table of field pointers and texts. The
 * macro names the three HealthVault members and ties them to kCalibrationPolicy, which says where
 * the client, amount, gate and document number sit in the record. A change to the billing rule
 * therefore belongs in the table.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"

namespace zuvenika {

using CalJob = MetrologyCalibrationCertJob;
ZUVENIKA_INDUSTRY_INVOICE(HealthVault::getMetrologyCalibrationJobs, HealthVault::sharedMetrologyCalibrationJobs,
                          HealthVault::certifyIso17025AndInvoice, kCalibrationPolicy);
// With no fixed fee, the amount is the count times the rate, at the defaults 5 x 6500 = 32500, so
// the line can be stated per unit. The gate pairs the tolerance flag with the traceability
// reference, and its text asks for both.
const Policy<CalJob> industry::kCalibrationPolicy{
    .party = &CalJob::client_lab_or_factory,
    .amount = {.count = &CalJob::instruments_calibrated_count, .rate = &CalJob::fee_per_instrument},
    .gate = {.flag = &CalJob::calibration_tolerance_passed, .reference = &CalJob::kebs_nist_traceability_ref,
             .text = "ISO-17025 Calibration Gate Blocked: Traceable KEBS/NIST reference and tolerance pass are "
                     "required.", .sample = "KEBS-ISO17025-2026-884"},
    .document = &CalJob::invoice_doc_number,
    .notes = {"ISO-17025 Calibration %1 (%2 · %3 instruments · Ref %4)",
              {&CalJob::cert_job_number, &CalJob::instrument_and_serial_spec, &CalJob::instruments_calibrated_count,
               &CalJob::kebs_nist_traceability_ref}},
    .lines = {{.name = {"%1 — Traceable Instrument Calibration (%2 units)",
                        {&CalJob::cert_job_number, &CalJob::instruments_calibrated_count}},
               .unit = "unit", .billed = true}},
    .summary = {"Certified %1 (%2 · Ref %3 · %4 %5)",
                {&CalJob::cert_job_number, &CalJob::client_lab_or_factory, &CalJob::kebs_nist_traceability_ref,
                 &CalJob::currency, Arg<CalJob>::amount(0)}},
    .firstCheck = "Enter client lab/factory and valid instrument calibration count & fee.",
    .failure = "Failed to issue ISO-17025 calibration invoice.", .auditType = "metrology_calibration_certified"};

} // namespace zuvenika

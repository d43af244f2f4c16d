#include "pages/documents/industry/health/CalibrationRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace calibration {

using namespace certify;
using Job = MetrologyCalibrationCertJob;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Invoice Lab");
constexpr RegisterChoice kPassed[] = {{"ISO Tolerance Passed \u2713"}, {"Out-of-Tolerance (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Lab / Factory Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Units", .minimum = 1, .maximum = 500, .start = 5, .suffix = " units"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::client_lab_or_factory}, {Reference, &Job::kebs_nist_traceability_ref},
    {Quantity, &Job::instruments_calibrated_count}, {Gate, &Job::calibration_tolerance_passed},
    {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"Cert #"}, {.member = &Job::cert_job_number}},
    {{"Client Lab & Instrument", ColumnFit::Stretch},
     {.member = &Job::client_lab_or_factory, .joined = &Job::instrument_and_serial_spec}},
    {{"KEBS/NIST Ref"},
     {.text = &industry::referenceCell<Job, &Job::kebs_nist_traceability_ref, &industry::passesGate>}},
    {{"Calibration Fee"}, {.text = &industry::amountCell<Job, industry::kCalibrationPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

constinit const CertifyDefinition<Job> kRegister{
    .family = &FamilyRegistry::metrologyCalibrationJobs, .records = &HealthVault::sharedMetrologyCalibrationJobs,
    .verifyAndBill = &industry::gatedPost<&HealthVault::certifyIso17025AndInvoice>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Calibrated \u2014 %1", &Job::cert_job_number},
    .refusedTitle = "ISO-17025 Calibration Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Reference, &industry::referenceSample>};
// clang-format on

} // namespace calibration

const CertifyDefinition<MetrologyCalibrationCertJob>& kCalibrationRegister = calibration::kRegister;

ZUVENIKA_REGISTER_RUN(kCalibrationRegister);

} // namespace zuvenika

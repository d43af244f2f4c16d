#include "pages/documents/industry/energy/FireSafetyRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace fire_safety {

using namespace certify;
using Job = FireSafetyServiceCertJob;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify Fire && Invoice");
constexpr RegisterChoice kPassed[] = {{"Hydrostatic Test Passed \u2713"}, {"Failed Pressure (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Premises / Commercial Park Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Cylinders", .minimum = 1, .maximum = 2000, .start = 24, .suffix = " cyls"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::premises_client_name}, {Reference, &Job::county_fire_cert_ref},
    {Quantity, &Job::cylinders_serviced_count}, {Gate, &Job::hydrostatic_pressure_passed},
    {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"Cert #"}, {.member = &Job::fire_cert_number}},
    {{"Premises Client & Equipment", ColumnFit::Stretch},
     {.member = &Job::premises_client_name, .joined = &Job::equipment_scope_spec}},
    {{"County Fire Cert"}, {.text = &industry::referenceCell<Job, &Job::county_fire_cert_ref, &industry::passesGate>}},
    {{"Service Fee"}, {.text = &industry::amountCell<Job, industry::kFireSafetyPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

constinit const CertifyDefinition<Job> kRegister{
    .family = &FamilyRegistry::fireSafetyServiceJobs, .records = &EnergyVault::sharedFireSafetyServiceJobs,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::certifyFireSafetyAndInvoice>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Fire Safety Certified \u2014 %1", &Job::fire_cert_number},
    .refusedTitle = "Fire Safety Compliance Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Reference, &industry::referenceSample>};
// clang-format on

} // namespace fire_safety

const CertifyDefinition<FireSafetyServiceCertJob>& kFireSafetyRegister = fire_safety::kRegister;

ZUVENIKA_REGISTER_RUN(kFireSafetyRegister);

} // namespace zuvenika

#include "pages/documents/industry/energy/GridBessRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace grid_bess {

using Job = RovezGridBessCommissionJob;
// clang-format off
constexpr RegisterAction kInvoice = industry::primaryAction("  Verify 1547 && Invoice");
constexpr RegisterChoice kSigned[] = {{"IEEE-1547 Anti-Islanding & EPRA Witness OK"},
                                      {"Unverified Trip Relay (Blocked)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Grid Utility / Industrial Park Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500, .start = 20, .step = 1, .suffix = " MWh", .caption = "Capacity"},
    {.kind = FieldKind::SignOff, .choices = kSigned},
    {.kind = FieldKind::Action, .action = &kInvoice}};
constexpr RecordBinding<Job> kBindings[] = {
    {certify::Client, &Job::grid_utility_or_industrial_park_client},
    {certify::Reference, &Job::epra_grid_witness_cert_ref}, {certify::Quantity, &Job::megawatt_hours_commissioned},
    {certify::Gate, &Job::ieee1547_anti_islanding_signed}, {RecordSource::Currency, &Job::currency}};
// clang-format on

// The energy box without its step buttons: with the selector's long items whole, the row still
// fits a laptop's screen.
bool prepare(RegisterDialog& d)
{
    return industry::referencePlaceholder<Job, certify::Reference, &industry::referenceSample>(d)
        && industry::withoutStepButtons<certify::Quantity>(d);
}

// clang-format off
constexpr RecordColumn<Job> kColumns[] = {
    {{"BESS Job #"}, {.member = &Job::bess_job_number}},
    {{"Utility & IEC-61850 SCADA Spec", ColumnFit::Stretch},
     {.member = &Job::grid_utility_or_industrial_park_client, .joined = &Job::bess_mwh_and_scada_relay_spec}},
    {{"EPRA Witness"},
     {.text = &industry::referenceCell<Job, &Job::epra_grid_witness_cert_ref, &industry::passesGate>}},
    {{"MWh + SCADA Fee"}, {.text = &industry::plainAmountCell<Job, industry::kGridBessPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

constinit const CertifyDefinition<Job> kDefinition{
    .family = &FamilyRegistry::rovezGridBessJobs, .records = &EnergyVault::sharedRovezGridBessJobs,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::verifyIeee1547AndInvoiceBess>,
    .inputs = kInputs, .bindings = kBindings, .action = &kInvoice, .columns = kColumns,
    .doneTitle = {"BESS Interconnected \u2014 %1", &Job::bess_job_number},
    .refusedTitle = "BESS IEEE-1547 Anti-Islanding Gate Blocked",
    .prepare = &prepare};
// clang-format on

} // namespace grid_bess

const CertifyDefinition<RovezGridBessCommissionJob>& kGridBessRegister = grid_bess::kDefinition;

ZUVENIKA_REGISTER_RUN(kGridBessRegister);

} // namespace zuvenika

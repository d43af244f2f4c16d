/*
 * Defines the boiler lagging register as data for the shared certify-and-invoice screen. The
 * form's values pass through kBindings into a Job, and the vault's
 * certifyDoshAndInvoiceBoilerLagging, wrapped by gatedPost, takes it from there. The table reads
 * its rows back from the same vault and judges each with passesGate.
 */
#include "pages/documents/industry/agro/BoilerLaggingRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace boiler_lagging {

using Job = ThermalBoilerLaggingProject;
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Certify && Bill Lagging");
// The chosen entry reaches dosh_pressure_vessel_cert_verified through the certify::Gate binding,
// so this gate is a yes-or-no sign-off and not a measurement.
constexpr RegisterChoice kVerified[] = {{"DOSH Vessel Cert OK \u2713"}, {"Uncertified Boiler (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Tea Factory / Steam Plant Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Area", .minimum = 10, .maximum = 5000, .start = 140, .suffix = " sqm"},
    {.kind = FieldKind::SignOff, .choices = kVerified},
    {.kind = FieldKind::Action, .action = &kBill}};
// Boxes are named by the shared certify positions, so kInputs must keep client, reference,
// quantity and gate in the places those names stand for. The currency has no box and comes from
// RecordSource::Currency.
constexpr RecordBinding<Job> kBindings[] = {
    {certify::Client, &Job::factory_or_plant_client}, {certify::Reference, &Job::dosh_boiler_cert_ref},
    {certify::Quantity, &Job::insulated_area_sqm}, {certify::Gate, &Job::dosh_pressure_vessel_cert_verified},
    {RecordSource::Currency, &Job::currency}};
// The fee cell is tied to kBoilerLaggingPolicy at compile time. A register copied from this one
// needs its own policy here, or it would show amounts under this one.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Project #"}, {.member = &Job::lagging_project_number}},
    {{"Plant & Lagging/Refractory Spec", ColumnFit::Stretch},
     {.member = &Job::factory_or_plant_client, .joined = &Job::insulation_and_refractory_spec}},
    {{"DOSH Cert"}, {.text = &industry::referenceCell<Job, &Job::dosh_boiler_cert_ref, &industry::passesGate>}},
    {{"Lagging + Hydro Fee"}, {.text = &industry::amountCell<Job, industry::kBoilerLaggingPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// The input, column and binding tables are used from here on, so they stay at namespace scope,
// where they live as long as the program.
constinit const CertifyDefinition<Job> kDefinition{
    .family = &FamilyRegistry::thermalBoilerLaggingProjects,
    .records = &AgroVault::sharedThermalBoilerLaggingProjects,
    .verifyAndBill = &industry::gatedPost<&AgroVault::certifyDoshAndInvoiceBoilerLagging>,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Boiler Lagging Certified \u2014 %1", &Job::lagging_project_number},
    .refusedTitle = "DOSH Pressure-Vessel Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace boiler_lagging

const CertifyDefinition<ThermalBoilerLaggingProject>& kBoilerLaggingRegister = boiler_lagging::kDefinition;

ZUVENIKA_REGISTER_RUN(kBoilerLaggingRegister);

} // namespace zuvenika

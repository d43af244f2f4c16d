#include "pages/documents/industry/energy/SprinklerRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace sprinkler_commission {

using Job = FireSprinklerCommissionJob;
// clang-format off
constexpr RegisterAction kHandover = industry::primaryAction("  Verify Bar && Handover");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Commercial Tower / Mall Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Zones", .minimum = 1, .maximum = 100, .start = 8, .decimals = 0, .suffix = " zones"},
    {.kind = FieldKind::Measured, .label = "Test Pressure", .minimum = 4, .maximum = 25, .step = 0.5,
     .suffix = " bar"},
    {.kind = FieldKind::Action, .action = &kHandover}};
constexpr RecordBinding<Job> kBindings[] = {
    {certify::Client, &Job::commercial_tower_or_mall_client},
    {certify::Reference, &Job::county_fire_marshal_cert_ref},
    {certify::Quantity, &Job::suppression_zones_commissioned}, {certify::Gate, &Job::hydrostatic_pressure_bar},
    {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"Job #"}, {.member = &Job::sprinkler_job_number}},
    {{"Tower & Suppression Spec", ColumnFit::Stretch},
     {.member = &Job::commercial_tower_or_mall_client, .joined = &Job::zone_and_clean_agent_spec}},
    {{"Hydro Test"}, {.text = [](const Job& r) {
         return industry::measuredMark(r.hydrostatic_pressure_bar, 1, " bar", industry::passesGate(r)); }}},
    {{"Zones + Pump Fee"}, {.text = &industry::amountCell<Job, industry::kSprinklerCommissionPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

constinit const CertifyDefinition<Job> kDefinition{
    .family = &FamilyRegistry::fireSprinklerCommissionJobs,
    .records = &EnergyVault::sharedFireSprinklerCommissionJobs,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::verifyHydrostaticAndInvoiceSprinkler>,
    .inputs = kInputs, .bindings = kBindings, .action = &kHandover, .columns = kColumns,
    .doneTitle = {"Sprinkler Handed Over \u2014 %1", &Job::sprinkler_job_number},
    .refusedTitle = "Fire-Sprinkler Hydrostatic Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace sprinkler_commission

const CertifyDefinition<FireSprinklerCommissionJob>& kSprinklerRegister = sprinkler_commission::kDefinition;

ZUVENIKA_REGISTER_RUN(kSprinklerRegister);

} // namespace zuvenika

/*
 * Commissions and invoices biogas plants, with the gas-leak pressure result as the gate. Client,
 * reference, volume and the sign-off are bound to a BiogasDigesterPlantProject, which the button
 * passes to EnergyVault by way of industry::gatedPost. The columns read the stored projects back,
 * taking the total from kBiogasPlantPolicy. The definition is constant data and holds no pricing
 * or gate rule of its own.
 */
#include "pages/documents/industry/energy/BiogasPlantRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace biogas_plant {

using namespace certify;
using Plant = BiogasDigesterPlantProject;
// clang-format off
constexpr RegisterAction kCommission = industry::primaryAction("  Commission && Bill");
// The order matters, as the choice is bound to nema_gas_leak_pressure_passed: the passing answer
// stands first and the blocking one second.
constexpr RegisterChoice kPassed[] = {{"Gas-Leak Pressure OK \u2713"}, {"Pressure Fail (Block)"}};
// The reference input has no text in this table, because the prepare step below supplies its
// placeholder from industry::referenceSample. Volume is limited to 10 to 5000 cubic metres and
// starts at 120.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Agro-Industrial Plant / Dairy Co-op Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Gas Volume", .minimum = 10, .maximum = 5000, .start = 120, .suffix = " m\u00B3"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kCommission}};
constexpr RecordBinding<Plant> kBindings[] = {
    {Client, &Plant::farm_or_agro_industrial_client}, {Reference, &Plant::nema_commissioning_ref},
    {Quantity, &Plant::digester_volume_m3}, {Gate, &Plant::nema_gas_leak_pressure_passed},
    {RecordSource::Currency, &Plant::currency}};
constexpr RecordColumn<Plant> kColumns[] = {
    {{"Plant #"}, {.member = &Plant::digester_project_number}},
    {{"Client & Digester/CHP Spec", ColumnFit::Stretch},
     {.member = &Plant::farm_or_agro_industrial_client, .joined = &Plant::digester_dome_and_chp_spec}},
    {{"NEMA Ref"}, {.text = &industry::referenceCell<Plant, &Plant::nema_commissioning_ref, &industry::passesGate>}},
    {{"Plant + CHP Total"}, {.text = &industry::amountCell<Plant, industry::kBiogasPlantPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Plant, &Plant::invoice_doc_number>}}};

// constinit makes the compiler reject any entry that would need work at run time, so the
// definition is complete before dynamic initialisation begins. A new entry must therefore be a
// constant expression.
constinit const CertifyDefinition<Plant> kRegister{
    .family = &FamilyRegistry::biogasDigesterPlantProjects,
    .records = &EnergyVault::sharedBiogasDigesterPlantProjects,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::certifyPressureAndInvoiceBiogasPlant>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCommission, .columns = kColumns,
    .doneTitle = {"Biogas Plant Commissioned \u2014 %1", &Plant::digester_project_number},
    .refusedTitle = "Biogas NEMA Pressure-Leak Gate Blocked",
    .prepare = &industry::referencePlaceholder<Plant, Reference, &industry::referenceSample>};
// clang-format on

} // namespace biogas_plant

const CertifyDefinition<BiogasDigesterPlantProject>& kBiogasPlantRegister = biogas_plant::kRegister;

ZUVENIKA_REGISTER_RUN(kBiogasPlantRegister);

} // namespace zuvenika

#include "pages/documents/industry/energy/RoPlantRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace ro_plant {

using Plant = WastewaterRoDesalPlantJob;
// clang-format off
constexpr RegisterAction kHandover = industry::primaryAction("  Verify TDS && Handover");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Coastal Resort / Industrial Park Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Output", .minimum = 5, .maximum = 5000, .start = 100, .decimals = 0, .suffix = " m3/d"},
    {.kind = FieldKind::Measured, .label = "Permeate TDS", .minimum = 10, .maximum = 5000, .decimals = 0,
     .suffix = " ppm"},
    {.kind = FieldKind::Action, .action = &kHandover}};
constexpr RecordBinding<Plant> kBindings[] = {
    {certify::Client, &Plant::resort_or_industrial_park}, {certify::Reference, &Plant::nema_effluent_compliance_ref},
    {certify::Quantity, &Plant::capacity_m3_per_day}, {certify::Gate, &Plant::permeate_tds_ppm},
    {RecordSource::Currency, &Plant::currency}};
constexpr RecordColumn<Plant> kColumns[] = {
    {{"Plant #"}, {.member = &Plant::plant_commission_number}},
    {{"Client & RO/STP Capacity", ColumnFit::Stretch},
     {.member = &Plant::resort_or_industrial_park, .joined = &Plant::membrane_and_stp_capacity_spec}},
    {{"Permeate TDS"}, {.text = [](const Plant& r) {
         return industry::measuredMark(r.permeate_tds_ppm, 0, " ppm", industry::passesGate(r)); }}},
    {{"Plant + Skid Total"}, {.text = &industry::amountCell<Plant, industry::kRoPlantPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Plant, &Plant::invoice_doc_number>}}};

constinit const CertifyDefinition<Plant> kDefinition{
    .family = &FamilyRegistry::wastewaterRoDesalPlantJobs, .records = &EnergyVault::sharedWastewaterRoDesalPlantJobs,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::verifyTdsAndInvoiceRoStpPlant>,
    .inputs = kInputs, .bindings = kBindings, .action = &kHandover, .columns = kColumns,
    .doneTitle = {"RO/STP Commissioned \u2014 %1", &Plant::plant_commission_number},
    .refusedTitle = "NEMA Effluent / Permeate TDS Gate Blocked",
    .prepare = &industry::referencePlaceholder<Plant, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace ro_plant

const CertifyDefinition<WastewaterRoDesalPlantJob>& kRoPlantRegister = ro_plant::kDefinition;

ZUVENIKA_REGISTER_RUN(kRoPlantRegister);

} // namespace zuvenika

/*
 * Describes five certify-and-invoice registers as constant tables, one namespace each, and hands
 * them out as references at the end. In a register, kInputs lays out the form row, kBindings ties
 * positions of that row to members of the record, kColumns draws the stored records, and
 * kDefinition joins these to the database calls. The filled record goes to verifyAndBill, and the
 * outcome is told under the done title or the refused title. kInputs, kBindings and prepare all
 * rely on the order of certify::Field, so a change to the row concerns all three.
 */
#include "pages/documents/industry/CertifyBoilerToSprinklerRegisters.h"

#include "store/VaultDatabase.h"

namespace zuvenika {

namespace boiler_lagging {

using Job = ThermalBoilerLaggingProject;
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Certify && Bill Lagging");
// The passing answer stands first and the blocking one second. Keep that order when rewording,
// since the entries carry only their labels and no value of their own.
constexpr RegisterChoice kVerified[] = {{"DOSH Vessel Cert OK \u2713"}, {"Uncertified Boiler (Block)"}};
// The entries follow certify::Field by position: 0 client, 1 reference, 2 quantity, 3 gate, 4
// action. A field put in between would move the later ones, and Gate in kBindings would then point
// at another input. The reference has no .text because prepare supplies its placeholder.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Tea Factory / Steam Plant Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 5000, .start = 140, .suffix = " sqm"},
    {.kind = FieldKind::SignOff, .choices = kVerified},
    {.kind = FieldKind::Action, .action = &kBill}};
// Four of the five positions are bound; the action carries no data. The currency comes from its
// own source instead of the row, and the lagging spec has no binding.
constexpr RecordBinding<Job> kBindings[] = {
    {certify::Client, &Job::factory_or_plant_client}, {certify::Reference, &Job::dosh_boiler_cert_ref},
    {certify::Quantity, &Job::insulated_area_sqm}, {certify::Gate, &Job::dosh_pressure_vessel_cert_verified},
    {RecordSource::Currency, &Job::currency}};
// The second column joins the client with a spec that the row does not ask for, and takes the
// spare width. The certificate cell is given passesGate as its test, so it depends on the gate's
// outcome and not merely on a reference having been typed.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Project #"}, {.member = &Job::lagging_project_number}},
    {{"Plant & Lagging/Refractory Spec", ColumnFit::Stretch},
     {.member = &Job::factory_or_plant_client, .joined = &Job::insulation_and_refractory_spec}},
    {{"DOSH Cert"}, {.text = &industry::referenceCell<Job, &Job::dosh_boiler_cert_ref, &industry::passesGate>}},
    {{"Lagging + Hydro Fee"}, {.text = &industry::amountCell<Job, industry::kBoilerLaggingPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// The action named here is the same kBill object that the last input points to, so replacing it
// means changing both places. The project number takes the place of %1 in the done title.
const CertifyDefinition<Job> kDefinition{
    .code = "TRM-INS",
    .title = "Industrial Steam Boiler Lagging, Refractory & DOSH Vessel Gate (TRM-INS)",
    .family = &FamilyRegistry::thermalBoilerLaggingProjects,
    .records = &VaultDatabase::sharedThermalBoilerLaggingProjects,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyDoshAndInvoiceBoilerLagging>,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Boiler Lagging Certified \u2014 %1", &Job::lagging_project_number},
    .refusedTitle = "DOSH Pressure-Vessel Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace boiler_lagging

namespace honey_export {

using Batch = ApiaryHoneyExportBatch;
// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify H2O && Dispatch");
// Moisture can be entered from 10 to 35, on both sides of the 20 in the title, so that a failing
// batch can be typed and refused. Unlike the quantity, which starts at 400, the reading is given
// no start here.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Honey Buyer / Organic Export Packer", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 50000, .start = 400, .suffix = " kg"},
    {.kind = FieldKind::Measured, .label = "Moisture", .minimum = 10, .maximum = 35, .step = 0.5, .suffix = "% H2O"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// Gate carries a measured number here, where the boiler register binds a sign-off. The row
// supplies the reading and not a verdict.
constexpr RecordBinding<Batch> kBindings[] = {
    {certify::Client, &Batch::buyer_or_export_packer}, {certify::Reference, &Batch::antibiotic_free_kebs_cert_ref},
    {certify::Quantity, &Batch::net_kilograms_packed}, {certify::Gate, &Batch::moisture_percent},
    {RecordSource::Currency, &Batch::currency}};
// The policy is a template argument of amountCell, so a table copied for another family needs its
// policy changed together with its record type.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::honey_batch_number}},
    {{"Buyer & Floral Pack Spec", ColumnFit::Stretch},
     {.member = &Batch::buyer_or_export_packer, .joined = &Batch::floral_source_and_pack_spec}},
    {{"Moisture"}, {.text = [](const Batch& r) {
         // The verdict is asked of the record when the cell is built, not read from a stored mark.
         // One decimal fits the input's step of 0.5, so a reading of 18.5 keeps its half.
         return industry::measuredMark(r.moisture_percent, 1, "%", industry::passesGate(r)); }}},
    {{"Honey + Lab Fee"}, {.text = &industry::amountCell<Batch, industry::kHoneyExportPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};

// The family says Export and the records accessor says Extraction, yet both serve
// ApiaryHoneyExportBatch. The 20% in the title is only text: editing it changes no check.
const CertifyDefinition<Batch> kDefinition{
    .code = "APY-HNY",
    .title = "Commercial Apiary Raw Honey Extraction & KEBS Moisture Gate (<=20%) (APY-HNY)",
    .family = &FamilyRegistry::apiaryHoneyExportBatches, .records = &VaultDatabase::sharedApiaryHoneyExtractionBatches,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyMoistureAndInvoiceHoney>,
    .inputs = kInputs, .bindings = kBindings, .action = &kDispatch, .columns = kColumns,
    .doneTitle = {"Honey Batch Dispatched \u2014 %1", &Batch::honey_batch_number},
    .refusedTitle = "KEBS Honey Moisture Gate Blocked",
    .prepare = &industry::referencePlaceholder<Batch, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace honey_export

namespace ro_plant {

using Plant = WastewaterRoDesalPlantJob;
// clang-format off
constexpr RegisterAction kHandover = industry::primaryAction("  Verify TDS && Handover");
// Both numbers are whole through .decimals = 0. The TDS range reaches ten times the 500 in the
// title, so a poor reading such as 1200 can be typed and put to the gate.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Coastal Resort / Industrial Park Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 5, .maximum = 5000, .start = 100, .decimals = 0, .suffix = " m3/d"},
    {.kind = FieldKind::Measured, .label = "Permeate TDS", .minimum = 10, .maximum = 5000, .decimals = 0,
     .suffix = " ppm"},
    {.kind = FieldKind::Action, .action = &kHandover}};
// Quantity and Gate are both plain numbers, so a swap could go unnoticed: with 100 m3/d and 450
// ppm typed, the record would hold a capacity of 450 and a TDS of 100.
constexpr RecordBinding<Plant> kBindings[] = {
    {certify::Client, &Plant::resort_or_industrial_park}, {certify::Reference, &Plant::nema_effluent_compliance_ref},
    {certify::Quantity, &Plant::capacity_m3_per_day}, {certify::Gate, &Plant::permeate_tds_ppm},
    {RecordSource::Currency, &Plant::currency}};
// The capacity text beside the client is membrane_and_stp_capacity_spec, a separate member from
// the capacity_m3_per_day that the row fills.
constexpr RecordColumn<Plant> kColumns[] = {
    {{"Plant #"}, {.member = &Plant::plant_commission_number}},
    {{"Client & RO/STP Capacity", ColumnFit::Stretch},
     {.member = &Plant::resort_or_industrial_park, .joined = &Plant::membrane_and_stp_capacity_spec}},
    {{"Permeate TDS"}, {.text = [](const Plant& r) {
         // No decimals, to match an input that takes whole ppm. A reading of 450 needs no
         // rounding, so the figure shown cannot seem to lie on the other side of the limit.
         return industry::measuredMark(r.permeate_tds_ppm, 0, " ppm", industry::passesGate(r)); }}},
    {{"Plant + Skid Total"}, {.text = &industry::amountCell<Plant, industry::kRoPlantPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Plant, &Plant::invoice_doc_number>}}};

// One call both verifies and invoices, so the form has no step at which a plant is verified but
// not yet billed.
const CertifyDefinition<Plant> kDefinition{
    .code = "STP-DES",
    .title = "Industrial Wastewater STP, RO Desalination & NEMA TDS Gate (<=500 ppm) (STP-DES)",
    .family = &FamilyRegistry::wastewaterRoDesalPlantJobs, .records = &VaultDatabase::sharedWastewaterRoDesalPlantJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyTdsAndInvoiceRoStpPlant>,
    .inputs = kInputs, .bindings = kBindings, .action = &kHandover, .columns = kColumns,
    .doneTitle = {"RO/STP Commissioned \u2014 %1", &Plant::plant_commission_number},
    .refusedTitle = "NEMA Effluent / Permeate TDS Gate Blocked",
    .prepare = &industry::referencePlaceholder<Plant, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace ro_plant

namespace asphalt_paving {

using Section = AsphaltRoadPavingSection;
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify MDD && Bill IPC");
// The range begins below the 98 of the title and runs past 100, so a section denser than the
// reference density can be entered too. Steps of 0.5 from 85 land on both 97.5 and 98, the
// readings on either side of the limit.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Road Authority / Main Highway Contractor", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 100000, .start = 3200, .decimals = 0, .suffix = " sqm"},
    {.kind = FieldKind::Measured, .label = "Compaction", .minimum = 85, .maximum = 102, .step = 0.5,
     .suffix = "% MDD"},
    {.kind = FieldKind::Action, .action = &kBill}};
// The engineer's sign-off reference is bound beside the compaction reading, so the record holds
// the acceptance as well as the measurement.
constexpr RecordBinding<Section> kBindings[] = {
    {certify::Client, &Section::authority_or_main_contractor},
    {certify::Reference, &Section::resident_engineer_sign_off_ref}, {certify::Quantity, &Section::paved_area_sqm},
    {certify::Gate, &Section::compaction_mdd_percent}, {RecordSource::Currency, &Section::currency}};
// Columns read members of the record and not positions of the form, so they can be reordered
// without touching kInputs or kBindings.
constexpr RecordColumn<Section> kColumns[] = {
    {{"Section #"}, {.member = &Section::road_section_number}},
    {{"Contractor & Asphalt Spec", ColumnFit::Stretch},
     {.member = &Section::authority_or_main_contractor, .joined = &Section::paving_and_marking_spec}},
    {{"Proctor MDD"}, {.text = [](const Section& r) {
         // measuredMark wants a number, a unit and a verdict instead of a record, hence the
         // lambda. It captures nothing, which lets it stand where other columns give the address
         // of a function.
         return industry::measuredMark(r.compaction_mdd_percent, 1, "%", industry::passesGate(r)); }}},
    {{"Paving + Marking IPC"}, {.text = &industry::amountCell<Section, industry::kAsphaltPavingPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Section, &Section::invoice_doc_number>}}};

// A refusal has this one fixed title whatever the cause; the particular reason has to come from
// the error text that verifyAndBill fills.
const CertifyDefinition<Section> kDefinition{
    .code = "RDW-ASP",
    .title = "Commercial Asphalt Paving, Road Marking & MDD Compaction Gate (>=98%) (RDW-ASP)",
    .family = &FamilyRegistry::asphaltRoadPavingSections, .records = &VaultDatabase::sharedAsphaltRoadPavingSections,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyCompactionAndInvoiceAsphalt>,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Asphalt Section Billed \u2014 %1", &Section::road_section_number},
    .refusedTitle = "Asphalt Compaction MDD Gate Blocked",
    .prepare = &industry::referencePlaceholder<Section, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace asphalt_paving

namespace sprinkler_commission {

using Job = FireSprinklerCommissionJob;
// clang-format off
constexpr RegisterAction kHandover = industry::primaryAction("  Verify Bar && Handover");
// Zones are a Number held to whole values, so 8 or 9 can be entered but not 8.5. The pressure
// range spans the 14 bar of the title, and as with compaction a higher reading is the better one,
// the reverse of moisture and TDS.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Commercial Tower / Mall Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 100, .start = 8, .decimals = 0, .suffix = " zones"},
    {.kind = FieldKind::Measured, .label = "Test Pressure", .minimum = 4, .maximum = 25, .step = 0.5,
     .suffix = " bar"},
    {.kind = FieldKind::Action, .action = &kHandover}};
// Job means FireSprinklerCommissionJob in this namespace; boiler_lagging uses the same short name
// for another type, so tables cannot be moved between the two unchanged.
constexpr RecordBinding<Job> kBindings[] = {
    {certify::Client, &Job::commercial_tower_or_mall_client},
    {certify::Reference, &Job::county_fire_marshal_cert_ref},
    {certify::Quantity, &Job::suppression_zones_commissioned}, {certify::Gate, &Job::hydrostatic_pressure_bar},
    {RecordSource::Currency, &Job::currency}};
// The job number and the invoice number have no binding, so these two columns show values that are
// not typed on the row.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Job #"}, {.member = &Job::sprinkler_job_number}},
    {{"Tower & Suppression Spec", ColumnFit::Stretch},
     {.member = &Job::commercial_tower_or_mall_client, .joined = &Job::zone_and_clean_agent_spec}},
    {{"Hydro Test"}, {.text = [](const Job& r) {
         // The verdict comes from passesGate; the 14 bar of the title is compared nowhere in this
         // table.
         return industry::measuredMark(r.hydrostatic_pressure_bar, 1, " bar", industry::passesGate(r)); }}},
    {{"Zones + Pump Fee"}, {.text = &industry::amountCell<Job, industry::kSprinklerCommissionPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// prepare is told the position of the reference, the input that kInputs leaves without text. A
// placeholder is only a hint and not a value, so a reference left untouched is still empty.
const CertifyDefinition<Job> kDefinition{
    .code = "SPR-FIR",
    .title = "Commercial Fire-Sprinkler, Hydrant & Hydrostatic Test Gate (>=14 Bar) (SPR-FIR)",
    .family = &FamilyRegistry::fireSprinklerCommissionJobs,
    .records = &VaultDatabase::sharedFireSprinklerCommissionJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyHydrostaticAndInvoiceSprinkler>,
    .inputs = kInputs, .bindings = kBindings, .action = &kHandover, .columns = kColumns,
    .doneTitle = {"Sprinkler Handed Over \u2014 %1", &Job::sprinkler_job_number},
    .refusedTitle = "Fire-Sprinkler Hydrostatic Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace sprinkler_commission

// The definitions are const at namespace scope and therefore private to this file; these
// references, declared extern in the header, are how other files reach them. They bind to objects
// that live as long as the program, so no copy is made and none can dangle.
const CertifyDefinition<ThermalBoilerLaggingProject>& kBoilerLaggingRegister = boiler_lagging::kDefinition;
const CertifyDefinition<ApiaryHoneyExportBatch>& kHoneyExportRegister = honey_export::kDefinition;
const CertifyDefinition<WastewaterRoDesalPlantJob>& kRoPlantRegister = ro_plant::kDefinition;
const CertifyDefinition<AsphaltRoadPavingSection>& kAsphaltPavingRegister = asphalt_paving::kDefinition;
const CertifyDefinition<FireSprinklerCommissionJob>& kSprinklerRegister = sprinkler_commission::kDefinition;

} // namespace zuvenika

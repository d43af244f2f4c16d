/*
 * Describes six certify-and-invoice registers, for laboratory, survey, design, plant and carbon
 * work, as constant tables and exports a reference to each. The form row made from kInputs is
 * carried into a record by the positions in kBindings, the record goes to the operation in
 * verifyAndBill, and kColumns read the stored records back for the list. Five registers gate on a
 * two-way sign-off and hand their database call straight to gatedPost. The water lab gates on a
 * measured pH and sets a flag of its own before it posts.
 */
#include "pages/documents/industry/CertifyLabRegisters.h"

#include "store/VaultDatabase.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the quantity (the design register: its fee percentage), the sign-off selector or the measured
// reading, and the action. What the row does not set (the job's description, the rate, the fee,
// the design budget) is the record's own default.

namespace water_lab {

using namespace certify;
using Order = EnvironmentalWaterLabOrder;

// The row has no input for the discharge check: the user pressing "Verify NEMA" attests it, and
// the store still tests the pH typed and the chemist's sign-off.
bool attestAndInvoice(RegisterDialog& d, Order& r, QString* invoice, QString* error)
{
    // Set before the post, because the store receives this same record; set afterwards, the store
    // would judge the value it had before. The flag does not depend on the pH: with 4.0 typed it
    // still becomes true, and it is the store's own pH test that decides. It is also set on an
    // attempt that is then refused.
    r.nema_effluent_limit_passed = true;
    return industry::gatedPost<&VaultDatabase::verifyNemaLimitsAndInvoiceLab>(d, r, invoice, error);
}

// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify NEMA && Invoice");
// Samples are counted, hence Whole. The pH runs from 1 to 14 so that strongly acid or alkaline
// readings can be entered and put to the gate. Its "pH " stands in .text and there is no .suffix,
// as this unit is written before the number. The reading is given no start, while the sample count
// begins at 6.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Factory / Industrial Estate", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 200, .start = 6, .suffix = " smpls"},
    {.kind = FieldKind::Measured, .text = "pH ", .label = "Effluent pH", .minimum = 1, .maximum = 14, .step = 0.1},
    {.kind = FieldKind::Action, .action = &kVerify}};
// Only the pH comes through Gate. The discharge flag nema_effluent_limit_passed has no binding,
// which is why attestAndInvoice has to set it; otherwise the order would reach the store with
// whatever the record held.
constexpr RecordBinding<Order> kBindings[] = {
    {Client, &Order::client_factory_or_estate}, {Reference, &Order::lead_chemist_sign_off_ref},
    {Quantity, &Order::samples_analyzed_count}, {Gate, &Order::measured_ph_level},
    {RecordSource::Currency, &Order::currency}};
// The sample suite beside the client is joined from the record, since the row has no input for it.
// The fee column is tied at compile time to the policy of this family.
constexpr RecordColumn<Order> kColumns[] = {
    {{"Lab Cert #"}, {.member = &Order::lab_cert_number}},
    {{"Client Factory & Sample Suite", ColumnFit::Stretch},
     {.member = &Order::client_factory_or_estate, .joined = &Order::sample_type_and_source}},
    {{"Effluent pH"}, {.text = [](const Order& r) {
         // The text is put together by hand because "pH" goes in front of the number, while
         // measuredMark is given a unit to go with the value. One decimal matches the input's step
         // of 0.1, so 7.2 is listed as "pH 7.2".
         return industry::evidenceMark(QStringLiteral("pH ") + industry::fixed(r.measured_ph_level, 1),
                                       industry::passesGate(r)); }}},
    {{"Lab Fee"}, {.text = &industry::amountCell<Order, industry::kWaterLabPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Order, &Order::invoice_doc_number>}}};

// The operation is attestAndInvoice and not gatedPost itself. Both take the same parameters, so
// putting gatedPost here would still compile, but the discharge flag would no longer be set.
const CertifyDefinition<Order> kRegister{
    .code = "ENV-LAB", .title = "Environmental Water Quality & Effluent Lab Analysis & NEMA Limit Gate (ENV-LAB)",
    .family = &FamilyRegistry::environmentalWaterLabOrders,
    .records = &VaultDatabase::sharedEnvironmentalWaterLabOrders, .verifyAndBill = &attestAndInvoice,
    .inputs = kInputs, .bindings = kBindings, .action = &kVerify, .columns = kColumns,
    .doneTitle = {"Lab Certified \u2014 %1", &Order::lab_cert_number},
    .refusedTitle = "NEMA Environmental Lab Gate Blocked",
    .prepare = &industry::referencePlaceholder<Order, Reference, &industry::referenceSample>};
// clang-format on

} // namespace water_lab

namespace soil_core {

using namespace certify;
using Job = GeotechSoilCoreSurveyJob;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Geotech");
// The blocking answer can be chosen as well, so an unsigned report can be put to the gate and
// refused. The passing answer comes first here and in the other sign-off lists below.
constexpr RegisterChoice kSigned[] = {{"EBK Geotech Signed \u2713"}, {"Unsigned (Block)"}};
// The metres start at 80, and the minimum of 1 keeps a survey with nothing drilled off the form.
// The sign-off takes the place that the pH reading has in the water lab, so Gate is still position
// 3 and the action position 4.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Developer / High-Rise Tower Project", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000, .start = 80, .suffix = " m"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kCertify}};
// The engineer's reference and the signature are bound separately: one is typed text, the other a
// choice, and filling in the reference does not answer the sign-off.
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::developer_or_tower_project}, {Reference, &Job::ebk_geotech_eng_ref},
    {Quantity, &Job::drilled_meters_total}, {Gate, &Job::civil_geotech_eng_signed},
    {RecordSource::Currency, &Job::currency}};
// referenceCell receives both the member to show and the test to apply as template arguments, so
// this column needs no lambda as the pH column does.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Geo #"}, {.member = &Job::geo_report_number}},
    {{"Project & Borehole Core Spec", ColumnFit::Stretch},
     {.member = &Job::developer_or_tower_project, .joined = &Job::borehole_and_lab_spec}},
    {{"EBK Engineer"}, {.text = &industry::referenceCell<Job, &Job::ebk_geotech_eng_ref, &industry::passesGate>}},
    {{"Survey + Lab Fee"}, {.text = &industry::amountCell<Job, industry::kSoilCorePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// The code stands twice, in .code and in brackets at the end of the title, so a change of code has
// to be made in both. The same holds for the other registers here.
const CertifyDefinition<Job> kRegister{
    .code = "GEO-SPT", .title = "Geotechnical Soil Core Drilling, SPT Bearing Report & EBK Civil Engineer Gate (GEO-SPT)",
    .family = &FamilyRegistry::geotechSoilCoreJobs, .records = &VaultDatabase::sharedGeotechSoilCoreJobs,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyGeotechAndInvoiceReport>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Geotech Certified \u2014 %1", &Job::geo_report_number},
    .refusedTitle = "Geotech Engineer Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Reference, &industry::referenceSample>};
// clang-format on

} // namespace soil_core

namespace design_milestone {

using namespace certify;
using Stage = ArchitecturalDesignMilestone;
// clang-format off
// The row's number is the stage's fee as a percentage of the record's own budget estimate.
constexpr RegisterAction kApprove = industry::primaryAction("  Approve && Bill Stage");
// One answer covers the approval of both bodies in the label, so the user speaks for both at once.
// The architect's stamp is separate and goes in the reference.
constexpr RegisterChoice kApproved[] = {{"NCA/County Approved \u2713"}, {"Pending Approval (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Property Developer / Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 0.1, .maximum = 20, .start = 1.5, .step = 0.5, .suffix = "% fee"},
    {.kind = FieldKind::SignOff, .choices = kApproved}, {.kind = FieldKind::Action, .action = &kApprove}};
// Quantity fills a percentage here and not an amount of work. The budget it applies to has no
// binding, so a change of percentage is the only way this row can alter the fee.
constexpr RecordBinding<Stage> kBindings[] = {
    {Client, &Stage::developer_client_name}, {Reference, &Stage::boraqs_architect_stamp_ref},
    {Quantity, &Stage::milestone_fee_percent}, {Gate, &Stage::nca_county_drawings_approved},
    {RecordSource::Currency, &Stage::currency}};
// The list shows the fee as an amount worked out through the policy; the percentage typed has no
// column of its own.
constexpr RecordColumn<Stage> kColumns[] = {
    {{"Design #"}, {.member = &Stage::design_milestone_number}},
    {{"Developer & Drawing Stage", ColumnFit::Stretch},
     {.member = &Stage::developer_client_name, .joined = &Stage::project_stage_and_drawing_spec}},
    {{"BORAQS Stamp"},
     {.text = &industry::referenceCell<Stage, &Stage::boraqs_architect_stamp_ref, &industry::passesGate>}},
    {{"Milestone Fee"}, {.text = &industry::amountCell<Stage, industry::kDesignMilestonePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Stage, &Stage::invoice_doc_number>}}};

// The definition can rely on its tables whatever the order of start-up, because they are constexpr
// and so exist before anything is initialised at run time.
const CertifyDefinition<Stage> kRegister{
    .code = "ARC-DSN", .title = "Architectural, Structural & QS Design Milestone & BORAQS/NCA Gate (ARC-DSN)",
    .family = &FamilyRegistry::architecturalDesignMilestones,
    .records = &VaultDatabase::sharedArchitecturalDesignMilestones,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::approveBoraqsAndInvoiceDesign>,
    .inputs = kInputs, .bindings = kBindings, .action = &kApprove, .columns = kColumns,
    .doneTitle = {"Design Approved \u2014 %1", &Stage::design_milestone_number},
    .refusedTitle = "BORAQS / NCA Design Gate Blocked",
    .prepare = &industry::referencePlaceholder<Stage, Reference, &industry::referenceSample>};
// clang-format on

} // namespace design_milestone

namespace mineral_assay {

using namespace certify;
using Batch = MineralAssayLabBatch;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Assay");
// The seal concerns how the samples were kept and not what the assay found. No assay result is
// entered on the row, so a broken seal is answered for here whatever the metal content.
constexpr RegisterChoice kSealed[] = {{"Custody Seal Intact \u2713"}, {"Broken Seal (Block)"}};
// Samples are a count, hence Whole: 12 to begin with, at least 1 and at most 500, with no half
// samples.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Miner / Bullion Refiner Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 500, .start = 12, .suffix = " samples"},
    {.kind = FieldKind::SignOff, .choices = kSealed}, {.kind = FieldKind::Action, .action = &kCertify}};
// The seal answer goes to Gate and the chief assayer's sign-off to Reference. Both are needed on
// the record, as neither can be worked out from the other.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::miner_or_bullion_client}, {Reference, &Batch::chief_assayer_sign_off_ref},
    {Quantity, &Batch::samples_assayed}, {Gate, &Batch::chain_of_custody_seal_intact},
    {RecordSource::Currency, &Batch::currency}};
// The Chief Assayer cell shows the sign-off reference, but its test is passesGate for the whole
// batch, so the mark does not speak for the assayer alone.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Assay #"}, {.member = &Batch::assay_batch_number}},
    {{"Client & Fire-Assay Spec", ColumnFit::Stretch},
     {.member = &Batch::miner_or_bullion_client, .joined = &Batch::mineral_and_method_spec}},
    {{"Chief Assayer"},
     {.text = &industry::referenceCell<Batch, &Batch::chief_assayer_sign_off_ref, &industry::passesGate>}},
    {{"Assay + Cert Fee"}, {.text = &industry::amountCell<Batch, industry::kMineralAssayPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};

// The database call is a template argument of gatedPost, so each register gets a function of its
// own with the plain parameters that verifyAndBill needs, and nothing has to be captured or
// stored.
const CertifyDefinition<Batch> kRegister{
    .code = "ASY-LAB", .title = "Precious Minerals Fire-Assay Lab & Chain-of-Custody Seal Gate (ASY-LAB)",
    .family = &FamilyRegistry::mineralAssayLabBatches, .records = &VaultDatabase::sharedMineralAssayLabBatches,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyAssayAndInvoiceMinerals>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Bullion Certified \u2014 %1", &Batch::assay_batch_number},
    .refusedTitle = "Mineral Assay Chain-of-Custody Gate Blocked",
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>};
// clang-format on

} // namespace mineral_assay

namespace biogas_plant {

using namespace certify;
using Plant = BiogasDigesterPlantProject;
// clang-format off
constexpr RegisterAction kCommission = industry::primaryAction("  Commission && Bill");
// The answer reports a leak test that has already been made. No pressure is typed on the row, so
// the outcome cannot be worked out again from a reading, as it can be for the pH.
constexpr RegisterChoice kPassed[] = {{"Gas-Leak Pressure OK \u2713"}, {"Pressure Fail (Block)"}};
// The volume starts at 120 within 10 to 5000. The escape in the suffix is a superscript three,
// which keeps the line in ASCII while the form shows cubic metres.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Agro-Industrial Plant / Dairy Co-op Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 5000, .start = 120, .suffix = " m\u00B3"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kCommission}};
// Both NEMA members are filled from the row, the commissioning reference from position 1 and the
// leak test from position 3, so a reference typed without a passed test is recorded as just that.
constexpr RecordBinding<Plant> kBindings[] = {
    {Client, &Plant::farm_or_agro_industrial_client}, {Reference, &Plant::nema_commissioning_ref},
    {Quantity, &Plant::digester_volume_m3}, {Gate, &Plant::nema_gas_leak_pressure_passed},
    {RecordSource::Currency, &Plant::currency}};
// The digester and CHP description is joined from the record and not typed, so the list can show
// it although kInputs has no field for it.
constexpr RecordColumn<Plant> kColumns[] = {
    {{"Plant #"}, {.member = &Plant::digester_project_number}},
    {{"Client & Digester/CHP Spec", ColumnFit::Stretch},
     {.member = &Plant::farm_or_agro_industrial_client, .joined = &Plant::digester_dome_and_chp_spec}},
    {{"NEMA Ref"}, {.text = &industry::referenceCell<Plant, &Plant::nema_commissioning_ref, &industry::passesGate>}},
    {{"Plant + CHP Total"}, {.text = &industry::amountCell<Plant, industry::kBiogasPlantPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Plant, &Plant::invoice_doc_number>}}};

// doneTitle holds a pointer to a member and not a number, so the number is read from the record at
// hand when the title is made.
const CertifyDefinition<Plant> kRegister{
    .code = "BIO-GAS", .title = "Industrial Biogas Digester, Methane CHP & NEMA Gas-Leak Safety Gate (BIO-GAS)",
    .family = &FamilyRegistry::biogasDigesterPlantProjects,
    .records = &VaultDatabase::sharedBiogasDigesterPlantProjects,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::certifyPressureAndInvoiceBiogasPlant>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCommission, .columns = kColumns,
    .doneTitle = {"Biogas Plant Commissioned \u2014 %1", &Plant::digester_project_number},
    .refusedTitle = "Biogas NEMA Pressure-Leak Gate Blocked",
    .prepare = &industry::referencePlaceholder<Plant, Reference, &industry::referenceSample>};
// clang-format on

} // namespace biogas_plant

namespace carbon_mrv {

using namespace certify;
using Batch = CarbonCreditMrvBatch;
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify && Settle MRV");
// This single answer stands for two facts, that the tonnes were verified and that their serial is
// retired; if only one of them holds, the second entry is the one to choose. The ampersand is
// single here but doubled in the action's text, where Qt would take a single one as a shortcut
// mark.
constexpr RegisterChoice kRetired[] = {{"MRV Verified & Retired \u2713"}, {"Unverified Vintage (Block)"}};
// Tonnes are held to whole values by .decimals = 0, so 2500 or 2501 can be entered but not 2500.5.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Corporate ESG Offset Buyer / Registry Account", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 500000, .start = 2500, .decimals = 0, .suffix = " tCO2e"},
    {.kind = FieldKind::SignOff, .choices = kRetired}, {.kind = FieldKind::Action, .action = &kSettle}};
// The serial goes to Reference and its retirement to Gate. The row asks for both, since a serial
// by itself does not tell whether the credit has already been retired.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::offset_buyer_or_corporate_esg}, {Reference, &Batch::verra_registry_serial_ref},
    {Quantity, &Batch::verified_tonnes_co2e}, {Gate, &Batch::independent_mrv_and_serial_retired},
    {RecordSource::Currency, &Batch::currency}};
// Five columns as in the other registers, the second alone stretching, so long buyer names and
// vintage specs take up the width that the short numbers leave.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::carbon_batch_number}},
    {{"ESG Buyer & Vintage Spec", ColumnFit::Stretch},
     {.member = &Batch::offset_buyer_or_corporate_esg, .joined = &Batch::vintage_and_registry_spec}},
    {{"Verra Serial"},
     {.text = &industry::referenceCell<Batch, &Batch::verra_registry_serial_ref, &industry::passesGate>}},
    {{"Offset + MRV Total"}, {.text = &industry::amountCell<Batch, industry::kCarbonMrvPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};

// The reference field starts empty and prepare only shows a sample in it, so a serial seen there
// before typing is an example and does not go into the record.
const CertifyDefinition<Batch> kRegister{
    .code = "CRB-MRV", .title = "Carbon Credit MRV Audit & Verra/Gold-Standard Vintage Registry Gate (CRB-MRV)",
    .family = &FamilyRegistry::carbonCreditMrvBatches, .records = &VaultDatabase::sharedCarbonCreditMrvBatches,
    .verifyAndBill = &industry::gatedPost<&VaultDatabase::verifyMrvAndInvoiceCarbonOffsets>,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Carbon Vintage Settled \u2014 %1", &Batch::carbon_batch_number},
    .refusedTitle = "Carbon MRV Registry Gate Blocked",
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>};
// clang-format on

} // namespace carbon_mrv

// The full type names are needed because the short aliases end with their namespaces, and Batch
// stands for two different types above. Each kRegister is private to this file, so a further
// register needs its own namespace, a reference here and an extern declaration in the header.
const CertifyDefinition<EnvironmentalWaterLabOrder>& kWaterLabRegister = water_lab::kRegister;
const CertifyDefinition<GeotechSoilCoreSurveyJob>& kSoilCoreRegister = soil_core::kRegister;
const CertifyDefinition<ArchitecturalDesignMilestone>& kDesignMilestoneRegister = design_milestone::kRegister;
const CertifyDefinition<MineralAssayLabBatch>& kMineralAssayRegister = mineral_assay::kRegister;
const CertifyDefinition<BiogasDigesterPlantProject>& kBiogasPlantRegister = biogas_plant::kRegister;
const CertifyDefinition<CarbonCreditMrvBatch>& kCarbonMrvRegister = carbon_mrv::kRegister;

} // namespace zuvenika

/*
 * Sets up four registers, for print runs, weld orders, hatchery batches and drip projects, as
 * constant tables that the shared dialog code reads. A form's values go through the bindings into
 * one record, the action's post hands that record to a VaultDatabase method, and the columns show
 * the stored records from the matching shared list. The gate differs by register: a sign-off for
 * cartons and welds, a measured reading for the hatchery, and both inputs for irrigation. Field
 * numbers and button addresses tie the tables of a namespace together, so they have to be changed
 * as a set.
 */
#include "pages/inventory/industry/PackagingWeldHatcheryDripRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

namespace print_runs {

using Run = PackagingPrintRunOrder;
// Numbered from 0 in the order of kInputs. Cert is also a template argument of the spec's prepare
// hook, so moving the certificate field without moving this name would put the sample reference on
// another input.
enum Field { Client, Cert, Cartons, Passed };

// clang-format off
// The unit price, the plate and die setup and the carton spec are the record's own 42, 28,000 and spec.
constexpr RegisterAction kBill = industry::primaryAction("  Verify QC && Bill Run");
// Pass first, block second, as in the other sign-offs here. The choice is stored in
// food_grade_migration_qc_passed, so swapping the two lines risks turning a failed test into a
// pass.
constexpr RegisterChoice kPassed[] = {{"Food-Grade QC Passed \u2713"}, {"Failed Migration (Block)"}};
// Only the client is marked to be cleared after a write; the other inputs carry no such mark. The
// certificate field has no text, since its hint comes from prepare. At the unit price of 42 named
// above, the starting 5,000 cartons come to 210,000 before the setup.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "FMCG Brand / Exporter Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 100, .maximum = 1000000, .start = 5000, .decimals = 0, .suffix = " ctns"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kBill}};
// Each pair joins an input to a member of the record, and the member's type has to suit the input:
// text for the client, a number for the cartons, a flag for the sign-off. The last pair has no
// input and takes the currency from the dialog's side.
constexpr RecordBinding<Run> kBindings[] = {
    {Client, &Run::fmcg_brand_client}, {Cert, &Run::brc_kebs_packaging_cert_ref},
    {Cartons, &Run::carton_units_ordered}, {Passed, &Run::food_grade_migration_qc_passed},
    {RecordSource::Currency, &Run::currency}};
// The columns read the record's members directly and do not use the Field numbers, so they can be
// reordered without touching the form.
constexpr RecordColumn<Run> kColumns[] = {
    {{"Run #"}, {.member = &Run::print_run_number}},
    {{"FMCG Brand & Carton Spec", ColumnFit::Stretch},
     {.member = &Run::fmcg_brand_client, .joined = &Run::carton_and_substrate_spec}},
    {{"BRC/KEBS Cert"},
     {.text = &industry::referenceCell<Run, &Run::brc_kebs_packaging_cert_ref, &industry::passesGate>}},
    {{"Print Run Total"}, {.text = &industry::plainAmountCell<Run, industry::kPrintRunPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Run, &Run::invoice_doc_number>}}};
// The double ampersand in the button's text shows as a single one, because Qt reads a lone
// ampersand as a shortcut mark. The action finds that button by the address of kBill, so both
// tables must point to the same object.
constexpr RecordAction<Run> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&VaultDatabase::verifyFoodGradeAndInvoicePrintRun>,
    .refusedTitle = "Food-Grade Packaging QC Gate Blocked",
    .doneTitle = {"Packaging Palletized \u2014 %1", &Run::print_run_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// Designated initializers must follow the order in which the members are declared, so a new entry
// has to go in its proper place or this will not compile. InventoryPage is a template argument of
// the refresh, which is why its header is included.
const industry::DialogSpec<Run> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Corrugated Carton, Flexo Label & Food-Grade Packaging Print QC Gate (PKG-MNF)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::packagingPrintRunOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedPackagingPrintRunOrders,
    .prepare = &industry::referencePlaceholder<Run, Cert, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace print_runs

namespace weld_orders {

using Order = IndustrialWeldingNdtOrder;
// Inspector is the reference field in this register, and the spec's prepare hook names it in the
// same way as the carton certificate.
enum Field { Client, Inspector, Welds, Passed };

// clang-format off
// The fee per weld and the pipeline spec are the record's own 3,800 and spec.
constexpr RegisterAction kCertify = industry::primaryAction("  Certify NDT && Invoice");
constexpr RegisterChoice kPassed[] = {{"ASME Level-II NDT Passed \u2713"}, {"Weld Defect (Block)"}};
// Welds are counted whole, from 1 to 5,000. The starting 32 at the fee of 3,800 named above makes
// 121,600.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "EPC Contractor / Refinery Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000, .start = 32, .decimals = 0, .suffix = " welds"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Order> kBindings[] = {
    {Client, &Order::epc_contractor_client}, {Inspector, &Order::asme_ndt_inspector_ref},
    {Welds, &Order::weld_joints_tested_count}, {Passed, &Order::level_two_ndt_passed},
    {RecordSource::Currency, &Order::currency}};
// The inspector's reference carries the gate's result, because the sign-off has no number that
// could be shown with a mark.
constexpr RecordColumn<Order> kColumns[] = {
    {{"NDT Cert #"}, {.member = &Order::ndt_cert_number}},
    {{"EPC Client & Pipeline Spec", ColumnFit::Stretch},
     {.member = &Order::epc_contractor_client, .joined = &Order::pipeline_and_weld_spec}},
    {{"ASNT Inspector"},
     {.text = &industry::referenceCell<Order, &Order::asme_ndt_inspector_ref, &industry::passesGate>}},
    {{"Welding + NDT Fee"}, {.text = &industry::plainAmountCell<Order, industry::kWeldNdtPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Order, &Order::invoice_doc_number>}}};
constexpr RecordAction<Order> kActions[] = {{.button = &kCertify,
    .post = &industry::gatedPost<&VaultDatabase::verifyNdtAndInvoiceWeldOrder>,
    .refusedTitle = "ASME NDT Welding Gate Blocked",
    .doneTitle = {"NDT Welds Certified \u2014 %1", &Order::ndt_cert_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// Family, shared list, store method and policy must all belong to the same record type. When a
// register is copied to start a new one, these are the names to change together.
const industry::DialogSpec<Order> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Industrial Pipeline Welding & ASME Level-II Radiographic NDT QC Gate (NDT-WLD)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::industrialWeldingNdtOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedIndustrialWeldingNdtOrders,
    .prepare = &industry::referencePlaceholder<Order, Inspector, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace weld_orders

namespace hatchery_batches {

using Batch = AquacultureHatcheryBatch;
// There is no reference field here, so the numbers run from 0 to 2 and the button sits at 3.
enum Field { Client, Fingerlings, Oxygen };

// clang-format off
// The price a fingerling, the bag fee and the species grade are the record's own 12, 8,500 and spec.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify O2 && Dispatch");
// The oxygen range starts at 0.5, so that a low reading can be recorded and put to the gate.
// Counting up from 0.5 in steps of 0.2 gives 4.9 and then 5.1, so a reading of 5.0 is not on that
// path. The starting 10,000 fingerlings at 12 each come to 120,000 before the bag fee.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Fish Farmer / Cage Aquaculture Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 100, .maximum = 1000000, .start = 10000, .decimals = 0, .suffix = " pcs"},
    {.kind = FieldKind::Measured, .label = "Dissolved O2", .minimum = 0.5, .maximum = 15, .step = 0.2,
     .suffix = " mg/L O2"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::fish_farmer_or_cage_client}, {Fingerlings, &Batch::fingerlings_count},
    {Oxygen, &Batch::dissolved_oxygen_mg_per_l}, {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::hatchery_batch_number}},
    {{"Fish Farm & Species Grade", ColumnFit::Stretch},
     {.member = &Batch::fish_farmer_or_cage_client, .joined = &Batch::species_and_grade_spec}},
    {{"Dissolved O2"}, {.text = [](const Batch& b) {
         // The unit is shortened to mg/L because the column's heading already names the oxygen,
         // while the input's suffix spells it out.
         return industry::measuredMark(b.dissolved_oxygen_mg_per_l, 1, " mg/L", industry::passesGate(b)); }}},
    {{"Hatchery Total"}, {.text = &industry::plainAmountCell<Batch, industry::kHatcheryBatchPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&VaultDatabase::verifyOxygenAndInvoiceFingerlings>,
    .refusedTitle = "Aquaculture Dissolved-O2 Gate Blocked",
    .doneTitle = {"Fingerlings Dispatched \u2014 %1", &Batch::hatchery_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// No prepare hook is set, as this form has no reference input to fill with a sample. Adding such a
// field means adding both its enumerator and the hook.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Aquaculture Tilapia/Catfish Hatchery Fingerling Grading & O2 QC Gate (AQP-FNG)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::aquacultureHatcheryBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedAquacultureHatcheryBatches},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace hatchery_batches

namespace drip_projects {

using Project = PrecisionDripIrrigationProject;
// Two of these feed the handover check: Uniformity holds the reading and Signed the agronomist's
// word. Acres only measures the size of the job.
enum Field { Client, Acres, Uniformity, Signed };

// clang-format off
// The cost an acre, the injector fee and the drip spec are the record's own 145,000, 95,000 and spec.
constexpr RegisterAction kHandover = industry::primaryAction("  Verify DU && Handover");
constexpr RegisterChoice kSigned[] = {{"Agronomist Signed \u2713"}, {"Unsigned (Block)"}};
// Acres take fractions, with 0.25 as the smallest. Steps of 0.5 from the starting 5 stay on half
// acres, so a quarter acre lies off that grid. At 145,000 an acre the starting value makes 725,000
// before the injector fee.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Farm / Commercial Greenhouse Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 0.25, .maximum = 500, .start = 5, .step = 0.5, .suffix = " acres"},
    {.kind = FieldKind::Measured, .label = "Emitter DU", .minimum = 40, .maximum = 100, .step = 1, .suffix = "% DU"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kHandover}};
// The reading and the signature go into separate members, so the record keeps both and a refused
// handover can be traced to either one.
constexpr RecordBinding<Project> kBindings[] = {
    {Client, &Project::farm_or_greenhouse_client}, {Acres, &Project::irrigated_acres},
    {Uniformity, &Project::emitter_uniformity_percent}, {Signed, &Project::agronomist_handover_signed},
    {RecordSource::Currency, &Project::currency}};
constexpr RecordColumn<Project> kColumns[] = {
    {{"Project #"}, {.member = &Project::irrigation_project_number}},
    {{"Farm & Drip/Fertigation Spec", ColumnFit::Stretch},
     {.member = &Project::farm_or_greenhouse_client, .joined = &Project::drip_line_and_fertigation_spec}},
    {{"Emitter DU"}, {.text = [](const Project& p) {
         // passesGate is given the whole project and not just the percentage, so the mark beside
         // the DU is the project's verdict. Do not replace it with a comparison on the percentage
         // alone.
         return industry::measuredMark(p.emitter_uniformity_percent, 1, "%", industry::passesGate(p)); }}},
    {{"System Total"}, {.text = &industry::plainAmountCell<Project, industry::kDripIrrigationPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Project, &Project::invoice_doc_number>}}};
constexpr RecordAction<Project> kActions[] = {{.button = &kHandover,
    .post = &industry::gatedPost<&VaultDatabase::verifyUniformityAndInvoiceIrrigation>,
    .refusedTitle = "Irrigation Pressure-Uniformity Gate Blocked",
    .doneTitle = {"Irrigation Commissioned \u2014 %1", &Project::irrigation_project_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// As with the hatchery there is no prepare hook: the sign-off is a choice, not a typed reference.
const industry::DialogSpec<Project> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Precision Drip Irrigation, Fertigation & Pressure-Uniformity Gate (IRR-DRP)",
        .open = {1040, 600}, .form = {.fields = kInputs},
        .family = &FamilyRegistry::precisionDripIrrigationProjects}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedPrecisionDripIrrigationProjects},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace drip_projects

// The names differ from the namespaces' kSpec so that four specs with the same inner name can be
// told apart outside. The types must match the header's declarations exactly, and each reference
// lasts as long as its spec, which is the whole run.
const industry::DialogSpec<PackagingPrintRunOrder>& kPackagingPrintRunRegister = print_runs::kSpec;
const industry::DialogSpec<IndustrialWeldingNdtOrder>& kIndustrialWeldingNdtRegister = weld_orders::kSpec;
const industry::DialogSpec<AquacultureHatcheryBatch>& kAquacultureHatcheryRegister = hatchery_batches::kSpec;
const industry::DialogSpec<PrecisionDripIrrigationProject>& kDripIrrigationRegister = drip_projects::kSpec;

} // namespace zuvenika

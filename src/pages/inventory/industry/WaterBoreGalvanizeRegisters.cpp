/*
 * Sets up three register windows that work alike: one button puts a lab count, a permit or a
 * coating gauge through a gate and, when it passes, invoices the job in the same step. Form values
 * reach the record through kBindings, gatedPost hands it to the VaultDatabase call, and the
 * invoice number comes back for the closing message. The tables mark their rows with passesGate,
 * so they hold no limits of their own. No action works on a stored row, which is why there are no
 * column positions or status tests here.
 */
#include "pages/inventory/industry/WaterBoreGalvanizeRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

namespace water_line_batches {

using Batch = BottledWaterFillingBatch;
// Both kBindings and the prepare step in kSpec use these positions. Moving the certificate input
// without changing this list would put the sample text on another field and store the wrong value
// as the certificate.
enum Field { Client, Certificate, Cases, Coliform };

// clang-format off
// The bottle SKU, the case price and the palletizing fee are the record's own.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify 0-CFU && Dispatch");
// The second entry gives only a stretch because the prepare step in kSpec supplies its
// placeholder. The coliform entry has no start value, unlike the 500 cases, so the table suggests
// no reading. Its range runs to 50 so that a failing count can be entered and refused by the gate.
constexpr RegisterField kInputs[] = {
    {.text = "Beverage Distributor / Retail Chain Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 50000, .start = 500, .decimals = 0, .suffix = " cases"},
    {.kind = FieldKind::Measured, .label = "Coliform Count", .minimum = 0, .maximum = 50, .suffix = " CFU/100mL"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::distributor_or_retail_chain}, {Certificate, &Batch::kebs_batch_lab_cert_ref},
    {Cases, &Batch::cases_produced}, {Coliform, &Batch::coliform_cfu_per_100ml},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::filling_batch_number}},
    {{"Distributor & Bottle SKU", ColumnFit::Stretch},
     {.member = &Batch::distributor_or_retail_chain, .joined = &Batch::bottle_sku_and_pallet_spec}},
    {{"Coliform CFU"}, {.text = [](const Batch& b) {
         // passesGate decides the mark, so the cell needs no threshold of its own. The count is
         // shown without decimals.
         return industry::measuredMark(b.coliform_cfu_per_100ml, 0, " CFU", industry::passesGate(b)); }}},
    {{"Pallet Batch Total"}, {.text = &industry::plainAmountCell<Batch, industry::kFillingBatchPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// gatedPost adapts the VaultDatabase member to the post step, so the check and the invoice are one
// call and not two buttons. The batch number in the title comes from the record, the invoice
// number in the detail from the post.
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&VaultDatabase::verifyMicrobialZeroAndInvoiceWater>,
    .refusedTitle = "KEBS Microbial Lab Gate Blocked",
    .doneTitle = {"Water Batch Released \u2014 %1", &Batch::filling_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The prepare step only gives the certificate input a sample as placeholder. A placeholder is a
// hint and not a value, so the certificate still has to be typed.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Commercial Bottled Water Filling Line & KEBS 0-CFU Microbial Lab Gate (BTL-WTR)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::bottledWaterFillingBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedBottledWaterFillingBatches,
    .prepare = &industry::referencePlaceholder<Batch, Certificate, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace water_line_batches

namespace borehole_projects {

using Project = BoreholeDrillingProject;
// Permit is the second input, the one whose placeholder the prepare step supplies, so its position
// matters there as well as in kBindings.
enum Field { Client, Permit, Meters, Verified };

// clang-format off
// The casing spec, the metre rate and the survey and pump-test fee are the record's own.
constexpr RegisterAction kHandover = industry::primaryAction("  Verify WRA && Handover");
// The choice feeds wra_permit_and_yield_log_verified. The second entry lets the user state that
// the permit is missing and leaves the refusal to the gate.
constexpr RegisterChoice kVerified[] = {{"WRA Permit & Yield Log OK \u2713"}, {"Missing Permit (Block)"}};
// 220 m is only where the depth starts; 20 to 800 can be entered. The button closes the row and
// has no name in Field because no binding refers to it.
constexpr RegisterField kInputs[] = {
    {.text = "Estate / Commercial Farm Borehole Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 20, .maximum = 800, .start = 220, .suffix = " m"},
    {.kind = FieldKind::SignOff, .choices = kVerified}, {.kind = FieldKind::Action, .action = &kHandover}};
constexpr RecordBinding<Project> kBindings[] = {
    {Client, &Project::estate_or_farm_client}, {Permit, &Project::wra_permit_number},
    {Meters, &Project::drilled_meters}, {Verified, &Project::wra_permit_and_yield_log_verified},
    {RecordSource::Currency, &Project::currency}};
// The permit cell takes passesGate as a template argument, so its mark follows the gate's verdict
// on the project and not merely the presence of a permit number.
constexpr RecordColumn<Project> kColumns[] = {
    {{"Well #"}, {.member = &Project::borehole_project_number}},
    {{"Client & Casing/Yield Spec", ColumnFit::Stretch},
     {.member = &Project::estate_or_farm_client, .joined = &Project::casing_and_yield_spec}},
    {{"WRA Permit"},
     {.text = &industry::referenceCell<Project, &Project::wra_permit_number, &industry::passesGate>}},
    {{"Drilling + Pump Test"}, {.text = &industry::plainAmountCell<Project, industry::kBoreholeProjectPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Project, &Project::invoice_doc_number>}}};
constexpr RecordAction<Project> kActions[] = {{.button = &kHandover,
    .post = &industry::gatedPost<&VaultDatabase::verifyWraAndInvoiceBorehole>,
    .refusedTitle = "WRA Borehole Permit Gate Blocked",
    .doneTitle = {"Borehole Handed Over \u2014 %1", &Project::borehole_project_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// refreshPage pairs with pageChanges on the handover action: the action says that the page behind
// is affected, and this names InventoryPage as that page.
const industry::DialogSpec<Project> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Commercial Borehole Drilling, 24hr Pump-Test Yield & WRA Permit Gate (WTR-DRL)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::boreholeDrillingProjects}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedBoreholeDrillingProjects,
    .prepare = &industry::referencePlaceholder<Project, Permit, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace borehole_projects

namespace galvanizing_batches {

using Batch = HotDipGalvanizingBatch;
// Tonnes and Microns are both numeric inputs, so swapping them here would still compile and would
// store a weight as a coating thickness.
enum Field { Client, Certificate, Tonnes, Microns };

// clang-format off
// The steel profile, the tonne rate and the pickling fee are the record's own.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify um && Dispatch");
// The coating range starts at 20, well under the 85 um in the window's title, so a thin coat of 60
// can be entered as gauged and left for the gate to refuse. Like the coliform count, the gauge has
// no start value.
constexpr RegisterField kInputs[] = {
    {.text = "Steel Fabricator / Tower Contractor Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 500, .start = 18.5, .step = 0.5, .suffix = " MT"},
    {.kind = FieldKind::Measured, .label = "Zinc Coating", .minimum = 20, .maximum = 250, .step = 5,
     .suffix = " um Zn"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::steel_fabricator_client}, {Certificate, &Batch::iso1461_qc_cert_ref},
    {Tonnes, &Batch::metric_tonnes_coated}, {Microns, &Batch::zinc_coating_microns},
    {RecordSource::Currency, &Batch::currency}};
// The fee is worked out from the record through kGalvanizingBatchPolicy; the table reads no stored
// total. A change to that policy therefore changes what old rows show.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::galv_batch_number}},
    {{"Fabricator & Steel Coating Spec", ColumnFit::Stretch},
     {.member = &Batch::steel_fabricator_client, .joined = &Batch::steel_profile_and_coating_spec}},
    {{"Zinc Gauge"}, {.text = [](const Batch& b) {
         // One decimal matters near the limit: 84.6 would read as 85 without it and seem to meet
         // the 85 um in the title.
         return industry::measuredMark(b.zinc_coating_microns, 1, " um", industry::passesGate(b)); }}},
    {{"Galv + Pickle Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kGalvanizingBatchPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&VaultDatabase::verifyMicronsAndInvoiceGalvanizing>,
    .refusedTitle = "ISO-1461 Zinc Thickness Gate Blocked",
    .doneTitle = {"Steel Dispatched \u2014 %1", &Batch::galv_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Hot-Dip Galvanizing & Powder-Coating ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::hotDipGalvanizingBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedHotDipGalvanizingBatches,
    .prepare = &industry::referencePlaceholder<Batch, Certificate, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace galvanizing_batches

// A reference and not a copy, so whoever opens the register works from the same spec object that
// the tables above build.
const industry::DialogSpec<BottledWaterFillingBatch>& kBottledWaterLineRegister = water_line_batches::kSpec;
const industry::DialogSpec<BoreholeDrillingProject>& kBoreholeProjectsRegister = borehole_projects::kSpec;
const industry::DialogSpec<HotDipGalvanizingBatch>& kHotDipGalvanizingRegister = galvanizing_batches::kSpec;

} // namespace zuvenika

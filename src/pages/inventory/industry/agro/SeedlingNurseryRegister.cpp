/*
 * Describes the dialog that certifies a batch of seedling trays and invoices it to the grower. The
 * entries and the quality sign-off are bound into a SeedlingNurseryTrayBatch, and one button
 * passes it to AgroVault, which either refuses it or returns an invoice number. The table lists
 * the shared batches with their certificate and gate result, and a successful post also refreshes
 * the inventory page.
 */
#include "pages/inventory/industry/agro/SeedlingNurseryRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace seedling_nursery {

using Batch = SeedlingNurseryTrayBatch;
enum Field { Client, Certificate, Trays, Passed };

// clang-format off
// The variety and the tray price are the record's own.
constexpr RegisterAction kCertify = industry::primaryAction("  Certify Phyto && Invoice");
constexpr RegisterChoice kPassed[] = {{"Disease-Free QC Passed \u2713"}, {"Quarantined (Block)"}};
// The second entry has no text of its own because the prepare hook in kSpec gives the Certificate
// box a sample reference as its placeholder. The order must match Field, where Certificate is 1
// and Passed is 3.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Commercial Grower / Farm Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Trays", .minimum = 1, .maximum = 50000, .start = 200, .decimals = 0, .suffix = " trays"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::commercial_grower_name}, {Certificate, &Batch::kephis_phyto_cert_ref},
    {Trays, &Batch::trays_propagated_count}, {Passed, &Batch::disease_free_qc_passed},
    {RecordSource::Currency, &Batch::currency}};
// The certificate cell takes passesGate as a template argument, so the gate result comes from the
// batch's own values and not from a stored flag.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::nursery_batch_number}},
    {{"Grower & Variety Spec", ColumnFit::Stretch},
     {.member = &Batch::commercial_grower_name, .joined = &Batch::variety_and_rootstock_spec}},
    {{"KEPHIS Cert"}, {.text = &industry::referenceCell<Batch, &Batch::kephis_phyto_cert_ref, &industry::passesGate>}},
    {{"Order Total"}, {.text = &industry::plainAmountCell<Batch, industry::kNurseryTrayPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// The sign-off choice is only recorded in the batch. The refusal comes from the gated post, and
// its title is the one given here.
constexpr RecordAction<Batch> kActions[] = {{.button = &kCertify,
    .post = &industry::gatedPost<&AgroVault::certifyPhytoAndInvoiceSeedlings>,
    .refusedTitle = "KEPHIS Phytosanitary Gate Blocked",
    .doneTitle = {"Seedlings Cleared \u2014 %1", &Batch::nursery_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// Since constinit demands constant initialisation, the spec is complete before any dynamic
// initialiser in the program can use it.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::seedlingNurseryBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedSeedlingNurseryBatches,
    .prepare = &industry::referencePlaceholder<Batch, Certificate, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace seedling_nursery

const industry::DialogSpec<SeedlingNurseryTrayBatch>& kSeedlingNurseryRegister = seedling_nursery::kSpec;

ZUVENIKA_REGISTER_RUN(kSeedlingNurseryRegister);

} // namespace zuvenika

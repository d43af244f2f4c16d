/*
 * Sets up the window that dispatches fingerlings once the dissolved oxygen has been measured. The
 * form fills a batch through kBindings, gatedPost passes it to AgroVault for the check and the
 * invoice, and the rows mark their reading with the same passesGate test.
 */
#include "pages/inventory/industry/agro/AquacultureHatcheryRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace hatchery_batches {

using Batch = AquacultureHatcheryBatch;
// Positions in kInputs for kBindings. Fingerlings and Oxygen are both numeric, so a wrong order
// would compile and mix up count and reading.
enum Field { Client, Fingerlings, Oxygen };

// clang-format off
// The price a fingerling, the bag fee and the species grade are the record's own 12, 8,500 and spec.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify O2 && Dispatch");
// The oxygen entry has no start value, so the table suggests no reading, while the count starts at
// 10,000. The low end of 0.5 leaves room to enter poor water and have the gate refuse it.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Fish Farmer / Cage Aquaculture Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Fingerlings", .minimum = 100, .maximum = 1000000, .start = 10000, .decimals = 0, .suffix = " pcs"},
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
         // One decimal fits the input's step of 0.2; without it, readings of 5.6 and 6.4 would
         // both show as 6.
         return industry::measuredMark(b.dissolved_oxygen_mg_per_l, 1, " mg/L", industry::passesGate(b)); }}},
    {{"Hatchery Total"}, {.text = &industry::plainAmountCell<Batch, industry::kHatcheryBatchPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// hatchery_batch_number is not bound to any input, so the title relies on the record holding it
// after the post.
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&AgroVault::verifyOxygenAndInvoiceFingerlings>,
    .refusedTitle = "Aquaculture Dissolved-O2 Gate Blocked",
    .doneTitle = {"Fingerlings Dispatched \u2014 %1", &Batch::hatchery_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// constinit guarantees that the spec is built at compile time, so its use does not depend on the
// order in which source files are initialised.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::aquacultureHatcheryBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedAquacultureHatcheryBatches},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace hatchery_batches

const industry::DialogSpec<AquacultureHatcheryBatch>& kAquacultureHatcheryRegister = hatchery_batches::kSpec;

// Takes the public reference and not hatchery_batches::kSpec, so it stands outside the nested
// namespace.
ZUVENIKA_REGISTER_RUN(kAquacultureHatcheryRegister);

} // namespace zuvenika

/*
 * Describes the dialog that dispatches a batch of sugar bags and invoices it against a measured
 * pol reading. The client, certificate reference, bag count and reading go from the form into one
 * record, which the vault verifies and invoices in a single call. The table reads the stored
 * batches back with their verdict, fee and invoice number, and a successful post refreshes the
 * inventory page.
 */
#include "pages/inventory/industry/health/SugarMillCrushingRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the quantity, then the sign-off selector or the measured reading, and the action. The rate, the
// fee and the lot's description are the record's own.

namespace sugar_mill_register {

using Batch = SugarMillCrushingBatch;
// Positions in kInputs, with the button unnamed at 4. Reference also tells kSpec which input gets
// the placeholder, so a new input ahead of it must be named here as well.
enum Field { Client, Reference, Bags, Pol };

// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify Pol && Dispatch");
// Bags start at 600 and take no decimals, while the pol reading has no start value and has to be
// measured. Its range of 5 to 20 bounds the entry only; whether a reading passes is for the gate
// to say.
constexpr RegisterField kInputs[] = {
    {.text = "Wholesale Sugar Distributor / Outgrower", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Bags", .minimum = 10, .maximum = 50000, .start = 600, .decimals = 0, .suffix = " bags"},
    {.kind = FieldKind::Measured, .label = "Pol-Sucrose", .minimum = 5, .maximum = 20, .step = 0.2, .suffix = "% Pol"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::wholesale_distributor_or_outgrower}, {Reference, &Batch::afa_sugar_directorate_cert_ref},
    {Bags, &Batch::fifty_kg_bags_produced}, {Pol, &Batch::pol_sucrose_percent},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Sugar Batch #"}, {.member = &Batch::sugar_batch_number}},
    {{"Distributor & Cane Grade Spec", ColumnFit::Stretch},
     {.member = &Batch::wholesale_distributor_or_outgrower, .joined = &Batch::cane_zone_and_sugar_grade_spec}},
    {{"Pol-Sucrose"}, {.text = [](const Batch& b) {
         // The mark follows the gate's verdict on the whole record and not a limit compared here,
         // so the cell needs no change when the gate's rule does.
         return industry::measuredMark(b.pol_sucrose_percent, 1, "% Pol", industry::passesGate(b)); }}},
    {{"Mill Lot Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kSugarMillPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&HealthVault::verifyPolSucroseAndInvoiceSugar>,
    .refusedTitle = "Sugar Mill Pol-Sucrose Gate Blocked",
    .doneTitle = {"Sugar Batch Dispatched \u2014 %1", &Batch::sugar_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// Declared constinit, so the build fails if an entry stops being a constant expression. The
// description is therefore complete before any code runs at startup.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::sugarMillCrushingBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &HealthVault::sharedSugarMillCrushingBatches,
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace sugar_mill_register

const industry::DialogSpec<SugarMillCrushingBatch>& kSugarMillCrushingRegister = sugar_mill_register::kSpec;

ZUVENIKA_REGISTER_RUN(kSugarMillCrushingRegister);

} // namespace zuvenika

/*
 * Declares the bottle-lot dialog, from its form to its posting, as constant data. The four inputs
 * are bound to a batch record, the dispatch action passes it to the vault's burst-pressure gate,
 * and a lot that is let through comes back with an invoice number for the message. Stored lots are
 * listed from the vault's shared records, and the inventory page is refreshed through the register
 * kit.
 */
#include "pages/inventory/industry/construction/GlassBottleFurnaceRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the count, the measured reading and the action. The rate, the fee and the lot's description are the
// record's own.

namespace glass_furnace_register {

using Batch = GlassBottleFurnaceBatch;
// Must match the order of kInputs. Reference is used twice, by kBindings and by the placeholder in
// kSpec, so a wrong position would put both on another input.
enum Field { Client, Reference, Pallets, Burst };

// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify Burst && Dispatch");
// The first two inputs name no kind and take RegisterField's default. The burst pressure moves in
// steps of 0.5 bar between 5 and 35 and is given no start, unlike the pallets, which open on 40.
constexpr RegisterField kInputs[] = {
    {.text = "Beverage / Brewery Bottler Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Pallets", .minimum = 1, .maximum = 5000, .start = 40, .decimals = 0, .suffix = " plts"},
    {.kind = FieldKind::Measured, .label = "Burst Pressure", .minimum = 5, .maximum = 35, .step = 0.5,
     .suffix = " bar"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// Four inputs and the currency are all that the form supplies; the mould spec shown in the list is
// not among them.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::beverage_bottler_client}, {Reference, &Batch::kebs_glass_quality_cert_ref},
    {Pallets, &Batch::pallets_dispatched}, {Burst, &Batch::internal_burst_pressure_bar},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Glass Lot #"}, {.member = &Batch::glass_batch_number}},
    {{"Bottler Client & Annealing Spec", ColumnFit::Stretch},
     {.member = &Batch::beverage_bottler_client, .joined = &Batch::mould_and_annealing_spec}},
    {{"Burst Pressure"}, {.text = [](const Batch& b) {
         // Reading and verdict are drawn from the same record, the verdict by passesGate, so the
         // pressure limit is not repeated in this table.
         return industry::measuredMark(b.internal_burst_pressure_bar, 1, " bar", industry::passesGate(b)); }}},
    {{"Furnace Lot Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kGlassBottlePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// Button and input share kDispatch's address; a second action object with the same text would not
// be the same button. The change to the inventory is announced by pageChanges, which goes with the
// refreshPage function in kSpec.
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&ConstructionVault::verifyBurstPressureAndInvoiceGlass>,
    .refusedTitle = "Glass Bottle Burst-Pressure Gate Blocked",
    .doneTitle = {"Glass Lot Dispatched \u2014 %1", &Batch::glass_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// Built at compile time, as constinit demands, so each table and function named here has to be a
// constant expression.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::glassBottleFurnaceBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &ConstructionVault::sharedGlassBottleFurnaceBatches,
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace glass_furnace_register

// The spec itself is const and thus visible in this source file alone; other files reach it by
// this reference.
const industry::DialogSpec<GlassBottleFurnaceBatch>& kGlassBottleFurnaceRegister = glass_furnace_register::kSpec;

ZUVENIKA_REGISTER_RUN(kGlassBottleFurnaceRegister);

} // namespace zuvenika

/*
 * Describes three dispatch registers of the same shape, for glass bottles, cotton bales and nut
 * kernels. The user enters a client, a certificate reference, a count and one measured reading;
 * the button passes the record through gatedPost to a store call that verifies the reading and
 * invoices the lot. The invoice number comes back for the success message, and the inventory page
 * is refreshed. The columns show each reading with its gate mark, a fee worked out from the
 * family's policy, and the invoice.
 */
#include "pages/inventory/industry/GlassCottonNutRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the count, the measured reading and the action. The rate, the fee and the lot's description are the
// record's own.

namespace {

// An invoice moves what the page shows (its documents), at once rather than at its next refresh.
void glassCottonRefresh(QWidget* page)
{
    // Does nothing when the page is null or of another type, as the cast then gives null.
    if (auto* inventory = qobject_cast<InventoryPage*>(page))
        inventory->refresh();
}

} // namespace

namespace glass_furnace_register {

using Batch = GlassBottleFurnaceBatch;
// Positions in kInputs. The button, fifth in the row, has no name here because nothing refers to
// it by number.
enum Field { Client, Reference, Pallets, Burst };

// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify Burst && Dispatch");
// The second field has no text because kSpec's prepare step supplies its placeholder. The burst
// range runs from 5 to 35 bar, well to both sides of the 18.0 in the title, so a failing reading
// can be entered and it is the gate that refuses it, not the input. No starting reading is given.
constexpr RegisterField kInputs[] = {
    {.text = "Beverage / Brewery Bottler Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000, .start = 40, .decimals = 0, .suffix = " plts"},
    {.kind = FieldKind::Measured, .label = "Burst Pressure", .minimum = 5, .maximum = 35, .step = 0.5,
     .suffix = " bar"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// Client and reference go onto the record exactly by these positions; swapping the first two
// inputs alone would store the client's name as the certificate reference.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::beverage_bottler_client}, {Reference, &Batch::kebs_glass_quality_cert_ref},
    {Pallets, &Batch::pallets_dispatched}, {Burst, &Batch::internal_burst_pressure_bar},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Glass Lot #"}, {.member = &Batch::glass_batch_number}},
    {{"Bottler Client & Annealing Spec", ColumnFit::Stretch},
     {.member = &Batch::beverage_bottler_client, .joined = &Batch::mould_and_annealing_spec}},
    {{"Burst Pressure"}, {.text = [](const Batch& b) {
         // The pass mark is asked of passesGate for the record, so a changed limit needs no edit
         // in this column.
         return industry::measuredMark(b.internal_burst_pressure_bar, 1, " bar", industry::passesGate(b)); }}},
    {{"Furnace Lot Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kGlassBottlePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// Checking the pressure and raising the invoice are one store call. The detail's %1 is the number
// that call posts, while the title takes the lot number from the record.
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&VaultDatabase::verifyBurstPressureAndInvoiceGlass>,
    .refusedTitle = "Glass Bottle Burst-Pressure Gate Blocked",
    .doneTitle = {"Glass Lot Dispatched \u2014 %1", &Batch::glass_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The rows come from the store's shared list. Reference appears in the prepare step as well as in
// kBindings, so the placeholder follows the field if both keep using the enum. The pressure in the
// title is plain text and sets no limit.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Glass Bottle Furnace Annealing & Burst Pressure QC Gate (>=18.0 bar) (GLS-BOT)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::glassBottleFurnaceBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedGlassBottleFurnaceBatches,
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>},
    .refreshPage = &glassCottonRefresh};
// clang-format on

} // namespace glass_furnace_register

namespace cotton_ginnery_register {

using Lot = CottonGinneryExportLot;
// Positions in kInputs, in the same order as the other two registers here: client, reference,
// count, reading.
enum Field { Client, Reference, Bales, Staple };

// clang-format off
constexpr RegisterAction kExport = industry::primaryAction("  Verify HVI && Export");
// Bales use a Number field with no decimals, so the count is whole although the field kind allows
// fractions. The staple range of 15 to 40 mm reaches below the 28.0 in the title, which lets a
// short staple be entered and refused by the gate.
constexpr RegisterField kInputs[] = {
    {.text = "Textile Spinning Mill / Export Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000, .start = 100, .decimals = 0, .suffix = " bales"},
    {.kind = FieldKind::Measured, .label = "HVI Staple", .minimum = 15, .maximum = 40, .step = 0.5, .suffix = " mm"},
    {.kind = FieldKind::Action, .action = &kExport}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::textile_mill_or_export_buyer}, {Reference, &Lot::afa_fibre_directorate_ref},
    {Bales, &Lot::bales_dispatched}, {Staple, &Lot::staple_length_mm}, {RecordSource::Currency, &Lot::currency}};
// The fee comes from plainAmountCell with the cotton policy, not from an input, so the form has no
// rate field to keep in step with it.
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Cotton Lot #"}, {.member = &Lot::gin_bale_lot_number}},
    {{"Textile Mill & Bale Spec", ColumnFit::Stretch},
     {.member = &Lot::textile_mill_or_export_buyer, .joined = &Lot::lint_grade_and_bale_spec}},
    {{"HVI Staple"}, {.text = [](const Lot& l) {
         return industry::measuredMark(l.staple_length_mm, 1, " mm", industry::passesGate(l)); }}},
    {{"Lint Export Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kCottonLotPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
// An exported lot raises an invoice that the page lists, which is why pageChanges is set here and
// refreshPage in kSpec.
constexpr RecordAction<Lot> kActions[] = {{.button = &kExport,
    .post = &industry::gatedPost<&VaultDatabase::verifyStapleAndInvoiceCottonLot>,
    .refusedTitle = "Cotton Ginnery HVI Staple Gate Blocked",
    .doneTitle = {"Cotton Lot Exported \u2014 %1", &Lot::gin_bale_lot_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The prepare step takes the record type and the field position as template arguments; both have
// to be this register's own when the block is copied for another family.
const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Cotton Ginnery HVI Staple-Length (>=28.0mm) & Bale Export Gate (CTN-GIN)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::cottonGinneryExportLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedCottonGinneryExportLots,
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>},
    .refreshPage = &glassCottonRefresh};
// clang-format on

} // namespace cotton_ginnery_register

namespace nut_kernel_register {

using Lot = NutKernelExportRoastLot;
// Positions in kInputs, used by kBindings and, for Reference, by the placeholder step.
enum Field { Client, Reference, Cartons, Peroxide };

// clang-format off
constexpr RegisterAction kExport = industry::primaryAction("  Verify PV && Export");
// Here a lower reading is the better one: the title allows up to 5.0 meq/kg, while glass and
// cotton state a minimum. The range of 0.2 to 15 lets readings above that limit be entered, and
// steps of 0.2 from the lowest value land on 5.0 exactly.
constexpr RegisterField kInputs[] = {
    {.text = "Export Roaster / Nut Importer Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000, .start = 250, .decimals = 0, .suffix = " ctns"},
    {.kind = FieldKind::Measured, .label = "Peroxide PV", .minimum = 0.2, .maximum = 15, .step = 0.2,
     .suffix = " meq/kg"},
    {.kind = FieldKind::Action, .action = &kExport}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::export_roaster_or_retail_buyer}, {Reference, &Lot::afa_nuts_directorate_cert_ref},
    {Cartons, &Lot::vacuum_cartons_packed}, {Peroxide, &Lot::peroxide_value_meq_kg},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Nut Lot #"}, {.member = &Lot::nut_lot_number}},
    {{"Export Buyer & Kernel Style Spec", ColumnFit::Stretch},
     {.member = &Lot::export_roaster_or_retail_buyer, .joined = &Lot::kernel_style_and_vac_pack_spec}},
    {{"Peroxide PV"}, {.text = [](const Lot& l) {
         // Shown with one decimal, which matches the input's step of 0.2, so a reading chosen by
         // steps appears unrounded.
         return industry::measuredMark(l.peroxide_value_meq_kg, 1, " meq/kg", industry::passesGate(l)); }}},
    {{"Vacuum Export Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kNutKernelPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
// Same path as the other two registers; only the store method, the titles and the lot number
// differ.
constexpr RecordAction<Lot> kActions[] = {{.button = &kExport,
    .post = &industry::gatedPost<&VaultDatabase::verifyPeroxideAndInvoiceNutLot>,
    .refusedTitle = "Nut Kernel Peroxide-Value Gate Blocked",
    .doneTitle = {"Nut Kernel Lot Exported \u2014 %1", &Lot::nut_lot_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The kernel spec in the list is read from the record and has no input here, like the fee, so the
// form stays at four entries and a button.
const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::nutKernelExportRoastLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedNutKernelExportRoastLots,
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>},
    .refreshPage = &glassCottonRefresh};
// clang-format on

} // namespace nut_kernel_register

// The references make the three file-local specs available to other files without copying them.
const industry::DialogSpec<GlassBottleFurnaceBatch>& kGlassBottleFurnaceRegister = glass_furnace_register::kSpec;
const industry::DialogSpec<CottonGinneryExportLot>& kCottonGinneryExportRegister = cotton_ginnery_register::kSpec;
const industry::DialogSpec<NutKernelExportRoastLot>& kNutKernelExportRegister = nut_kernel_register::kSpec;

} // namespace zuvenika

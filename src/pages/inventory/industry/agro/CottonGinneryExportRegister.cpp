/*
 * Invoices cotton lots for export behind a check of the staple length. The form is bound into a
 * lot, and gatedPost passes it to AgroVault, whose invoice number comes back for the done message.
 * The table marks each reading with passesGate and prices the lot through the shared cotton
 * policy, so neither the threshold nor the fee is written in these tables.
 */
#include "pages/inventory/industry/agro/CottonGinneryExportRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the count, the measured reading and the action. The rate, the fee and the lot's description are the
// record's own.

namespace cotton_ginnery_register {

using Lot = CottonGinneryExportLot;
// Matches kInputs entry by entry. Reference is also handed to referencePlaceholder as a template
// argument, so a wrong position would put the sample into another input.
enum Field { Client, Reference, Bales, Staple };

// clang-format off
constexpr RegisterAction kExport = industry::primaryAction("  Verify HVI && Export");
// The reading has no start value, unlike the bales, which open on 100. Bales are whole numbers,
// while the staple moves in steps of half a millimetre.
constexpr RegisterField kInputs[] = {
    {.text = "Textile Spinning Mill / Export Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Bales", .minimum = 1, .maximum = 5000, .start = 100, .decimals = 0, .suffix = " bales"},
    {.kind = FieldKind::Measured, .label = "HVI Staple", .minimum = 15, .maximum = 40, .step = 0.5, .suffix = " mm"},
    {.kind = FieldKind::Action, .action = &kExport}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::textile_mill_or_export_buyer}, {Reference, &Lot::afa_fibre_directorate_ref},
    {Bales, &Lot::bales_dispatched}, {Staple, &Lot::staple_length_mm}, {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Cotton Lot #"}, {.member = &Lot::gin_bale_lot_number}},
    {{"Textile Mill & Bale Spec", ColumnFit::Stretch},
     {.member = &Lot::textile_mill_or_export_buyer, .joined = &Lot::lint_grade_and_bale_spec}},
    {{"HVI Staple"}, {.text = [](const Lot& l) {
         // The mark is worked out again from the stored lot each time the cell is built, so it
         // follows the rule in passesGate and not a saved verdict.
         return industry::measuredMark(l.staple_length_mm, 1, " mm", industry::passesGate(l)); }}},
    {{"Lint Export Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kCottonLotPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
// This is the only action, and it belongs to the form: no column is named, so rows carry no
// button. The %1 in the detail takes the posted document's number, while the title takes the lot
// number from the record.
constexpr RecordAction<Lot> kActions[] = {{.button = &kExport,
    .post = &industry::gatedPost<&AgroVault::verifyStapleAndInvoiceCottonLot>,
    .refusedTitle = "Cotton Ginnery HVI Staple Gate Blocked",
    .doneTitle = {"Cotton Lot Exported \u2014 %1", &Lot::gin_bale_lot_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// Designated initialisers must keep the order in which the members are declared, so new entries
// cannot be added at just any place.
constinit const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::cottonGinneryExportLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedCottonGinneryExportLots,
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace cotton_ginnery_register

// kSpec is const and so private to this source; this reference, declared extern in the header, is
// the name others link to.
const industry::DialogSpec<CottonGinneryExportLot>& kCottonGinneryExportRegister = cotton_ginnery_register::kSpec;

ZUVENIKA_REGISTER_RUN(kCottonGinneryExportRegister);

} // namespace zuvenika

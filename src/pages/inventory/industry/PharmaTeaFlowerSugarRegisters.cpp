/*
 * Describes four invoice registers, for contract drug batches, auction tea, export flowers and
 * mill sugar, as constant tables instead of dialog classes. In each namespace a Field enum numbers
 * the inputs, the bindings carry them into a record, and one action posts that record through
 * gatedPost to its VaultDatabase call. The columns then show the stored records, with the gate's
 * result and the invoice number. After a posting the dialog can hand the page behind it to
 * pharmaTeaRefresh. The references at the end are the names other code uses for the specs, which
 * otherwise stay inside their namespaces.
 */
#include "pages/inventory/industry/PharmaTeaFlowerSugarRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the quantity, then the sign-off selector or the measured reading, and the action. The rate, the
// fee and the lot's description are the record's own.

namespace {

// An invoice moves what the page shows (its documents), at once rather than at its next refresh.
void pharmaTeaRefresh(QWidget* page)
{
    // qobject_cast gives null for a null page and for a widget of another class, so a dialog
    // opened from elsewhere refreshes nothing.
    if (auto* inventory = qobject_cast<InventoryPage*>(page))
        inventory->refresh();
}

} // namespace

namespace pharma_gmp_register {

using Batch = PharmaGmpContractBatch;
// The values are positions in kInputs: Client is 0 and Signed is 3, with the button after them at
// 4. The bindings and the placeholder step find inputs by these numbers, so an input that is moved
// or inserted must move here too, or a value lands in the wrong member.
enum Field { Client, Reference, Packs, Signed };

// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Verify QP && Release");
constexpr RegisterChoice kSigned[] = {{"Stability & QP Signed \u2713"}, {"Quarantined (Block)"}};
// The second input has no text here because the prepare step in kSpec supplies its placeholder,
// using the Reference position.
constexpr RegisterField kInputs[] = {
    {.text = "Pharma Distributor / Hospital Supply Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 100, .maximum = 1000000, .start = 50000, .decimals = 0, .suffix = " packs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kRelease}};
// The currency has no box in kInputs, so its entry names a RecordSource where the others name a
// Field position.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::pharma_distributor_or_hospital}, {Reference, &Batch::qualified_person_release_ref},
    {Packs, &Batch::blister_packs_released}, {Signed, &Batch::ppb_stability_and_qp_signed},
    {RecordSource::Currency, &Batch::currency}};
// The reference cell takes passesGate as a template argument, so it is drawn with the outcome of
// the gate as well as the text. The fee cell is reckoned from the policy constant, which keeps the
// arithmetic out of this table.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::gmp_batch_number}},
    {{"Client & GMP Dosage Form", ColumnFit::Stretch},
     {.member = &Batch::pharma_distributor_or_hospital, .joined = &Batch::dosage_form_and_lot_spec}},
    {{"QP Release Ref"},
     {.text = &industry::referenceCell<Batch, &Batch::qualified_person_release_ref, &industry::passesGate>}},
    {{"Batch + Stability Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kPharmaGmpContractPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// The button is the same kRelease object that the last input names, which ties the press on the
// form to this posting. The title's %1 is filled from the batch number, the detail's %1 from what
// the posting returned.
constexpr RecordAction<Batch> kActions[] = {{.button = &kRelease,
    .post = &industry::gatedPost<&VaultDatabase::verifyQpAndInvoicePharmaGmp>,
    .refusedTitle = "PPB GMP Qualified-Person Gate Blocked",
    .doneTitle = {"GMP Batch Released \u2014 %1", &Batch::gmp_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The spec refers to the tables above, which live as long as the program, so none of them may
// become a local or a temporary. The pageChanges flag of the action works together with
// refreshPage here: a register that sets one needs the other.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "GMP Pharmaceutical Contract Manufacturing & PPB QP Release Gate (PHR-GMP)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::pharmaGmpContractBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedPharmaGmpContractBatches,
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>},
    .refreshPage = &pharmaTeaRefresh};
// clang-format on

} // namespace pharma_gmp_register

namespace tea_auction_register {

using Lot = TeaFactoryAuctionLot;
// Moisture takes position 3, where the drug register has its sign-off selector; this gate rests on
// a reading instead of a choice.
enum Field { Client, Reference, Kilograms, Moisture };

// clang-format off
// The box shows whole kilograms; the record keeps them as a number.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify Grade && Dispatch");
// The moisture box runs to 10, well past the 3.5 % named in the title, so a failing reading such
// as 5.2 can still be entered and is left for the gate to judge. It is given no start value,
// unlike the weight, so the table suggests no reading.
constexpr RegisterField kInputs[] = {
    {.text = "Mombasa Tea Broker / Export Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 100000, .start = 4800, .decimals = 0, .suffix = " kg"},
    {.kind = FieldKind::Measured, .label = "Moisture", .minimum = 1, .maximum = 10, .step = 0.2, .suffix = "% H2O"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// The moisture goes into the same member that the column below reads back, so the table shows the
// reading that was entered for the lot.
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::mombasa_broker_or_export_buyer}, {Reference, &Lot::tea_taster_cup_grade_ref},
    {Kilograms, &Lot::net_kilograms_graded}, {Moisture, &Lot::fired_moisture_percent},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Lot #"}, {.member = &Lot::tea_lot_number}},
    {{"Broker & CTC Tea Grade", ColumnFit::Stretch},
     {.member = &Lot::mombasa_broker_or_export_buyer, .joined = &Lot::grade_and_paper_sack_spec}},
    {{"Moisture"}, {.text = [](const Lot& l) {
         // The gate is worked out again from the record whenever the cell text is made, so the
         // mark follows the lot's present values and no verdict is kept beside them.
         return industry::measuredMark(l.fired_moisture_percent, 1, "%", industry::passesGate(l)); }}},
    {{"Auction + Tasting Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kTeaAuctionLotPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
// The invoice number travels back through the posting's text, while the lot number in the title is
// read from the record itself.
constexpr RecordAction<Lot> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&VaultDatabase::verifyMoistureAndInvoiceTeaLot>,
    .refusedTitle = "Tea Auction Moisture & Cup-Grade Gate Blocked",
    .doneTitle = {"Tea Lot Dispatched \u2014 %1", &Lot::tea_lot_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The rows come from sharedTeaFactoryAuctionLots, and the family pointer must name the same kind
// of record, because the frame and the placeholder sample depend on it.
const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Commercial Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::teaFactoryAuctionLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedTeaFactoryAuctionLots,
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>},
    .refreshPage = &pharmaTeaRefresh};
// clang-format on

} // namespace tea_auction_register

namespace flower_cold_chain_register {

using Lot = FlowerColdChainExportLot;
// CoreTemp is the last bound position. The export button follows it in kInputs and has no
// enumerator, since nothing looks it up by number.
enum Field { Client, Reference, Cartons, CoreTemp };

// clang-format off
constexpr RegisterAction kExport = industry::primaryAction("  Verify Phyto && Export");
// The temperature box accepts 0.5 to 15, so a carton measured at 6.5 can be recorded although the
// title names 4.0 as the limit. Cutting the range down to the limit would keep a warm lot from
// being entered at all.
constexpr RegisterField kInputs[] = {
    {.text = "EU Flower Auction / Air-Freight Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 50000, .start = 240, .decimals = 0, .suffix = " ctns"},
    {.kind = FieldKind::Measured, .label = "Core Temp", .minimum = 0.5, .maximum = 15, .step = 0.2, .suffix = " C"},
    {.kind = FieldKind::Action, .action = &kExport}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::eu_auction_or_air_freight_buyer}, {Reference, &Lot::kephis_phytosanitary_cert_ref},
    {Cartons, &Lot::export_cartons_packed}, {CoreTemp, &Lot::packhouse_core_temp_celsius},
    {RecordSource::Currency, &Lot::currency}};
// The buyer's cell also shows cultivar_and_cold_box_spec, which has no input on this form and
// comes with the record.
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Phyto Lot #"}, {.member = &Lot::phyto_export_number}},
    {{"EU Buyer & Cultivar Spec", ColumnFit::Stretch},
     {.member = &Lot::eu_auction_or_air_freight_buyer, .joined = &Lot::cultivar_and_cold_box_spec}},
    {{"Core Temp"}, {.text = [](const Lot& l) {
         // The stored temperature and the gate's answer are passed together, so a lot without a
         // passing gate can be told apart in its own row.
         return industry::measuredMark(l.packhouse_core_temp_celsius, 1, " C", industry::passesGate(l)); }}},
    {{"Export FOB Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kColdChainFlowerPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
constexpr RecordAction<Lot> kActions[] = {{.button = &kExport,
    .post = &industry::gatedPost<&VaultDatabase::verifyColdChainAndInvoiceFlowerLot>,
    .refusedTitle = "KEPHIS Cold-Chain Phytosanitary Gate Blocked",
    .doneTitle = {"Flower Lot Exported \u2014 %1", &Lot::phyto_export_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The placeholder step is instantiated with this namespace's Reference. The name exists in all
// four namespaces, so a block copied between them compiles against the local enum.
const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::flowerColdChainExportLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedFlowerColdChainExportLots,
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>},
    .refreshPage = &pharmaTeaRefresh};
// clang-format on

} // namespace flower_cold_chain_register

namespace sugar_mill_register {

using Batch = SugarMillCrushingBatch;
// Pol is a minimum to reach, where the moisture and core temperature of the two registers above
// are maximums to stay under.
enum Field { Client, Reference, Bags, Pol };

// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify Pol && Dispatch");
// The pol box starts at 5, below the 11.5 % in the title, so poor cane such as 9.8 can be recorded
// and left to the gate.
constexpr RegisterField kInputs[] = {
    {.text = "Wholesale Sugar Distributor / Outgrower", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 50000, .start = 600, .decimals = 0, .suffix = " bags"},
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
         // The unit text is part of the cell here, while the input carries its own suffix; a
         // change of unit has to be made in both places.
         return industry::measuredMark(b.pol_sucrose_percent, 1, "% Pol", industry::passesGate(b)); }}},
    {{"Mill Lot Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kSugarMillPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&VaultDatabase::verifyPolSucroseAndInvoiceSugar>,
    .refusedTitle = "Sugar Mill Pol-Sucrose Gate Blocked",
    .doneTitle = {"Sugar Batch Dispatched \u2014 %1", &Batch::sugar_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The row source, the family, the bindings and the posting must all speak of
// SugarMillCrushingBatch, as the spec's template argument fixes the record type for the whole
// dialog.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::sugarMillCrushingBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedSugarMillCrushingBatches,
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>},
    .refreshPage = &pharmaTeaRefresh};
// clang-format on

} // namespace sugar_mill_register

// These references are bound before any dynamic initialisation, so other files may take the
// address of a spec early. The contents of a spec may be filled in later than that, so they should
// not be read from another file's static initialiser.
const industry::DialogSpec<PharmaGmpContractBatch>& kPharmaGmpContractRegister = pharma_gmp_register::kSpec;
const industry::DialogSpec<TeaFactoryAuctionLot>& kTeaFactoryAuctionRegister = tea_auction_register::kSpec;
const industry::DialogSpec<FlowerColdChainExportLot>& kFlowerColdChainExportRegister =
    flower_cold_chain_register::kSpec;
const industry::DialogSpec<SugarMillCrushingBatch>& kSugarMillCrushingRegister = sugar_mill_register::kSpec;

} // namespace zuvenika

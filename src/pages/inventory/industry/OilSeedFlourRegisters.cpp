/*
 * Describes three mill and plant registers as constant tables, with almost no code that runs by
 * itself. In each namespace the form fields are bound to members of one record type, the action
 * posts that record through a store method, and the columns print stored records beside the gate's
 * result. The spec gathers these tables with the store's shared list and the inventory page's
 * refresh. The tables depend on each other by field number and by the button's address, so a
 * change to one usually needs a matching change in another.
 */
#include "pages/inventory/industry/OilSeedFlourRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

namespace oil_mill_batches {

using Batch = EdibleOilMillBatch;
// These values are positions in kInputs: Client is 0 and Peroxide is 3. The bindings and the
// placeholder hook use them as plain numbers, so a field inserted or moved in kInputs needs the
// same change here, or values land in the wrong member. The button at position 4 needs no name
// because nothing binds to it.
enum Field { Client, Certificate, Drums, Peroxide };

// clang-format off
// The oil grade, the drum price and the flush and lab fee are the record's own.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify PV && Dispatch");
// The second entry is the certificate reference; it carries no text because the spec's prepare
// hook is set up for that field. The peroxide range runs well past the limit of 10 named in the
// title, so a failing reading can be entered and judged by the gate instead of being cut off by
// the input. Steps of 0.5 from 0.5 meet 10 exactly, with 10.5 next.
constexpr RegisterField kInputs[] = {
    {.text = "Export Buyer / Food Processor Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500, .start = 15, .decimals = 0, .suffix = " drums"},
    {.kind = FieldKind::Measured, .label = "Peroxide Value", .minimum = 0.5, .maximum = 40, .step = 0.5,
     .suffix = " meq/kg"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// The currency has no input on the form, so its source is a RecordSource value instead of a field
// number.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::export_buyer_or_food_processor}, {Certificate, &Batch::oil_lab_coa_cert_ref},
    {Drums, &Batch::drums_packed}, {Peroxide, &Batch::peroxide_value_meq_per_kg},
    {RecordSource::Currency, &Batch::currency}};
// The buyer and the oil grade share one cell through .joined, and that column takes the stretch
// because it holds the longest text.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::oil_batch_number}},
    {{"Buyer & Cold-Press Oil Spec", ColumnFit::Stretch},
     {.member = &Batch::export_buyer_or_food_processor, .joined = &Batch::oil_grade_and_drum_spec}},
    {{"Peroxide PV"}, {.text = [](const Batch& b) {
         // The gate's verdict is worked out from the record when the cell is drawn, not read from
         // a stored flag. The lambda captures nothing, which lets it sit in a constexpr table
         // beside plain function addresses.
         return industry::measuredMark(b.peroxide_value_meq_per_kg, 1, " meq", industry::passesGate(b)); }}},
    {{"Drums + Lab Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kOilMillPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// The button is matched by address: this must be the same kDispatch object that kInputs points to,
// not a copy with equal text. The store method is a template argument, so a wrong signature fails
// at compile time. The title's %1 takes the batch number from the record, while the detail's %1 is
// marked as the posted reference.
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&VaultDatabase::verifyPeroxideAndInvoiceOilMill>,
    .refusedTitle = "Edible Oil Peroxide QC Gate Blocked",
    .doneTitle = {"Oil Drums Dispatched \u2014 %1", &Batch::oil_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The tables named here have static storage, so pointers to them hold for the whole run. Note the
// nesting: refreshPage belongs to the dialog spec itself, outside the braces of .reg. The limit in
// the title is only text; changing it does not move the gate.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Cold-Press Edible Oil Mill & Peroxide-Value QC Gate (<=10 meq/kg) (OIL-MIL)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::edibleOilMillBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedEdibleOilMillBatches,
    .prepare = &industry::referencePlaceholder<Batch, Certificate, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace oil_mill_batches

namespace hybrid_seed_lots {

using Lot = CertifiedHybridSeedLot;
// Packets stands at 2 and Germination at 3, in the order of kInputs. The enumerators are unscoped,
// so the surrounding namespace is what keeps this Client apart from the other registers' Client.
enum Field { Client, Tag, Packets, Germination };

// clang-format off
// The variety, the packet price and the dressing and tag fee are the record's own.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify KEPHIS && Dispatch");
// Germination may be entered from 40 to 100, on both sides of the 85 in the title, so a poor lot
// can still be keyed in and refused.
constexpr RegisterField kInputs[] = {
    {.text = "Agro-Dealer / Cooperative Seed Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 100000, .start = 2500, .decimals = 0, .suffix = " pkts"},
    {.kind = FieldKind::Measured, .label = "Germination", .minimum = 40, .maximum = 100, .suffix = "% Germ"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::agro_dealer_or_coop_buyer}, {Tag, &Lot::kephis_lot_cert_tag_ref},
    {Packets, &Lot::packets_dispatched}, {Germination, &Lot::germination_rate_percent},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Lot #"}, {.member = &Lot::seed_lot_number}},
    {{"Agro-Dealer & Hybrid Variety", ColumnFit::Stretch},
     {.member = &Lot::agro_dealer_or_coop_buyer, .joined = &Lot::hybrid_variety_and_pack_spec}},
    {{"Germination"}, {.text = [](const Lot& l) {
         // passesGate takes the whole lot, so the limit is not repeated here and cannot drift from
         // the gate's own.
         return industry::measuredMark(l.germination_rate_percent, 1, "%", industry::passesGate(l)); }}},
    {{"Lot + KEPHIS Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kSeedLotPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
constexpr RecordAction<Lot> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&VaultDatabase::verifyGerminationAndInvoiceSeeds>,
    .refusedTitle = "KEPHIS Seed Germination Gate Blocked",
    .doneTitle = {"Seed Lot Dispatched \u2014 %1", &Lot::seed_lot_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Precision Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::certifiedHybridSeedLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedCertifiedHybridSeedLots,
    .prepare = &industry::referencePlaceholder<Lot, Tag, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace hybrid_seed_lots

namespace flour_mill_batches {

using Batch = FortifiedFlourMillBatch;
// Assayed is a yes or no sign-off here, where the other two registers in these tables take a
// measured number.
enum Field { Client, Seal, Tonnes, Assayed };

// clang-format off
// The flour spec, the tonne price and the premix and lab fee are the record's own.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify Assay && Dispatch");
// The passing choice stands first and the blocking one second; the pick ends up in a pass flag on
// the record, so the order carries meaning and not just looks.
constexpr RegisterChoice kAssayed[] = {{"Vitamin-A/Iron Assay OK \u2713"}, {"Under-Fortified (Block)"}};
// Tonnes set no .decimals, unlike drums and packets, which are whole counts and ask for 0.
constexpr RegisterField kInputs[] = {
    {.text = "Wholesale Chain / Supermarket Flour Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500, .start = 25, .suffix = " MT"},
    {.kind = FieldKind::SignOff, .choices = kAssayed}, {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::wholesale_chain_or_distributor}, {Seal, &Batch::kebs_fortification_lot_ref},
    {Tonnes, &Batch::metric_tonnes_milled}, {Assayed, &Batch::vitamin_a_and_iron_assay_passed},
    {RecordSource::Currency, &Batch::currency}};
// With no reading to print, the gate's result goes with the lot seal: passesGate is handed to
// referenceCell as a template argument.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::mill_batch_number}},
    {{"Distributor & Fortified Flour Spec", ColumnFit::Stretch},
     {.member = &Batch::wholesale_chain_or_distributor, .joined = &Batch::flour_and_fortification_spec}},
    {{"KEBS Lot Seal"},
     {.text = &industry::referenceCell<Batch, &Batch::kebs_fortification_lot_ref, &industry::passesGate>}},
    {{"Batch + Premix Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kFlourMillPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&VaultDatabase::verifyFortificationAndInvoiceFlour>,
    .refusedTitle = "KEBS Flour Fortification Gate Blocked",
    .doneTitle = {"Fortified Flour Dispatched \u2014 %1", &Batch::mill_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Fortified Flour & Biscuit Mill KEBS Vitamin-A Assay Gate (FRT-FLR)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::fortifiedFlourMillBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedFortifiedFlourMillBatches,
    .prepare = &industry::referencePlaceholder<Batch, Seal, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace flour_mill_batches

// These references bind straight to the specs above and copy nothing. Each kSpec is const and so
// local to this source; other code reaches it through these names, which the header declares.
const industry::DialogSpec<EdibleOilMillBatch>& kEdibleOilMillRegister = oil_mill_batches::kSpec;
const industry::DialogSpec<CertifiedHybridSeedLot>& kHybridSeedPlantRegister = hybrid_seed_lots::kSpec;
const industry::DialogSpec<FortifiedFlourMillBatch>& kFortifiedFlourMillRegister = flour_mill_batches::kSpec;

} // namespace zuvenika

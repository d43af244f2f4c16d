/*
 * Defines four registers for produce taken in and processed: fish, cut flowers, coffee and honey.
 * Each takes the form's inputs into a record through its bindings, hands the record to one
 * VaultDatabase call, and shows quantities and amounts worked out from the stored records. Fish
 * and honey pay a supplier and report a voucher, flowers report an invoice, and coffee reports the
 * packs alone. The fish and flower actions have a .prepare step that sets a figure the form does
 * not ask for, which has to happen before the post. Fish, coffee and honey refresh the inventory
 * page; flowers do not.
 */
#include "pages/inventory/industry/CatchFlowerCoffeeHoneyRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace {

// Fillets, packs and jars are stock: the page shows them at once, not at its next timed refresh.
void catchFlowerRefreshInventory(QWidget* page)
{
    // The cast gives null for a page of another class and for a null page, and then nothing is
    // refreshed.
    if (auto* inventory = qobject_cast<InventoryPage*>(page))
        inventory->refresh();
}

} // namespace

namespace fishery_landing {

using Landing = FisheryCatchLandingFilletBatch;
// Positions in kInputs, counted from 0. Inserting an input without adding a name at the same place
// here shifts the later bindings to the wrong box.
enum Field { Boat, Species, Whole, Loss, Rate };

// The fillets sell at a fixed markup over what the whole fish cost.
bool priceFillets(RegisterDialog&, Landing& l)
{
    // Set here because no input feeds this member and the store call takes the landing next. At
    // 320 a whole kilo the fillets sell for 320 × 2.4 = 768 a kilo; the loss percentage has no
    // part in it, so a heavier loss narrows the margin.
    l.fillet_sell_price_per_kg = l.buy_rate_per_whole_kg * 2.4;
    return true;
}

// posted is written without a check, so the caller has to pass a valid pointer. It is written on
// failure as well, so the returned flag, and not a reference in posted, tells whether the payout
// was stored.
bool payBoat(RegisterDialog& d, Landing& l, QString* posted, QString* error)
{
    ExpenseBill bill;
    const bool stored = d.store().weighFishLandingPayoutAndIntakeFillets(d.tenant(), l,
                                                                         QString::fromUtf8(industry::kMPesa), &bill, error);
    *posted = bill.ref_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kLand = industry::primaryAction("  Weigh && Pay Catch");
// A choice has a label and no separate key. The binding reads it as Shown, so the label itself
// goes into species_name, and rewording one changes what later landings store.
constexpr RegisterChoice kSpecies[] = {
    {"Nile Perch"}, {"Red Snapper"}, {"Tilapia Whole"}, {"Yellowfin Tuna"}, {"Kingfish"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Boat / Fisherman Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .choices = kSpecies},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500000, .start = 200, .suffix = " kg whole"},
    {.kind = FieldKind::Number, .minimum = 0, .maximum = 75, .start = 35, .suffix = "% gut/ice"},
    // Named beside its box, not inside the figure.
    {.kind = FieldKind::Number, .label = "Buy/kg:", .minimum = 10, .maximum = 50000, .start = 320, .groupDigits = true},
    {.kind = FieldKind::Action, .action = &kLand}};
constexpr RecordBinding<Landing> kBindings[] = {
    {Boat, &Landing::boat_or_fisherman_name}, {Species, &Landing::species_name, RecordRead::Shown},
    {Whole, &Landing::whole_catch_gross_kg}, {Loss, &Landing::ice_and_gutting_loss_pct},
    {Rate, &Landing::buy_rate_per_whole_kg}, {RecordSource::Currency, &Landing::currency}};
constexpr RecordColumn<Landing> kColumns[] = {
    {{"Landing #"}, {.member = &Landing::landing_number}},
    {{"Boat & Species", ColumnFit::Stretch},
     {.member = &Landing::boat_or_fisherman_name, .joined = &Landing::species_name}},
    {{"Whole -> Cold Fillets"}, {.text = [](const Landing& l) {
         return QStringLiteral("%1 kg -> %2 kg fillets")
             .arg(industry::fixed(l.whole_catch_gross_kg, 1), industry::fixed(fisheryFilletKg(l), 1)); }}},
    {{"Boat Payout (GL 5000)"}, {.text = [](const Landing& l) {
         // The boat is paid for the whole catch, before gutting and ice: 200 kg at 320 is 64,000.
         // A negative weight or rate counts as zero.
         return industry::money(std::max(l.whole_catch_gross_kg, 0.0) * std::max(l.buy_rate_per_whole_kg, 0.0),
                                l.currency); }}},
    {{"Voucher Ref"}, {.text = &industry::documentCell<Landing, &Landing::payout_voucher_ref>}}};
constexpr RecordAction<Landing> kActions[] = {{.button = &kLand, .prepare = &priceFillets, .post = &payBoat,
    .refusedTitle = "Landing Blocked", .doneTitle = {"Catch Landed \u2014 %1", &Landing::landing_number},
    .doneDetail = {.format = "Voucher %1 + Fillets Taken In", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Landing> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::fisheryCatchLandings}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getFisheryCatchLandings},
    .refreshPage = &catchFlowerRefreshInventory};
// clang-format on

} // namespace fishery_landing

namespace flower_export {

using Batch = FloricultureExportPackBatch;
enum Field { Consignee, Variety, Gross, Rejected, Fob };

// Every export carton of this packhouse holds 200 stems.
bool boxSize(RegisterDialog&, Batch& b)
{
    // Overwrites whatever the new batch held, as the form has no input for it. 9,600 stems, for
    // example, fill 48 such cartons. A variable carton size would need an input and a binding
    // instead of this line.
    b.stems_per_export_box = 200;
    return true;
}

// Follows the same contract as payBoat, with a sales document in place of the bill: the number is
// copied out in either case, and the result of the store call decides.
bool packAndInvoice(RegisterDialog& d, Batch& b, QString* posted, QString* error)
{
    FinancialDocument invoice;
    const bool stored = d.store().gradeAndInvoiceFloricultureExportBatch(d.tenant(), b, &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kPack = industry::primaryAction("  Pack && Invoice Export");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .value = "Nairobi Flower Auction \u00B7 Consignee 12", .stretch = 1},
    {.kind = FieldKind::Text, .value = "Red Naomi Roses \u00B7 60cm", .stretch = 1},
    {.kind = FieldKind::Whole, .minimum = 100, .maximum = 1000000, .start = 10000, .suffix = " stems"},
    {.kind = FieldKind::Whole, .minimum = 0, .maximum = 500000, .start = 400, .suffix = " reject"},
    {.kind = FieldKind::Number, .text = "FOB: ", .minimum = 1, .maximum = 5000, .start = 38},
    {.kind = FieldKind::Action, .action = &kPack}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Consignee, &Batch::buyer_or_auction_consignee}, {Variety, &Batch::variety_and_length_grade},
    {Gross, &Batch::harvested_stems_gross}, {Rejected, &Batch::rejected_defect_stems},
    {Fob, &Batch::fob_price_per_stem}, {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Export Batch #"}, {.member = &Batch::export_batch_number}},
    {{"Auction / Buyer & Variety", ColumnFit::Stretch},
     {.member = &Batch::buyer_or_auction_consignee, .joined = &Batch::variety_and_length_grade}},
    {{"Export Stems & Boxes"}, {.text = [](const Batch& b) {
         return QStringLiteral("%1 stems (%2 boxes)").arg(flowerExportStems(b)).arg(flowerExportBoxes(b)); }}},
    {{"FOB Invoice Total"}, {.text = [](const Batch& b) {
         // The price applies to the stems flowerExportStems returns, not to the gross harvest. If
         // it returns 9,600, a price of 38 gives 364,800.
         return industry::money(std::max(b.fob_price_per_stem, 0.0) * flowerExportStems(b), b.currency); }}},
    {{"Invoice"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// Only the table changes: packed stems leave as an export, not as stock on this page.
constexpr RecordAction<Batch> kActions[] = {{.button = &kPack, .prepare = &boxSize, .post = &packAndInvoice,
    .refusedTitle = "Packhouse Blocked", .doneTitle = {"Export Packed \u2014 %1", &Batch::export_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}}};

// Runs as the .prepare of the register, so it gets the dialog and no batch. The positions it names
// are the text inputs that start with a value; another prefilled text would have to join the list.
bool wholeTexts(RegisterDialog& d)
{
    return industry::startingTexts<true, Consignee, Variety>(d);
}

// There is no .refreshPage, which goes with the missing .pageChanges in kActions; a change to one
// calls for the other.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Greenhouse & Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::floricultureExportBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getFloricultureExportBatches, .prepare = &wholeTexts}};
// clang-format on

} // namespace flower_export

namespace coffee_roast {

using Roast = CoffeeRoasteryBatchRun;
enum Field { Origin, Green, Roasted, Cupping };

bool release(RegisterDialog& d, Roast& r, QString* error)
{
    return d.store().roastAndQcReleaseCoffeeBatch(d.tenant(), r, true, error);
}

QString shrinkage(const Roast& r)
{
    // Loss is measured against the green weight: 50 kg in and 41 kg out is 9 / 50, shown as 18.0%
    // loss. An input of a gram or less gives 0, which keeps the division away from zero.
    const double loss = r.green_bean_input_kg <= 0.001
        ? 0.0 : (r.green_bean_input_kg - r.roasted_output_kg) / r.green_bean_input_kg * 100;
    return industry::fixed(loss, 1) + QStringLiteral("% loss");
}

// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Pass Cupping && Pack Stock");
// The cupping score is a Measured input without a .start, unlike the two weights, so this table
// suggests no score.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .value = "Nyeri AA Washed \u00B7 Medium Espresso", .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 50000, .start = 50, .suffix = " kg green"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 50000, .start = 41, .suffix = " kg roasted"},
    {.kind = FieldKind::Measured, .label = "Cupping Score", .minimum = 50, .maximum = 100, .suffix = " pts"},
    {.kind = FieldKind::Action, .action = &kRelease}};
constexpr RecordBinding<Roast> kBindings[] = {
    {Origin, &Roast::origin_and_roast_profile}, {Green, &Roast::green_bean_input_kg},
    {Roasted, &Roast::roasted_output_kg}, {Cupping, &Roast::cupping_score_points},
    {RecordSource::Currency, &Roast::currency}};
constexpr RecordColumn<Roast> kColumns[] = {
    {{"Roast Batch #"}, {.member = &Roast::roast_batch_number}},
    {{"Origin & Profile", ColumnFit::Stretch}, {.member = &Roast::origin_and_roast_profile}},
    {{"Shrinkage Loss %"}, {.text = &shrinkage}},
    {{"Cupping QC"}, {.text = [](const Roast& r) {
         // No pass mark is written here: the verdict comes from passesGate on the whole record,
         // and the cell is handed that result along with the score.
         return industry::measuredMark(r.cupping_score_points, 1, " pts", industry::passesGate(r)); }}},
    {{"Retail Packs Taken In"}, {.text = [](const Roast& r) {
         return QStringLiteral("%1 \u00D7 %2g packs").arg(coffeeRoastPacks(r)).arg(industry::fixed(r.pack_weight_grams, 0)); }}}};
constexpr RecordAction<Roast> kActions[] = {{.button = &kRelease, .store = &release,
    .refusedTitle = "Roastery QC Blocked", .doneTitle = {"Roast Batch Packed \u2014 %1", &Roast::roast_batch_number},
    .doneDetail = {.make = [](const RegisterDialog&, const Roast& r) {
         return QStringLiteral("%1 packs added to stock").arg(coffeeRoastPacks(r)); }},
    .pageChanges = true}};

bool wholeOrigin(RegisterDialog& d)
{
    return industry::startingTexts<true, Origin>(d);
}

const industry::DialogSpec<Roast> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Coffee Roastery Green-Bean Weight Loss, Cupping QC & Retail Packs (RST-COF)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::coffeeRoasteryBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getCoffeeRoasteryBatches, .prepare = &wholeOrigin},
    .refreshPage = &catchFlowerRefreshInventory};
// clang-format on

} // namespace coffee_roast

namespace honey_batch {

using Honey = ApiaryHoneyExtractionBatch;
enum Field { Beekeeper, Comb, Extracted, Moisture, Rate };

// Works like payBoat: an M-Pesa payout whose voucher number is copied out whether or not the store
// call succeeds, so posted must not be null.
bool payAndBottle(RegisterDialog& d, Honey& h, QString* posted, QString* error)
{
    ExpenseBill bill;
    const bool stored = d.store().extractHoneyQcPayAndBottleStock(d.tenant(), h, true,
                                                                  QString::fromUtf8(industry::kMPesa), &bill, error);
    *posted = bill.ref_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kBottle = industry::primaryAction("  Pass Moisture && Bottle Stock");
// Moisture can be entered up to 35, past the 20 named in the dialog's title, so the box itself
// does not hold a batch to that limit.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Beekeeper / Apiary Co-op", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 50000, .start = 80, .suffix = " kg comb"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 50000, .start = 60, .suffix = " kg honey"},
    {.kind = FieldKind::Measured, .label = "Moisture", .minimum = 10, .maximum = 35, .suffix = "% H2O"},
    {.kind = FieldKind::Number, .label = "Buy/kg:", .minimum = 50, .maximum = 5000, .start = 450, .groupDigits = true},
    {.kind = FieldKind::Action, .action = &kBottle}};
constexpr RecordBinding<Honey> kBindings[] = {
    {Beekeeper, &Honey::beekeeper_or_apiary_name}, {Comb, &Honey::raw_comb_delivered_kg},
    {Extracted, &Honey::extracted_clean_honey_kg}, {Moisture, &Honey::moisture_refractometer_pct},
    {Rate, &Honey::buy_rate_per_raw_comb_kg}, {RecordSource::Currency, &Honey::currency}};
constexpr RecordColumn<Honey> kColumns[] = {
    {{"Batch #"}, {.member = &Honey::batch_number}},
    {{"Apiary & Floral Origin", ColumnFit::Stretch},
     {.member = &Honey::beekeeper_or_apiary_name, .joined = &Honey::floral_source_and_region}},
    {{"Moisture QC"}, {.text = [](const Honey& h) {
         return industry::measuredMark(h.moisture_refractometer_pct, 1, "%", industry::passesGate(h)); }}},
    {{"Beekeeper Payout"}, {.text = [](const Honey& h) {
         // The beekeeper is paid by comb delivered, not by honey extracted: 80 kg at 450 is
         // 36,000, however much honey the comb gives. Negative figures count as zero.
         return industry::money(std::max(h.raw_comb_delivered_kg, 0.0) * std::max(h.buy_rate_per_raw_comb_kg, 0.0),
                                h.currency); }}},
    {{"Bottled Jars Taken In"}, {.text = [](const Honey& h) {
         return QStringLiteral("%1 \u00D7 %2g jars").arg(apiaryHoneyJars(h)).arg(industry::fixed(h.jar_net_weight_grams, 0)); }}}};
constexpr RecordAction<Honey> kActions[] = {{.button = &kBottle, .post = &payAndBottle,
    .refusedTitle = "Honey Moisture QC Blocked", .doneTitle = {"Honey Bottled \u2014 %1", &Honey::batch_number},
    .doneDetail = {.madePosted = [](const RegisterDialog&, const Honey& h, const QString& voucher) {
         // madePosted is used because the message needs both the record and the voucher number.
         // The jar count is put in before the voucher, so a percent sign in the voucher cannot be
         // taken for a placeholder.
         return QStringLiteral("%1 jars added \u00B7 Paid %2").arg(apiaryHoneyJars(h)).arg(voucher); }},
    .pageChanges = true}};

const industry::DialogSpec<Honey> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Apiary Honey Raw Comb Extraction, Moisture Brix QC (<= 20%) & Jar Bottling (HNY-EXT)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::apiaryHoneyBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getApiaryHoneyBatches},
    .refreshPage = &catchFlowerRefreshInventory};
// clang-format on

} // namespace honey_batch

// These references give the specs, which are local to this file, a name other files can link to.
// The specs are not constexpr, so another file's static initialiser should not read through them.
const industry::DialogSpec<FisheryCatchLandingFilletBatch>& kFisheryCatchLandingRegister = fishery_landing::kSpec;
const industry::DialogSpec<FloricultureExportPackBatch>& kFloricultureExportRegister = flower_export::kSpec;
const industry::DialogSpec<CoffeeRoasteryBatchRun>& kCoffeeRoasteryRegister = coffee_roast::kSpec;
const industry::DialogSpec<ApiaryHoneyExtractionBatch>& kApiaryHoneyRegister = honey_batch::kSpec;

} // namespace zuvenika

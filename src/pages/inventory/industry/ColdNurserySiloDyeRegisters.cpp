/*
 * Describes four registers that invoice a service or batch once a quality check is met:
 * cold-storage pallets, nursery seedlings, silo grain and dyed fabric. They share one pattern: the
 * form fills a record, industry::gatedPost passes it to the store's verify-and-bill function, and
 * the toast names the invoice or the refusal is shown under the gate's title. The tables mark the
 * evidence with industry::passesGate and show amounts through a pricing policy given for each
 * record type. The Field enumerators are positions in kInputs, so the two must change together. A
 * posted invoice also refreshes the inventory page.
 */
#include "pages/inventory/industry/ColdNurserySiloDyeRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

namespace cold_storage {

using Log = ColdStoragePalletBillingLog;
// Positions of the first four boxes in kInputs. The button after them has no enumerator because
// nothing refers to its place.
enum Field { Client, Pallets, Days, CoreTemp };

// clang-format off
// The chamber, the pallet-day rate and the blast-freeze fee are the record's own.
constexpr RegisterAction kBill = industry::primaryAction("  Verify Temp && Bill Storage");
// Pallets and days start at usual-looking values, 12 × 14 = 168 pallet-days, but the core
// temperature is given no start, so no reading is suggested that nobody took. Its range of -40 to
// 20 is what can be typed, not what the gate accepts.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Food Exporter / Cold-Chain Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 1000, .start = 12, .decimals = 0, .suffix = " plts"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 365, .start = 14, .decimals = 0, .suffix = " days"},
    {.kind = FieldKind::Measured, .label = "Core Temp", .minimum = -40, .maximum = 20, .suffix = " \u00B0C"},
    {.kind = FieldKind::Action, .action = &kBill}};
// The core temperature is bound like the other boxes, so the reading that is typed is the one the
// gate judges and the one kept with the ticket.
constexpr RecordBinding<Log> kBindings[] = {
    {Client, &Log::exporter_or_food_client}, {Pallets, &Log::pallets_stored_count},
    {Days, &Log::days_in_cold_storage}, {CoreTemp, &Log::core_temp_celsius}, {RecordSource::Currency, &Log::currency}};
// The total is formed by a cell function with the pricing policy as its template argument. A table
// copied for another record needs that record's own policy there.
constexpr RecordColumn<Log> kColumns[] = {
    {{"Ticket #"}, {.member = &Log::cold_ticket_number}},
    {{"Exporter & Cold Chamber", ColumnFit::Stretch},
     {.member = &Log::exporter_or_food_client, .joined = &Log::commodity_and_chamber_id}},
    {{"Core Temp"}, {.text = [](const Log& l) {
         // The mark is judged from the log itself when the cell is made, so it follows the rule
         // now in passesGate and not a verdict written down earlier.
         return industry::measuredMark(l.core_temp_celsius, 1, " \u00B0C", industry::passesGate(l)); }}},
    {{"Total Cold Storage"}, {.text = &industry::plainAmountCell<Log, industry::kColdStoragePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Log, &Log::invoice_doc_number>}}};
// Two numbers appear in the toast: the title takes the ticket number from the record, and the
// detail takes the invoice number handed back by the post, which is what posted selects.
constexpr RecordAction<Log> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&VaultDatabase::verifyCoreTempAndBillColdStorage>,
    .refusedTitle = "Cold-Chain Core Temp Gate Blocked",
    .doneTitle = {"Cold-Storage Billed \u2014 %1", &Log::cold_ticket_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// No guard is named here, so the default of DialogSpec applies. The refreshPage function belongs
// with pageChanges in kActions: the one says that the page is out of date, the other how to renew
// it.
const industry::DialogSpec<Log> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::coldStoragePalletLogs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedColdStoragePalletLogs},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace cold_storage

namespace seedling_nursery {

using Batch = SeedlingNurseryTrayBatch;
// Positions in kInputs. Certificate is also a template argument in kSpec, so its value of 1
// decides which box gets the sample reference.
enum Field { Client, Certificate, Trays, Passed };

// clang-format off
// The variety and the tray price are the record's own.
constexpr RegisterAction kCertify = industry::primaryAction("  Certify Phyto && Invoice");
// The binding holds no link between these words and the result, so the order counts: keep the
// passing choice first and the blocking one second unless the way SignOff reads its choices is
// checked.
constexpr RegisterChoice kPassed[] = {{"Disease-Free QC Passed \u2713"}, {"Quarantined (Block)"}};
// The certificate box has no hint text of its own, because the prepare step in kSpec supplies it.
// The grower's name is the one box marked for clearing after a write, so the certificate has to be
// looked at again before the next batch.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Commercial Grower / Farm Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 50000, .start = 200, .decimals = 0, .suffix = " trays"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::commercial_grower_name}, {Certificate, &Batch::kephis_phyto_cert_ref},
    {Trays, &Batch::trays_propagated_count}, {Passed, &Batch::disease_free_qc_passed},
    {RecordSource::Currency, &Batch::currency}};
// The certificate cell is given passesGate as its test, so its mark speaks for the batch as a
// whole and not just for the reference being filled in.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::nursery_batch_number}},
    {{"Grower & Variety Spec", ColumnFit::Stretch},
     {.member = &Batch::commercial_grower_name, .joined = &Batch::variety_and_rootstock_spec}},
    {{"KEPHIS Cert"}, {.text = &industry::referenceCell<Batch, &Batch::kephis_phyto_cert_ref, &industry::passesGate>}},
    {{"Order Total"}, {.text = &industry::plainAmountCell<Batch, industry::kNurseryTrayPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// A refusal leaves no invoice number to show; the gate's title stands over the reason instead. On
// success the detail shows the number returned by the post.
constexpr RecordAction<Batch> kActions[] = {{.button = &kCertify,
    .post = &industry::gatedPost<&VaultDatabase::certifyPhytoAndInvoiceSeedlings>,
    .refusedTitle = "KEPHIS Phytosanitary Gate Blocked",
    .doneTitle = {"Seedlings Cleared \u2014 %1", &Batch::nursery_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The prepare step puts a sample reference in the certificate box as a placeholder, which is a
// hint and not a value: a box left alone does not count as a certificate typed in.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::seedlingNurseryBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedSeedlingNurseryBatches,
    .prepare = &industry::referencePlaceholder<Batch, Certificate, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace seedling_nursery

namespace grain_silo {

using Lot = GrainSiloConditioningLot;
// Positions in kInputs. Moisture and Aflatoxin are separate boxes here although the table shows
// them in one cell.
enum Field { Client, Tons, Moisture, Aflatoxin };

// Both lab readings, marked together: the gate holds the lot to both.
QString labReadings(const Lot& l)
{
    // One mark covers the pair, so a lot that fails on moisture alone has its aflatoxin marked
    // with it. Readings of 13 and 8 give the text 13.0% · 8.0 ppb; the percent sign after the
    // first placeholder is plain text.
    return industry::evidenceMark(QStringLiteral("%1% \u00B7 %2 ppb")
                                      .arg(industry::fixed(l.final_moisture_percent, 1),
                                           industry::fixed(l.aflatoxin_ppb_level, 1)),
                                  industry::passesGate(l));
}

// clang-format off
// The commodity, the silo and the rate per ton are the record's own.
constexpr RegisterAction kBill = industry::primaryAction("  Verify Lab && Bill Silo");
// The aflatoxin box goes up to 100 although the title gives the limit as 10 ppb. A result of 35
// can thus be entered as the lab read it and be refused by the gate, instead of being cut down to
// a passing figure by the box.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Grain Miller / Trader Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 50000, .start = 80, .suffix = " MT"},
    {.kind = FieldKind::Measured, .label = "Moisture", .minimum = 5, .maximum = 30, .suffix = "% moist"},
    {.kind = FieldKind::Measured, .label = "Aflatoxin", .minimum = 0, .maximum = 100, .suffix = " ppb"},
    {.kind = FieldKind::Action, .action = &kBill}};
// Both lab readings have to be bound, since the gate judges the lot by the two together; without
// one of them it would judge a value nobody entered.
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::miller_or_trader_client}, {Tons, &Lot::metric_tons_conditioned},
    {Moisture, &Lot::final_moisture_percent}, {Aflatoxin, &Lot::aflatoxin_ppb_level},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Silo Lot #"}, {.member = &Lot::silo_lot_number}},
    {{"Miller & Silo Tower", ColumnFit::Stretch},
     {.member = &Lot::miller_or_trader_client, .joined = &Lot::grain_commodity_and_silo}},
    {{"Moisture / Aflatoxin"}, {.text = &labReadings}},
    {{"Conditioning Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kGrainSiloPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
// The verification and the billing are one store call, so there is no step between them at which a
// lot could be billed on other readings than those checked.
constexpr RecordAction<Lot> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&VaultDatabase::verifyLabAndBillGrainSiloLot>,
    .refusedTitle = "Grain Aflatoxin & Moisture Gate Blocked",
    .doneTitle = {"Grain Lot Cleared \u2014 %1", &Lot::silo_lot_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::grainSiloConditioningLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedGrainSiloConditioningLots},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace grain_silo

namespace dye_house {

using Batch = TextileDyeHouseMillBatch;
// Positions in kInputs: Client at 0, Yards at 1, Grade at 2.
enum Field { Client, Yards, Grade };

// clang-format off
// The fabric, the shade and the rate per yard are the record's own.
constexpr RegisterAction kBill = industry::primaryAction("  Verify QC && Bill Mill");
// The grade moves in steps of 0.5 from 1 to 5, which gives nine grades with the half grades
// between. Like the readings of the other registers it has no start value, while the yards begin
// at 1500.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Apparel Buyer / Garment Factory", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 500000, .start = 1500, .suffix = " yds"},
    {.kind = FieldKind::Measured, .text = "AATCC ", .label = "Colorfastness Grade", .minimum = 1, .maximum = 5,
     .step = 0.5},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::garment_buyer_or_apparel_client}, {Yards, &Batch::yards_dyed_and_finished},
    {Grade, &Batch::aatcc_wash_colorfastness_grade}, {RecordSource::Currency, &Batch::currency}};
// The fabric and shade are joined to the client in one cell, so they show in the table although
// the form does not ask for them.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::dye_batch_number}},
    {{"Apparel Client & Pantone Shade", ColumnFit::Stretch},
     {.member = &Batch::garment_buyer_or_apparel_client, .joined = &Batch::fabric_and_pantone_shade}},
    {{"AATCC Grade"}, {.text = [](const Batch& b) {
         // One decimal keeps half grades apart, so 4.5 is not shown as a whole grade. The word
         // before the number stands outside the mark.
         return QStringLiteral("Grade ")
             + industry::measuredMark(b.aatcc_wash_colorfastness_grade, 1, "", industry::passesGate(b)); }}},
    {{"Mill Batch Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kDyeBatchPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// The batch number in the title and the invoice number in the detail come from different places,
// the record and the post, so both have to be set for the toast to be complete.
constexpr RecordAction<Batch> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&VaultDatabase::verifyColorfastAndInvoiceDyeBatch>,
    .refusedTitle = "Textile AATCC Colorfastness Gate Blocked",
    .doneTitle = {"Dye Batch Dispatched \u2014 %1", &Batch::dye_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::textileDyeHouseBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedTextileDyeHouseBatches},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace dye_house

// The four specs share the name kSpec and are told apart by their namespaces. A reference bound to
// the wrong one does not compile, because the record type is part of the spec's type.
const industry::DialogSpec<ColdStoragePalletBillingLog>& kColdStoragePalletRegister = cold_storage::kSpec;
const industry::DialogSpec<SeedlingNurseryTrayBatch>& kSeedlingNurseryRegister = seedling_nursery::kSpec;
const industry::DialogSpec<GrainSiloConditioningLot>& kGrainSiloConditioningRegister = grain_silo::kSpec;
const industry::DialogSpec<TextileDyeHouseMillBatch>& kTextileDyeHouseRegister = dye_house::kSpec;

} // namespace zuvenika

/*
 * Builds the dialog that dispatches certified seed by the packet and invoices it after a
 * germination check. The dealer, lot tag, packet count and measured germination rate are bound by
 * position to a lot record, and a shared gated-post template hands that record to the vault. The
 * grid reads the stored lots back and marks the germination rate by the same gate test. Changing
 * the form therefore means keeping inputs, positions and bindings in step.
 */
#include "pages/inventory/industry/agro/HybridSeedPlantRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace hybrid_seed_lots {

using Lot = CertifiedHybridSeedLot;
// Positions in kInputs, used by kBindings. Tag is used once more in kSpec, to pick the input that
// gets the sample reference as its placeholder.
enum Field { Client, Tag, Packets, Germination };

// clang-format off
// The variety, the packet price and the dressing and tag fee are the record's own.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify KEPHIS && Dispatch");
// The form accepts germination from 40 to 100 %, which is the range of readings that can be
// entered, not the pass mark: a low reading can be typed and is then left to the gate. It has no
// start value, while Packets opens at 2,500.
constexpr RegisterField kInputs[] = {
    {.text = "Agro-Dealer / Cooperative Seed Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 100000, .start = 2500, .decimals = 0, .suffix = " pkts", .caption = "Packets"},
    {.kind = FieldKind::Measured, .label = "Germination", .minimum = 40, .maximum = 100, .suffix = "% Germ"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::agro_dealer_or_coop_buyer}, {Tag, &Lot::kephis_lot_cert_tag_ref},
    {Packets, &Lot::packets_dispatched}, {Germination, &Lot::germination_rate_percent},
    {RecordSource::Currency, &Lot::currency}};
// The second column joins two members in one cell, buyer and variety, and takes the spare width.
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Lot #"}, {.member = &Lot::seed_lot_number}},
    {{"Agro-Dealer & Hybrid Variety", ColumnFit::Stretch},
     {.member = &Lot::agro_dealer_or_coop_buyer, .joined = &Lot::hybrid_variety_and_pack_spec}},
    {{"Germination"}, {.text = [](const Lot& l) {
         // Shown to one decimal, so a rate just under a limit can look equal to it after rounding.
         // The mark follows passesGate on the stored rate, not the rounded text.
         return industry::measuredMark(l.germination_rate_percent, 1, "%", industry::passesGate(l)); }}},
    {{"Lot + KEPHIS Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kSeedLotPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
// A refusal appears under the gate's title. On success the lot number goes into the title and the
// posted invoice number into the detail line.
constexpr RecordAction<Lot> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&AgroVault::verifyGerminationAndInvoiceSeeds>,
    .refusedTitle = "KEPHIS Seed Germination Gate Blocked",
    .doneTitle = {"Seed Lot Dispatched \u2014 %1", &Lot::seed_lot_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The list comes from the vault's shared lots, and the page refresh is the template made for
// InventoryPage.
constinit const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::certifiedHybridSeedLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedCertifiedHybridSeedLots,
    .prepare = &industry::referencePlaceholder<Lot, Tag, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace hybrid_seed_lots

const industry::DialogSpec<CertifiedHybridSeedLot>& kHybridSeedPlantRegister = hybrid_seed_lots::kSpec;

ZUVENIKA_REGISTER_RUN(kHybridSeedPlantRegister);

} // namespace zuvenika

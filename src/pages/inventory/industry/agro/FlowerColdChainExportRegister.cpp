/*
 * Builds the dialog that checks a lot of export flowers against its cold-chain gate and invoices
 * it. Unlike a register with its own posting function, it hands the vault's method straight to a
 * shared gated-post template, so the code here is tables plus one cell formatter. The buyer,
 * certificate reference, carton count and core temperature travel from form to record by position.
 * The grid then shows the reading with a mark that follows the gate's own verdict.
 */
#include "pages/inventory/industry/agro/FlowerColdChainExportRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the quantity, then the sign-off selector or the measured reading, and the action. The rate, the
// fee and the lot's description are the record's own.

namespace flower_cold_chain_register {

using Lot = FlowerColdChainExportLot;
// Positions in kInputs. Reference is also a template argument of the placeholder hook in kSpec, so
// moving that input affects more than the bindings.
enum Field { Client, Reference, Cartons, CoreTemp };

// clang-format off
constexpr RegisterAction kExport = industry::primaryAction("  Verify Phyto && Export");
// The second input has no text of its own because the prepare hook supplies its placeholder.
// Cartons opens at 240 and takes whole numbers, while Core Temp is given no start value: the
// reading has to come from the user.
constexpr RegisterField kInputs[] = {
    {.text = "EU Flower Auction / Air-Freight Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Cartons", .minimum = 10, .maximum = 50000, .start = 240, .decimals = 0, .suffix = " ctns"},
    {.kind = FieldKind::Measured, .label = "Core Temp", .minimum = 0.5, .maximum = 15, .step = 0.2, .suffix = " C"},
    {.kind = FieldKind::Action, .action = &kExport}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::eu_auction_or_air_freight_buyer}, {Reference, &Lot::kephis_phytosanitary_cert_ref},
    {Cartons, &Lot::export_cartons_packed}, {CoreTemp, &Lot::packhouse_core_temp_celsius},
    {RecordSource::Currency, &Lot::currency}};
// Amount and invoice cells come from shared templates set up with this record's policy and member,
// so a change to how amounts are shown belongs there and not in this table.
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Phyto Lot #"}, {.member = &Lot::phyto_export_number}},
    {{"EU Buyer & Cultivar Spec", ColumnFit::Stretch},
     {.member = &Lot::eu_auction_or_air_freight_buyer, .joined = &Lot::cultivar_and_cold_box_spec}},
    {{"Core Temp"}, {.text = [](const Lot& l) {
         // The verdict comes from passesGate and no temperature limit is repeated here, so the
         // mark cannot drift from the rule when the rule changes.
         return industry::measuredMark(l.packhouse_core_temp_celsius, 1, " C", industry::passesGate(l)); }}},
    {{"Export FOB Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kColdChainFlowerPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
// The vault method is a template argument, fixed at compile time. The invoice number it yields
// fills the %1 of the closing message, and pageChanges goes with the refreshPage hook in kSpec.
constexpr RecordAction<Lot> kActions[] = {{.button = &kExport,
    .post = &industry::gatedPost<&AgroVault::verifyColdChainAndInvoiceFlowerLot>,
    .refusedTitle = "KEPHIS Cold-Chain Phytosanitary Gate Blocked",
    .doneTitle = {"Flower Lot Exported \u2014 %1", &Lot::phyto_export_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::flowerColdChainExportLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedFlowerColdChainExportLots,
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace flower_cold_chain_register

const industry::DialogSpec<FlowerColdChainExportLot>& kFlowerColdChainExportRegister = flower_cold_chain_register::kSpec;

ZUVENIKA_REGISTER_RUN(kFlowerColdChainExportRegister);

} // namespace zuvenika

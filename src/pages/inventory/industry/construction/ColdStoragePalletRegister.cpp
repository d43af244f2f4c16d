/*
 * Sets up the cold-storage billing dialog from constant tables. A client, two counts and a
 * temperature go from the form into a log record, which the action sends to the vault's gated
 * billing call; the invoice number then fills the closing message. The list below the form reads
 * the shared logs and works out its temperature mark and total from each record.
 */
#include "pages/inventory/industry/construction/ColdStoragePalletRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace cold_storage {

using Log = ColdStoragePalletBillingLog;
// Follows the order of kInputs, 0 to 3, since kBindings picks its inputs by these values; the
// button at position 4 is bound to no member and has no name here.
enum Field { Client, Pallets, Days, CoreTemp };

// clang-format off
// The chamber, the pallet-day rate and the blast-freeze fee are the record's own.
constexpr RegisterAction kBill = industry::primaryAction("  Verify Temp && Bill Storage");
// Pallets and days are whole figures that open on 12 and 14, which makes 168 pallet-days. The core
// temperature is given no start, so this table suggests no reading. Its range runs up to 20
// degrees, which lets a warm reading be entered and judged by the gate.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Food Exporter / Cold-Chain Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Pallets", .minimum = 1, .maximum = 1000, .start = 12, .decimals = 0, .suffix = " plts"},
    {.kind = FieldKind::Number, .text = "Days", .minimum = 1, .maximum = 365, .start = 14, .decimals = 0, .suffix = " days"},
    {.kind = FieldKind::Measured, .label = "Core Temp", .minimum = -40, .maximum = 20, .suffix = " \u00B0C"},
    {.kind = FieldKind::Action, .action = &kBill}};
// The currency comes from the record source and not from an input, so it needs no place in Field.
constexpr RecordBinding<Log> kBindings[] = {
    {Client, &Log::exporter_or_food_client}, {Pallets, &Log::pallets_stored_count},
    {Days, &Log::days_in_cold_storage}, {CoreTemp, &Log::core_temp_celsius}, {RecordSource::Currency, &Log::currency}};
constexpr RecordColumn<Log> kColumns[] = {
    {{"Ticket #"}, {.member = &Log::cold_ticket_number}},
    {{"Exporter & Cold Chamber", ColumnFit::Stretch},
     {.member = &Log::exporter_or_food_client, .joined = &Log::commodity_and_chamber_id}},
    {{"Core Temp"}, {.text = [](const Log& l) {
         // The verdict comes from passesGate on the whole record, so no temperature limit is
         // written here and a new limit needs no change to this column.
         return industry::measuredMark(l.core_temp_celsius, 1, " \u00B0C", industry::passesGate(l)); }}},
    {{"Total Cold Storage"}, {.text = &industry::plainAmountCell<Log, industry::kColdStoragePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Log, &Log::invoice_doc_number>}}};
// A refusal is shown under refusedTitle. On success %1 in the title takes the ticket number, and
// %1 in the detail takes what the post returned.
constexpr RecordAction<Log> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&ConstructionVault::verifyCoreTempAndBillColdStorage>,
    .refusedTitle = "Cold-Chain Core Temp Gate Blocked",
    .doneTitle = {"Cold-Storage Billed \u2014 %1", &Log::cold_ticket_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// No prepare step is set, as this form has no reference input that would need a sample
// placeholder.
constinit const industry::DialogSpec<Log> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::coldStoragePalletLogs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &ConstructionVault::sharedColdStoragePalletLogs},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace cold_storage

const industry::DialogSpec<ColdStoragePalletBillingLog>& kColdStoragePalletRegister = cold_storage::kSpec;

ZUVENIKA_REGISTER_RUN(kColdStoragePalletRegister);

} // namespace zuvenika

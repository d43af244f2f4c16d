/*
 * Bills battery swaps to a fleet account, subject to the pack's measured state of health. The
 * inputs fill an EvBatterySwapStationLog through the bindings, and the button sends it to
 * EnergyVault by way of industry::gatedPost. The limit itself is not written here: the health
 * column asks industry::passesGate, and the amount comes from kBatterySwapPolicy.
 */
#include "pages/documents/industry/energy/BatterySwapRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace battery_swap {

using namespace certify;
using Log = EvBatterySwapStationLog;
// clang-format off
// The pack serial plays no part in the gate: it starts at the record's own serial, like a
// description, and may be left blank.
constexpr RegisterAction kBill = industry::primaryAction("  Verify SOH && Bill Swaps");
// The count starts at 30 swaps. The health figure is confined to 30 to 100, so a reading outside
// that range cannot be entered.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Rider / E-Mobility Fleet Account", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "LFP-72V-PACK-8812", .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Swaps", .minimum = 1, .maximum = 5000, .start = 30, .suffix = " swaps"},
    {.kind = FieldKind::Measured, .label = "State of Health", .minimum = 30, .maximum = 100, .suffix = "% SOH"},
    {.kind = FieldKind::Action, .action = &kBill}};
// Client, Reference, Quantity and Gate come from certify and stand for the first four inputs in
// that order, so kInputs cannot be reordered freely.
constexpr RecordBinding<Log> kBindings[] = {
    {Client, &Log::rider_or_fleet_account}, {Reference, &Log::battery_pack_serial_id},
    {Quantity, &Log::swaps_billed_count}, {Gate, &Log::measured_soh_percent},
    {RecordSource::Currency, &Log::currency}};
constexpr RecordColumn<Log> kColumns[] = {
    {{"Swap #"}, {.member = &Log::swap_ticket_number}},
    {{"Fleet Account & Battery Pack", ColumnFit::Stretch},
     {.member = &Log::rider_or_fleet_account, .joined = &Log::battery_pack_serial_id}},
    {{"Health (SOH%)"}, {.text = [](const Log& r) {
         // The mark follows the gate's own answer for the row, so no second threshold has to be
         // kept in step with it.
         return industry::measuredMark(r.measured_soh_percent, 0, "% SOH", industry::passesGate(r)); }}},
    {{"Swap Billing"}, {.text = &industry::amountCell<Log, industry::kBatterySwapPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Log, &Log::invoice_doc_number>}}};

constinit const CertifyDefinition<Log> kRegister{
    .family = &FamilyRegistry::evBatterySwapLogs, .records = &EnergyVault::sharedEvBatterySwapLogs,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::verifySohAndInvoiceBatterySwap>,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Swaps Billed \u2014 %1", &Log::swap_ticket_number},
    .refusedTitle = "Battery SOH Safety Gate Blocked",
    .prepare = &industry::startingTexts<Reference>};
// clang-format on

} // namespace battery_swap

// kRegister is const at namespace scope and therefore has internal linkage; other files reach it
// through this reference.
const CertifyDefinition<EvBatterySwapStationLog>& kBatterySwapRegister = battery_swap::kRegister;

ZUVENIKA_REGISTER_RUN(kBatterySwapRegister);

} // namespace zuvenika

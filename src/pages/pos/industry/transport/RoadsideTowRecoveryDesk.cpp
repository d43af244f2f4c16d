/*
 * Defines the register that dispatches a tow and bills the recovery to an insurer or to the owner.
 * The form takes the owner, the vehicle and place, the distance and the way of settling, and the
 * bindings write them to a dispatch record. One action sends the record to the vault and reports
 * the document it was billed on. The table recomputes the total from the fees and distance held on
 * each record.
 */
#include "pages/pos/industry/transport/RoadsideTowRecoveryDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QDoubleSpinBox>
#include <algorithm>

namespace zuvenika {

namespace tow_desk {

using Dispatch = RoadsideTowRecoveryDispatch;
// Positions in kInputs, the last being the action. PlateLocation is also used by the prepare hook
// at the end of the file.
enum Field { Owner, PlateLocation, Distance, Settlement, Dispatching };

// What the store bills: the hook-up, the winch and the loaded kilometres at their rate.
double recoveryTotal(const Dispatch& t)
{
    // Each part is floored at zero by itself, so a negative winch fee cannot reduce the hook-up.
    // With a hook-up of 5000, no winch and 55 km at 150, the distance adds 8250 and the total is
    // 13250.
    return std::max(t.base_hookup_fee, 0.0) + std::max(t.winch_extraction_fee, 0.0)
        + std::max(t.loaded_tow_distance_km, 0.0) * std::max(t.rate_per_loaded_km, 0.0);
}

// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Dispatch && Bill Recovery");
// Each entry pairs the label on screen with a fixed value for settlement_mode. Labels can be
// reworded freely, but the values must stay in step with what the store expects.
constexpr RegisterChoice kSettlements[] = {{"Insurer Claim Invoice", "insurer_claim_invoice"},
                                           {"Cash / M-Pesa Receipt", "cash_receipt"}};
// Only the distance is asked for; the hook-up fee, winch fee and rate have no inputs here. The
// form has no pay mode field either, as the settlement choice decides the kind of document.
constexpr RegisterField kInputs[] = {
    {.text = "Vehicle Owner / Rescue Insurer", .stretch = 1, .clearedAfterWrite = true},
    {.value = "KDL 712M \u00B7 Mai Mahiu Escarpment", .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 2000, .start = 55, .suffix = " km tow", .caption = "Tow Distance"},
    {.kind = FieldKind::Choice, .choices = kSettlements, .caption = "Settlement"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// Settlement is bound like any other input, so the choice reaches the store as part of the record.
constexpr RecordBinding<Dispatch> kBindings[] = {
    {Owner, &Dispatch::vehicle_owner_or_insurer}, {PlateLocation, &Dispatch::broken_vehicle_plate_and_location},
    {Distance, &Dispatch::loaded_tow_distance_km}, {Settlement, &Dispatch::settlement_mode},
    {RecordSource::Currency, &Dispatch::currency}};
// The document column serves both invoices and receipts, which is why its heading names neither.
constexpr RecordColumn<Dispatch> kColumns[] = {
    {{"Dispatch #"}, {.member = &Dispatch::dispatch_number}},
    {{"Client & Breakdown Location", ColumnFit::Stretch},
     {.member = &Dispatch::vehicle_owner_or_insurer, .joined = &Dispatch::broken_vehicle_plate_and_location}},
    {{"Loaded Km"}, {.text = [](const Dispatch& t) {
         // Grouping is off and one decimal is kept, so 1250 km reads 1250.0 km with no thousands
         // separator.
         return moneyText(t.loaded_tow_distance_km, {.decimals = 1, .grouped = false}) + QStringLiteral(" km"); }}},
    {{"Total Recovery"}, {.text = [](const Dispatch& t) { return industry::money(recoveryTotal(t), t.currency); }}},
    {{"Doc #"}, {.text = [](const Dispatch& t) { return QStringLiteral("\u2713 ") + t.doc_number; }}}};
// The insurer's invoice or the owner's receipt, as the settlement chose: the store tells them apart.
constexpr RecordAction<Dispatch> kActions[] = {
    {.button = &kDispatch, .post = &industry::paidPost<&TransportVault::dispatchAndBillTowRecovery>,
     .refusedTitle = "Recovery Blocked", .doneTitle = {"Tow Dispatched \u2014 %1", &Dispatch::dispatch_number},
     .doneDetail = {.format = "Billed %1", .posted = true}}};
// clang-format on

} // namespace tow_desk

// The template argument of startingTexts must point at the input that has a starting value, now
// the second one. The header's extern declaration gives this const external linkage.
constinit const RecordRegister<RoadsideTowRecoveryDispatch> kRoadsideTowRecoveryDesk{
    .frame = industry::compactFrame({.open = {1020, 600},
                                     .form = {.fields = tow_desk::kInputs},
                                     .family = &FamilyRegistry::roadsideTowDispatches}),
    .columns = tow_desk::kColumns,
    .form = tow_desk::kBindings,
    .actions = tow_desk::kActions,
    .records = &TransportVault::getRoadsideTowDispatches,
    .opens = &industry::storePresent,
    .prepare = &industry::startingTexts<tow_desk::PlateLocation>};

// Kept inside the namespace so the plain desk name can be found.
ZUVENIKA_DESK_RUN(kRoadsideTowRecoveryDesk);

} // namespace zuvenika

/*
 * Defines the register that releases a container from the depot and bills its storage and
 * handling. The form collects the consignee, container, release order and day counts, and the
 * bindings copy them into a stay record. The single action posts that record through the gated
 * vault call, then reports the order number and receipt. Rows show chargeable days and charges
 * through functions that work from the stay, so no total is kept in this file.
 */
#include "pages/pos/industry/transport/ContainerDepotDemurrageDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace depot_desk {

using Stay = ContainerDepotDemurrageStay;
// The first five are positions in kInputs and the keys of kBindings; an input added among them
// needs its enumerator at the same place.
enum Field { Consignee, Container, ReleaseOrder, YardDays, FreeDays, Release };

// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Verify RO && Gate-Out");
// Both day counts are whole numbers. Yard days start at 1, because even a same-day release counts
// as a day, while free days state only an upper limit of 30. The pay mode has a field but no entry
// in kBindings.
constexpr RegisterField kInputs[] = {
    {.text = "Consignee / Clearing Agent", .stretch = 1, .clearedAfterWrite = true},
    // Likewise the sample container.
    {.value = "MSCU-482910-4 \u00B7 40ft HC", .stretch = 1, .minimumWidth = 215},
    // The gate reads this reference: it starts empty, the sample only a hint, so no container
    // leaves on an order nobody typed.
    {.text = "KRA-RO-2026-99142"},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 365, .start = 9, .suffix = " d yard", .caption = "Days in Yard"},
    {.kind = FieldKind::Whole, .maximum = 30, .start = 4, .suffix = " d free", .caption = "Free Days"},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kRelease}};
// The pay mode is left out because it belongs to the payment and is not bound to the stay.
constexpr RecordBinding<Stay> kBindings[] = {
    {Consignee, &Stay::consignee_or_clearing_agent}, {Container, &Stay::container_number_and_size},
    {ReleaseOrder, &Stay::customs_release_order_ref}, {YardDays, &Stay::total_days_in_yard},
    {FreeDays, &Stay::free_storage_days_allowed}, {RecordSource::Currency, &Stay::currency}};
constexpr RecordColumn<Stay> kColumns[] = {
    {{"Order #"}, {.member = &Stay::release_order_number}},
    {{"Consignee & Container", ColumnFit::Stretch},
     {.member = &Stay::consignee_or_clearing_agent, .joined = &Stay::container_number_and_size}},
    {{"Chargeable Days"}, {.text = [](const Stay& s) {
         // Chaining arg is fine here because both values are integers and cannot contain a place
         // marker. A stay with 5 chargeable days out of 9 reads "5d (9d total)".
         return QStringLiteral("%1d (%2d total)").arg(containerChargeableDays(s)).arg(s.total_days_in_yard); }}},
    {{"Total Charges"}, {.text = [](const Stay& s) { return industry::money(containerGateOutAmount(s), s.currency); }}},
    {{"Customs RO & Receipt"}, {.text = [](const Stay& s) {
         // Both strings go into one arg call. The release order is typed by hand, and with chained
         // calls a "%2" inside it would be replaced by the receipt number.
         return QStringLiteral("\u2713 %1 / %2").arg(s.customs_release_order_ref, s.receipt_doc_number); }}}};
// The button is the same object the last input points at, so the two must change together. The
// done title reads a record member, while the detail takes the text the post hands back.
constexpr RecordAction<Stay> kActions[] = {
    {.button = &kRelease,
     .post = &industry::gatedPost<&TransportVault::releaseContainerAndBillDemurrage, industry::kMPesa>,
     .refusedTitle = "ICD Gate-Out Blocked",
     .doneTitle = {"Container Gated Out \u2014 %1", &Stay::release_order_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace depot_desk

// This const has external linkage only because the header, included above, declares it extern
// first. Without that, other files could not link to it.
constinit const RecordRegister<ContainerDepotDemurrageStay> kContainerDepotDemurrageDesk{
    .frame = desk_kit::compactFrame({1020, 600}, depot_desk::kInputs, &FamilyRegistry::containerDepotStays),
    .columns = depot_desk::kColumns,
    .form = depot_desk::kBindings,
    .actions = depot_desk::kActions,
    .records = &TransportVault::getContainerDepotDemurrageStays,
    .opens = &industry::storePresent};

// Stands inside the namespace because the macro is given the desk's unqualified name.
ZUVENIKA_DESK_RUN(kContainerDepotDemurrageDesk);

} // namespace zuvenika

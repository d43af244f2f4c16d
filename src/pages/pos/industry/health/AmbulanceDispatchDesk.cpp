/*
 * Bills patient transfers from a short form and lists the dispatches already made. The clerk's
 * entries are bound into a record, the single action posts that record through the vault, and the
 * document number it hands back goes into the closing message. The rates are not typed here: the
 * total shown is worked out from the record by ambulanceTariffTotal.
 */
#include "pages/pos/industry/health/AmbulanceDispatchDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace ambulance_desk {

using Transfer = AmbulanceDispatchTransferCase;
// Positions in kInputs, counted from 0, so Settlement is 4; the dispatch button after it needs no
// name because nothing binds to it.
enum Field { Patient, Unit, Distance, Oxygen, Settlement };

// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Dispatch && Bill");
// The first text is what the clerk sees and the second the value behind it. A label can be
// reworded freely, but a changed value would no longer match records that hold the old one.
constexpr RegisterChoice kSettlements[] = {
    {"Insurer Pre-Auth Invoice", "insurer_preauth_invoice"}, {"Direct Patient Receipt", "direct_patient_receipt"}};
// Only the patient is marked to be cleared after a write. The unit and crew are not, so the same
// ambulance need not be typed again for the next transfer.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient / Medical Insurer Name", .stretch = 1, .clearedAfterWrite = true},
    // As wide as the unit and crew it starts with, so the clerk sees the whole of it.
    {.kind = FieldKind::Text, .value = "ICU-AMB-04 \u00B7 KDJ 910A", .minimumWidth = 210},
    {.kind = FieldKind::Number, .maximum = 2000, .start = 40, .suffix = " km", .caption = "Distance"},
    {.kind = FieldKind::Number, .maximum = 5000, .start = 100, .suffix = " L O2", .caption = "Oxygen"},
    {.kind = FieldKind::Choice, .choices = kSettlements, .caption = "Settlement"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Transfer> kBindings[] = {
    {Patient, &Transfer::patient_or_insurer_name}, {Unit, &Transfer::ambulance_reg_and_crew},
    {Distance, &Transfer::loaded_patient_km}, {Oxygen, &Transfer::oxygen_liters_consumed},
    {Settlement, &Transfer::settlement_mode}, {RecordSource::Currency, &Transfer::currency}};
constexpr RecordColumn<Transfer> kColumns[] = {
    {{"Dispatch #"}, {.member = &Transfer::dispatch_number}},
    {{"Patient / Insurer & Unit", ColumnFit::Stretch},
     {.member = &Transfer::patient_or_insurer_name, .joined = &Transfer::ambulance_reg_and_crew}},
    {{"Distance & Oxygen"}, {.text = [](const Transfer& c) {
         // Both figures are rounded to whole units for display only: 40.4 km reads as 40 km, while
         // the tariff column passes the unrounded record to ambulanceTariffTotal.
         return QStringLiteral("%1 km \u00B7 %2L O2")
             .arg(QString::number(c.loaded_patient_km, 'f', 0), QString::number(c.oxygen_liters_consumed, 'f', 0)); }}},
    {{"Total Tariff"}, {.text = [](const Transfer& c) { return industry::money(ambulanceTariffTotal(c), c.currency); }}},
    {{"Document"}, {.text = &industry::documentCell<Transfer, &Transfer::doc_number>}}};
constexpr RecordAction<Transfer> kActions[] = {
    // The base fee, both rates and the standby fee are the service's tariff the record carries.
    {.button = &kDispatch, .post = &industry::paidPost<&HealthVault::dispatchAndBillAmbulanceTransfer>,
     .refusedTitle = "Dispatch Blocked",
     .doneTitle = {"Ambulance Billed \u2014 %1", &Transfer::dispatch_number},
     .doneDetail = {.format = "Document %1", .posted = true}}};
// clang-format on

} // namespace ambulance_desk

// The header's extern declaration gives this const external linkage; without that include the name
// would stay local to this file and other files could not link to it.
constinit const RecordRegister<AmbulanceDispatchTransferCase> kAmbulanceDispatchDesk{
    .frame = industry::compactFrame({.open = {980, 600},
                                     .form = {.fields = ambulance_desk::kInputs},
                                     .family = &FamilyRegistry::ambulanceDispatchCases}),
    .columns = ambulance_desk::kColumns,
    .form = ambulance_desk::kBindings,
    .actions = ambulance_desk::kActions,
    .records = &HealthVault::getAmbulanceDispatchCases};

ZUVENIKA_DESK_RUN(kAmbulanceDispatchDesk);

} // namespace zuvenika

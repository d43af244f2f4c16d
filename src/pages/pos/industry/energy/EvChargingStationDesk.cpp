/*
 * Takes a finished charging session from the counter, posts it through settleEvChargingSession and
 * lists the settled ones with their fee and receipt. The form supplies the driver, bay, energy and
 * idle minutes, while the payment inputs sit beside them without a binding to the record. There is
 * no sign-off to pass, so the action uses paidPost and not a gated one. billableIdleMinutes serves
 * the list, so that a row shows the minutes left after the grace period.
 */
#include "pages/pos/industry/energy/EvChargingStationDesk.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <algorithm>

namespace zuvenika {

namespace ev_charging_desk {

using Session = EvChargingStationSession;
// The first four values match the first four entries of kInputs and are the ones kBindings uses.
// Keep both in the same order.
enum Field { Driver, Bay, Energy, Idle, Settle };

// The idle minutes the penalty is charged on: those beyond the grace period, never below 0.
int billableIdleMinutes(const Session& s)
{
    // The inner max treats a negative grace period as 0, so it cannot add minutes. With 20 idle
    // minutes, a grace of 15 gives 5, a grace of 30 gives 0, and a grace of -10 gives 20, not 30.
    return std::max(s.idle_overstay_minutes - std::max(s.idle_grace_minutes, 0), 0);
}

// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Stop Charge && Receipt");
constexpr RegisterField kInputs[] = {
    {.text = "Driver / EV Fleet RFID Tag & Plate", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough for the sample bay whole in the form's bold face, not only its tail.
    {.value = "Bay 02 \u00B7 CCS2 120kW Fast-DC", .stretch = 1, .minimumWidth = 262},
    {.kind = FieldKind::Number, .text = "Energy", .minimum = 1, .maximum = 500, .start = 48, .suffix = " kWh"},
    {.kind = FieldKind::Whole, .text = "Idle Minutes", .maximum = 600, .start = 20, .suffix = " min idle"},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kSettle}};
constexpr RecordBinding<Session> kBindings[] = {
    {Driver, &Session::driver_or_fleet_rfid_tag}, {Bay, &Session::charger_bay_and_connector},
    {Energy, &Session::kwh_energy_delivered}, {Idle, &Session::idle_overstay_minutes},
    {RecordSource::Currency, &Session::currency}};
constexpr RecordColumn<Session> kColumns[] = {
    {{"Session #"}, {.member = &Session::session_number}},
    {{"Driver RFID & Charger Bay", ColumnFit::Stretch},
     {.member = &Session::driver_or_fleet_rfid_tag, .joined = &Session::charger_bay_and_connector}},
    {{"Energy + Idle"}, {.text = [](const Session& s) {
         // Shows the minutes after grace, not those typed: 48 kWh with 20 idle minutes and a grace
         // of 15 reads "48.0 kWh + 5m idle".
         return QStringLiteral("%1 kWh + %2m idle")
             .arg(QString::number(s.kwh_energy_delivered, 'f', 1)).arg(billableIdleMinutes(s)); }}},
    {{"Total Fee"}, {.text = &industry::amountCell<Session, industry::kEvChargingPolicy>}},
    {{"Receipt"}, {.text = &industry::documentCell<Session, &Session::receipt_doc_number>}}};
// The detail names no member, so its %1 takes the text the post hands back.
constexpr RecordAction<Session> kActions[] = {
    {.button = &kSettle, .post = &industry::paidPost<&EnergyVault::settleEvChargingSession>,
     .refusedTitle = "EV Session Blocked", .doneTitle = {"EV Session Settled \u2014 %1", &Session::session_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace ev_charging_desk

// A const object is private to its source file by default; the extern declaration in the included
// header is what lets other files link to this one.
constinit const RecordRegister<EvChargingStationSession> kEvChargingStationDesk{
    .frame = desk_kit::compactFrame({1020, 600}, ev_charging_desk::kInputs, &FamilyRegistry::evChargingSessions),
    .columns = ev_charging_desk::kColumns,
    .form = ev_charging_desk::kBindings,
    .actions = ev_charging_desk::kActions,
    .records = &EnergyVault::getEvChargingSessions,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kEvChargingStationDesk);

} // namespace zuvenika

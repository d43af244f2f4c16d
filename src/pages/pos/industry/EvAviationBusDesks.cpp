#include "pages/pos/industry/EvAviationBusDesks.h"

#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace ev_charging_desk {

using Session = EvChargingStationSession;
enum Field { Driver, Bay, Energy, Idle, Settle };

// The idle minutes the penalty is charged on: those beyond the grace period, never below 0.
int billableIdleMinutes(const Session& s)
{
    return std::max(s.idle_overstay_minutes - std::max(s.idle_grace_minutes, 0), 0);
}

// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Stop Charge && Receipt");
constexpr RegisterField kInputs[] = {
    {.text = "Driver / EV Fleet RFID Tag & Plate", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough for the sample bay whole in the form's bold face, not only its tail.
    {.value = "Bay 02 \u00B7 CCS2 120kW Fast-DC", .stretch = 1, .minimumWidth = 262},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500, .start = 48, .suffix = " kWh"},
    {.kind = FieldKind::Whole, .maximum = 600, .start = 20, .suffix = " min idle"},
    {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Session> kBindings[] = {
    {Driver, &Session::driver_or_fleet_rfid_tag}, {Bay, &Session::charger_bay_and_connector},
    {Energy, &Session::kwh_energy_delivered}, {Idle, &Session::idle_overstay_minutes},
    {RecordSource::Currency, &Session::currency}};
constexpr RecordColumn<Session> kColumns[] = {
    {{"Session #"}, {.member = &Session::session_number}},
    {{"Driver RFID & Charger Bay", ColumnFit::Stretch},
     {.member = &Session::driver_or_fleet_rfid_tag, .joined = &Session::charger_bay_and_connector}},
    {{"Energy + Idle"}, {.text = [](const Session& s) {
         return QStringLiteral("%1 kWh + %2m idle")
             .arg(QString::number(s.kwh_energy_delivered, 'f', 1)).arg(billableIdleMinutes(s)); }}},
    {{"Total Fee"}, {.text = &industry::amountCell<Session, industry::kEvChargingPolicy>}},
    {{"Receipt"}, {.text = &industry::documentCell<Session, &Session::receipt_doc_number>}}};
constexpr RecordAction<Session> kActions[] = {
    {.button = &kSettle, .post = &industry::paidPost<&VaultDatabase::settleEvChargingSession>,
     .refusedTitle = "EV Session Blocked", .doneTitle = {"EV Session Settled \u2014 %1", &Session::session_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace ev_charging_desk

namespace aviation_fbo_desk {

using Ticket = AviationFboGroundHandlingTicket;
enum Field { Aircraft, FlightPlan, Fuel, Hangar, Clear };

// The button states the check: pressing it attests the Jet-A1 water-detection test, which the
// form has no input of its own for. The flight plan stays the clerk's to type.
bool verifyAndReceipt(RegisterDialog& d, Ticket& t, QString* posted, QString* error)
{
    t.fuel_water_test_passed = true;
    return industry::gatedPost<&VaultDatabase::clearAndBillAviationFboHandling, industry::kBankTransfer>(d, t, posted,
                                                                                                          error);
}

// clang-format off
constexpr RegisterAction kClear = industry::primaryAction("  Verify CAA && Receipt FBO");
constexpr RegisterField kInputs[] = {
    {.text = "Aircraft Tail # & Operator (e.g. 5Y-SAF)", .stretch = 1, .clearedAfterWrite = true},
    // The gate reads this clearance: it starts empty, the sample only a hint, so no aircraft is
    // released on a flight plan nobody typed.
    {.text = "KCAA-FP-2026-771"},
    {.kind = FieldKind::Number, .maximum = 100000, .start = 1200, .suffix = " L Jet-A1"},
    {.kind = FieldKind::Whole, .maximum = 180, .start = 2, .suffix = " n hangar"},
    {.kind = FieldKind::Action, .action = &kClear}};
constexpr RecordBinding<Ticket> kBindings[] = {
    {Aircraft, &Ticket::aircraft_tail_and_operator}, {FlightPlan, &Ticket::caa_flight_plan_clearance_ref},
    {Fuel, &Ticket::jet_a1_liters_uplifted}, {Hangar, &Ticket::hangar_parking_nights},
    {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Handling #"}, {.member = &Ticket::handling_number}},
    {{"Aircraft & CAA Flight Plan", ColumnFit::Stretch},
     {.member = &Ticket::aircraft_tail_and_operator, .joined = &Ticket::caa_flight_plan_clearance_ref}},
    {{"Jet-A1 + Hangar"}, {.text = [](const Ticket& t) {
         return QStringLiteral("%1L + %2n")
             .arg(QString::number(t.jet_a1_liters_uplifted, 'f', 0)).arg(t.hangar_parking_nights); }}},
    {{"Total Charges"}, {.text = &industry::amountCell<Ticket, industry::kFboHandlingPolicy>}},
    {{"Receipt"}, {.text = &industry::documentCell<Ticket, &Ticket::receipt_doc_number>}}};
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kClear, .post = &verifyAndReceipt, .refusedTitle = "FBO Safety Blocked",
     .doneTitle = {"Aircraft Cleared \u2014 %1", &Ticket::handling_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace aviation_fbo_desk

namespace school_bus_desk {

using Pass = SchoolBusTransportPass;
enum Field { Student, Route, Mode, Tariff, Paid, Method, Issue };

constexpr char kOneWay[] = "one_way";
constexpr char kTwoWay[] = "two_way";

// Paid by the mode the clerk chose, as its text reads.
bool issuePass(RegisterDialog& d, Pass& p, QString* posted, QString* error)
{
    FinancialDocument receipt;
    const bool stored = d.store().issueSchoolBusPassAndVerifyBoarding(d.tenant(), p, true, d.fields().text(Method, true),
                                                                      &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// Every pass this desk issues is paid in full; one another till stored with a balance left says so
// rather than showing the student cleared.
QString boardingStatus(const Pass& p)
{
    return (p.status == u"balance_pending" ? QStringLiteral("Balance Pending \u00B7 ")
                                            : QStringLiteral("\u2713 Cleared \u00B7 "))
        + p.receipt_doc_number;
}

// clang-format off
constexpr RegisterChoice kModes[] = {{"Two-Way (Morning & Evening)", kTwoWay}, {"One-Way Only", kOneWay}};
constexpr RegisterChoice kMethods[] = {{"M-Pesa"}, {"Bank Transfer"}, {"Cash"}, {"Card"}};
constexpr RegisterAction kIssue{.text = "  Clear Pass && Issue Receipt", .glyph = 0xF00C};
constexpr RegisterField kInputs[] = {
    {.text = "e.g. Wanjiru Kamau (Parent: Grace Kamau)", .label = "Student & Parent *:", .column = 1, .columnSpan = 2,
     .clearedAfterWrite = true},
    // Likewise the sample route, whole in the form's bold face.
    {.value = "Zone B \u00B7 Karen-Langata Bus #03", .label = "Route & Bus # *:", .column = 4, .columnSpan = 2,
     .minimumWidth = 270},
    // Wide enough for the two-way entry whole: a list with values attached otherwise asks room
    // only for a short name.
    {.kind = FieldKind::Choice, .label = "Trip Mode:", .row = 1, .column = 1, .choices = kModes,
     .minimumWidth = 310},
    {.kind = FieldKind::Money, .text = "", .label = "Term Tariff:", .row = 1, .column = 3, .minimum = 500,
     .maximum = 500000, .start = 18000, .decimals = 0},
    {.kind = FieldKind::Money, .text = "", .label = "Amount Paid:", .row = 1, .column = 5, .maximum = 500000,
     .start = 18000, .decimals = 0},
    {.kind = FieldKind::Choice, .label = "Payment Mode:", .row = 2, .column = 1, .choices = kMethods},
    {.kind = FieldKind::Action, .row = 2, .column = 3, .columnSpan = 3, .alignRight = true, .action = &kIssue}};
// The entered tariff is the pass's whichever way it runs.
constexpr RecordBinding<Pass> kBindings[] = {
    {Student, &Pass::student_and_parent_name}, {Route, &Pass::route_zone_and_bus}, {Mode, &Pass::trip_direction_mode},
    {Tariff, &Pass::two_way_term_tariff}, {Tariff, &Pass::one_way_term_tariff}, {Paid, &Pass::amount_paid},
    {RecordSource::Currency, &Pass::currency}};
// Choosing a mode puts its standard term fee in both boxes, over whatever was typed; opening the
// desk does not, the boxes starting at the two-way fee.
constexpr RecordSteps::Preset kTripFees[] = {
    {Mode, kOneWay, Tariff, 11000}, {Mode, kOneWay, Paid, 11000},
    {Mode, kTwoWay, Tariff, 18000}, {Mode, kTwoWay, Paid, 18000}};
constexpr RecordColumn<Pass> kColumns[] = {
    {{"Pass #"}, {.member = &Pass::pass_number}},
    {{"Student & Bus Route", ColumnFit::Stretch},
     {.member = &Pass::student_and_parent_name, .joined = &Pass::route_zone_and_bus}},
    {{"Mode"}, {.member = &Pass::trip_direction_mode}},
    {{"Term Fee Paid"}, {.text = [](const Pass& p) { return industry::money(p.amount_paid, p.currency); }}},
    {{"Boarding Status"}, {.text = &boardingStatus}}};
constexpr RecordAction<Pass> kActions[] = {
    {.button = &kIssue, .post = &issuePass, .refusedTitle = "Boarding Gate Blocked",
     .doneTitle = {"Bus Pass Cleared \u2014 %1", &Pass::pass_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
constexpr int kStretch[] = {1, 1, 4, 1};
// clang-format on

} // namespace school_bus_desk

namespace {

constexpr RegisterFrame rowDeskFrame(const char* title, std::span<const RegisterField> fields,
                                     const FamilyDescriptor* family)
{
    return industry::compactFrame({.title = title, .open = {1020, 600}, .form = {.fields = fields}, .family = family});
}

} // namespace

const RecordRegister<EvChargingStationSession> kEvChargingStationDesk{
    .frame = rowDeskFrame("EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk (EVS-CHG)",
                          ev_charging_desk::kInputs, &FamilyRegistry::evChargingSessions),
    .columns = ev_charging_desk::kColumns,
    .form = ev_charging_desk::kBindings,
    .actions = ev_charging_desk::kActions,
    .records = &VaultDatabase::getEvChargingSessions,
    .opens = &industry::storePresent};

const RecordRegister<AviationFboGroundHandlingTicket> kAviationFboHandlingDesk{
    .frame = rowDeskFrame("Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling (AVI-FBO)",
                          aviation_fbo_desk::kInputs, &FamilyRegistry::aviationFboTickets),
    .columns = aviation_fbo_desk::kColumns,
    .form = aviation_fbo_desk::kBindings,
    .actions = aviation_fbo_desk::kActions,
    .records = &VaultDatabase::getAviationFboTickets,
    .opens = &industry::storePresent};

const RecordRegister<SchoolBusTransportPass> kSchoolBusTransportDesk{
    .frame = industry::cardFrame(
        {.title = "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)",
         .minimum = {1020, 600},
         // Taller where the screen has the room: a student's row runs to two lines, so the register
         // opens on five of them.
         .open = {1020, 700},
         .header = RegisterFrame::Header::Guide,
         .headerText = "School Bus Transport Term Passes & Boarding Clearance",
         .captionText = "Issue termly one-way or two-way school bus route passes, customize route tariffs, and "
                        "automatically generate a fee receipt once paid.",
         .guideSteps = "Enter student/parent name, bus route, trip mode, editable term fee, and amount paid \u2192 "
                       "click 'Clear Pass & Receipt'.",
         .badgeGlyph = 0xF0D1,
         .accent = "#4F46E5",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = school_bus_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = school_bus_desk::kStretch,
                  .placeholdersWhole = true},
         .rowHeight = 46,
         .family = &FamilyRegistry::schoolBusTransportPasses}),
    .columns = school_bus_desk::kColumns,
    .form = school_bus_desk::kBindings,
    .actions = school_bus_desk::kActions,
    .records = &VaultDatabase::getSchoolBusTransportPasses,
    .opens = &industry::storePresent,
    .presets = school_bus_desk::kTripFees};

} // namespace zuvenika

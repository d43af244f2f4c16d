#include "pages/pos/industry/transport/SchoolBusTransportDesk.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace school_bus_desk {

using Pass = SchoolBusTransportPass;
enum Field { Student, Route, Mode, Tariff, Paid, Method, Issue };

constexpr char kOneWay[] = "one_way";
constexpr char kTwoWay[] = "two_way";

// Paid by the mode the clerk chose, as its text reads.
bool issuePass(RegisterDialog& d, Pass& p, QString* posted, QString* error)
{
    FinancialDocument receipt;
    const bool stored = d.face<TransportVault>().issueSchoolBusPassAndVerifyBoarding(d.tenant(), p, true, d.fields().text(Method, true),
                                                                      &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// Every pass this desk issues is paid in full; one another till stored with a balance left says so
// rather than showing the student cleared.
QString boardingStatus(const Pass& p)
{
    return (p.status == QLatin1String(kSchoolBusTransportPassBalancePending) ? QStringLiteral("Balance Pending \u00B7 ")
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

constinit const RecordRegister<SchoolBusTransportPass> kSchoolBusTransportDesk{
    .frame = industry::cardFrame(
        {.minimum = {1020, 600},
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
    .records = &TransportVault::getSchoolBusTransportPasses,
    .opens = &industry::storePresent,
    .presets = school_bus_desk::kTripFees};

ZUVENIKA_DESK_RUN(kSchoolBusTransportDesk);

} // namespace zuvenika

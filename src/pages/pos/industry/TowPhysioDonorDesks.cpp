/*
 * Sets up three desks: towing dispatches billed to an owner or insurer, rehabilitation plans split
 * between patient and insurer, and gifts recorded against pledges. Small functions work out
 * totals, shares and balances for the columns, so these are computed from the record whenever they
 * are shown. Actions fill a record from the bound inputs, let the donor desk set its restriction
 * flag, and call the store, which returns success and a document number. A few inputs are read
 * straight from the form at the click, because they belong to one session or payment and not to
 * the record. The registers at the end add frames, list methods and set-up steps.
 */
#include "pages/pos/industry/TowPhysioDonorDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <QDoubleSpinBox>
#include <QLineEdit>

#include <algorithm>

namespace zuvenika {

namespace tow_desk {

using Dispatch = RoadsideTowRecoveryDispatch;
// Positions in kInputs. The last is named Dispatching because Dispatch is already the alias for
// the record type in this namespace.
enum Field { Owner, PlateLocation, Distance, Settlement, Dispatching };

// What the store bills: the hook-up, the winch and the loaded kilometres at their rate.
double recoveryTotal(const Dispatch& t)
{
    // A hook-up of 3000, no winch and 55 km at 100 come to 8500. Each part is held at zero on its
    // own, so a negative winch fee cannot eat into the hook-up, and a negative distance and rate
    // cannot multiply into a charge.
    return std::max(t.base_hookup_fee, 0.0) + std::max(t.winch_extraction_fee, 0.0)
        + std::max(t.loaded_tow_distance_km, 0.0) * std::max(t.rate_per_loaded_km, 0.0);
}

// Before the first fill: the sample plate and location read whole from their start, the row
// opening as wide as they need.
bool plateShownWhole(RegisterDialog& d)
{
    // PlateLocation has to stay a text input, as the line edit found here is used without a check.
    QLineEdit* edit = d.fields().edit(PlateLocation);
    // Applies the widget's style first. Until then its font may not be the final one, and the
    // width measured next would be wrong.
    edit->ensurePolished();
    // Takes the larger of the present minimum and the text's width plus 48 pixels for what
    // surrounds it. A text 200 pixels wide asks for 248, and a minimum that is already larger is
    // kept.
    edit->setMinimumWidth(std::max(edit->minimumWidth(), edit->fontMetrics().horizontalAdvance(edit->text()) + 48));
    // A line edit scrolls to keep its cursor in view, so with the cursor at the end a long text
    // would show its tail.
    edit->setCursorPosition(0);
    // The step adjusts the look alone and has no reason to refuse, so it reports success in each
    // case.
    return true;
}

// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Dispatch && Bill Recovery");
// Each choice pairs its label with a stored value. settlement_mode takes the value, such as
// cash_receipt, so labels can be reworded freely while the values have to match what the store
// expects.
constexpr RegisterChoice kSettlements[] = {{"Insurer Claim Invoice", "insurer_claim_invoice"},
                                           {"Cash / M-Pesa Receipt", "cash_receipt"}};
// The plate input is given a .value, real text in the box, where the owner's .text is a hint.
// plateShownWhole depends on this, since it measures the text the box holds.
constexpr RegisterField kInputs[] = {
    {.text = "Vehicle Owner / Rescue Insurer", .stretch = 1, .clearedAfterWrite = true},
    {.value = "KDL 712M \u00B7 Mai Mahiu Escarpment", .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 2000, .start = 55, .suffix = " km tow"},
    {.kind = FieldKind::Choice, .choices = kSettlements},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// Distance is the one billing figure taken from the form. The hook-up fee, winch fee and rate are
// read from the record by recoveryTotal and have no input.
constexpr RecordBinding<Dispatch> kBindings[] = {
    {Owner, &Dispatch::vehicle_owner_or_insurer}, {PlateLocation, &Dispatch::broken_vehicle_plate_and_location},
    {Distance, &Dispatch::loaded_tow_distance_km}, {Settlement, &Dispatch::settlement_mode},
    {RecordSource::Currency, &Dispatch::currency}};
// The total is worked out through recoveryTotal, so the column stays in line with the fees and
// distance of the record it shows.
constexpr RecordColumn<Dispatch> kColumns[] = {
    {{"Dispatch #"}, {.member = &Dispatch::dispatch_number}},
    {{"Client & Breakdown Location", ColumnFit::Stretch},
     {.member = &Dispatch::vehicle_owner_or_insurer, .joined = &Dispatch::broken_vehicle_plate_and_location}},
    {{"Loaded Km"}, {.text = [](const Dispatch& t) {
         // One decimal and no thousands separator: 55 reads "55.0 km".
         return moneyText(t.loaded_tow_distance_km, {.decimals = 1, .grouped = false}) + QStringLiteral(" km"); }}},
    {{"Total Recovery"}, {.text = [](const Dispatch& t) { return industry::money(recoveryTotal(t), t.currency); }}},
    {{"Doc #"}, {.text = [](const Dispatch& t) { return QStringLiteral("\u2713 ") + t.doc_number; }}}};
// The insurer's invoice or the owner's receipt, as the settlement chose: the store tells them apart.
constexpr RecordAction<Dispatch> kActions[] = {
    {.button = &kDispatch, .post = &industry::paidPost<&VaultDatabase::dispatchAndBillTowRecovery>,
     .refusedTitle = "Recovery Blocked", .doneTitle = {"Tow Dispatched \u2014 %1", &Dispatch::dispatch_number},
     .doneDetail = {.format = "Billed %1", .posted = true}}};
// clang-format on

} // namespace tow_desk

namespace physio_desk {

using Plan = PhysioRehabCarePlan;
// Positions in kInputs. RomNote is read by logSession at the click, and Sessions and Cover are
// named again in the register's prepare step.
enum Field { Patient, Sessions, Cover, RomNote, Enrol };
// Positions in kColumns; Action is where the session button goes.
enum Column { Number, PatientNotes, SessionCount, Split, Action };

// The plan's fee (fewer than two sessions counting as one) and the insurer's share of it, its
// cover held to 0..100, as the store splits the bill.
double planTotal(const Plan& p)
{
    // Ten sessions at 2500 make 25000.
    return std::max(p.fee_per_session, 0.0) * std::max(p.sessions_booked_count, 1);
}

double insurerShare(const Plan& p)
{
    // A cover of 80 percent on 25000 gives 20000. Built on planTotal, so both figures rest on the
    // same fee and session rules.
    return planTotal(p) * std::clamp(p.insurer_coverage_percent, 0.0, 100.0) / 100;
}

bool sessionsLeft(const Plan& p)
{
    // Offers the session button while 9 of 10 are done; at 10 of 10 the row shows the discharged
    // text. It is a guard for the row alone: the store still answers for the session itself.
    return p.sessions_booked_count > p.sessions_completed_count;
}

// The co-pay receipt's number, and the insurer's invoice after it where one was issued.
bool enrol(RegisterDialog& d, Plan& p, QString* posted, QString* error)
{
    // Both start out blank. The store fills what it issues, and the claim's empty number then
    // tells that there was no insurer's invoice.
    FinancialDocument receipt;
    FinancialDocument claim;
    const bool stored = d.store().enrollPhysioCarePlanAndSplitBill(d.tenant(), p, QString::fromUtf8(industry::kMPesa),
                                                                   &receipt, &claim, error);
    *posted = receipt.doc_number;
    // Skipping this test would leave a trailing "Insurer" with no number on plans without an
    // invoice.
    if (!claim.doc_number.isEmpty())
        *posted += QStringLiteral(" \u00B7 Insurer ") + claim.doc_number;
    return stored;
}

// The note as the form holds it at the click: one typed note may sign several sessions.
bool logSession(RegisterDialog& d, Plan& p, QString* error)
{
    // The note goes to the store just as typed, with no trimming here, and the plan is identified
    // by its id.
    return d.store().logPhysioSessionRomProgress(d.tenant(), p.id, d.fields().text(RomNote), error);
}

// clang-format off
constexpr RegisterAction kEnrol = industry::primaryAction("  Enroll && Split Bill");
constexpr RegisterAction kLogSession{.text = "Log +1 ROM", .look = RegisterAction::Look::Plain};
// In the order of Field. The patient's entry is marked to clear after a write; the note is not,
// which lets it serve the next session too.
constexpr RegisterField kInputs[] = {
    {.text = "Patient Name & Clinical Diagnosis (e.g. Post-ACL Knee Rehab)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 60, .start = 10, .decimals = 0, .suffix = " sess"},
    {.kind = FieldKind::Number, .maximum = 100, .start = 80, .decimals = 0, .suffix = "% ins"},
    // The clinical gate reads it: empty until the therapist writes the session's progress.
    {.text = "Knee flexion improved to 115 deg \u00B7 Gait steady", .stretch = 2},
    {.kind = FieldKind::Action, .action = &kEnrol}};
// RomNote is left out on purpose of the record: enrolling a plan does not write the note, which
// reaches the store through logSession.
constexpr RecordBinding<Plan> kBindings[] = {
    {Patient, &Plan::patient_name_and_diagnosis}, {Sessions, &Plan::sessions_booked_count},
    {Cover, &Plan::insurer_coverage_percent}, {RecordSource::Currency, &Plan::currency}};
// In the order of Column. Total and shares are recomputed for each row from fee, count and cover.
constexpr RecordColumn<Plan> kColumns[] = {
    {{"Plan #"}, {.member = &Plan::care_plan_number}},
    {{"Patient, Diagnosis & ROM Notes", ColumnFit::Stretch},
     {.member = &Plan::patient_name_and_diagnosis, .joined = &Plan::latest_rom_progress_notes,
      .separator = " \u00B7 ROM: "}},
    {{"Sessions"}, {.text = [](const Plan& p) {
         // The status is put in last. Chained arg calls look for place markers in the text built
         // so far, so a percent sign in a status filled in earlier could be taken for one.
         return QStringLiteral("%1/%2 (%3)").arg(p.sessions_completed_count).arg(p.sessions_booked_count).arg(p.status); }}},
    {{"Co-Pay / Insurer Split"}, {.text = [](const Plan& p) {
         // Worked out once and used twice, so the co-pay and the insurer's share in a row come
         // from the same figure: 20000 to the insurer leaves 5000 of 25000.
         const double insurer = insurerShare(p);
         return QStringLiteral("Co-Pay ") + industry::money(std::max(planTotal(p) - insurer, 0.0), p.currency)
             + QStringLiteral(" \u00B7 Ins ") + moneyText(insurer, {.decimals = 0}); }}},
    {{"Action"}, {}}};
// Enrolling uses .post, as it has document numbers to report. Logging uses .store, whose function
// hands back just success and error, so its messages are fixed texts.
constexpr RecordAction<Plan> kActions[] = {
    {.button = &kEnrol, .post = &enrol, .refusedTitle = "Care Plan Blocked",
     .doneTitle = {"Care Plan Enrolled \u2014 %1", &Plan::care_plan_number},
     .doneDetail = {.format = "Co-Pay %1", .posted = true}},
    // Every refusal of a session, a plan gone or already complete too, under the clinical gate's title.
    {.button = &kLogSession, .column = Action, .offered = &sessionsLeft, .doneText = "\u2713 Discharged",
     .keepRows = true, .store = &logSession, .refusedTitle = "Physio Clinical Gate Blocked",
     .doneTitle = {"ROM Session Logged"}, .doneDetail = {"Session progress signed & recorded."}}};
// clang-format on

} // namespace physio_desk

namespace donor_desk {

using Entry = ChurchNgoDonorLedgerEntry;
// Positions in kInputs. Balance is a label that kLive writes to, not something the donor enters,
// yet it takes a position, so Record after it is 7.
enum Field { Donor, Fund, Pledged, Given, Restriction, PayMode, Balance, Record };

double given(const Entry& e)
{
    // A negative amount counts as nothing given. balanceOf and fulfilment both start here, so
    // neither can be pushed past its range by one.
    return std::max(e.amount_given_to_date, 0.0);
}

double balanceOf(const Entry& e)
{
    // Pledging 100000 and giving 40000 leaves 60000. Giving more than was pledged leaves 0, not a
    // negative debt.
    return std::max(e.pledged_amount - given(e), 0.0);
}

// A gift with nothing pledged fulfils its pledge whole.
double fulfilment(const Entry& e)
{
    // 40000 of 100000 is 40 percent, and 150000 of 100000 stops at 100. The test on the pledge
    // also keeps a pledge of zero out of the division.
    return e.pledged_amount > 0.01 ? std::min(given(e) / e.pledged_amount * 100, 100.0) : 100;
}

// Works from the inputs as they stand, before any entry exists, and takes nothing but the currency
// from the dialog. It mirrors balanceOf: 100000 pledged and 40000 given show 60000, and a gift
// above the pledge shows 0.
QString remainingBalance(const RegisterDialog& d, const RegisterFormFields& f)
{
    return QStringLiteral("Remaining Pledge Balance: ")
        + industry::money(std::max(f.value(Pledged) - f.value(Given), 0.0), d.currency());
}

// The restriction is the chosen entry's flag.
bool restriction(RegisterDialog& d, Entry& e)
{
    // The inputs give text, so the flag is derived by comparing with the stored value "true". Any
    // other text, an empty one included, makes the fund unrestricted.
    e.restricted_fund = d.fields().text(Restriction) == QLatin1String("true");
    return true;
}

// Paid the way the payment box shows at the click.
bool recordGift(RegisterDialog& d, Entry& e, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // kPayModes has labels without stored values, so what goes to the store is the label itself,
    // such as Bank Transfer.
    const bool stored =
        d.store().recordDonorContributionOrPledge(d.tenant(), e, d.fields().text(PayMode, true), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// No exemption certificate held: the receipt alone, never an empty pair of brackets.
QString receiptCell(const Entry& e)
{
    // With a certificate the cell reads as the ticked receipt number followed by the certificate's
    // reference in brackets.
    const QString receipt = QStringLiteral("\u2713 ") + e.receipt_doc_number;
    return e.tax_exempt_cert_ref.isEmpty() ? receipt : receipt + QStringLiteral(" (") + e.tax_exempt_cert_ref + u')';
}

// clang-format off
constexpr RegisterAction kRecord{.text = "  Record && Issue Donor Receipt", .glyph = 0xF067};
// restriction compares against the exact word "true". Changing that value here without changing it
// there would record restricted gifts as general ones.
constexpr RegisterChoice kRestrictions[] = {{"Restricted Project Fund", "true"},
                                            {"Unrestricted / General Tithe", "false"}};
constexpr RegisterChoice kPayModes[] = {{"M-Pesa"}, {"Bank Transfer"}, {"Cash"}, {"Cheque"}};
// In the order of Field, not of the grid. An input's column leaves the one before it free for its
// label: the donor spans columns 1 and 2, and the fund starts at 4 with 3 left over. A gift below
// 100 cannot be entered.
constexpr RegisterField kInputs[] = {
    {.text = "Member / Institutional Donor Name", .label = "Donor / Member *:", .column = 1, .columnSpan = 2,
     .clearedAfterWrite = true},
    {.text = "e.g. Monthly Tithe / Building Fund / Scholarship", .value = "Building Fund Pledge",
     .label = "Fund / Designation *:", .column = 4, .columnSpan = 2},
    {.kind = FieldKind::Money, .text = "", .label = "Pledged Amount:", .row = 1, .column = 1, .maximum = 50000000,
     .start = 100000, .decimals = 0},
    {.kind = FieldKind::Money, .text = "", .label = "Amount Given Today:", .row = 1, .column = 3, .minimum = 100,
     .maximum = 50000000, .start = 40000, .decimals = 0},
    // Read whole: a list with stored values would otherwise give up its width to the row.
    {.kind = FieldKind::Choice, .label = "Fund Restriction:", .row = 1, .column = 5, .choices = kRestrictions,
     .minimumWidth = 250},
    {.kind = FieldKind::Choice, .label = "Payment Mode:", .row = 2, .column = 1, .choices = kPayModes},
    {.kind = FieldKind::Label, .row = 2, .column = 2, .columnSpan = 2,
     .style = "font-size: 12px; font-weight: 800; color: #4F46E5; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 4, .columnSpan = 2, .alignRight = true, .action = &kRecord}};
// The inputs that remainingBalance reads. If it came to use another one, that index would have to
// be listed here too, or the label would not follow its changes.
constexpr int kWatched[] = {Pledged, Given};
// Ties the Balance label to its watched inputs and to the function that writes its text.
constexpr RecordSteps::Live kLive[] = {{Balance, kWatched, &remainingBalance}};
// Relative shares of spare width by grid column, counted from zero: column 2 takes four for each
// one of its neighbours.
constexpr int kStretch[] = {1, 1, 4, 1};
// Restriction and PayMode are not bound. The first is turned into a flag by the action's prepare
// step, and the second goes to the store as an argument beside the entry.
constexpr RecordBinding<Entry> kBindings[] = {
    {Donor, &Entry::donor_or_member_name}, {Fund, &Entry::fund_category}, {Pledged, &Entry::pledged_amount},
    {Given, &Entry::amount_given_to_date}, {RecordSource::Currency, &Entry::currency}};
// Derived cells call the functions above, so the percentage and the balance in a row follow the
// same rules.
constexpr RecordColumn<Entry> kColumns[] = {
    {{"Donor #"}, {.member = &Entry::donor_receipt_number}},
    {{"Donor & Fund Designation", ColumnFit::Stretch}, {.text = [](const Entry& e) {
         return e.donor_or_member_name + QStringLiteral(" \u00B7 ") + e.fund_category
             + (e.restricted_fund ? QStringLiteral(" [Restricted]") : QStringLiteral(" [General]")); }}},
    {{"Fulfillment"}, {.text = [](const Entry& e) {
         // For 40000 given of 100000 this shows 40 percent and a balance of 60000.
         return moneyText(fulfilment(e), {.decimals = 0, .grouped = false}) + QStringLiteral("% \u00B7 Bal ")
             + moneyText(balanceOf(e), {.decimals = 0}); }}},
    {{"Amount Given"}, {.text = [](const Entry& e) { return industry::money(e.amount_given_to_date, e.currency); }}},
    {{"Tax-Exempt Receipt"}, {.text = &receiptCell}}};
// The restriction has to be on the entry before recordGift passes it to the store, which is why it
// is set in .prepare and not after the write.
constexpr RecordAction<Entry> kActions[] = {
    {.button = &kRecord, .prepare = &restriction, .post = &recordGift, .refusedTitle = "Donor Entry Blocked",
     .doneTitle = {"Donor Receipt \u2014 %1", &Entry::donor_receipt_number},
     .doneDetail = {.format = "Tax-Exempt %1", .posted = true}}};
// clang-format on

} // namespace donor_desk

// This .prepare belongs to the register and works on the dialog before the first fill, unlike an
// action's .prepare, which works on a record about to be written.
const RecordRegister<RoadsideTowRecoveryDispatch> kRoadsideTowRecoveryDesk{
    .frame = industry::compactFrame({.title = "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)",
                                     .open = {1020, 600},
                                     .form = {.fields = tow_desk::kInputs},
                                     .family = &FamilyRegistry::roadsideTowDispatches}),
    .columns = tow_desk::kColumns,
    .form = tow_desk::kBindings,
    .actions = tow_desk::kActions,
    .records = &VaultDatabase::getRoadsideTowDispatches,
    .opens = &industry::storePresent,
    .prepare = &tow_desk::plateShownWhole};

// The session and cover inputs lose their step buttons through the two indexes given here, so both
// must go on pointing at number inputs.
const RecordRegister<PhysioRehabCarePlan> kPhysioRehabCarePlansDesk{
    .frame = industry::compactFrame(
        {.title = "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)",
         .open = {1080, 620},
         .form = {.fields = physio_desk::kInputs},
         .family = &FamilyRegistry::physioRehabCarePlans}),
    .columns = physio_desk::kColumns,
    .form = physio_desk::kBindings,
    .actions = physio_desk::kActions,
    .records = &VaultDatabase::getPhysioRehabCarePlans,
    .opens = &industry::storePresent,
    .prepare = &industry::withoutStepButtons<physio_desk::Sessions, physio_desk::Cover>};

// Opened at its working size, which the cashier may shrink.
constexpr RegisterFrame donorFrame(RegisterFrame frame)
{
    // Has to come first. It returns a whole frame, so the settings below would be at its mercy if
    // they were made before the call.
    frame = industry::cardFrame(frame);
    // A zero minimum lifts the lower limit on the window's size, and the Resize opening then
    // starts it at the .open size of 1040 by 600.
    frame.minimum = {0, 0};
    frame.opening = RegisterFrame::Opening::Resize;
    return frame;
}

// The one desk of the three with .live, which keeps the balance label in step with typing, and
// with .shared in place of .records. Its frame goes through donorFrame for the opening size.
const RecordRegister<ChurchNgoDonorLedgerEntry> kChurchNgoDonorLedgerDesk{
    .frame = donorFrame(
        {.title = "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)",
         .open = {1040, 600},
         .header = RegisterFrame::Header::Guide,
         .headerText = "Church, Mosque & NGO Tithes, Project Pledges & Donor Ledger",
         .captionText = "Record member tithes, offerings, building-fund pledges, or institutional grants \u2014 "
                        "tracking restricted vs general funds and issuing tax-exempt receipts.",
         .guideSteps = "Enter donor/member name, fund designation, pledged total (optional), and amount given today "
                       "\u2192 click 'Record & Issue Receipt'.",
         .badgeGlyph = 0xF19C,
         .accent = "#4F46E5",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = donor_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = donor_desk::kStretch,
                  .placeholdersWhole = true},
         .rowHeight = 46,
         .family = &FamilyRegistry::churchNgoDonorEntries}),
    .columns = donor_desk::kColumns,
    .form = donor_desk::kBindings,
    .actions = donor_desk::kActions,
    .shared = &VaultDatabase::sharedChurchNgoDonorEntries,
    .opens = &industry::storePresent,
    .live = donor_desk::kLive};

} // namespace zuvenika

/*
 * Prices a child's therapy plan, splits it between the family and the insurer, and defines the
 * desk that enrols plans and logs their sessions. The free functions at the top do the arithmetic
 * for the register's split column. Enrolling sends the plan filled from the form to HealthVault
 * with the chosen payment method; logging sends only the plan's id and the typed note. The tables
 * feed the one register definition at the end and must keep the order of the enums that index
 * them.
 */
#include "pages/pos/industry/health/PediatricTherapyIepDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/health/HealthVault.h"

#include <algorithm>

namespace zuvenika {

// A negative fee counts as zero and a session count below one as a single session: a fee of 2000
// gives 24000 for 12 sessions and 2000 for 0.
double iepPlanPrice(const PediatricTherapyIepPlan& p)
{
    return std::max(p.fee_per_session, 0.0) * std::max(p.sessions_booked_count, 1);
}

// Clamping the cover keeps the share between nothing and the whole price: on 24000, a cover of 75
// gives 18000, and one of 130 gives 24000 rather than 31200.
double iepInsurerShare(const PediatricTherapyIepPlan& p)
{
    return iepPlanPrice(p) * std::clamp(p.insurer_coverage_percent, 0.0, 100.0) / 100;
}

// Taken as the remainder, not as a second percentage, so that share and co-pay add back to the
// price: 24000 less 18000 leaves 6000.
double iepCopay(const PediatricTherapyIepPlan& p)
{
    return std::max(iepPlanPrice(p) - iepInsurerShare(p), 0.0);
}

namespace iep_desk {

using Plan = PediatricTherapyIepPlan;
// The first four values are positions in kInputs, used by kBindings and logSession. A field moved
// there must move here too, or its value lands in the wrong member.
enum Field { Child, Sessions, Coverage, Milestone, Enroll };
enum Column { Number, ChildTrack, SessionCount, Split, Action };

// Decides whether a row still offers the log button: 11 of 12 logged does, 12 of 12 shows the
// graduated text instead.
bool sessionsLeft(const Plan& p)
{
    return p.sessions_booked_count > p.sessions_logged_count;
}

// The co-pay receipted and the insurer's share claimed, each only where the store issued it.
bool enroll(RegisterDialog& d, Plan& p, QString* posted, QString* error)
{
    FinancialDocument receipt;
    FinancialDocument claim;
    // The payment method is asked of the dialog at the click, since no binding carries it into the
    // plan.
    const bool stored = d.face<HealthVault>().enrollPediatricIepAndSplitBill(d.tenant(), p, industry::chosenMethod(d, industry::kMPesa),
                                                                 &receipt, &claim, error);
    *posted = receipt.doc_number;
    if (!claim.doc_number.isEmpty())
        *posted += QStringLiteral(" \u00B7 Insurer ") + claim.doc_number;
    return stored;
}

// The session is logged under the note as typed at the click; the note stays for the next one,
// and an empty note is the store's to refuse.
bool logSession(RegisterDialog& d, Plan& p, QString*, QString* error)
{
    // Trimming makes a note of spaces alone arrive empty, so it is treated as no note at all.
    return d.face<HealthVault>().logPediatricIepMilestone(d.tenant(), p.id, d.fields().text(Milestone).trimmed(), error);
}

// clang-format off
constexpr RegisterAction kEnroll = industry::primaryAction("  Enroll && Split IEP");
constexpr RegisterAction kLog{.text = "Log +1 IEP", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Child Name & Therapy Track (e.g. Speech & OT)", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 60, .start = 12, .decimals = 0, .suffix = " sess", .caption = "Sessions"},
    {.kind = FieldKind::Number, .maximum = 100, .start = 75, .decimals = 0, .suffix = "% ins", .caption = "Insurer's Share"},
    // A session is logged only under a note someone wrote: it starts empty, the sample only a hint.
    {.kind = FieldKind::Text, .text = "2-word phrase articulation achieved", .name = "IEP Milestone Progress Note",
     .stretch = 2},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kEnroll}};
// The milestone is left unbound because it belongs to a session, not to the enrolment; logSession
// reads it from the form itself.
constexpr RecordBinding<Plan> kBindings[] = {
    {Child, &Plan::child_and_therapy_track}, {Sessions, &Plan::sessions_booked_count},
    {Coverage, &Plan::insurer_coverage_percent}, {RecordSource::Currency, &Plan::currency}};
constexpr RecordColumn<Plan> kColumns[] = {
    {{"IEP #"}, {.member = &Plan::iep_plan_number}},
    {{"Child, Track & Latest Milestone", ColumnFit::Stretch},
     {.member = &Plan::child_and_therapy_track, .joined = &Plan::latest_iep_milestone_note,
      .separator = " \u00B7 Goal: "}},
    {{"Sessions"}, {.text = [](const Plan& p) {
         return QStringLiteral("%1/%2").arg(p.sessions_logged_count).arg(p.sessions_booked_count); }}},
    {{"Co-Pay / Insurer"}, {.text = [](const Plan& p) {
         return QStringLiteral("Co-Pay %1 \u00B7 Ins %2")
             .arg(industry::money(iepCopay(p), p.currency), moneyText(iepInsurerShare(p), {.decimals = 0})); }}},
    {{"Action"}, {}}};
constexpr RecordAction<Plan> kActions[] = {
    {.button = &kEnroll, .post = &enroll, .receipt = &Plan::copay_receipt_doc, .refusedTitle = "IEP Enrollment Blocked",
     .doneTitle = {"IEP Enrolled \u2014 %1", &Plan::iep_plan_number},
     .doneDetail = {.format = "Co-Pay %1", .posted = true}},
    {.button = &kLog, .column = Action, .offered = &sessionsLeft, .doneText = "\u2713 Graduated", .keepRows = true,
     .post = &logSession, .refusedTitle = "IEP Clinical Gate Blocked", .doneTitle = {"IEP Milestone Logged"},
     .doneDetail = {"Therapy goal progress recorded."}}};
// clang-format on

} // namespace iep_desk

constinit const RecordRegister<PediatricTherapyIepPlan> kPediatricTherapyIepDesk{
    .frame = desk_kit::compactFrame({1080, 620}, iep_desk::kInputs, &FamilyRegistry::pediatricTherapyIepPlans),
    .columns = iep_desk::kColumns,
    .form = iep_desk::kBindings,
    .actions = iep_desk::kActions,
    // A long list of plans is shown a screen at a time, over the store's cached records.
    .shared = &HealthVault::sharedPediatricTherapyIepPlans,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kPediatricTherapyIepDesk);

} // namespace zuvenika

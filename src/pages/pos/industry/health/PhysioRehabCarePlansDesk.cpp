#include "pages/pos/industry/health/PhysioRehabCarePlansDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"
#include "ui/StatusWords.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <algorithm>

namespace zuvenika {

namespace physio_desk {

using Plan = PhysioRehabCarePlan;
enum Field { Patient, Sessions, Cover, RomNote, Enrol };
enum Column { Number, PatientNotes, SessionCount, Split, Action };

// The plan's fee (fewer than two sessions counting as one) and the insurer's share of it, its
// cover held to 0..100, as the store splits the bill.
double planTotal(const Plan& p)
{
    return std::max(p.fee_per_session, 0.0) * std::max(p.sessions_booked_count, 1);
}

double insurerShare(const Plan& p)
{
    return planTotal(p) * std::clamp(p.insurer_coverage_percent, 0.0, 100.0) / 100;
}

bool sessionsLeft(const Plan& p)
{
    return p.sessions_booked_count > p.sessions_completed_count;
}

// The co-pay receipt's number, and the insurer's invoice after it where one was issued.
bool enrol(RegisterDialog& d, Plan& p, QString* posted, QString* error)
{
    FinancialDocument receipt;
    FinancialDocument claim;
    const bool stored = d.face<HealthVault>().enrollPhysioCarePlanAndSplitBill(d.tenant(), p, industry::chosenMethod(d, industry::kMPesa),
                                                                   &receipt, &claim, error);
    *posted = receipt.doc_number;
    if (!claim.doc_number.isEmpty())
        *posted += QStringLiteral(" \u00B7 Insurer ") + claim.doc_number;
    return stored;
}

// The note as the form holds it at the click: one typed note may sign several sessions.
bool logSession(RegisterDialog& d, Plan& p, QString* error)
{
    return d.face<HealthVault>().logPhysioSessionRomProgress(d.tenant(), p.id, d.fields().text(RomNote), error);
}

// clang-format off
constexpr RegisterAction kEnrol = industry::primaryAction("  Enroll && Split Bill");
constexpr RegisterAction kLogSession{.text = "Log +1 ROM", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Patient Name & Clinical Diagnosis (e.g. Post-ACL Knee Rehab)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 60, .start = 10, .decimals = 0, .suffix = " sess", .caption = "Sessions"},
    {.kind = FieldKind::Number, .maximum = 100, .start = 80, .decimals = 0, .suffix = "% ins", .caption = "Insurer's Share"},
    // The clinical gate reads it: empty until the therapist writes the session's progress.
    {.text = "Knee flexion improved to 115 deg \u00B7 Gait steady", .stretch = 2},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kEnrol}};
constexpr RecordBinding<Plan> kBindings[] = {
    {Patient, &Plan::patient_name_and_diagnosis}, {Sessions, &Plan::sessions_booked_count},
    {Cover, &Plan::insurer_coverage_percent}, {RecordSource::Currency, &Plan::currency}};
constexpr RecordColumn<Plan> kColumns[] = {
    {{"Plan #"}, {.member = &Plan::care_plan_number}},
    {{"Patient, Diagnosis & ROM Notes", ColumnFit::Stretch},
     {.member = &Plan::patient_name_and_diagnosis, .joined = &Plan::latest_rom_progress_notes,
      .separator = " \u00B7 ROM: "}},
    {{"Sessions"}, {.text = [](const Plan& p) {
         return QStringLiteral("%1/%2 (%3)").arg(p.sessions_completed_count).arg(p.sessions_booked_count).arg(StatusWords::of(p.status)); }}},
    {{"Co-Pay / Insurer Split"}, {.text = [](const Plan& p) {
         const double insurer = insurerShare(p);
         return QStringLiteral("Co-Pay ") + industry::money(std::max(planTotal(p) - insurer, 0.0), p.currency)
             + QStringLiteral(" \u00B7 Ins ") + moneyText(insurer, {.decimals = 0}); }}},
    {{"Action"}, {}}};
constexpr RecordAction<Plan> kActions[] = {
    {.button = &kEnrol, .post = &enrol, .receipt = &Plan::copay_receipt_doc, .refusedTitle = "Care Plan Blocked",
     .doneTitle = {"Care Plan Enrolled \u2014 %1", &Plan::care_plan_number},
     .doneDetail = {.format = "Co-Pay %1", .posted = true}},
    // Every refusal of a session, a plan gone or already complete too, under the clinical gate's title.
    {.button = &kLogSession, .column = Action, .offered = &sessionsLeft, .doneText = "\u2713 Discharged",
     .keepRows = true, .store = &logSession, .refusedTitle = "Physio Clinical Gate Blocked",
     .doneTitle = {"ROM Session Logged"}, .doneDetail = {"Session progress signed & recorded."}}};
// clang-format on

} // namespace physio_desk

constinit const RecordRegister<PhysioRehabCarePlan> kPhysioRehabCarePlansDesk{
    .frame = industry::compactFrame({.open = {1080, 620},
                                     .form = {.fields = physio_desk::kInputs},
                                     .family = &FamilyRegistry::physioRehabCarePlans}),
    .columns = physio_desk::kColumns,
    .form = physio_desk::kBindings,
    .actions = physio_desk::kActions,
    .records = &HealthVault::getPhysioRehabCarePlans,
    .opens = &industry::storePresent,
    .prepare = &industry::withoutStepButtons<physio_desk::Sessions, physio_desk::Cover>};

ZUVENIKA_DESK_RUN(kPhysioRehabCarePlansDesk);

} // namespace zuvenika

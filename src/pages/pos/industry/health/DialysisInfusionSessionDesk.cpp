/*
 * Bills therapy sessions once the specialist's prescription and the patient's vitals are cleared,
 * and lists the sessions already billed. The clerk's answer to the sign-off travels in the record
 * with the other entries, and the gated vault call decides whether to bill or to refuse under the
 * title given in kDesk.
 */
#include "pages/pos/industry/health/DialysisInfusionSessionDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace therapy_desk {

using Session = DialysisInfusionSessionJob;
// Sessions is 2 and Signed is 3, their places in kInputs; keep both lists in the same order.
enum Field { Client, Reference, Sessions, Signed };
// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify && Bill Session");
constexpr RegisterChoice kSigned[] = {{"Specialist Rx & Vitals OK \u2713"}, {"Pending Clearance (Block)"}};
// The session count runs from 1 to 30 and starts at 3, so the form cannot submit a count of zero.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient / Medical Panel Beneficiary", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Sessions", .minimum = 1, .maximum = 30, .start = 3, .suffix = " sess"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kVerify}};
// Currency has no input on the form: its entry names a record source where the others name a field
// position.
constexpr RecordBinding<Session> kBindings[] = {
    {Client, &Session::patient_or_medical_panel_name}, {Reference, &Session::nephrologist_rx_ref},
    {Sessions, &Session::sessions_billed}, {Signed, &Session::specialist_rx_and_vitals_cleared},
    {RecordSource::Currency, &Session::currency}};
constexpr RecordColumn<Session> kColumns[] = {
    {{"Session #"}, {.member = &Session::session_job_number}},
    {{"Patient & Therapy Spec", ColumnFit::Stretch},
     {.member = &Session::patient_or_medical_panel_name, .joined = &Session::therapy_and_consumables_spec}},
    {{"Specialist Rx"}, {.text = &industry::referenceCell<Session, &Session::nephrologist_rx_ref, &industry::passesGate>}},
    {{"Session + Kit Fee"}, {.text = &industry::amountCell<Session, industry::kDialysisSessionPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Session, &Session::receipt_doc_number>}}};

// The payment method is given twice, to gatedPost and to payMode, and the two should stay the
// same.
constinit const DeskDefinition<Session> kDesk{
    .family = &FamilyRegistry::dialysisInfusionSessionJobs, .records = &HealthVault::sharedDialysisInfusionSessionJobs,
    .verifyAndBill = &industry::gatedPost<&HealthVault::verifyRxVitalsAndBillTherapySession, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kVerify, .columns = kColumns,
    .doneTitle = {"Therapy Cleared \u2014 %1", &Session::session_job_number},
    .refusedTitle = "Clinical Specialist Rx Gate Blocked",
    .prepare = &industry::referencePlaceholder<Session, Reference, &industry::referenceSample>};
// clang-format on

} // namespace therapy_desk

const DeskDefinition<DialysisInfusionSessionJob>& kDialysisInfusionSessionDesk = therapy_desk::kDesk;

ZUVENIKA_DESK_RUN(kDialysisInfusionSessionDesk);

} // namespace zuvenika

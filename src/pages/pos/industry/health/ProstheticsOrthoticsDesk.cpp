/*
 * Takes a fitted device's case with its sign-off and bills it, as a desk made of tables with no
 * functions of its own. The form fills the case through kBindings, industry::gatedPost carries it
 * to HealthVault::approveFitAndBillOrthotics, and the columns list the stored cases with their
 * receipt numbers. Shared templates, chosen by member pointers and a policy, supply the cell text.
 */
#include "pages/pos/industry/health/ProstheticsOrthoticsDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace prosthetics_desk {

using Fit = ProstheticsOrthoticsCase;
// Positions in kInputs, used by kBindings and by the Reference placeholder, so the lists must
// change together.
enum Field { Client, Reference, Devices, Signed };
// clang-format off
constexpr RegisterAction kApprove = industry::primaryAction("  Approve && Dispense");
constexpr RegisterChoice kSigned[] = {{"Gait Trial & Clinician OK \u2713"}, {"Fit Pending (Block)"}};
// The second field carries no hint here; the prepare step in kDesk supplies it through
// referenceSample.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient / Rehab Mobility Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Devices", .minimum = 1, .maximum = 20, .start = 1, .suffix = " dev"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kApprove}};
// Signed puts the chosen answer into clinical_fit_trial_passed, which goes to the vault with the
// case.
constexpr RecordBinding<Fit> kBindings[] = {
    {Client, &Fit::patient_or_rehab_center}, {Reference, &Fit::prosthetist_sign_off_ref},
    {Devices, &Fit::devices_fabricated}, {Signed, &Fit::clinical_fit_trial_passed},
    {RecordSource::Currency, &Fit::currency}};
constexpr RecordColumn<Fit> kColumns[] = {
    {{"Case #"}, {.member = &Fit::orthotics_case_number}},
    {{"Patient & Device Spec", ColumnFit::Stretch},
     {.member = &Fit::patient_or_rehab_center, .joined = &Fit::socket_and_component_spec}},
    {{"Prosthetist Ref"}, {.text = &industry::referenceCell<Fit, &Fit::prosthetist_sign_off_ref, &industry::passesGate>}},
    {{"Device + Fitting"}, {.text = &industry::amountCell<Fit, industry::kOrthoticsCasePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Fit, &Fit::receipt_doc_number>}}};

constinit const DeskDefinition<Fit> kDesk{
    .family = &FamilyRegistry::prostheticsOrthoticsCases, .records = &HealthVault::sharedProstheticsOrthoticsCases,
    .verifyAndBill = &industry::gatedPost<&HealthVault::approveFitAndBillOrthotics, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kApprove, .columns = kColumns,
    .doneTitle = {"Prosthetic Dispensed \u2014 %1", &Fit::orthotics_case_number},
    .refusedTitle = "Prosthetics Clinical Fit Gate Blocked",
    .prepare = &industry::referencePlaceholder<Fit, Reference, &industry::referenceSample>};
// clang-format on

} // namespace prosthetics_desk

// kDesk is const at namespace scope and so private to this source; the reference gives it a name
// other sources can link to.
const DeskDefinition<ProstheticsOrthoticsCase>& kProstheticsOrthoticsDesk = prosthetics_desk::kDesk;

ZUVENIKA_DESK_RUN(kProstheticsOrthoticsDesk);

} // namespace zuvenika

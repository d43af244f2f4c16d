/*
 * Runs a register of ward stays with two steps: a form that admits a patient against a deposit,
 * and a row button that discharges them. Admission goes through paidPost to the HealthVault.
 * Discharge first works out the balance in dischargeBalance, asks through kPaidBy how it is paid
 * or paid back, then posts the settlement in discharge. The stay's status decides which of the two
 * states a row shows, and the fee constants are shared by the question and the posting.
 */
#include "pages/pos/industry/health/MedicalWardAdmissionsDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace ward_desk {

using Stay = MedicalWardAdmissionStay;
// Patient to Deposit are the positions of the first four boxes in kInputs, and kBindings relies on
// that order.
enum Field { Patient, WardBed, BedRate, Deposit, Admit };
// Positions in kColumns; Clearance places the discharge button, so it must stay the index of the
// last column.
enum Column { Number, PatientBed, DepositPaid, Gross, Status, Clearance };

// A discharge from the row settles the standard stay: four bed-days, the theatre pack and the
// nursing and lab fees, cleared by the attending clinician and receipted to the patient.
constexpr int kDischargeBedDays = 4;
constexpr double kTheatreFee = 24000;
constexpr double kNursingFee = 8000;

// An exact, case-sensitive match on the stored status; a stay with any other status counts as
// admitted and is offered the button.
bool discharged(const Stay& s)
{
    return s.status == QLatin1String(kMedicalWardAdmissionStayDischargedCleared);
}

bool admitted(const Stay& s)
{
    return !discharged(s);
}

// The balance above the deposit is paid the way asked at the click (opening on the deposit's).
bool discharge(RegisterDialog& d, Stay& s, std::span<const RecordSteps::Answer> given, QString* posted,
               QString* error)
{
    FinancialDocument settlement;
    // The bed-days and fees passed here are the ones dischargeBalance adds up, so the sum named in
    // the question and the posted bill rest on the same figures. given[0] is the answer to the
    // single prompt in kPaidBy; a prompt put before it would shift that index.
    const bool stored = d.face<HealthVault>().dischargeWardPatientAndClearBill(
        d.tenant(), s.id, kDischargeBedDays, kTheatreFee, kNursingFee, QStringLiteral("Attending Clinician"),
        QStringLiteral("cash_receipt"), given[0].text, &settlement, error);
    *posted = settlement.doc_number;
    return stored;
}

// What the standard stay leaves owing above the deposit (below zero: what goes back to the patient).
double dischargeBalance(const Stay& s)
{
    // With the form's starting figures the bill is 4 x 6,500 + 24,000 + 8,000 = 58,000, and a
    // deposit of 15,000 leaves 43,000 due. A negative rate or deposit counts as zero.
    const double bill = kDischargeBedDays * std::max(s.daily_bed_rate, 0.0) + kTheatreFee + kNursingFee;
    return bill - std::max(s.interim_deposit_paid, 0.0);
}

// clang-format off
// A deposit that is the stay's whole bill leaves nothing to move: then nothing is asked.
constexpr RecordPrompt<Stay> kPaidBy[] = {industry::payPrompt<Stay>(
    {"Clear & Discharge \u2014 %1", &Stay::admission_number},
    [](const RegisterDialog&, const Stay& s) {
        // The sign picks the wording and the amount is shown without it: a 60,000 deposit on a
        // 58,000 bill gives -2,000 and reads as 2,000 to be paid back. Differences up to 0.005 are
        // treated as settled by the condition below, which absorbs floating-point residue.
        const double balance = dischargeBalance(s);
        return (balance > 0 ? QStringLiteral("Balance due %1 (%2), paid by:")
                            : QStringLiteral("Deposit above the bill %1 (%2), paid back by:"))
            .arg(industry::money(std::abs(balance), s.currency, 2), s.patient_name); },
    &industry::documentMethodOf<Stay, &Stay::interim_deposit_receipt_doc, industry::kReceiptType>,
    [](const Stay& s) { return std::abs(dischargeBalance(s)) > 0.005; })};
constexpr RegisterAction kAdmit = industry::primaryAction("  Admit && Receipt Deposit");
// Qt reads a single ampersand in button text as a shortcut mark, so it is doubled to show one.
constexpr RegisterAction kDischarge{.text = "Clear && Discharge", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Patient Full Name", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough to show the ward and bed whole.
    {.value = "Surgical Wing \u00B7 Bed B-04", .stretch = 1, .minimumWidth = 215},
    {.kind = FieldKind::Number, .text = "Bed per Day: ", .minimum = 500, .maximum = 200000, .start = 6500},
    {.kind = FieldKind::Number, .text = "Deposit: ", .maximum = 2000000, .start = 15000},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kAdmit}};
// The payment mode has no binding, so it is not among the values copied into the Stay.
constexpr RecordBinding<Stay> kBindings[] = {
    {Patient, &Stay::patient_name}, {WardBed, &Stay::ward_and_bed_label}, {BedRate, &Stay::daily_bed_rate},
    {Deposit, &Stay::interim_deposit_paid}, {RecordSource::Currency, &Stay::currency}};
constexpr RecordColumn<Stay> kColumns[] = {
    {{"Admission #"}, {.member = &Stay::admission_number}},
    {{"Patient & Ward Bed", ColumnFit::Stretch}, {.member = &Stay::patient_name, .joined = &Stay::ward_and_bed_label}},
    {{"Deposit Paid"}, {.text = [](const Stay& s) { return industry::money(s.interim_deposit_paid, s.currency); }}},
    {{"Gross Bill"}, {.text = [](const Stay& s) { return industry::money(wardGrossCharge(s), s.currency); }}},
    {{"Status"}, {.text = [](const Stay& s) {
         return discharged(s) ? QStringLiteral("\u2713 By ") + s.discharge_cleared_by : QStringLiteral("Admitted"); }}},
    {{"Discharge Clearance"}, {.text = [](const Stay& s) {
         // Empty while the patient is admitted, because the discharge button takes this cell until
         // then.
         return discharged(s) ? QStringLiteral("\u2713 ") + s.discharge_settlement_doc : QString(); }}}};
constexpr RecordAction<Stay> kActions[] = {
    {.button = &kAdmit, .post = &industry::paidPost<&HealthVault::admitWardPatientWithDeposit>, .refusedTitle = "Admission Blocked",
     .doneTitle = {"Patient Admitted \u2014 %1", &Stay::admission_number},
     .doneDetail = {.format = "Deposit %1", .posted = true}},
    {.button = &kDischarge, .column = Clearance, .offered = &admitted, .keepRows = true,
     .refusedTitle = "Discharge Blocked", .doneTitle = {"Patient Discharged & Cleared"},
     .doneDetail = {.format = "Final Settlement %1", .posted = true},
     .prompts = kPaidBy, .answered = &discharge}};
// clang-format on

} // namespace ward_desk

// constinit makes the compiler reject the table if it cannot be built at compile time, so it does
// not depend on the start-up order of other files.
constinit const RecordRegister<MedicalWardAdmissionStay> kMedicalWardAdmissionsDesk{
    .frame = industry::compactFrame({.open = {1020, 600},
                                     .form = {.fields = ward_desk::kInputs},
                                     .family = &FamilyRegistry::medicalWardAdmissions}),
    .columns = ward_desk::kColumns,
    .form = ward_desk::kBindings,
    .actions = ward_desk::kActions,
    .shared = &HealthVault::sharedMedicalWardAdmissions,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kMedicalWardAdmissionsDesk);

} // namespace zuvenika

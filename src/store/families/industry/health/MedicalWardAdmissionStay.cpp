// Medical ward admissions: the deposit receipted at admission; discharged once on the clearance, the
// stay less the deposit receipted to the patient or invoiced to the insurer, else covered.
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"

#include <algorithm>

namespace zuvenika {

using WardStay = MedicalWardAdmissionStay;

ZUVENIKA_RECORD_DEFINE(MedicalWardAdmissionStay, ZUVENIKA_MEDICAL_WARD_ADMISSION_STAY);

// Both ward operations pass this spec to FamilyList, create for the admission and update for the
// discharge, which is why the not-found message sits beside the admission's requirements.
const FamilySpec<WardStay> kMedicalWardAdmissions{
    .family = FamilyRegistry::medicalWardAdmissions, .initialStatus = kMedicalWardAdmissionStayAdmitted,
    .notFound = "Ward admission record not found.",
    .require = {{.texts = {&WardStay::patient_name, &WardStay::ward_and_bed_label},
                 .above = {{&WardStay::daily_bed_rate, 0.01}},
                 .message = "Enter patient name, ward/bed label, and daily bed tariff."}},
    .audit = {.type = "ward_patient_admitted", .summary = [](const WardStay& s) {
                  return QStringLiteral("Admitted %1 (%2 · %3)").arg(s.admission_number, s.patient_name,
                                                                     s.ward_and_bed_label);
              }}};
// Names only the deposit receipt as the document and sets no amount, gate or lines, because
// admission and discharge build their documents by hand below.
const Policy<WardStay> industry::kWardAdmissionPolicy{.spec = kMedicalWardAdmissions, .party = &WardStay::patient_name,
                                                      .variant = Variant::Receipt,
                                                      .document = &WardStay::interim_deposit_receipt_doc};
ZUVENIKA_FAMILY_GETTERS(HealthVault::getMedicalWardAdmissions, HealthVault::sharedMedicalWardAdmissions,
                        kMedicalWardAdmissions);

// Charges at least one bed day and counts a negative rate or fee as 0, so one bad figure cannot
// lower the rest. A rate of 4500 for 3 days with fees of 12000 and 5000 gives 13500 + 17000 =
// 30500.
double wardGrossCharge(const WardStay& s)
{
    return std::max(s.daily_bed_rate, 0.0) * std::max(s.bed_days_stayed, 1)
        + std::max(s.theatre_and_consumables_fee, 0.0) + std::max(s.nursing_and_lab_fee, 0.0);
}

// Never below 0, so a deposit larger than the stay shows here as 0 and not as a surplus; the
// discharge works the surplus out from the gross charge instead. A gross of 30500 less a deposit
// of 10000 leaves 20500.
double wardBalanceDue(const WardStay& s)
{
    return std::max(wardGrossCharge(s) - std::max(s.interim_deposit_paid, 0.0), 0.0);
}

bool HealthVault::admitWardPatientWithDeposit(const QString& tenantId, WardStay& stay, const QString& paymentMethod,
                                              FinancialDocument* receiptOut, QString* error)
{
    // Declared outside the step so that it outlives it: the step has it filled, and postedOut is
    // given it together with the outcome of create.
    FinancialDocument receipt;
    // A deposit of 0.01 or less, or one that is not a number, counts as none, and the step
    // succeeds without a receipt. Otherwise the step's result is that of issue, which is pointed
    // at interim_deposit_receipt_doc for the number; the discharge later finds the receipt by that
    // field when it has to refund.
    const auto admit = [&](FamilyList<WardStay>& list, WardStay& s) {
        return !(s.interim_deposit_paid > 0.01)
            || issue(core(), list.tenant(),
                     {.method = paymentMethod, .currency = s.currency, .customer = s.patient_name,
                      .notes = QStringLiteral("Ward Admission Interim Deposit %1 (%2)")
                                   .arg(s.admission_number, s.ward_and_bed_label),
                      .lines = {FamilyPostings::line(QStringLiteral("%1 — Inpatient Admission Interim Deposit (%2)")
                                                         .arg(s.admission_number, s.ward_and_bed_label),
                                                     QStringLiteral("deposit"), 1, s.interim_deposit_paid)},
                      .total = s.interim_deposit_paid,
                      .failure = QStringLiteral("Failed to issue ward admission interim deposit receipt."),
                      .number = &s.interim_deposit_receipt_doc},
                     &receipt, error);
    };
    return postedOut(
        FamilyList<WardStay>::create(core(), kMedicalWardAdmissions, tenantId, stay, error, {.step = admit}),
        receiptOut, receipt);
}

// Settles the stay in one of three ways. With a gross of 30500, a deposit of 10000 leaves 20500 to
// receipt or invoice, a deposit of 35000 has 4500 refunded, and a deposit of 30500 needs no
// document.
bool HealthVault::dischargeWardPatientAndClearBill(const QString& tenantId, const QString& stayId, int bedDaysStayed,
                                                   double theatreAndConsumablesFee, double nursingAndLabFee,
                                                   const QString& clearedBy, const QString& settlementMode,
                                                   const QString& paymentMethod, FinancialDocument* documentOut,
                                                   QString* error)
{
    // The clearance is signed before any stay is looked at.
    if (clearedBy.trimmed().isEmpty())
        return failWith(error, QStringLiteral("Ward Discharge Gate Blocked: Attending clinician / nurse discharge "
                                              "clearance sign-off is required."));
    FinancialDocument settlement;
    const auto discharge = [&](FamilyList<WardStay>& list, WardStay& s) {
        // The days and fees are stored before anything is computed, because wardGrossCharge and
        // wardBalanceDue read them from the record. Moving these lines below the balance would
        // settle the stay on its old figures.
        s.bed_days_stayed = std::max(bedDaysStayed, 1);
        s.theatre_and_consumables_fee = std::max(theatreAndConsumablesFee, 0.0);
        s.nursing_and_lab_fee = std::max(nursingAndLabFee, 0.0);
        s.discharge_cleared_by = clearedBy.trimmed();
        s.status = QString::fromLatin1(kMedicalWardAdmissionStayDischargedCleared);
        // Stands when neither a refund nor a balance is due. Both refund and issue are given a
        // pointer to this field for their document's number, so it has to be set before them.
        s.discharge_settlement_doc = QStringLiteral("COVERED-BY-DEPOSIT");
        const double balance = wardBalanceDue(s);
        // An interim deposit larger than the stay is the patient's: what is above it goes back at
        // once, out of the revenue its receipt booked.
        const double above = std::max(s.interim_deposit_paid, 0.0) - wardGrossCharge(s);
        // The surplus and the balance are opposite differences of the same two sums, so at most
        // one of them is above 0. The small margin keeps a bare cent out: 100.01 - 100 in doubles
        // comes out slightly above 0.01 and would otherwise pass as more than a cent.
        if (above > 0.01 + 1e-6) {
            FinancialDocument deposit;
            // The deposit's own receipt is what the refund is drawn from, and its payment method
            // is used when the caller gives a blank one.
            core().findDocumentByNumber(list.tenant(), QStringLiteral("receipt"), s.interim_deposit_receipt_doc,
                                        &deposit);
            // Returning here ends the step, so a refunded stay never reaches the billing of a
            // balance.
            return industry::refund(core(), list.tenant(),
                          {.method = paymentMethod.trimmed().isEmpty() ? deposit.payment_method : paymentMethod,
                           .currency = s.currency,
                           .customer = s.patient_name,
                           .notes = QStringLiteral("Ward Deposit Refund %1 (%2)").arg(s.admission_number, s.ward_and_bed_label),
                           .line = s.admission_number + QStringLiteral(" — Interim Deposit Above the Stay Refunded"),
                           .amount = above,
                           .from = deposit,
                           .number = &s.discharge_settlement_doc,
                           .out = &settlement},
                          error);
        }
        // A balance is a difference of amounts: a cent left is never exactly 0.01.
        if (!(balance > 0.01 + 1e-6))
            return true;
        // The match is exact, case included; any other mode, an empty one too, gives a receipt.
        // For an invoice the caller's paymentMethod is ignored in favour of a set label.
        const bool insurer = settlementMode == QLatin1String("insurer_invoice");
        const QString days = QString::number(s.bed_days_stayed);
        // The document has a single line of quantity 1 at the balance, not one per charge, so that
        // its lines add up to the total after the deposit is taken off.
        return issue(core(), list.tenant(),
                     {.variant = insurer ? Variant::Invoice : Variant::Receipt,
                      .method = insurer ? QStringLiteral("Insurance / NHIF") : paymentMethod, .currency = s.currency,
                      .customer = s.patient_name,
                      .notes = LabelledText::fill(
                          QStringLiteral("Ward Discharge Final Clearance %1 (%2 · %3d · Cleared by %4)"),
                          {s.admission_number, s.ward_and_bed_label, days, s.discharge_cleared_by}),
                      .lines = {FamilyPostings::line(QStringLiteral("%1 — Inpatient Discharge Balance (%2 bed-days + "
                                                                    "Theatre/Nursing less Deposit)")
                                                         .arg(s.admission_number, days),
                                                     QStringLiteral("stay"), 1, balance)},
                      .total = balance, .failure = QStringLiteral("Failed to issue ward discharge settlement document."),
                      .number = &s.discharge_settlement_doc},
                     &settlement, error);
    };
    // The figures are computed again from the stay's stored days, fees and deposit, so they follow
    // the same rules as the bill. A refunded stay shows a net balance of 0, not the amount paid
    // back.
    const FamilyAudit<WardStay> audit{.type = "ward_patient_discharged", .summary = [](const WardStay& s) {
                                          return LabelledText::fill(
                                              QStringLiteral("Discharged %1 (Gross %2 · Net Bal %3 · By %4)"),
                                              {s.admission_number, fixed(wardGrossCharge(s), 0),
                                               fixed(wardBalanceDue(s), 0), s.discharge_cleared_by});
                                      }};
    // The repeat rule names the very status the step sets, so a second discharge of the same stay
    // is refused with this message. Without it a repeat call would overwrite the days and fees and
    // settle the stay again. Keep the two statuses the same if either changes.
    return postedOut(FamilyList<WardStay>::update(core(), kMedicalWardAdmissions, tenantId, stayId, nullptr, error,
                                                  {.step = discharge, .audit = audit,
                                                   .repeat = {&WardStay::status,
                                                              kMedicalWardAdmissionStayDischargedCleared,
                                                              "Ward admission %1 is already discharged and cleared."}}),
                     documentOut, settlement);
}

} // namespace zuvenika

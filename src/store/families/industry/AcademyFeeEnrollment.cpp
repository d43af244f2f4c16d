// Academy term fees: a trainee enrolled for one term of a course is billed the net fee (the gross
// tuition less any bursary) on an "unpaid" invoice, with the deposit paid on it at once; later
// instalments are paid on the same invoice until the balance is cleared.
#include "store/families/FamilyOperations.h"
#include "store/families/industry/AcademyFeeEnrollment.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(AcademyFeeEnrollment, ZUVENIKA_ACADEMY_FEE_ENROLLMENT);

double AcademyFeeEnrollment::netFee() const
{
    return std::max(gross_tuition_fee - bursary_scholarship_amount, 0.0);
}

double AcademyFeeEnrollment::balanceDue() const
{
    return std::max(netFee() - amount_paid, 0.0);
}

double AcademyFeeEnrollment::paidSharePercent() const
{
    const double net = netFee();
    // A full bursary leaves no net fee to divide by, so it counts as wholly paid. Otherwise 32,000
    // paid on a net fee of 40,000 is 80 %.
    return net > 0.005 ? std::min(amount_paid / net * 100.0, 100.0) : 100.0;
}

bool AcademyFeeEnrollment::clearedForExam() const
{
    // The 0.01 margins absorb rounding in the amounts. With the default threshold of 80, a trainee
    // who paid 32,000 of 40,000 is cleared while still owing 8,000.
    return balanceDue() <= 0.01 || exam_clearance_threshold_percent <= paidSharePercent() + 0.01;
}

namespace {

using Enrollments = FamilyList<AcademyFeeEnrollment>;

// Only a blank method is replaced; any other text is passed on as given.
QString feeMethod(const QString& method)
{
    return method.trimmed().isEmpty() ? QStringLiteral("M-Pesa") : method;
}

// The term invoice of the net fee. It charges no tax, so its line carries none.
FamilyPostings::Document termInvoice(const AcademyFeeEnrollment& e)
{
    // The admission number follows the name in brackets, as in "Jane [A12]"; without one the
    // brackets are left out too.
    const QString code = e.trainee_code.trimmed();
    // In the notes %4 stands twice, so the one currency argument fills both places. The amount
    // billed is the net fee, while the gross and the bursary appear in the notes.
    return {.type = QStringLiteral("invoice"),
            .status = QStringLiteral("unpaid"), // owed until paid: the documents page lists it as unpaid
            .currency = e.currency,
            .customerName =
                e.student_name.trimmed() + (code.isEmpty() ? QString() : QStringLiteral(" [") + code + u']'),
            .customerPhone = e.student_phone.trimmed(),
            .notes = QStringLiteral("%1 — %2 (%3) · Gross Tuition %4 %5 less Bursary/Scholarship %4 %6")
                         .arg(e.enrollment_number, e.course_or_cohort_name, e.term_label, e.currency,
                              familyAmount(e.gross_tuition_fee), familyAmount(e.bursary_scholarship_amount)),
            .lineName = e.course_or_cohort_name.trimmed() + QStringLiteral(" (") + e.term_label
                + QStringLiteral(" Net Tuition)"),
            .unit = QStringLiteral("term"),
            .amount = e.netFee(),
            .kind = industry::kAcademyFeePolicy.money};
}

// Shared by the spec's rule on the gross and the bursary check at enrollment, so both refusals
// read the same.
constexpr const char* kTuitionRefusal =
    "Gross tuition must be positive and bursary/scholarship cannot exceed gross tuition.";

// Books the money on the invoice itself; the caller updates the enrollment's own amount_paid. A
// false result must end the caller's step, or the two would disagree.
bool payOnInvoice(VaultCore& store, const QString& tenant, const QString& invoiceId, double amount,
                  const QString& method, const QString& reference, QString* error)
{
    QString own;
    if (store.recordInvoicePayment(tenant, invoiceId, amount, feeMethod(method), reference, QString(), &own))
        return true;
    return FamilyFrame::failSaving(error, QStringLiteral("payment"));
}

} // namespace

const FamilySpec<AcademyFeeEnrollment> kAcademyFeeEnrollments{
    .family = FamilyRegistry::academyFeeEnrollments,
    .notFound = "Academy fee enrollment not found.",
    .blank = {{&AcademyFeeEnrollment::term_label, "Term 1"}},
    .require = {{.texts = {&AcademyFeeEnrollment::student_name, &AcademyFeeEnrollment::course_or_cohort_name},
                 .message = "Enter student/trainee name and course or cohort name."},
                {.above = {{&AcademyFeeEnrollment::gross_tuition_fee, 0.005}}, .message = kTuitionRefusal}},
    .audit = {.type = "academy_fee_enrolled", .summary = [](const AcademyFeeEnrollment& e) {
                  return QStringLiteral("Enrolled %1 (%2 · %3 · Net Fee %4 %5 · Bursary %4 %6)")
                      .arg(e.enrollment_number, e.student_name, e.course_or_cohort_name, e.currency,
                           familyAmount(e.netFee()), familyAmount(e.bursary_scholarship_amount));
              }},
};

// The amount is described by the same two fields as netFee(), gross added and bursary taken off; a
// change to one must be made in the other.
const industry::Policy<AcademyFeeEnrollment> industry::kAcademyFeePolicy{
    .spec = kAcademyFeeEnrollments, .party = &AcademyFeeEnrollment::student_name,
    .amount = {.add = {&AcademyFeeEnrollment::gross_tuition_fee},
               .less = {&AcademyFeeEnrollment::bursary_scholarship_amount}},
    .above = 0.005, .document = &AcademyFeeEnrollment::invoice_doc_number};
ZUVENIKA_FAMILY_GET(VaultCore::getAcademyFeeEnrollments, kAcademyFeeEnrollments);

bool VaultCore::enrollAcademyStudentTermFee(const QString& tenantId, AcademyFeeEnrollment& enrollment,
                                            const QString& paymentMethod, FinancialDocument* documentOut,
                                            QString* error)
{
    FinancialDocument invoice;
    // A first payment above the net fee is refused, not cut: the rest would be in hand and on no record.
    const auto check = [&](Enrollments&, AcademyFeeEnrollment& e) {
        // A bursary equal to the gross passes and gives a net fee of 0. The deposit is then
        // measured against the net fee, not the gross.
        return (e.bursary_scholarship_amount <= e.gross_tuition_fee + 0.01
                || failWith(error, QString::fromUtf8(kTuitionRefusal)))
            && FamilyMoney::withinOwed(FamilyMoney::Taken::Deposit, e.amount_paid, e.netFee(), e.currency, error);
    };
    const auto enrol = [&](Enrollments& list, AcademyFeeEnrollment& e) {
        const QString& tenant = list.tenant();
        // A negative deposit becomes 0. The upper bound is never below the lower one, as
        // std::clamp requires, because netFee() does not go below 0.
        e.amount_paid = std::clamp(e.amount_paid, 0.0, e.netFee());
        // A term wholly covered by the bursary gets no invoice, so there is nothing to pay on and
        // documentOut is not filled from here.
        if (e.netFee() > 0.005) {
            if (!FamilyPostings::document(*this, tenant, termInvoice(e), &invoice, error))
                return false;
            // The invoice has to exist before the deposit can be paid on it. Its id is kept on the
            // enrollment because later instalments find the invoice by it.
            e.invoice_id = invoice.id;
            e.invoice_doc_number = invoice.doc_number;
            if (e.amount_paid > 0.005
                && !payOnInvoice(*this, tenant, invoice.id, e.amount_paid, paymentMethod, e.enrollment_number, error))
                return false;
            // The deposit was booked by id in the store, not on this copy, so the invoice is read
            // again for the caller to see it with the payment.
            findDocument(tenant, invoice.id, &invoice);
        }
        return true;
    };
    if (!Enrollments::create(*this, kAcademyFeeEnrollments, tenantId, enrollment, error, {.check = check, .step = enrol}))
        return false;
    if (documentOut && !enrollment.invoice_id.isEmpty())
        *documentOut = invoice;
    return true;
}

bool VaultCore::recordAcademyFeeInstallment(const QString& tenantId, const QString& enrollmentId, double amount,
                                            const QString& paymentMethod, const QString& reference, QString* error)
{
    // Written as a negated comparison so that a NaN amount is refused as well.
    if (!(amount > 0.005))
        return failWith(error, QStringLiteral("Fee installment amount must be greater than zero."));
    const auto collect = [&](Enrollments& list, AcademyFeeEnrollment& e) {
        const QString& tenant = list.tenant();
        // The balance is taken from the enrollment handed to this step, not from a figure the
        // caller supplies. With 8,000 due, an instalment of 9,000 is refused by the check below.
        const double due = e.balanceDue();
        if (due <= 0.005)
            return failWith(error, QStringLiteral("This trainee's term fee is already paid in full."));
        if (!FamilyMoney::withinOwed(FamilyMoney::Taken::Payment, amount, due, e.currency, error))
            return false;
        const double paid = amount;
        // An invoice that is no longer stored takes nothing; the enrollment still counts the money.
        FinancialDocument invoice;
        // Without a reference the payment carries the enrollment number. It is booked before
        // amount_paid grows, so a failed payment leaves the enrollment's figure as it was.
        if (!e.invoice_id.isEmpty() && findDocument(tenant, e.invoice_id, &invoice)
            && !payOnInvoice(*this, tenant, invoice.id, paid, paymentMethod,
                             reference.isEmpty() ? e.enrollment_number : reference, error))
            return false;
        // Must come before the summary, which reports the clearance after this payment: 4,000 on
        // top of 28,000 of a 40,000 fee moves the share from 70 % to 80 % and the answer from NO
        // to YES.
        e.amount_paid += paid;
        const QString summary = QStringLiteral("Collected %1 %2 on %3 (%4 · Exam Cleared: %5)")
                                    .arg(e.currency, familyAmount(paid), e.enrollment_number, e.student_name,
                                         e.clearedForExam() ? QStringLiteral("YES") : QStringLiteral("NO"));
        // The audit entry is part of the step: if it cannot be written, the instalment is reported
        // as failed.
        return FamilyPostings::audit(*this, tenant, QStringLiteral("academy_fee_installment"), QStringLiteral("info"),
                                     summary, error);
    };
    return Enrollments::update(*this, kAcademyFeeEnrollments, tenantId, enrollmentId, nullptr, error, {.step = collect});
}

} // namespace zuvenika

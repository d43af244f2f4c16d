#include "pages/customers/registers/AcademyFeesDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/AcademyFeeEnrollment.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

enum class FeeField : int { Student, Admission, Course, Term, Tuition, Bursary, Deposit, Channel, Enrol };

constexpr RegisterChoice kFeeTerms[] = {{"Term 1"}, {"Term 2"}, {"Term 3"}, {"Intake Cohort"}};
constexpr RegisterChoice kFeeChannels[] = {{"M-Pesa"}, {"Bank Transfer"}, {"Cash"}};
constexpr RegisterAction kFeeEnrol{.text = "  Enroll Trainee && Bill Term (EDU)", .glyph = 0xF067};
using FeeKind = RegisterField::Kind;
constexpr RegisterField kFeeFields[] = {
    {.kind = FeeKind::Text,
     .text = "Student / Trainee Name *",
     .label = "Trainee:",
     .name = "FeeStudent",
     .row = 0,
     .column = 1,
     .stretch = 2},
    {.kind = FeeKind::Text,
     .text = "Admission # (e.g. ADM-2026-041)",
     .name = "FeeAdmission",
     .row = 0,
     .column = 1,
     .stretch = 1},
    {.kind = FeeKind::Text,
     .text = "Course / Cohort (e.g. Class B Driving / Software Bootcamp / Hair & Beauty) *",
     .label = "Course & Term:",
     .name = "FeeCourse",
     .row = 0,
     .column = 3,
     .stretch = 2},
    {.kind = FeeKind::Choice,
     .name = "FeeTerm",
     .row = 0,
     .column = 3,
     .choices = kFeeTerms,
     .width = RegisterField::Width::Fixed},
    {.kind = FeeKind::Money,
     .text = "Tuition ",
     .label = "Fee & Bursary:",
     .name = "FeeTuition",
     .row = 1,
     .column = 1,
     .minimum = 1,
     .maximum = 999999999,
     .start = 45000,
     .groupDigits = true,
     .width = RegisterField::Width::Minimum},
    {.kind = FeeKind::Money,
     .text = "Bursary ",
     .name = "FeeBursary",
     .row = 1,
     .column = 1,
     .minimum = 0,
     .maximum = 999999999,
     .start = 5000,
     .groupDigits = true,
     .width = RegisterField::Width::Minimum},
    {.kind = FeeKind::Money,
     .text = "Paid ",
     .label = "Deposit & Channel:",
     .name = "FeeDeposit",
     .row = 1,
     .column = 3,
     .minimum = 0,
     .maximum = 999999999,
     .start = 15000,
     .groupDigits = true,
     .width = RegisterField::Width::Minimum},
    {.kind = FeeKind::Choice,
     .name = "FeeChannel",
     .row = 1,
     .column = 3,
     .choices = kFeeChannels,
     .width = RegisterField::Width::Fixed},
    // Beside the deposit and its channel the button would leave them no room on a laptop: it
    // takes the row below them, at the right.
    {.kind = FeeKind::Action, .row = 2, .column = 3, .alignRight = true, .action = &kFeeEnrol},
};
constexpr int kFeeStretch[] = {1, 1, 3, 1};

using FeeFit = RegisterColumn::Fit;
constexpr RegisterColumn kFeeColumns[] = {
    {"Enroll #"},
    {"Student & Course", FeeFit::Stretch},
    {"Net Payable (After Bursary)"},
    {"Paid & %"},
    {"Exam / Cert Clearance"},
    {"Action", FeeFit::Actions},
};

constexpr RegisterFrame kFeeFrame{
    .title = "Academy, Driving School & Training Institute Term Fees & Bursaries (EDU-FEE)",
    .minimum = {960, 640},
    .open = {1340, 700}, // the form's money boxes and the button share a cell: room for them where the screen allows
    .opening = RegisterFrame::Opening::Screen,
    .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
    .spacing = 12,
    .header = RegisterFrame::Header::CardTitle,
    .headerText = "Trainee / Student Cohort Term Fees, Scholarships & Exam Clearance Gate (EDU-FEE-XXXX)",
    .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kFeeFields, .spacing = 10, .columnStretch = kFeeStretch},
    .columns = kFeeColumns,
    .rowHeight = 48,
    .writeKey = "customers.directory",
    .family = &FamilyRegistry::academyFeeEnrollments,
};

constexpr RegisterAction kFeeCollect{.text = "Collect Fee", .look = RegisterAction::Look::Primary, .name = "AccentBtn"};

QString wholeMoney(double value)
{
    return moneyText(value, {.decimals = 0});
}

} // namespace

AcademyFeesDialog::AcademyFeesDialog(RegisterDialog& dialog, std::function<void()> changed)
    : dialog(dialog)
    , changed(std::move(changed))
{
}

void AcademyFeesDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed)
{
    if (!RegisterDialog::mayOpen(&db, kFeeFrame, page))
        return;
    RegisterDialog dialog(kFeeFrame, db, page);
    AcademyFeesDialog reg(dialog, changed);
    QObject::connect(dialog.fields().button(FeeField::Enrol), &QPushButton::clicked, &dialog, [&reg] { reg.enrol(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void AcademyFeesDialog::fill()
{
    dialog.setRecords(
        dialog.store().getAcademyFeeEnrollments(dialog.tenant()),
        [this](const AcademyFeeEnrollment& e, RegisterRow& row) {
            row.setRecordNumber(e.enrollment_number);
            const QString code = e.trainee_code.isEmpty() ? QString() : QStringLiteral(" [") + e.trainee_code + u']';
            row.setCell(1,
                        e.student_name + code + u'\n' + e.course_or_cohort_name + QStringLiteral(" (") + e.term_label
                            + u')');
            QString net = e.currency + u' ' + moneyText(e.netFee());
            if (e.bursary_scholarship_amount > 0.01)
                net += QStringLiteral("\n(Bursary -") + wholeMoney(e.bursary_scholarship_amount) + u')';
            row.setCell(2, net);
            row.setCell(3,
                        QStringLiteral("%1 %2 (%3%)\nBal: %1 %4")
                            .arg(e.currency, wholeMoney(e.amount_paid), QString::number(e.paidSharePercent(), 'f', 0),
                                 wholeMoney(e.balanceDue())));
            const bool cleared = e.clearedForExam();
            row.setStatusCell(4,
                              cleared ? QStringLiteral("\u2713 CLEARED FOR EXAM") : QStringLiteral("HOLD (<80% Paid)"),
                              cleared ? QStringLiteral("#059669") : QStringLiteral("#D97706"));
            if (e.balanceDue() > 0.01)
                row.setWidget(5, [this, e] {
                    return dialog.rowButton(
                        kFeeCollect, [this, e] { collect(e); }, 4);
                });
            else
                row.setCell(5, QStringLiteral("\u2713 Paid in Full"));
        });
}

void AcademyFeesDialog::enrol()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    AcademyFeeEnrollment e;
    e.student_name = form.edit(FeeField::Student)->text().trimmed();
    e.trainee_code = form.edit(FeeField::Admission)->text().trimmed();
    e.course_or_cohort_name = form.edit(FeeField::Course)->text().trimmed();
    e.term_label = form.list(FeeField::Term)->currentText();
    e.gross_tuition_fee = form.number(FeeField::Tuition)->value();
    e.bursary_scholarship_amount = form.number(FeeField::Bursary)->value();
    e.amount_paid = form.number(FeeField::Deposit)->value();
    e.currency = dialog.currency();
    FinancialDocument invoice;
    QString error;
    if (!dialog.store().enrollAcademyStudentTermFee(dialog.tenant(), e, form.list(FeeField::Channel)->currentText(),
                                                    &invoice, &error)) {
        dialog.refused(QStringLiteral("Enrollment Blocked"), error);
        return;
    }
    form.edit(FeeField::Student)->clear();
    form.edit(FeeField::Admission)->clear();
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(QStringLiteral("Trainee Enrolled \u2014 ") + e.enrollment_number,
                  QStringLiteral("Term Invoice ") + invoice.doc_number);
}

void AcademyFeesDialog::collect(const AcademyFeeEnrollment& row)
{
    if (!dialog.mayWrite())
        return;
    const double due = row.balanceDue();
    bool ok = false;
    // Never more than is due, and never a minimum above it.
    const double amount = QInputDialog::getDouble(
        &dialog, QStringLiteral("Collect Fee Installment \u2014 ") + row.enrollment_number,
        QStringLiteral("Fee balance due for %1 (%2 %3):").arg(row.student_name, dialog.currency(), moneyText(due)), due,
        std::min(1.0, due), due, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    double before = row.amount_paid;
    for (const AcademyFeeEnrollment& e : dialog.store().getAcademyFeeEnrollments(dialog.tenant()))
        if (e.id == row.id)
            before = e.amount_paid;
    QString error;
    if (!dialog.store().recordAcademyFeeInstallment(dialog.tenant(), row.id, amount, QStringLiteral("M-Pesa"),
                                                    QString(), &error)) {
        dialog.refused(QStringLiteral("Fee Payment Error"), error);
        return;
    }
    // The toast names what the store took: the amount entered, capped at the balance.
    double recorded = amount;
    for (const AcademyFeeEnrollment& e : dialog.store().getAcademyFeeEnrollments(dialog.tenant()))
        if (e.id == row.id)
            recorded = e.amount_paid - before;
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(QStringLiteral("Fee Installment Recorded \u2014 ") + row.enrollment_number,
                  row.student_name + QStringLiteral(" \u00B7 Paid ") + dialog.currency() + u' ' + moneyText(recorded));
}

} // namespace zuvenika

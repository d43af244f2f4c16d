/*
 * Describes a register of term fee enrollments mostly as constant tables: form fields, their
 * bindings to the record, table columns and row actions, gathered at the end into one register
 * object. Enrolling passes the bound record and the chosen payment channel to the store and
 * reports the invoice number it gives back. Collecting a fee runs its own steps instead: ask the
 * amount, ask the channel, record the instalment, then compare the stored paid amount before and
 * after to report what was taken.
 */
#include "pages/customers/registers/AcademyFeesDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RecordSteps.h"
#include "ui/registers/RegisterDialog.h"

#include <QInputDialog>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Fee = AcademyFeeEnrollment;

// Same order as kFeeFields, entry for entry, with Enrol standing for the button. Insert or move a
// field in both places, or the names and the boxes drift apart.
enum class FeeField : int { Student, Admission, Course, Term, Tuition, Bursary, Deposit, Channel, Enrol };
constexpr RegisterChoice kFeeTerms[] = {{"Term 1"}, {"Term 2"}, {"Term 3"}, {"Intake Cohort"}};
// Used twice: by the form for the deposit and by collectFee when it asks how an instalment was
// paid.
constexpr RegisterChoice kFeeChannels[] = {{"M-Pesa"}, {"Bank Transfer"}, {"Cash"}};
// The doubled ampersand shows as a single one; Qt would take a lone one as a keyboard shortcut
// mark.
constexpr RegisterAction kFeeEnrol{.text = "  Enroll Trainee && Bill Term (EDU)", .glyph = 0xF067};
constexpr RegisterAction kFeeCollect{.text = "Collect Fee", .look = RegisterAction::Look::Primary, .name = "AccentBtn"};
// Name, admission number and nothing else are cleared after a write, so the course, term and
// amounts stay filled in for the next trainee of the same intake.
constexpr RegisterField kFeeFields[] = {
    {.kind = FieldKind::Text, .text = "Trainee name *", .label = "Trainee:", .name = "FeeStudent", .row = 0,
     .column = 1, .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Admission # (e.g. ADM-2026-041)", .name = "FeeAdmission", .row = 0, .column = 1,
     .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Course / Cohort (e.g. Hair & Beauty) *",
     .label = "Course & Term:", .name = "FeeCourse", .row = 0, .column = 3, .stretch = 2},
    {.kind = FieldKind::Choice, .name = "FeeTerm", .row = 0, .column = 3, .choices = kFeeTerms,
     .width = RegisterField::Width::Fixed, .caption = "Term"},
    {.kind = FieldKind::Money, .text = "Tuition ", .label = "Fee & Bursary:", .name = "FeeTuition", .row = 1, .column = 1,
     .minimum = 1, .maximum = 999999999, .start = 45000, .groupDigits = true, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Money, .text = "Bursary ", .name = "FeeBursary", .row = 1, .column = 1, .minimum = 0,
     .maximum = 999999999, .start = 5000, .groupDigits = true, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Money, .text = "Paid ", .label = "Deposit & Channel:", .name = "FeeDeposit", .row = 1, .column = 3,
     .minimum = 0, .maximum = 999999999, .start = 15000, .groupDigits = true, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Choice, .name = "FeeChannel", .row = 1, .column = 3, .choices = kFeeChannels,
     .width = RegisterField::Width::Fixed, .caption = "Paid by"},
    // Beside the deposit and its channel the button would leave them no room on a laptop: it
    // takes the row below them, at the right.
    {.kind = FieldKind::Action, .row = 2, .column = 3, .alignRight = true, .action = &kFeeEnrol}};
constexpr int kFeeStretch[] = {1, 1, 3, 1};
// The channel has no binding here: the enrol action reads it from the form and hands it to the
// store as a separate argument. The currency comes from the register rather than from a field.
constexpr RecordBinding<Fee> kFeeBindings[] = {
    {FeeField::Student, &Fee::student_name}, {FeeField::Admission, &Fee::trainee_code},
    {FeeField::Course, &Fee::course_or_cohort_name}, {FeeField::Term, &Fee::term_label},
    {FeeField::Tuition, &Fee::gross_tuition_fee}, {FeeField::Bursary, &Fee::bursary_scholarship_amount},
    {FeeField::Deposit, &Fee::amount_paid}, {RecordSource::Currency, &Fee::currency}};

QString wholeFee(double value)
{
    return moneyText(value, {.decimals = 0});
}

// Positions count from 0, which makes "Action" column 5, the number the collect action names
// below. Adding or moving a column means changing that number too.
constexpr RecordColumn<Fee> kFeeColumns[] = {
    {{"Enroll #"}, {.member = &Fee::enrollment_number, .look = CellLook::Number}},
    {{"Student & Course", ColumnFit::Stretch}, {.text = [](const auto& e) {
        // Gives "Name [ADM-7]" over "Course (Term 1)"; without an admission number the brackets
        // are left out.
        return e.student_name + (e.trainee_code.isEmpty() ? QString() : QStringLiteral(" [") + e.trainee_code + u']') + u'\n'
            + e.course_or_cohort_name + QStringLiteral(" (") + e.term_label + u')'; }}},
    {{"Net Payable (After Bursary)"}, {.text = [](const auto& e) {
        // The second line appears when the bursary is above 0.01, so a zero bursary leaves the net
        // amount alone in the cell.
        return e.currency + u' ' + moneyText(e.netFee())
            + (e.bursary_scholarship_amount > 0.01 ? QStringLiteral("\n(Bursary -") + wholeFee(e.bursary_scholarship_amount) + u')'
                                                   : QString()); }}},
    {{"Paid & %"}, {.text = [](const auto& e) {
        // The currency is passed once and used twice through %1. The share is rounded to a whole
        // number, so 33.3 shows as 33%.
        return QStringLiteral("%1 %2 (%3%)\nBal: %1 %4").arg(e.currency, wholeFee(e.amount_paid),
                                                              QString::number(e.paidSharePercent(), 'f', 0), wholeFee(e.balanceDue())); }}},
    {{"Exam / Cert Clearance"}, {.text = [](const auto& e) {
        // Wording and colour both ask clearedForExam, so they can't disagree. The 80% in the text
        // is fixed wording; the test itself belongs to the record.
        return e.clearedForExam() ? QStringLiteral("\u2713 CLEARED FOR EXAM") : QStringLiteral("HOLD (<80% Paid)"); },
                                 .look = CellLook::Status, .colourOf = [](const auto& e) { return e.clearedForExam() ? "#059669" : "#D97706"; }}},
    {.column = {"Action", ColumnFit::Actions}, .buttonMargin = 4}};

// What the enrollment has paid as stored now (`otherwise` when it is gone).
double feePaid(RegisterDialog& d, const QString& id, double otherwise)
{
    // Fetches the list again on each call, so a call after a write sees the new amount. It must
    // not be replaced by a value kept from earlier.
    for (const Fee& e : d.face<VaultCore>().getAcademyFeeEnrollments(d.tenant()))
        if (e.id == id)
            return e.amount_paid;
    return otherwise;
}

// Never more than is due, and never a minimum above it; the toast names what the store took: the
// amount entered, capped at the balance.
void collectFee(RegisterDialog& d, const Fee& row)
{
    const double due = row.balanceDue();
    bool ok = false;
    // The box opens on the full balance with two decimals. The lower limit is 1 or the balance,
    // whichever is smaller: a balance of 2500 allows 1 to 2500, while a balance of 0.40 allows
    // just 0.40 instead of a minimum above the maximum.
    const double amount = QInputDialog::getDouble(
        &d, QStringLiteral("Collect Fee Installment \u2014 ") + row.enrollment_number,
        QStringLiteral("Fee balance due for %1 (%2 %3):").arg(row.student_name, d.currency(), moneyText(due)), due,
        std::min(1.0, due), due, 2, &ok, Qt::WindowFlags(), 1);
    // Cancelling here or at the next question leaves before anything is written.
    if (!ok)
        return;
    // Paid the way asked, opening on the way the term's invoice was paid.
    FinancialDocument invoice;
    // The result isn't checked, because the invoice serves only to preselect a channel; failing to
    // find it does not stop the payment.
    d.face<VaultCore>().findDocument(d.tenant(), row.invoice_id, &invoice);
    RecordSteps::Answer method;
    if (!RecordSteps::ask(&d,
                          {.kind = RecordSteps::Prompt::Kind::Choice,
                           .title = QStringLiteral("Collect Fee Installment \u2014 ") + row.enrollment_number,
                           .label = QStringLiteral("%1 %2 paid by:").arg(d.currency(), moneyText(amount)),
                           .startText = invoice.payment_method,
                           .choices = kFeeChannels},
                          &method))
        return;
    // Read right before the write rather than taken from the row, which was loaded earlier and may
    // lag behind the store. The row's figure is the fallback.
    const double before = feePaid(d, row.id, row.amount_paid);
    QString error;
    if (!d.face<VaultCore>().recordAcademyFeeInstallment(d.tenant(), row.id, amount, method.text, QString(), &error)) {
        d.refused(QStringLiteral("Fee Payment Error"), error);
        return;
    }
    // With 15000 stored before and 35000 after, 20000 is reported even if 25000 was typed. If the
    // enrollment can't be found afterwards, the fallback before + amount makes the difference
    // equal the amount entered.
    const double recorded = feePaid(d, row.id, before + amount) - before;
    d.changed(QStringLiteral("Fee Installment Recorded \u2014 ") + row.enrollment_number,
              row.student_name + QStringLiteral(" \u00B7 Paid ") + d.currency() + u' ' + moneyText(recorded));
}

// The two actions take different routes: enrolling supplies one store call and leaves the messages
// to the texts listed with it, while collecting hands over to collectFee, which shows its own.
// Collect is offered while the balance is above 0.01, so a leftover of 0.004 from floating-point
// sums reads as paid in full.
constexpr RecordAction<Fee> kFeeActions[] = {
    {.button = &kFeeEnrol, .post = [](RegisterDialog& d, Fee& e, QString* posted, QString* error) {
         // Receives the term invoice from the store; its number goes out through posted and fills
         // the %1 of the detail text.
         FinancialDocument invoice;
         const bool stored = d.face<VaultCore>().enrollAcademyStudentTermFee(d.tenant(), e, d.fields().text(FeeField::Channel), &invoice, error);
         *posted = invoice.doc_number;
         return stored; },
     .refusedTitle = "Enrollment Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Trainee Enrolled \u2014 %1", &Fee::enrollment_number},
     .doneDetail = {.format = "Term Invoice %1", .posted = true}, .pageChanges = true},
    {.button = &kFeeCollect, .column = 5, .offered = [](const Fee& e) { return e.balanceDue() > 0.01; },
     .doneText = "\u2713 Paid in Full", .own = collectFee}};

} // namespace

// A constexpr object would normally be private to its source file; the extern declaration in the
// included header gives it the linkage other files need. It refers to the tables above, which
// works because they last for the whole program.
constexpr RecordRegister<Fee> kAcademyFeesRegister{
    .frame = {.title = "Academy, Driving School & Training Institute Term Fees & Bursaries (EDU-FEE)",
              .minimum = {960, 640},
              .open = {1340, 700}, // the form's money boxes and the button share a cell: room for them where the screen allows
              .opening = RegisterFrame::Opening::Screen, .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
              .spacing = 12, .header = RegisterFrame::Header::CardTitle,
              .headerText = "Trainee / Student Cohort Term Fees, Scholarships & Exam Clearance Gate (EDU-FEE-XXXX)",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kFeeFields, .spacing = 10, .columnStretch = kFeeStretch},
              .rowHeight = 48, .writeKey = "customers.directory", .family = &FamilyRegistry::academyFeeEnrollments},
    .columns = kFeeColumns, .form = kFeeBindings, .actions = kFeeActions,
    .records = &VaultCore::getAcademyFeeEnrollments};

} // namespace zuvenika

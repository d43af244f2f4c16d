#include "pages/accounting/registers/BusinessLoansDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/families/suppliers/BusinessLoanFacility.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zuvenika {

namespace {

enum class LoanField : int { Lender, Purpose, Principal, Rate, Tenor, Channel, Register };
constexpr RegisterChoice kLoanChannels[] = {{"Bank Transfer"}, {"M-Pesa"}};
constexpr RegisterAction kLoanRegister{.text = "  Register Disbursed Loan (FIN-LOAN)", .glyph = 0xF067};
using LoanKind = RegisterField::Kind;
constexpr RegisterField kLoanFields[] = {
    {.kind = LoanKind::Text,
     .text = "Lender / Bank (KCB / Equity) *",
     .label = "Lender:",
     .name = "LoanLender",
     .row = 0,
     .column = 1,
     .stretch = 1,
     .clearedAfterWrite = true},
    {.kind = LoanKind::Text,
     .text = "Facility Purpose (e.g. Delivery Van Chattel / Working Capital)",
     .label = "Purpose:",
     .name = "LoanPurpose",
     .row = 0,
     .column = 3,
     .stretch = 1,
     .clearedAfterWrite = true},
    {.kind = LoanKind::Money,
     .label = "Principal:",
     .name = "LoanPrincipal",
     .row = 1,
     .column = 1,
     .minimum = 1000,
     .maximum = 999999999,
     .start = 600000,
     .groupDigits = true,
     .width = RegisterField::Width::Minimum},
    {.kind = LoanKind::Number,
     .label = "Rate & Tenor:",
     .name = "LoanRate",
     .row = 1,
     .column = 3,
     .minimum = 0,
     .maximum = 120,
     .start = 16,
     .decimals = 2,
     .suffix = "% p.a.",
     .width = RegisterField::Width::Fixed},
    {.kind = LoanKind::Whole,
     .name = "LoanTenor",
     .row = 1,
     .column = 3,
     .minimum = 1,
     .maximum = 240,
     .start = 24,
     .suffix = " mos",
     .width = RegisterField::Width::Fixed},
    {.kind = LoanKind::Choice,
     .name = "LoanChannel",
     .row = 1,
     .column = 3,
     .choices = kLoanChannels,
     .width = RegisterField::Width::Fixed},
    // Beside the rate, tenor and channel the button would leave the lender no room: it takes the
    // row below them, at the right.
    {.kind = LoanKind::Action, .row = 2, .column = 3, .alignRight = true, .action = &kLoanRegister},
};
constexpr int kLoanStretch[] = {1, 1, 3, 1};

using LoanFit = RegisterColumn::Fit;
constexpr RegisterColumn kLoanColumns[] = {
    {"Loan #"},      {"Lender & Purpose", LoanFit::Stretch}, {"Principal & Rate"},
    {"Monthly EMI"}, {"Remaining Principal (2500)"},         {"Action", LoanFit::Actions},
};

constexpr RegisterFrame kLoanFrame{
    .title = "Business Loans, Chattel Mortgages & Asset-Finance Amortization (FIN-LOAN)",
    .minimum = {980, 650},
    // Wider where the screen allows, so lenders and purposes keep to a line and the placeholders show whole.
    .open = {1280, 680},
    .opening = RegisterFrame::Opening::Screen,
    .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
    .spacing = 12,
    .header = RegisterFrame::Header::CardTitle,
    .headerText = "Reducing-Balance Loan & Asset-Finance Amortization (Splits GL 2500 Principal vs GL 6900 Interest)",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kLoanFields,
             .spacing = 10,
             .columnStretch = kLoanStretch,
             .keepWhole = true},
    .columns = kLoanColumns,
    .rowHeight = 50,
    .writeKey = "accounting.coa",
    .family = &FamilyRegistry::businessLoanFacilities,
};

constexpr RegisterAction kLoanPay{
    .text = "Pay Monthly EMI", .look = RegisterAction::Look::Primary, .name = "AccentBtn"};

// A loan with 0.05 or less owed is cleared.
bool loanOpen(const BusinessLoanFacility& loan)
{
    return loan.outstandingPrincipal() > 0.05;
}

} // namespace

BusinessLoansDialog::BusinessLoansDialog(RegisterDialog& dialog, std::function<void()> changed)
    : dialog(dialog)
    , changed(std::move(changed))
{
}

void BusinessLoansDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed)
{
    if (!RegisterDialog::mayOpen(&db, kLoanFrame, page))
        return;
    RegisterDialog dialog(kLoanFrame, db, page);
    BusinessLoansDialog reg(dialog, changed);
    QObject::connect(dialog.fields().button(LoanField::Register), &QPushButton::clicked, &dialog,
                     [&reg] { reg.registerLoan(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

QString BusinessLoansDialog::termsCell(const BusinessLoanFacility& loan)
{
    return QStringLiteral("%1 %2\n%3% p.a. \u00B7 %4/%5m")
        .arg(loan.currency, moneyText(loan.principal_amount, {.decimals = 0}),
             QString::number(loan.annual_interest_rate_percent, 'f', 1), QString::number(loan.installments_paid),
             QString::number(loan.tenor_months));
}

QString BusinessLoansDialog::instalmentCell(const BusinessLoanFacility& loan)
{
    return QStringLiteral("%1 %2/mo\n(Next Int: %1 %3)")
        .arg(loan.currency, moneyText(loan.instalment()), moneyText(loan.nextInstalment().interest));
}

QString BusinessLoansDialog::remainingCell(const BusinessLoanFacility& loan)
{
    return loan.currency + u' ' + moneyText(loan.outstandingPrincipal());
}

QString BusinessLoansDialog::repaymentQuestion(const BusinessLoanFacility& loan)
{
    const BusinessLoanFacility::Split next = loan.nextInstalment();
    return QStringLiteral("Repay EMI %1 %2 (Principal %1 %3 + Interest %1 %4):")
        .arg(loan.currency, moneyText(next.due()), moneyText(next.principal), moneyText(next.interest));
}

void BusinessLoansDialog::fill()
{
    dialog.setRecords(
        dialog.store().sharedBusinessLoanFacilities(dialog.tenant()),
        [this](const BusinessLoanFacility& loan, RegisterRow& row) {
            row.setRecordNumber(loan.loan_number);
            row.setCell(1,
                        loan.facility_purpose.isEmpty() ? loan.lender_name
                                                        : loan.lender_name + u'\n' + loan.facility_purpose);
            row.setCell(2, termsCell(loan));
            row.setCell(3, instalmentCell(loan));
            const bool open = loanOpen(loan);
            row.setStatusCell(4, remainingCell(loan), open ? QStringLiteral("#E11D48") : QStringLiteral("#059669"));
            if (open)
                row.setWidget(5, [this, loan] {
                    return dialog.rowButton(
                        kLoanPay, [this, loan] { repay(loan); }, 4);
                });
            else
                row.setCell(5, QStringLiteral("\u2713 Loan Cleared"));
        });
}

void BusinessLoansDialog::registerLoan()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    BusinessLoanFacility loan;
    loan.lender_name = form.edit(LoanField::Lender)->text().trimmed();
    loan.facility_purpose = form.edit(LoanField::Purpose)->text().trimmed();
    loan.principal_amount = form.number(LoanField::Principal)->value();
    loan.annual_interest_rate_percent = form.number(LoanField::Rate)->value();
    loan.tenor_months = form.whole(LoanField::Tenor)->value();
    loan.disbursement_method = form.list(LoanField::Channel)->currentText();
    loan.currency = dialog.currency();
    // The toast's instalment is the form's, worked out as the store works it.
    const double instalment =
        BusinessLoanFacility::instalmentOf(loan.principal_amount, loan.annual_interest_rate_percent, loan.tenor_months);
    JournalEntry journal;
    QString error;
    if (!dialog.store().registerBusinessLoanDisbursement(dialog.tenant(), loan, &journal, &error)) {
        dialog.refused(QStringLiteral("Loan Blocked"), error);
        return;
    }
    form.clearAfterWrite();
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(QStringLiteral("Loan Facility Registered \u2014 ") + loan.loan_number,
                  QStringLiteral("EMI %1 %2/mo \u00B7 Disbursed via %3")
                      .arg(dialog.currency(), moneyText(instalment), journal.entry_number));
}

void BusinessLoansDialog::repay(const BusinessLoanFacility& loan)
{
    if (!dialog.mayWrite())
        return;
    bool ok = false;
    const QString method = QInputDialog::getItem(
        &dialog, QStringLiteral("Pay Monthly Loan Installment \u2014 ") + loan.loan_number, repaymentQuestion(loan),
        {QStringLiteral("Bank Transfer"), QStringLiteral("M-Pesa"), QStringLiteral("Cash")}, 0, false, &ok);
    if (!ok)
        return;
    JournalEntry journal;
    ExpenseBill bill;
    QString error;
    if (!dialog.store().recordLoanInstallmentRepayment(dialog.tenant(), loan.id, method, &journal, &bill, &error)) {
        dialog.refused(QStringLiteral("Repayment Error"), error);
        return;
    }
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(QStringLiteral("Loan EMI Repaid \u2014 ") + loan.loan_number,
                  QStringLiteral("Principal GL ") + journal.entry_number + QStringLiteral(" \u00B7 Interest ")
                      + bill.ref_number);
}

} // namespace zuvenika

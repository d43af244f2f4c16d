/*
 * Lays out the business-loans register as constant tables and gathers them in
 * kBusinessLoansRegister. What the user enters passes through kLoanBindings into a
 * BusinessLoanFacility, which the register action posts through VaultCore; the columns read their
 * texts from the same type. Repayment takes another path: the row's loan goes to repayLoan, which
 * asks for a payment channel before it calls the store. loanOpen decides both the colour of the
 * remaining principal and whether a row still offers repayment, so the two agree.
 */
#include "pages/accounting/registers/BusinessLoansDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "ui/registers/RegisterDialog.h"


// clang-format off
namespace zuvenika {

namespace {

using Loan = BusinessLoanFacility;

// The enumerators follow the order of kLoanFields, and kLoanBindings uses them to name a field:
// Tenor is 4, the fifth entry there. A field moved or inserted in one list has to move in the
// other, or a value would end up in the wrong member.
enum class LoanField : int { Lender, Purpose, Principal, Rate, Tenor, Channel, Register };
constexpr RegisterChoice kLoanChannels[] = {{"Bank Transfer"}, {"M-Pesa"}};
// Cash can pay an instalment but is not offered for receiving a loan, so the two lists stay apart.
constexpr RegisterChoice kLoanRepayChannels[] = {{"Bank Transfer"}, {"M-Pesa"}, {"Cash"}};
constexpr RegisterAction kLoanRegister{.text = "  Register Disbursed Loan (FIN-LOAN)", .glyph = 0xF067};
constexpr RegisterAction kLoanPay{.text = "Pay Monthly EMI", .look = RegisterAction::Look::Primary, .name = "AccentBtn"};
// Rate, tenor and channel share the cell at row 1, column 3, so the first carries the label and
// the other two have captions. The tenor's minimum of 1 month rules out a loan without
// instalments, while a rate of 0 is accepted.
constexpr RegisterField kLoanFields[] = {
    {.kind = FieldKind::Text, .text = "Lender / Bank (KCB / Equity) *", .label = "Lender:", .name = "LoanLender", .row = 0,
     .column = 1, .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Facility Purpose (e.g. Delivery Van Chattel / Working Capital)", .label = "Purpose:",
     .name = "LoanPurpose", .row = 0, .column = 3, .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .label = "Principal:", .name = "LoanPrincipal", .row = 1, .column = 1, .minimum = 1000,
     .maximum = 999999999, .start = 600000, .groupDigits = true, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Number, .label = "Rate & Tenor:", .name = "LoanRate", .row = 1, .column = 3, .minimum = 0,
     .maximum = 120, .start = 16, .decimals = 2, .suffix = "% p.a.", .width = RegisterField::Width::Fixed},
    {.kind = FieldKind::Whole, .name = "LoanTenor", .row = 1, .column = 3, .minimum = 1, .maximum = 240, .start = 24,
     .suffix = " mos", .width = RegisterField::Width::Fixed, .caption = "Tenor"},
    {.kind = FieldKind::Choice, .name = "LoanChannel", .row = 1, .column = 3, .choices = kLoanChannels,
     .width = RegisterField::Width::Fixed, .caption = "Paid by"},
    // Beside the rate, tenor and channel the button would leave the lender no room: it takes the
    // row below them, at the right.
    {.kind = FieldKind::Action, .row = 2, .column = 3, .alignRight = true, .action = &kLoanRegister}};
constexpr int kLoanStretch[] = {1, 1, 3, 1};
// Currency has no field on the form; it comes from the register's side, so a new loan gets one
// without the user choosing it.
constexpr RecordBinding<Loan> kLoanBindings[] = {
    {LoanField::Lender, &Loan::lender_name}, {LoanField::Purpose, &Loan::facility_purpose},
    {LoanField::Principal, &Loan::principal_amount}, {LoanField::Rate, &Loan::annual_interest_rate_percent},
    {LoanField::Tenor, &Loan::tenor_months}, {LoanField::Channel, &Loan::disbursement_method},
    {RecordSource::Currency, &Loan::currency}};

// A loan with 0.05 or less owed is cleared.
bool loanOpen(const Loan& loan)
{
    // The margin keeps a rounding remainder from holding a loan open: with 0.04 left this is
    // false, with 0.06 it is true.
    return loan.outstandingPrincipal() > 0.05;
}

// Columns are counted from zero, and kLoanActions places the pay button in column 5, the Action
// column. A column inserted before it shifts that number.
constexpr RecordColumn<Loan> kLoanColumns[] = {
    {{"Loan #"}, {.member = &Loan::loan_number, .look = CellLook::Number}},
    {{"Lender & Purpose", ColumnFit::Stretch}, {.member = &Loan::lender_name, .joined = &Loan::facility_purpose, .separator = "\n"}},
    {{"Principal & Rate"}, {.text = [](const auto& l) {
        // One arg call fills all the places in a single pass, so a percent sign inside a value is
        // not taken for a placeholder. At a rate of 16 with 3 of 24 instalments paid, the second
        // line reads 16.0% p.a. · 3/24m.
        return QStringLiteral("%1 %2\n%3% p.a. \u00B7 %4/%5m")
            .arg(l.currency, moneyText(l.principal_amount, {.decimals = 0}), QString::number(l.annual_interest_rate_percent, 'f', 1),
                 QString::number(l.installments_paid), QString::number(l.tenor_months)); }}},
    {{"Monthly EMI"}, {.text = [](const auto& l) {
        return QStringLiteral("%1 %2/mo\n(Next Int: %1 %3)").arg(l.currency, moneyText(l.instalment()), moneyText(l.nextInstalment().interest)); }}},
    {{"Remaining Principal (2500)"}, {.text = [](const auto& l) { return l.currency + u' ' + moneyText(l.outstandingPrincipal()); },
                                      .look = CellLook::Status, .colourOf = [](const auto& l) { return loanOpen(l) ? "#E11D48" : "#059669"; }}},
    {.column = {"Action", ColumnFit::Actions}, .buttonMargin = 4}};

void repayLoan(RegisterDialog& d, const Loan& loan)
{
    // The split is worked out here only to word the question. The store is handed the loan's id
    // and the channel, not these amounts.
    const Loan::Split next = loan.nextInstalment();
    const QString method = d.askChoice(
        QStringLiteral("Pay Monthly Loan Installment \u2014 ") + loan.loan_number,
        QStringLiteral("Repay EMI %1 %2 (Principal %1 %3 + Interest %1 %4):")
            .arg(loan.currency, moneyText(next.due()), moneyText(next.principal), moneyText(next.interest)),
        kLoanRepayChannels);
    // An empty answer means no channel was chosen; leaving here posts nothing and refreshes
    // nothing.
    if (method.isEmpty())
        return;
    // The store fills both records: the principal is reported by the journal's number and the
    // interest by the bill's, which is why the closing message quotes one of each.
    JournalEntry journal;
    ExpenseBill bill;
    QString error;
    if (!d.face<VaultCore>().recordLoanInstallmentRepayment(d.tenant(), loan.id, method, &journal, &bill, &error)) {
        d.refused(QStringLiteral("Repayment Error"), error);
        return;
    }
    // Reached only after the store accepted the repayment; a refusal has already returned with its
    // error shown.
    d.changed(QStringLiteral("Loan EMI Repaid \u2014 ") + loan.loan_number,
              QStringLiteral("Principal GL ") + journal.entry_number + QStringLiteral(" \u00B7 Interest ") + bill.ref_number);
}

constexpr RecordAction<Loan> kLoanActions[] = {
    // The toast's instalment is the form's, worked out as the store works it.
    {.button = &kLoanRegister, .post = postWithDocument<&VaultCore::registerBusinessLoanDisbursement, &JournalEntry::entry_number>,
     .refusedTitle = "Loan Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Loan Facility Registered \u2014 %1", &Loan::loan_number},
     .doneDetail = {.madePosted = [](const RegisterDialog& d, const Loan& l, const QString& journal) {
         return QStringLiteral("EMI %1 %2/mo \u00B7 Disbursed via %3")
             .arg(d.currency(), moneyText(Loan::instalmentOf(l.principal_amount, l.annual_interest_rate_percent, l.tenor_months)), journal); }},
     .pageChanges = true},
    {.button = &kLoanPay, .column = 5, .offered = loanOpen, .doneText = "\u2713 Loan Cleared", .own = repayLoan}};

} // namespace

// The header's extern const declaration gives this object external linkage; a constexpr variable
// at namespace scope would otherwise stay private to this file. The tables it refers to are
// namespace-scope constants too, so they last as long as the program.
constexpr RecordRegister<Loan> kBusinessLoansRegister{
    .frame = {.title = "Business Loans, Chattel Mortgages & Asset-Finance Amortization (FIN-LOAN)", .minimum = {980, 650},
              // Wider where the screen allows, so lenders and purposes keep to a line and the placeholders show whole.
              .open = {1280, 680}, .opening = RegisterFrame::Opening::Screen,
              .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20}, .spacing = 12,
              .header = RegisterFrame::Header::CardTitle,
              .headerText = "Reducing-Balance Loan & Asset-Finance Amortization (Splits GL 2500 Principal vs GL 6900 Interest)",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kLoanFields, .spacing = 10,
                       .columnStretch = kLoanStretch, .keepWhole = true},
              .rowHeight = 50, .writeKey = "accounting.coa", .family = &FamilyRegistry::businessLoanFacilities},
    .columns = kLoanColumns, .form = kLoanBindings, .actions = kLoanActions, .shared = &VaultCore::sharedBusinessLoanFacilities};

} // namespace zuvenika

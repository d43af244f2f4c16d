// The business loans register opened from the accounting page and driven as a user would: a loan
// registered from the form with its row and toast, instalments repaid from a row through the
// prompt, a cleared loan, refusals with the store's text, a stored list that cannot be read, the
// rights of the chart, and the register as it shows with records.
#include "AccountingFixture.h"
#include "RawSqlite.h"
#include "RegisterCells.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/families/suppliers/BusinessLoanFacility.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/theme/Theme.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Used to recognise the dialog when it opens, by the helper below and by the rights test.
const QString kLoansTitle = QStringLiteral("Business Loans, Chattel Mortgages & Asset-Finance Amortization (FIN-LOAN)");
const QString kRegisterText = QStringLiteral("  Register Disbursed Loan (FIN-LOAN)");

// Runs the body on the open register. A failed check inside the body returns from the body alone,
// so the comparisons after the call still run.
void withLoans(AccountingFixture& f, const std::function<void(QDialog*)>& body)
{
    QVERIFY(f.withRegister(
        kLoansTitle, [&] { f.page().openBusinessLoansDialog(); }, body));
}

// Puts a loan in the store without the form, for tests that need a row to be there when the
// register opens. The loan is returned after the store call because callers take its id to record
// repayments.
BusinessLoanFacility storedLoan(AccountingFixture& f, const QString& lender, double principal, double rate, int tenor,
                                const QString& purpose = QString())
{
    BusinessLoanFacility loan;
    loan.lender_name = lender;
    loan.facility_purpose = purpose;
    loan.principal_amount = principal;
    loan.annual_interest_rate_percent = rate;
    loan.tenor_months = tenor;
    f.store().registerBusinessLoanDisbursement(AccountingFixture::kTenant, loan, nullptr, nullptr);
    return loan;
}

// Pays the first row's instalment, answering the prompt with the method; the prompt's title,
// question and offered methods are noted.
void payFirstRow(QDialog* d, const QString& method, QStringList* asked = nullptr)
{
    // The first row must still offer payment: a cleared loan has no widget in column 5, and this
    // line goes straight through the widget to its button.
    QTableView* table = registerTable(d);
    auto* button = qobject_cast<QPushButton*>(cellWidget(table, 0, 5)->findChild<QPushButton*>());
    QVERIFY(button);
    // Set up before the click, because the prompt is modal and click() does not return until it is
    // closed. Answering it after the click would never be reached.
    whenModalShowsWithin<QInputDialog>(d, [asked, method](QInputDialog* ask) {
        // Five entries are noted in a fixed order: title, question, methods joined by "|", the
        // index of the method first selected, and whether other text could be typed. The test that
        // passes a list compares them in this order.
        if (asked)
            *asked << ask->windowTitle() << ask->labelText() << ask->comboBoxItems().join(u'|')
                   << QString::number(ask->comboBoxItems().indexOf(ask->textValue()))
                   << (ask->isComboBoxEditable() ? "editable" : "fixed");
        ask->setTextValue(method);
        ask->accept();
    });
    button->click();
    // Lets queued events run before returning, so callers can read the toasts and the rebuilt row
    // straight away.
    QCoreApplication::processEvents();
}

// Reads the five text columns. Column 5 holds the action, a button or a text, and is checked
// apart.
QStringList rowCells(QDialog* d, int row = 0)
{
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << cellText(registerTable(d), row, c);
    return cells;
}

} // namespace

// Every test that opens the register works on a fixture of its own, which is why the numbers
// FIN-LOAN-0001, JRN-0001 and JRN-0002 can be written out in the expected texts.
class TstLoanRegister : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); } // as the program looks, for the shots

    void theFormStartsWithATypicalLoan()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        withLoans(f, [&](QDialog* d) {
            QVERIFY(d->minimumWidth() >= 980 && d->minimumHeight() >= 650);
            auto* principal = d->findChild<QDoubleSpinBox*>("LoanPrincipal");
            QCOMPARE(principal->value(), 600000.0);
            QCOMPARE(principal->minimum(), 1000.0);
            QCOMPARE(principal->prefix(), QStringLiteral("KES "));
            auto* rate = d->findChild<QDoubleSpinBox*>("LoanRate");
            QCOMPARE(rate->value(), 16.0);
            QCOMPARE(rate->maximum(), 120.0);
            QCOMPARE(rate->suffix(), QStringLiteral("% p.a."));
            auto* tenor = d->findChild<QSpinBox*>("LoanTenor");
            QCOMPARE(tenor->value(), 24);
            QCOMPARE(tenor->maximum(), 240);
            QCOMPARE(tenor->suffix(), QStringLiteral(" mos"));
            QCOMPARE(d->findChild<QComboBox*>("LoanChannel")->currentText(), QStringLiteral("Bank Transfer"));
            // The closing asterisk marks the lender as a field that must be filled; a blank one is
            // refused in refusalsShowTheStoresText.
            QVERIFY(d->findChild<QLineEdit*>("LoanLender")->placeholderText().endsWith(QStringLiteral(" *")));
            QTableView* table = registerTable(d);
            // Five text columns and the action column; rowCells and payFirstRow depend on this
            // layout.
            QCOMPARE(columnCount(table), 6);
            QCOMPARE(headerText(table, 4), QStringLiteral("Remaining Principal (2500)"));
            QCOMPARE(rowCount(table), 0);
        });
    }

    // Registered from the form, then its first instalment repaid by cash from the row.
    void aLoanIsRegisteredAndRepaid()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QStringList registered, repaid, asked, rowAfterRegister, rowAfterRepay;
        QString lenderAfter, purposeAfter;
        double principalAfter = 0;
        withLoans(f, [&](QDialog* d) {
            // The spaces around the name are there to be trimmed: the stored loan and the row are
            // both expected without them.
            d->findChild<QLineEdit*>("LoanLender")->setText(QStringLiteral("  KCB Asset Finance "));
            d->findChild<QLineEdit*>("LoanPurpose")->setText(QStringLiteral("Delivery Van Chattel"));
            buttonWithText(d, kRegisterText)->click();
            registered = toastTextsOn(d);
            lenderAfter = d->findChild<QLineEdit*>("LoanLender")->text();
            purposeAfter = d->findChild<QLineEdit*>("LoanPurpose")->text();
            principalAfter = d->findChild<QDoubleSpinBox*>("LoanPrincipal")->value();
            rowAfterRegister = rowCells(d);
            QVERIFY(cellBold(registerTable(d), 0, 4));
            QCOMPARE(cellColour(registerTable(d), 0, 4), QColor("#E11D48"));
            // Without this the registration's toasts would still be on the dialog and be read
            // again as part of the repayment's.
            clearToastsOn(d);
            payFirstRow(d, QStringLiteral("Cash"), &asked);
            repaid = toastTextsOn(d);
            rowAfterRepay = rowCells(d);
        });
        const BusinessLoanFacility loan = f.store().getBusinessLoanFacilities(AccountingFixture::kTenant).front();
        QCOMPARE(loan.lender_name, QStringLiteral("KCB Asset Finance"));
        QCOMPARE(loan.disbursement_method, QStringLiteral("Bank Transfer"));
        // The instalment is the level payment for 600,000 at 16 / 12 = 1.3333% a month over 24
        // months: 8,000 / (1 - 1.013333^-24) = 29,377.87.
        QCOMPARE(registered,
                 QStringList({QString::fromUtf8("Loan Facility Registered — FIN-LOAN-0001"),
                              QString::fromUtf8("EMI KES 29,377.87/mo · Disbursed via JRN-0001")}));
        QVERIFY(lenderAfter.isEmpty());
        QVERIFY(purposeAfter.isEmpty());
        QCOMPARE(principalAfter, 600000.0);
        QCOMPARE(rowAfterRegister,
                 QStringList({"FIN-LOAN-0001", "KCB Asset Finance\nDelivery Van Chattel",
                              QString::fromUtf8("KES 600,000\n16.0% p.a. · 0/24m"),
                              "KES 29,377.87/mo\n(Next Int: KES 8,000.00)", "KES 600,000.00"}));
        // The first month's interest is 600,000 x 16% / 12 = 8,000.00, which leaves 29,377.87 -
        // 8,000.00 = 21,377.87 for principal. The "0" says that Bank Transfer, the first method,
        // is selected to begin with, and "fixed" that no other can be typed.
        QCOMPARE(asked,
                 QStringList({QString::fromUtf8("Pay Monthly Loan Installment — FIN-LOAN-0001"),
                              "Repay EMI KES 29,377.87 (Principal KES 21,377.87 + Interest KES 8,000.00):",
                              "Bank Transfer|M-Pesa|Cash", "0", "fixed"}));
        // One repayment leaves a single bill, for the interest. The principal is posted as a
        // journal entry, JRN-0002, after the disbursement's JRN-0001.
        const QList<ExpenseBill> bills = f.store().getExpensesAndBills(AccountingFixture::kTenant, QString());
        QCOMPARE(bills.size(), 1);
        // The prompt was answered with Cash, so the bill is paid from account 1000 although the
        // loan itself was disbursed by bank transfer.
        QCOMPARE(bills.front().paid_from_account_code, QStringLiteral("1000"));
        QCOMPARE(repaid,
                 QStringList({QString::fromUtf8("Loan EMI Repaid — FIN-LOAN-0001"),
                              QString::fromUtf8("Principal GL JRN-0002 · Interest ") + bills.front().ref_number}));
        QCOMPARE(rowAfterRepay.value(2), QString::fromUtf8("KES 600,000\n16.0% p.a. · 1/24m"));
        // The next interest is reckoned on what is still owed: 600,000 - 21,377.87 = 578,622.13,
        // and 578,622.13 x 16% / 12 = 7,714.96.
        QCOMPARE(rowAfterRepay.value(3), QStringLiteral("KES 29,377.87/mo\n(Next Int: KES 7,714.96)"));
        QCOMPARE(rowAfterRepay.value(4), QStringLiteral("KES 578,622.13"));
    }

    // Rate 0 posts no bill, so the toast's interest reference is empty; a one-month loan clears at
    // once, its row then green and offering nothing.
    void repaymentsAtTheEdges_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("tenor");
        QTest::addColumn<bool>("billed");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("action");
        // Without interest the instalment is 120,000 / 12 = 10,000, all of it principal, so
        // 110,000 remains. A row with no action text is one that still has its pay button.
        QTest::newRow("rate 0") << 0.0 << 12 << false << "KES 110,000.00"
                                << "";
        // One month at 12% a year is 1% or KES 1,200 of interest, which is billed, and the single
        // instalment repays the whole 120,000.
        QTest::newRow("tenor of 1") << 12.0 << 1 << true << "KES 0.00" << QString::fromUtf8("✓ Loan Cleared");
    }
    void repaymentsAtTheEdges()
    {
        QFETCH(double, rate);
        QFETCH(int, tenor);
        QFETCH(bool, billed);
        QFETCH(QString, remaining);
        QFETCH(QString, action);
        AccountingFixture f;
        QVERIFY(f.open());
        storedLoan(f, QStringLiteral("Equity Bank"), 120000, rate, tenor);
        QStringList seen, row;
        QString actionCell;
        QColor colour;
        // Starts as true so that the cleared loan passes only if the body really found no widget
        // in the action cell.
        bool offersPay = true;
        withLoans(f, [&](QDialog* d) {
            payFirstRow(d, QStringLiteral("M-Pesa"));
            seen = toastTextsOn(d);
            row = rowCells(d);
            QTableView* table = registerTable(d);
            actionCell = cellText(table, 0, 5);
            colour = cellColour(table, 0, 4);
            offersPay = cellWidget(table, 0, 5) != nullptr;
        });
        const QList<ExpenseBill> bills = f.store().getExpensesAndBills(AccountingFixture::kTenant, QString());
        QCOMPARE(bills.size(), billed ? 1 : 0);
        // Read as the second toast text, after the title. When nothing was billed the line must
        // end right after "Interest ", with no reference made up for it.
        QCOMPARE(seen.value(1),
                 QString::fromUtf8("Principal GL JRN-0002 · Interest ")
                     + (billed ? bills.front().ref_number : QString()));
        QCOMPARE(row.value(4), remaining);
        QCOMPARE(actionCell, action);
        // The button and the cleared text exclude each other, and the colour of the remaining
        // principal follows the same split: red while something is owed, green at zero.
        QCOMPARE(offersPay, action.isEmpty());
        QCOMPARE(colour, QColor(action.isEmpty() ? "#E11D48" : "#059669"));
        if (rate == 0)
            QVERIFY(row.value(3).endsWith(QStringLiteral("(Next Int: KES 0.00)")));
    }

    void refusalsShowTheStoresText_data()
    {
        QTest::addColumn<bool>("repayment");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("a blank lender") << false << "Loan Blocked"
                                        << "Enter lender institution name and loan principal amount.";
        QTest::newRow("an interest bill not saved") << true << "Repayment Error"
                                                    << "Could not save the bill; nothing was changed.";
    }
    void refusalsShowTheStoresText()
    {
        QFETCH(bool, repayment);
        QFETCH(QString, title);
        QFETCH(QString, text);
        AccountingFixture f;
        QVERIFY(f.open());
        if (repayment) {
            // The rate must be above 0 for this case: 12% on 120,000 gives KES 1,200 of interest
            // in the first month, hence a bill to save. The loan goes in before the trigger is
            // made, so that its own registration is not disturbed.
            storedLoan(f, QStringLiteral("Equity Bank"), 120000, 12, 12);
            // A trigger is stored in the database itself, so it also acts on the store's inserts.
            // It aborts each new row in expenses_bills, which makes the interest bill fail in the
            // middle of a repayment.
            QVERIFY(RawSqlite(f.dbPath())
                        .exec("CREATE TRIGGER fault BEFORE INSERT ON expenses_bills BEGIN SELECT RAISE(ABORT, "
                              "'fault'); END;"));
        }
        QStringList seen, row;
        QString purposeAfter;
        withLoans(f, [&](QDialog* d) {
            if (repayment) {
                payFirstRow(d, QStringLiteral("Cash"));
            } else {
                d->findChild<QLineEdit*>("LoanLender")->setText(QStringLiteral("   "));
                // Filled in so that there is something to lose: the purpose must still be in the
                // form after the refusal.
                d->findChild<QLineEdit*>("LoanPurpose")->setText(QStringLiteral("Working Capital"));
                buttonWithText(d, kRegisterText)->click();
                purposeAfter = d->findChild<QLineEdit*>("LoanPurpose")->text();
            }
            seen = toastTextsOn(d);
            if (repayment)
                row = rowCells(d);
        });
        QCOMPARE(seen, QStringList({title, text}));
        if (repayment) {
            // The repayment is refused as a whole. Neither the row nor the stored loan counts an
            // instalment, although it was the interest bill alone that could not be saved.
            QCOMPARE(row.value(2), QString::fromUtf8("KES 120,000\n12.0% p.a. · 0/12m"));
            QCOMPARE(f.store().getBusinessLoanFacilities(AccountingFixture::kTenant).front().installments_paid, 0);
        } else {
            QCOMPARE(purposeAfter, QStringLiteral("Working Capital"));
            QVERIFY(f.store().getBusinessLoanFacilities(AccountingFixture::kTenant).empty());
        }
    }

    void unreadableListIsSaid()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // The list is kept under a key of its own for each tenant, and the toast is expected to
        // name that key.
        const QString key = "business_loan_facilities_" + AccountingFixture::kTenant;
        QVERIFY(f.store().setSecret(key, "{not json"));
        QStringList seen;
        // Starts as true, so the check at the end passes only if the body ran and found the button
        // disabled.
        bool registerEnabled = true;
        withLoans(f, [&](QDialog* d) {
            // Gives the event loop a moment, so that a toast shown just after the dialog opens is
            // there to be read.
            QTest::qWait(20);
            seen = toastTextsOn(d);
            registerEnabled = buttonWithText(d, kRegisterText)->isEnabled();
        });
        QCOMPARE(seen.value(0), QStringLiteral("Records unreadable"));
        QVERIFY(seen.value(1).contains(QStringLiteral("business_loan_facilities_")));
        QVERIFY(!registerEnabled);
        // The unreadable text must still be there as it was: opening the register may not replace
        // it with an empty list, which would lose what could yet be recovered.
        QCOMPARE(f.store().getSecret(key), QStringLiteral("{not json"));
    }

    void rightsOfTheChart_data() { addRegisterRightsRows(); }
    void rightsOfTheChart()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // A loan still owed is needed so that the row has a pay button, whose state is checked
        // along with the form's.
        storedLoan(f, QStringLiteral("Equity Bank"), 120000, 12, 12);
        checkRegisterRights(
            f, QStringLiteral("accounting.coa"), kLoansTitle, [&] { f.page().openBusinessLoansDialog(); },
            [&](QDialog* d, bool writes) {
                QCOMPARE(buttonWithText(d, kRegisterText)->isEnabled(), writes);
                QWidget* pay = cellWidget(registerTable(d), 0, 5);
                QVERIFY(pay);
                QCOMPARE(pay->findChild<QPushButton*>()->isEnabled(), writes);
            });
    }

    // With a loan part repaid, a cleared one and a new one, at the size it opens at and on a
    // 1366 x 768 screen, and the repayment prompt over it: nothing cut, no button off the window.
    void showsWholeWithRecords_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QString>("file");
        // A default QSize is not valid, which the test takes as leaving the dialog at the size it
        // opens at.
        QTest::newRow("default") << QSize() << false << "accounting_loans.png";
        QTest::newRow("1366") << QSize(1366, 768) << false << "accounting_loans_1366.png";
        QTest::newRow("repayment prompt") << QSize() << true << "accounting_loans_prompt.png";
    }
    void showsWholeWithRecords()
    {
        QFETCH(QSize, size);
        QFETCH(bool, prompt);
        QFETCH(QString, file);
        AccountingFixture f;
        QVERIFY(f.open());
        // Three of 24 instalments are repaid below, which makes this the part repaid loan.
        const BusinessLoanFacility van = storedLoan(f, QStringLiteral("KCB Asset Finance"), 600000, 16, 24,
                                                    QStringLiteral("Delivery Van Chattel (KDM 412T)"));
        for (int i = 0; i < 3; ++i)
            f.store().recordLoanInstallmentRepayment(AccountingFixture::kTenant, van.id, "Bank Transfer", nullptr,
                                                     nullptr, nullptr);
        // With a tenor of one month, the single repayment clears this loan. It is stored between
        // the two unpaid ones, so the first row offers payment whether the list runs from the
        // newest or the oldest.
        const BusinessLoanFacility oven = storedLoan(f, QStringLiteral("Equity Bank Kenya"), 85000, 14, 1,
                                                     QStringLiteral("Bakery Oven Working Capital"));
        f.store().recordLoanInstallmentRepayment(AccountingFixture::kTenant, oven.id, "M-Pesa", nullptr, nullptr,
                                                 nullptr);
        storedLoan(f, QStringLiteral("NCBA Bank Kenya"), 2400000, 13.5, 60);
        AccountingPage& page = f.page();
        page.resize(1112, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Holds a text until a check has run, so a dialog or prompt that never appeared fails the
        // last comparison and does not pass as one with nothing cut.
        QString cut = QStringLiteral("not shown");
        withLoans(f, [&](QDialog* d) {
            if (size.isValid()) {
                d->move(0, 0);
                d->resize(size);
            }
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QTest::qWait(150);
            if (prompt) {
                // Prepared before the click below, which blocks while the prompt is open. The
                // checks and the picture are therefore made from inside this callback.
                whenModalShowsWithin<QInputDialog>(d, [&](QInputDialog* ask) {
                    QVERIFY(QTest::qWaitForWindowExposed(ask));
                    QTest::qWait(100);
                    cut = firstCutControl(ask);
                    // The second check runs only when the first found nothing, so that the name of
                    // a cut control is not overwritten.
                    if (cut.isEmpty())
                        cut = firstButtonOutside(ask);
                    QVERIFY(saveShotIfAsked(grabAsShown(ask), file));
                    // Closes the prompt without choosing a method, which lets the blocked click
                    // return.
                    ask->reject();
                });
                cellWidget(registerTable(d), 0, 5)->findChild<QPushButton*>()->click();
                // In this case the prompt is what was measured; going on would replace its result
                // with the register's.
                return;
            }
            cut = firstCutControl(d);
            if (cut.isEmpty())
                cut = firstButtonOutside(d);
            QVERIFY(saveShotIfAsked(grabAsShown(d), file));
        });
        QCOMPARE(cut, QString());
    }
};

ZUVENIKA_TEST_MAIN(TstLoanRegister)
#include "tst_loanregister.moc"

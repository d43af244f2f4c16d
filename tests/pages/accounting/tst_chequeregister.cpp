// The post-dated cheque register opened from the accounting page and driven as a user would: the
// rows and the matured mark, logging, clearing either way with what it leaves in the books, the
// bounce and its fee, a row settled since the table was filled, and the rights of the chart.
#include "PayoutAnswers.h"
#include "AccountingFixture.h"
#include "LedgerBalances.h"
#include "RegisterCells.h"
#include "TestRegistry.h"

#include "store/customers/Customer.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/finance/PostDatedChequeRecord.h"
#include "store/ledger/StatementLine.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Cheques, and the invoices or bills they settle, are put into the store first; the register is
// then opened and its buttons clicked, and the tests compare toasts, cells, stored records and
// account balances. savedCheque has to run before withCheques for its row to be in the table, and
// answerFee before the click that brings up the fee prompt. Texts read while the dialog is open
// are mostly copied to locals and checked after it closes. Each test opens its own fixture, which
// is why the first cheque can be expected as PDC-0001.
const QString kChequeTitle = QStringLiteral("Post-Dated Cheques (PDC-XXXX) & Bank Clearing / Bounce Register");

// An empty status leaves the record's own default in place. The returned record carries the id by
// which aRowSettledSinceTheFillIsRefused clears the cheque behind the dialog's back.
PostDatedChequeRecord savedCheque(AccountingFixture& f, const QString& direction, const QString& party, double amount,
                                  const QString& maturity, const QString& status = QString())
{
    PostDatedChequeRecord c;
    c.direction = direction;
    c.party_name = party;
    c.bank_name = QStringLiteral("KCB Bank Kenya");
    c.cheque_number = QStringLiteral("004192");
    c.maturity_date = maturity;
    c.amount = amount;
    if (!status.isEmpty())
        c.status = status;
    f.store().upsertPostDatedCheque(AccountingFixture::kTenant, c);
    return c;
}

// The QVERIFY fails the test when the register did not show, since the checks inside body would
// then never have run.
void withCheques(AccountingFixture& f, const std::function<void(QDialog*)>& body)
{
    QVERIFY(f.withRegister(
        kChequeTitle, [&] { f.page().openPostDatedChequesDialog(); }, body));
}

// Column 5 holds the buttons of an open cheque and plain text once it is settled. Null covers both
// a cell without a widget and a cell without that button, so maturedMark can use the result as a
// yes or no; other callers need a row that is still open. The match is on the whole caption, with
// its leading space.
QPushButton* rowAction(QDialog* d, int row, const QString& text)
{
    QWidget* cell = cellWidget(registerTable(d), row, 5);
    if (!cell)
        return nullptr;
    for (QPushButton* b : cell->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Answers the fee prompt with the fee, once it shows.
void answerFee(QObject* context, double fee, QString* label = nullptr)
{
    // The fee and the pointer are captured by value because the handler runs after this function
    // has returned. The string that label points to must still exist when the prompt shows.
    whenModalShowsWithin<QInputDialog>(context, [fee, label](QInputDialog* box) {
        if (label)
            *label = box->labelText();
        box->setDoubleValue(fee);
        box->accept();
    });
}

// The invoice is tied to its customer by the customer_id in the metadata, while the customer name
// is fixed, so callers pass the id of a customer of that name. The id goes into the JSON as it is
// and must hold no quotes or backslashes.
FinancialDocument savedInvoice(AccountingFixture& f, const QString& number, double total, const QString& customerId)
{
    FinancialDocument d;
    d.id = QStringLiteral("id-") + number;
    d.local_uuid = d.id;
    d.tenant_id = AccountingFixture::kTenant;
    d.doc_type = QStringLiteral("invoice");
    d.doc_number = number;
    d.status = QStringLiteral("unpaid");
    d.subtotal = d.grand_total = total;
    d.customer_name = QStringLiteral("Deni Wanjiru");
    DocumentLineItem line;
    line.name = QStringLiteral("Goods");
    line.unit_price = total;
    d.line_items = {line};
    d.created_at = d.updated_at = QStringLiteral("2026-03-01T10:00:00.000Z");
    d.metadata = QStringLiteral("{\"customer_id\":\"%1\"}").arg(customerId);
    f.store().saveDocument(d, false);
    return d;
}

double statementDue(AccountingFixture& f, const Customer& c)
{
    // The -1 remains if the statement writes no total, which keeps that case apart from a customer
    // who owes nothing.
    double due = -1;
    f.store().buildCustomerStatement(AccountingFixture::kTenant, c, nullptr, nullptr, &due);
    return due;
}

FinancialDocument storedDoc(AccountingFixture& f, const QString& number)
{
    for (const FinancialDocument& d : f.store().getDocuments(AccountingFixture::kTenant, QString()))
        if (d.doc_number == number)
            return d;
    // A number that is not stored gives a default-built document and no error, so callers have to
    // check a value that tells the two apart.
    return {};
}

// "code=amount code=amount" as read by nonZeroBalances, by code.
QMap<QString, double> balancesByCode(const QString& balances)
{
    // For example "1010=-10000 2000=-9000" becomes 1010 → -10000 and 2000 → -9000. Accounts at
    // zero are not in the text; QMap::value() gives 0 for them, so differences can be taken
    // without first checking that the code is there.
    QMap<QString, double> out;
    for (const QString& pair : balances.split(u' ', Qt::SkipEmptyParts))
        out.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1).toDouble());
    return out;
}

} // namespace

class TstChequeRegister : public QObject
{
    Q_OBJECT

private slots:
    // The rows take 2026-03-10 as the current day: a cheque maturing that day is already matured,
    // and one maturing the day after is not. Text that is no date is shown as it stands and gets
    // no mark. A banked cheque still counts as open and keeps its buttons, while a bounced one
    // loses both the mark and the buttons, however old it is.
    void maturedMark_data()
    {
        QTest::addColumn<QString>("maturity");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("amber");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("maturing today") << "2026-03-10"
                                        << "pending"
                                        << "2026-03-10 (MATURED)" << true << true;
        QTest::newRow("not yet due") << "2026-03-11"
                                     << "pending"
                                     << "2026-03-11" << false << true;
        QTest::newRow("not a date") << "soon"
                                    << "pending"
                                    << "soon" << false << true;
        QTest::newRow("banked is open") << "2026-03-01"
                                        << "banked"
                                        << "2026-03-01 (MATURED)" << true << true;
        QTest::newRow("bounced is never matured") << "2026-03-01"
                                                  << "bounced"
                                                  << "2026-03-01" << false << false;
    }
    void maturedMark()
    {
        QFETCH(QString, maturity);
        QFETCH(QString, status);
        QFETCH(QString, shown);
        QFETCH(bool, amber);
        QFETCH(bool, buttons);
        AccountingFixture f;
        QVERIFY(f.open());
        savedCheque(f, QStringLiteral("outgoing_supplier"), QStringLiteral("Mombasa Traders"), 1000, maturity, status);
        withCheques(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("PDC-0001"));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("[OUTGOING] Mombasa Traders"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KCB Bank Kenya \u00B7 #004192"));
            QCOMPARE(cellText(t, 0, 3), shown);
            // Comparing the two truth values checks both ways: amber must be there on a matured
            // row and must be absent on the others.
            QCOMPARE(cellColour(t, 0, 3) == QColor(QStringLiteral("#D97706")), amber);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("KES 1,000.00 \u00B7 ") + status.toUpper());
            QCOMPARE(bool(rowAction(d, 0, QStringLiteral(" Clear"))), buttons);
            QCOMPARE(bool(rowAction(d, 0, QStringLiteral(" Bounce"))), buttons);
            if (!buttons)
                QCOMPARE(cellText(t, 0, 5), QStringLiteral("Dishonoured"));
        });
    }

    // The blank number is two spaces, so it counts as missing only if the form trims it. In the
    // second row the spaces around 004192 must be gone from both the toast and the record. The
    // test sets no maturity, so 2026-03-24 is the form's own default, 14 days after 2026-03-10.
    void logging_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("only the party") << "  "
                                        << QStringList({"Missing Details", "Enter Party Name and Cheque Number."});
        QTest::newRow("party and number") << " 004192 "
                                          << QStringList({QString::fromUtf8("Post-Dated Cheque Logged — PDC-0001"),
                                                          QString::fromUtf8("Equity Bank Kenya #004192 · Maturity "
                                                                            "2026-03-24")});
    }
    void logging()
    {
        QFETCH(QString, number);
        QFETCH(QStringList, toasts);
        AccountingFixture f;
        QVERIFY(f.open());
        QStringList seen;
        QString partyAfter;
        // The start values differ from the 1 and 12,500 expected below, so a body that broke off
        // early cannot pass for a form that kept its entries.
        int directionAfter = -1;
        double amountAfter = 0;
        withCheques(f, [&](QDialog* d) {
            // Index 1 is the outgoing direction, as the stored record shows below, and index 1 of
            // the banks is the Equity Bank Kenya named in the toast.
            d->findChild<QComboBox*>("ChequeDirection")->setCurrentIndex(1);
            d->findChild<QComboBox*>("ChequeBank")->setCurrentIndex(1);
            d->findChild<QLineEdit*>("ChequeParty")->setText(QStringLiteral(" Mombasa Traders "));
            d->findChild<QLineEdit*>("ChequeNumber")->setText(number);
            d->findChild<QDoubleSpinBox*>("ChequeAmount")->setValue(12500);
            buttonWithText(d, QStringLiteral("  Log Post-Dated Cheque"))->click();
            seen = toastTextsOn(d);
            // The form is read after the click. A logged cheque clears the party, ready for the
            // next one, while direction and amount stay; a refused one leaves the party exactly as
            // typed, spaces included, so nothing has to be entered again.
            partyAfter = d->findChild<QLineEdit*>("ChequeParty")->text();
            directionAfter = d->findChild<QComboBox*>("ChequeDirection")->currentIndex();
            amountAfter = d->findChild<QDoubleSpinBox*>("ChequeAmount")->value();
        });
        QCOMPARE(seen, toasts);
        const std::vector<PostDatedChequeRecord> stored = f.store().getPostDatedCheques(AccountingFixture::kTenant);
        // Counts the stored records as well as checking the toasts, so a refusal that still wrote
        // a cheque would be caught.
        QCOMPARE(int(stored.size()), number.trimmed().isEmpty() ? 0 : 1);
        QCOMPARE(directionAfter, 1);
        QCOMPARE(amountAfter, 12500.0);
        if (stored.empty()) {
            QCOMPARE(partyAfter, QStringLiteral(" Mombasa Traders "));
            return;
        }
        QVERIFY(partyAfter.isEmpty());
        QCOMPARE(stored.front().direction, QStringLiteral("outgoing_supplier"));
        QCOMPARE(stored.front().party_name, QStringLiteral("Mombasa Traders"));
        QCOMPARE(stored.front().cheque_number, QStringLiteral("004192"));
        QCOMPARE(stored.front().amount, 12500.0);
    }

    // A customer's cheque is money received on what they owe: the invoice and the statement both
    // fall by it.
    void clearingAnIncomingChequeRepaysTheDebt()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        Customer deni;
        deni.id = QStringLiteral("cust-deni");
        deni.tenant_id = AccountingFixture::kTenant;
        deni.name = QStringLiteral("Deni Wanjiru");
        QVERIFY(f.store().upsertCustomer(deni, false));
        savedInvoice(f, QStringLiteral("INV-0001"), 8000, deni.id);
        // Taken before the cheque is cleared, so the check further down measures only the fall of
        // 5,000 that clearing brings.
        const double dueBefore = statementDue(f, deni);
        // The cheque names the customer by party name alone, so the payment has to find its way to
        // the invoice from that name.
        savedCheque(f, QStringLiteral("incoming_customer"), deni.name, 5000, QStringLiteral("2026-03-20"));
        QStringList seen;
        QString status;
        withCheques(f, [&](QDialog* d) {
            rowAction(d, 0, QStringLiteral(" Clear"))->click();
            seen = toastTextsOn(d);
            status = cellText(registerTable(d), 0, 4);
            QCOMPARE(cellText(registerTable(d), 0, 5), QStringLiteral("Cleared"));
            QCOMPARE(cellColour(registerTable(d), 0, 4), QColor(QStringLiteral("#059669")));
        });
        // The receipt's number is not known in advance. It is read from the cleared cheque and
        // then used to build the toast and status text expected below.
        const QString receipt = f.store().getPostDatedCheques(AccountingFixture::kTenant).front().linked_doc_number;
        QVERIFY(!receipt.isEmpty());
        QCOMPARE(seen,
                 QStringList({QString::fromUtf8("Cheque Cleared — PDC-0001"), QStringLiteral("Posted ") + receipt}));
        QCOMPARE(status, QString::fromUtf8("KES 5,000.00 · CLEARED (%1)").arg(receipt));
        QCOMPARE(statementDue(f, deni), dueBefore - 5000);
        // 8,000 invoiced less the 5,000 cheque leaves 3,000, so the invoice itself was paid down
        // and not only the customer's statement.
        QCOMPARE(documentBalanceDue(storedDoc(f, QStringLiteral("INV-0001"))), 3000.0);
    }

    // A cheque to a supplier pays the open bills oldest first; only what they leave is an expense.
    void clearingAnOutgoingChequePaysTheBills()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        const Vendor v = f.vendor(QStringLiteral("Mombasa Traders"));
        const ExpenseBill older = f.bill(v.name, 6000, QStringLiteral("unpaid"), [&](ExpenseBill& b) {
            // The bills are linked to the supplier by id as well as by name; the vendor statement
            // below must count both, 6,000 + 3,000 = 9,000.
            b.vendor_id = v.id;
            b.expense_date = QStringLiteral("2026-02-01");
        });
        const ExpenseBill newer =
            f.bill(v.name, 3000, QStringLiteral("unpaid"), [&](ExpenseBill& b) { b.vendor_id = v.id; });
        // Taken after the bills are stored, so that whatever they posted drops out of the
        // differences and only the cheque's own postings are left.
        const QString before = nonZeroBalances(f.store(), AccountingFixture::kTenant);
        double closing = -1;
        f.store().buildVendorStatement(AccountingFixture::kTenant, v, nullptr, nullptr, &closing);
        QCOMPARE(closing, 9000.0);
        // The cheque is 1,000 more than the 9,000 owed, so one clearing both pays the bills and
        // leaves a remainder to be booked as an expense.
        savedCheque(f, QStringLiteral("outgoing_supplier"), v.name, 10000, QStringLiteral("2026-03-20"));
        QStringList seen;
        withCheques(f, [&](QDialog* d) {
            rowAction(d, 0, QStringLiteral(" Clear"))->click();
            seen = toastTextsOn(d);
        });
        // The bank account starts with nothing in it, so paying 10,000 takes it to -10,000 and the
        // toast has to say so after the usual text.
        QCOMPARE(seen, QStringList({QString::fromUtf8("Cheque Cleared — PDC-0001"), "Posted to Bank ledger." + PayoutAnswers::belowZero("Business Bank Account (Checking)", -10000)}));
        QCOMPARE(f.storedBill(older.id).status, QStringLiteral("paid"));
        QCOMPARE(f.storedBill(newer.id).status, QStringLiteral("paid"));
        int expenses = 0;
        // Only expenses on account 5000 count as the remainder: 10,000 - 6,000 - 3,000 = 1,000.
        // Counting them also catches a remainder that was split or posted twice.
        for (const ExpenseBill& b :
             f.store().getExpensesAndBills(AccountingFixture::kTenant, QStringLiteral("expense")))
            if (b.expense_account_code == QLatin1String("5000")) {
                ++expenses;
                QCOMPARE(b.total_amount, 1000.0);
            }
        QCOMPARE(expenses, 1);
        const QMap<QString, double> was = balancesByCode(before);
        const QMap<QString, double> now = balancesByCode(nonZeroBalances(f.store(), AccountingFixture::kTenant));
        // The bank falls by the whole cheque, but payables (2000) only by the 9,000 that was
        // billed; the other 1,000 is the expense found above.
        QCOMPARE(now.value("1010") - was.value("1010"), -10000.0);
        QCOMPARE(now.value("2000") - was.value("2000"), -9000.0);
        f.store().buildVendorStatement(AccountingFixture::kTenant, v, nullptr, nullptr, &closing);
        // closing still held 9,000 from the first statement, so a zero here can only have been
        // written by the second call.
        QCOMPARE(closing, 0.0);
    }

    void bounceBillsTheFee_data()
    {
        QTest::addColumn<double>("fee");
        QTest::addColumn<bool>("invoiced");
        QTest::newRow("a fee of 2,500") << 2500.0 << true;
        QTest::newRow("no fee") << 0.0 << false;
    }
    void bounceBillsTheFee()
    {
        QFETCH(double, fee);
        QFETCH(bool, invoiced);
        AccountingFixture f;
        QVERIFY(f.open());
        savedCheque(f, QStringLiteral("incoming_customer"), QStringLiteral("Deni Wanjiru"), 4000,
                    QStringLiteral("2026-03-20"));
        QStringList seen;
        QString label;
        QString row;
        withCheques(f, [&](QDialog* d) {
            // Set up before the click, because the prompt opens while the click is being handled
            // and the toasts are read as soon as the click returns.
            answerFee(d, fee, &label);
            rowAction(d, 0, QStringLiteral(" Bounce"))->click();
            seen = toastTextsOn(d);
            row = cellText(registerTable(d), 0, 5);
            QCOMPARE(cellColour(registerTable(d), 0, 4), QColor(QStringLiteral("#DC2626")));
        });
        QCOMPARE(label, QStringLiteral("Optional bank dishonoured cheque fee (KES) to bill back to Deni Wanjiru:"));
        QCOMPARE(row, QStringLiteral("Dishonoured"));
        const PostDatedChequeRecord c = f.store().getPostDatedCheques(AccountingFixture::kTenant).front();
        QCOMPARE(c.status, QStringLiteral("bounced"));
        QCOMPARE(seen.value(0), QString::fromUtf8("Cheque Marked BOUNCED — PDC-0001"));
        if (invoiced)
            QCOMPARE(seen.value(1), QStringLiteral("Re-opened Deni Invoice ") + c.linked_doc_number);
        else
            QCOMPARE(seen.value(1), QStringLiteral("Logged in Security Audit Trail."));
        // The cheque's linked number is that of the invoice for the fee. A fee of zero must leave
        // it empty, so that no invoice is raised for nothing.
        QCOMPARE(c.linked_doc_number.isEmpty(), !invoiced);
    }

    // The row was filled before the cheque was settled elsewhere: the record changed, the user is
    // told so, nothing is posted, and the table shows what is stored now.
    void aRowSettledSinceTheFillIsRefused_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("action");
        QTest::newRow("clear again") << "incoming_customer"
                                     << " Clear";
        QTest::newRow("bounce a cleared outgoing cheque") << "outgoing_supplier"
                                                          << " Bounce";
    }
    void aRowSettledSinceTheFillIsRefused()
    {
        QFETCH(QString, direction);
        QFETCH(QString, action);
        AccountingFixture f;
        QVERIFY(f.open());
        const PostDatedChequeRecord c =
            savedCheque(f, direction, QStringLiteral("Mombasa Traders"), 3000, QStringLiteral("2026-03-20"));
        QString balances;
        QStringList seen;
        QString after;
        withCheques(f, [&](QDialog* d) {
            // The button is fetched while the cheque is still open. The store then settles the
            // cheque without the dialog knowing, which leaves a live button on an outdated row. A
            // refill may delete the button, so it is not used again after the click.
            QPushButton* stale = rowAction(d, 0, action);
            QVERIFY(f.store().clearPostDatedCheque(AccountingFixture::kTenant, c.id, nullptr));
            // Taken after the clearing, which posts entries of its own, so any later difference
            // could come only from the refused click.
            balances = nonZeroBalances(f.store(), AccountingFixture::kTenant);
            // Set up for both rows, though only a bounce would ask for a fee: a prompt left
            // unanswered would hold up the test.
            answerFee(d, 2500);
            stale->click();
            seen = toastTextsOn(d);
            after = cellText(registerTable(d), 0, 5);
        });
        QCOMPARE(seen, recordChangedToast());
        // The refusal also has to refresh the table: the row now reads Cleared, even where the
        // click was on Bounce.
        QCOMPARE(after, QStringLiteral("Cleared"));
        QCOMPARE(nonZeroBalances(f.store(), AccountingFixture::kTenant), balances);
        QCOMPARE(f.store().getPostDatedCheques(AccountingFixture::kTenant).front().status, QStringLiteral("cleared"));
    }

    void rightsOfTheChart_data() { addRegisterRightsRows(); }
    void rightsOfTheChart()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // The cheque must be open, because a settled row has no Clear or Bounce button and
        // rowAction would give null to the checks below.
        savedCheque(f, QStringLiteral("incoming_customer"), QStringLiteral("Deni"), 3000, QStringLiteral("2026-03-20"));
        checkRegisterRights(f, QStringLiteral("accounting.coa"), kChequeTitle,
                            [&] { f.page().openPostDatedChequesDialog(); }, [&](QDialog* d, bool writes) {
                                // Without the right to change things the buttons are still there
                                // but disabled, so the same lookups serve every row of rights and
                                // only the expected state follows writes.
                                QCOMPARE(buttonWithText(d, QStringLiteral("  Log Post-Dated Cheque"))->isEnabled(),
                                         writes);
                                QCOMPARE(rowAction(d, 0, QStringLiteral(" Clear"))->isEnabled(), writes);
                                QCOMPARE(rowAction(d, 0, QStringLiteral(" Bounce"))->isEnabled(), writes);
                            });
    }
};

ZUVENIKA_TEST_MAIN(TstChequeRegister)
#include "tst_chequeregister.moc"

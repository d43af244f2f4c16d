// The petty cash register opened from the accounting page and driven as a user would: the status
// line of a new box, the ceiling and the float, the payout tolerance, a top-up after payouts with
// its journal and row, and the one counter of payouts and top-ups.
#include "PayoutAnswers.h"
#include "AccountingFixture.h"
#include "RegisterCells.h"
#include "TestRegistry.h"

#include "store/families/ledgerops/PettyCashVoucherEntry.h"
#include "store/ledger/JournalEntry.h"

#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Both the sessions below and the rights test find the dialog by this title, so it has to match
// the window title letter for letter.
const QString kPettyTitle = QStringLiteral("Petty Cash Float Custodian Box & Imprest Replenishment (PCV)");

// Runs the body against the open register. A failing QVERIFY here leaves this helper and not the
// slot that called it, so the slot goes on with its captured variables as they were declared, and
// its own comparisons must hold up against empty values.
void withPettyCash(AccountingFixture& f, const std::function<void(QDialog*)>& body)
{
    QVERIFY(f.withRegister(
        kPettyTitle, [&] { f.page().openPettyCashImprestDialog(); }, body));
}

// Looks the label up by object name. findChild gives null for a name that is not there, and the
// result is used straight away, so renaming the widget in the dialog means renaming it here.
QString statusLine(QDialog* d)
{
    return d->findChild<QLabel*>("PettyCashStatus")->text();
}

// The amounts arrive as finished text, separators included, for example "20,000.00". The
// three-argument form of arg fills all places in one pass, so no amount is searched again for
// place markers.
QString statusOf(const QString& ceiling, const QString& floatNow, const QString& needed)
{
    return QStringLiteral(
               "Imprest Ceiling: KES %1   |   Current Custodian Box Float: KES %2   |   Top-Up Needed: KES %3")
        .arg(ceiling, floatNow, needed);
}

// Fills the form and issues the voucher. The click runs the button's handler before it returns, so
// toasts, status line and fields can be read right afterwards. The amounts used in the tolerance
// test need a spin box with two decimals and a range above 20,000.02, because setValue rounds and
// clamps.
void payOut(QDialog* d, const QString& payee, double amount)
{
    d->findChild<QLineEdit*>("PettyPayee")->setText(payee);
    d->findChild<QLineEdit*>("PettyPurpose")->setText(QStringLiteral("Drinking water"));
    d->findChild<QDoubleSpinBox*>("PettyAmount")->setValue(amount);
    buttonWithText(d, QStringLiteral("  Issue Petty Cash Voucher (PCV)"))->click();
}

// Tops the box up from the source chosen in the prompt.
void topUp(QDialog* d, int source)
{
    // The answer to the prompt is registered before the click, since a modal prompt would hold up
    // the code behind the click until it closes.
    whenModalShowsWithin<QInputDialog>(d, [source](QInputDialog* box) {
        // Sources are picked by their place in the list: index 1 is the M-Pesa till that
        // topUpAfterPayouts expects. The value call yields an empty string for an index past the
        // end.
        box->setTextValue(box->comboBoxItems().value(source));
        box->accept();
    });
    buttonWithText(d, QStringLiteral("  Replenish Float to Ceiling"))->click();
}

} // namespace

// Each test opens its own fixture, so voucher numbers start again at PCV-0001 and no payout
// carries over into the next test.
class TstPettyCashRegister : public QObject
{
    Q_OBJECT

private slots:
    void aNewBoxIsFull()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QString status;
        QStringList seen;
        withPettyCash(f, [&](QDialog* d) {
            status = statusLine(d);
            topUp(d, 0);
            seen = toastTextsOn(d);
        });
        QCOMPARE(status, statusOf("20,000.00", "20,000.00", "0.00"));
        QCOMPARE(seen,
                 QStringList({"Replenishment Info", "Petty Cash Box is already at or above its imprest ceiling."}));
        // The refused top-up must leave no trace in the store, not even a voucher of zero.
        QVERIFY(f.store().getPettyCashVouchers(AccountingFixture::kTenant).empty());
    }

    // An empty stored text means that no ceiling is saved beforehand, and a typed value of -1
    // means that the prompt is left alone.
    void theCeiling_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("typed");
        QTest::addColumn<QString>("status");
        // With no voucher yet the float follows the ceiling: raising 20,000 to 30,000 moves both
        // figures and leaves a top-up of 0.00, not 10,000.00.
        QTest::newRow("raised before any voucher raises the float")
            << "" << 30000.0 << statusOf("30,000.00", "30,000.00", "0.00");
        QTest::newRow("a stored 500 reads 1,000") << "500" << -1.0 << statusOf("1,000.00", "1,000.00", "0.00");
    }
    void theCeiling()
    {
        QFETCH(QString, stored);
        QFETCH(double, typed);
        QFETCH(QString, status);
        AccountingFixture f;
        QVERIFY(f.open());
        // The ceiling is kept per tenant under a key that ends in the tenant's id. It has to be
        // stored before the register opens, as the status line is read without any further action.
        if (!stored.isEmpty())
            QVERIFY(f.store().setSecret(QStringLiteral("petty_cash_ceiling_") + AccountingFixture::kTenant, stored));
        QString seen;
        double offered = 0;
        withPettyCash(f, [&](QDialog* d) {
            if (typed > 0) {
                whenModalShowsWithin<QInputDialog>(d, [&](QInputDialog* box) {
                    // The offered value is taken before the typed one replaces it in the same box.
                    offered = box->doubleValue();
                    box->setDoubleValue(typed);
                    box->accept();
                });
                buttonWithText(d, QStringLiteral("  Set Imprest Ceiling"))->click();
                // Without a saved ceiling the prompt starts from the default of 20,000. A mismatch
                // leaves just this lambda, so the status is then never read and the comparison at
                // the end fails as well.
                QCOMPARE(offered, 20000.0);
            }
            seen = statusLine(d);
        });
        QCOMPARE(seen, status);
    }

    void payoutTolerance_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QStringList>("toasts");
        // The box holds 20,000.00. One cent more is let through and two cents more are refused, so
        // the pair pins the tolerance from both sides.
        QTest::newRow("20,000.01 is paid") << 20000.01 << QStringList();
        QTest::newRow("20,000.02 is refused")
            << 20000.02
            << QStringList({"Petty Cash Blocked",
                            "Insufficient Petty Cash Box float (available 20000.00, requested "
                            "20000.02). Replenish imprest first."});
    }
    void payoutTolerance()
    {
        QFETCH(double, amount);
        QFETCH(QStringList, toasts);
        AccountingFixture f;
        QVERIFY(f.open());
        QStringList seen;
        QString status;
        QString payeeAfter;
        withPettyCash(f, [&](QDialog* d) {
            payOut(d, QStringLiteral("Office Cleaner"), amount);
            seen = toastTextsOn(d);
            status = statusLine(d);
            // The payee field tells the two outcomes apart: it is emptied after a payout and keeps
            // its text after a refusal, so the user can correct the amount without typing it
            // again.
            payeeAfter = d->findChild<QLineEdit*>("PettyPayee")->text();
        });
        if (toasts.isEmpty()) {
            // The expense number is made while the payout is stored, so the expected toast has to
            // be built from the saved voucher.
            const PettyCashVoucherEntry v = f.store().getPettyCashVouchers(AccountingFixture::kTenant).front();
            // The remaining float reads 0.00 although 20,000.00 less 20,000.01 is -0.01, while the
            // text added behind it carries the drawer account's full -20,000.01.
            QCOMPARE(
                seen,
                QStringList({QString::fromUtf8("Petty Cash Voucher Issued — PCV-0001"),
                             QString::fromUtf8("Posted Expense %1 · Float rem: KES 0.00").arg(v.expense_ref_number)
                                 + PayoutAnswers::belowZero("Cash Drawer & Petty Cash", -20000.01)}));
            // The top-up needed is the ceiling less a float of 0.00, so it reads 20,000.00 and the
            // extra cent does not show.
            QCOMPARE(status, statusOf("20,000.00", "0.00", "20,000.00"));
            QVERIFY(payeeAfter.isEmpty());
            return;
        }
        QCOMPARE(seen, toasts);
        QCOMPARE(payeeAfter, QStringLiteral("Office Cleaner"));
        QVERIFY(f.store().getPettyCashVouchers(AccountingFixture::kTenant).empty());
    }

    // Three payouts, then the top-up from the till: one counter, the journal into the float, and
    // the rows as they read.
    void topUpAfterPayouts()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QStringList rows;
        QStringList seen;
        withPettyCash(f, [&](QDialog* d) {
            // Three payouts of 850 take 2,550 from the box and leave 17,450, so the top-up must
            // bring exactly 2,550 to reach 20,000 again.
            for (int i = 0; i < 3; ++i)
                payOut(d, QStringLiteral("Rider Messenger"), 850);
            // Drops the payout toasts, so that what is read below belongs to the top-up alone.
            clearToastsOn(d);
            topUp(d, 1);
            seen = toastTextsOn(d);
            QTableView* t = registerTable(d);
            // The newest voucher stands first: row 0 is the top-up and row 1 the third payout. The
            // cells hold the number, the kind with its source, the signed amount, and the float
            // after it with the journal number.
            rows << cellText(t, 0, 0) << cellText(t, 0, 1) << cellText(t, 0, 3) << cellText(t, 0, 4)
                 << cellText(t, 1, 0) << cellText(t, 1, 3);
            QCOMPARE(cellColour(t, 0, 3), QColor(QStringLiteral("#059669")));
            QCOMPARE(cellColour(t, 1, 3), QColor(QStringLiteral("#E11D48")));
        });
        const PettyCashVoucherEntry v = f.store().getPettyCashVouchers(AccountingFixture::kTenant).front();
        QCOMPARE(v.amount, 2550.0);
        QCOMPARE(v.payee_or_source, QStringLiteral("1020 M-Pesa Till / Paybill"));
        QCOMPARE(seen,
                 QStringList({QString::fromUtf8("Petty Cash Replenished — PCV-0004"),
                              QString::fromUtf8("Topped up KES 2,550.00 · GL ") + v.journal_number}));
        QCOMPARE(rows,
                 QStringList({"PCV-0004", QString::fromUtf8("TOP-UP · 1020 M-Pesa Till / Paybill"), "+KES 2,550.00",
                              QString::fromUtf8("KES 20,000.00 · ") + v.journal_number, "PCV-0003", "-KES 850.00"}));
        // The entry is found through the number the voucher carries, which ties voucher and
        // journal together. The number of lines is compared before any line is indexed, because a
        // failing QCOMPARE ends the slot there.
        JournalEntry journal;
        for (const JournalEntry& j : f.store().getJournalEntries(AccountingFixture::kTenant))
            if (j.entry_number == v.journal_number)
                journal = j;
        QCOMPARE(journal.lines.size(), 2);
        // The debit on 1000 and the credit on 1020 show the direction: 2,550 goes out of the till
        // and into the drawer.
        QCOMPARE(journal.lines[0].account_code, QStringLiteral("1000"));
        QCOMPARE(journal.lines[0].debit, 2550.0);
        QCOMPARE(journal.lines[1].account_code, QStringLiteral("1020"));
        QCOMPARE(journal.lines[1].credit, 2550.0);
    }

    void rightsOfTheChart_data() { addRegisterRightsRows(); }
    void rightsOfTheChart()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // The right under test is the one on the chart of accounts. Where the register opens, the
        // three buttons that change the box must be enabled exactly when the role may write.
        checkRegisterRights(f, QStringLiteral("accounting.coa"), kPettyTitle,
                            [&] { f.page().openPettyCashImprestDialog(); }, [&](QDialog* d, bool writes) {
                                for (const char* text : {"  Set Imprest Ceiling", "  Replenish Float to Ceiling",
                                                         "  Issue Petty Cash Voucher (PCV)"})
                                    QCOMPARE(buttonWithText(d, QString::fromUtf8(text))->isEnabled(), writes);
                            });
    }
};

ZUVENIKA_TEST_MAIN(TstPettyCashRegister)
#include "tst_pettycashregister.moc"

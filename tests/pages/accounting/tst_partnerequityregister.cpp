// The partner equity register opened from the accounting page and driven as a user would: a
// dividend and a capital call posted with their rows and toasts, a refusal that keeps what was
// typed, a stored list that cannot be read, and the rights of the chart.
#include "PayoutAnswers.h"
#include "NamedBox.h"
#include "AccountingFixture.h"
#include "RegisterCells.h"
#include "TestRegistry.h"

#include "store/families/industry/PartnerEquityDistribution.h"
#include "store/ledger/JournalEntry.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Shared by withEquity and the rights test to recognise the dialog by its title.
const QString kEquityTitle =
    QStringLiteral("Multi-Partner Equity Capital Calls & Dividend Profit Distributions (EQT-DIV)");
const QString kEquityPostText = QStringLiteral("  Post Partner GL (EQT)");

// A register that does not show fails the test here, but the caller still runs on to the
// comparisons after the call.
void withEquity(AccountingFixture& f, const std::function<void(QDialog*)>& body)
{
    QVERIFY(f.withRegister(kEquityTitle, [&] { f.page().openPartnerEquityDividendsDialog(); }, body));
}

// Fills in the form and posts it. Ownership and pool are not touched, so with the form's defaults
// the gross is 40% of 500,000 = KES 200,000. Type and method are indexes into their boxes: type 0
// is a dividend and 1 a capital injection, method 0 is the bank and 1 M-Pesa.
void postEntry(QDialog* d, const QString& partner, int type, int method, double tax = 5)
{
    d->findChild<QLineEdit*>("EquityPartner")->setText(partner);
    d->findChild<QComboBox*>("EquityType")->setCurrentIndex(type);
    d->findChild<QComboBox*>("EquityMethod")->setCurrentIndex(method);
    d->findChild<QDoubleSpinBox*>("EquityTax")->setValue(tax);
    buttonWithText(d, kEquityPostText)->click();
}

} // namespace

// Each test has its own fixture, so a first posting is EQT-DIV-0001 and the accounts start without
// earlier postings.
class TstPartnerEquityRegister : public QObject
{
    Q_OBJECT

private slots:
    void theFormStartsAsAPartnerWouldPost()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        withEquity(f, [&](QDialog* d) {
            QCOMPARE(d->findChild<QDoubleSpinBox*>("EquityOwnership")->value(), 40.0);
            QCOMPARE(d->findChild<QDoubleSpinBox*>("EquityPool")->value(), 500000.0);
            QCOMPARE(zuvenika::test::nameAndPrefix(d->findChild<QDoubleSpinBox*>("EquityPool")), QStringLiteral("Pool: KES "));
            QCOMPARE(d->findChild<QDoubleSpinBox*>("EquityTax")->maximum(), 35.0);
            // Checks the key kept as the item's data, not the words shown in the box.
            QCOMPARE(d->findChild<QComboBox*>("EquityType")->currentData().toString(),
                     QStringLiteral("dividend_distribution"));
            QCOMPARE(d->findChild<QComboBox*>("EquityMethod")->currentText(), QStringLiteral("Bank Transfer"));
            QCOMPARE(registerTable(d)->model()->rowCount(), 0);
        });
    }

    // A dividend by bank, then a capital call by M-Pesa: the rows newest first, the toasts.
    void postingsShowAsRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("entryType");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("net");
        // The notice's last line, where the posting took its account below 0.
        QTest::addColumn<QString>("below");
        // Tax at 5% of 200,000 is 10,000, so the net is 190,000. The bank goes below 0 by the net
        // alone, as the tax withheld is not paid out to the partner.
        QTest::newRow("dividend by bank") << 0 << 0 << 5.0 << "Dividend distribution"
                                          << "KES 200,000.00\nWHT -10,000" << "KES 190,000.00"
                                          << PayoutAnswers::belowZero("Business Bank Account (Checking)", -190000);
        // At a rate of 0 the gross cell has no WHT line at all, and the whole 200,000 leaves the
        // bank.
        QTest::newRow("dividend without tax")
            << 0 << 0 << 0.0 << "Dividend distribution" << "KES 200,000.00" << "KES 200,000.00"
            << PayoutAnswers::belowZero("Business Bank Account (Checking)", -200000);
        // The rate of 5 is still typed in, yet net equals gross: tax is not withheld from money
        // paid in. The account gains by the posting, so no line about a negative balance is
        // expected.
        QTest::newRow("capital by M-Pesa")
            << 1 << 1 << 5.0 << "Capital injection" << "KES 200,000.00" << "KES 200,000.00" << QString();
    }
    void postingsShowAsRows()
    {
        QFETCH(int, type);
        QFETCH(int, method);
        QFETCH(double, tax);
        QFETCH(QString, entryType);
        QFETCH(QString, gross);
        QFETCH(QString, net);
        QFETCH(QString, below);
        AccountingFixture f;
        QVERIFY(f.open());
        QStringList seen;
        QStringList row;
        QString partnerAfter;
        double poolAfter = 0;
        withEquity(f, [&](QDialog* d) {
            postEntry(d, QStringLiteral("  Wanjiru Kamau "), type, method, tax);
            seen = toastTextsOn(d);
            partnerAfter = d->findChild<QLineEdit*>("EquityPartner")->text();
            poolAfter = d->findChild<QDoubleSpinBox*>("EquityPool")->value();
            QTableView* t = registerTable(d);
            QCOMPARE(t->model()->rowCount(), 1);
            for (int c = 0; c < 5; ++c)
                row << cellText(t, 0, c);
        });
        const PartnerEquityDistribution e = f.store().getPartnerEquityDistributions(AccountingFixture::kTenant).front();
        // Checked first because the expected row and toast are built from this number; if it were
        // empty, a row lacking it would match just as well.
        QVERIFY(!e.journal_number.isEmpty());
        // The name was typed with spaces around it and is expected trimmed, followed by the share
        // the form starts with.
        QCOMPARE(row, QStringList({"EQT-DIV-0001", "Wanjiru Kamau (40.0% share)", entryType, gross,
                                   net + QString::fromUtf8(" · ") + e.journal_number}));
        QCOMPARE(seen, QStringList({"Posted EQT-DIV-0001",
                                    "GL " + e.journal_number + QString::fromUtf8(" · Net ") + net + below}));
        // After a posting the partner is cleared for the next one, while the pool still reads
        // 500,000.
        QVERIFY(partnerAfter.isEmpty());
        QCOMPARE(poolAfter, 500000.0);
    }

    void blankPartnerIsRefusedAndKept()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QStringList seen;
        QString partnerAfter;
        withEquity(f, [&](QDialog* d) {
            // Set away from the default of 40, so that a form put back to its defaults by the
            // refusal would be told apart from one left as it was.
            d->findChild<QDoubleSpinBox*>("EquityOwnership")->setValue(25);
            postEntry(d, QStringLiteral("   "), 0, 0);
            seen = toastTextsOn(d);
            partnerAfter = d->findChild<QLineEdit*>("EquityPartner")->text();
            QCOMPARE(d->findChild<QDoubleSpinBox*>("EquityOwnership")->value(), 25.0);
        });
        QCOMPARE(seen, QStringList({"Equity Post Blocked", "Enter partner or shareholder full name."}));
        // The spaces are still in the field as typed, and the store below holds no entry.
        QCOMPARE(partnerAfter, QStringLiteral("   "));
        QVERIFY(f.store().getPartnerEquityDistributions(AccountingFixture::kTenant).empty());
    }

    void unreadableListIsSaid()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        const QString key = "partner_equity_distributions_" + AccountingFixture::kTenant;
        QVERIFY(f.store().setSecret(key, "{not json"));
        QStringList seen;
        // Starts as true, so the check that posting is disabled cannot pass unless the body ran
        // and read the button.
        bool postEnabled = true;
        withEquity(f, [&](QDialog* d) {
            // Lets the event loop run briefly, so that a toast shown just after opening can be
            // read.
            QTest::qWait(20);
            seen = toastTextsOn(d);
            postEnabled = buttonWithText(d, kEquityPostText)->isEnabled();
        });
        QCOMPARE(seen.value(0), QStringLiteral("Records unreadable"));
        QVERIFY(seen.value(1).contains(QStringLiteral("partner_equity_distributions_")));
        QVERIFY(!postEnabled);
        // Reading a list that cannot be parsed must leave the stored text alone, or the records in
        // it would be lost for good.
        QCOMPARE(f.store().getSecret(key), QStringLiteral("{not json"));
    }

    void rightsOfTheChart_data() { addRegisterRightsRows(); }
    void rightsOfTheChart()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // Unlike the fleet log, this register follows the right of the chart of accounts. The
        // callback gets the dialog and whether the level may write, which must agree with the
        // state of the post button.
        checkRegisterRights(f, QStringLiteral("accounting.coa"), kEquityTitle,
                            [&] { f.page().openPartnerEquityDividendsDialog(); },
                            [&](QDialog* d, bool writes) {
                                QCOMPARE(buttonWithText(d, kEquityPostText)->isEnabled(), writes);
                            });
    }
};

ZUVENIKA_TEST_MAIN(TstPartnerEquityRegister)
#include "tst_partnerequityregister.moc"

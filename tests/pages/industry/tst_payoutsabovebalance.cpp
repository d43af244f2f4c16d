// The industry steps that pay money out (a scrap payout, a bond's cash margin, a pledge's advance,
// a consignor's settlement), on their real pages and store: a payout above the chosen account's
// balance asks first, naming both figures and the balance it would leave; No pays and stores
// nothing and says so, Yes pays on the way chosen; a payout the account covers is not asked.
#include "IndustryPagesShop.h"
#include "PageShots.h"
#include "TestRegistry.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/LedgerAccountHelpers.h"
#include "ui/registers/PayoutQuestion.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QStringList kMoneyAccounts = {QStringLiteral("1000"), QStringLiteral("1010"), QStringLiteral("1020")};

// The account's name as the chart gives it.
QString accountName(VaultCore& store, const QString& code)
{
    for (const LedgerAccount& a : store.computeChartOfAccountsWithBalances(PosFixture::kTenant))
        if (a.code == code)
            return a.name;
    return QString();
}

// The owner puts `amount` on the account (against capital), as money already held.
bool fund(VaultCore& store, const QString& code, double amount)
{
    JournalEntry e;
    e.tenant_id = PosFixture::kTenant;
    e.memo = QStringLiteral("Owner's float");
    e.source = QStringLiteral("manual");
    e.lines = {{code, QString(), amount, 0.0, QString()}, {QStringLiteral("3000"), QString(), 0.0, amount, QString()}};
    return store.ensureDefaultChartOfAccounts(PosFixture::kTenant) && store.upsertJournalEntry(e, true);
}

// An amount as the question and the notice write it, the figure held to its currency.
QString askedKes(double amount)
{
    return moneyText(amount, {.currency = QStringLiteral("KES")}).replace(u' ', QChar(0x00A0));
}

} // namespace

class TstPayoutsAboveBalance : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The chosen way's account holds `funded`; the record is made on the form with the way
    // `chosen` (a payout made there), or made and then its row's `button` pressed with the
    // prompts `lead` and then the way `chosen` answered. Whether the payout asks (`asks`) and
    // the answer given (`answer`).
    void aPayoutPastTheBalanceAsksFirst_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("lead");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<double>("funded");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("answer");
        struct Payout
        {
            const char* name;
            const char* code;
            const char* button;
            int column;
            QStringList lead;
            const char* chosen;
        };
        // The scrap weigh-in's payout to the collector, the tender bond's cash margin, the
        // pledge's advance, and five consigned units paid to their consignor; each on a way other
        // than its form's first.
        const Payout payouts[] = {
            {"scrap payout", "SCR-BUY", "", -1, {}, "Cash"},
            {"bond margin", "TND-BND", "", -1, {}, "M-Pesa"},
            {"pledge advance", "PWN-PLG", "", -1, {}, "Bank Transfer"},
            {"consignor settled", "CSG-IN", "Settle Sold Units", 5, {QStringLiteral("5")}, "Bank Transfer"},
        };
        for (const Payout& p : payouts) {
            QTest::addRow("%s, 986 held, No", p.name)
                << p.code << p.button << p.column << p.lead << p.chosen << 986.0 << true << false;
            QTest::addRow("%s, 986 held, Yes", p.name)
                << p.code << p.button << p.column << p.lead << p.chosen << 986.0 << true << true;
            QTest::addRow("%s, enough held", p.name)
                << p.code << p.button << p.column << p.lead << p.chosen << 1000000.0 << false << false;
        }
    }
    void aPayoutPastTheBalanceAsksFirst()
    {
        QFETCH(QString, code);
        QFETCH(QString, button);
        QFETCH(int, column);
        QFETCH(QStringList, lead);
        QFETCH(QString, chosen);
        QFETCH(double, funded);
        QFETCH(bool, asks);
        QFETCH(bool, answer);
        const BuiltDialog* b = builtDialogOf(code);
        QVERIFY(b);
        IndustryPagesShop f;
        QVERIFY(f.open());
        f.leavePayoutQuestionsToTheTest();
        const QString account = cashAccountCodeForPaymentMethod(chosen);
        const qsizetype at = kMoneyAccounts.indexOf(account);
        QVERIFY(at >= 0);
        QVERIFY(fund(f.whole(), account, funded));
        const bool onForm = button.isEmpty();
        QString asked;
        inDeskDialog(
            QString::fromUtf8(b->title),
            [&](QDialog* d) {
                typeClient(d);
                b->passing(d);
                QComboBox* pay = payList(d);
                if (onForm) {
                    QVERIFY(pay);
                    pay->setCurrentText(chosen);
                    QCOMPARE(pay->currentText(), chosen);
                } else {
                    press(d);
                    QCOMPARE(b->stored(f.whole(), PosFixture::kTenant), 1);
                }
                const QList<double> before = moneyBalances(f.whole());
                const int storedBefore = b->stored(f.whole(), PosFixture::kTenant);
                // On a laptop's screen, as a cashier sees the question and the notice after it.
                const QString shot = QString::fromLatin1(QTest::currentDataTag())
                                         .toLower()
                                         .replace(QRegularExpression("[^a-z0-9]+"), "-");
                d->move(0, 0);
                d->resize(1366, 768);
                answerWhen<QMessageBox>([&](QMessageBox* box) {
                    QCOMPARE(shotOf(box, QStringLiteral("payout-question-%1.png").arg(shot), 50), QString());
                    asked = box->objectName() == QLatin1String(PayoutQuestion::kObjectName) ? box->text()
                                                                                            : box->objectName();
                    // Enter on the question is No.
                    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
                    box->button(answer ? QMessageBox::Yes : QMessageBox::No)->click();
                });
                clearToastsOn(d->window());
                if (onForm) {
                    formAction(d)->click();
                } else {
                    answerPrompts(lead + QStringList{chosen}, nullptr);
                    QVERIFY(pressRowButton(registerTable(d), 0, column, shownText(button), false));
                }
                QCoreApplication::processEvents();
                QCOMPARE(shotOf(d, QStringLiteral("payout-notice-%1.png").arg(shot), 150), QString());
                const QStringList toast = toastTextsOn(d->window());
                const QList<double> after = moneyBalances(f.whole());
                QCOMPARE(!asked.isEmpty(), asks);
                if (asks && !answer) {
                    QCOMPARE(after, before);
                    QCOMPARE(b->stored(f.whole(), PosFixture::kTenant), storedBefore);
                    QVERIFY2(newestToastIsWarningOn(d->window()), qPrintable(toast.join(u'|')));
                    QCOMPARE(toast.value(0), QStringLiteral("Not Paid"));
                    QVERIFY2(toast.value(1).contains(askedKes(funded)), qPrintable(toast.join(u'|')));
                    QVERIFY2(asked.contains(askedKes(funded)), qPrintable(asked));
                    return;
                }
                QVERIFY2(!newestToastIsWarningOn(d->window()), qPrintable(toast.join(u'|')));
                const double paid = before[at] - after[at];
                QVERIFY2(paid > 0.005, qPrintable(QString::number(paid)));
                // Only the chosen way's account pays.
                for (qsizetype i = 0; i < kMoneyAccounts.size(); ++i)
                    if (i != at)
                        QCOMPARE(after[i], before[i]);
                QCOMPARE(b->stored(f.whole(), PosFixture::kTenant), storedBefore + (onForm ? 1 : 0));
                // The notice ends with the account's balance only when the payout took it below 0.
                const QString below = QStringLiteral("%1 now holds %2:\u00A0below\u00A00.")
                                          .arg(accountName(f.whole(), account), askedKes(after[at]));
                QCOMPARE(toast.value(1).endsWith(QStringLiteral("\n") + below), asks);
                QVERIFY2(asks || !toast.value(1).contains(QStringLiteral("below")), qPrintable(toast.value(1)));
                if (!asks)
                    return;
                // Both figures in the question, and the balance the payout leaves.
                QVERIFY2(asked.contains(askedKes(funded)) && asked.contains(askedKes(paid))
                             && asked.contains(QStringLiteral("which leaves ") + askedKes(funded - paid)),
                         qPrintable(asked));
            },
            [&] { b->open(f.pages()); });
    }
};

ZUVENIKA_TEST_MAIN(TstPayoutsAboveBalance)
#include "tst_payoutsabovebalance.moc"

// The later steps of the industry desks and registers that take money (a checkout, a collection, a
// settlement, a redemption, a top-up), on their real pages and store: each asks how it is paid,
// opening on the way the record was first paid, and the money lands on the account of the way
// answered, never on the desk's own.
#include "IndustryPagesShop.h"
#include "PageShots.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "services/reports/LiveRegisterState.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/counter/ZReportRecord.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The account's balance in the chart (seeded first, as the books show it).
double balanceOf(VaultDatabase& store, const QString& code)
{
    if (!store.ensureDefaultChartOfAccounts(PosFixture::kTenant))
        return qQNaN();
    for (const LedgerAccount& a : store.computeChartOfAccountsWithBalances(PosFixture::kTenant))
        if (a.code == code)
            return a.balance;
    return 0;
}

// The form's way of paying: the frame's list, else the desk's own list of the ways (the one that
// offers cash).
QComboBox* formPayList(QDialog* d)
{
    if (QComboBox* pay = payList(d))
        return pay;
    for (QComboBox* list : inputs<QComboBox>(d))
        if (list->findText(QStringLiteral("Cash")) >= 0)
            return list;
    return nullptr;
}

// The cells of the row of the Z whose first cell is the text, in whichever table has it.
QStringList zRow(const TypesetDocument& z, const QString& first)
{
    for (const ReportTable& t : z.tables)
        for (const ReportTableRow& row : t.rows)
            if (row.cells.value(0) == first)
                return row.cells;
    return {};
}

// The day's Z against the chart, cash, bank (with card) and mobile money in turn: what each money
// account's row of the Z says it took since `sealed` (the balances when the last Z was sealed), and
// its takings beside the tender lines of the Z.
void zEqualsChart(VaultDatabase& store, const QList<double>& sealed)
{
    ReportFilterParams request;
    request.kind = ReportKind::ZReport;
    const TypesetDocument z = TypesetReportEngine::buildReport(&store, request);
    const auto bare = [](double amount) { return moneyText(amount, {.bracketNegative = true}); };
    QStringList held;
    QStringList takings;
    for (const char* row : {"1000 · Cash", "1010 · Bank & Card", "1020 · M-Pesa / Mobile Money"}) {
        const QStringList cells = zRow(z, QString::fromUtf8(row));
        QCOMPARE(cells.size(), 3);
        held << cells.at(2);
        takings << cells.at(1).section(QStringLiteral(" + "), 0, 0);
    }
    const QList<double> now = moneyBalances(store);
    QCOMPARE(held, (QStringList{bare(now.at(0) - sealed.at(0)), bare(now.at(1) - sealed.at(1)),
                                bare(now.at(2) - sealed.at(2))}));
    const auto tender = [&](const char* label) { return zRow(z, QString::fromUtf8(label)).value(2); };
    // Card and bank share the bank's account: one of the two tenders is 0 on these days.
    const QString card = tender("Debit / Credit Card (POS PDQ)");
    const QString bank = tender("Bank Transfer / EFT / Cheque");
    QCOMPARE(takings, (QStringList{tender("Cash (Physical Notes & Coins)"), card == bare(0) ? bank : card,
                                   tender("M-Pesa / Mobile Money")}));
}

} // namespace

class TstPaidLaterSteps : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        dropDeskAnswers();
        Clock::clearFixedNow();
    }

    // The record is made with the way `first` chosen on its form (none: its form takes no money),
    // its whole-number boxes set to `wholes` where given; a step (`before`) that takes no money
    // may come first; then the paid step is pressed and its prompts answered (`lead`, then the
    // way `chosen`). The prompt of the way opens on `opens`; the money of the step lands on the
    // chosen way's account (a payout: taken from it), and the first way's account moves no
    // further. Where all the money of the day is takings (`takings`), the day's Z tells each way
    // what its account holds in its tenders; on every day (an advance paid out of the drawer, a
    // consignor paid by bank among them) the Z's money accounts hold what the chart's do.
    void theWayAnsweredTakesTheMoney_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("painted");
        QTest::addColumn<QStringList>("lead");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("account");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("takings");
        QTest::addColumn<QList<int>>("wholes");
        QTest::addColumn<bool>("nextDay");
        // What the step's own sheet asks first (the evidence it checks), in its fields' order.
        QTest::addColumn<QStringList>("evidence");
        // A stay of one night at 6,500 against a 3,000 deposit taken in cash.
        QTest::newRow("hotel checkout") << "HTL-FOL" << "Cash" << "" << "Checkout" << 5 << true << QStringList()
                                        << "Cash" << "Bank Transfer" << "1010" << 3500.0 << true << QList<int>() << false << QStringList();
        // 1,800 for the tag against a 500 deposit in cash, hung, then collected.
        QTest::newRow("laundry collect") << "LND-TAG" << "Cash" << "Hang Ready" << "Collect && Pay" << 5 << false
                                         << QStringList() << "Cash" << "M-Pesa" << "1020" << 1300.0 << true << QList<int>() << false << QStringList();
        // 120 guests at 2,200 plus 35,000 of hall against the 100,000 deposit in cash.
        QTest::newRow("banquet settle") << "EVT-BEO" << "Cash" << "" << "Settle Event" << 5 << false
                                        << QStringList() << "Cash" << "Bank Transfer" << "1010" << 199000.0 << true << QList<int>() << false << QStringList();
        // The same booked on one day, its deposit in cash sealed in that day's Z, and settled the
        // day after: that day's Z takes the balance by bank, the deposit being the day before's.
        QTest::newRow("banquet settled the day after")
            << "EVT-BEO" << "Cash" << "" << "Settle Event" << 5 << false << QStringList() << "Cash" << "Bank Transfer"
            << "1010" << 199000.0 << true << QList<int>() << true << QStringList();
        // The 25,000 advance paid out in cash; the advance and its 3,500 fee come back by bank (the
        // advance is no takings: the Z has only the fee).
        QTest::newRow("pledge redeem") << "PWN-PLG" << "Cash" << "" << "Redeem" << 5 << true << QStringList()
                                       << "M-Pesa" << "Bank Transfer" << "1010" << 28500.0 << false << QList<int>() << false << QStringList();
        // An installment of 1,000 on the kit, paid in cash.
        QTest::newRow("paygo top-up") << "PAYG-SOL" << "M-Pesa" << "" << "Pay && Mint Token" << 5 << false
                                      << QStringList{"1000"} << "M-Pesa" << "Cash" << "1000" << 1000.0 << true << QList<int>() << false << QStringList();
        // 18,000 of tuition against 9,000 paid in cash at enrolment: the five lessons asked for
        // logged, the rest collected at the exam gate.
        QTest::newRow("driving exam") << "DRV-LOG" << "Cash" << "+5 Lessons" << "Clear Exam" << 5 << false
                                      << QStringList() << "Cash" << "Bank Transfer" << "1010" << 9000.0 << true
                                      << QList<int>{5} << false << QStringList();
        // A family's contribution of 1,000 toward the case, its first.
        QTest::newRow("funeral contribution") << "MRT-CAS" << "" << "" << "Add Contribution" << 5 << false
                                              << QStringList{"1000"} << "M-Pesa" << "Cash" << "1000" << 1000.0
                                              << true << QList<int>() << false << QStringList();
        // A bill of 8,500 whose 1,700 co-pay was paid in cash: the insurer's 6,800 comes in.
        QTest::newRow("insurer remittance") << "CLM-INS" << "Cash" << "" << "Settle Panel EFT" << 5 << false
                                            << QStringList{"EFT-CLM-1"} << "Bank Transfer" << "M-Pesa" << "1020"
                                            << 6800.0 << true << QList<int>() << false << QStringList();
        // 120 sq ft at 180 and 3,500 of setup, its proof approved, billed at the press.
        QTest::newRow("print job billed") << "PRT-EST" << "" << "Approve Proof" << "Print && Bill" << 4 << true
                                          << QStringList() << "M-Pesa" << "Cash" << "1000" << 25100.0 << true
                                          << QList<int>() << false << QStringList();
        // Five of the fifty consigned units sold, paid to the consignor at 750 each (money out).
        QTest::newRow("consignor paid") << "CSG-IN" << "" << "" << "Settle Sold Units" << 5 << false
                                        << QStringList{"5"} << "M-Pesa" << "Bank Transfer" << "1010" << -3750.0
                                        << false << QList<int>() << false << QStringList();
        // Four bed-days at 6,500, the theatre pack and the nursing fees against the 15,000 deposit.
        QTest::newRow("ward discharge") << "WRD-ADM" << "Cash" << "" << "Clear & Discharge" << 5 << false
                                        << QStringList() << "Cash" << "Bank Transfer" << "1010" << 43000.0 << true
                                        << QList<int>() << false << QStringList();
        // Four VIP at 5,000 and six regular at 1,500 sold: the house's 10 % of 29,000.
        QTest::newRow("event settled") << "EVT-TKT" << "" << "" << "Sell +10 & Settle" << 5 << false
                                       << QStringList() << "M-Pesa" << "Cash" << "1000" << 2900.0 << true
                                       << QList<int>() << false << QStringList();
        // 80 kg at 55 less the 800 store advance, paid to the farmer.
        QTest::newRow("farmer paid") << "AG-CUM" << "" << "" << "Pay Farmer" << 5 << true << QStringList()
                                     << "M-Pesa" << "Cash" << "1000" << -3600.0 << false << QList<int>() << false << QStringList();
        // 200 kg gross less 8 % moisture at an 18 bonus a net kg, its advance paid in cash.
        QTest::newRow("grower bonus paid") << "FAC-GRD" << "Cash" << "" << "Pay Bonus" << 5 << true << QStringList()
                                           << "Cash" << "Bank Transfer" << "1010" << -3312.0 << false
                                           << QList<int>() << false << QStringList();
        // A lot knocked down at 600,000: the house's 10 % premium and 5 % commission, 90,000.
        QTest::newRow("auction commission") << "AUC-LOT" << "" << "" << "Hammer +15%" << 5 << true << QStringList()
                                            << "M-Pesa" << "Bank Transfer" << "1010" << 90000.0 << true
                                            << QList<int>() << false << QStringList{"Harness Bidder", "600000"};
        // 850,000 agreed against the 350,000 deposit by bank: the 500,000 balance with the deed.
        QTest::newRow("land plot balance") << "LND-PLT" << "Bank Transfer" << "" << "Pay Bal && Transfer" << 5 << true
                                           << QStringList() << "Bank Transfer" << "M-Pesa" << "1020" << 500000.0
                                           << true << QList<int>() << false << QStringList{"BCN-7/42", "DEED-0042"};
    }
    void theWayAnsweredTakesTheMoney()
    {
        QFETCH(QString, code);
        QFETCH(QString, first);
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(int, column);
        QFETCH(bool, painted);
        QFETCH(QStringList, lead);
        QFETCH(QString, opens);
        QFETCH(QString, chosen);
        QFETCH(QString, account);
        QFETCH(double, amount);
        QFETCH(bool, takings);
        QFETCH(bool, nextDay);
        QFETCH(QList<int>, wholes);
        QFETCH(QStringList, evidence);
        const BuiltDialog* b = builtDialogOf(code);
        QVERIFY(b);
        IndustryPagesShop f;
        QVERIFY(f.open());
        const QString firstAccount = first.isEmpty() ? QString() : cashAccountCodeForPaymentMethod(first);
        QList<double> sealed{0, 0, 0};
        inDeskDialog(QString::fromUtf8(b->title), [&](QDialog* d) {
            typeClient(d);
            b->passing(d);
            const QList<QSpinBox*> boxes = inputs<QSpinBox>(d);
            for (int i = 0; i < wholes.size(); ++i)
                boxes.value(i)->setValue(wholes[i]);
            QComboBox* pay = formPayList(d);
            QCOMPARE(pay != nullptr, !first.isEmpty());
            if (pay) {
                pay->setCurrentText(first);
                QCOMPARE(pay->currentText(), first);
            }
            press(d);
            QCOMPARE(b->stored(f.whole(), PosFixture::kTenant), 1);
            QTableView* t = registerTable(d);
            if (!before.isEmpty())
                QVERIFY(pressRowButton(t, 0, column, shownText(before), painted));
            // The form's list is set to another way since: the step never takes the form's.
            if (pay)
                pay->setCurrentIndex(pay->count() - 1);
            if (nextDay) {
                ZReportRecord day = LiveRegisterState::read(&f.whole(), -1, QString(), QString());
                QVERIFY(f.store().saveZReport(day, false));
                sealed = moneyBalances(f.whole());
                Clock::setFixedNow(Clock::nowUtc().addDays(1));
            }
            const double chosenBefore = balanceOf(f.whole(), account);
            const double firstBefore = firstAccount.isEmpty() ? 0 : balanceOf(f.whole(), firstAccount);
            QStringList seen;
            answerPrompts(lead + QStringList{chosen}, &seen);
            if (!evidence.isEmpty())
                answerSheet(d, evidence);
            QVERIFY(pressRowButton(t, 0, column, shownText(button), painted));
            QCoreApplication::processEvents();
            QVERIFY2(!newestToastIsWarningOn(d->window()), qPrintable(toastTextsOn(d->window()).join(u'|')));
            // Title, label, then what it opened on, for each prompt in turn.
            QCOMPARE(seen.value(3 * int(lead.size()) + 2), opens);
            QCOMPARE(balanceOf(f.whole(), account) - chosenBefore, amount);
            if (!firstAccount.isEmpty())
                QCOMPARE(balanceOf(f.whole(), firstAccount), firstBefore);
        }, [&] { b->open(f.pages()); });
        zEqualsChart(f.whole(), sealed);
        if (QTest::currentTestFailed() || !takings)
            return;
        const ZReportRecord z = LiveRegisterState::read(&f.whole(), -1, QString(), QString());
        const QList<double> now = moneyBalances(f.whole());
        QCOMPARE((QList<double>{z.cash_sales, z.bank_sales + z.card_sales, z.mpesa_sales}),
                 (QList<double>{now.at(0) - sealed.at(0), now.at(1) - sealed.at(1), now.at(2) - sealed.at(2)}));
    }

    // The ways of paying as a cashier sees them on a laptop: a first step's form with its list
    // beside the action, and a later step's prompt, each whole (nothing cut, no code word).
    void theWayOfPayingShowsWhole_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("evidence"); // the step's own sheet, answered first
        QTest::addColumn<bool>("painted");         // the row's button painted in its cell
        for (const QSize& size : {QSize(), QSize(1366, 768)}) {
            const QByteArray at = size.isValid() ? QByteArray("1366x768") : QByteArray("as opened");
            QTest::newRow("gym pass form " + at) << "GYM-ACC" << "" << size << QStringList() << false;
            QTest::newRow("water shift form " + at) << "WTR-KSK" << "" << size << QStringList() << false;
            QTest::newRow("ward discharge prompt " + at) << "WRD-ADM" << "Clear && Discharge" << size << QStringList() << false;
            QTest::newRow("auction commission prompt " + at)
                << "AUC-LOT" << "Hammer +15%" << size << QStringList{"Nyeri Livestock Traders Ltd", "1250000"} << true;
            QTest::newRow("land plot balance prompt " + at)
                << "LND-PLT" << "Pay Bal && Transfer" << size << QStringList{"SRV-BCN-2026-0417", "KJD/KONZA/PH3/1147"} << true;
        }
    }
    void theWayOfPayingShowsWhole()
    {
        QFETCH(QString, code);
        QFETCH(QString, button);
        QFETCH(QSize, size);
        QFETCH(QStringList, evidence);
        QFETCH(bool, painted);
        const BuiltDialog* b = builtDialogOf(code);
        QVERIFY(b);
        IndustryPagesShop f;
        QVERIFY(f.open());
        const QString shot = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        inDeskDialog(QString::fromUtf8(b->title), [&](QDialog* d) {
            if (size.isValid()) {
                d->move(0, 0);
                d->resize(size);
            }
            typeClient(d);
            b->passing(d);
            if (button.isEmpty()) {
                QVERIFY(payList(d));
                QCOMPARE(shotOf(d, QStringLiteral("paid-by-%1.png").arg(shot), 150), QString());
                return;
            }
            press(d);
            QCOMPARE(b->stored(f.whole(), PosFixture::kTenant), 1);
            QString wrong = QStringLiteral("no prompt");
            answerWhen<QInputDialog>([&](QInputDialog* in) {
                wrong = shotOf(in, QStringLiteral("paid-by-%1.png").arg(shot), 50);
                in->reject();
            });
            if (!evidence.isEmpty())
                answerSheet(d, evidence);
            QVERIFY(pressRowButton(registerTable(d), 0, 5, shownText(button), painted));
            QCOMPARE(wrong, QString());
        }, [&] { b->open(f.pages()); });
    }
};

ZUVENIKA_TEST_MAIN(TstPaidLaterSteps)
#include "tst_paidlatersteps.moc"

// The watch over a payout past a money account's balance: a write that takes the account below 0
// is undone whole and its figures kept; one the account covers, one allowed, one that takes in
// more than it pays out, or one made with no watch held goes through.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/common/PayoutWatch.h"
#include "store/frame/FamilyFrame.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"

#include <QTest>

#include <optional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kShop = QStringLiteral("t1");
const QString kBank = QStringLiteral("1010");

// A journal of today moving `amount` into (positive) or out of the bank, against capital.
JournalEntry bankJournal(double amount)
{
    JournalEntry e;
    e.tenant_id = kShop;
    e.source = QStringLiteral("manual");
    const JournalLine bank{kBank, QString(), std::max(amount, 0.0), std::max(-amount, 0.0), QString()};
    const JournalLine capital{QStringLiteral("3000"), QString(), std::max(-amount, 0.0), std::max(amount, 0.0), QString()};
    e.lines = {bank, capital};
    return e;
}

// The bank as the books hold it.
QList<PayoutWatch::Account> bankOf(VaultCore& store)
{
    for (const LedgerAccount& a : store.computeChartOfAccountsFromKeptTotals(kShop))
        if (a.code == kBank)
            return {{a.code, a.name, a.balance}};
    return {};
}

double bankBalance(VaultCore& store)
{
    const QList<PayoutWatch::Account> bank = bankOf(store);
    return bank.isEmpty() ? qQNaN() : bank.first().balance;
}

} // namespace

class TstPayoutWatch : public QObject
{
    Q_OBJECT

private slots:
    // The bank holds 300; one write posts the journals `moves` (in, out) with the watch held
    // (`watched`), allowed to pay past the balance or not.
    void aWriteIsJudgedWhole_data()
    {
        QTest::addColumn<QList<double>>("moves");
        QTest::addColumn<bool>("watched");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("500 out of 300") << QList<double>{-500} << true << false << true;
        QTest::newRow("300 out of 300") << QList<double>{-300} << true << false << false;
        QTest::newRow("500 out, allowed") << QList<double>{-500} << true << true << false;
        QTest::newRow("500 out, no watch") << QList<double>{-500} << false << false << false;
        // Judged on the whole write as it would commit, not writer by writer.
        QTest::newRow("1,000 in, then 800 out") << QList<double>{1000, -800} << true << false << false;
        QTest::newRow("200 out, then 200 more") << QList<double>{-200, -200} << true << false << true;
    }
    void aWriteIsJudgedWhole()
    {
        QFETCH(QList<double>, moves);
        QFETCH(bool, watched);
        QFETCH(bool, allowed);
        QFETCH(bool, refused);
        StoreFixture f(QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC));
        QVERIFY(f.openAs(kShop));
        VaultCore& store = f.store();
        QVERIFY(store.ensureDefaultChartOfAccounts(kShop));
        QVERIFY(store.upsertJournalEntry(bankJournal(300), true));
        QCOMPARE(bankBalance(store), 300.0);
        const int journals = int(store.getJournalEntries(kShop).size());

        std::optional<PayoutWatch> watch;
        if (watched)
            watch.emplace([&store] { return bankOf(store); });
        if (allowed)
            watch->allow();
        QString error;
        const bool stored = FamilyFrame::operation(
            store,
            [&] {
                for (const double move : moves)
                    if (!store.upsertJournalEntry(bankJournal(move), true))
                        return false;
                return true;
            },
            &error);
        double net = 0;
        for (const double move : moves)
            net += move;
        QCOMPARE(stored, !refused);
        QCOMPARE(bankBalance(store), refused ? 300.0 : 300.0 + net);
        QCOMPARE(int(store.getJournalEntries(kShop).size()), journals + (refused ? 0 : int(moves.size())));
        if (!watch)
            return;
        QCOMPARE(watch->shortfall().found(), refused);
        if (!refused)
            return;
        QVERIFY2(error.contains(watch->shortfall().name), qPrintable(error));
        QCOMPARE(watch->shortfall().code, kBank);
        QCOMPARE(watch->shortfall().balance, 300.0);
        QCOMPARE(watch->shortfall().paid, -net);
    }

    // Once the watch is let go, the same payout goes through unasked.
    void aWatchEndsWithItsScope()
    {
        StoreFixture f(QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC));
        QVERIFY(f.openAs(kShop));
        VaultCore& store = f.store();
        QVERIFY(store.ensureDefaultChartOfAccounts(kShop));
        {
            PayoutWatch watch([&store] { return bankOf(store); });
            QVERIFY(!store.upsertJournalEntry(bankJournal(-50), true));
            QVERIFY(watch.shortfall().found());
        }
        QVERIFY(store.upsertJournalEntry(bankJournal(-50), true));
        QCOMPARE(bankBalance(store), -50.0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPayoutWatch)
#include "tst_payoutwatch.moc"

// Bank deposit slips: the cash moved from the drawer account into the bank with its safe drop and
// audit event, cheques that already stand in the bank counted once, and the refusal of nothing.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "LedgerOpsChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/ledgerops/BankDepositSlipRecord.h"
#include "store/ledger/LedgerAccountHelpers.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The account name is set only for a bank other than 1010. For 1010 it is left alone, and
// cashWithSafeDrop expects the slip to end up with Business Bank Account.
BankDepositSlipRecord slip(double cash, double cheques, const QString& bank = "1010")
{
    BankDepositSlipRecord s;
    s.cash_amount = cash;
    s.cheque_amount = cheques;
    s.bank_account_code = bank;
    if (bank != "1010")
        s.bank_account_name = "Savings Account";
    return s;
}

} // namespace

// The tests save takings as documents first and then deposit them, so the final balances show
// whether money was moved or counted twice.
class TstDepositSlips : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void cashWithSafeDrop()
    {
        // Puts 25000 into the drawer account 1000 against sales 4000, so that the deposit has
        // something to take out.
        QVERIFY(saveMoneyDocument(t->whole(), "Cash", 25000, "2025-03-10T08:00:00.000Z"));
        BankDepositSlipRecord s = slip(25000, 0);
        // The third argument asks for the safe drop, the drawer movement that goes with the
        // journal. The slip is completed in place with its number, bank name and journal number.
        QVERIFY(db().recordBankDepositSlip("", s, true, nullptr));
        QCOMPARE(s.deposit_number, QStringLiteral("BNK-DEP-0001"));
        QCOMPARE(s.bank_account_name, QStringLiteral("Business Bank Account"));
        const JournalEntry j = journalNumbered(db(), s.journal_number);
        QCOMPARE(j.memo, QStringLiteral("Bank Deposit Slip BNK-DEP-0001"));
        // Two lines only, because there are no cheques on this slip to add a third.
        QCOMPARE(j.lines.size(), 2);
        QCOMPARE(j.lines[0].account_code, QStringLiteral("1010"));
        QCOMPARE(j.lines[0].debit, 25000.0);
        QCOMPARE(j.lines[1].account_code, QStringLiteral("1000"));
        QCOMPARE(j.lines[1].credit, 25000.0);
        const auto moves = db().getCashDrawerMovements("");
        QCOMPARE(moves.size(), std::size_t(1));
        QCOMPARE(moves.front().movement_type, QStringLiteral("safe_drop"));
        // The movement has to match the credit to 1000, or the drawer and the books would disagree
        // about the cash on hand.
        QCOMPARE(moves.front().amount, 25000.0);
        QCOMPARE(moves.front().reason, QStringLiteral("Bank Cash-Up Deposit BNK-DEP-0001"));
        // No slip reference was given, so the summary falls back to Teller.
        QCOMPARE(latestEvent(t->whole(), "bank_deposit_slip"),
                 QString::fromUtf8("Recorded Bank Deposit BNK-DEP-0001 (KES 25000.00 · Ref: Teller)"));
        // Account 1000 is missing since it nets to zero: 25000 taken in and 25000 deposited. The
        // sales in 4000 are not touched by the deposit.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=25000.00 4000=25000.00"));
    }

    // Cheques received stand in 1010 already: deposited there they move nothing; into another bank
    // account they leave 1010. The cash always leaves the drawer account.
    void chequesCountOnce_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("balances");
        // The cheque document already put 12000 into 1010, so no journal is expected. Posting one
        // would bring the bank to 24000.
        QTest::newRow("cheques into 1010") << 0.0 << "1010" << 0 << "1010=12000.00 4000=12000.00";
        // The 12000 moves from 1010 to 1030 by one debit and one credit, which leaves 1010 at zero
        // and out of the list.
        QTest::newRow("cheques into another bank") << 0.0 << "1030" << 2 << "1030=12000.00 4000=12000.00";
        // The new bank receives 3000 + 12000 = 15000 in one line, while 1000 gives up the cash and
        // 1010 the cheques, which makes three lines.
        QTest::newRow("cash and cheques into another bank")
            << 3000.0 << "1030" << 3 << "1030=15000.00 4000=15000.00";
    }
    void chequesCountOnce()
    {
        QFETCH(double, cash);
        QFETCH(QString, bank);
        QFETCH(int, lines);
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        // Account 1030 is set up by the test itself, after the default chart, so that the rows
        // with another bank have an account to post to.
        ensureLedgerAccount(&db(), "t1", "1030", "Savings Account", "Asset", "Bank", "KES");
        QVERIFY(saveMoneyDocument(t->whole(), "Cheque", 12000, "2025-03-10T08:00:00.000Z"));
        // A drawer document is saved only for the row that deposits cash; the other rows start
        // with an empty drawer account.
        if (cash > 0)
            QVERIFY(saveMoneyDocument(t->whole(), "Cash", cash, "2025-03-10T08:00:00.000Z"));
        BankDepositSlipRecord s = slip(cash, 12000, bank);
        s.teller_or_agency_slip_ref = "TLR-9";
        QVERIFY(db().recordBankDepositSlip("", s, true, nullptr));
        // The journal number stays empty exactly when the row expects no lines.
        QCOMPARE(s.journal_number.isEmpty(), lines == 0);
        // In the row without a journal the lookup gets an empty number and has to come back as an
        // entry with no lines.
        QCOMPARE(journalNumbered(db(), s.journal_number).lines.size(), lines);
        // The safe drop is asked for in each row but recorded only for cash, because cheques are
        // not taken from the drawer account.
        QCOMPARE(int(db().getCashDrawerMovements("").size()), cash > 0 ? 1 : 0);
        QTEST(nonZeroBalances(db(), "t1"), "balances");
        QVERIFY(latestEvent(t->whole(), "bank_deposit_slip").endsWith(QStringLiteral("Ref: TLR-9)")));
    }

    void nothingToDepositRefused_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<double>("cheques");
        QTest::newRow("nothing") << 0.0 << 0.0;
        // The sum 0.004 + 0.001 = 0.005 is not enough. Compare fractionsMakeASlipWithoutADrop,
        // where 0.006 is accepted.
        QTest::newRow("half a cent") << 0.004 << 0.001;
    }
    void nothingToDepositRefused()
    {
        QFETCH(double, cash);
        QFETCH(double, cheques);
        BankDepositSlipRecord s = slip(cash, cheques);
        QString error;
        QVERIFY(!db().recordBankDepositSlip("", s, true, &error));
        QCOMPARE(error, QStringLiteral("Enter a positive Cash or Cheque deposit amount."));
        // A refused slip must leave neither a slip nor a journal behind.
        QVERIFY(db().getBankDepositSlips("").empty());
        QVERIFY(db().getJournalEntries("t1").isEmpty());
    }

    // Fractions of a cent that add up to more than half a cent make a slip; the cash part is too
    // small to leave the drawer, and nothing is big enough to post.
    void fractionsMakeASlipWithoutADrop()
    {
        // The total 0.006 passes the check on the slip, but the cash part of 0.004 is judged alone
        // for the drop and is too small. The slip is therefore kept with no journal and no
        // movement, although the drop was asked for.
        BankDepositSlipRecord s = slip(0.004, 0.002);
        QVERIFY(db().recordBankDepositSlip("", s, true, nullptr));
        QCOMPARE(s.deposit_number, QStringLiteral("BNK-DEP-0001"));
        QVERIFY(s.journal_number.isEmpty());
        QVERIFY(db().getCashDrawerMovements("").empty());
        QCOMPARE(db().getBankDepositSlips("").size(), std::size_t(1));
    }

    // Without the safe drop the drawer keeps its cash; a second slip numbers on.
    void noSafeDropNumbersOn()
    {
        // No takings are saved first, so recording a slip does not depend on money standing in the
        // drawer account.
        BankDepositSlipRecord first = slip(5000, 0);
        BankDepositSlipRecord second = slip(5000, 0);
        QVERIFY(db().recordBankDepositSlip("", first, false, nullptr));
        QVERIFY(db().recordBankDepositSlip("", second, false, nullptr));
        QCOMPARE(second.deposit_number, QStringLiteral("BNK-DEP-0002"));
        QVERIFY(db().getCashDrawerMovements("").empty());
        // The list has the newest slip first, which is why front is the second one.
        QCOMPARE(db().getBankDepositSlips("").front().deposit_number, QStringLiteral("BNK-DEP-0002"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDepositSlips)
#include "tst_depositslips.moc"

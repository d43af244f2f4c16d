// The petty-cash box: the float a payout leaves and its paid bill, the refusal beyond the float, the
// top-up back to the ceiling by journal, and a failed posting that leaves the box as it was.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/ledgerops/PettyCashVoucherEntry.h"
#include "store/ledger/ExpenseBill.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Gives payee, description and amount only; the voucher number, the balance after it and the bill
// number are written by the store when the voucher is issued.
PettyCashVoucherEntry payout(double amount, const QString& payee = "Office Supplies Ltd")
{
    PettyCashVoucherEntry v;
    v.payee_or_source = payee;
    v.description = "Printer paper";
    v.amount = amount;
    return v;
}

} // namespace

// The box's own balance is a stored value kept beside the ledger account 1000. The tests check
// both, since a payout or top-up has to change them together.
class TstPettyCash : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Reads the stored text itself, past the getters that fill in defaults. The marker tells a
    // value never written from one that was written.
    QString stored(const QString& key) { return db().getSecret(key + "t1", "<none>"); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void newBoxIsFull()
    {
        // Nothing has been stored yet, so the ceiling is the default and the balance follows it.
        QCOMPARE(db().getPettyCashImprestCeiling(""), 20000.0);
        QCOMPARE(db().getPettyCashCustodianBalance(""), 20000.0);
        QString error;
        // A full box needs no top-up, so it is refused and no voucher is recorded.
        QVERIFY(!db().replenishPettyCashToCeiling("", "1020", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Petty Cash Box is already at or above its imprest ceiling."));
        QVERIFY(db().getPettyCashVouchers("").empty());
        // A ceiling of 500 is raised to the minimum of 1000. As no balance has been stored, the
        // box then counts as full at 1000 and no longer at 20000.
        db().setPettyCashImprestCeiling("", 500);
        QCOMPARE(stored("petty_cash_ceiling_"), QStringLiteral("1000.00"));
        QCOMPARE(db().getPettyCashCustodianBalance(""), 1000.0);
    }

    void payoutThenTopUp()
    {
        PettyCashVoucherEntry v = payout(1500);
        ExpenseBill bill;
        QVERIFY(db().issuePettyCashVoucher("", v, &bill, nullptr));
        QCOMPARE(v.voucher_number, QStringLiteral("PCV-0001"));
        // The default float less the payout: 20000 - 1500 = 18500, noted on the voucher and stored
        // with two decimals.
        QCOMPARE(v.balance_after, 18500.0);
        QCOMPARE(stored("petty_cash_balance_"), QStringLiteral("18500.00"));
        QCOMPARE(bill.ref_number, v.expense_ref_number);
        QVERIFY(bill.ref_number.startsWith("EXP-"));
        QCOMPARE(bill.status, QStringLiteral("paid"));
        QCOMPARE(bill.expense_account_code, QStringLiteral("6500"));
        QCOMPARE(bill.paid_from_account_code, QStringLiteral("1000"));
        QCOMPARE(bill.amount_paid, 1500.0);
        QCOMPARE(bill.notes, QString::fromUtf8("PCV-0001 — Printer paper"));
        // The payout is posted once, through the bill: 1000 is credited and the expense account
        // 6500 is debited. Account 1000 is negative because no cash was booked in before.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=-1500.00 6500=1500.00"));

        QString error;
        // Half a shilling more than the 18500 left, so the comparison must not be made on whole
        // amounts.
        PettyCashVoucherEntry tooMuch = payout(18500.50);
        QVERIFY(!db().issuePettyCashVoucher("", tooMuch, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Insufficient Petty Cash Box float (available 18500.00, requested 18500.50). "
                                       "Replenish imprest first."));
        // The amount is valid and within the float, so the payee of spaces is the only cause of
        // this refusal.
        PettyCashVoucherEntry blank = payout(10, "   ");
        QVERIFY(!db().issuePettyCashVoucher("", blank, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter petty cash payee and positive voucher amount."));

        PettyCashVoucherEntry topUp;
        // The amount is not passed in but worked out as the ceiling less the balance: 20000 -
        // 18500 = 1500.
        QVERIFY(db().replenishPettyCashToCeiling("", "1020", &topUp, &error));
        // Top-ups share one numbering with payouts, and the two refused vouchers used up no
        // number.
        QCOMPARE(topUp.voucher_number, QStringLiteral("PCV-0002"));
        QCOMPARE(topUp.entry_type, QStringLiteral("imprest_replenish"));
        QCOMPARE(topUp.amount, 1500.0);
        QCOMPARE(topUp.balance_after, 20000.0);
        QCOMPARE(topUp.payee_or_source, QStringLiteral("1020 M-Pesa Till / Paybill"));
        QCOMPARE(db().getPettyCashCustodianBalance(""), 20000.0);
        // A top-up is a transfer between two money accounts, so it is posted by a journal and not
        // as an expense bill.
        const JournalEntry j = journalNumbered(db(), topUp.journal_number);
        QCOMPARE(j.memo, QStringLiteral("Petty Cash Imprest Replenishment PCV-0002 (From 1020 M-Pesa Till / Paybill)"));
        QCOMPARE(j.lines.size(), 2);
        QCOMPARE(j.lines[0].account_code, QStringLiteral("1000"));
        QCOMPARE(j.lines[0].debit, 1500.0);
        QCOMPARE(j.lines[1].account_code, QStringLiteral("1020"));
        QCOMPARE(j.lines[1].credit, 1500.0);
        // Account 1000 is back at zero and drops out of the list: the 1500 spent has in the end
        // come from 1020.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1020=-1500.00 6500=1500.00"));
        const auto list = db().getPettyCashVouchers("");
        // Only the payout and the top-up are kept, newest first.
        QCOMPARE(list.size(), std::size_t(2));
        QCOMPARE(list.front().voucher_number, QStringLiteral("PCV-0002"));
    }

    // Exactly the float passes; an empty funding code tops up from the bank.
    void wholeFloatThenBankTopUp()
    {
        // The limit includes the float itself: 20000 out of 20000 is allowed, whereas 0.50 beyond
        // the float was refused above.
        PettyCashVoucherEntry v = payout(20000);
        QVERIFY(db().issuePettyCashVoucher("", v, nullptr, nullptr));
        // A balance of 0 that was stored must stay 0. If it were taken for a missing value, the
        // box would read as full again and the top-up would be refused.
        QCOMPARE(db().getPettyCashCustodianBalance(""), 0.0);
        PettyCashVoucherEntry topUp;
        QVERIFY(db().replenishPettyCashToCeiling("", "", &topUp, nullptr));
        QCOMPARE(topUp.payee_or_source, QStringLiteral("1010 Business Bank Account"));
        QCOMPARE(journalNumbered(db(), topUp.journal_number).lines[1].account_code, QStringLiteral("1010"));
    }

    void failedBillChangesNothing()
    {
        QVERIFY(breakTable(t->dbPath(), "expenses_bills"));
        PettyCashVoucherEntry v = payout(1500);
        QString error;
        QVERIFY(!db().issuePettyCashVoucher("", v, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the bill; nothing was changed."));
        // The caller's voucher must not come back with a number, since no such voucher exists.
        QVERIFY(v.voucher_number.isEmpty());
        QCOMPARE(db().getPettyCashCustodianBalance(""), 20000.0);
        // The stored text shows more than the getter does: 20000 is also what an unwritten balance
        // reads as, so only the marker proves that nothing was written.
        QCOMPARE(stored("petty_cash_balance_"), QStringLiteral("<none>"));
        QVERIFY(db().getPettyCashVouchers("").empty());
    }

    // A balance that is not a number is never read as 0 nor written over.
    void unreadableBalanceRefuses()
    {
        // Puts text where a number belongs, under the key that the box reads for t1.
        db().setSecret("petty_cash_balance_t1", "lots");
        // The getter has only a number to return and gives 0 here. The payout must still tell this
        // from an empty box, so its message is about unreadable records and not about insufficient
        // float.
        QCOMPARE(db().getPettyCashCustodianBalance(""), 0.0);
        PettyCashVoucherEntry v = payout(100);
        QString error;
        QVERIFY(!db().issuePettyCashVoucher("", v, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Stored records could not be read (petty_cash_balance_); nothing was changed."));
        // The text is still there as it was, so the value can be looked at and put right by hand.
        QCOMPARE(stored("petty_cash_balance_"), QStringLiteral("lots"));
        // Both the getter and the payout met the bad value, yet one audit event is expected.
        QCOMPARE(eventsOf(db(), "family_value_unreadable"), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPettyCash)
#include "tst_pettycash.moc"

// Foreign vendor bills: numbering over bills of any status, the booking journal, the settlement's
// realised gain or loss standing on its own account in the computed balances, the refusals, and a
// stored value that cannot be read.
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/suppliers/ForeignVendorBillSettlement.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// A bill is booked by booked(), settled by its id, and then checked in three places: the returned
// record, the journal lines and the computed balances. The bill list is one stored value, while
// journals and accounts have their own storage, so the failure tests check that none of them moves
// without the others.
class TstForeignBills : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // The default bill is 5 USD at 120, so 600 in base currency. The base currency and tenant are
    // left for the store to fill.
    ForeignVendorBillSettlement booked(double amount = 5, double rate = 120)
    {
        ForeignVendorBillSettlement b;
        b.supplier_name = "Shenzhen Parts Co";
        b.foreign_currency = "USD";
        b.foreign_amount = amount;
        b.booking_spot_rate = rate;
        // A settlement rate and a settled status are supplied on purpose: booking has to overwrite
        // both, and booking() expects 120 and open_payable back.
        b.settlement_spot_rate = 1;
        b.status = "settled";
        QString error;
        // The lambda is there because QVERIFY2 returns without a value, which this function cannot
        // do.
        [&] { QVERIFY2(db().bookForeignVendorBill("", b, &error), qPrintable(error)); }();
        return b;
    }
    // Gives an empty entry when no number matches. Its lines then read as an empty text, so a
    // comparison through lines() fails plainly.
    JournalEntry journalNumbered(const QString& number)
    {
        for (const JournalEntry& e : db().getJournalEntries("t1"))
            if (e.entry_number == number)
                return e;
        return {};
    }
    // Writes each line as account debit/credit in posting order, for example 5000 600/0, 2000
    // 0/600, so a test compares accounts, sides and order at once.
    QString lines(const JournalEntry& e)
    {
        QStringList out;
        for (const JournalLine& l : e.lines)
            out << QStringLiteral("%1 %2/%3").arg(l.account_code).arg(l.debit).arg(l.credit);
        return out.join(", ");
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void booking()
    {
        const ForeignVendorBillSettlement b = booked();
        QCOMPARE(b.ref_number, QStringLiteral("FX-SET-0001"));
        QCOMPARE(b.status, QStringLiteral("open_payable"));
        QCOMPARE(b.settlement_spot_rate, 120.0);
        QCOMPARE(b.base_currency, QStringLiteral("KES"));
        QCOMPARE(b.tenant_id, QStringLiteral("t1"));
        const JournalEntry e = journalNumbered(b.booking_journal_number);
        // 5 × 120 = 600: the cost is debited and the payable credited in base currency, not in the
        // 5 dollars of the invoice.
        QCOMPARE(lines(e), QStringLiteral("5000 600/0, 2000 0/600"));
        QCOMPARE(e.lines[1].account_name, QStringLiteral("Foreign Accounts Payable (USD)"));
        QCOMPARE(e.memo, QStringLiteral("Foreign Vendor Bill FX-SET-0001 (USD 5.00 @ 120.0000 KES)"));
        // Both figures are positive because a payable grows by credit and a cost by debit; each
        // balance is shown on the normal side of its account.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("2000=600.00 5000=600.00"));
        QCOMPARE(db().getForeignVendorBills("").front().booking_journal_number, b.booking_journal_number);
    }

    // The eleventh bill counts the ten before it, settled or not.
    void numbering()
    {
        for (int i = 0; i < 10; ++i) {
            const ForeignVendorBillSettlement b = booked();
            // Every second bill is settled, five of the ten. A number drawn from the open bills
            // alone would come out as 0006 and repeat one in use.
            if (i % 2)
                QVERIFY(db().settleForeignVendorBillWithRealizedFx("", b.id, 125));
        }
        QCOMPARE(booked().ref_number, QStringLiteral("FX-SET-0011"));
        QCOMPARE(db().getForeignVendorBills("").size(), std::size_t(11));
    }

    void settlement_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("journal");
        QTest::addColumn<QString>("balances");
        // Paying 5 × 130 = 650 clears a payable booked at 600. The 50 between them is debited to
        // 6800, and the cost on 5000 stays at the booked 600.
        QTest::newRow("loss at 130") << 130.0 << "2000 600/0, 1010 0/650, 6800 50/0"
                                     << "1010=-650.00 5000=600.00 6800=50.00";
        // Paying 550 clears the same 600, and the 50 saved is credited to 4900 as income instead
        // of lowering the cost.
        QTest::newRow("gain at 110") << 110.0 << "2000 600/0, 1010 0/550, 4900 0/50"
                                     << "1010=-550.00 4900=50.00 5000=600.00";
        // With no difference there is no third line, so no exchange account appears among the
        // balances.
        QTest::newRow("the booking rate") << 120.0 << "2000 600/0, 1010 0/600"
                                          << "1010=-600.00 5000=600.00";
    }
    void settlement()
    {
        QFETCH(double, rate);
        const ForeignVendorBillSettlement b = booked();
        ForeignVendorBillSettlement out;
        QString error;
        int signals_ = 0;
        // Connected after booked(), so the signals of the booking are not counted.
        connect(&db(), &VaultCore::dataChanged, this, [&] { ++signals_; });
        QVERIFY2(db().settleForeignVendorBillWithRealizedFx("", b.id, rate, &out, &error), qPrintable(error));
        QCOMPARE(signals_, 1); // journal, account and list announce as one change, after the commit
        QCOMPARE(out.status, QStringLiteral("settled"));
        QCOMPARE(out.settlement_spot_rate, rate);
        QVERIFY(!out.settled_at.isEmpty());
        const JournalEntry e = journalNumbered(out.settlement_journal_number);
        QTEST(lines(e), "journal");
        // The difference line is what balances the entry: in the loss row 600 + 50 is debited
        // against 650 credited.
        QCOMPARE(e.total_debit, e.total_credit);
        QTEST(nonZeroBalances(db(), "t1"), "balances");
        QCOMPARE(db().getForeignVendorBills("").front().status, QStringLiteral("settled"));

        // Settled once only.
        QVERIFY(!db().settleForeignVendorBillWithRealizedFx("", b.id, 140, &out, &error));
        QCOMPARE(error, QStringLiteral("Foreign vendor bill is already settled."));
        // The booking and the one settlement; the refused second attempt at 140 posted nothing.
        QCOMPARE(db().getJournalEntries("t1").size(), 2);
    }

    // The exchange accounts are made once, in the bill's base currency; one the tenant has is used.
    void exchangeAccounts()
    {
        ForeignVendorBillSettlement b = booked();
        QVERIFY(db().settleForeignVendorBillWithRealizedFx("", b.id, 130));
        // The second loss meets an account that already exists and must post to it instead of
        // making another 6800.
        b = booked();
        QVERIFY(db().settleForeignVendorBillWithRealizedFx("", b.id, 131));
        int losses = 0;
        for (const LedgerAccount& a : db().getLedgerAccounts("t1", false))
            if (a.code == "6800") {
                ++losses;
                QCOMPARE(a.name, QStringLiteral("Realized Foreign Exchange Loss"));
                QCOMPARE(a.account_type, QStringLiteral("Expense"));
                QCOMPARE(a.currency, QStringLiteral("KES"));
            }
        // The loop passes without a check if the account is missing, so this count proves both
        // that it exists and that there is just one.
        QCOMPARE(losses, 1);
        // The losses add up on the one account: 5 × 10 = 50 and 5 × 11 = 55 make 105. The bank
        // paid 650 + 655 = 1305, and 2000 is back at zero.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=-1305.00 5000=1200.00 6800=105.00"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        const QString text = "Enter supplier name, foreign invoice amount, and booking spot FX rate.";
        // Blanks alone count as no supplier. Each row spoils a single field and keeps the others
        // good, so the refusal can be put down to that field.
        QTest::newRow("blank supplier") << "  " << 5.0 << 120.0;
        QTest::newRow("amount 0") << "Acme" << 0.0 << 120.0;
        QTest::newRow("rate 0") << "Acme" << 5.0 << 0.0;
    }
    void refusals()
    {
        QFETCH(QString, supplier);
        QFETCH(double, amount);
        QFETCH(double, rate);
        ForeignVendorBillSettlement b;
        b.supplier_name = supplier;
        b.foreign_amount = amount;
        b.booking_spot_rate = rate;
        QString error;
        QVERIFY(!db().bookForeignVendorBill("", b, &error));
        QCOMPARE(error, QStringLiteral("Enter supplier name, foreign invoice amount, and booking spot FX rate."));
        QVERIFY(db().getForeignVendorBills("").empty());
        QVERIFY(db().getJournalEntries("t1").isEmpty());

        // A proper bill is booked after the refused one, so the settlement refusals below have an
        // open bill to leave untouched.
        const ForeignVendorBillSettlement open = booked();
        QVERIFY(!db().settleForeignVendorBillWithRealizedFx("", open.id, 0, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter a positive settlement-date FX spot rate."));
        // The rate is valid here, so the unknown id alone causes the refusal.
        QVERIFY(!db().settleForeignVendorBillWithRealizedFx("", "no-such", 130, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Foreign vendor bill not found."));
        QCOMPARE(db().getForeignVendorBills("").front().status, QStringLiteral("open_payable"));
    }

    // A journal the store refuses leaves the bill open and nothing posted.
    void failedJournalChangesNothing()
    {
        const ForeignVendorBillSettlement b = booked();
        // The whole stored list is kept as text, so the comparison at the end would notice a
        // change in any field of the bill.
        const QString before = db().getSecret("foreign_vendor_bills_t1");
        // Set up only after the booking, which needs to insert a journal of its own. From here
        // every insert into journal_entries aborts.
        QVERIFY(RawSqlite(t->dbPath())
                    .exec("CREATE TRIGGER fault BEFORE INSERT ON journal_entries BEGIN "
                          "SELECT RAISE(ABORT, 'fault'); END;"));
        QString error;
        int signals_ = 0;
        connect(&db(), &VaultCore::dataChanged, this, [&] { ++signals_; });
        // 130 is a loss, so the settlement also has to make account 6800. That gives the rollback
        // something besides the bill to undo.
        QVERIFY(!db().settleForeignVendorBillWithRealizedFx("", b.id, 130, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the journal; nothing was changed."));
        // Listeners hear of a change only once it is committed, so a settlement rolled back stays
        // silent.
        QCOMPARE(signals_, 0);
        // The loss account made for the journal went back with it.
        for (const LedgerAccount& a : db().getLedgerAccounts("t1", false))
            QVERIFY(a.code != "6800");
        QCOMPARE(db().getSecret("foreign_vendor_bills_t1"), before);
        // The payable still stands at the full 600 and no money has left the bank.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("2000=600.00 5000=600.00"));
    }

    void unreadableIsNotWrittenOver()
    {
        // Valid JSON but an object where a list is expected. Reading it as an empty list would let
        // the next booking replace whatever was stored.
        QVERIFY(db().setSecret("foreign_vendor_bills_t1", "{\"not\":\"a list\"}"));
        ForeignVendorBillSettlement b;
        b.supplier_name = "Acme";
        b.foreign_amount = 5;
        b.booking_spot_rate = 120;
        QString error;
        // The bill itself is complete, so the refusal comes from the stored value and not from the
        // input checks.
        QVERIFY(!db().bookForeignVendorBill("", b, &error));
        QCOMPARE(error,
                 QStringLiteral("Stored records could not be read (foreign_vendor_bills_); nothing was changed."));
        QCOMPARE(db().getSecret("foreign_vendor_bills_t1"), QStringLiteral("{\"not\":\"a list\"}"));
        // The journal is held back as well; otherwise the ledger would show a payable that no bill
        // in the list explains.
        QVERIFY(db().getJournalEntries("t1").isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstForeignBills)
#include "tst_foreignbills.moc"

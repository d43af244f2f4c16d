// Partner equity: the partner's share of the pool, the journal of a capital call and of a dividend
// with its tax withheld, the refusals, an operation whole or not at all, a stored list that cannot
// be read, numbers that never repeat, and the books the entries leave.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/industry/PartnerEquityDistribution.h"
#include "store/ledger/JournalEntry.h"
#include "store/outbox/SecurityAuditEvent.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Builds the entry the tests start from: 40 % of a pool of 500,000, so the partner's share works
// out at 200,000 unless a test changes it. The share itself is left for the store to derive. The
// name carries spaces at both ends on purpose, so that postings() can see them trimmed; tidying
// the literal would lose that check.
PartnerEquityDistribution partnerEntry(const QString& type = "dividend_distribution", double tax = 5,
                                       const QString& method = "Bank Transfer")
{
    PartnerEquityDistribution e;
    e.partner_name = "  Wanjiru Kamau ";
    e.ownership_share_percent = 40;
    e.entry_type = type;
    e.gross_pool_or_call_amount = 500000;
    e.withholding_tax_percent = tax;
    e.payment_method = method;
    return e;
}


} // namespace

// Each test records entries through the store's own call, then checks the outcome from several
// sides: the record and journal handed back, the stored list, the account balances and, for
// refusals, raw rows of the database file. The fixture is shared through db(), raw() and
// journals(), which dereference it and so work only between init() and cleanup().
class TstPartnerEquity : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Reads a stored value straight from its table, past the store's own parsing, so that a list
    // the store cannot read can still be compared before and after a call.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // Counts the rows of the whole table with no filter, so a journal posted for any reason would
    // show up in the tests that expect 0 or an unchanged count.
    int journals() { return RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM journal_entries").toInt(); }
    // Gives the summary of the first event of this type among up to 200 that the log returns, or
    // an empty string when there is none, so a missing event fails the comparison in the caller.
    QString lastSummary(const QString& type)
    {
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 200))
            if (e.event_type == type)
                return e.summary;
        return {};
    }

private slots:
    // Qt Test runs this before every data row, not just once per test function. Each row therefore
    // starts on a new fixture, which is why postings() can expect the number 0001 in all of its
    // rows.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void postings_data()
    {
        // Values in a row follow the order of these columns, and Qt Test checks their types too: a
        // rate has to be written 5.0, because a bare 5 would be an int and not match a double
        // column.
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<double>("storedTax");
        QTest::addColumn<double>("withheld");
        QTest::addColumn<QString>("lines");
        // Equity stands credit-positive, so the drawings show below 0.
        QTest::addColumn<QString>("balances");
        // 40 % of 500,000 is 200,000; 5 % of that, 10,000, is owed as tax on 2100 and the other
        // 190,000 leaves the bank on 1010. Each line reads account, debit/credit.
        QTest::newRow("dividend by bank")
            << "dividend_distribution" << 5.0 << "Bank Transfer" << "dividend_distribution" << 5.0 << 10000.0
            << "3100 200000.00/0.00, 2100 0.00/10000.00, 1010 0.00/190000.00"
            << "1010=-190000.00 2100=10000.00 3100=-200000.00";
        // The rate of 5 is passed in but stored as 0, so the full 200,000 is debited to 1020 and
        // credited to 3000, with no line on 2100.
        QTest::newRow("capital by M-Pesa takes no tax")
            << "capital_injection" << 5.0 << "M-Pesa" << "capital_injection" << 0.0 << 0.0
            << "1020 200000.00/0.00, 3000 0.00/200000.00" << "1020=200000.00 3000=200000.00";
        // With nothing withheld the journal has two lines; the tax line is left out rather than
        // posted as 0.00.
        QTest::newRow("dividend without tax") << "dividend_distribution" << 0.0 << "Cash" << "dividend_distribution"
                                              << 0.0 << 0.0 << "3100 200000.00/0.00, 1000 0.00/200000.00"
                                              << "1000=-200000.00 3100=-200000.00";
        // The cap applies to the amount, not to the stored rate: the record keeps 60, while the
        // tax is 50 % of 200,000, or 100,000. Code that multiplies by the stored rate would get
        // 120,000 and disagree with the journal.
        QTest::newRow("a rate above 50 withholds 50")
            << "dividend_distribution" << 60.0 << "Bank Transfer" << "dividend_distribution" << 60.0 << 100000.0
            << "3100 200000.00/0.00, 2100 0.00/100000.00, 1010 0.00/100000.00"
            << "1010=-100000.00 2100=100000.00 3100=-200000.00";
        // The type is replaced in the record as well as in the postings, so the stored entry says
        // dividend_distribution and the given word is gone.
        QTest::newRow("an unknown type is a dividend")
            << "bonus" << 5.0 << "Bank Transfer" << "dividend_distribution" << 5.0 << 10000.0
            << "3100 200000.00/0.00, 2100 0.00/10000.00, 1010 0.00/190000.00"
            << "1010=-190000.00 2100=10000.00 3100=-200000.00";
    }
    void postings()
    {
        QFETCH(QString, type);
        QFETCH(double, tax);
        QFETCH(QString, method);
        QFETCH(QString, storedType);
        QFETCH(double, storedTax);
        QFETCH(double, withheld);
        QFETCH(QString, lines);
        QFETCH(QString, balances);
        PartnerEquityDistribution e = partnerEntry(type, tax, method);
        JournalEntry journal;
        QString error;
        // The entry is passed in and filled in by the call: number, trimmed name, share, type,
        // rate and journal number are all read back from the same object below.
        QVERIFY2(db().recordPartnerEquityOrDividend("", e, &journal, &error), qPrintable(error));
        QCOMPARE(e.record_number, QStringLiteral("EQT-DIV-0001"));
        QCOMPARE(e.partner_name, QStringLiteral("Wanjiru Kamau"));
        QCOMPARE(e.partner_gross_share, 200000.0);
        QCOMPARE(e.entry_type, storedType);
        QCOMPARE(e.withholding_tax_percent, storedTax);
        QCOMPARE(e.withholdingTax(), withheld);
        QCOMPARE(e.netCash(), 200000.0 - withheld);
        QVERIFY(!journal.entry_number.isEmpty());
        QCOMPARE(e.journal_number, journal.entry_number);
        QCOMPARE(journalLinesText(journal), lines);
        for (const JournalLine& l : journal.lines)
            QVERIFY(l.memo.isEmpty());
        // Reads the list back from the store, since the checks above would pass even if the
        // completed entry had not been saved.
        const std::vector<PartnerEquityDistribution> stored = db().getPartnerEquityDistributions("");
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(stored.front().journal_number, journal.entry_number);
        QCOMPARE(stored.front().withholding_tax_percent, storedTax);
        QCOMPARE(nonZeroBalances(db(), "t1"), balances);
    }

    void memoAndAuditSummary()
    {
        PartnerEquityDistribution dividend = partnerEntry();
        JournalEntry journal;
        QVERIFY(db().recordPartnerEquityOrDividend("", dividend, &journal, nullptr));
        QCOMPARE(journal.memo, QStringLiteral("Partner Dividend / Profit Distribution EQT-DIV-0001 — Wanjiru Kamau "
                                              "(40.0% share · WHT 5.0%)"));
        // Gross here is the partner's share of 200,000, not the pool of 500,000, and the net is
        // that share less 10,000 of tax.
        QCOMPARE(lastSummary("partner_equity_dividend"),
                 QStringLiteral("Posted EQT-DIV-0001 (Wanjiru Kamau · dividend_distribution · Gross KES 200000.00 · "
                                "Net Cash KES 190000.00)"));
        PartnerEquityDistribution capital = partnerEntry("capital_injection", 5, "M-Pesa");
        QVERIFY(db().recordPartnerEquityOrDividend("", capital, &journal, nullptr));
        // Capital calls and dividends draw on one run of numbers with one prefix, so a capital
        // call after the first dividend is 0002.
        QCOMPARE(capital.record_number, QStringLiteral("EQT-DIV-0002"));
        QCOMPARE(journal.memo, QStringLiteral("Partner Capital Injection EQT-DIV-0002 — Wanjiru Kamau (40.0% Equity)"));
        // Newest first.
        QCOMPARE(db().getPartnerEquityDistributions("").front().record_number, QStringLiteral("EQT-DIV-0002"));
    }

    void grossShare_data()
    {
        QTest::addColumn<double>("ownership");
        QTest::addColumn<double>("pool");
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("gross");
        QTest::newRow("whole pool") << 100.0 << 1000.0 << 0.0 << 1000.0;
        QTest::newRow("a tenth of a percent") << 0.1 << 100.0 << 0.0 << 0.10;
        QTest::newRow("above 100 is 100") << 150.0 << 1000.0 << 0.0 << 1000.0;
        // The percentage is raised to a minimum instead of being refused: 100 out of 1,000,000
        // corresponds to 0.01 %.
        QTest::newRow("no share is the floor") << 0.0 << 1000000.0 << 0.0 << 100.0;
        // A share already set wins over the calculation, which would have given 200,000 here.
        QTest::newRow("a share given is kept") << 40.0 << 500000.0 << 1234.5 << 1234.5;
    }
    void grossShare()
    {
        QFETCH(double, ownership);
        QFETCH(double, pool);
        QFETCH(double, given);
        QFETCH(double, gross);
        PartnerEquityDistribution e = partnerEntry();
        e.ownership_share_percent = ownership;
        e.gross_pool_or_call_amount = pool;
        e.partner_gross_share = given;
        QVERIFY(db().recordPartnerEquityOrDividend("", e, nullptr, nullptr));
        // QCOMPARE on doubles allows for a tiny relative difference, so 0.1 % of 100 may match
        // 0.10 without being the same bit pattern.
        QCOMPARE(e.partner_gross_share, gross);
    }

    // A pool of 1,000 at a 25 % share with 5 % withheld: 250.00 drawn, 12.50 owed as tax and 237.50
    // paid; a share of 0.008 withheld at 50 % leaves a journal of one line (its tax and its cash
    // both 0.004), refused with nothing stored.
    void aSmallPoolSharesExactly()
    {
        PartnerEquityDistribution e = partnerEntry("dividend_distribution", 5, "Bank Transfer");
        e.ownership_share_percent = 25;
        e.gross_pool_or_call_amount = 1000;
        JournalEntry journal;
        QVERIFY(db().recordPartnerEquityOrDividend("", e, &journal, nullptr));
        QCOMPARE(journalLinesText(journal), QStringLiteral("3100 250.00/0.00, 2100 0.00/12.50, 1010 0.00/237.50"));
        PartnerEquityDistribution tiny = partnerEntry("dividend_distribution", 50);
        // Setting the share directly skips the calculation from the pool and gets this entry past
        // the check on the amount, so the refusal comes from the journal step instead.
        tiny.partner_gross_share = 0.008;
        QString error;
        QVERIFY(!db().recordPartnerEquityOrDividend("", tiny, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to post Partner Equity / Dividend GL journal."));
        // The one entry and one journal left are those of the 250.00 dividend recorded first.
        QCOMPARE(db().getPartnerEquityDistributions("").size(), std::size_t(1));
        QCOMPARE(journals(), 1);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("partner");
        QTest::addColumn<double>("pool");
        QTest::addColumn<QString>("error");
        const QString name = "Enter partner or shareholder full name.";
        const QString amount = "Partner capital injection or dividend share amount must be positive.";
        QTest::newRow("blank partner") << "   " << 500000.0 << name;
        QTest::newRow("no pool") << "Wanjiru" << 0.0 << amount;
        // 40 % of 0.01 is 0.004, which is 0.00 to two decimals, so a pool above zero can still be
        // refused for its amount.
        QTest::newRow("a share of nothing") << "Wanjiru" << 0.01 << amount;
    }
    void refused()
    {
        QFETCH(QString, partner);
        QFETCH(double, pool);
        QFETCH(QString, error);
        PartnerEquityDistribution e = partnerEntry();
        e.partner_name = partner;
        e.gross_pool_or_call_amount = pool;
        QString got;
        QVERIFY(!db().recordPartnerEquityOrDividend("", e, nullptr, &got));
        QCOMPARE(got, error);
        // A refused entry comes back without a number, so the caller cannot mistake it for a
        // recorded one.
        QVERIFY(e.record_number.isEmpty());
        QVERIFY(db().getPartnerEquityDistributions("").empty());
        QCOMPARE(journals(), 0);
    }

    // A write that fails anywhere leaves the list, the journals and the audit log as they were.
    void failedWriteLeavesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");
        // Each text completes a CREATE TRIGGER statement and picks the write that fails; the rows
        // differ in the message expected, which tells which step gave up.
        QTest::newRow("the journal") << "BEFORE INSERT ON journal_entries"
                                     << "Failed to post Partner Equity / Dividend GL journal.";
        QTest::newRow("the audit event") << "BEFORE INSERT ON security_audit_log"
                                         << "Could not save the audit event; nothing was changed.";
        // The condition on the key lets other writes to the same table through. The list already
        // has a row by then, yet SQLite fires a BEFORE INSERT trigger for an upsert or a replace
        // too; a plain UPDATE would slip past it and the fault would not occur.
        QTest::newRow("the register") << "BEFORE INSERT ON secure_kv WHEN NEW.k = 'partner_equity_distributions_t1'"
                                      << "Could not save the register; nothing was changed.";
    }
    void failedWriteLeavesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, error);
        // One good entry goes in first, so the comparison is against a list, a journal and a log
        // that hold something, not against empty ones.
        PartnerEquityDistribution first = partnerEntry();
        QVERIFY(db().recordPartnerEquityOrDividend("", first, nullptr, nullptr));
        const QString listBefore = raw("partner_equity_distributions_t1");
        const int journalsBefore = journals();
        const int eventsBefore = int(db().getSecurityAuditLog("t1", 500).size());
        // RAISE(ABORT) undoes only the statement that hit the trigger and leaves earlier ones in
        // the transaction standing. Anything written before the fault therefore has to be undone
        // by the store's own rollback, which is what the counts below test.
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault " + fault
                                            + " BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        PartnerEquityDistribution e = partnerEntry();
        JournalEntry journal;
        QString got;
        QVERIFY(!db().recordPartnerEquityOrDividend("", e, &journal, &got));
        QCOMPARE(got, error);
        // The caller's entry and journal must stay blank as well, or they would carry numbers of
        // records that do not exist.
        QVERIFY(e.record_number.isEmpty());
        QVERIFY(e.journal_number.isEmpty());
        QVERIFY(journal.entry_number.isEmpty());
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        QCOMPARE(raw("partner_equity_distributions_t1"), listBefore);
        QCOMPARE(journals(), journalsBefore);
        QCOMPARE(int(db().getSecurityAuditLog("t1", 500).size()), eventsBefore);
    }

    void unreadableListIsRefusedAndKept_data()
    {
        QTest::addColumn<QString>("stored");
        // The first text breaks off before its closing brackets and does not parse; the second
        // parses but is an object, so checking for a parse error alone would let it through.
        QTest::newRow("not JSON") << R"([{"partner_name":"Wanjiru")";
        QTest::newRow("not an array") << R"({"partner_name":"Wanjiru"})";
    }
    void unreadableListIsRefusedAndKept()
    {
        QFETCH(QString, stored);
        QVERIFY(db().setSecret("partner_equity_distributions_t1", stored));
        const QString before = raw("partner_equity_distributions_t1");
        // Reading gives an empty list, the same as when nothing was ever stored. Recording must
        // tell the two apart, or it would save a new list over the one it could not read.
        QVERIFY(db().getPartnerEquityDistributions("").empty());
        for (int i = 0; i < 2; ++i) {
            PartnerEquityDistribution e = partnerEntry();
            QString error;
            QVERIFY(!db().recordPartnerEquityOrDividend("", e, nullptr, &error));
            QCOMPARE(error, QStringLiteral("Stored records could not be read (partner_equity_distributions_); "
                                           "nothing was changed."));
        }
        QCOMPARE(raw("partner_equity_distributions_t1"), before);
        QCOMPARE(journals(), 0);
        // The list is met unreadable by one read and two attempts to record, yet a single event is
        // logged for it.
        QCOMPARE(eventsOf(db(), "family_value_unreadable"), 1);
    }

    // The counter runs on from the highest number issued or held, whatever the list now holds.
    void numbersNeverRepeat()
    {
        // The list is planted directly, with no entry recorded through the store before it, so
        // 0008 can only come from the highest number found in the list.
        QVERIFY(db().setSecret("partner_equity_distributions_t1",
                               R"([{"id":"old","record_number":"EQT-DIV-0007","partner_name":"A"}])"));
        PartnerEquityDistribution e = partnerEntry();
        QVERIFY(db().recordPartnerEquityOrDividend("", e, nullptr, nullptr));
        QCOMPARE(e.record_number, QStringLiteral("EQT-DIV-0008"));
        // With the list emptied there is no number left in it to count from; 0009 shows that the
        // issued numbers are remembered elsewhere.
        QVERIFY(db().setSecret("partner_equity_distributions_t1", "[]"));
        PartnerEquityDistribution next = partnerEntry();
        QVERIFY(db().recordPartnerEquityOrDividend("", next, nullptr, nullptr));
        QCOMPARE(next.record_number, QStringLiteral("EQT-DIV-0009"));
        PartnerEquityDistribution own = partnerEntry();
        // A number the caller supplies is kept as given, even though its ending is not a plain
        // counter value.
        own.record_number = "EQT-DIV-2026-A";
        QVERIFY(db().recordPartnerEquityOrDividend("", own, nullptr, nullptr));
        QCOMPARE(own.record_number, QStringLiteral("EQT-DIV-2026-A"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPartnerEquity)
#include "tst_partnerequity.moc"

// Chart of accounts, journals and reconciliation: the default chart seeded once per tenant, the
// number series, the balance rule, account matching by code, encryption at rest, tenant isolation.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "core/Clock.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Debits account 1000 and credits account 3000, so unequal arguments give an entry that does not
// balance. Number, date and totals are left unset, for the store to complete.
JournalEntry entry(double debit, double credit, const QString& tenant = "t1")
{
    JournalEntry e;
    e.tenant_id = tenant;
    e.memo = "Owner top-up";
    e.lines = {JournalLine{"1000", "Cash", debit, 0.0, "in"}, JournalLine{"3000", "Equity", 0.0, credit, "capital"}};
    return e;
}

// n rows of the table; a bill or expense row numbered `refs` with %1 its number from 1 (a
// number of an earlier month, "BILL-202501-%1").
void insertRows(const QString& dbPath, const char* table, int n, const QString& tenant,
                const QString& refs = QStringLiteral("x"))
{
    // Writes past the store, so a test can lay down rows with any number and tenant without the
    // store's own numbering taking part.
    RawSqlite raw(dbPath);
    // One transaction for all the rows; a commit for each would make the test that inserts 12344
    // of them slow.
    QVERIFY(raw.exec("BEGIN"));
    for (int i = 0; i < n; ++i) {
        // Table, tenant, pattern and index together keep the ids unique when one test calls this
        // several times on the same table.
        const QString id = QStringLiteral("%1-%2-%3-%4").arg(QLatin1String(table), tenant, refs).arg(i);
        // Every journal row gets the same number 'x', so only how many there are can matter. For a
        // bill, "%1" and "%2" are put back as themselves and only the number is filled in: with
        // "BILL-202501-%1" the first row gets BILL-202501-0001.
        const QString sql = QLatin1String(table) == QLatin1String("journal_entries")
            ? QStringLiteral("INSERT INTO journal_entries(id, tenant_id, entry_number, entry_date, lines_enc, created_at) "
                             "VALUES('%1', '%2', 'x', '2026-01-01', '[]', 'x')")
            : QStringLiteral("INSERT INTO expenses_bills(id, tenant_id, ref_number, expense_date, updated_at) "
                             "VALUES('%1', '%2', '%3', '2025-01-01', 'x')")
                  .arg("%1", "%2", QString(refs).arg(QString::number(i + 1).rightJustified(4, u'0')));
        // Both values go in with a single arg() call, so a percent sign inside the id is not taken
        // for another place to fill.
        QVERIFY(raw.exec(sql.arg(id, tenant)));
    }
    QVERIFY(raw.exec("COMMIT"));
}

} // namespace

// Each test runs on a new store under a clock fixed at 16 December 2026, so stored dates and the
// month inside a number can be compared exactly. Rows that the store would not write itself are
// put in through RawSqlite.
class TstLedger : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    // Year and month of the fixed clock, as they stand inside bill and expense numbers.
    QString month;

private slots:
    void init()
    {
        // Set before the store opens, so that whatever opening writes already carries the fixed
        // time.
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        // Written by hand, so it must be changed together with the date above.
        month = QStringLiteral("202612");
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup()
    {
        // The store goes first, so that it is still under the fixed time while it closes.
        t.reset();
        Clock::clearFixedNow();
    }

    // Nothing here asks for the chart before it is first read: opening the store has to seed it
    // for the current tenant.
    void defaultChartSeededOnceOnOpen()
    {
        const QString tenant = t->store().currentTenantId();
        QList<LedgerAccount> chart = t->store().getLedgerAccounts(tenant, false);
        QCOMPARE(chart.size(), 25);
        QCOMPARE(chart.first().code, QStringLiteral("1000"));
        QCOMPARE(chart.first().name, QStringLiteral("Cash Drawer & Petty Cash"));
        QCOMPARE(chart.last().code, QStringLiteral("6900"));
        int debitNatured = 0;
        for (const LedgerAccount& a : chart) {
            QVERIFY(a.is_system && a.is_active);
            QCOMPARE(a.currency, QStringLiteral("KES"));
            if (a.account_type == "Asset" || a.account_type == "COGS" || a.account_type == "Expense")
                ++debitNatured;
        }
        // Six assets, one cost of goods account and nine expenses make 16 of the 25; the other
        // nine are of other types.
        QCOMPARE(debitNatured, 6 + 1 + 9);
        const auto cogs = std::find_if(chart.begin(), chart.end(), [](const LedgerAccount& a) { return a.code == "5000"; });
        QCOMPARE(cogs->sub_type, QStringLiteral("CostOfGoodsSold"));
        // Neither opening the store a second time nor an explicit call may add the accounts again.
        QVERIFY(t->reopen());
        QVERIFY(t->store().ensureDefaultChartOfAccounts(tenant));
        QCOMPARE(t->store().getLedgerAccounts(tenant, false).size(), 25);
        QCOMPARE(t->store().pendingOutboxCount(tenant), 0); // seeding is not sent anywhere
    }

    void seedingUsesBaseCurrencyAndRespectsAnOwnChart()
    {
        TenantConfig config = t->store().tenantConfig();
        // The seeded accounts take the base currency as it stands at seeding, so it is saved
        // before the new tenant's chart is made.
        config.base_currency = "UGX";
        QVERIFY(t->store().saveTenantConfig(config));
        QVERIFY(t->store().ensureDefaultChartOfAccounts("t-new"));
        QCOMPARE(t->store().getLedgerAccounts("t-new", false).first().currency, QStringLiteral("UGX"));

        LedgerAccount own;
        own.tenant_id = "t-own";
        own.code = "9000";
        own.name = "Only account";
        own.account_type = "Asset";
        own.is_active = false; // inactive accounts count too
        QVERIFY(t->store().upsertLedgerAccount(own, false));
        t->store().ensureDefaultChartOfAccounts("t-own");
        // Still the one account: a tenant that holds any account is left as it is and gets no
        // default chart.
        QCOMPARE(t->store().getLedgerAccounts("t-own", false).size(), 1);

        // A tenant id of blanks alone is refused, and no accounts are left behind under it.
        QVERIFY(!t->store().ensureDefaultChartOfAccounts("   "));
        QVERIFY(t->store().getLedgerAccounts("   ", false).isEmpty());
    }

    // A journal is numbered from the count of journals; a bill or an expense follows the highest
    // number of its own kind, of any month: a shop's first bill is 0001 after any expenses, and a
    // number deleted is never given again.
    void numberSeries_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("journals");
        QTest::addColumn<int>("bills");
        QTest::addColumn<int>("expenses");
        // A "%1" in the expected number stands for the current month, 202612, although the rows
        // themselves are numbered in 202501.
        QTest::addColumn<QString>("expected");
        QTest::newRow("first journal") << "JRN" << 0 << 0 << 0 << "JRN-0001";
        // 41 journals are counted and the next is 42; the three bills do not matter.
        QTest::newRow("JRN-0042") << "JRN" << 41 << 3 << 0 << "JRN-0042";
        QTest::newRow("first bill after expenses") << "BILL" << 5 << 0 << 6 << "BILL-%1-0001";
        // The highest of the six bills is 0006, so 0007 follows, whatever the journals and
        // expenses. The lower-case prefix comes out in capitals.
        QTest::newRow("bill follows bills of every month") << "bill" << 5 << 6 << 3 << "BILL-%1-0007";
        QTest::newRow("expense follows expenses only") << "EXP" << 0 << 6 << 3 << "EXP-%1-0004";
        // Only the exact prefix "JRN" counts journals. In lower case it is treated like a bill
        // series, with a month, and finds no number of its own despite nine journals.
        QTest::newRow("lower-case jrn is a bill series") << "jrn" << 9 << 0 << 0 << "JRN-%1-0001";
        QTest::newRow("EXP on an empty table") << "EXP" << 0 << 0 << 0 << "EXP-%1-0001";
    }
    void numberSeries()
    {
        QFETCH(QString, prefix);
        QFETCH(int, journals);
        QFETCH(int, bills);
        QFETCH(int, expenses);
        QFETCH(QString, expected);
        insertRows(t->dbPath(), "journal_entries", journals, "t1");
        insertRows(t->dbPath(), "expenses_bills", bills, "t1", "BILL-202501-%1");
        insertRows(t->dbPath(), "expenses_bills", expenses, "t1", "EXP-202501-%1");
        // These become QB-BILL-200001 and QB-BILL-200002, which hold "BILL-" in the middle: a
        // search that did not start at the beginning of the number would pick them up.
        insertRows(t->dbPath(), "expenses_bills", 2, "t1", "QB-BILL-20%1"); // imported: of no series here
        // Goes up to 0009, higher than any row of t1, so a query that forgot the tenant would
        // show.
        insertRows(t->dbPath(), "expenses_bills", 9, "t2", "BILL-202501-%1"); // other tenants never count
        // The month is filled in only where there is a place for it, since arg() prints a warning
        // on a text without one.
        QCOMPARE(t->store().nextAccountingNumber("t1", prefix), expected.contains("%1") ? expected.arg(month) : expected);
    }

    // A number taken out of the middle of a series (a deleted bill) is never given again.
    void deletedNumbersAreNotGivenAgain()
    {
        // With 0002 gone, two rows remain: counting them would give 0003, which is still held,
        // while the highest number gives 0004.
        insertRows(t->dbPath(), "expenses_bills", 3, "t1", "BILL-202501-%1");
        RawSqlite raw(t->dbPath());
        QVERIFY(raw.exec("DELETE FROM expenses_bills WHERE ref_number = 'BILL-202501-0002'"));
        QCOMPARE(t->store().nextAccountingNumber("t1", "BILL"), QStringLiteral("BILL-%1-0004").arg(month));
    }

    // Three records of a series, one of them deleted, then one more: its number is new, never the
    // deleted one nor one held, and the store, reopened, goes on from it.
    void aNumberOnceGivenIsNeverGivenAgain_data()
    {
        QTest::addColumn<QString>("kind");
        // Index into the records in the order they were issued: 1 is the middle one, 2 the last.
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the middle journal") << "journal" << 1 << "JRN-0004";
        // With the last one deleted, the rows that remain end at 0003 less one, so neither their
        // count nor their highest number leads to 0004: the store has to remember what it gave.
        QTest::newRow("the last journal") << "journal" << 2 << "JRN-0004";
        QTest::newRow("the last expense") << "expense" << 2 << "EXP-%1-0004";
        QTest::newRow("the middle bill") << "bill" << 1 << "BILL-%1-0004";
    }
    void aNumberOnceGivenIsNeverGivenAgain()
    {
        QFETCH(QString, kind);
        QFETCH(int, deleted);
        QFETCH(QString, expected);
        VaultCore& db = t->store();
        const bool journal = kind == QLatin1String("journal");
        QStringList given;
        QStringList ids;
        // Saves one record and returns the number the store gave it. On failure it returns the
        // error text instead, which then appears in the failed comparison. Each id is noted in
        // order, so that ids and given stay in step.
        const auto issue = [&] {
            QString error;
            const QString id = VaultCore::newUuid();
            ids << id;
            if (journal) {
                JournalEntry e = entry(100, 100);
                e.id = id;
                JournalEntry stored;
                // The number is read from the stored row, since the entry handed in had none; the
                // lookup runs only if the save succeeded.
                return db.upsertJournalEntry(e, true, &error) && db.findJournalEntry("t1", id, &stored)
                    ? stored.entry_number
                    : error;
            }
            ExpenseBill b;
            b.id = id;
            b.tenant_id = "t1";
            // The kind, "bill" or "expense", also decides which series the number comes from.
            b.record_type = kind;
            b.vendor_name = "Mabati Traders";
            b.total_amount = b.subtotal = 500;
            ExpenseBill stored;
            return db.upsertExpenseBill(b, true, &error) && db.findExpenseBill("t1", id, &stored) ? stored.ref_number
                                                                                                 : error;
        };
        for (int i = 0; i < 3; ++i)
            given << issue();
        // Deletes through the store and not by raw SQL, so that the store can keep track of the
        // number that goes.
        QVERIFY(journal ? db.deleteJournalEntry("t1", ids.at(deleted)) : db.deleteExpenseBill("t1", ids.at(deleted)));
        const QString next = issue();
        // All three earlier numbers are checked, the deleted one included.
        QVERIFY2(!given.contains(next), qPrintable(given.join(u' ') + QStringLiteral(" then ") + next));
        QCOMPARE(next, expected.contains("%1") ? expected.arg(month) : expected);
        QVERIFY(t->reopen());
        // The fourth record took 0004, so the reopened store must offer 0005.
        const QString after = journal ? QStringLiteral("JRN-0005") : QString(expected).replace("0004", "0005");
        // The prefix is cut from the expected number: "EXP-%1-0004" gives "EXP". The store is
        // reached through t again after the reopening, not through db.
        QCOMPARE(t->store().nextAccountingNumber("t1", expected.section(u'-', 0, 0)),
                 after.contains("%1") ? after.arg(month) : after);
    }

    // Four digits are the least a number is padded to, not a limit: after 12344 journals comes
    // JRN-12345, uncut.
    void longJournalNumbersKeepAllDigits()
    {
        insertRows(t->dbPath(), "journal_entries", 12344, "t1");
        QCOMPARE(t->store().nextAccountingNumber("t1", "JRN"), QStringLiteral("JRN-12345"));
    }

    // An open store without journals gives JRN-0001; a closed one gives the form with the month,
    // JRN-202612-0001.
    void closedStoreNumbersFromOne()
    {
        t->store().close();
        QCOMPARE(t->store().nextAccountingNumber("t1", "JRN"), QStringLiteral("JRN-%1-0001").arg(month));
    }

    void balanceRule_data()
    {
        QTest::addColumn<double>("debit");
        QTest::addColumn<double>("credit");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("balanced") << 100.0 << 100.0 << true;
        // A difference of 0.004 is let through and one of 0.0051 is not, so the limit lies at
        // about half a cent.
        QTest::newRow("under half a cent") << 100.0 << 100.004 << true;
        QTest::newRow("over half a cent") << 100.0 << 100.0051 << false;
        QTest::newRow("two cents") << 100.0 << 100.02 << false;
        QTest::newRow("three cents") << 100.0 << 100.03 << false;
        QTest::newRow("all zero") << 0.0 << 0.0 << false;
        // Both sides are equal here, as in the all-zero row, so being balanced is not enough: the
        // amounts must be above zero too.
        QTest::newRow("negative") << -50.0 << -50.0 << false;
    }
    void balanceRule()
    {
        QFETCH(double, debit);
        QFETCH(double, credit);
        QFETCH(bool, accepted);
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        // Saved with queueing on, so an accepted entry leaves one row, one outbox entry and one
        // change signal, and a refused one must leave none of the three.
        QCOMPARE(t->store().upsertJournalEntry(entry(debit, credit), true), accepted);
        QCOMPARE(t->store().getJournalEntries("t1").size(), accepted ? 1 : 0);
        QCOMPARE(t->store().pendingOutboxCount("t1"), accepted ? 1 : 0);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
    }

    void singleLineIsRefused()
    {
        JournalEntry e = entry(100, 100);
        e.lines.removeLast();
        // The line now holds 100 on both sides, so the totals agree and only the number of lines
        // can be the reason for refusal.
        e.lines.first().credit = 100; // balanced, but one line only
        QVERIFY(!t->store().upsertJournalEntry(e, false));
    }

    void entryIsCompletedStoredEncryptedAndUpdatedInPlace()
    {
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        JournalEntry e = entry(250, 250);
        e.total_debit = 9999; // ignored: the lines decide
        // A distinctive text, so that the search through the store's files below can hit nothing
        // else.
        e.memo = "Loan from Wanjiru Confidential";
        QVERIFY(t->store().upsertJournalEntry(e, true));
        QList<JournalEntry> read = t->store().getJournalEntries("t1");
        QCOMPARE(read.size(), 1);
        JournalEntry stored = read.first();
        // Number, date and source were not set on the entry: the store supplies them, the date
        // from the fixed clock.
        QCOMPARE(stored.entry_number, QStringLiteral("JRN-0001"));
        QCOMPARE(stored.entry_date, QStringLiteral("2026-12-16"));
        QCOMPARE(stored.total_debit, 250.0);
        QCOMPARE(stored.total_credit, 250.0);
        QCOMPARE(stored.memo, e.memo);
        QCOMPARE(stored.source, QStringLiteral("manual"));
        QCOMPARE(stored.lines.size(), 2);
        QCOMPARE(stored.lines.at(1).account_code, QStringLiteral("3000"));
        QCOMPARE(stored.lines.at(1).memo, QStringLiteral("capital"));
        // The first argument of the latest signal is the message, which already names the number
        // just given.
        QCOMPARE(committed.last().first().toString(), QStringLiteral("Posted journal JRN-0001"));
        // Runs after a save that was also queued, so a readable copy of the memo in an outbox row
        // on disk would be found as well.
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "Wanjiru Confidential"));

        const auto outbox = t->store().getOutboxEntries("t1", true);
        QCOMPARE(outbox.size(), 1);
        const QJsonObject payload = QJsonDocument::fromJson(outbox.first().payload.toUtf8()).object();
        QCOMPARE(outbox.first().entity_type, QStringLiteral("journal_entry"));
        QCOMPARE(payload.value("lines").toArray().size(), 2);
        // The entry's own total_credit was never set, so the 250 in the queued payload comes from
        // the lines.
        QCOMPARE(payload.value("total_credit").toDouble(), 250.0);

        // A day later, so that a created_at written anew by the update would differ from the first
        // one.
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC));
        // Both sides change together, or the balance rule would refuse the update.
        stored.lines[0].debit = 300;
        stored.lines[1].credit = 300;
        stored.memo = "Corrected";
        stored.is_reconciled = true;
        const QString created = stored.created_at;
        QVERIFY(t->store().upsertJournalEntry(stored, false));
        read = t->store().getJournalEntries("t1");
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().created_at, created);
        // The entry handed back still said 250 in total_debit; the changed lines decide again.
        QCOMPARE(read.first().total_debit, 300.0);
        QCOMPARE(read.first().memo, QStringLiteral("Corrected"));
        QVERIFY(read.first().is_reconciled);
    }

    void entriesListNewestFirst()
    {
        const QStringList dates{"2026-03-01", "2026-05-01", "2026-05-01"};
        for (int i = 0; i < dates.size(); ++i) {
            // The two entries of 1 May share a date, so the minute of saving has to separate them:
            // N2, saved at 09:02, comes before N1, saved at 09:01. N0 has the earliest date and
            // comes last.
            Clock::setFixedNow(QDateTime(QDate(2026, 12, 16), QTime(9, i), Qt::UTC));
            JournalEntry e = entry(10, 10);
            e.entry_date = dates[i];
            e.entry_number = QStringLiteral("N%1").arg(i);
            QVERIFY(t->store().upsertJournalEntry(e, false));
        }
        QStringList order;
        for (const JournalEntry& e : t->store().getJournalEntries("t1"))
            order << e.entry_number;
        QCOMPARE(order, (QStringList{"N2", "N1", "N0"}));
    }

    void entryOfAnotherTenantIsNotOverwritten()
    {
        JournalEntry mine = entry(100, 100, "t1");
        mine.id = "jrn-shared";
        QVERIFY(t->store().upsertJournalEntry(mine, false));
        JournalEntry theirs = entry(999, 999, "t2");
        theirs.id = "jrn-shared";
        // Queueing is on, so the empty outbox checked below shows that a refused save queues
        // nothing.
        QVERIFY(!t->store().upsertJournalEntry(theirs, true));
        QCOMPARE(t->store().getJournalEntries("t1").first().total_debit, 100.0);
        QVERIFY(t->store().getJournalEntries("t2").isEmpty());
        QCOMPARE(t->store().pendingOutboxCount("t2"), 0);
        // Nor can another tenant delete it.
        QVERIFY(t->store().deleteJournalEntry("t2", "jrn-shared"));
        // The delete reports success even though it matched no row of t2, so only this count
        // proves that the entry of t1 is still there.
        QCOMPARE(t->store().getJournalEntries("t1").size(), 1);
    }

    void deleteQueuesADeleteEntry()
    {
        JournalEntry e = entry(100, 100);
        e.id = "jrn-1";
        QVERIFY(t->store().upsertJournalEntry(e, true));
        // Created after the save, so it counts the signals of the deletes only.
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        QVERIFY(t->store().deleteJournalEntry("t1", "jrn-1"));
        QVERIFY(t->store().getJournalEntries("t1").isEmpty());
        const auto outbox = t->store().getOutboxEntries("t1", false);
        // The delete stands first, ahead of the save that was queued before it.
        QCOMPARE(outbox.first().operation, QStringLiteral("delete"));
        QCOMPARE(outbox.first().entity_id, QStringLiteral("jrn-1"));
        QVERIFY(t->store().deleteJournalEntry("t1", "never-there"));
        // Deleting an entry that does not exist still succeeds and still signals a change, so two
        // signals come from two deletes.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(t->store().getOutboxEntries("t1", false).size(), 2); // nothing to tell about a missing row
    }

    void accountsMatchByCodeOnly()
    {
        const QString tenant = t->store().currentTenantId();
        const QList<LedgerAccount> before = t->store().getLedgerAccounts(tenant, false);
        const auto bank = std::find_if(before.begin(), before.end(), [](const LedgerAccount& a) { return a.code == "1010"; });

        LedgerAccount renamed;
        // No tenant is set, so the account goes to the current tenant, where code 1010 already
        // exists.
        renamed.code = "1010";
        renamed.name = "Equity Bank Current";
        renamed.account_type = "Asset";
        renamed.sub_type = "Bank";
        QVERIFY(t->store().upsertLedgerAccount(renamed, true));

        // Same name as "Rent & Lease" in another case, new code: a new account, the old one untouched.
        LedgerAccount lookalike;
        lookalike.code = "6050";
        lookalike.name = "rent & lease";
        lookalike.account_type = "Expense";
        QVERIFY(t->store().upsertLedgerAccount(lookalike, false));

        const QList<LedgerAccount> after = t->store().getLedgerAccounts(tenant, false);
        // The 25 default accounts and the new 6050; the renamed bank account adds none.
        QCOMPARE(after.size(), 26);
        const auto bankAfter = std::find_if(after.begin(), after.end(), [](const LedgerAccount& a) { return a.code == "1010"; });
        // The row keeps its id when saved again by code, so whatever refers to that id still finds
        // the account.
        QCOMPARE(bankAfter->id, bank->id);
        QCOMPARE(bankAfter->name, QStringLiteral("Equity Bank Current"));
        QVERIFY(bankAfter->is_system); // kept from the stored row
        const auto rent = std::find_if(after.begin(), after.end(), [](const LedgerAccount& a) { return a.code == "6000"; });
        QCOMPARE(rent->name, QStringLiteral("Rent & Lease"));

        const auto outbox = t->store().getOutboxEntries(tenant, true);
        // Only the rename was saved with queueing on; the new account was not and leaves no entry.
        QCOMPARE(outbox.size(), 1);
        QCOMPARE(outbox.first().entity_type, QStringLiteral("ledger_account"));
        // The queued entry carries the id of the stored row.
        QCOMPARE(outbox.first().entity_id, bank->id);
    }

    void accountListsOrderByCodeTextAndFilterInactive()
    {
        for (const auto& [code, active] : {std::pair{"200", true}, std::pair{"1000", true}, std::pair{"300", false}}) {
            LedgerAccount a;
            a.tenant_id = "t9";
            a.code = code;
            a.name = QStringLiteral("Account %1").arg(code);
            a.account_type = "Asset";
            a.opening_balance = 12.5;
            a.is_active = active;
            QVERIFY(t->store().upsertLedgerAccount(a, false));
        }
        QStringList all;
        for (const LedgerAccount& a : t->store().getLedgerAccounts("t9", false))
            all << a.code;
        // Codes sort as text, so "1000" comes before "200"; sorted as numbers it would come last.
        QCOMPARE(all, (QStringList{"1000", "200", "300"}));
        const QList<LedgerAccount> active = t->store().getLedgerAccounts("t9", true);
        QCOMPARE(active.size(), 2);
        QCOMPARE(active.first().balance, 12.5); // a read account carries its opening balance
    }

    // The copy keeps the id of an account of the current tenant and changes only tenant and name.
    // A save must not move a row from one tenant to another through its id.
    void accountOfAnotherTenantIsNotTakenOver()
    {
        const QList<LedgerAccount> chart = t->store().getLedgerAccounts(t->store().currentTenantId(), false);
        LedgerAccount hijack = chart.first();
        hijack.tenant_id = "t-other";
        hijack.name = "Hijacked";
        QVERIFY(!t->store().upsertLedgerAccount(hijack, true));
        QCOMPARE(t->store().getLedgerAccounts(chart.first().tenant_id, false).first().name, chart.first().name);
        QCOMPARE(t->store().pendingOutboxCount("t-other"), 0);
    }

    void reconciliationMarksAccountBillsAndEntries()
    {
        const QString tenant = t->store().currentTenantId();
        ExpenseBill bill;
        // Saved without a tenant, the bill is found below under the current one.
        bill.id = "bill-1";
        bill.total_amount = 100;
        QVERIFY(t->store().upsertExpenseBill(bill, false));
        // Kept for comparison: marking the bill as reconciled has to renew this stamp.
        const QString billSavedAt = t->store().getExpensesAndBills(tenant, "").first().updated_at;
        JournalEntry e = entry(10, 10, tenant);
        e.id = "jrn-r";
        QVERIFY(t->store().upsertJournalEntry(e, false));

        // Moves the clock on, since under an unchanged time the new stamp would equal the old one.
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 31), QTime(18, 0), Qt::UTC));
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        // Bills and entries are marked by the ids given, not by their accounts: the journal here
        // is booked on 1000 and 3000, yet is marked along with 1010.
        QVERIFY(t->store().markAccountReconciled(tenant, "1010", 5230.50, "2026-12-31", {"bill-1"}, {"jrn-r"}));
        // One signal covers the account, the bill and the entry together.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(committed.last().first().toString(), QStringLiteral("Account 1010 reconciled"));

        const QList<LedgerAccount> chart = t->store().getLedgerAccounts(tenant, false);
        const auto bank = std::find_if(chart.begin(), chart.end(), [](const LedgerAccount& a) { return a.code == "1010"; });
        QCOMPARE(bank->reconciled_balance, 5230.50);
        QCOMPARE(bank->last_reconciled_date, QStringLiteral("2026-12-31"));
        const ExpenseBill after = t->store().getExpensesAndBills(tenant, "").first();
        QVERIFY(after.is_reconciled);
        QVERIFY(after.updated_at != billSavedAt);
        QVERIFY(t->store().getJournalEntries(tenant).first().is_reconciled);
        // The saves above were not queued, and the reconciliation queues nothing either.
        QCOMPARE(t->store().pendingOutboxCount(tenant), 0);

        // A code that matches nothing still marks what it is given.
        QVERIFY(t->store().markAccountReconciled(tenant, "7777", 1, "2026-12-31", {}, {}));
    }

    // The account code of a bill, an expense and a journal line: trimmed when saved, and saved only
    // when the chart holds it (the shop's own accounts count); an unknown or empty code is refused
    // with nothing stored, never booked to another account. A record from a peer or a backup is kept
    // as it came, and the trial balance names its unknown code.
    void accountCodesAreHeldToTheChart_data()
    {
        QTest::addColumn<QString>("record"); // "bill", "expense", "journal"
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("fromHere");    // made on this computer (queued for sync)
        QTest::addColumn<QString>("bookedOn"); // the account it lands on; empty: refused
        // This column, not bookedOn, tells whether the save is refused. The row from a peer has
        // both empty: it is saved, but its code leads to no account.
        QTest::addColumn<QString>("refusal");
        const QString unknown = QStringLiteral("account 6999 is not in the chart of accounts");
        const QString none = QStringLiteral("no account is named");
        for (const char* record : {"bill", "expense", "journal"}) {
            const QString r = QLatin1String(record);
            // Puts the kind of record in front, so that the names stay distinct across the three
            // rounds of the loop. The name is a temporary, which is enough because newRow() copies
            // it.
            const auto row = [&r](const char* what) {
                return (r + QStringLiteral(": ") + QLatin1String(what)).toUtf8();
            };
            QTest::newRow(row("a blank after").constData()) << r << "6100 " << true << "6100"
                                                            << "";
            QTest::newRow(row("blanks before").constData()) << r << "  6100" << true << "6100"
                                                            << "";
            QTest::newRow(row("the shop's own account").constData()) << r << "6150" << true << "6150"
                                                                     << "";
            QTest::newRow(row("unknown").constData()) << r << "6999" << true << "" << unknown;
            QTest::newRow(row("unknown, with a blank").constData()) << r << " 6999 " << true << "" << unknown;
            QTest::newRow(row("empty").constData()) << r << "" << true << "" << none;
            QTest::newRow(row("only blanks").constData()) << r << "   " << true << "" << none;
            QTest::newRow(row("unknown, from a peer").constData()) << r << "6999" << false << ""
                                                                   << "";
        }
    }
    void accountCodesAreHeldToTheChart()
    {
        QFETCH(QString, record);
        QFETCH(QString, code);
        QFETCH(bool, fromHere);
        QFETCH(QString, bookedOn);
        QFETCH(QString, refusal);
        VaultCore& db = t->store();
        const QString tenant = db.currentTenantId(); // the one with the default chart
        LedgerAccount own;
        own.tenant_id = tenant;
        own.code = "6150";
        own.name = "Generator Fuel";
        own.account_type = "Expense";
        own.sub_type = "OperatingExpense";
        // Saved without queueing, so that the outbox can be expected empty after a refusal.
        QVERIFY(db.upsertLedgerAccount(own, false));
        QString error;
        bool saved = false;
        if (record == "journal") {
            JournalEntry e = entry(250, 250, tenant);
            e.lines.first() = JournalLine{code, "Fuel", 250.0, 0.0, "generator"};
            e.lines.last() = JournalLine{"1000", "Cash", 0.0, 250.0, "paid"};
            saved = db.upsertJournalEntry(e, fromHere, &error);
        } else {
            ExpenseBill b;
            b.tenant_id = tenant;
            b.record_type = record;
            b.expense_account_code = code;
            b.expense_account_name = "Fuel";
            b.status = "paid";
            b.subtotal = b.total_amount = 250;
            b.expense_date = "2026-12-16";
            saved = db.upsertExpenseBill(b, fromHere, &error);
        }
        // Taken from the refusal, because bookedOn is also empty for the record from a peer, which
        // is kept.
        const bool kept = refusal.isEmpty();
        QCOMPARE(saved, kept);
        const int stored = int(record == "journal" ? db.getJournalEntries(tenant).size()
                                                   : db.getExpensesAndBills(tenant, QString()).size());
        QCOMPARE(stored, kept ? 1 : 0);
        if (!kept) {
            // The message names the number the record would have had, the first of its series,
            // although nothing was stored.
            const QString number = record == "journal" ? QStringLiteral("JRN-0001")
                : record == "bill"                     ? "BILL-" + month + "-0001"
                                                       : "EXP-" + month + "-0001";
            QCOMPARE(error,
                     record == "journal"
                         ? QStringLiteral("The journal %1 was not posted: on its line 1, %2.").arg(number, refusal)
                         : QStringLiteral("The %1 %2 was not saved: %3.").arg(record, number, refusal));
            QCOMPARE(db.pendingOutboxCount(tenant), 0);
            return;
        }
        const QString storedCode = record == "journal"
            ? db.getJournalEntries(tenant).first().lines.first().account_code
            : db.getExpensesAndBills(tenant, QString()).first().expense_account_code;
        // Holds for the peer's record too, since "6999" has no blanks to lose.
        QCOMPARE(storedCode, code.trimmed());
        TrialBalanceCheck check;
        QHash<QString, double> balances;
        for (const LedgerAccount& a : db.computeChartOfAccountsWithBalances(tenant, &check))
            balances.insert(a.code, a.balance);
        // 250 was paid out of cash whatever became of the other side, also when its code is
        // unknown.
        QCOMPARE(balances.value("1000"), -250.0);
        // Account 6000 is the rent: a wrong code must not fall back to it.
        QCOMPARE(balances.value("6000"), 0.0); // never the rent
        // The debit of 250 has no account to land on while cash still shows -250, so the books do
        // not balance and the check names 6999.
        if (bookedOn.isEmpty()) {
            QCOMPARE(check.missing_codes, QStringList{code.trimmed()});
            QVERIFY(!check.balanced());
        } else {
            QCOMPARE(balances.value(bookedOn), 250.0);
            QVERIFY(check.missing_codes.isEmpty());
            QVERIFY(check.balanced());
        }
    }

    // A code stored with a blank before codes were trimmed reads as its account's.
    void aStoredCodeWithABlankReadsAsItsAccount()
    {
        const QString tenant = t->store().currentTenantId();
        // Written by raw SQL, because a save through the store would trim the code and there would
        // be no blank to test.
        RawSqlite raw(t->dbPath());
        QVERIFY(raw.exec("INSERT INTO expenses_bills(id, tenant_id, record_type, ref_number, expense_account_code, "
                         "status, subtotal, total_amount, amount_paid, expense_date, updated_at) VALUES('old', "
                         "'"
                         + tenant
                         + "', 'expense', 'EXP-202501-0001', '5000 ', 'paid', 80, 80, 80, '2025-01-01', 'x')"));
        // The blank is already gone when the row is read. value(0) gives an empty bill if none is
        // found, so the comparison fails in the ordinary way.
        QCOMPARE(t->store().getExpensesAndBills(tenant, QString()).value(0).expense_account_code,
                 QStringLiteral("5000"));
        TrialBalanceCheck check;
        QHash<QString, double> balances;
        for (const LedgerAccount& a : t->store().computeChartOfAccountsWithBalances(tenant, &check))
            balances.insert(a.code, a.balance);
        // The computation must trim as well: the 80 stored under '5000 ' counts for account 5000
        // and is not reported as a missing code.
        QCOMPARE(balances.value("5000"), 80.0);
        QCOMPARE(balances.value("6000"), 0.0);
        QVERIFY(check.missing_codes.isEmpty());
    }

    void lineJsonRoundTripAndMistypedMembers()
    {
        const JournalLine line{"1200", "Inventory", 12.5, 0.25, "note"};
        const JournalLine back = journalLineFromJson(journalLineToJson(line));
        QCOMPARE(back.account_code, line.account_code);
        QCOMPARE(back.debit, 12.5);
        QCOMPARE(back.credit, 0.25);
        // Members of the wrong type are not converted: the number 1200 does not become a code, nor
        // the text "12" an amount. They read as empty and zero.
        const JournalLine odd = journalLineFromJson(QJsonObject{{"account_code", 1200}, {"debit", "12"}});
        QCOMPARE(odd.account_code, QString());
        QCOMPARE(odd.debit, 0.0);
    }

    void closedStoreRefusesEverything()
    {
        t->store().close();
        // This entry balances and would be accepted by an open store, so the refusal comes from
        // the closing.
        QVERIFY(!t->store().upsertJournalEntry(entry(1, 1), false));
        QVERIFY(!t->store().upsertLedgerAccount(LedgerAccount{}, false));
        QVERIFY(!t->store().markAccountReconciled("t1", "1000", 1, "2026-01-01", {}, {}));
        // A read on a closed store gives an empty list, which looks the same as a tenant without
        // entries.
        QVERIFY(t->store().getJournalEntries("t1").isEmpty());
        QVERIFY(!t->store().ensureDefaultChartOfAccounts("t1"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLedger)
#include "tst_ledger.moc"

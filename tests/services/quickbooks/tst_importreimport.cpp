// Reading and committing the same file again adds nothing: an IIF file, a CSV, the online JSON
// export and a bank statement each committed twice, two statements that overlap, and one
// statement whose two transactions share the bank's id (one transaction).
#include "TestRegistry.h"

#include "ImportTableText.h"
#include "RawSqlite.h"
#include "TempStore.h"
#include "core/Clock.h"
#include "services/backup/BackupService.h"
#include "services/quickbooks/QuickBooksImporter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One SGML transaction of a statement, numbered n: payments and deposits in turn.
QString block(int n, const QString& fitid)
{
    return QStringLiteral("<STMTTRN>\n<TRNTYPE>OTHER\n<DTPOSTED>202505%1\n<TRNAMT>%2%3.25\n<FITID>%4\n<NAME>Payee %3\n")
        .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
        .arg(n % 2 ? QStringLiteral("-") : QString())
        .arg(100 + n)
        .arg(fitid);
}

QByteArray statement(int from, int to, const QString& idPrefix = QStringLiteral("FT"))
{
    QString t = QStringLiteral("OFXHEADER:100\n<OFX><CURDEF>KES\n<BANKTRANLIST>\n");
    for (int n = from; n <= to; ++n)
        t += block(n, idPrefix + QStringLiteral("2025%1").arg(n, 6, 10, QLatin1Char('0')));
    return (t + QStringLiteral("</BANKTRANLIST></OFX>\n")).toUtf8();
}

// Rows of every table but those that record that something was read or tried.
QStringList tableCounts(TempStore& t)
{
    RawSqlite raw(t.dbPath(), true);
    QStringList out;
    for (const QString& table : raw.tables())
        out << table + QLatin1Char('=') + raw.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toString();
    return out;
}

} // namespace

class TstImportReimport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes) { return writeImportFile(QDir(dir.path()), name, bytes); }
    QuickBooksImportSummary commit(const QStringList& paths, const QString& account = QStringLiteral("1010"))
    {
        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles(paths, QStringLiteral("KES"), account);
        QuickBooksImportOptions options;
        options.statementAccount = account;
        return QuickBooksImporter::commitBatch(t->store(), batch, options);
    }
    qsizetype statementRecords()
    {
        return stored("expense") + t->store().getJournalEntries(t->store().currentTenantId()).size();
    }
    qsizetype stored(const char* recordType)
    {
        return t->store().getExpensesAndBills(t->store().currentTenantId(), QLatin1String(recordType)).size();
    }

private slots:
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC)); }
    void cleanupTestCase() { Clock::clearFixedNow(); }
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void sameFileTwice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("IIF lists and transactions")
            << "books.iif"
            << QByteArray("!ACCNT\tNAME\tACCNTTYPE\tACCNUM\n ACCNT\tEquity Savings\tBANK\t1030\nACCNT\tSales Tax\tOCLIAB\t\n"
                          "!CUST\tNAME\tPHONE1\nCUST\tKito Traders\t0722\n!VEND\tNAME\nVEND\tRift Millers\n"
                          "!INVITEM\tNAME\tINVITEMTYPE\tPRICE\nINVITEM\tRICE-5\tINVENTORY\t650\n"
                          "!TRNS\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\n"
                          "!SPL\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\n"
                          "TRNS\tINVOICE\t03/07/2025\tAccounts Receivable\tKito Traders\t1160\t\t\n"
                          "SPL\tINVOICE\t03/07/2025\tSales\t\t-1000\t\tRice\nSPL\tINVOICE\t03/07/2025\tVAT Payable\t\t-160\t\t\n"
                          "ENDTRNS\nTRNS\tBILL\t03/08/2025\tAccounts Payable\tRift Millers\t-500\t\tFlour\n"
                          "SPL\tBILL\t03/08/2025\tCost of Goods Sold\t\t500\t\t\nENDTRNS\n"
                          "TRNS\tJOURNAL\t03/09/2025\tChecking\t\t200\t\t\nSPL\tJOURNAL\t03/09/2025\tOwner's Capital\t\t-200\t\t\n"
                          "ENDTRNS\n");
        QTest::newRow("CSV transactions")
            << "transactions.csv"
            << QByteArray("Transaction Type,Date,Num,Name,Memo/Description,Amount,Open Balance\r\n"
                          "Invoice,03/07/2025,,Kito Traders,Rice,\"1,160.00\",0.00\r\n"
                          "Sales Receipt,03/08/2025,SR-9,Jane,Sugar,300,\r\nBill,03/09/2025,,Rift Millers,Flour,500,500\r\n");
        QTest::newRow("online JSON")
            << "export.json"
            << QByteArray("{\"QueryResponse\":{\"Account\":[{\"Name\":\"Equity Savings\",\"AccountType\":\"Bank\"}],"
                          "\"Customer\":[{\"DisplayName\":\"Kito Traders\"}],\"Vendor\":[{\"DisplayName\":\"Rift\"}],"
                          "\"Item\":[{\"Name\":\"Rice 5kg\",\"UnitPrice\":650}]}}");
        QTest::newRow("bank statement") << "bank.ofx" << statement(1, 12);
    }
    void sameFileTwice()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = write(name, bytes);
        const QuickBooksImportSummary first = commit({path});
        QVERIFY2(first.errorText.isEmpty(), qPrintable(first.errorText));
        QVERIFY(first.recordsImported() > 0);
        const QStringList after = tableCounts(*t);
        const QuickBooksImportSummary second = commit({path});
        QVERIFY2(second.errorText.isEmpty(), qPrintable(second.errorText));
        QCOMPARE(second.documentsImported + second.billsImported + second.journalEntriesImported, 0);
        QCOMPARE(second.recordsAlreadyPresent,
                 first.documentsImported + first.billsImported + first.journalEntriesImported);
        QCOMPARE(tableCounts(*t), after);
    }

    // Downloads overlap: the ten transactions of both statements are stored once.
    void overlappingStatements()
    {
        const QuickBooksImportSummary a = commit({write("may-a.ofx", statement(1, 30))});
        QCOMPARE(a.billsImported + a.journalEntriesImported, 30);
        const QuickBooksImportSummary b = commit({write("may-b.ofx", statement(21, 50))});
        QCOMPARE(b.billsImported + b.journalEntriesImported, 20);
        QCOMPARE(b.recordsAlreadyPresent, 10);
        QCOMPARE(stored("expense") + t->store().getJournalEntries(t->store().currentTenantId()).size(), 50);
    }

    // The bank's id is unique within the account: two transactions that share it are one, stored
    // once, and not again.
    void sharedFitid()
    {
        const QString text = QStringLiteral("<OFX><CURDEF>KES\n") + block(1, QStringLiteral("SAME")) + block(1, QStringLiteral("SAME"));
        const QString path = write("same.ofx", text.toUtf8());
        const QuickBooksImportSummary first = commit({path});
        QCOMPARE(first.billsImported, 1);
        QCOMPARE(first.recordsAlreadyPresent, 1);
        QCOMPARE(stored("expense"), 1);
        const QuickBooksImportSummary second = commit({path});
        QCOMPARE(second.billsImported, 0);
        QCOMPARE(second.recordsAlreadyPresent, 2);
        QCOMPARE(stored("expense"), 1);
    }

    // Statements within one import: every transaction once, by the bank's id in its account.
    void statementsInOneImport_data()
    {
        QTest::addColumn<QList<QByteArray>>("files");
        QTest::addColumn<int>("imported");
        QTest::addColumn<int>("present");
        // 12 transactions, the second copy all present.
        QTest::newRow("the same statement picked twice") << QList<QByteArray>{statement(1, 12), statement(1, 12)} << 12
                                                          << 12;
        // 1-30 and 21-50: 50 transactions, 21-30 met twice.
        QTest::newRow("two downloads that overlap") << QList<QByteArray>{statement(1, 30), statement(21, 50)} << 50
                                                     << 10;
        // Ids alike in their last eight characters ("25000001") are different transactions.
        QTest::newRow("ids that share their last eight characters")
            << QList<QByteArray>{statement(1, 6), statement(1, 6, QStringLiteral("XB-FT"))} << 12 << 0;
    }
    void statementsInOneImport()
    {
        QFETCH(QList<QByteArray>, files);
        QFETCH(int, imported);
        QFETCH(int, present);
        QStringList paths;
        for (int i = 0; i < files.size(); ++i)
            paths << write(QStringLiteral("download-%1.ofx").arg(i), files.at(i));
        const QuickBooksImportSummary s = commit(paths);
        QVERIFY2(s.errorText.isEmpty(), qPrintable(s.errorText));
        QCOMPARE(s.billsImported + s.journalEntriesImported, imported);
        QCOMPARE(s.recordsAlreadyPresent, present);
        QCOMPARE(statementRecords(), qsizetype(imported));
        const QuickBooksImportSummary again = commit(paths);
        QCOMPARE(again.recordsImported(), 0);
        QCOMPARE(again.recordsAlreadyPresent, imported + present);
    }

    // A bank's id is unique within its account only: the same statement into the till account
    // is a statement of its own.
    void bankIdsAreKeptPerAccount()
    {
        const QString path = write("both.ofx", statement(1, 4));
        QCOMPARE(commit({path}, QStringLiteral("1010")).billsImported, 2);
        const QuickBooksImportSummary till = commit({path}, QStringLiteral("1020"));
        QCOMPARE(till.billsImported + till.journalEntriesImported, 4);
        QCOMPARE(till.recordsAlreadyPresent, 0);
        QCOMPARE(commit({path}, QStringLiteral("1020")).recordsAlreadyPresent, 4);
    }

    // The whole id stays with the record through a backup and its restore: after the restore, the
    // statement is known again and one whose ids differ only before their last eight characters
    // is not.
    void bankIdsThroughBackupAndRestore()
    {
        const QString path = write("jan.ofx", statement(1, 6));
        QCOMPARE(commit({path}).recordsImported(), 6);
        QByteArray backup;
        QString error;
        QVERIFY2(BackupService::buildEncryptedBackupBytes(t->store(), QStringLiteral("pw-2026"), &backup, &error),
                 qPrintable(error));
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        QVERIFY2(BackupService::restoreEncryptedBackupBytes(t->store(), backup, QStringLiteral("pw-2026"), &error) > 0,
                 qPrintable(error));
        QCOMPARE(statementRecords(), qsizetype(6));
        const QuickBooksImportSummary again = commit({path});
        QCOMPARE(again.recordsImported(), 0);
        QCOMPARE(again.recordsAlreadyPresent, 6);
        const QuickBooksImportSummary sibling = commit({write("jan-b.ofx", statement(1, 6, QStringLiteral("XB-FT")))});
        QCOMPARE(sibling.billsImported + sibling.journalEntriesImported, 6);
    }

    // Records stored before the reference kept the whole id (it kept its last eight characters)
    // are still known by their contents: the statement does not go in a second time.
    void referencesOfEarlierImportsAreKnown()
    {
        QuickBooksImportBatch earlier =
            QuickBooksImporter::parseFiles({write("old.ofx", statement(1, 4))}, QStringLiteral("KES"), QStringLiteral("1010"));
        for (ExpenseBill& b : earlier.expenseBills)
            b.ref_number = QStringLiteral("QBO-") + b.ref_number.right(8);
        for (JournalEntry& e : earlier.journalEntries)
            e.entry_number = QStringLiteral("QBO-") + e.entry_number.right(8);
        earlier.bankIdRecords.clear();
        QCOMPARE(QuickBooksImporter::commitBatch(t->store(), earlier, QuickBooksImportOptions()).recordsImported(), 4);
        const QuickBooksImportSummary s = commit({dir.filePath("old.ofx")});
        QCOMPARE(s.recordsImported(), 0);
        QCOMPARE(s.recordsAlreadyPresent, 4);
        QCOMPARE(statementRecords(), qsizetype(4));
    }
};

ZUVENIKA_TEST_MAIN(TstImportReimport)
#include "tst_importreimport.moc"

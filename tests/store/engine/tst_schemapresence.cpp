// A run of schema statements is skipped only where it would change nothing: every table, index,
// trigger and column it makes is there, and a store missing any one of them gets it back on open.
#include "RawSqlite.h"
#include "TempStore.h"
#include "TestRegistry.h"

#include "store/engine/SchemaPresence.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Checks the decision to skip schema statements from two sides. The first test asks SchemaPresence
// directly, against a small database holding table t, index i_t and trigger tr_t, whether a text
// of statements would change nothing. The second removes one piece from a real store behind its
// back and expects the next open to put it back, which fails if the skip is decided on too little.
class TstSchemaPresence : public QObject
{
    Q_OBJECT

private slots:
    void coversOnlyWhatWouldChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("statements");
        QTest::addColumn<bool>("covered");
        QTest::newRow("table there") << QByteArray("CREATE TABLE IF NOT EXISTS t (a TEXT);") << true;
        QTest::newRow("table missing") << QByteArray("CREATE TABLE IF NOT EXISTS u (a TEXT);") << false;
        // The name exists but belongs to an index, so the kind of object has to match as well as
        // the name.
        QTest::newRow("name held by an index") << QByteArray("CREATE TABLE IF NOT EXISTS i_t (a TEXT);") << false;
        // SQLite ignores case in names. The index made below is not unique, so covered means that
        // the name and kind are there, not that the definitions agree.
        QTest::newRow("names differ in case") << QByteArray("CREATE UNIQUE INDEX IF NOT EXISTS I_T ON t(a);") << true;
        // The table is there, yet the answer is false: a form that is not recognised costs a run
        // of the statements, not a missing piece.
        QTest::newRow("qualified name") << QByteArray("CREATE TABLE IF NOT EXISTS main.t (a TEXT);") << false;
        // On a table that exists this statement is an error, so it does not count as one that
        // changes nothing.
        QTest::newRow("without IF NOT EXISTS") << QByteArray("CREATE TABLE t (a TEXT);") << false;
        QTest::newRow("column there") << QByteArray("ALTER TABLE t ADD COLUMN a TEXT;") << true;
        QTest::newRow("column missing") << QByteArray("ALTER TABLE t ADD COLUMN b TEXT;") << false;
        // The semicolons inside BEGIN and END must not be taken for the end of the statement.
        QTest::newRow("trigger with a body of several statements")
            << QByteArray("CREATE TRIGGER IF NOT EXISTS tr_t AFTER DELETE ON t\n"
                          "BEGIN DELETE FROM t WHERE a = OLD.a; SELECT 1; END;\n")
            << true;
        QTest::newRow("trigger gone") << QByteArray("DROP TRIGGER IF EXISTS gone;") << true;
        QTest::newRow("trigger still there") << QByteArray("DROP TRIGGER IF EXISTS tr_t;") << false;
        QTest::newRow("all there, one after another")
            << QByteArray("CREATE TABLE IF NOT EXISTS t (a TEXT);\nCREATE INDEX IF NOT EXISTS i_t ON t(a);\n") << true;
        QTest::newRow("one of several missing")
            << QByteArray("CREATE TABLE IF NOT EXISTS t (a TEXT);\nCREATE INDEX IF NOT EXISTS i_u ON t(a);\n") << false;
        QTest::newRow("a statement of another kind")
            << QByteArray("CREATE TABLE IF NOT EXISTS t (a TEXT); INSERT INTO t VALUES('x');") << false;
        // The first statement is covered, but the rest has no end and cannot be judged, so the
        // whole run is not covered.
        QTest::newRow("an unfinished statement")
            << QByteArray("CREATE TABLE IF NOT EXISTS t (a TEXT); CREATE") << false;
    }

    void coversOnlyWhatWouldChangeNothing()
    {
        QFETCH(QByteArray, statements);
        QFETCH(bool, covered);
        QTemporaryDir dir;
        RawSqlite raw(QDir(dir.path()).filePath("schema.db"));
        QVERIFY(raw.exec("CREATE TABLE t (a TEXT); CREATE INDEX i_t ON t(a);"
                         "CREATE TRIGGER tr_t AFTER INSERT ON t BEGIN SELECT 1; END;"));
        QCOMPARE(SchemaPresence(raw.handle()).covers(statements.constData()), covered);
    }

    void aStoreMissingAPieceGetsItBack_data()
    {
        QTest::addColumn<QString>("takeAway");
        QTest::addColumn<QString>("present");
        QTest::newRow("a table") << "DROP TABLE positions"
                                 << "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'positions'";
        QTest::newRow("an index") << "DROP INDEX idx_cust_phone_lookup"
                                  << "SELECT COUNT(*) FROM sqlite_master WHERE name = 'idx_cust_phone_lookup'";
        QTest::newRow("a column") << "ALTER TABLE customers DROP COLUMN opening_debt"
                                  << "SELECT COUNT(*) FROM pragma_table_info('customers') WHERE name = 'opening_debt'";
        QTest::newRow("a trigger") << "DROP TRIGGER payment_references_follow_documents"
                                   << "SELECT COUNT(*) FROM sqlite_master WHERE name = "
                                      "'payment_references_follow_documents'";
        QTest::newRow("a postings table") << "DROP TABLE document_posting_totals"
                                          << "SELECT COUNT(*) FROM sqlite_master WHERE name = "
                                             "'document_posting_totals'";
        QTest::newRow("the Z sequence index") << "DROP INDEX idx_z_reports_seq_unique"
                                              << "SELECT COUNT(*) FROM sqlite_master WHERE name = "
                                                 "'idx_z_reports_seq_unique'";
    }

    void aStoreMissingAPieceGetsItBack()
    {
        QFETCH(QString, takeAway);
        QFETCH(QString, present);
        TempStore t;
        QVERIFY(t.open());
        // Closed first, so that the raw connection can change the schema without meeting the
        // store's locks.
        t.closeAndDestroy();
        {
            RawSqlite raw(t.dbPath());
            // The count of 1 shows that the query finds the piece, and the 0 after the removal
            // shows that it is gone; without both, the final 1 would prove nothing.
            QCOMPARE(raw.scalar(present).toInt(), 1);
            QVERIFY2(raw.exec(takeAway), qPrintable(raw.lastError()));
            QCOMPARE(raw.scalar(present).toInt(), 0);
        }
        QString error;
        QVERIFY2(t.open(&error), qPrintable(error));
        t.closeAndDestroy();
        RawSqlite raw(t.dbPath(), true);
        QCOMPARE(raw.scalar(present).toInt(), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSchemaPresence)
#include "tst_schemapresence.moc"

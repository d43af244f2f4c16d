// Kept statements: a statement taken again from a connection's cache carries nothing of its last
// use (no bindings, no open read snapshot), one text used twice at once gets two statements, and a
// released cache lets its connection close for real.
#include "TestRegistry.h"
#include "TempStore.h"

#include "store/common/StatementGuard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A raw connection to a file database with one table, optionally keeping its statements.
class Connection
{
public:
    Connection(const QString& path, bool cache)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
        execSql(h, "PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS t(a TEXT);");
        if (cache)
            enableStatementCache(h);
    }
    ~Connection()
    {
        releaseStatementCache(h);
        sqlite3_close_v2(h);
    }
    sqlite3* h = nullptr;
};

} // namespace

class TstStatementCache : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return QDir(dir.path()).filePath("cache.db"); }

private slots:
    void aKeptStatementStartsClean()
    {
        Connection c(path(), true);
        sqlite3_stmt* first = nullptr;
        {
            StatementGuard q(c.h, "SELECT ?1;");
            QVERIFY(q.bind(1, QStringLiteral("left over")).next());
            QCOMPARE(q.text(0), QStringLiteral("left over"));
            first = q.handle();
        }
        StatementGuard again(c.h, "SELECT ?1;");
        QCOMPARE(again.handle(), first); // the same statement, not a new one
        QVERIFY(again.next());
        QVERIFY(again.isNull(0));
    }

    void onlyFixedTextIsKept_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("fixed text") << true << true;
        QTest::newRow("other text") << false << false;
    }

    void onlyFixedTextIsKept()
    {
        QFETCH(bool, fixed);
        QFETCH(bool, kept);
        Connection c(path(), true);
        const QString sql = QStringLiteral("SELECT a FROM t WHERE a = ?;");
        sqlite3_stmt* first = nullptr;
        {
            std::optional<StatementGuard> q;
            if (fixed)
                q.emplace(c.h, sql, StatementGuard::Fixed);
            else
                q.emplace(c.h, sql);
            QVERIFY(q->prepared());
            q->bind(1, QStringLiteral("left over")).next();
            first = q->handle();
        }
        // A kept statement stays prepared on the connection and serves the same text again; any
        // other is finalized with its guard.
        QCOMPARE(sqlite3_next_stmt(c.h, nullptr) == first, kept);
        QCOMPARE(sqlite3_next_stmt(c.h, nullptr) == nullptr, !kept);
        if (kept) {
            StatementGuard again(c.h, sql, StatementGuard::Fixed);
            QCOMPARE(again.handle(), first);
        }
    }

    void aStatementLeftMidRowsHoldsNoSnapshot()
    {
        Connection reader(path(), true);
        Connection writer(path(), false);
        QVERIFY(execSql(writer.h, "DELETE FROM t; INSERT INTO t VALUES('one'), ('two');"));
        {
            StatementGuard q(reader.h, "SELECT a FROM t;");
            QVERIFY(q.next()); // one row read of two, then the guard goes
        }
        QVERIFY(execSql(writer.h, "INSERT INTO t VALUES('three');"));
        {
            StatementGuard count(reader.h, "SELECT COUNT(*) FROM t;");
            QVERIFY(count.next());
            QCOMPARE(count.integer(0), 3);
        }
        // Nor do the kept statements keep the log from being emptied.
        int busy = -1;
        QCOMPARE(sqlite3_wal_checkpoint_v2(writer.h, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, &busy), SQLITE_OK);
    }

    void oneTextUsedTwiceAtOnce()
    {
        Connection c(path(), true);
        QVERIFY(execSql(c.h, "DELETE FROM t; INSERT INTO t VALUES('x'), ('y');"));
        StatementGuard outer(c.h, "SELECT a FROM t ORDER BY a;");
        QVERIFY(outer.next());
        StatementGuard inner(c.h, "SELECT a FROM t ORDER BY a;");
        QVERIFY(inner.handle() != outer.handle());
        QVERIFY(inner.next());
        QCOMPARE(inner.text(0), QStringLiteral("x"));
        QVERIFY(outer.next());
        QCOMPARE(outer.text(0), QStringLiteral("y"));
    }

    void aReleasedCacheLetsTheConnectionClose()
    {
        sqlite3* h = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path()).constData(), &h, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        enableStatementCache(h);
        for (const char* sql : {"SELECT 1;", "SELECT COUNT(*) FROM t;", "INSERT INTO t VALUES('z');"}) {
            StatementGuard q(h, sql);
            q.next();
        }
        releaseStatementCache(h);
        QCOMPARE(sqlite3_close(h), SQLITE_OK); // refuses while any statement is still prepared
    }

    void theStoreClosesItsFilesForReal()
    {
        // A store connection left open by kept statements would leave its log file behind.
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->setSecret("a", "1"));
        QCOMPARE(t->getSecret("a"), QStringLiteral("1"));
        t->close();
        QVERIFY(!QFileInfo::exists(t.dbPath() + "-wal"));
        QVERIFY(!QFileInfo::exists(t.dbPath() + "-shm"));
        QVERIFY(t.reopen());
        QCOMPARE(t->getSecret("a"), QStringLiteral("1"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStatementCache)
#include "tst_statementcache.moc"

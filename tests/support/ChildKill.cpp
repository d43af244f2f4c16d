/*
 * Runs this same executable as a child and kills it in the middle of its writes, judging the
 * outcome from the markers the child prints. It also lets a caller hook a function to row inserts
 * through a temporary SQLite trigger.
 */
#include "ChildKill.h"

#include "TestRegistry.h"

#include <QCoreApplication>
#include <QProcess>

#include <sqlite3.h>

namespace zuvenika::test {

ChildKill killChildWhileWriting(const QStringList& childArgs, int waitMs, QByteArray* out)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), selfArguments(childArgs));
    QByteArray said;
    if (child.waitForStarted()) {
        // A silent child only ends one 5-second wait, not the loop; a marker or the child's exit
        // does that.
        while (!said.contains("WRITING\n") && !said.contains("DONE") && child.state() == QProcess::Running) {
            child.waitForReadyRead(5000);
            said += child.readAllStandardOutput();
        }
    }
    const bool wrote = said.contains("WRITING\n");
    if (wrote)
        QTest::qWait(waitMs);
    child.kill();
    child.waitForFinished(10000);
    // Picks up a "DONE" printed between the last read and the kill, which would otherwise count as
    // KilledWhileWriting.
    said += child.readAllStandardOutput();
    if (out)
        *out = said;
    if (!wrote)
        return ChildKill::NeverWrote;
    return said.contains("DONE") ? ChildKill::FinishedFirst : ChildKill::KilledWhileWriting;
}

void onEachInsert(sqlite3* connection, const char* table, void (*fn)(sqlite3_context*, int, sqlite3_value**))
{
    sqlite3_create_function(connection, "test_insert_tick", 0, SQLITE_UTF8, nullptr, fn, nullptr, nullptr);
    // The trigger name is fixed, so an earlier watch must go before CREATE can succeed.
    sqlite3_exec(connection, "DROP TRIGGER IF EXISTS temp.test_insert_watch;", nullptr, nullptr, nullptr);
    const QByteArray sql = QByteArray("CREATE TEMP TRIGGER test_insert_watch AFTER INSERT ON main.") + table
        + " BEGIN SELECT test_insert_tick(); END;";
    sqlite3_exec(connection, sql.constData(), nullptr, nullptr, nullptr);
}

} // namespace zuvenika::test

// The crash guard in a child process: what each signal leaves in the log, whether the WAL was
// checkpointed, and that the process still dies by the signal it received.
#include "TestRegistry.h"
#include "StoreFiles.h"

#include "store/engine/CrashGuard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of environ to the program. It is handed to posix_spawn so that the
// child runs with the environment of the test.
extern char** environ;

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The value -1 in pid means that no child was started. The caller owns both members: it has to
// close out and reap pid with waitpid.
struct Child
{
    pid_t pid = -1;
    int out = -1;
};

Child spawnChild(const QString& dataDir, const char* mode)
{
    Child c;
    int fds[2];
    if (pipe(fds) != 0)
        return c;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // The child has no use for the read end; its standard output is the write end.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const QByteArray exe(CRASHGUARD_CHILD);
    const QByteArray dir = QFile::encodeName(dataDir);
    // posix_spawn takes pointers to non-const char but does not change the strings. exe and dir
    // are named variables because their bytes must live until the call returns.
    char* argv[] = {const_cast<char*>(exe.constData()), const_cast<char*>(dir.constData()), const_cast<char*>(mode),
                    nullptr};
    if (posix_spawn(&c.pid, exe.constData(), &actions, nullptr, argv, environ) != 0)
        c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end. Otherwise read would never see the end of the
    // stream when the child dies early, and the wait would last the full timeout.
    close(fds[1]);
    c.out = fds[0];
    return c;
}

// Polls in steps of 100 ms so that the deadline is looked at even when the child is silent. The
// bytes are collected because "ready\n" may arrive split over two reads; end of stream or a read
// error gives false at once.
bool waitForReady(int fd, int timeoutMs)
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buf[64];
        const ssize_t n = read(fd, buf, sizeof(buf));
        if (n <= 0)
            return false;
        got.append(buf, int(n));
        if (got.contains("ready\n"))
            return true;
    }
    return false;
}

// QFileInfo gives 0 for a missing file too, so a log that was emptied and one that was removed
// both count as checkpointed.
qint64 walSize(const QString& dataDir)
{
    return QFileInfo(QDir(dataDir).filePath("zuvenika_vault.db-wal")).size();
}

// A missing file reads as empty, which is what the SIGUSR1 row expects of its log.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstCrashGuard : public QObject
{
    Q_OBJECT

private slots:
    void signalOutcome_data()
    {
        QTest::addColumn<int>("sig");         // sent by the test; 0: the child faults by itself
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("earlierLog"); // log content before the run; empty: no log
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("checkpointed");
        QTest::addColumn<int>("diesBy");

        const QByteArray graceful = QByteArray(CrashGuard::gracefulLine()) + '\n';
        const QByteArray fatal = QByteArray(CrashGuard::fatalLine()) + '\n';
        QTest::newRow("SIGTERM, new log") << int(SIGTERM) << QByteArray("wait") << QByteArray() << graceful << true
                                          << int(SIGTERM);
        QTest::newRow("SIGINT appends") << int(SIGINT) << QByteArray("wait") << QByteArray("earlier line\n")
                                        << graceful << true << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP) << QByteArray("wait") << QByteArray() << graceful << true << int(SIGHUP);
        QTest::newRow("segmentation fault") << 0 << QByteArray("segv") << QByteArray("earlier line\n") << fatal
                                            << false << int(SIGSEGV);
        QTest::newRow("SIGABRT") << int(SIGABRT) << QByteArray("wait") << QByteArray() << fatal << false
                                 << int(SIGABRT);
        // The control row: the default action of SIGUSR1 ends the process, and the guard must
        // neither write a line nor checkpoint.
        QTest::newRow("SIGUSR1 untouched") << int(SIGUSR1) << QByteArray("wait") << QByteArray() << QByteArray()
                                           << false << int(SIGUSR1);
    }
    void signalOutcome()
    {
        QFETCH(int, sig);
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, earlierLog);
        QFETCH(QByteArray, line);
        QFETCH(bool, checkpointed);
        QFETCH(int, diesBy);

        QTemporaryDir root;
        const QString dataDir = root.filePath("data");
        const QString log = QDir(dataDir).filePath("crash_guard.log");
        if (!earlierLog.isEmpty()) {
            QVERIFY(QDir().mkpath(dataDir));
            QFile f(log);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(earlierLog);
            f.close();
            // Deliberately wider than 0600, so the mode check at the end shows that the guard
            // narrows an existing log as well as making a new one with that mode.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }

        Child c = spawnChild(dataDir, mode.constData());
        QVERIFY(c.pid > 0);
        // A signal sent before the child is ready could meet the default action and leave no line,
        // so nothing is sent until it reports.
        const bool ready = waitForReady(c.out, 20000);
        close(c.out);
        if (!ready) {
            // Killed and reaped here because QFAIL returns at once and would leave the child
            // running.
            kill(c.pid, SIGKILL);
            waitpid(c.pid, nullptr, 0);
            QFAIL("the child did not get ready");
        }
        if (sig != 0) {
            QVERIFY(walSize(dataDir) > 0); // there is something to checkpoint
            kill(c.pid, sig);
        }
        int status = 0;
        QCOMPARE(waitpid(c.pid, &status, 0), c.pid);
        // WIFSIGNALED is false for a handler that ends with exit or _exit, even with a failure
        // code.
        QVERIFY2(WIFSIGNALED(status), "the child must die by the signal, not exit");
        QCOMPARE(WTERMSIG(status), diesBy);

        // The whole content is compared: the earlier text comes first and unchanged, then exactly
        // one line, or none.
        QCOMPARE(readAll(log), earlierLog + line);
        if (!line.isEmpty() || !earlierLog.isEmpty())
            QCOMPARE(StoreFiles::fileMode(log), 0600);
        if (checkpointed)
            QCOMPARE(walSize(dataDir), qint64(0));
        else
            QVERIFY(walSize(dataDir) > 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCrashGuard)
#include "tst_crashguard.moc"

// The program as a user starts it: first window, a second launch handing over its argument, a
// workspace that cannot be opened, a leftover socket, the crash guard. Each case runs the real
// executable in its own home, data, cache and temporary folders (the instance socket lives in the
// temporary folder, so cases never meet each other or a real instance).
#include "TestRegistry.h"
#include "ProgramSandbox.h"
#include "app/SingleInstanceChannel.h"
#include "store/engine/CryptoVault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

struct Run
{
    int code = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString trace;
};

Run runToEnd(const QProcessEnvironment& env, const QStringList& args, int timeoutMs = 20000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZUVENIKA_EXE), args);
    Run r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.trace = QString::fromUtf8(p.readAllStandardError()) + "\n<timed out>";
        return r;
    }
    r.code = p.exitCode();
    r.status = p.exitStatus();
    r.trace = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A primary instance kept running for the second-launch cases.
class Primary
{
public:
    explicit Primary(const QProcessEnvironment& env)
    {
        proc.setProcessEnvironment(env);
        proc.setReadChannel(QProcess::StandardError);
        proc.start(QStringLiteral(ZUVENIKA_EXE), {});
    }
    ~Primary()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished();
        }
    }
    bool waitFor(const QString& line, int timeoutMs = 15000)
    {
        QElapsedTimer t;
        t.start();
        while (!trace.contains(line)) {
            if (t.elapsed() > timeoutMs || proc.state() == QProcess::NotRunning)
                return false;
            proc.waitForReadyRead(100);
            trace += QString::fromUtf8(proc.readAllStandardError());
        }
        return true;
    }
    QProcess proc;
    QString trace;
};

} // namespace

class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    // The real program opens the stores these cases seed: they are made as the program makes them.
    void initTestCase() { CryptoVault::setStretchingForTests(CryptoVault::kPbkdf2Iterations); }

    void startsOpensStoreAndShowsWindow()
    {
        ProgramSandbox box;
        QVERIFY(!QDir(box.dataDir()).exists());
        const Run r = runToEnd(box.env("quit"), {});
        QVERIFY2(r.status == QProcess::NormalExit && r.code == 0, qPrintable(r.trace));
        QVERIFY2(r.trace.contains("store-open: " + box.dataDir()), qPrintable(r.trace));
        QVERIFY(r.trace.contains("window-shown"));
        QVERIFY(QFile::exists(box.dataDir() + "/zuvenika_vault.db"));
        // The store closes only after the window is gone.
        QVERIFY(r.trace.indexOf("window-shown") < r.trace.indexOf("store-closed"));
        QVERIFY(!r.trace.contains("handed-over"));
        // Nobody is signed in on a new workspace: the first window is the sign-in window.
        QVERIFY(r.trace.contains("sign-in-window"));
        QVERIFY(!r.trace.contains("main-window-created"));
    }

    void storedThemeIsApplied_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("theme");
        QTest::newRow("true") << "true" << "theme: dark";
        QTest::newRow("True") << "True" << "theme: light";
        QTest::newRow("1") << "1" << "theme: light";
        QTest::newRow("false") << "false" << "theme: light";
    }
    void storedThemeIsApplied()
    {
        QFETCH(QString, stored);
        QFETCH(QString, theme);
        ProgramSandbox box;
        {
            VaultDatabase db;
            QVERIFY(db.open(box.dataDir()));
            QVERIFY(db.setSecret("dark_mode", stored));
            db.close();
        }
        const Run r = runToEnd(box.env("quit"), {});
        QVERIFY2(r.code == 0, qPrintable(r.trace));
        QVERIFY2(r.trace.contains(theme), qPrintable(r.trace));
    }

    void unopenableStoreShowsMessageAndExits1()
    {
        ProgramSandbox box;
        // A file where the data folder should be: the store cannot be created there.
        QDir().mkpath(QFileInfo(box.dataDir()).absolutePath());
        QFile blocker(box.dataDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
        blocker.close();

        const Run r = runToEnd(box.env("1"), {});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 1);
        const QString prefix = "message-box: Unable to Open Workspace | "
                               "Zuvenika Rovez could not open your local workspace folder:\\n";
        const qsizetype at = r.trace.indexOf(prefix);
        QVERIFY2(at >= 0, qPrintable(r.trace));
        const QString reason = r.trace.mid(at + prefix.size()).section('\n', 0, 0);
        QVERIFY2(!reason.trimmed().isEmpty() && !reason.contains("(not shown)"), qPrintable(reason));
        QVERIFY(!r.trace.contains("window-shown"));
        QVERIFY(!r.trace.contains("main-window-created"));
    }

    void secondLaunchHandsOver()
    {
        ProgramSandbox first;
        first.seedSession();
        Primary primary(first.env("1"));
        QVERIFY2(primary.waitFor("window-shown"), qPrintable(primary.trace));

        // The second launch has a data folder of its own, which it must never create.
        ProgramSandbox second;
        QProcessEnvironment env = second.env("1");
        env.insert("TMPDIR", first.tmp());

        struct Case
        {
            QStringList args;
            QString expected;
        };
        const QString backup = first.root.path() + "/Shop Backup.BKP";
        QFile f(backup);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        const Case cases[] = {
            {{"--pos"}, "external-argument: --pos"},
            {{}, "raise"},
            {{"zuvenika://invoice/new"}, "external-argument: zuvenika://invoice/new"},
            {{backup}, "external-argument: " + backup},
            {{"--format-disk"}, "instance-message dropped: not a request"},
            {{first.root.path() + "/missing.bkp"}, "instance-message dropped: not a request"},
            {{QString(5000, 'a')}, "instance-message dropped: message longer than 4096 bytes"},
        };
        for (const Case& c : cases) {
            const Run r = runToEnd(env, c.args);
            QVERIFY2(r.status == QProcess::NormalExit && r.code == 0, qPrintable(r.trace));
            QVERIFY2(r.trace.contains("handed-over"), qPrintable(r.trace));
            QVERIFY2(primary.waitFor(c.expected, 5000), qPrintable(c.expected + "\n" + primary.trace));
            primary.trace.remove(primary.trace.indexOf(c.expected), c.expected.size());
        }
        QVERIFY(!QDir(second.root.path() + "/share").exists());
        QCOMPARE(primary.proc.state(), QProcess::Running);

        // SIGTERM: the crash guard notes it in the data folder and the process ends.
        primary.proc.terminate();
        QVERIFY(primary.proc.waitForFinished(10000));
        QFile log(first.dataDir() + "/crash_guard.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(!log.readAll().isEmpty());
    }

    void leftoverSocketDoesNotBlock()
    {
        ProgramSandbox box;
        // What a crashed instance leaves behind: the socket file without a server.
        QDir().mkpath(box.tmp());
        const QString stale = box.tmp() + "/" + SingleInstanceChannel::serverName();
        QFile f(stale);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        box.seedSession();
        const Run r = runToEnd(box.env("quit"), {"--sync"});
        QVERIFY2(r.code == 0, qPrintable(r.trace));
        QVERIFY(!r.trace.contains("handed-over"));
        QVERIFY(r.trace.contains("window-shown"));
        // The launch's own argument goes to the first window once.
        QCOMPARE(r.trace.count("external-argument: --sync"), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"

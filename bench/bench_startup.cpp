// Start-up: from process start to the first window painted, for the real program with an empty
// store and with a store of 1,000,000 documents. The baseline is what no start-up can avoid: a bare
// Qt program that shows one window, plus unwrapping the store's key file (the slowest step of
// opening the store, a deliberately slow key derivation), measured in process. Each figure is the
// median of several launches or unwraps, all in this one run; the empty store's launches and the
// baseline's are timed in turn.
#include "BenchData.h"
#include "BenchTiming.h"

#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <functional>
#include <thread>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Home, data, cache and temporary folders of one measured program (the instance socket lives in
// the temporary folder, so launches never hand over to each other).
QProcessEnvironment sandboxEnv(const QString& root)
{
    QDir().mkpath(root + "/tmp");
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("HOME", root);
    e.insert("XDG_DATA_HOME", root + "/share");
    e.insert("XDG_CACHE_HOME", root + "/cache");
    e.insert("XDG_CONFIG_HOME", root + "/config");
    e.insert("TMPDIR", root + "/tmp");
    e.insert("ZUVENIKA_STARTUP_TRACE", "quit");
    return e;
}

QString dataDirOf(const QString& root)
{
    return root + "/share/ZuvenikaRovez/Zuvenika Rovez";
}

// The program's own start-up milestones ("zuvenika-trace: <step>[: detail] [<ms> ms]"), in ms from
// its first line, by step name.
QList<QPair<QString, double>> milestones(const QByteArray& output)
{
    QList<QPair<QString, double>> out;
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (!line.startsWith("zuvenika-trace: ") || !line.endsWith(" ms]"))
            continue;
        const qsizetype open = line.lastIndexOf(" [");
        const QString step = line.mid(16, open - 16).section(':', 0, 0).trimmed();
        out.append({step, line.mid(open + 2, line.size() - open - 6).toDouble()});
    }
    return out;
}

QByteArray lastOutput; // of the last launch, for the milestones

// Milliseconds from start to "window-shown"; negative on failure.
double launchMs(const QString& exe, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer t;
    t.start();
    p.start(exe, {});
    QByteArray err;
    double shownMs = -1;
    while (shownMs < 0) {
        if (!p.waitForReadyRead(60000))
            break;
        err += p.readAll();
        if (err.contains("zuvenika-trace: window-shown"))
            shownMs = t.nsecsElapsed() / 1e6;
    }
    if (!p.waitForFinished(60000))
        p.kill();
    if (shownMs < 0 || p.exitCode() != 0) {
        std::printf("launch of %s failed (code %d):\n%s\n", qPrintable(exe), p.exitCode(), err.constData());
        return -1;
    }
    lastOutput = err + p.readAll();
    return shownMs;
}

// Adds the milestones of the last launch to the times of each step.
void addSteps(QList<QPair<QString, std::vector<double>>>& steps)
{
    for (const auto& [step, at] : milestones(lastOutput)) {
        auto found = std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return s.first == step; });
        if (found == steps.end())
            steps.append({step, {at}});
        else
            found->second.push_back(at);
    }
}

// The median launch time, and the median time of each milestone of the program.
double medianStartup(const QString& exe, const QProcessEnvironment& env, int runs,
                     QList<QPair<QString, std::vector<double>>>& steps)
{
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        const double ms = launchMs(exe, env);
        if (ms < 0)
            return -1;
        v.push_back(ms);
        addSteps(steps);
    }
    return medianOf(v);
}

void printSteps(const QList<QPair<QString, std::vector<double>>>& steps)
{
    for (const auto& [step, times] : steps)
        if (step != QLatin1String("store-closed"))
            std::printf("  %-16s %7.1f ms after the program's first line\n", qPrintable(step), medianOf(times));
}

bool createStore(const QString& root, qint64 documents)
{
    VaultDatabase db;
    QString error;
    if (!db.open(dataDirOf(root), &error)) {
        std::printf("store open failed: %s\n", qPrintable(error));
        return false;
    }
    db.close();
    if (documents <= 0)
        return true;
    const QString dbPath = QDir(dataDirOf(root)).filePath("zuvenika_vault.db");
    if (!BenchData::fillDocumentsRaw(dbPath, "local-default-tenant", documents, &error)) {
        std::printf("fill failed: %s\n", qPrintable(error));
        return false;
    }
    std::printf("documents: %lld, database file: %.1f MB\n", documents, QFileInfo(dbPath).size() / 1048576.0);
    return true;
}

// The median time of one step of opening a store, in process, each run on a fresh store object;
// negative when a run fails.
double medianStoreStepMs(int runs, const std::function<bool(VaultDatabase&)>& step)
{
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        VaultDatabase db;
        QElapsedTimer t;
        t.start();
        if (!step(db))
            return -1;
        v.push_back(t.nsecsElapsed() / 1e6);
        db.close();
    }
    return medianOf(v);
}

// The store's own share of the start-up: opening the empty store.
double storeOpenMs(const QString& root, int runs)
{
    return medianStoreStepMs(runs, [&root](VaultDatabase& db) { return db.open(dataDirOf(root)); });
}

// Unwrapping the empty store's key file, the part of the open that no start-up can avoid; on a
// thread of its own, as the program does it.
double keyUnwrapMs(const QString& root, int runs)
{
    return medianStoreStepMs(runs, [&root](VaultDatabase& db) {
        std::thread unwrap([&] { db.unwrapKeyAhead(dataDirOf(root)); });
        unwrap.join();
        return true;
    });
}

} // namespace

int zuvenika_bench_startup_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 rows = qEnvironmentVariableIntValue("ZUVENIKA_BENCH_ROWS") > 0
        ? qEnvironmentVariableIntValue("ZUVENIKA_BENCH_ROWS") : 1000000;
    const QString base = BenchData::workDir("startup");
    const QString bareRoot = base + "/bare";
    const QString emptyRoot = base + "/empty";
    const QString bigRoot = base + "/big";

    if (!createStore(emptyRoot, 0) || !createStore(bigRoot, rows))
        return 1;
    const QString exe = QStringLiteral(ZUVENIKA_EXE);
    const QString bare = QStringLiteral(BARE_WINDOW_EXE);

    // One unmeasured launch each, so all three start with the same warm caches.
    if (launchMs(bare, sandboxEnv(bareRoot)) < 0 || launchMs(exe, sandboxEnv(emptyRoot)) < 0
        || launchMs(exe, sandboxEnv(bigRoot)) < 0)
        return 1;

    QList<QPair<QString, std::vector<double>>> emptySteps;
    QList<QPair<QString, std::vector<double>>> bigSteps;
    // The bare window, the empty store's launch and the key-file unwrap timed in turn in every
    // round (which goes first changes from round to round), so that a change in the machine's
    // speed falls on the launch and its baseline alike.
    std::vector<double> bareTimes, emptyTimes, unwrapTimes;
    for (int round = 0; round < 9; ++round)
        for (int k = 0; k < 3; ++k) {
            double ms = -1;
            switch ((round + k) % 3) {
            case 0:
                bareTimes.push_back(ms = launchMs(bare, sandboxEnv(bareRoot)));
                break;
            case 1:
                emptyTimes.push_back(ms = launchMs(exe, sandboxEnv(emptyRoot)));
                if (ms >= 0)
                    addSteps(emptySteps);
                break;
            default:
                unwrapTimes.push_back(ms = keyUnwrapMs(emptyRoot, 1));
                break;
            }
            if (ms < 0)
                return 1;
        }
    const double bareMs = medianOf(bareTimes);
    const double emptyMs = medianOf(emptyTimes);
    const double unwrapMs = medianOf(unwrapTimes);
    // The large store is not part of the ratio: its launches follow.
    const double bigMs = medianStartup(exe, sandboxEnv(bigRoot), 5, bigSteps);
    if (bareMs <= 0 || bigMs < 0)
        return 1;
    const double baselineMs = bareMs + unwrapMs;

    std::printf("bare Qt window: %.1f ms; key-file unwrap: %.1f ms; baseline (both): %.1f ms\n", bareMs, unwrapMs,
                baselineMs);
    std::printf("empty store: %.1f ms (of which opening the store, on a worker thread: %.1f ms)\n", emptyMs,
                storeOpenMs(emptyRoot, 5));
    printSteps(emptySteps);
    std::printf("%lld documents: %.1f ms (%.2fx the baseline)\n", rows, bigMs, bigMs / baselineMs);
    printSteps(bigSteps);
    std::printf("ratio startup = %.2f (target <= 1.5)\n", emptyMs / baselineMs);
    QDir(base).removeRecursively();
    return 0;
}

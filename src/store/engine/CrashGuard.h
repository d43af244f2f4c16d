#pragma once

#include <QString>

#include <functional>

namespace zuvenika {

// Leaves a trace of a terminating signal in "crash_guard.log" of the data folder and, for the
// polite ones (SIGINT, SIGTERM, SIGHUP), runs the hook (the start-up code checkpoints the WAL)
// before the signal takes its default course. SIGABRT and SIGSEGV are logged only: the WAL is
// left for the next open to replay.
//
// The signal handlers do nothing but async-signal-safe calls: they append the line and hand the
// signal to a watcher thread through a pipe. The watcher runs the hook outside the handler and
// then re-raises the signal with its default action. A second polite signal while the hook runs
// ends the process at once.
class CrashGuard
{
public:
    static void install(const QString& dataDir, std::function<void()> hook);

    static const char* gracefulLine(); // without the line feed
    static const char* fatalLine();
};

} // namespace zuvenika

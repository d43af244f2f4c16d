#include "store/engine/CrashGuard.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuvenika {

namespace {

constexpr char kGraceful[] = "Graceful termination signal received; checkpointing WAL...";
constexpr char kFatal[] = "Fatal signal intercepted by CrashGuard; WAL journal preserved for atomic recovery.";

constexpr int kGracefulSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kFatalSignals[] = {SIGABRT, SIGSEGV};

// The handlers read these; they are written only by install(), before the handlers are set, and
// the log path is never freed while handlers can run (it is replaced by a new allocation).
std::atomic<const char*> g_logPath{nullptr};
int g_pipe[2] = {-1, -1};
std::atomic<bool> g_gracefulPending{false};

std::mutex g_hookMutex;
std::function<void()> g_hook;
std::once_flag g_watcherStarted;

void appendLine(const char* line, size_t length)
{
    const char* path = g_logPath.load();
    if (!path)
        return;
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return;
    // One write of line and line feed, so concurrent writers never interleave within a line.
    char buf[128];
    const size_t n = length < sizeof(buf) - 1 ? length : sizeof(buf) - 1;
    std::memcpy(buf, line, n);
    buf[n] = '\n';
    ssize_t ignored = ::write(fd, buf, n + 1);
    (void)ignored;
    ::close(fd);
}

void dieByDefault(int sig)
{
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void onGracefulSignal(int sig)
{
    const int savedErrno = errno;
    appendLine(kGraceful, sizeof(kGraceful) - 1);
    const unsigned char byte = static_cast<unsigned char>(sig);
    if (g_gracefulPending.exchange(true) || g_pipe[1] < 0 || ::write(g_pipe[1], &byte, 1) != 1)
        dieByDefault(sig); // asked twice, or no watcher to hand it to: end now
    errno = savedErrno;
}

void onFatalSignal(int sig)
{
    appendLine(kFatal, sizeof(kFatal) - 1);
    dieByDefault(sig);
}

void watchSignals()
{
    // This thread must receive the re-raised signal itself.
    sigset_t all;
    sigemptyset(&all);
    for (int s : kGracefulSignals)
        sigaddset(&all, s);
    pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
    for (;;) {
        unsigned char byte = 0;
        const ssize_t n = ::read(g_pipe[0], &byte, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != 1)
            return;
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(g_hookMutex);
            hook = g_hook;
        }
        if (hook)
            hook();
        dieByDefault(byte);
    }
}

void installHandler(int sig, void (*handler)(int))
{
    struct sigaction sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}

} // namespace

const char* CrashGuard::gracefulLine()
{
    return kGraceful;
}

const char* CrashGuard::fatalLine()
{
    return kFatal;
}

void CrashGuard::install(const QString& dataDir, std::function<void()> hook)
{
    if (!QDir(dataDir).exists())
        QDir().mkpath(dataDir);
    const QByteArray path = QFile::encodeName(QDir(dataDir).filePath(QStringLiteral("crash_guard.log")));
    // An older log keeps owner-only access too.
    if (QFile::exists(QFile::decodeName(path)))
        ::chmod(path.constData(), S_IRUSR | S_IWUSR);
    // Kept for the life of the process: a handler may still be reading an earlier path.
    char* copy = new char[size_t(path.size()) + 1];
    std::memcpy(copy, path.constData(), size_t(path.size()) + 1);
    g_logPath.store(copy);
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        g_hook = std::move(hook);
    }
    std::call_once(g_watcherStarted, [] {
        if (::pipe2(g_pipe, O_CLOEXEC) != 0) {
            g_pipe[0] = g_pipe[1] = -1;
            return;
        }
        std::thread(watchSignals).detach();
    });
    for (int s : kGracefulSignals)
        installHandler(s, onGracefulSignal);
    for (int s : kFatalSignals)
        installHandler(s, onFatalSignal);
}

} // namespace zuvenika

// Child process for the crash guard test: opens a store, leaves changes in its WAL, installs the
// guard with a checkpointing hook, says "ready" and waits to be signalled (or faults by itself).
//   crashguard_child <dataDir> wait|segv
#include "store/engine/CrashGuard.h"
#include "TestRegistry.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore); // a fault here is expected; no core file

    zuvenika::test::useThrowawayStretching(); // the parent test made the store
    zuvenika::VaultDatabase db;
    QString error;
    if (!db.open(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "open failed: %s\n", qPrintable(error));
        return 3;
    }
    for (int i = 0; i < 20; ++i)
        db.setSecret(QStringLiteral("wal_filler_%1").arg(i), QString(200, QLatin1Char('x')));

    zuvenika::CrashGuard::install(db.dataDirectory(), [&db] { db.tryCheckpointWal(); });
    std::printf("ready\n");
    std::fflush(stdout);

    // The fault's signal, raised as a fault raises it: a real null write is undefined behaviour,
    // which the sanitizer build stops before any signal is sent.
    if (qstrcmp(argv[2], "segv") == 0)
        ::raise(SIGSEGV);
    for (;;)
        pause();
}

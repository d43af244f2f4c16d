#include "KeptStore.h"
#include "BenchStore.h"

#include "store/VaultDatabase.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace zuvenika::bench {

BenchStore KeptStore::open(const QString& name, const QString& folder,
                           const std::function<bool(VaultDatabase&, QString*)>& make, QString* error)
{
    QString root = qEnvironmentVariable("ZUVENIKA_BENCH_DIR");
    if (root.isEmpty())
        root = QDir::temp().filePath(QStringLiteral("zuvenika-bench"));
    const QString base = QDir(root).filePath(name);
    const QString dir = QDir(base).filePath(folder);
    const QString marker = QDir(base).filePath(QStringLiteral("ready"));
    bool ready = QFile::exists(marker);
    auto db = std::make_unique<VaultDatabase>();
    if (ready && !db->open(dir, error)) {
        // A store left by another build or machine secret: made again rather than read wrongly.
        std::printf("the kept store does not open (%s): made again\n", error ? qPrintable(*error) : "");
        db = std::make_unique<VaultDatabase>();
        ready = false;
    }
    if (!ready) {
        QDir(base).removeRecursively();
        QDir().mkpath(base);
        if (!db->open(dir, error))
            return nullptr;
    }
    // The copy each open makes would double the disk the store takes.
    QDir(QDir(dir).filePath(QStringLiteral("snapshots"))).removeRecursively();
    if (ready)
        return db;
    if (!make(*db, error))
        return nullptr;
    db->checkpointWal();
    QFile finished(marker);
    if (!finished.open(QIODevice::WriteOnly))
        return nullptr;
    return db;
}

} // namespace zuvenika::bench

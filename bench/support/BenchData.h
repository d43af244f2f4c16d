#pragma once

#include <QString>

struct sqlite3;

namespace zuvenika::bench {

// Data for benchmarks, written straight into a store's database file. Encrypted columns get random
// "ENC1:" text of realistic length, so the file has the size and shape of a real one.
class BenchData
{
public:
    // Appends n documents of one tenant (receipts and invoices over the last two years).
    static bool fillDocumentsRaw(const QString& dbPath, const QString& tenantId, qint64 n, QString* error = nullptr);

    static QString randomEncText(int plainBytes);

    // The folder benchmarks keep their data in: ZUVENIKA_BENCH_DIR, else a folder under the temp dir.
    static QString workDir(const QString& name);
};

} // namespace zuvenika::bench

// Restoring the encrypted backup file of a large tenant (BackupBench) into an empty store, against
// zlib inflating the same payload plus writing the same records through the store's save
// operations in one transaction into another empty store, the two timed in turn. Both read the
// file as they go and hold at most a batch of its records: the baseline walks the opened payload
// member by member, parses each batch of records untimed and writes it timed, so its time is the
// inflation and the writes alone. Prints the peak memory of each.
#include "BackupBench.h"
#include "BenchStore.h"

#include "core/RoleDefinition.h"
#include "services/backup/BackupJsonReader.h"
#include "services/backup/BackupRecordJson.h"
#include "services/backup/BackupService.h"
#include "services/backup/PayloadInflater.h"
#include "services/backup/SealedBackupReader.h"
#include "store/VaultDatabase.h"
#include "store/backup/BackupFamilyStores.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/engine/CryptoVault.h"
#include "store/items/InventoryItem.h"
#include "store/staff/StaffMember.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonValue>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Data is pulled through a chain in the baseline: the JSON reader asks the inflater for text,
// which asks the sealed reader for opened bytes from the file. Clocks at the two joints and around
// the writes split the elapsed time into opening, inflating and writing. The main function makes
// sure the backup file exists, runs that baseline into one empty store, removes it, then restores
// the same file into a second store and divides the two times. Each store is released before its
// files are deleted.
constexpr size_t kBatch = 20000;

// Prints the reason itself and returns null on failure, so callers just exit.
BenchStore emptyStore(const QString& name)
{
    auto db = std::make_unique<VaultDatabase>();
    QString error;
    if (!db->open(BackupBench::freshDir(name), &error)) {
        std::printf("no empty store: %s\n", qPrintable(error));
        return nullptr;
    }
    return db;
}

// The baseline's counts and times.
struct Baseline
{
    // Set once at the end of runBaseline() as a difference of two clocks, while writeNs grows with
    // each batch and each family store written.
    qint64 inflateNs = 0;
    qint64 writeNs = 0;
    qint64 textBytes = 0;
    size_t items = 0;
    size_t customers = 0;
    size_t staff = 0;
    size_t documents = 0;
    size_t families = 0;
};

// Reads one array member of records in batches: each batch parsed untimed, then written timed.
template <typename Record, typename Write>
bool writeRecords(BackupJsonReader& reader, size_t* count, qint64* writeNs, Write write)
{
    if (!reader.enterArray())
        return false;
    std::vector<Record> batch;
    batch.reserve(kBatch);
    // The clock covers the saves alone. Time and count are added only after the whole batch is
    // written; a failed save returns before that and fails the baseline.
    const auto flush = [&] {
        QElapsedTimer clock;
        clock.start();
        for (Record& r : batch)
            if (!write(r))
                return false;
        *writeNs += clock.nsecsElapsed();
        *count += batch.size();
        // Clearing keeps the vector's capacity, so the reserve above serves all batches.
        batch.clear();
        return true;
    };
    QByteArray text;
    while (reader.nextElement(&text)) {
        QJsonValue v;
        if (!BackupJsonReader::parseValue(text, &v))
            return false;
        Record r;
        backupjson::read(v.toObject(), r);
        batch.push_back(std::move(r));
        if (batch.size() == kBatch && !flush())
            return false;
    }
    // nextElement() ends the loop on broken input as well as at the end of the array, so failed()
    // is asked before the last, partly filled batch is written. An empty batch passes through
    // flush() harmlessly.
    return !reader.failed() && flush();
}

bool runBaseline(const QString& path, VaultDatabase& plain, Baseline* out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CryptoVault noVault; // a passphrase backup needs no vault key
    SealedBackupReader sealed;
    if (sealed.open(file, file.size(), noVault, QLatin1String(BackupBench::kPassphrase))
        != SealedBackupReader::Refusal::None)
        return false;
    // This time lies inside inInflaterNs, because the inflater calls this source while it is
    // producing text. It is counted apart so that it can be subtracted below.
    qint64 openNs = 0;
    PayloadInflater inflater([&](char* buffer, qsizetype max) {
        QElapsedTimer clock;
        clock.start();
        const qsizetype n = sealed.read(buffer, max);
        openNs += clock.nsecsElapsed();
        return n;
    });
    qint64 inInflaterNs = 0;
    // Each call asks for at most 1 MiB of text, so the payload is never held whole. The lambdas
    // hold references to the objects declared above them, so the declaration order matters.
    BackupJsonReader reader([&](QByteArray* piece) {
        QElapsedTimer clock;
        clock.start();
        const bool more = inflater.next(piece, qsizetype(1) << 20);
        inInflaterNs += clock.nsecsElapsed();
        out->textBytes += more ? piece->size() : 0;
        return more;
    });
    // Maps a family's member name in the backup to the prefix its value is stored under, so the
    // loop below can recognise these members by one lookup.
    QHash<QString, QLatin1String> familyKeys;
    for (const QLatin1String& prefix : BackupFamilyStores::prefixes())
        familyKeys.insert(BackupFamilyStores::memberKey(prefix), prefix);
    const QString tenant = plain.currentTenantId();
    // All members are written inside one operation. A false from the body, whether from a failed
    // save, bad JSON or a reader error, makes the baseline fail.
    const bool written = plain.runAsOneOperation(QString(), [&] {
        if (!reader.beginObject())
            return false;
        QString key;
        while (reader.nextMember(&key)) {
            bool ok = true;
            if (key == QLatin1String("inventory")) {
                ok = writeRecords<InventoryItem>(reader, &out->items, &out->writeNs, [&](InventoryItem& r) {
                    // Records carry over to the empty store's own tenant, so they are saved under
                    // the id that store works with and not the one they were read with.
                    r.tenant_id = tenant;
                    return plain.upsertInventoryItem(r, false);
                });
            } else if (key == QLatin1String("customers")) {
                ok = writeRecords<Customer>(reader, &out->customers, &out->writeNs, [&](Customer& r) {
                    r.tenant_id = tenant;
                    return plain.upsertCustomer(r, false);
                });
            } else if (key == QLatin1String("staff")) {
                ok = writeRecords<StaffMember>(reader, &out->staff, &out->writeNs, [&](StaffMember& r) {
                    r.tenant_id = tenant;
                    return plain.upsertStaffMember(r, false);
                });
            } else if (key == QLatin1String("documents")) {
                ok = writeRecords<FinancialDocument>(reader, &out->documents, &out->writeNs, [&](FinancialDocument& r) {
                    r.tenant_id = tenant;
                    return plain.saveDocument(r, false);
                });
            } else if (familyKeys.contains(key)) {
                QByteArray text;
                QJsonValue v;
                ok = reader.value(&text) && BackupJsonReader::parseValue(text, &v);
                // An empty family value is neither written nor counted, so the printed number of
                // family stores covers only those holding data.
                if (ok && !v.toString().isEmpty()) {
                    QElapsedTimer clock;
                    clock.start();
                    ok = plain.setSecret(familyKeys.value(key) + tenant, v.toString());
                    out->writeNs += clock.nsecsElapsed();
                    ++out->families;
                }
            }
            if (!ok)
                return false;
        }
        return !reader.failed();
    });
    // The reader stops where the JSON object ends, so what remains of the stream is drained before
    // finish() and whole() are asked about its end.
    inflater.drain();
    // If 900 ms were spent in the inflater and 300 ms of them opening sealed bytes, 600 ms count
    // as inflation.
    out->inflateNs = inInflaterNs - openNs;
    return written && sealed.finish() && inflater.whole();
}

} // namespace

int zuvenika_bench_backup_restore_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    const qint64 documents = BackupBench::documentCount();
    if (!BackupBench::ensureBackupFile(documents, &error)) {
        std::printf("no backup: %s\n", qPrintable(error));
        return 1;
    }
    const QString path = BackupBench::backupPath(documents);

    // Baseline: inflate the payload and write its records through the saves in one transaction.
    auto plain = emptyStore(QStringLiteral("baseline"));
    if (!plain)
        return 1;
    // Reset here and again before the restore, so each printed peak belongs to its own step.
    BackupBench::resetPeakMemory();
    Baseline base;
    QElapsedTimer whole;
    whole.start();
    if (!runBaseline(path, *plain, &base)) {
        std::printf("the baseline failed\n");
        return 1;
    }
    const double basePeak = BackupBench::peakMemoryMb();
    const double inflateMs = double(base.inflateNs) / 1e6;
    const double writesMs = double(base.writeNs) / 1e6;
    // Only these two parts form the divisor of the ratio. Of a run of 60 s with 10 s of inflation
    // and 35 s of writes, 45 s count and the other 15 s are printed as untimed.
    const double baselineMs = inflateMs + writesMs;
    // What the baseline leaves out: opening the file's payload, walking its text and parsing the records.
    const double untimedMs = double(whole.nsecsElapsed()) / 1e6 - baselineMs;
    std::printf("backup %.1f MB; %zu documents, %zu items, %zu customers, %zu staff, %zu family stores\n",
                double(QFile(path).size()) / 1e6, base.documents, base.items, base.customers, base.staff, base.families);
    std::printf("baseline: %.0f ms (inflate %.0f ms, %.1f MB; writes %.0f ms; untimed: the payload opened, walked and "
                "parsed %.0f ms); peak memory %.0f MB\n",
                baselineMs, inflateMs, double(base.textBytes) / 1e6, writesMs, untimedMs, basePeak);
    // The baseline store is closed before its directory is removed, and both happen before the
    // restore is measured.
    plain.reset();
    BackupBench::removeDir(QStringLiteral("baseline"));

    auto target = emptyStore(QStringLiteral("restored"));
    if (!target)
        return 1;
    BackupBench::resetPeakMemory();
    QElapsedTimer clock;
    clock.start();
    const int count = BackupService::restoreBackupFile(*target, path, QLatin1String(BackupBench::kPassphrase), &error);
    const double restoreMs = double(clock.nsecsElapsed()) / 1e6;
    // A negative count means failure; zero or more is the number of records restored.
    if (count < 0) {
        std::printf("the restore failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("restore: %.0f ms, %d records; peak memory of the restore: %.0f MB\n", restoreMs, count,
                BackupBench::peakMemoryMb());
    target.reset();
    BackupBench::cleanUp();
    // The restore is timed whole, with opening and parsing included, while the baseline leaves
    // these out. 63 s against a baseline of 45 s gives 1.40, within the target.
    std::printf("ratio backup_restore_vs_writes = %.2f (target <= 1.5)\n", restoreMs / baselineMs);
    return 0;
}

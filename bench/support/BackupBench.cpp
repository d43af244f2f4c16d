/*
 * Makes a tenant from fixed formulas and a fixed seed, once for each document count, and hands it
 * out again on later calls. Each count has one folder under the bench directory, holding the
 * store, its sealed backup and an empty marker file. openTenantStore writes the marker after
 * everything else, so a run that stopped half way is thrown away and made again. ensureBackupFile
 * builds on that store, and the freshDir folders lie beside it, so cleanUp removes them all
 * together. The memory readings are separate from this and come from the process's own files under
 * /proc.
 */
#include "BackupBench.h"
#include "BenchStore.h"

#include "BenchScale.h"

#include "services/backup/BackupService.h"
#include "store/VaultDatabase.h"
#include "store/backup/BackupFamilyStores.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

namespace zuvenika::bench {

namespace {

const QString kBenchTenant = QStringLiteral("tenant-backup-bench");

QString baseDir(qint64 documents)
{
    QString base = qEnvironmentVariable("ZUVENIKA_BENCH_DIR");
    if (base.isEmpty())
        base = QDir::temp().filePath(QStringLiteral("zuvenika-bench"));
    return QDir(base).filePath(QStringLiteral("backup-%1").arg(documents));
}

QString baseDir()
{
    return baseDir(BackupBench::documentCount());
}

QString tenantDir(qint64 documents)
{
    return QDir(baseDir(documents)).filePath(QStringLiteral("tenant"));
}

// Only the marker's existence is tested, not what the store holds. After a change to fill, a kept
// folder goes on serving the old rows until it is removed.
QString readyMarker(qint64 documents)
{
    return QDir(baseDir(documents)).filePath(QStringLiteral("ready"));
}

// Everything runs in one operation, and the first save that fails ends it with false. The staff
// and family store saves take no error argument, so a failure there can leave error as it was.
bool fill(VaultDatabase& db, qint64 documents, QString* error)
{
    QRandomGenerator rng(20261219);
    const QString picture = QString::fromLatin1(QByteArray(45 * 1024, 'x').toBase64()); // 60 KB as text
    return db.runAsOneOperation(
        QString(),
        [&] {
            for (int i = 0; i < 10000; ++i) {
                InventoryItem item;
                item.id = QStringLiteral("bench-item-%1").arg(i);
                item.tenant_id = kBenchTenant;
                item.name = QStringLiteral("Item %1").arg(i);
                item.sku = QStringLiteral("SKU-%1").arg(i);
                item.barcode = QStringLiteral("59%1").arg(10000000000LL + i);
                item.stock_qty = 100;
                item.unit_price = 50 + i % 500;
                item.cost_price = 30 + i % 300;
                if (i % 100 == 0)
                    item.image_data = picture;
                if (!db.upsertInventoryItem(item, false, error))
                    return false;
            }
            for (int i = 0; i < 10000; ++i) {
                Customer c;
                c.id = QStringLiteral("bench-customer-%1").arg(i);
                c.tenant_id = kBenchTenant;
                c.name = QStringLiteral("Customer %1").arg(i);
                c.phone = QStringLiteral("07%1").arg(10000000 + i);
                c.email = QStringLiteral("c%1@example.com").arg(i);
                if (!db.upsertCustomer(c, false, error))
                    return false;
            }
            for (int i = 0; i < 2000; ++i) {
                StaffMember s;
                s.id = QStringLiteral("bench-staff-%1").arg(i);
                s.tenant_id = kBenchTenant;
                s.name = QStringLiteral("Staff %1").arg(i);
                s.employee_id = QStringLiteral("EMP-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
                s.phone = QStringLiteral("0733%1").arg(100000 + i);
                s.basic_salary = 20000 + i;
                if (!db.upsertStaffMember(s, false))
                    return false;
            }
            for (qint64 i = 0; i < documents; ++i) {
                FinancialDocument d;
                d.id = QStringLiteral("bench-doc-%1").arg(i);
                d.tenant_id = kBenchTenant;
                d.doc_type = i % 4 == 0 ? QStringLiteral("invoice") : QStringLiteral("receipt");
                d.doc_number = QStringLiteral("%1-%2").arg(i % 4 == 0 ? "INV" : "RCP").arg(i, 7, 10, QLatin1Char('0'));
                d.status = QStringLiteral("paid");
                d.customer_name = QStringLiteral("Customer %1").arg(i % 10000);
                d.customer_phone = QStringLiteral("07%1").arg(10000000 + i % 10000);
                // One document a minute from a fixed start, not from today, keeps the dates equal
                // in every run; a million documents span about 694 days.
                d.created_at = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC)
                                   .addSecs(i * 60)
                                   .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
                for (int l = 0; l < 2; ++l) {
                    DocumentLineItem line;
                    // The bound has to equal the number of items made above, so that the line
                    // names a stored item; the price below repeats that item's own formula.
                    const int item = int(rng.bounded(10000));
                    line.item_id = QStringLiteral("bench-item-%1").arg(item);
                    line.name = QStringLiteral("Item %1").arg(item);
                    line.quantity = 1 + rng.bounded(5);
                    line.unit_price = 50 + item % 500;
                    d.line_items.append(line);
                }
                d.subtotal = d.line_items[0].net() + d.line_items[1].net();
                d.tax_total = d.line_items[0].taxAmount() + d.line_items[1].taxAmount();
                d.grand_total = d.subtotal + d.tax_total;
                if (!db.saveDocument(d, false, error))
                    return false;
                if (i % 100000 == 99999) {
                    std::printf("  %lld documents written\n", static_cast<long long>(i + 1));
                    std::fflush(stdout);
                }
            }
            // 50 family stores of 200 records each.
            for (int f = 0; f < 50; ++f) {
                // The JSON array is put together by hand: each record but the first brings its own
                // comma, and one arg call fills both places of %2. Record 59 gets the amount 3,
                // since 59 * 17 is 1003.
                QString text = QStringLiteral("[");
                for (int r = 0; r < 200; ++r)
                    text += QStringLiteral("%1{\"id\":\"R-%2\",\"amount\":%3,\"note\":\"record %2 of family %4\"}")
                                .arg(r ? "," : "")
                                .arg(r)
                                .arg(r * 17 % 1000)
                                .arg(f);
                text += u']';
                // The first three prefixes are passed over, so the list needs at least 53 entries.
                // The key is the prefix with the tenant id behind it.
                if (!db.setSecret(BackupFamilyStores::prefixes().at(f + 3) + kBenchTenant, text))
                    return false;
            }
            return true;
        },
        error);
}

} // namespace

// Text that is no number reads as 0 and, like a negative value, falls back to the scaled default.
qint64 BackupBench::documentCount()
{
    const qint64 n = qEnvironmentVariable("ZUVENIKA_BACKUP_BENCH_DOCS").toLongLong();
    return n > 0 ? n : BenchScale::documents(1000000, "the backup tenant");
}

BenchStore BackupBench::openTenantStore(QString* error)
{
    return openTenantStore(documentCount(), error);
}

BenchStore BackupBench::openTenantStore(qint64 documents, QString* error)
{
    auto db = std::make_unique<VaultDatabase>();
    const bool ready = QFile::exists(readyMarker(documents));
    // Without the marker the folder may hold part of a tenant, or a backup of one, so all of it
    // goes before the new store is opened.
    if (!ready)
        QDir(baseDir(documents)).removeRecursively();
    QDir().mkpath(baseDir(documents));
    if (!db->open(tenantDir(documents), error))
        return nullptr;
    // The copy each open makes would double the disk this tenant takes.
    QDir(QDir(tenantDir(documents)).filePath(QStringLiteral("snapshots"))).removeRecursively();
    if (ready)
        return db;
    TenantConfig config;
    config.id = kBenchTenant;
    config.name = QStringLiteral("Backup Bench Shop");
    std::printf("making the tenant: %lld documents\n", static_cast<long long>(documents));
    std::fflush(stdout);
    if (!db->saveTenantConfig(config) || !fill(*db, documents, error))
        return nullptr;
    db->checkpointWal();
    // The marker comes last: a failure above returns before it, and the next call starts over.
    QFile marker(readyMarker(documents));
    if (!marker.open(QIODevice::WriteOnly))
        return nullptr;
    return db;
}

QString BackupBench::backupPath()
{
    return backupPath(documentCount());
}

QString BackupBench::backupPath(qint64 documents)
{
    return QDir(baseDir(documents)).filePath(QStringLiteral("tenant.bkp"));
}

// A backup file counts only with the marker beside it. If the marker is missing, openTenantStore
// clears the folder, the old backup included, before the export.
bool BackupBench::ensureBackupFile(qint64 documents, QString* error)
{
    if (QFile::exists(readyMarker(documents)) && QFile::exists(backupPath(documents)))
        return true;
    auto db = openTenantStore(documents, error);
    return db && BackupService::exportBackupFile(*db, backupPath(documents), QLatin1String(kPassphrase), error);
}

void BackupBench::removeDir(const QString& name)
{
    QDir(QDir(baseDir()).filePath(name)).removeRecursively();
}

// The folder is removed and not made again here, so the returned path does not exist until the
// caller's work creates it.
QString BackupBench::freshDir(const QString& name)
{
    const QString dir = QDir(baseDir()).filePath(name);
    QDir(dir).removeRecursively();
    return dir;
}

QString BackupBench::freshDir(qint64 documents, const QString& name)
{
    const QString dir = QDir(baseDir(documents)).filePath(name);
    QDir(dir).removeRecursively();
    return dir;
}

void BackupBench::cleanUp()
{
    cleanUp(documentCount());
}

void BackupBench::cleanUp(qint64 documents)
{
    if (qEnvironmentVariable("ZUVENIKA_BACKUP_BENCH_KEEP") != QLatin1String("1"))
        QDir(baseDir(documents)).removeRecursively();
}

namespace {

// A line "<name>:  <n> kB" of the process's status, in MB.
double statusMb(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The colon keeps a name from matching a longer one that starts alike. A value of 204800 kB
    // comes back as 200 MB; a missing file or name gives 0, the same as a true zero.
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace

double BackupBench::peakMemoryMb()
{
    return statusMb("VmHWM");
}

double BackupBench::residentMemoryMb()
{
    return statusMb("VmRSS");
}

// Writing 5 makes the kernel set the peak back to the present resident size. Where the file cannot
// be opened nothing happens, and later peaks still count from the start of the process.
void BackupBench::resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace zuvenika::bench

// Restoring the encrypted backup of a large tenant (BackupBench) into an empty store, against
// zlib inflating the same payload plus writing the same records through the store's save
// operations in one transaction into another empty store, the two timed in turn. Prints the
// peak memory of the restore.
#include "BackupBench.h"

#include "core/RoleDefinition.h"
#include "services/backup/BackupRecordJson.h"
#include "services/backup/BackupService.h"
#include "store/VaultDatabase.h"
#include "store/backup/BackupFamilyStores.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/staff/StaffMember.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// The records of the backup, read beforehand so the baseline times only the writes.
struct Records
{
    std::vector<InventoryItem> items;
    std::vector<Customer> customers;
    std::vector<StaffMember> staff;
    std::vector<FinancialDocument> documents;
    std::vector<std::pair<QString, QString>> families;
};

template <typename Record>
std::vector<Record> readAll(const QJsonObject& root, const char* key)
{
    std::vector<Record> out;
    for (const QJsonValue& v : root.value(QLatin1String(key)).toArray()) {
        Record r;
        backupjson::read(v.toObject(), r);
        out.push_back(r);
    }
    return out;
}

std::unique_ptr<VaultDatabase> emptyStore(const QString& name)
{
    auto db = std::make_unique<VaultDatabase>();
    QString error;
    if (!db->open(BackupBench::freshDir(name), &error)) {
        std::printf("no empty store: %s\n", qPrintable(error));
        return nullptr;
    }
    return db;
}

} // namespace

int zuvenika_bench_backup_restore_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    const QByteArray backup = BackupBench::sealedBackup(&error);
    if (backup.isEmpty()) {
        std::printf("no backup: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray magic(BackupService::kMagic, 7);
    bool opened = false;
    const QByteArray payload =
        CryptoVault::decryptWithPassphrase(backup.mid(8), QLatin1String(BackupBench::kPassphrase), magic, &opened);
    Records records;
    {
        const QJsonObject root = QJsonDocument::fromJson(BackupService::decompressPayload(payload)).object();
        records.items = readAll<InventoryItem>(root, "inventory");
        records.customers = readAll<Customer>(root, "customers");
        records.staff = readAll<StaffMember>(root, "staff");
        records.documents = readAll<FinancialDocument>(root, "documents");
        for (const QLatin1String& prefix : BackupFamilyStores::prefixes())
            if (!root.value(BackupFamilyStores::memberKey(prefix)).toString().isEmpty())
                records.families.emplace_back(prefix, root.value(BackupFamilyStores::memberKey(prefix)).toString());
    }
    std::printf("backup %.1f MB; %zu documents, %zu items, %zu customers, %zu staff, %zu family stores\n",
                double(backup.size()) / 1e6, records.documents.size(), records.items.size(), records.customers.size(),
                records.staff.size(), records.families.size());

    // Baseline: inflate the payload, then the same records through the saves in one transaction.
    auto plain = emptyStore(QStringLiteral("baseline"));
    if (!plain)
        return 1;
    const QString plainTenant = plain->currentTenantId();
    QElapsedTimer clock;
    clock.start();
    const qsizetype inflated = BackupService::decompressPayload(payload).size();
    const double inflateMs = double(clock.nsecsElapsed()) / 1e6;
    const bool written = plain->runAsOneOperation(QString(), [&] {
        for (InventoryItem r : records.items) {
            r.tenant_id = plainTenant;
            if (!plain->upsertInventoryItem(r, false))
                return false;
        }
        for (Customer r : records.customers) {
            r.tenant_id = plainTenant;
            if (!plain->upsertCustomer(r, false))
                return false;
        }
        for (StaffMember r : records.staff) {
            r.tenant_id = plainTenant;
            if (!plain->upsertStaffMember(r, false))
                return false;
        }
        for (FinancialDocument r : records.documents) {
            r.tenant_id = plainTenant;
            if (!plain->saveDocument(r, false))
                return false;
        }
        for (const auto& [prefix, text] : records.families)
            if (!plain->setSecret(prefix + plainTenant, text))
                return false;
        return true;
    });
    const double baselineMs = double(clock.nsecsElapsed()) / 1e6;
    if (!written || inflated == 0) {
        std::printf("the baseline writes failed\n");
        return 1;
    }
    std::printf("baseline: %.0f ms (inflate %.0f ms, %.1f MB; writes %.0f ms)\n", baselineMs, inflateMs,
                double(inflated) / 1e6, baselineMs - inflateMs);
    plain.reset();
    BackupBench::removeDir(QStringLiteral("baseline"));
    records = Records();

    auto target = emptyStore(QStringLiteral("restored"));
    if (!target)
        return 1;
    BackupBench::resetPeakMemory();
    clock.start();
    const int count =
        BackupService::restoreEncryptedBackupBytes(*target, backup, QLatin1String(BackupBench::kPassphrase), &error);
    const double restoreMs = double(clock.nsecsElapsed()) / 1e6;
    if (count < 0) {
        std::printf("the restore failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("restore: %.0f ms, %d records; peak memory of the restore: %.0f MB\n", restoreMs, count,
                BackupBench::peakMemoryMb());
    target.reset();
    BackupBench::cleanUp();
    std::printf("ratio backup_restore_vs_writes = %.2f (target <= 1.5)\n", restoreMs / baselineMs);
    return 0;
}

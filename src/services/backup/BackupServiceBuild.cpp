// Building a backup: the tenant's business read into a working copy (BackupBuild), then written
// as one compact JSON text with sorted keys, compressed at level 9 and sealed, piece by piece.
#include "services/backup/BackupService.h"

#include "services/backup/BackupBuild.h"
#include "services/backup/BackupError.h"
#include "store/sales/SerialUnitRecord.h"

#include <QIODevice>

namespace zuvenika {

// QJsonObject keeps its keys sorted, so the order of the pairs here does not matter. The restore
// takes up only units whose status is "in_stock", and from them the item, variant, serial number
// and warranty months; the sale and customer fields are carried in the backup but not applied.
QJsonObject serialUnitToBackupJson(const SerialUnitRecord& unit)
{
    return QJsonObject{{QStringLiteral("id"), unit.id},
                       {QStringLiteral("tenant_id"), unit.tenant_id},
                       {QStringLiteral("item_id"), unit.item_id},
                       {QStringLiteral("variant_id"), unit.variant_id},
                       {QStringLiteral("item_name"), unit.item_name},
                       {QStringLiteral("serial_number"), unit.serial_number},
                       {QStringLiteral("status"), unit.status},
                       {QStringLiteral("warranty_months"), unit.warranty_months},
                       {QStringLiteral("sold_doc_id"), unit.sold_doc_id},
                       {QStringLiteral("sold_doc_number"), unit.sold_doc_number},
                       {QStringLiteral("customer_name"), unit.customer_name},
                       {QStringLiteral("customer_phone"), unit.customer_phone},
                       {QStringLiteral("received_at"), unit.received_at},
                       {QStringLiteral("sold_at"), unit.sold_at},
                       {QStringLiteral("warranty_expires_at"), unit.warranty_expires_at}};
}

// The plain JSON text, neither compressed nor sealed, so no passphrase is asked for. A failed read
// ends it before any JSON is made.
bool BackupService::buildBackupJson(VaultCore& store, QByteArray* json, QString* error, BackupBuildTimes* times)
{
    BackupBuild build(store, times);
    return build.read(error) && build.json(json, error);
}

bool BackupService::buildEncryptedBackupBytes(VaultCore& store, const QString& passphrase, QByteArray* out,
                                              QString* error, BackupBuildTimes* times)
{
    if (!out)
        return backupFailed(error, QStringLiteral("Invalid output buffer."));
    BackupBuild build(store, times);
    // The order matters: the store is read and the seal prepared before the first piece is
    // written, so a refusal in either step ends here with its reason already in error.
    if (!build.read(error) || !build.prepareSeal(passphrase, error))
        return false;
    // Into a buffer of its own: on failure *out keeps what it held.
    QByteArray bytes;
    bool sinkFailed = false;
    // This sink only appends and never refuses a piece, so the build's own error can go straight
    // to the caller and sinkFailed is not looked at.
    const bool written = build.write(
        [&](QByteArrayView piece) {
            bytes.append(piece);
            return true;
        },
        error, &sinkFailed);
    if (!written)
        return false;
    *out = std::move(bytes);
    return true;
}

// Streams into the caller's device, which must already be open for writing. Pieces written before
// a failure stay in it, so on false the caller has to discard them.
bool BackupService::writeEncryptedBackup(VaultCore& store, const QString& passphrase, QIODevice& out, QString* error)
{
    BackupBuild build(store, nullptr);
    if (!build.read(error) || !build.prepareSeal(passphrase, error))
        return false;
    bool sinkFailed = false;
    QString buildError;
    // A short write counts as a failure: if the device takes 1000 bytes of a 4096-byte piece, or
    // returns -1, the sink answers false.
    const bool written = build.write(
        [&](QByteArrayView piece) { return out.write(piece.data(), piece.size()) == piece.size(); }, &buildError,
        &sinkFailed);
    if (written)
        return true;
    // A refusal by the device is reported with the device's own error text, any other with what
    // the build put in buildError.
    return backupFailed(error, sinkFailed ? QStringLiteral("Disk write failed while saving encrypted backup: %1")
                                                .arg(out.errorString())
                                          : buildError);
}

} // namespace zuvenika

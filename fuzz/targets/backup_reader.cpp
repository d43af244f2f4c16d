// A backup file from another computer, read and applied as a restore would: the envelope, the
// decryption, the decompression and the JSON payload. Sealed bytes cannot be forged without the
// key, so an input can also name the layer it feeds:
//   "J:" + JSON text      compressed and sealed with the store's vault key
//   "P:" + JSON text      compressed and sealed with the passphrase "fuzz"
//   "Z:" + payload bytes  sealed as they are (the 4-byte length and zlib stream under test)
//   anything else         the file's bytes, opened with the passphrase "fuzz"
#include "FuzzEntry.h"
#include "FuzzRuntime.h"
#include "FuzzStore.h"
#include "Renewed.h"

#include "services/backup/BackupService.h"
#include "store/engine/CryptoVault.h"

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

Renewed<FuzzStore> harness;
const QString kFuzzPassphrase = QStringLiteral("fuzz");

QByteArray backupOf(VaultCore& db, const QByteArray& input)
{
    const QByteArray magic(BackupService::kMagic, 7);
    const QByteArray body = input.mid(2);
    if (input.startsWith("J:"))
        return magic + 'V' + db.vault.encryptBytes(BackupService::compressPayload(body), magic);
    if (input.startsWith("P:"))
        return magic + 'P' + CryptoVault::encryptWithPassphrase(BackupService::compressPayload(body), kFuzzPassphrase, magic);
    if (input.startsWith("Z:"))
        return magic + 'V' + db.vault.encryptBytes(body, magic);
    return input;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The passphrase derivation at its full count would spend every input on the key.
    static const bool light = (CryptoVault::setStretchingForTests(1000), true);
    Q_UNUSED(light);
    VaultCore& db = harness.next().db();
    const QByteArray backup = backupOf(db, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    ParsedBackup parsed;
    QString error;
    if (BackupService::readEncryptedBackupBytes(db, backup, kFuzzPassphrase, &parsed, &error))
        BackupService::applyBackup(db, parsed, &error);
    return 0;
}

// The vault proof every cloud backup request carries beside the account's e-mail.
#include "services/backup/BackupService.h"

#include "BuildConfig.h"
#include "store/engine/CryptoVault.h"

namespace zuvenika {

QString BackupService::computeVaultProof(const QString& email, const QString& password)
{
    if (password.trimmed().isEmpty())
        return QString();
    QByteArray text = QByteArray(build::backup::vaultProofPrefix) + email.trimmed().toLower().toUtf8() + ':'
        + password.toUtf8();
    const QString proof = CryptoVault::sha256Hex(text);
    text.fill('\0'); // it holds the password
    return proof;
}

} // namespace zuvenika

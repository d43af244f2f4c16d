// Reading a backup, which writes nothing: the envelope, decryption, decompression, the JSON
// object and its record sections checked for repeated ids; then its summary.
#include "services/backup/BackupService.h"

#include "services/backup/BackupSections.h"
#include "store/VaultDatabase.h"
#include "store/backup/BackupFamilyStores.h"
#include "services/backup/BackupError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <zlib.h>

namespace zuvenika {

QString BackupService::formatErrorText()
{
    return QStringLiteral("This is not a backup file.");
}

QString BackupService::decryptionErrorText()
{
    return QStringLiteral("Wrong password, or the file was changed after it was made: nothing was restored.");
}

QString BackupService::truncatedErrorText()
{
    return QStringLiteral("This file is cut short: nothing was restored.");
}

QString BackupService::decompressionErrorText()
{
    return QStringLiteral("Backup payload decompression failed.");
}

QString BackupService::passphraseRequiredText()
{
    return QStringLiteral("PASSPHRASE_REQUIRED");
}

namespace {

// The smallest sealed part of each kind: salt (passphrase only), nonce and tag around no data.
constexpr qsizetype kSealedKeyMinimum = 12 + 16;
constexpr qsizetype kSealedPassphraseMinimum = 16 + 12 + 16;

// The first id that two elements of a section share, or an empty text.
QString repeatedId(const QJsonArray& elements)
{
    QSet<QString> seen;
    seen.reserve(elements.size());
    for (const QJsonValue& v : elements) {
        const QString id = v.toObject().value(QLatin1String("id")).toString();
        if (id.isEmpty())
            continue;
        if (seen.contains(id))
            return id;
        seen.insert(id);
    }
    return QString();
}

// Whether what a sealed backup decrypts to, unchecked, is the start of a payload whose stream
// ends early: the mark of a file cut short, where a wrong key gives no stream at all and a changed
// byte a stream that ends or breaks. The data is only inflated into a scratch buffer and dropped.
bool isCutShortPayload(const QByteArray& unverified)
{
    if (unverified.size() < 4 + 2)
        return !unverified.isEmpty();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(unverified.constData() + 4));
    zs.avail_in = uInt(unverified.size() - 4);
    unsigned char scratch[16384];
    int rc = Z_OK;
    do {
        zs.next_out = scratch;
        zs.avail_out = sizeof scratch;
        rc = inflate(&zs, Z_NO_FLUSH);
    } while (rc == Z_OK);
    const bool ranOut = rc == Z_BUF_ERROR && zs.avail_in == 0;
    inflateEnd(&zs);
    return ranOut;
}

// Why a backup did not open: cut short, or the key does not fit / the file was changed.
QString openingFailureText(const QByteArray& unverified)
{
    return isCutShortPayload(unverified) ? BackupService::truncatedErrorText() : BackupService::decryptionErrorText();
}

} // namespace

bool BackupService::readEncryptedBackupBytes(VaultDatabase& store, const QByteArray& data, const QString& passphrase,
                                             ParsedBackup* out, QString* error)
{
    const QByteArray magic(kMagic, 7);
    // The header alone, or less of it, is the start of a backup that was cut short.
    if (data.size() <= 8 && !data.isEmpty() && magic.startsWith(data.left(7))
        && (data.size() < 8 || data.at(7) == 'P' || data.at(7) == 'V'))
        return backupFailed(error, truncatedErrorText());
    if (data.size() < 9 || !data.startsWith(magic))
        return backupFailed(error, formatErrorText());
    const char mode = data.at(7);
    if (mode != 'P' && mode != 'V')
        return backupFailed(error, formatErrorText());
    const QByteArray sealed = data.mid(8);
    if (sealed.size() < (mode == 'P' ? kSealedPassphraseMinimum : kSealedKeyMinimum))
        return backupFailed(error, truncatedErrorText());
    bool opened = false;
    QByteArray plain;
    if (mode == 'P') {
        if (passphrase.isEmpty())
            return backupFailed(error, passphraseRequiredText());
        plain = CryptoVault::decryptWithPassphrase(sealed, passphrase, magic, &opened);
    } else {
        plain = store.vault.decryptBytes(sealed, magic, &opened);
    }
    if (!opened || plain.isEmpty())
        return backupFailed(error, openingFailureText(mode == 'P'
                                                          ? CryptoVault::decryptWithPassphraseUnverified(sealed, passphrase)
                                                          : store.vault.decryptBytesUnverified(sealed)));
    QByteArray json = decompressPayload(plain);
    plain = QByteArray();
    if (json.isEmpty())
        return backupFailed(error, decompressionErrorText());
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    json = QByteArray();
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return backupFailed(error, QStringLiteral("The backup's contents could not be read; nothing was restored."));

    ParsedBackup parsed;
    parsed.document = doc.object();
    const QJsonObject& root = parsed.document;
    BackupSummary& s = parsed.summary;
    s.version = root.value(QLatin1String("version")).toString();
    s.tenantId = root.value(QLatin1String("tenant_id")).toString();
    s.exportedAt = root.value(QLatin1String("exported_at")).toString();
    s.appVersion = root.value(QLatin1String("app_version")).toString();
    for (const char* key : BackupSections::recordSections()) {
        const QJsonArray elements = root.value(QLatin1String(key)).toArray();
        if (qstrcmp(key, "serial_units") != 0) {
            const QString id = repeatedId(elements);
            if (!id.isEmpty())
                return backupFailed(error, QStringLiteral("The backup is damaged: %1 holds the id %2 twice; nothing was "
                                                      "restored.")
                                           .arg(QLatin1String(key), id));
        }
        s.sections.append({QLatin1String(key), int(elements.size())});
    }
    for (const QLatin1String& prefix : BackupFamilyStores::prefixes())
        if (!root.value(BackupFamilyStores::memberKey(prefix)).toString().isEmpty())
            ++s.familyStores;
    s.settings = int(root.value(QLatin1String("settings")).toObject().size());
    if (out)
        *out = std::move(parsed);
    return true;
}

int BackupService::restoreEncryptedBackupBytes(VaultDatabase& store, const QByteArray& data, const QString& passphrase,
                                               QString* error)
{
    ParsedBackup parsed;
    if (!readEncryptedBackupBytes(store, data, passphrase, &parsed, error))
        return -1;
    return applyBackup(store, parsed, error);
}

bool BackupService::readBackupFile(const QString& path, QByteArray* out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return backupFailed(error, QStringLiteral("Cannot open backup file: ") + path);
    *out = file.readAll();
    file.close();
    return true;
}

int BackupService::restoreBackupFile(VaultDatabase& store, const QString& path, const QString& passphrase,
                                     QString* error)
{
    QByteArray data;
    if (!readBackupFile(path, &data, error))
        return -1;
    return restoreEncryptedBackupBytes(store, data, passphrase, error);
}

} // namespace zuvenika

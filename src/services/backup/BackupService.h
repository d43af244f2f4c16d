#pragma once

#include "services/backup/ParsedBackup.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class QIODevice;

namespace zuvenika {

class VaultCore;
struct BackupBuildTimes;
struct SerialUnitRecord;

// The serial-unit object of a backup: 15 members, warranty_months an integer, the rest texts.
QJsonObject serialUnitToBackupJson(const SerialUnitRecord& unit);

// The encrypted ".bkp" backup of the signed-in tenant: "ZSBKP01", a mode byte ('P' passphrase,
// 'V' vault key), then AES-256-GCM (the magic as associated data) over a 4-byte big-endian length
// and a level-9 zlib stream of the compact JSON of the whole business. Holds no state; every
// operation takes the store first and runs to completion inside the call.
//
// A restore is two steps: reading opens, decompresses, parses and checks the whole backup and
// writes nothing; applying takes a recovery point, then writes everything in one operation that
// commits whole or changes nothing. The restore entry points run both. Neither the build nor the
// restore holds the business whole: memory stays within the largest record and fixed buffers.
class BackupService
{
public:
    static constexpr char kMagic[] = "ZSBKP01";
    static constexpr char kFormatVersion[] = "1.3";

    static QString formatErrorText();
    static QString decryptionErrorText();
    static QString truncatedErrorText();
    static QString decompressionErrorText();
    static QString passphraseRequiredText();

    // An empty passphrase seals with the store's vault key ('V'), any other with the passphrase as
    // given ('P'). False, with error set and *out as it was, when no backup was made. times, when
    // given, receives where the time went. The bytes are made piece by piece; only *out holds them
    // whole (exportBackupFile writes them to the file as they are made).
    static bool buildEncryptedBackupBytes(VaultCore& store, const QString& passphrase, QByteArray* out,
                                          QString* error, BackupBuildTimes* times = nullptr);
    // The same bytes written to out, open for writing, as they are made: nothing of the backup is
    // held whole. False with error set when no whole backup was written (out may then hold a part).
    static bool writeEncryptedBackup(VaultCore& store, const QString& passphrase, QIODevice& out, QString* error);
    // The JSON text of the tenant's backup, the step of the build before compression (held whole:
    // the build itself never holds it).
    static bool buildBackupJson(VaultCore& store, QByteArray* json, QString* error,
                                BackupBuildTimes* times = nullptr);
    // The compressed payload: the 4-byte big-endian length of data, then a zlib stream at level 9.
    // Large payloads are deflated in blocks on several threads into one stream.
    static QByteArray compressPayload(const QByteArray& data);
    // The other way; empty when the bytes are not such a payload.
    static QByteArray decompressPayload(const QByteArray& payload);

    // Opens and checks a backup without writing anything to the store. False with the error text
    // otherwise. The backup is read once, front to back, in pieces; out keeps a sealed working
    // copy of what a restore writes, on disk, until it is applied or let go.
    static bool readEncryptedBackupBytes(VaultCore& store, const QByteArray& data, const QString& passphrase,
                                         ParsedBackup* out, QString* error);
    // The same, read from the file at path ("Cannot open backup file: <path>" when it cannot be opened).
    static bool readEncryptedBackupFile(VaultCore& store, const QString& path, const QString& passphrase,
                                        ParsedBackup* out, QString* error);
    // Writes a read backup into the signed-in tenant: the number of records restored, or -1 with
    // the error text when nothing was changed.
    static int applyBackup(VaultCore& store, const ParsedBackup& backup, QString* error);

    // Writes a backup of the tenant to path (its folder made when missing) through a part file
    // ("<path>.tmp"), flushed to disk and renamed over path, so path holds an earlier file or the
    // whole new backup, never a part. False with error set otherwise (the build's own text, or
    // one naming path).
    static bool exportBackupFile(VaultCore& store, const QString& path, const QString& passphrase,
                                 QString* error);
    // An automatic backup into the safe folder (the setting backup_safe_dir), named by the local
    // time and the trigger ("ZuvenikaRovez_AutoBackup_yyyy-MM-dd_HHmmss_<trigger>.bkp"), sealed
    // with backup_passphrase. After it the folder keeps the new file and the newest others of its
    // automatic backups, by modification time, up to backup_local_retention (at least 3; 30 when
    // not set), and backup_last_local_epoch and backup_last_local_path name the new file. On
    // failure nothing is removed or written and writtenPath is not touched.
    static bool runSafeDirectoryBackup(VaultCore& store, const QString& trigger, QString* writtenPath,
                                       QString* error);
    // The name part a trigger gives: every character but A-Z, a-z, 0-9, "_" and "-" as one "_";
    // "auto" for none.
    static QString triggerNamePart(const QString& trigger);
    // How many safe-folder backups retention keeps for the stored value: the number when it is a
    // whole number above 3, else 3.
    static int retentionCount(const QString& stored);
    // The proof that names the backup vault to the cloud backup service: SHA-256, as lower-case
    // hex, of the build's proof prefix, the e-mail trimmed and in lower case, ":" and the password
    // as given. Empty when the password is blank.
    static QString computeVaultProof(const QString& email, const QString& password);

    // The whole file's bytes; false with "Cannot open backup file: <path>" when it cannot be opened.
    static bool readBackupFile(const QString& path, QByteArray* out, QString* error);
    // Whether the file can be opened for reading, with that text when not.
    static bool backupFileOpens(const QString& path, QString* error);

    static int restoreEncryptedBackupBytes(VaultCore& store, const QByteArray& data, const QString& passphrase,
                                           QString* error);
    static int restoreBackupFile(VaultCore& store, const QString& path, const QString& passphrase,
                                 QString* error);
};

} // namespace zuvenika

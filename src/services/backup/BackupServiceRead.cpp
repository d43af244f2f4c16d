// Reading a backup, which writes nothing to the store: the envelope, decryption, decompression,
// the JSON object, every record checked as the toolkit's parser reads it and the ids of the record
// sections noted, all in one pass over the bytes as they are read; then the ids checked for one
// given twice, and the summary. What a restore writes is kept in a sealed working copy on disk
// meanwhile, so no more than one record is ever held.
#include "services/backup/BackupService.h"

#include "services/backup/BackupError.h"
#include "services/backup/BackupJsonReader.h"
#include "services/backup/BackupRecordCheck.h"
#include "services/backup/BackupSections.h"
#include "services/backup/BackupSpool.h"
#include "services/backup/PayloadInflater.h"
#include "services/backup/SealedBackupReader.h"
#include "store/VaultCore.h"
#include "store/backup/BackupFamilyStores.h"
#include "store/backup/RepeatedIdFinder.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>

#include <vector>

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

// What each top-level key of a backup is to the restore.
struct MemberKinds
{
    QHash<QString, int> sections; // record sections, by their place in the order of restore
    QSet<QString> families;
    int serialUnits = -1;

    static const MemberKinds& get()
    {
        static const MemberKinds kinds = [] {
            MemberKinds k;
            const auto& sections = BackupSections::recordSections();
            for (size_t i = 0; i < sections.size(); ++i) {
                k.sections.insert(QLatin1String(sections[i]), int(i));
                if (qstrcmp(sections[i], "serial_units") == 0)
                    k.serialUnits = int(i);
            }
            for (const QLatin1String& prefix : BackupFamilyStores::prefixes())
                k.families.insert(BackupFamilyStores::memberKey(prefix));
            return k;
        }();
        return kinds;
    }
};

// The one pass over the text: every value checked as the parser reads it (the records by a scan
// that builds nothing, the rest parsed), the record sections checked for an id given twice and
// counted, and what a restore writes kept in the working copy. A key given twice counts
// as the toolkit's parser takes it: the last one.
class FirstPass
{
public:
    FirstPass(BackupSpool& spool, RepeatedIdFinder& ids)
        : spool(spool)
        , ids(ids)
        , counts(BackupSections::recordSections().size(), 0)
        , given(counts.size(), false)
    {
    }

    // False when the text is not one JSON object, or the working copy failed (workFailed()).
    bool walk(BackupJsonReader& reader)
    {
        if (!reader.beginObject())
            return false;
        const MemberKinds& kinds = MemberKinds::get();
        QString key;
        while (reader.nextMember(&key)) {
            const auto section = kinds.sections.constFind(key);
            bool read = false;
            if (section != kinds.sections.constEnd())
                read = recordSection(reader, key, *section);
            else if (kinds.families.contains(key))
                read = keptValue(reader, key, [&](const QJsonValue& v) {
                    nonEmptyFamilies.insert(key, v.isString() && !v.toString().isEmpty());
                    return v.isString();
                });
            else if (key == QLatin1String("settings"))
                read = keptValue(reader, key, [&](const QJsonValue& v) {
                    settings = v.isObject() ? int(v.toObject().size()) : 0;
                    return v.isObject();
                });
            else
                read = otherValue(reader, key);
            if (!read || !spool.good() || !ids.good())
                return false;
        }
        return !reader.failed() && reader.endOfText();
    }

    bool workFailed() const { return !spool.good() || !ids.good() || spoolReadFailed; }

    // The first section, in the order of restore, that gives an id twice, with that id: the id of
    // its first element that an earlier one gave, read back from the working copy. False when
    // none does, or when the working files could not be read back (then workFailed()).
    bool repeatedId(QString* section, QString* id)
    {
        QHash<int, qint64> firsts;
        if (!ids.firstRepeats(&firsts))
            return false;
        for (size_t i = 0; i < counts.size(); ++i) {
            const auto found = firsts.constFind(int(i));
            if (found == firsts.constEnd())
                continue;
            *section = QLatin1String(BackupSections::recordSections()[i]);
            if (elementId(*section, *found, id))
                return true;
            spoolReadFailed = true;
            return false;
        }
        return false;
    }

    void fillSummary(BackupSummary* s) const
    {
        s->version = header.value(QStringLiteral("version"));
        s->tenantId = header.value(QStringLiteral("tenant_id"));
        s->exportedAt = header.value(QStringLiteral("exported_at"));
        s->appVersion = header.value(QStringLiteral("app_version"));
        for (size_t i = 0; i < counts.size(); ++i)
            s->sections.append({QLatin1String(BackupSections::recordSections()[i]), counts[i]});
        s->familyStores = 0;
        for (const bool filled : nonEmptyFamilies)
            s->familyStores += filled ? 1 : 0;
        s->settings = settings;
    }

private:
    bool recordSection(BackupJsonReader& reader, const QString& key, int section)
    {
        const size_t s = size_t(section);
        if (given[s] && section != MemberKinds::get().serialUnits)
            ids.forget(section);
        given[s] = true;
        counts[s] = 0;
        spool.beginMember(key);
        if (!reader.enterArray()) {
            // Not an array: an empty section, as before.
            QByteArray text;
            QJsonValue v;
            return reader.value(&text) && BackupJsonReader::parseValue(text, &v) && spool.endMember();
        }
        spool.append("[");
        const bool checked = section != MemberKinds::get().serialUnits;
        QByteArray text;
        QString id;
        while (reader.nextElement(&text)) {
            // Checked as the parser would read it; the parse itself comes once, when it is written.
            if (!BackupRecordCheck::check(text, &id))
                return false;
            if (counts[s] > 0)
                spool.append(",");
            spool.append(text);
            if (checked && !id.isEmpty() && !ids.add(section, counts[s], id))
                return false;
            ++counts[s];
        }
        spool.append("]");
        return !reader.failed() && spool.endMember();
    }

    // The id of the element at place of a section in the working copy; false when it cannot be
    // read back.
    bool elementId(const QString& section, qint64 place, QString* id) const
    {
        const BackupSpool::Member* m = spool.find(section);
        if (!m)
            return false;
        BackupSpool::Reader in(spool, *m);
        BackupJsonReader walk([&](QByteArray* piece) { return in.next(piece); });
        QByteArray text;
        if (!walk.beginArray())
            return false;
        for (qint64 at = 0; walk.nextElement(&text); ++at)
            if (at == place)
                return BackupRecordCheck::check(text, id);
        return false;
    }

    // A value the restore writes whole: kept when keep(value) says so, else an empty member in
    // its place (which hides one given earlier under the same key).
    template <typename Keep>
    bool keptValue(BackupJsonReader& reader, const QString& key, Keep keep)
    {
        QByteArray text;
        QJsonValue v;
        if (!reader.value(&text) || !BackupJsonReader::parseValue(text, &v))
            return false;
        spool.beginMember(key);
        if (keep(v))
            spool.append(text);
        return spool.endMember();
    }

    // The header's texts are kept for the summary; any other member is only parsed.
    bool otherValue(BackupJsonReader& reader, const QString& key)
    {
        static const QSet<QString> headerKeys{QStringLiteral("version"), QStringLiteral("tenant_id"),
                                              QStringLiteral("exported_at"), QStringLiteral("app_version")};
        QByteArray text;
        QJsonValue v;
        if (reader.enterArray()) {
            while (reader.nextElement(&text))
                if (!BackupJsonReader::parseValue(text, &v))
                    return false;
            v = QJsonValue(QJsonValue::Array); // an array is no text
        } else if (!reader.value(&text) || !BackupJsonReader::parseValue(text, &v)) {
            return false;
        }
        if (headerKeys.contains(key))
            header.insert(key, v.toString());
        return !reader.failed();
    }

    BackupSpool& spool;
    RepeatedIdFinder& ids;
    std::vector<int> counts;
    std::vector<bool> given;
    bool spoolReadFailed = false;
    QHash<QString, bool> nonEmptyFamilies;
    QHash<QString, QString> header;
    int settings = 0;
};

bool readSealed(VaultCore& store, QIODevice& device, qint64 size, const QString& passphrase, ParsedBackup* out,
                QString* error)
{
    SealedBackupReader sealed;
    switch (sealed.open(device, size, store.vault, passphrase)) {
    case SealedBackupReader::Refusal::Format:
        return backupFailed(error, BackupService::formatErrorText());
    case SealedBackupReader::Refusal::PassphraseRequired:
        return backupFailed(error, BackupService::passphraseRequiredText());
    case SealedBackupReader::Refusal::Decryption:
        return backupFailed(error, BackupService::decryptionErrorText());
    case SealedBackupReader::Refusal::CutShort:
        return backupFailed(error, BackupService::truncatedErrorText());
    case SealedBackupReader::Refusal::None:
        break;
    }
    auto spool = std::make_shared<BackupSpool>();
    RepeatedIdFinder ids;
    PayloadInflater inflater([&](char* buffer, qsizetype max) { return sealed.read(buffer, max); });
    BackupJsonReader reader([&](QByteArray* piece) { return inflater.next(piece, qsizetype(1) << 20); });
    FirstPass pass(*spool, ids);
    const bool readable = spool->good() && ids.good() && pass.walk(reader);
    // The whole payload is read and its tag checked whatever was found on the way: a refusal
    // names the first thing wrong in the order the bytes were made.
    inflater.drain();
    // A tag that does not fit: a file cut short when what it opened to is a stream that ran out
    // of bytes; a wrong key gives no stream at all, a changed byte one that breaks.
    if (!sealed.finish())
        return backupFailed(error, inflater.ranOutOfInput() ? BackupService::truncatedErrorText()
                                                            : BackupService::decryptionErrorText());
    const auto workFailed = [&] {
        return backupFailed(error,
                            QStringLiteral("The backup could not be read: its working copy could not be written "
                                           "to %1; nothing was restored.")
                                .arg(spool->folder()));
    };
    if (pass.workFailed())
        return workFailed();
    if (!inflater.whole())
        return backupFailed(error, BackupService::decompressionErrorText());
    if (!readable)
        return backupFailed(error, QStringLiteral("The backup's contents could not be read; nothing was restored."));
    QString section;
    QString id;
    if (pass.repeatedId(&section, &id))
        return backupFailed(error,
                            QStringLiteral("The backup is damaged: %1 holds the id %2 twice; nothing was "
                                           "restored.")
                                .arg(section, id));
    if (pass.workFailed())
        return workFailed();
    if (out) {
        out->summary = BackupSummary();
        pass.fillSummary(&out->summary);
        out->members = std::move(spool);
    }
    return true;
}

} // namespace

bool BackupService::readEncryptedBackupBytes(VaultCore& store, const QByteArray& data, const QString& passphrase,
                                             ParsedBackup* out, QString* error)
{
    QBuffer device;
    device.setData(data);
    device.open(QIODevice::ReadOnly);
    return readSealed(store, device, data.size(), passphrase, out, error);
}

bool BackupService::readEncryptedBackupFile(VaultCore& store, const QString& path, const QString& passphrase,
                                            ParsedBackup* out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return backupFailed(error, QStringLiteral("Cannot open backup file: ") + path);
    return readSealed(store, file, file.size(), passphrase, out, error);
}

int BackupService::restoreEncryptedBackupBytes(VaultCore& store, const QByteArray& data, const QString& passphrase,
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

bool BackupService::backupFileOpens(const QString& path, QString* error)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) || backupFailed(error, QStringLiteral("Cannot open backup file: ") + path);
}

int BackupService::restoreBackupFile(VaultCore& store, const QString& path, const QString& passphrase,
                                     QString* error)
{
    ParsedBackup parsed;
    if (!readEncryptedBackupFile(store, path, passphrase, &parsed, error))
        return -1;
    return applyBackup(store, parsed, error);
}

} // namespace zuvenika

// Backups as files: one written to a path the caller names, and the automatic ones of the safe
// folder with their names, their retention and the two settings that record the latest.
#include "services/backup/BackupService.h"

#include "core/Clock.h"
#include "services/backup/BackupBuild.h"
#include "services/backup/BackupError.h"
#include "services/printing/PdfFileWriter.h"
#include "store/VaultCore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr char kAutoBackupPattern[] = "ZuvenikaRovez_AutoBackup_*.bkp";

bool asciiNameCharacter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Deletes the automatic backups of the folder beyond the newest `keep`, the new file always kept
// and counted among them. A file that cannot be deleted stays.
void applyRetention(const QString& folder, const QString& newFile, int keep)
{
    QDir dir(folder);
    dir.setNameFilters({QLatin1String(kAutoBackupPattern)});
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot); // names match without regard to case
    QFileInfoList others;
    for (const QFileInfo& f : dir.entryInfoList())
        if (f.absoluteFilePath() != QFileInfo(newFile).absoluteFilePath())
            others << f;
    std::sort(others.begin(), others.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta > tb : a.fileName() < b.fileName();
    });
    for (qsizetype i = keep - 1; i < others.size(); ++i)
        QFile::remove(others.at(i).absoluteFilePath());
}

} // namespace

bool BackupService::exportBackupFile(VaultCore& store, const QString& path, const QString& passphrase,
                                     QString* error)
{
    // Read and keyed before the file is touched; then sealed straight into the part file.
    BackupBuild build(store, nullptr);
    if (!build.read(error) || !build.prepareSeal(passphrase, error))
        return false;
    const QFileInfo target(path);
    QDir().mkpath(target.absolutePath()); // a folder that cannot be made fails the open below
    PdfFileWriter::FileStep stopped = PdfFileWriter::FileStep::Done;
    PdfFileWriter::FileOptions options;
    options.partSuffix = QStringLiteral(".tmp");
    options.stoppedAt = &stopped;
    QString buildError;
    bool buildFailed = false;
    const auto produce = [&](const PdfFileWriter::PieceWriter& write) {
        bool sinkFailed = false;
        const bool written = build.write(write, &buildError, &sinkFailed);
        buildFailed = !written && !sinkFailed;
        return written;
    };
    if (PdfFileWriter::writeStreamed(path, produce, options, nullptr))
        return true;
    if (buildFailed)
        return backupFailed(error, buildError);
    switch (stopped) {
    case PdfFileWriter::FileStep::Open:
        return backupFailed(error, QStringLiteral("Cannot open destination file for writing: ") + path);
    case PdfFileWriter::FileStep::Write:
        return backupFailed(error, QStringLiteral("Disk write failed while saving encrypted backup: ") + path);
    case PdfFileWriter::FileStep::Place:
    case PdfFileWriter::FileStep::Done:
        break;
    }
    return backupFailed(error, QStringLiteral("Failed to finalize backup file: ") + path);
}

QString BackupService::triggerNamePart(const QString& trigger)
{
    if (trigger.isEmpty())
        return QStringLiteral("auto");
    QString out;
    for (const char32_t c : trigger.toUcs4())
        out += asciiNameCharacter(c) ? QChar(char16_t(c)) : QLatin1Char('_');
    return out;
}

int BackupService::retentionCount(const QString& stored)
{
    bool ok = false;
    const int n = stored.toInt(&ok);
    return ok && n > 3 ? n : 3;
}

bool BackupService::runSafeDirectoryBackup(VaultCore& store, const QString& trigger, QString* writtenPath,
                                           QString* error)
{
    const QString folder = store.getSecret(QStringLiteral("backup_safe_dir"), QString()).trimmed();
    if (folder.isEmpty())
        return backupFailed(error, QStringLiteral("No Safe PC Backup Folder has been selected yet."));
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return backupFailed(error, QStringLiteral("Cannot create or access Safe Backup Folder: ") + folder);
    const QString passphrase = store.getSecret(QStringLiteral("backup_passphrase"), QString());
    const QString name = QStringLiteral("ZuvenikaRovez_AutoBackup_%1_%2.bkp")
                             .arg(Clock::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss")),
                                  triggerNamePart(trigger));
    const QString path = QDir(folder).absoluteFilePath(name);
    if (!exportBackupFile(store, path, passphrase, error))
        return false;
    applyRetention(folder, path, retentionCount(store.getSecret(QStringLiteral("backup_local_retention"),
                                                                QStringLiteral("30"))));
    // Recorded last: a backup that did not happen leaves the schedule as it was.
    store.setSecret(QStringLiteral("backup_last_local_epoch"), QString::number(Clock::nowUtc().toSecsSinceEpoch()));
    store.setSecret(QStringLiteral("backup_last_local_path"), path);
    if (writtenPath)
        *writtenPath = path;
    return true;
}

} // namespace zuvenika

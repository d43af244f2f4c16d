#pragma once
// The new store a conformance row starts from, copied instead of made. A store's first open writes
// its schema, the default roles, departments and chart of accounts and its first snapshot, the same
// each time at the same fixed time, and the conformance tables open one for each of thousands of
// rows. The files are kept from one store opened once a process at that time and closed; a store
// opened on a copy finds all of that made and writes nothing of its own, so that the row then has
// the store a first open leaves (the tenant's configuration is still saved by the row's openAs).
#include "StoreFixture.h"

#include "store/engine/FilePermissions.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

namespace zuvenika::test {

class StoreTemplate
{
public:
    // The template of a store first opened at `now`, made on the first call. Making it fixes the
    // clock and lets it go: the first call comes before the row's own fixture fixes it.
    static const StoreTemplate& at(const QDateTime& now)
    {
        static QHash<qint64, std::shared_ptr<const StoreTemplate>> made;
        std::shared_ptr<const StoreTemplate>& one = made[now.toMSecsSinceEpoch()];
        if (!one)
            one = std::make_shared<const StoreTemplate>(now);
        return *one;
    }

    explicit StoreTemplate(const QDateTime& now)
    {
        StoreFixture first(now);
        if (!first.open())
            return;
        first.closeAndDestroy();
        const QString from = first.dataDir();
        QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(from.size());
            if (it.fileInfo().isDir()) {
                folders << relative;
                continue;
            }
            if (relative.endsWith(QLatin1String("-shm")))
                continue; // SQLite's index of a log, made afresh by the connection that opens the copy
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                return;
            files << qMakePair(relative, f.readAll());
        }
        usable = !files.isEmpty();
    }

    // Writes the store's files into dataDir as the store writes its own (folders 0700, files
    // 0600); false when the template store did not open or a file cannot be written.
    bool copyInto(const QString& dataDir) const
    {
        if (!usable || !FilePermissions::makePrivateDir(dataDir))
            return false;
        for (const QString& folder : folders)
            if (!FilePermissions::makePrivateDir(dataDir + folder))
                return false;
        for (const auto& [relative, bytes] : files)
            if (!FilePermissions::makePrivateDir(QFileInfo(dataDir + relative).path())
                || !FilePermissions::writePrivateFile(dataDir + relative, bytes))
                return false;
        return true;
    }

private:
    QStringList folders;                     // under the data folder, each starting with '/'
    QList<QPair<QString, QByteArray>> files; // the same, with their bytes
    bool usable = false;
};

} // namespace zuvenika::test

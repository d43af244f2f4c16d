#include "StoreFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

namespace zuvenika::test {

bool StoreFiles::anyFileContains(const QString& dataDir, const QByteArray& needle, QString* where)
{
    QDirIterator it(dataDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        if (f.readAll().contains(needle)) {
            if (where)
                *where = path;
            return true;
        }
    }
    return false;
}

bool StoreFiles::copyAsAfterCrash(const QString& dataDir, const QString& toDir)
{
    if (!QDir().mkpath(toDir))
        return false;
    for (const char* name : {"zuvenika_vault.db", "zuvenika_vault.db-wal", "vault.key"}) {
        const QString from = QDir(dataDir).filePath(QLatin1String(name));
        const QString to = QDir(toDir).filePath(QLatin1String(name));
        QFile::remove(to);
        if (QFile::exists(from) && !QFile::copy(from, to))
            return false;
    }
    return true;
}

int StoreFiles::fileMode(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

} // namespace zuvenika::test

#include "StoreFiles.h"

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

int StoreFiles::fileMode(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

} // namespace zuvenika::test

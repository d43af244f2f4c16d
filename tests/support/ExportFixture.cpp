/*
 * Gives the export tests a controlled setting and checks that a failed export leaves the folder as
 * it found it. startClass and endClass bracket a test class and change process-wide state, the
 * clock and the TZ variable; startTest and endTest bracket one test and own its store and folder.
 * Apart from the static byte helpers, the members that reach the store or folder work only between
 * those two.
 */
#include "ExportFixture.h"

#include "FileSizeLimit.h"

#include "core/Clock.h"
#include "store/settings/TenantConfig.h"

#include <QDir>
#include <QFile>

#include <ctime>

namespace zuvenika::test {

void ExportFixture::startClass()
{
    Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC));
    zoneBefore = qgetenv("TZ");
    qputenv("TZ", "Africa/Nairobi");
    // Makes the C library take up the changed TZ at once; the fixed 09:00 UTC is then 12:00 local
    // time.
    tzset();
}

void ExportFixture::endClass()
{
    qputenv("TZ", zoneBefore);
    tzset();
    Clock::clearFixedNow();
}

bool ExportFixture::startTest()
{
    store = std::make_unique<TempStore>();
    dir = std::make_unique<QTemporaryDir>();
    return store->open() && dir->isValid();
}

void ExportFixture::endTest()
{
    store.reset();
    dir.reset();
}

QString ExportFixture::path(const QString& name) const
{
    return QDir(dir->path()).filePath(name);
}

bool ExportFixture::useEmptyTenant(const QString& tenantId)
{
    TenantConfig config;
    config.id = tenantId;
    return db().saveTenantConfig(config);
}

QByteArray ExportFixture::bytesAt(const QString& path)
{
    QFile f(path);
    // A missing file yields this text and not empty bytes, so a deleted file also fails the
    // comparison with its earlier content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool ExportFixture::putBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// "read-only" needs a non-empty `earlier`, since there must be a file to mark; "folder" needs an
// empty one, since mkdir fails where a file already lies.
QString ExportFixture::wholeOrNothingFault(const QString& target, const QByteArray& earlier, const QString& setUp,
                                           const QString& message, const QByteArray& starts, const Export& exportTo)
{
    const QString file = path(target);
    if (!earlier.isEmpty() && !putBytes(file, earlier))
        return QStringLiteral("the earlier file could not be written");
    if (setUp == QLatin1String("read-only")
        && !QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther))
        return QStringLiteral("the earlier file could not be marked read-only");
    if (setUp == QLatin1String("folder") && !QDir(folder()).mkdir(target))
        return QStringLiteral("the folder could not be made");
    const auto entries = [this] {
        // Hidden entries count too, so a leftover temporary file with a leading dot shows up.
        return QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    const QStringList before = entries();

    QString error = QStringLiteral("untouched");
    bool written = false;
    {
        // The limit ends with this block, so it does not touch the later checks or the second
        // export.
        std::unique_ptr<FileSizeLimit> limit;
        if (setUp.startsWith(QLatin1String("write fails")))
            limit = std::make_unique<FileSizeLimit>(1024);
        written = exportTo(file, &error);
    }
    if (written)
        return QStringLiteral("the export reported success");
    if (error != message + file)
        return QStringLiteral("the error reads: ") + error;
    if (entries() != before)
        return QStringLiteral("the folder holds: ") + entries().join(QStringLiteral(", "));
    // The entry names compared above would not show a file overwritten in place, hence the look at
    // its bytes.
    if (!earlier.isEmpty() && bytesAt(file) != earlier)
        return QStringLiteral("the earlier file changed");
    if (QFileInfo::exists(path(QStringLiteral("missing"))))
        return QStringLiteral("the missing folder was made");

    // Once the way is clear the new file takes the earlier one's place, and nothing is said.
    if (setUp == QLatin1String("read-only"))
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    if (setUp == QLatin1String("folder") || target.startsWith(QLatin1String("missing")))
        return QString();
    error = QStringLiteral("untouched");
    if (!exportTo(file, &error) || error != QLatin1String("untouched"))
        return QStringLiteral("the export then failed: ") + error;
    if (!bytesAt(file).startsWith(starts))
        return QStringLiteral("the file then begins: ") + QString::fromUtf8(bytesAt(file).left(20));
    // The target must be the only file left, so a caller cannot put other files in the folder
    // beforehand.
    if (QDir(folder()).entryList(QDir::Files | QDir::Hidden) != QStringList{target})
        return QStringLiteral("the folder then holds: ") + entries().join(QStringLiteral(", "));
    return QString();
}

} // namespace zuvenika::test

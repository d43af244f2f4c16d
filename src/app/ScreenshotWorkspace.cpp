#include "app/ScreenshotWorkspace.h"

#include "app/StartupTrace.h"
#include "store/staff/AttendanceRecord.h"
#include "store/settings/UserProfile.h"
#include "store/VaultDatabase.h"

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

namespace zuvenika {

ScreenshotWorkspace::ScreenshotWorkspace(const QStringList& args)
    : outputDir(args.value(2)) // the program, the switch, the output folder
{
}

ScreenshotWorkspace::~ScreenshotWorkspace()
{
    close();
}

bool ScreenshotWorkspace::open()
{
    if (!QDir().mkpath(outputDir))
        StartupTrace::note(QStringLiteral("output-folder not made: ") + outputDir);
    temp = std::make_unique<QTemporaryDir>();
    if (!temp->isValid()) {
        StartupTrace::note(QStringLiteral("temporary-store: no folder"));
        temp.reset();
        return false;
    }
    db = std::make_unique<VaultDatabase>();
    QString error;
    if (!db->open(temp->path(), &error)) {
        StartupTrace::note(QStringLiteral("temporary-store: not opened: ") + error);
        db.reset();
        temp.reset();
        return false;
    }
    StartupTrace::note(QStringLiteral("temporary-store: ") + temp->path());
    seedDemoOwnerWithShift(*db);
    return true;
}

void ScreenshotWorkspace::close()
{
    if (db) {
        db->close();
        db.reset();
        StartupTrace::note(QStringLiteral("temporary-store closed"));
    }
    temp.reset();
}

QString ScreenshotWorkspace::outputPath(const QString& name) const
{
    return name.startsWith(QLatin1Char('/')) ? outputDir + name : outputDir + QLatin1Char('/') + name;
}

bool ScreenshotWorkspace::save(const QImage& image, const QString& name)
{
    const QString path = outputPath(name);
    if (image.isNull() || !image.save(path)) {
        noteUnwritten(path);
        return false;
    }
    StartupTrace::note(QStringLiteral("shot: ") + name);
    return true;
}

void ScreenshotWorkspace::noteUnwritten(const QString& path)
{
    unwritten = true;
    StartupTrace::note(QStringLiteral("not written: ") + path);
}

void ScreenshotWorkspace::wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void ScreenshotWorkspace::noteSkipped(const QString& what)
{
    StartupTrace::note(QStringLiteral("shot-skipped: ") + what);
}

void ScreenshotWorkspace::seedDemoOwnerWithShift(VaultDatabase& store)
{
    store.seedOfflineDemoWorkspace(QStringLiteral("owner"));
    QString owner = store.userProfile().name;
    if (owner.trimmed().isEmpty())
        owner = QStringLiteral("Amani Wanjiru");
    store.startShiftCheckIn(QStringLiteral("owner-demo"), owner, 5000);
}

} // namespace zuvenika

/*
 * Builds a short-lived setting for taking pictures: open() prepares the folder and the store,
 * openMainWindow() stacks client, engine and window on that store through raw pointers, and
 * close() takes them down from the top. open() must have returned true before store() or
 * openMainWindow() is used. Failed writes set one flag that exitCode() turns into the result of
 * the run.
 */
#include "app/ScreenshotWorkspace.h"

#include "app/StartupTrace.h"
#include "mainwindow/MainWindow.h"
#include "services/ApiClient.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultDatabase.h"
#include "store/settings/UserProfile.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/theme/Theme.h"

#include <QApplication>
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
    // A failure here is noted without ending the run; pictures that then cannot be written lead to
    // exit code 3.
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
        // The store goes before the folder it was opened in. With both pointers null again, a
        // later close() finds nothing to do.
        db.reset();
        temp.reset();
        return false;
    }
    StartupTrace::note(QStringLiteral("temporary-store: ") + temp->path());
    seedDemoOwnerWithShift(*db);
    return true;
}

MainWindow* ScreenshotWorkspace::openMainWindow(const QSize& size)
{
    cloud = std::make_unique<ApiClient>(db.get());
    sync = std::make_unique<SyncEngine>(db.get(), cloud.get());
    window = std::make_unique<MainWindow>(db.get(), cloud.get(), sync.get());
    window->resize(size);
    window->show();
    // Pending show and resize events are handled first, so the size compared below is the one the
    // window really got.
    QCoreApplication::processEvents();
    if (window->size() != size)
        window->resize(size);
    return window.get();
}

void ScreenshotWorkspace::close()
{
    // Each part is reset as it goes, so the destructor can call this again after an explicit
    // close().
    if (window) {
        window->close();
        window.reset();
    }
    sync.reset();
    cloud.reset();
    if (db) {
        db->close();
        db.reset();
        StartupTrace::note(QStringLiteral("temporary-store closed"));
    }
    // Destroying the QTemporaryDir deletes the folder from disk, so the store has to be closed by
    // now.
    temp.reset();
}

QString ScreenshotWorkspace::outputPath(const QString& name) const
{
    // With the folder "out", both "/a.png" and "a.png" give "out/a.png".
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

void ScreenshotWorkspace::applyTheme(bool dark)
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        Theme::apply(*app, dark);
}

void ScreenshotWorkspace::noteSkipped(const QString& what)
{
    StartupTrace::note(QStringLiteral("shot-skipped: ") + what);
}

void ScreenshotWorkspace::seedDemoOwnerWithShift(VaultDatabase& store)
{
    store.seedOfflineDemoWorkspace(QStringLiteral("owner"));
    // Read after the seeding, so a name the seeding stored is used; a blank one gets the fallback.
    QString owner = store.userProfile().name;
    if (owner.trimmed().isEmpty())
        owner = QStringLiteral("Amani Wanjiru");
    store.startShiftCheckIn(QStringLiteral("owner-demo"), owner, 5000);
}

} // namespace zuvenika

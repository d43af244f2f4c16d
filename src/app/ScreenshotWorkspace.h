#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include <QSize>

class QImage;
class QTemporaryDir;
class QWidget;

namespace zuvenika {

class ApiClient;
class MainWindow;
class SyncEngine;
class VaultDatabase;

// What the two screenshot modes share: the output folder (the second argument, made with its
// parents), a temporary folder with a second store seeded as the demo business signed in as its
// owner with the owner's shift open, the waits between steps, and the saving of each picture.
// The user's own store is never opened. A picture that could not be written is remembered, so the
// mode ends with exit code 3 once its run is done.
class ScreenshotWorkspace
{
public:
    explicit ScreenshotWorkspace(const QStringList& args);
    ~ScreenshotWorkspace();

    ScreenshotWorkspace(const ScreenshotWorkspace&) = delete;
    ScreenshotWorkspace& operator=(const ScreenshotWorkspace&) = delete;

    // Makes the output folder, then the temporary store, and seeds it. False when the temporary
    // store could not be opened (the mode then ends with exit code 2, before any window).
    bool open();
    VaultDatabase& store() { return *db; }
    // A cloud client, a sync engine and the main window on the temporary store, the window shown
    // at the pictures' size (put back to it when it fitted itself to a smaller screen).
    MainWindow* openMainWindow(const QSize& size);
    ApiClient* api() const { return cloud.get(); }
    // The main window and its pages go first, so their last saves land; then the sync engine, the
    // cloud client, the temporary store and its folder.
    void close();

    // A name with a leading "/" is appended to the folder as it stands, one without after a "/".
    QString outputPath(const QString& name) const;
    // Saves the image in the format its suffix names; false (and remembered) when not written.
    bool save(const QImage& image, const QString& name);
    // Remembers a file of the run that could not be written.
    void noteUnwritten(const QString& path);
    // 0, or 3 when any picture or file of the run could not be written.
    int exitCode() const { return unwritten ? 3 : 0; }

    // A local event loop for ms milliseconds: timers, layouts and deferred work run meanwhile.
    static void wait(int ms);
    static void applyTheme(bool dark);
    // Notes through the start-up trace that part of a step did not find what it pictures.
    static void noteSkipped(const QString& what);

    // The common seeding on a given store: the demo business as its owner, and the owner's shift
    // with an opening float of 5000.
    static void seedDemoOwnerWithShift(VaultDatabase& store);

private:
    QString outputDir;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<VaultDatabase> db;
    std::unique_ptr<ApiClient> cloud;
    std::unique_ptr<SyncEngine> sync;
    std::unique_ptr<MainWindow> window;
    bool unwritten = false;
};

} // namespace zuvenika

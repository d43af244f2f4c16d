#include "app/AppStartup.h"

#include "app/AuthWindow.h"

#include "app/HelpShotsMode.h"
#include "app/InstallerMode.h"
#include "app/InterfaceShotsMode.h"
#include "app/SessionLauncher.h"
#include "app/SingleInstanceChannel.h"
#include "app/StartupTrace.h"
#include "app/ZuvenikaApplication.h"
#include "core/AppConstants.h"
#include "mainwindow/MainWindow.h"
#include "services/ApiClient.h"
#include "services/sync/SyncEngine.h"
#include "store/engine/CrashGuard.h"
#include "store/VaultDatabase.h"
#include "ui/theme/IconFont.h"
#include "ui/Resources.h"
#include "ui/theme/Theme.h"

#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include <future>
#include <memory>
#include <thread>

namespace zuvenika {

namespace {

void setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZuvenikaRovez"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zuvenika.app"));
    QCoreApplication::setApplicationName(QString::fromLatin1(AppConstants::kAppName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(AppConstants::kAppVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.zuvenika.rovez"));
}

// Decoding the icon reads the image plug-ins; it waits until the store's worker may open.
void setWindowIcon()
{
    QGuiApplication::setWindowIcon(appIcon());
}

// Draws one glyph and lays out a styled label while the store is still opening, so the font engines
// and the parsed style sheet are ready when the first window is built.
void warmUpLook()
{
    IconFont::pixmap(0xF00D, Qt::black, 22, 2.0);
    QWidget probe;
    auto* title = new QLabel(QStringLiteral("Zuvenika Rovez"), &probe);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto* muted = new QLabel(QStringLiteral("Workspace"), &probe);
    muted->setObjectName(QStringLiteral("Muted"));
    probe.ensurePolished();
    title->ensurePolished();
    muted->ensurePolished();
    title->sizeHint();
    muted->sizeHint();
    probe.grab(QRect(0, 0, 1, 1));
}

int showOpenFailure(const QString& reason)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Unable to Open Workspace"),
                    QStringLiteral("Zuvenika Rovez could not open your local workspace folder:\n") + reason,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    if (StartupTrace::enabled()) {
        QTimer::singleShot(0, &box, [&box] {
            StartupTrace::note(QStringLiteral("message-box: ") + box.windowTitle() + QStringLiteral(" | ")
                               + box.text() + (box.isVisible() ? QString() : QStringLiteral(" (not shown)")));
            box.accept();
        });
    }
    box.exec();
    return 1;
}

enum class StartMode { Normal, Installer, HelpShots, InterfaceShots };

// The first argument picks a mode that runs instead of the application; the two screenshot
// switches need their output folder, and without it they are ordinary launch arguments.
StartMode startModeOf(const QStringList& args)
{
    if (args.size() < 2)
        return StartMode::Normal;
    const QString& first = args.at(1);
    if (first == QLatin1String("--setup-wizard"))
        return StartMode::Installer;
    if (args.size() >= 3 && first == QLatin1String("--capture-help-shots"))
        return StartMode::HelpShots;
    if (args.size() >= 3 && first == QLatin1String("--verify-ui-screenshots"))
        return StartMode::InterfaceShots;
    return StartMode::Normal;
}

QStringList rawArguments(int argc, char** argv)
{
    QStringList out;
    for (int i = 0; i < argc; ++i)
        out << QString::fromLocal8Bit(argv[i]);
    return out;
}

// A mode never opens the user's store, probes no running instance and opens no channel of its own:
// it runs on the application object and the fonts alone, and its code ends the process.
int runStartMode(int argc, char** argv)
{
    auto app = std::make_unique<ZuvenikaApplication>(argc, argv);
    StartupTrace::note(QStringLiteral("application"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    setWindowIcon();
    IconFont::init();
    StartupTrace::note(QStringLiteral("fonts"));

    const QStringList args = QCoreApplication::arguments();
    int code = 0;
    switch (startModeOf(args)) {
    case StartMode::Installer:
        StartupTrace::note(QStringLiteral("mode: installer"));
        code = runInstallerMode(args);
        break;
    case StartMode::HelpShots:
        StartupTrace::note(QStringLiteral("mode: help-shots"));
        code = runHelpShotsMode(args);
        break;
    case StartMode::InterfaceShots:
        StartupTrace::note(QStringLiteral("mode: interface-shots"));
        code = runInterfaceShotsMode(args);
        break;
    case StartMode::Normal:
        break;
    }
    StartupTrace::note(QStringLiteral("mode-exit: ") + QString::number(code));
    app.reset();
    return code;
}

} // namespace

int runZuvenika(int argc, char** argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    StartupTrace::note(QStringLiteral("process-start"));
    setIdentity(); // plain settings, valid before the application object; the data folder follows from them
    if (startModeOf(rawArguments(argc, argv)) != StartMode::Normal)
        return runStartMode(argc, argv);

    // The store opens on a worker thread (key, integrity check, schema) while this thread brings up
    // the application object, decodes the icon, loads the fonts and applies the light look; nothing
    // here touches the store until the worker is joined. The key unwrap is the slowest step and only
    // reads the key file, so the worker starts it at once; the open itself waits until this process
    // knows it is the only instance.
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    auto store = std::make_unique<VaultDatabase>();
    std::promise<bool> mayOpen;
    QString openError;
    bool opened = false;
    std::thread opener([&store, &dataDir, &openError, &opened, go = mayOpen.get_future()]() mutable {
        store->unwrapKeyAhead(dataDir);
        if (go.get())
            opened = store->open(dataDir, &openError);
    });

    auto app = std::make_unique<ZuvenikaApplication>(argc, argv);
    StartupTrace::note(QStringLiteral("application"));
    QGuiApplication::setQuitOnLastWindowClosed(false);

    const QStringList args = QCoreApplication::arguments();
    const QString launchArgument = args.size() > 1 ? args.at(1) : QString();

    // Single instance: a running one takes our argument and we are done.
    const QString channelName = SingleInstanceChannel::serverName();
    if (SingleInstanceChannel::handOver(channelName, launchArgument.isEmpty() ? QStringLiteral("--raise") : launchArgument)) {
        mayOpen.set_value(false);
        opener.join();
        StartupTrace::note(QStringLiteral("handed-over"));
        store.reset();
        app.reset();
        return 0;
    }
    auto channel = std::make_unique<SingleInstanceChannel>();
    if (!channel->listen(channelName))
        StartupTrace::note(QStringLiteral("instance-channel: not listening"));
    mayOpen.set_value(true);

    setWindowIcon();
    IconFont::init();
    StartupTrace::note(QStringLiteral("fonts"));
    Theme::apply(*app, false);
    warmUpLook();
    // The sign-in window needs no store to be built, so it is built while the worker still
    // unwraps the key; it reads the store once that is open (and is dropped when the stored
    // session goes straight on).
    auto signIn = std::make_unique<AuthWindow>();
    signIn->prepareFirstShow();
    opener.join();
    if (!opened) {
        StartupTrace::note(QStringLiteral("store-open-failed"));
        signIn.reset();
        const int code = showOpenFailure(openError);
        store.reset();
        channel.reset();
        app.reset();
        return code;
    }
    StartupTrace::note(QStringLiteral("store-open: ") + dataDir);

    VaultDatabase* storePtr = store.get();
    CrashGuard::install(dataDir, [storePtr] { storePtr->tryCheckpointWal(); });

    const bool dark = store->getSecret(QStringLiteral("dark_mode"), QStringLiteral("false")) == QLatin1String("true");
    if (dark)
        Theme::apply(*app, true);
    StartupTrace::note(dark ? QStringLiteral("theme: dark") : QStringLiteral("theme: light"));

    auto api = std::make_unique<ApiClient>(store.get());
    auto sync = std::make_unique<SyncEngine>(store.get(), api.get());

    std::unique_ptr<MainWindow> mainWindow;
    auto launcher = std::make_unique<SessionLauncher>(store.get(), api.get(), sync.get(), &mainWindow, app.get(),
                                                      launchArgument);
    launcher->useSignInWindow(std::move(signIn));

    QObject::connect(channel.get(), &SingleInstanceChannel::messageDropped, app.get(), [](const QString& reason) {
        StartupTrace::note(QStringLiteral("instance-message dropped: ") + reason);
    });
    QObject::connect(channel.get(), &SingleInstanceChannel::messageReceived, app.get(), [&mainWindow](const QString& text) {
        if (!mainWindow) {
            StartupTrace::note(QStringLiteral("instance-message dropped: no main window"));
            return;
        }
        if (text == QLatin1String("--raise")) {
            StartupTrace::note(QStringLiteral("raise"));
            mainWindow->setWindowState(mainWindow->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
            mainWindow->show();
            mainWindow->raise();
            mainWindow->activateWindow();
            return;
        }
        if (!SingleInstanceChannel::isActionable(text)) {
            StartupTrace::note(QStringLiteral("instance-message dropped: not a request"));
            return;
        }
        StartupTrace::note(QStringLiteral("external-argument: ") + text);
        mainWindow->handleExternalArgument(text);
    });
    app->setExternalArgumentHandler([&mainWindow](const QString& text) {
        if (mainWindow) {
            StartupTrace::note(QStringLiteral("external-argument: ") + text);
            mainWindow->handleExternalArgument(text);
        }
    });

    int code = 0;
    if (launcher->run())
        code = app->exec();

    // The window and its pages go before the store closes, so their last saves land.
    app->setExternalArgumentHandler(nullptr);
    launcher.reset();
    mainWindow.reset();
    store->close();
    StartupTrace::note(QStringLiteral("store-closed"));
    sync.reset();
    api.reset();
    store.reset();
    channel.reset();
    app.reset();
    return code;
}

} // namespace zuvenika

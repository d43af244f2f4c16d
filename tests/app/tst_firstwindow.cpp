// The application object and the first window as a user sees it: file-open events reach the
// handler, and the window is grabbed in both themes into the build folder's screenshots/.
#include "TestRegistry.h"
#include "ShotsOut.h"
#include "app/ZuvenikaApplication.h"
#include "mainwindow/MainWindow.h"
#include "ui/theme/Theme.h"

#include "TempStore.h"
#include "../mainwindow/MainWindowTestAccess.h"
#include "store/VaultCore.h"

#include <QDir>
#include <QFileOpenEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace zuvenika;

// Drives the real application object and MainWindow through an event, a request string and a theme
// change, then checks what comes out: the text handed to the handler, the page shown, the pixels
// painted. The application instance is shared by all the tests, so whatever one sets on it, such
// as a handler or a theme, stays until it is replaced. Each window test declares its store before
// its window, so the window is destroyed first.
class TstFirstWindow : public QObject
{
    Q_OBJECT

private slots:
    void fileOpenReachesHandler_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file") << "/home/shop/backup.bkp" << "" << "/home/shop/backup.bkp";
        QTest::newRow("link") << "" << "zuvenika://pos" << "zuvenika://pos";
    }
    void fileOpenReachesHandler()
    {
        QFETCH(QString, file);
        QFETCH(QString, url);
        QFETCH(QString, expected);
        // The cast is unchecked and holds only because runArea() creates a ZuvenikaApplication
        // before the tests start.
        auto* app = static_cast<ZuvenikaApplication*>(QCoreApplication::instance());
        QStringList seen;
        app->setExternalArgumentHandler([&](const QString& t) { seen << t; });
        QFileOpenEvent ev = file.isEmpty() ? QFileOpenEvent(QUrl(url)) : QFileOpenEvent(file);
        QVERIFY(QCoreApplication::sendEvent(app, &ev));
        QCOMPARE(seen, QStringList{expected});
        // The handler captures the local list by reference, so it must be removed before this
        // function returns. The second event then shows that removal works: the count stays at 1.
        app->setExternalArgumentHandler(nullptr);
        QFileOpenEvent again(file.isEmpty() ? QFileOpenEvent(QUrl(url)) : QFileOpenEvent(file));
        QCoreApplication::sendEvent(app, &again);
        QCOMPARE(seen.size(), 1);
    }

    void windowActsOnRequestsAndInstallsFilter()
    {
        test::TempStore store;
        QVERIFY(store.open());
        MainWindow w(&store.whole(), nullptr, nullptr);
        QVERIFY(QCoreApplication::instance()->property("zs_numeric_filter_installed").toBool());
        w.handleExternalArgument("--pos");
        QCOMPARE(MainWindowTestAccess(w).currentPageKey(), QStringLiteral("pos"));
        QCOMPARE(MainWindowTestAccess(w).pageTitleLabel()->text(), QStringLiteral("Point of Sale"));
        QVERIFY(w.isVisible()); // brought forward
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        test::TempStore store;
        QVERIFY(store.open());
        Theme::apply(*qApp, dark);
        MainWindow w(&store.whole(), nullptr, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        // grab() yields device pixels while size() is in logical ones, so the two agree only at a
        // scale factor of 1. The pixel lookup below depends on the same thing.
        QCOMPARE(shot.size(), w.size());
        // The canvas is the mode's colour and something is drawn on it.
        QCOMPARE(shot.pixelColor(w.width() - 5, w.height() - 5).name(), dark ? QString("#0b1120") : QString("#f8fafc"));
        const QString dir = QStringLiteral(ZUVENIKA_SHOTS_DIR);
        QDir().mkpath(dir);
        QVERIFY(shot.save(dir + (dark ? "/first-window-dark.png" : "/first-window-light.png")));
        QCOMPARE(test::firstCutControl(&w), QString());
    }
};

static int runArea(int argc, char** argv)
{
    ZuvenikaApplication app(argc, argv);
    TstFirstWindow t;
    return QTest::qExec(&t, argc, argv);
}
ZUVENIKA_TEST_REGISTER(runArea)

#include "tst_firstwindow.moc"

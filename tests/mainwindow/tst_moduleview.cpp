// The embedded module view: a module shown inside the window with its own title, view-only chip
// and the kit's banner; one module at a time (the same key again does nothing, another launch
// closes the first by rejecting it and opens the second, business features again by key); page
// switches that close it or are refused; a module that closes itself; and a session that ends, or
// a window that goes, while a module waits in its nested loop.
#include "MainWindowTestAccess.h"
#include "ModuleDriver.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "core/AppLocale.h"
#include "mainwindow/MainWindow.h"
#include "services/BusinessModuleCatalog.h"
#include "CallLog.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/theme/Theme.h"

#include <QLabel>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstModuleView : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<MainWindowTestAccess> a;

    void build()
    {
        w = std::make_unique<MainWindow>(&f->store(), nullptr, nullptr);
        a = std::make_unique<MainWindowTestAccess>(*w);
    }
    QWidget* host() const { return a->moduleViewHost(); }

private slots:
    void init()
    {
        CallLog::clear();
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
        QVERIFY(BusinessModuleCatalog::saveActivePackIds(&f->store(), {"general", "retail_shop"}));
    }
    void cleanup()
    {
        a.reset();
        w.reset();
        f.reset();
    }

    void moduleShowsInsideTheWindow_data()
    {
        QTest::addColumn<bool>("viewOnly");
        QTest::newRow("full") << false;
        QTest::newRow("view-only") << true;
    }
    void moduleShowsInsideTheWindow()
    {
        QFETCH(bool, viewOnly);
        QVERIFY(f->store().setSecret("app_language", "sw"));
        build();
        // A title the window would translate: a module's title stays as it is.
        const QString title = QStringLiteral("Point of Sale");
        QVERIFY(AppLocale::trText(title, "sw") != title);
        auto module = moduleNamed(title);
        QString page;
        QString shownTitle;
        bool chip = false;
        bool stackOnView = false;
        module->whileShown = [&](QDialog* d) {
            page = a->currentPageKey();
            shownTitle = a->pageTitleLabel()->text();
            chip = a->viewOnlyBadge()->isVisibleTo(w.get());
            stackOnView = a->pageStack()->currentWidget() == host() && d->parentWidget() == host();
            d->reject();
        };
        w->launchEmbeddedModule(QStringLiteral("hub:pos_openTestDialog"), title, moduleLauncher(module), viewOnly);
        QCOMPARE(module->runs, 1);
        QCOMPARE(page, QStringLiteral("module_view"));
        QCOMPARE(shownTitle, title);
        QVERIFY(stackOnView);
        QVERIFY(module->embedded);
        QVERIFY(!module->closeShown);
        QCOMPARE(chip, viewOnly);
        QCOMPARE(module->banner, viewOnly);
        QCOMPARE(module->saveEnabled, !viewOnly);
    }

    void launchWhileOneIsShown_data()
    {
        QTest::addColumn<QString>("firstKey");
        QTest::addColumn<QString>("secondKey");
        QTest::addColumn<int>("firstResult"); // -1: still open when the second asked
        QTest::addColumn<int>("secondRuns");
        QTest::newRow("same hub key: nothing") << "hub:a"
                                               << "hub:a" << -1 << 0;
        QTest::newRow("another hub module: first closed, second opened") << "hub:a"
                                                                         << "hub:b" << int(QDialog::Rejected) << 1;
        QTest::newRow("keyless from the hub page: opened again after") << ""
                                                                       << "" << int(QDialog::Rejected) << 1;
    }
    void launchWhileOneIsShown()
    {
        QFETCH(QString, firstKey);
        QFETCH(QString, secondKey);
        QFETCH(int, firstResult);
        QFETCH(int, secondRuns);
        build();
        auto first = moduleNamed(QStringLiteral("Dairy Milk Intake"));
        auto second = moduleNamed(QStringLiteral("Quarry Dispatch"));
        QString titleDuringSecond;
        second->whileShown = [&](QDialog* d) {
            titleDuringSecond = a->pageTitleLabel()->text();
            d->reject();
        };
        int resultWhenAsked = -2;
        first->whileShown = [&](QDialog* d) {
            w->launchEmbeddedModule(secondKey, second->title, moduleLauncher(second), false);
            resultWhenAsked = d->isHidden() ? d->result() : -1;
            if (!d->isHidden())
                d->reject();
        };
        w->launchEmbeddedModule(firstKey, first->title, moduleLauncher(first), false);
        QCOMPARE(resultWhenAsked, firstResult);
        QTRY_COMPARE(second->runs, secondRuns);
        QTest::qWait(20);
        QCOMPARE(first->runs, 1);
        QCOMPARE(second->runs, secondRuns);
        if (secondRuns) {
            QCOMPARE(titleDuringSecond, second->title);
            QCOMPARE(second->lastResult, int(QDialog::Rejected));
        }
    }

    // A business feature asked for while another is shown is opened again by its key once the
    // first has closed, so the rights of that moment apply (here: the point of sale became
    // view-only in between).
    void businessFeatureRelaunchesByKey()
    {
        const QString viewOnlyPos =
            WindowFixture::addRole(f->store(), "Counter Viewer", {{"pos", 1}, {"modules.use", 2}, {"dashboard", 1}});
        build();
        int layawayResult = -1;
        bool promosViewOnly = false;
        QString promosTitle;
        whenEmbedded(host(), QStringLiteral("Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments"), [&](QDialog* d) {
            connect(d, &QDialog::finished, this, [&](int r) { layawayResult = r; });
            w->launchBusinessShortcut(QStringLiteral("promos")); // queued: full access when asked
            QVERIFY(f->store().setRoleOverrideId(viewOnlyPos));
        });
        whenEmbedded(host(), QStringLiteral("Promotions, Gift Vouchers, BOGO & Happy Hour Studio"), [&](QDialog* d) {
            promosTitle = a->pageTitleLabel()->text();
            promosViewOnly = d->findChild<QWidget*>(QStringLiteral("ViewOnlyBanner")) != nullptr;
            d->reject();
        });
        w->launchBusinessShortcut(QStringLiteral("layaway"));
        QCOMPARE(layawayResult, int(QDialog::Rejected)); // dismissed, never confirmed
        QTRY_COMPARE(promosTitle, QStringLiteral("Promo Vouchers"));
        QVERIFY(promosViewOnly);
    }

    void pageSwitchWhileShown_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("switched");
        QTest::newRow("open page: the module closes first") << "accounting" << true;
        QTest::newRow("refused page: the module stays") << "settings" << false;
    }
    void pageSwitchWhileShown()
    {
        QFETCH(QString, page);
        QFETCH(bool, switched);
        // A cashier may open neither accounting nor settings; the owner every page.
        if (!switched)
            QVERIFY(!f->handTo("Brian Otieno", "Cashier").isEmpty());
        build();
        auto module = moduleNamed(QStringLiteral("Hotel Folios"));
        bool result = !switched;
        bool stillShown = false;
        QString pageAfter;
        module->whileShown = [&](QDialog* d) {
            result = w->switchToPage(page);
            stillShown = !d->isHidden();
            pageAfter = a->currentPageKey();
            if (!d->isHidden())
                d->reject();
        };
        w->launchEmbeddedModule(QString(), module->title, moduleLauncher(module), false);
        QCOMPARE(result, switched);
        QCOMPARE(stillShown, !switched);
        QCOMPARE(pageAfter, switched ? page : QStringLiteral("module_view"));
        QCOMPARE(module->lastResult, int(QDialog::Rejected));
        if (switched)
            QCOMPARE(a->pageStack()->currentWidget(), a->pageStack()->widget(a->pageIndexByKey().value(page)));
    }

    void moduleThatClosesItselfLeavesTheViewEmpty()
    {
        build();
        auto module = moduleNamed(QStringLiteral("Cold-Chain Logs"));
        module->whileShown = [](QDialog* d) { d->accept(); }; // its own save
        w->launchEmbeddedModule(QStringLiteral("hub:inventory_cold"), module->title, moduleLauncher(module), true);
        QCOMPARE(module->lastResult, int(QDialog::Accepted));
        QCOMPARE(a->currentPageKey(), QStringLiteral("module_view"));
        QCOMPARE(a->pageStack()->currentWidget(), host());
        QCOMPARE(a->pageTitleLabel()->text(), module->title);
        QVERIFY(a->viewOnlyBadge()->isVisibleTo(w.get()));
        QVERIFY(!embeddedIn(host()));
        // Nothing is left armed: a module dialog opened later from a page is an ordinary window.
        QVERIFY(!UiKit::isModuleHostArmed());

        // The next launch shows at once.
        auto next = moduleNamed(QStringLiteral("Weighbridge"));
        next->whileShown = [](QDialog* d) { d->reject(); };
        w->launchEmbeddedModule(QStringLiteral("hub:inventory_cold"), next->title, moduleLauncher(next), false);
        QCOMPARE(next->runs, 1);
        QVERIFY(next->embedded);
    }

    // The session launcher deletes the window on sessionLoggedOut; a sign-out from inside a
    // module's nested loop is told only once that run has returned, so the window never goes
    // from under it.
    void signOutWhileAModuleIsShown()
    {
        auto* window = new MainWindow(&f->store(), nullptr, nullptr);
        QPointer<MainWindow> guard(window);
        QSignalSpy ended(window, &MainWindow::sessionLoggedOut);
        connect(
            window, &MainWindow::sessionLoggedOut, qApp,
            [window] {
                window->close();
                delete window;
            },
            Qt::QueuedConnection);
        auto module = moduleNamed(QStringLiteral("Tables & Kitchen"));
        int endedInside = -1;
        module->whileShown = [&](QDialog*) {
            window->performLogout();
            endedInside = ended.count();
        };
        window->launchEmbeddedModule(QString(), module->title, moduleLauncher(module), false);
        QCOMPARE(endedInside, 0);
        QCOMPARE(module->lastResult, int(QDialog::Rejected));
        QCOMPARE(ended.count(), 1);
        QVERIFY(f->store().authToken().isEmpty());
        QTRY_VERIFY(guard.isNull());
    }

    // The worst case: the window itself is destroyed while the module waits. The dialog is taken
    // out of the view before the view goes, and nothing touches the window afterwards.
    void windowDestroyedWhileAModuleIsShown()
    {
        auto* window = new MainWindow(&f->store(), nullptr, nullptr);
        QPointer<MainWindow> guard(window);
        auto module = moduleNamed(QStringLiteral("Banquet Orders"));
        module->whileShown = [window](QDialog*) { delete window; };
        window->launchEmbeddedModule(QString(), module->title, moduleLauncher(module), false);
        QVERIFY(guard.isNull());
        QCOMPARE(module->lastResult, int(QDialog::Rejected));
        QVERIFY(!UiKit::isModuleHostArmed());
    }

    // ZUVENIKA_SHOTS_OUT=<folder> keeps the window with a view-only module embedded.
    void viewOnlyModuleAsShown()
    {
        IconFont::init();
        Theme::apply(*qApp, false);
        build();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(300);
        QImage shot;
        QString cut = QStringLiteral("not shown");
        whenEmbedded(host(), QStringLiteral("Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)"), [&](QDialog* d) {
            QTest::qWait(500);
            shot = grabAsShown(w.get());
            cut = firstCutControl(w.get());
            d->reject();
        });
        // Full rights on the modules, view-only on the documents page.
        const QString role = WindowFixture::addRole(f->store(), "Documents Viewer",
                                                    {{"documents", 1}, {"modules.use", 2}, {"dashboard", 1}});
        QVERIFY(f->store().setRoleOverrideId(role));
        QVERIFY(BusinessModuleCatalog::saveActivePackIds(&f->store(), {"general", "property_services"}));
        w->rebuildDynamicBusinessNav();
        w->launchBusinessShortcut(QStringLiteral("rent_roll"));
        QVERIFY(!shot.isNull());
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("module-view-view-only.png")));
        QCOMPARE(cut, QString());
    }
};

ZUVENIKA_TEST_MAIN(TstModuleView)
#include "tst_moduleview.moc"

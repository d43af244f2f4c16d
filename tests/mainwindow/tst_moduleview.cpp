// The embedded module view: a module shown inside the window with its own title, view-only chip
// and the kit's banner; one module at a time (the same key again does nothing, another launch
// closes the first by rejecting it and opens the second, business features again by key); page
// switches that close it or are refused; a module that closes itself; and a session that ends, or
// a window that goes, while a module waits in its nested loop.
#include "../pages/pos/DeskAnswers.h"
#include "MainWindowTestAccess.h"
#include "ModuleDriver.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "core/AppLocale.h"
#include "mainwindow/MainWindow.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "services/BusinessModuleCatalog.h"
#include "CallLog.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/theme/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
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
        w = std::make_unique<MainWindow>(&f->whole(), nullptr, nullptr);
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
        auto* window = new MainWindow(&f->whole(), nullptr, nullptr);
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
        auto* window = new MainWindow(&f->whole(), nullptr, nullptr);
        QPointer<MainWindow> guard(window);
        auto module = moduleNamed(QStringLiteral("Banquet Orders"));
        module->whileShown = [window](QDialog*) { delete window; };
        window->launchEmbeddedModule(QString(), module->title, moduleLauncher(module), false);
        QVERIFY(guard.isNull());
        QCOMPARE(module->lastResult, int(QDialog::Rejected));
        QVERIFY(!UiKit::isModuleHostArmed());
    }

    // A refusal shows over the form the user is filling: a module embedded on a laptop's screen
    // moves its form into a dialog of its own over the window, and the form's refusal toast shows
    // on that dialog, inside it and clear of its buttons, not on the window behind it.
    void refusalShowsOverTheFormInView_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("quantity"); // put in the form's quantity box; 0: left as it is
        QTest::addColumn<QString>("refusal");
        QTest::newRow("rental hired out beyond stock")
            << "inventory" << "Equipment Rental, Hire-Out & Security Deposit Ledger (RNT)" << "Check-Out Rental" << 50
            << "Rental Checkout Blocked";
        QTest::newRow("car wash without a plate")
            << "pos" << "Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)" << "Queue Vehicle in Bay" << 0
            << "Bay Intake Blocked";
    }
    void refusalShowsOverTheFormInView()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QString, action);
        QFETCH(int, quantity);
        QFETCH(QString, refusal);
        IconFont::init();
        QVERIFY(f->store().upsertInventoryItem(
            makeItem(WindowFixture::kTenantId, QString(), "Marquee Tent 10x20m", 6, 2500), false));
        build();
        w->resize(1366, 768);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->switchToPage(page));
        QString where = QStringLiteral("no form shown");
        QStringList said;
        whenEmbedded(host(), title, [&](QDialog* d) {
            answerWhen<QDialog>(
                [&](QDialog* form) {
                    if (quantity > 0)
                        for (QSpinBox* box : form->findChildren<QSpinBox*>())
                            if (box->isVisible() && box->maximum() == 100000)
                                box->setValue(quantity);
                    for (QPushButton* b : form->findChildren<QPushButton*>())
                        if (b->isVisible() && b->text().contains(action))
                            b->click();
                    QFrame* toast = nullptr;
                    for (QWidget* top : QApplication::topLevelWidgets())
                        for (QFrame* t : top->findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
                            if (t->isVisible())
                                toast = t;
                    if (!toast) {
                        where = QStringLiteral("no toast");
                    } else if (toast->window() != form) {
                        where = QStringLiteral("on %1, not on the form").arg(toast->window()->metaObject()->className());
                    } else if (!form->rect().contains(toast->geometry())) {
                        where = QStringLiteral("outside the form");
                    } else {
                        where.clear();
                        for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
                            if (b->isVisible() && QRect(b->mapTo(form, QPoint(0, 0)), b->size()).intersects(toast->geometry()))
                                where = QStringLiteral("over the button ") + b->text();
                        for (QLabel* l : toast->findChildren<QLabel*>())
                            if (!l->text().isEmpty())
                                said << l->text();
                    }
                    form->reject();
                },
                d);
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->isVisible() && b->text().contains(action))
                    b->click();
            d->reject();
        });
        if (page == QLatin1String("inventory"))
            w->launchEmbeddedModule("rentals", title, [this] { a->inventoryPage()->openEquipmentRentalsDialog(); }, false);
        else
            w->launchEmbeddedModule("car-wash", title, [this] { a->posPage()->openCarWashBayQueueDialog(); }, false);
        QCOMPARE(where, QString());
        QCOMPARE(said.value(0), refusal);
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

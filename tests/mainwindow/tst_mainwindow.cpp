// The main window as each role sees it: title, page stack, sidebar, top bar and user dock; page
// switching with its gate, arguments and titles; re-applying rights on a role preview or an
// operator change; the saved notice, the chrome's own buttons and the close steps.
#include "TestRegistry.h"
#include "ShotsOut.h"
#include "CloudEngine.h"
#include "DocumentsPageProbe.h"
#include "IndustryHubPageTestAccess.h"
#include "HubMemberCount.h"
#include "MainWindowTestAccess.h"
#include "../pages/settings/SettingsPageTestAccess.h"
#include "../pages/inventory/InventoryPageTestAccess.h"
#include "../pages/pos/PosPageTestAccess.h"
#include "LoopbackUdpPeer.h"
#include "ModalDriver.h"
#include "WindowFixture.h"
#include "WizardWatch.h"

#include "core/AppLocale.h"
#include "core/PermissionMatrix.h"
#include "mainwindow/MainWindow.h"
#include "pages/accounting/AccountingPage.h"
#include "pages/analytics/AnalyticsFxPage.h"
#include "pages/customers/CustomersPage.h"
#include "pages/dashboard/DashboardPage.h"
#include "dialogs/displays/DisplayScreenManager.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/hub/IndustryHubPage.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/reports/ReportsPage.h"
#include "pages/settings/SettingsPage.h"
#include "pages/staff/StaffPage.h"
#include "pages/sync/SyncVaultPage.h"
#include "pages/pos/PosPage.h"
#include "services/lan/LanClusterBeacon.h"
#include "services/sync/SyncEngine.h"
#include "services/update/SoftwareUpdateCheck.h"
#include "CallLog.h"
#include "core/RoleDefinition.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/SidebarNavItem.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/theme/Theme.h"

#include <QDir>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QImage>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

using MenuLevels = QMap<QString, int>;

namespace {

// The operators the tests sign in as.
enum class Who { Owner, Cashier, UnnamedCashier, NoRole };

// Asks isVisibleTo() and not isVisible(): most tests never show the window, and isVisible() is
// false for all children of a window that is not on screen.
QStringList visibleCaptions(MainWindow& w)
{
    QStringList captions;
    for (QLabel* label : w.findChildren<QLabel*>(QStringLiteral("NavGroupLabel")))
        if (label->isVisibleTo(&w))
            captions << label->text();
    return captions;
}

// Joins the keys of all active entries instead of stopping at the first. Two active at once give a
// string that equals neither key, and none gives an empty one, so comparing with a single key also
// checks that exactly one entry is lit.
QString activeEntry(MainWindowTestAccess& a)
{
    QString key;
    for (auto it = a.navItemsByKey().cbegin(); it != a.navItemsByKey().cend(); ++it)
        if (it.value()->isActive())
            key += it.key();
    return key;
}

// The point of sale's scan field, where the page puts the focus each time it is shown.
QLineEdit* posScanField(MainWindowTestAccess& a)
{
    PosPageTestAccess built(*a.posPage()); // the page makes its content when first shown or used
    for (QLineEdit* e : a.posPage()->findChildren<QLineEdit*>())
        if (e->placeholderText() == QLatin1String("Scan or search"))
            return e;
    // No field with that placeholder; scanFieldFocused() takes this as not focused.
    return nullptr;
}

// Puts a typed text in the scan field with nothing selected, so that the page's step shows.
void typeIntoScanField(MainWindowTestAccess& a)
{
    QLineEdit* field = posScanField(a);
    field->setText(QStringLiteral("sugar"));
    field->deselect();
}

// Whether the scan field holds the window's focus with all its text selected.
bool scanFieldFocused(MainWindow& w, MainWindowTestAccess& a)
{
    QLineEdit* field = posScanField(a);
    // QWidget::focusWidget() remembers which child last asked for the focus, even in a window that
    // is not shown or active. The last condition is needed because an empty field has selected
    // text equal to its text; with "sugar" typed beforehand the selection has to be "sugar" too.
    return field && w.focusWidget() == field && field->selectedText() == field->text() && !field->text().isEmpty();
}

} // namespace

// Tests prepare the store through the fixture, build the window over it, then act through
// switchToPage(), a button or a store change and read the result through the access object. What
// must be there from the start is stored before build(), and what the window must react to is
// changed after it. Many tests first disturb a filter, a field or a toast so that a step that did
// not run can be told from one that did.
class TstMainWindow : public QObject
{
    Q_OBJECT

    WizardWatch wizardWatch; // a new shop's wizard shows at start-up: closed as Escape closes it

    // Each of these three refers to the one before it, so the order of declaration, and with it
    // the reverse order of destruction, matters.
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<MainWindowTestAccess> a;

    // Opens the shop as its owner and, for the other operators, hands over to a staff member
    // before the window is built, so that the window starts with that member's rights. An empty id
    // from handTo() counts as failure and leaves the window unmade.
    bool signIn(Who who)
    {
        if (!f->openAsOwner())
            return false;
        switch (who) {
        case Who::Owner:
            break;
        case Who::Cashier:
            return !f->handTo(QStringLiteral("Brian Otieno"), QStringLiteral("Cashier")).isEmpty() && build();
        case Who::UnnamedCashier:
            return !f->handTo(QStringLiteral("   "), QStringLiteral("Cashier")).isEmpty() && build();
        case Who::NoRole:
            return !f->handTo(QStringLiteral("Nobody Yet"), QString()).isEmpty() && build();
        }
        // Reached for the owner alone; the other cases have returned.
        return build();
    }
    // Makes the window without its two service objects and the access object on top of it. It
    // always returns true, so that signIn() can chain it after its own conditions.
    bool build()
    {
        w = std::make_unique<MainWindow>(&f->whole(), nullptr, nullptr);
        a = std::make_unique<MainWindowTestAccess>(*w);
        return true;
    }

private slots:
    void init()
    {
        // The log is shared by the whole program, so entries of the previous test would otherwise
        // count here.
        CallLog::clear();
        // Only the fixture is made here; each test builds the window itself once its roles,
        // language or settings are stored.
        f = std::make_unique<WindowFixture>();
    }
    void cleanup()
    {
        // Taken down from the outside in: the access object refers to the window, and the window
        // to the fixture's store.
        a.reset();
        w.reset();
        f.reset();
        // The endpoints are static and outlive the window. They are dropped here and not in the
        // test that sets them, because a failed check returns from that test early.
        LanClusterBeacon::setEndpoints(std::nullopt);
    }

    // One row per operator. The entries, captions and buttons are listed in full, so an item too
    // many fails as surely as one missing.
    void chromeFollowsTheRole_data()
    {
        QTest::addColumn<int>("who");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("buttons"); // the top-bar buttons on show, left to right
        QTest::addColumn<bool>("syncEnabled");
        QTest::addColumn<QString>("initials");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subLabel");
        QTest::addColumn<QString>("role");

        // Twelve of the thirteen entries: the Industry Hub stays hidden here, and
        // industryHubOpensByItsOwnRule() covers when it appears.
        const QStringList allButOwnerHub = {"Overview",       "Point of Sale", "Products & Stock", "Documents & LPOs",
                                            "Accounting & Bills", "Customers", "Team & Payroll",   "Reports Center",
                                            "Analytics & FX", "Devices & IoT", "Cloud & Backups",  "Settings"};
        const QStringList cashierEntries = {"Point of Sale", "Documents & LPOs", "Customers", "Devices & IoT"};
        // The empty string stands for a button on show that has no text, so it must keep its place
        // in the list.
        const QStringList cashierButtons = {" Clock In", "", " New Sale"};
        QTest::newRow("owner") << int(Who::Owner) << "dashboard" << "Overview" << allButOwnerHub
                               << QStringList{"DAILY SALES", "MANAGEMENT", "WORKSPACE"}
                               << QStringList{" Clock In", " Phone Sync", " Cloud Sync", "", " New Sale"} << true
                               << "AM" << "Amina Wanjiru" << "Local Workspace" << "Owner / Administrator";
        // A cashier may not open the overview: the window starts on the point of sale.
        QTest::newRow("cashier") << int(Who::Cashier) << "pos" << "Point of Sale" << cashierEntries
                                 << QStringList{"DAILY SALES", "MANAGEMENT", "WORKSPACE"} << cashierButtons << false
                                 << "BR" << "Brian Otieno" << "EMP-0042" << "Cashier";
        // A name of three blanks is shown as it is, while the initials fall back to ZS. The rest
        // equals the cashier's row, as the name has no bearing on rights.
        QTest::newRow("cashier without a name") << int(Who::UnnamedCashier) << "pos" << "Point of Sale"
                                                << cashierEntries << QStringList{"DAILY SALES", "MANAGEMENT", "WORKSPACE"}
                                                << cashierButtons << false << "ZS" << "   " << "EMP-0042" << "Cashier";
    }
    void chromeFollowsTheRole()
    {
        QFETCH(int, who);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, buttons);
        QFETCH(bool, syncEnabled);
        QFETCH(QString, initials);
        QFETCH(QString, name);
        QFETCH(QString, subLabel);
        QFETCH(QString, role);
        QVERIFY(signIn(Who(who)));

        QCOMPARE(w->windowTitle(), QStringLiteral("Zuvenika Rovez — Duka Bora"));
        QCOMPARE(w->size(), QSize(1360, 860));
        QCOMPARE(w->minimumSize(), QSize(1060, 680));
        // The menu bar is part of the window and not of the desktop, which the lock overlay needs
        // in order to cover it.
        QVERIFY(!w->menuBar()->isNativeMenuBar());

        // The stack holds the fourteen pages in page-key order, whatever the role (the page shown
        // when nothing may be opened joins it only when needed, and has no key).
        const QStringList keys = {"dashboard", "pos",     "inventory", "documents", "modules", "accounting", "customers",
                                  "staff",     "reports", "analytics", "devices",   "sync",    "settings",   "module_view"};
        // Thirteen types for fourteen keys: module_view has no page class of its own in this list
        // and is compared with the host widget instead.
        const QList<const QMetaObject*> types = {
            &DashboardPage::staticMetaObject,   &PosPage::staticMetaObject,        &InventoryPage::staticMetaObject,
            &DocumentsPage::staticMetaObject,   &IndustryHubPage::staticMetaObject, &AccountingPage::staticMetaObject,
            &CustomersPage::staticMetaObject,   &StaffPage::staticMetaObject,      &ReportsPage::staticMetaObject,
            &AnalyticsFxPage::staticMetaObject, &DevicesEcosystemPage::staticMetaObject, &SyncVaultPage::staticMetaObject,
            &SettingsPage::staticMetaObject};
        // Equal sizes first; together with the loop below this proves that the map has these keys
        // and no others.
        QCOMPARE(a->pageIndexByKey().size(), keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            // The default of -1 keeps a missing key from passing as index 0. The dashboard would
            // otherwise match even if it were not in the map.
            QCOMPARE(a->pageIndexByKey().value(keys[i], -1), i);
            QWidget* pageWidget = a->pageStack()->widget(i);
            // Comparing meta objects asks for the exact class, so a subclass or a plain
            // placeholder widget in that place fails.
            if (i < types.size())
                QCOMPARE(pageWidget->metaObject(), types[i]);
            else
                QCOMPARE(pageWidget, a->moduleViewHost());
        }
        // Both operators of this test may open at least one page, so the page for those without
        // rights has not been added.
        QCOMPARE(a->pageStack()->count(), 14);
        QVERIFY(!a->noAccessPage());
        QCOMPARE(a->pageTitleByKey().value("module_view"), QStringLiteral("Business Module"));
        QCOMPARE(a->pageTitleByKey().value("modules"), QStringLiteral("Industry Hub"));

        // Every page but the module view has its entry, in page-key order, with its hint.
        QStringList allTitles, hints;
        // Collects hidden entries as well, so both lists are the same for each role; which of them
        // are on show is compared further down.
        for (SidebarNavItem* item : w->findChildren<SidebarNavItem*>()) {
            allTitles << item->label();
            hints << item->hint();
        }
        QCOMPARE(allTitles, (QStringList{"Overview", "Point of Sale", "Products & Stock", "Documents & LPOs",
                                         "Industry Hub", "Accounting & Bills", "Customers", "Team & Payroll",
                                         "Reports Center", "Analytics & FX", "Devices & IoT", "Cloud & Backups",
                                         "Settings"}));
        // Read against the titles above: F2 belongs to Point of Sale, Ctrl+K to Industry Hub and
        // F7 to Reports Center.
        QCOMPARE(hints, (QStringList{"", "F2", "", "", "Ctrl+K", "", "", "", "F7", "", "", "", ""}));

        // What this role sees.
        QCOMPARE(a->currentPageKey(), page);
        QCOMPARE(a->pageStack()->currentIndex(), a->pageIndexByKey().value(page));
        QCOMPARE(a->pageTitleLabel()->text(), title);
        QCOMPARE(activeEntry(*a), page);
        QCOMPARE(WindowFixture::visibleEntryTitles(w.get()), entries);
        QCOMPARE(visibleCaptions(*w), captions);
        QStringList shown;
        // The order of this list gives the order of the texts compared. It says nothing about
        // where the buttons sit; lateChromeTakesItsPlace() measures that.
        for (QPushButton* b : {a->exitPreviewButton(), a->shiftButton(), a->phoneSyncButton(), a->cloudSyncButton(),
                               a->modulesButton(), a->aboutButton(), a->newSaleButton()})
            if (b->isVisibleTo(w.get()))
                shown << b->text();
        QCOMPARE(shown, buttons);
        QCOMPARE(a->cloudSyncButton()->isEnabled(), syncEnabled);
        QVERIFY(!a->viewOnlyBadge()->isVisibleTo(w.get()));
        // Binding for the cashiers only, who must not see the button; for the owner the check
        // passes either way.
        QVERIFY(!a->editModulesButton()->isVisibleTo(w.get()) || who == int(Who::Owner));
        QCOMPARE(a->savedLabel()->text(), QStringLiteral("Saved"));

        QCOMPARE(a->workspaceTitleLabel()->text(), QStringLiteral("Duka Bora"));
        QCOMPARE(a->workspaceRoleLabel()->text(), role);
        QCOMPARE(a->avatarLabel()->text(), initials);
        QCOMPARE(a->userNameLabel()->text(), name);
        QCOMPARE(a->userSubLabel()->text(), subLabel);
    }

    // The initials are the first two letters of the trimmed name in upper case, not one letter per
    // word: "amina wanjiru" gives AM and not AW. A single letter stands alone, and a name with
    // nothing left after trimming gives ZS.
    void initialsOfTheOperator_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("two words") << "amina wanjiru" << "AM";
        QTest::newRow("leading blanks") << "   otieno" << "OT";
        QTest::newRow("two letters in blanks") << "  jo  " << "JO";
        QTest::newRow("one letter") << "k" << "K";
        QTest::newRow("empty") << "" << "ZS";
        QTest::newRow("blank") << " \t " << "ZS";
    }
    void initialsOfTheOperator()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        // A staff operator: the signed-in account always has a name ("Business User" at least).
        QVERIFY(f->openAsOwner());
        QVERIFY(!f->handTo(name, "Cashier").isEmpty());
        QVERIFY(build());
        QCOMPARE(a->avatarLabel()->text(), initials);
    }

    // A key is a page, optionally followed by a colon and an argument. Each row tells what the
    // argument makes the page do, and that the other pages are left alone.
    void switchingRunsThePageStep_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("calls"); // what the pages were asked to do
        QTest::addColumn<QString>("stock");     // the inventory page's filters after it (see preset())
        QTest::addColumn<bool>("scanField");    // the point of sale focused its scan field
        QTest::newRow("low stock") << "inventory:low" << "inventory" << "Products & Stock"
                                   << QStringList() << "low" << false;
        QTest::newRow("all stock") << "inventory:all" << "inventory" << "Products & Stock"
                                   << QStringList() << "all" << false;
        // Arguments are case-sensitive. One that is not empty and not "low" counts as all stock,
        // so LOW does not filter.
        QTest::newRow("other stock argument") << "inventory:LOW" << "inventory" << "Products & Stock"
                                              << QStringList() << "all" << false;
        // Without an argument the page keeps whatever filters the user had set.
        QTest::newRow("plain inventory") << "inventory" << "inventory" << "Products & Stock" << QStringList()
                                         << "untouched" << false;
        // A colon with nothing after it is the same as no argument.
        QTest::newRow("empty argument") << "inventory:" << "inventory" << "Products & Stock" << QStringList()
                                        << "untouched" << false;
        QTest::newRow("paid documents") << "documents:paid" << "documents" << "Documents & LPOs"
                                        << QStringList{"DocumentsPage filters(, paid)"} << "untouched" << false;
        // The unpaid argument also narrows the list to invoices, while the paid one leaves the
        // first filter empty.
        QTest::newRow("unpaid invoices") << "documents:unpaid" << "documents" << "Documents & LPOs"
                                         << QStringList{"DocumentsPage filters(invoice, unpaid)"} << "untouched"
                                         << false;
        // The argument is all that follows the first colon, here "unpaid:old". It matches neither
        // known word, so both filters are cleared; splitting at each colon would have given
        // "unpaid" and the invoice filter.
        QTest::newRow("other documents argument") << "documents:unpaid:old" << "documents" << "Documents & LPOs"
                                                  << QStringList{"DocumentsPage filters(, )"} << "untouched" << false;
        QTest::newRow("point of sale") << "pos" << "pos" << "Point of Sale" << QStringList() << "untouched" << true;
        // This page's step is a refresh, seen by a ticket issued just before the switch turning up
        // in the table.
        QTest::newRow("devices") << "devices" << "devices" << "Devices & IoT"
                                 << QStringList{"devices queue: all shown"} << "untouched" << false;
        QTest::newRow("an argument other pages ignore") << "reports:today" << "reports" << "Reports Center"
                                                        << QStringList() << "untouched" << false;
    }
    // Sets marks on the inventory filters, the scan field, the document filters and the ticket
    // queue, switches, and looks at which marks have changed. All are checked in each row, so a
    // step that runs for the wrong page shows up too.
    void switchingRunsThePageStep()
    {
        QFETCH(QString, key);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QStringList, calls);
        QFETCH(QString, stock);
        QFETCH(bool, scanField);
        QVERIFY(signIn(Who::Owner));
        // What the pages were asked: the stand-ins' records, and the documents page's filters.
        const auto pageCalls = [this] {
            QStringList out;
            for (const QString& c : CallLog::all())
                if (!c.startsWith("SyncEngine::") && !c.startsWith("MainWindow::"))
                    out << c;
            // An empty result adds nothing to the list, so rows for other pages expect no document
            // entry at all.
            if (const QString filters = documentFilters(a->documentsPage()); !filters.isEmpty())
                out << filters;
            // The devices page redrew when its queue table holds every ticket stored, the one
            // issued just before the switch included.
            for (QTableWidget* t : a->devicesPage()->findChildren<QTableWidget*>())
                if (t->horizontalHeaderItem(0) && t->horizontalHeaderItem(0)->text() == QStringLiteral("TICKET #")
                    && t->rowCount() > 0)
                    out << (size_t(t->rowCount()) == EdgeEcosystemStore::getQueueTickets(&f->store()).size()
                                ? QStringLiteral("devices queue: all shown")
                                : QStringLiteral("devices queue: stale"));
            return out;
        };
        // Issues a ticket in the devices row only. It goes straight into the store, so the table
        // holds one row too few until the page redraws, which the list above would report as
        // stale.
        const auto issueTicket = [this, &key] {
            if (key == QLatin1String("devices"))
                EdgeEcosystemStore::issueQueueTicket(&f->store(), QStringLiteral("General"), QString());
        };
        InventoryPageTestAccess inventory(*a->inventoryPage());
        // The mark is what preset() reports as "untouched" when no step has changed the filters
        // since.
        inventory.markFilters();
        typeIntoScanField(*a);
        stirDocumentFilters(a->documentsPage());
        issueTicket();
        // Cleared last, after the window and the marks are made, so that the log holds only what
        // the switch causes.
        CallLog::clear();
        QVERIFY(w->switchToPage(key));
        QCOMPARE(a->currentPageKey(), page);
        QCOMPARE(a->pageStack()->currentIndex(), a->pageIndexByKey().value(page));
        QCOMPARE(a->pageTitleLabel()->text(), title);
        QCOMPARE(activeEntry(*a), page);
        QCOMPARE(pageCalls(), calls);
        QCOMPARE(inventory.preset(), stock);
        QCOMPARE(scanFieldFocused(*w, *a), scanField);
        // Showing the page already on show runs its step again.
        inventory.markFilters();
        typeIntoScanField(*a);
        stirDocumentFilters(a->documentsPage());
        issueTicket();
        CallLog::clear();
        QVERIFY(w->switchToPage(key));
        QCOMPARE(pageCalls(), calls);
        QCOMPARE(inventory.preset(), stock);
        QCOMPARE(scanFieldFocused(*w, *a), scanField);
    }

    // Keys that name no page are turned down in silence, unlike a page the role may not open,
    // which brings up a toast.
    void keysThatAreNotPagesDoNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("upper-case first letter") << "Inventory";
        // The module view has a place in the stack, yet it cannot be opened by its key.
        QTest::newRow("module view") << "module_view";
        QTest::newRow("hub submenu") << "hub:pos_openHotelRoomFoliosDialog";
        QTest::newRow("business feature") << "retail.layaway";
        QTest::newRow("empty") << "";
        // The part before the colon is empty here, so there is no page for the argument to apply
        // to.
        QTest::newRow("colon only") << ":low";
    }
    void keysThatAreNotPagesDoNothing()
    {
        QFETCH(QString, key);
        QVERIFY(signIn(Who::Owner));
        // Starts from a page that is neither the first in the stack nor the one shown at start-up,
        // so a fall back to either would be noticed.
        QVERIFY(w->switchToPage("reports"));
        WindowFixture::clearToasts(w.get());
        CallLog::clear();
        QVERIFY(!w->switchToPage(key));
        QCOMPARE(a->currentPageKey(), QStringLiteral("reports"));
        // The reports page is the ninth in page-key order, so its index is 8.
        QCOMPARE(a->pageStack()->currentIndex(), 8);
        QCOMPARE(a->pageTitleLabel()->text(), QStringLiteral("Reports Center"));
        QCOMPARE(activeEntry(*a), QStringLiteral("reports"));
        QVERIFY(WindowFixture::toastTexts(w.get()).isEmpty());
        QVERIFY(CallLog::all().isEmpty());
    }

    // The argument does not get round the gate: inventory:low is refused like the bare page would
    // be.
    void refusedPageChangesNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("byClick"); // through the (hidden) sidebar entry rather than a call
        QTest::newRow("accounting") << "accounting" << false;
        QTest::newRow("low stock") << "inventory:low" << false;
        // A refusal must not depend on the entry being hidden, so the click signal is sent
        // although the cashier cannot see the entry.
        QTest::newRow("hidden entry clicked") << "settings" << true;
    }
    void refusedPageChangesNothing()
    {
        QFETCH(QString, key);
        QFETCH(bool, byClick);
        QVERIFY(signIn(Who::Cashier));
        // A view-only page for a cashier, chosen so that the chip is on: the refused switch must
        // leave it on as well as the page and title.
        QVERIFY(w->switchToPage("documents"));
        QVERIFY(a->viewOnlyBadge()->isVisibleTo(w.get()));
        WindowFixture::clearToasts(w.get());
        CallLog::clear();
        if (byClick)
            emit a->navItemsByKey().value(key)->clicked();
        else
            QVERIFY(!w->switchToPage(key));
        QCOMPARE(WindowFixture::toastTexts(w.get()),
                 (QStringList{"Section locked", "Your current role does not have access to this menu."}));
        QCOMPARE(a->currentPageKey(), QStringLiteral("documents"));
        QCOMPARE(a->pageStack()->currentIndex(), 3);
        QCOMPARE(a->pageTitleLabel()->text(), QStringLiteral("Documents & LPOs"));
        QCOMPARE(activeEntry(*a), QStringLiteral("documents"));
        QVERIFY(a->viewOnlyBadge()->isVisibleTo(w.get()));
        QVERIFY(CallLog::all().isEmpty());
    }

    // The rows fit two rules. The hub opens with a level on "modules", or with the verticals on
    // and a level on a sales page; its entry and button show only in the second case. So the first
    // and last rows open a page whose entry is hidden.
    void industryHubOpensByItsOwnRule_data()
    {
        QTest::addColumn<bool>("verticals");
        QTest::addColumn<MenuLevels>("levels");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("entryShown");
        const QMap<QString, int> modulesOnly{{"modules", 1}};
        const QMap<QString, int> posOnly{{"pos", 2}};
        QTest::newRow("modules off, hub level") << false << modulesOnly << true << false;
        QTest::newRow("modules off, no hub level") << false << posOnly << false << false;
        QTest::newRow("modules on, a sales page") << true << posOnly << true << true;
        QTest::newRow("modules on, hub level only") << true << modulesOnly << true << false;
    }
    void industryHubOpensByItsOwnRule()
    {
        QFETCH(bool, verticals);
        QFETCH(MenuLevels, levels);
        QFETCH(bool, opens);
        QFETCH(bool, entryShown);
        QVERIFY(f->openAsOwner());
        // Setting, role and hand-over come before the build, in this order: handTo() finds the
        // role by its name, and the window reads all of it at start-up.
        QVERIFY(f->store().setSecret("enterprise_verticals_enabled", verticals ? "true" : "false"));
        QVERIFY(!WindowFixture::addRole(f->store(), "Hub Tester", levels).isEmpty());
        QVERIFY(!f->handTo("Wanjiku", "Hub Tester").isEmpty());
        QVERIFY(build());
        // Stored after the hub was made, and a word typed: a switch to the hub shows what is
        // stored now and puts the search under the keys with its text selected.
        IndustryHubPageTestAccess hub(*a->hubPage());
        // The pinned list is kept per tenant, hence the tenant id at the end of the key.
        QVERIFY(f->store().setSecret("pinned_industry_packs_" + f->store().currentTenantId(),
                                     R"(["pos_openJobCardsDialog"])"));
        hub.searchField()->setText(QStringLiteral("dairy"));
        QCOMPARE(w->switchToPage("modules"), opens);
        QCOMPARE(a->currentPageKey() == "modules", opens);
        QCOMPARE(a->navItemsByKey().value("modules")->isVisibleTo(w.get()), entryShown);
        QCOMPARE(a->modulesButton()->isVisibleTo(w.get()), entryShown);
        // One feature was stored, so a hub that read the list again on being shown says 1. A
        // refused switch leaves the 6 it was built with.
        QCOMPARE(hub.chips().value(2)->text(), opens ? QStringLiteral("★ Pinned (1)") : QStringLiteral("★ Pinned (6)"));
        QCOMPARE(w->focusWidget() == hub.searchField(), opens);
        // An opened hub has the typed word fully selected, so that the next key replaces it; a
        // refused one has no selection.
        QCOMPARE(hub.searchField()->selectedText(), opens ? QStringLiteral("dairy") : QString());
    }

    // The app's own setting comes first, then the tenant's language, then English.
    void titleFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("tenantLanguage");
        QTest::addColumn<QString>("appLanguage"); // empty: not set
        QTest::addColumn<QString>("language");
        QTest::newRow("setting") << "en" << "sw" << "sw";
        QTest::newRow("tenant's language") << "fr" << "" << "fr";
        QTest::newRow("setting over tenant") << "fr" << "sw" << "sw";
        QTest::newRow("no language at all") << "" << "" << "en";
    }
    void titleFollowsTheLanguage()
    {
        QFETCH(QString, tenantLanguage);
        QFETCH(QString, appLanguage);
        QFETCH(QString, language);
        // Both languages are stored before build(), as the test is about the language the window
        // starts with.
        QVERIFY(f->openAsOwner());
        TenantConfig tenant = f->store().tenantConfig();
        tenant.language = tenantLanguage;
        QVERIFY(f->store().saveTenantConfig(tenant));
        if (!appLanguage.isEmpty())
            QVERIFY(f->store().setSecret("app_language", appLanguage));
        QVERIFY(build());
        // The argument must not reach the title: it is looked up by the page alone.
        QVERIFY(w->switchToPage("inventory:low"));
        const QString expected = AppLocale::trText("Products & Stock", language);
        // Guards the test itself: if the translation were missing and the English text came back,
        // the next check would pass for a window that translates nothing.
        QVERIFY(language == "en" || expected != QStringLiteral("Products & Stock"));
        QCOMPARE(a->pageTitleLabel()->text(), expected);
        QVERIFY(w->switchToPage("reports"));
        QCOMPARE(a->pageTitleLabel()->text(), AppLocale::trText("Reports Center", language));
    }

    // The chip marks a page the role may see but not change, which is level 1; at full rights it
    // stays hidden.
    void viewOnlyChipAtLevelOneOnly_data()
    {
        QTest::addColumn<int>("who");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("chip");
        QTest::newRow("cashier on documents (view only)") << int(Who::Cashier) << "documents" << true;
        QTest::newRow("cashier on the point of sale (full)") << int(Who::Cashier) << "pos" << false;
        QTest::newRow("owner on documents (full)") << int(Who::Owner) << "documents" << false;
    }
    void viewOnlyChipAtLevelOneOnly()
    {
        QFETCH(int, who);
        QFETCH(QString, key);
        QFETCH(bool, chip);
        QVERIFY(signIn(Who(who)));
        QVERIFY(w->switchToPage(key));
        QCOMPARE(a->viewOnlyBadge()->isVisibleTo(w.get()), chip);
        // Goes to the opposite page to see the chip change. A cashier on documents (chip) goes to
        // pos and loses it; on pos (no chip) goes to documents and gains it. The owner is sent to
        // documents again, where this return value is not asked for and no chip may appear.
        QVERIFY(w->switchToPage(chip ? "pos" : "documents") || who == int(Who::Owner));
        QCOMPARE(a->viewOnlyBadge()->isVisibleTo(w.get()), who == int(Who::Cashier) && !chip);
    }

    void rolePreviewShowsAndEnds()
    {
        QVERIFY(signIn(Who::Owner));
        // Accounting is open to the owner but not to a cashier, so the preview has to leave it.
        QVERIFY(w->switchToPage("accounting"));
        const QString cashier = WindowFixture::roleIdNamed(f->store(), "Cashier");
        QVERIFY(!cashier.isEmpty());
        QVERIFY(f->store().setRoleOverrideId(cashier)); // the store asks the window to re-apply
        QVERIFY(a->exitPreviewButton()->isVisibleTo(w.get()));
        QCOMPARE(a->exitPreviewButton()->text(), QStringLiteral("  Previewing: Cashier (Preview) · Exit"));
        QCOMPARE(a->workspaceRoleLabel()->text(), QStringLiteral("Cashier (Preview)"));
        QCOMPARE(a->currentPageKey(), QStringLiteral("pos")); // accounting is closed to a cashier
        QCOMPARE(WindowFixture::visibleEntryTitles(w.get()), (QStringList{"Point of Sale", "Documents & LPOs", "Customers", "Devices & IoT"}));

        WindowFixture::clearToasts(w.get());
        a->exitPreviewButton()->click();
        QVERIFY(f->store().roleOverrideId().isEmpty());
        QCOMPARE(WindowFixture::toastTexts(w.get()),
                 (QStringList{"Exited Role Preview", "Restored full access for your account."}));
        QVERIFY(!a->exitPreviewButton()->isVisibleTo(w.get()));
        QCOMPARE(a->workspaceRoleLabel()->text(), QStringLiteral("Owner / Administrator"));
        // Ending the preview gives the rights back but not the page: the window stays where the
        // preview had moved it.
        QCOMPARE(a->currentPageKey(), QStringLiteral("pos"));
        // Thirteen entries less the Industry Hub, whose setting is not on in this test.
        QCOMPARE(WindowFixture::visibleEntryTitles(w.get()).size(), 12);

        // Ending a preview that is not there still ends it and says so.
        WindowFixture::clearToasts(w.get());
        a->exitPreviewButton()->click();
        QVERIFY(f->store().roleOverrideId().isEmpty());
        // value(0) gives an empty text when there is no toast, so that case fails the comparison
        // instead of reading past the end.
        QCOMPARE(WindowFixture::toastTexts(w.get()).value(0), QStringLiteral("Exited Role Preview"));
    }

    // The chip, the preview's exit, the hub's button and the update banner are made only when
    // first needed, while the window is on show: each lands in its place and shows only when asked.
    void lateChromeTakesItsPlace()
    {
        QVERIFY(signIn(Who::Owner));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Asked for while nothing needs it: made, but it stays hidden.
        QVERIFY(!a->updateBanner()->isVisibleTo(w.get()));
        // Lets work that was queued when the banner was made run, as that could have shown it
        // later.
        QCoreApplication::processEvents();
        QVERIFY(!a->updateBanner()->isVisibleTo(w.get()));

        // With the verticals on, a cashier's right to the point of sale is enough for the hub's
        // button. The role change on the next line makes the window apply its rights again.
        QVERIFY(f->store().setSecret("enterprise_verticals_enabled", "true"));
        QVERIFY(f->store().setRoleOverrideId(WindowFixture::roleIdNamed(f->store(), "Cashier")));
        QVERIFY(w->switchToPage("documents")); // view only for a cashier
        a->updateCheck()->setReleaseInfo("9.9.9", "Faster checkout");
        // Layouts are recalculated by posted events. Until these are delivered, the widgets just
        // made still have their old geometry and the measurements below would mean nothing.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        // The expected order from left to right. The saved label is represented by its parent,
        // since geometry() is relative to the parent and the label sits one level deeper than the
        // others.
        const QList<QWidget*> row{a->pageTitleLabel(),  a->viewOnlyBadge(),   a->exitPreviewButton(),
                                  a->savedLabel()->parentWidget(), a->shiftButton(), a->phoneSyncButton(),
                                  a->cloudSyncButton(), a->modulesButton(),  a->aboutButton(), a->newSaleButton()};
        // The casts give the braced list a single element type, which the range-for needs to
        // deduce it.
        for (QWidget* late : {a->viewOnlyBadge(), static_cast<QWidget*>(a->exitPreviewButton()),
                              static_cast<QWidget*>(a->modulesButton())})
            QVERIFY(late->isVisibleTo(w.get()));
        QWidget* before = nullptr; // the previous one on show: the cashier sees fewer buttons
        for (QWidget* widget : row) {
            if (!widget->isVisibleTo(w.get()))
                continue;
            // QRect::right() is left + width - 1, the last column inside the widget. Two that
            // touch without overlapping therefore pass: from 0 with width 100, right is 99 and the
            // neighbour may start at 100.
            if (before)
                QVERIFY2(before->geometry().right() < widget->geometry().left(), widget->metaObject()->className());
            before = widget;
        }
        QFrame* banner = a->updateBanner();
        QVERIFY(banner->isVisibleTo(w.get()));
        const QWidget* topBar = a->pageTitleLabel()->parentWidget();
        // bottom() is the last row inside the bar, so the banner has to begin one below it, with
        // no gap. A bar from 0 with height 50 ends at 49 and the banner starts at 50. The page
        // stack follows the banner in the same way.
        QCOMPARE(banner->geometry().top(), topBar->geometry().bottom() + 1);
        QCOMPARE(banner->geometry().left(), topBar->geometry().left());
        QCOMPARE(a->pageStack()->geometry().top(), banner->geometry().bottom() + 1);
    }

    // The level plays no part in the choice. Rows with two pages give the higher level to the one
    // that comes later in the order, so picking by level would choose the wrong page.
    void closedPageFallsBackInOrder_data()
    {
        QTest::addColumn<MenuLevels>("levels");
        QTest::addColumn<QString>("page");
        QTest::newRow("overview first") << QMap<QString, int>{{"settings", 2}, {"dashboard", 1}} << "dashboard";
        QTest::newRow("documents before staff") << QMap<QString, int>{{"staff", 2}, {"documents", 1}} << "documents";
        QTest::newRow("staff before reports") << QMap<QString, int>{{"reports", 2}, {"staff", 1}} << "staff";
        QTest::newRow("devices before settings") << QMap<QString, int>{{"settings", 2}, {"devices", 1}} << "devices";
        QTest::newRow("settings alone") << QMap<QString, int>{{"settings", 1}} << "settings";
    }
    void closedPageFallsBackInOrder()
    {
        QFETCH(MenuLevels, levels);
        QFETCH(QString, page);
        QVERIFY(signIn(Who::Owner));
        // No role in the table has accounting, so the preview closes the current page each time
        // and forces a choice.
        QVERIFY(w->switchToPage("accounting"));
        const QString role = WindowFixture::addRole(f->store(), "Preview Role", levels);
        // Setting the override is all the test does; the window has to notice it and move by
        // itself.
        QVERIFY(f->store().setRoleOverrideId(role));
        QCOMPARE(a->currentPageKey(), page);
        QCOMPARE(a->pageStack()->currentIndex(), a->pageIndexByKey().value(page));
        QCOMPARE(activeEntry(*a), page);
    }

    // Takes the rights away while the window is running and then gives them back, so the extra
    // page has to appear, replace an open page and give way again.
    void operatorWithoutAnyPageSeesTheNoAccessPage()
    {
        QVERIFY(signIn(Who::Owner));
        QVERIFY(w->switchToPage("accounting"));
        const QString id = f->handTo("Nobody Yet", QString()); // a member without a role holds no rights
        QVERIFY(!id.isEmpty());
        QVERIFY(a->noAccessPage());
        QCOMPARE(a->pageStack()->currentWidget(), a->noAccessPage());
        // The fourteen keyed pages and this one, added at the end with index 14.
        QCOMPARE(a->pageStack()->count(), 15);
        // No key may lead to index 14; otherwise the page could be opened like an ordinary one.
        QVERIFY(!a->pageIndexByKey().values().contains(14));
        QCOMPARE(a->noAccessPage()->titleText()->text(), QStringLiteral("No access"));
        QCOMPARE(a->pageTitleLabel()->text(), QStringLiteral("No Access"));
        // An empty key also means that no entry is lit and that there is no page to stay on when
        // rights return.
        QVERIFY(a->currentPageKey().isEmpty());
        QVERIFY(activeEntry(*a).isEmpty());
        QVERIFY(WindowFixture::visibleEntryTitles(w.get()).isEmpty());
        QVERIFY(visibleCaptions(*w).isEmpty());
        QVERIFY(!a->newSaleButton()->isVisibleTo(w.get()));
        QCOMPARE(a->userNameLabel()->text(), QStringLiteral("Nobody Yet"));
        // A scan or a page request changes nothing for this operator.
        QVERIFY(!w->switchToPage("accounting"));
        QCOMPARE(a->pageStack()->currentWidget(), a->noAccessPage());

        // An empty staff id stands for the owner. The window goes to the overview, not back to the
        // accounting page open before the hand-over.
        f->store().setActiveOperatorStaffId(QString()); // the owner operates again
        QCOMPARE(a->currentPageKey(), QStringLiteral("dashboard"));
        QCOMPARE(a->pageTitleLabel()->text(), QStringLiteral("Overview"));
        QCOMPARE(WindowFixture::visibleEntryTitles(w.get()).size(), 12);
    }

    // The same state reached on construction, where no earlier page exists to fall back from.
    void startsOnTheNoAccessPageWithoutRights()
    {
        QVERIFY(signIn(Who::NoRole));
        QVERIFY(a->noAccessPage());
        QCOMPARE(a->pageStack()->currentWidget(), a->noAccessPage());
        QVERIFY(a->currentPageKey().isEmpty());
    }

    // Label and tooltip differ on purpose: the plain notice is recognised in any case and
    // shortened to Saved, while the tooltip keeps the message as it was sent. Only an empty
    // message gets the standard tooltip.
    void savedNoticeTexts_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("empty") << "" << "Saved" << "All changes saved automatically to encrypted local vault";
        QTest::newRow("the plain notice") << "All changes saved" << "Saved" << "All changes saved";
        QTest::newRow("the plain notice, other case") << "ALL changes SAVED" << "Saved" << "ALL changes SAVED";
        QTest::newRow("a message") << "Invoice INV-202505-0007 saved" << "Invoice INV-202505-0007 saved"
                                   << "Invoice INV-202505-0007 saved";
    }
    void savedNoticeTexts()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QVERIFY(signIn(Who::Owner));
        // A different message first, because the label reads Saved from the start: without it the
        // rows expecting Saved would pass even if the signal were ignored.
        emit f->store().vaultCommitted("Stock adjusted");
        emit f->store().vaultCommitted(message);
        QCOMPARE(a->savedLabel()->text(), text);
        QCOMPARE(a->savedLabel()->toolTip(), toolTip);
        // The tooltip of the surrounding box is fixed and must not follow the message.
        QCOMPARE(a->savedLabel()->parentWidget()->toolTip(),
                 QStringLiteral("All changes are saved automatically to your encrypted local vault"));
    }

    // Each row describes the complete effect of one click; empty lists, 0 and false state that the
    // button must not do those things.
    void chromeButtonsAct_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("who");
        QTest::addColumn<QString>("page");      // the page on show afterwards
        QTest::addColumn<QStringList>("calls"); // what the pages and services were asked to do
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<int>("cycles");     // sync cycles the engine began: handshakes the cloud received
        QTest::addColumn<bool>("scanField"); // the point of sale focused its scan field
        QTest::addColumn<QString>("dialog");  // the title of the modal dialog it opens, closed at once
        QTest::addColumn<int>("section");     // the settings section shown afterwards (-2: not looked at)
        QTest::newRow("new sale") << "newSale" << int(Who::Owner) << "pos" << QStringList() << QStringList() << 0 << true
                                  << "" << -2;
        QTest::newRow("edit modules") << "editModules" << int(Who::Owner) << "settings" << QStringList() << QStringList()
                                      << 0 << false << "" << int(SettingsPage::Modules);
        // The count in the title comes from a shared constant, so adding a module to the hub does
        // not mean editing this text.
        QTest::newRow("modules") << "modules" << int(Who::Owner) << "dashboard" << QStringList() << QStringList() << 0
                                 << false
                                 << QStringLiteral("Quick Launch — Search All %1 Zuvenika Rovez Industry Modules (Ctrl+K)")
                                        .arg(kHubMemberCount)
                                 << -2;
        // The only button that may start a sync cycle, and it leaves the page as it is.
        QTest::newRow("cloud sync") << "cloudSync" << int(Who::Owner) << "dashboard" << QStringList()
                                    << QStringList{"Syncing workspace", "Checking for updates with Zuvenika Rovez Cloud..."}
                                    << 1 << false << "" << -2;
        QTest::newRow("phone sync") << "phoneSync" << int(Who::Owner) << "dashboard"
                                    << QStringList{"LiveMonitorDialog::exec()"} << QStringList() << 0 << false << "" << -2;
        QTest::newRow("lock without a PIN, owner") << "lock" << int(Who::Owner) << "settings" << QStringList()
                                                   << QStringList{"Set up a Screen Lock PIN",
                                                                  "Create a 4-digit PIN in Settings to lock your screen anytime."}
                                                   << 0 << false << "" << int(SettingsPage::Security);
        // A cashier may not set a PIN: the lock offers the operator switch instead.
        QTest::newRow("lock without a PIN, cashier") << "lock" << int(Who::Cashier) << "pos" << QStringList()
                                                     << QStringList() << 0 << false
                                                     << "Switch Active User / Staff Operator" << -2;
    }
    void chromeButtonsAct()
    {
        QFETCH(QString, button);
        QFETCH(int, who);
        QFETCH(QString, page);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, toast);
        QFETCH(int, cycles);
        QFETCH(bool, scanField);
        QFETCH(QString, dialog);
        QFETCH(int, section);
        // Past the wizard and checked in: otherwise the start-up dialogs, due 380 ms after the
        // window is made, may come only once the click runs (when the cycle settles first) and
        // land in the calls asked of the click.
        QVERIFY(f->openPastTheWizard());
        QVERIFY(f->checkedInToday());
        if (who == int(Who::Cashier))
            QVERIFY(!f->handTo("Brian Otieno", "Cashier").isEmpty());
        // A local object whose engine and api the window receives as plain pointers. The window
        // must therefore be gone before this function ends, which the reset on its last line sees
        // to.
        CloudEngine cloud;
        QVERIFY(cloud.start(f->store()));
        w = std::make_unique<MainWindow>(&f->whole(), cloud.api.get(), cloud.engine.get());
        a = std::make_unique<MainWindowTestAccess>(*w);
        // Lets the start-up traffic come to rest, so that the handshakes counted later belong to
        // the click.
        QVERIFY(cloud.settle());
        const QMap<QString, QPushButton*> buttons{{"newSale", a->newSaleButton()},   {"editModules", a->editModulesButton()},
                                                  {"modules", a->modulesButton()},   {"cloudSync", a->cloudSyncButton()},
                                                  {"phoneSync", a->phoneSyncButton()}, {"lock", a->lockButton()}};
        WindowFixture::clearToasts(w.get());
        typeIntoScanField(*a);
        CallLog::clear();
        QString shownDialog;
        // Has to be armed before the click: a modal dialog runs its own event loop, and click()
        // does not return until something closes it. In rows without a dialog the title stays
        // empty, which matches the empty column.
        if (!dialog.isEmpty())
            whenModalShows<QDialog>([&shownDialog](QDialog* d) {
                shownDialog = d->windowTitle();
                d->reject();
            });
        buttons.value(button)->click();
        QCOMPARE(shownDialog, dialog);
        QCOMPARE(a->currentPageKey(), page);
        QCOMPARE(CallLog::all(), calls);
        QCOMPARE(WindowFixture::toastTexts(w.get()), toast);
        QCOMPARE(cloud.arrived(StandInCloud::kHandshake, cycles), cycles);
        QCOMPARE(scanFieldFocused(*w, *a), scanField);
        // The value -2 marks rows that say nothing about the section; the others name the one the
        // click must have opened.
        if (section != -2)
            QCOMPARE(a->settingsPage()->currentSection(), section);
        w.reset();
    }

    void themeButtonTogglesAndStores()
    {
        QVERIFY(signIn(Who::Owner));
        // The theme flag is static and shared by all tests here, so the test works from whatever
        // it finds. The second click further down puts it back.
        const bool before = Theme::darkMode_;
        // Content is made on first use, so without this step the switch looked up below would not
        // exist.
        SettingsPageTestAccess::built(*a->settingsPage()); // as when the page was shown once before
        CallLog::clear();
        a->themeToggleButton()->click();
        QCOMPARE(Theme::darkMode_, !before);
        // The text stored is the new state: starting from light, before is false and "true" is
        // written.
        QCOMPARE(f->store().getSecret("dark_mode"), before ? QStringLiteral("false") : QStringLiteral("true"));
        // The settings page's switch follows, without a second theme change of its own.
        auto* pageSwitch = a->settingsPage()->findChild<QAbstractButton*>(QStringLiteral("SecurityDarkMode"));
        QVERIFY(pageSwitch);
        QCOMPARE(pageSwitch->isChecked(), !before);
        a->themeToggleButton()->click();
        QCOMPARE(Theme::darkMode_, before);
        QCOMPARE(f->store().getSecret("dark_mode"), before ? QStringLiteral("true") : QStringLiteral("false"));
    }

    void aboutButtonShowsTheAboutCard()
    {
        QVERIFY(signIn(Who::Owner));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        a->aboutButton()->click();
        // Counts the overlays, so a click that made two would fail as well.
        QCOMPARE(w->findChildren<AboutOverlay*>().size(), 1);
    }

    // The window as it shows on screen; saved as PNG files when ZUVENIKA_SHOTS_OUT names a folder.
    void windowAsShown_data()
    {
        QTest::addColumn<int>("who");
        QTest::newRow("owner") << int(Who::Owner);
        QTest::newRow("cashier") << int(Who::Cashier);
    }
    void windowAsShown()
    {
        QFETCH(int, who);
        Theme::apply(*qApp, false); // the look the program starts with
        QVERIFY(signIn(Who(who)));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(400); // the page fade and the first toast settle
        // On a real X11 screen the whole screen is grabbed (window id 0), so separate top-level
        // windows are in the picture; elsewhere the widget is drawn into an image directly.
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        const QImage shot = onScreen ? w->screen()->grabWindow(0).toImage() : w->grab().toImage();
        QVERIFY(!shot.isNull());
        // The sidebar and the page canvas are drawn in their own colours.
        const QPoint sidebar = w->mapTo(w.get(), QPoint(4, w->height() / 2));
        const QPoint canvas = QPoint(w->width() - 8, w->height() - 8);
        // Skipped for a screen grab, whose pixels count from the corner of the screen and not of
        // the window, so the two points could lie outside it.
        QVERIFY(onScreen || shot.pixelColor(sidebar) != shot.pixelColor(canvas));
        const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
        if (!out.isEmpty()) {
            // Creates missing parent folders as well, and the row's tag in the file name keeps the
            // owner's picture apart from the cashier's.
            QDir().mkpath(out);
            QVERIFY(shot.save(out + QStringLiteral("/main-window-%1.png").arg(QTest::currentDataTag())));
        }
        QCOMPARE(firstCutControl(w.get()), QString());
    }

    // The recorded steps are the same for both rows. What differs is checked in the test: only
    // closing the program writes the exit backup and ends the event loop.
    void closeRunsItsSteps_data()
    {
        QTest::addColumn<bool>("loggingOut");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("during a logout")
            << true
            << QStringList{"display windows closed"};
        QTest::newRow("closing the program")
            << false
            << QStringList{"display windows closed"};
    }
    void closeRunsItsSteps()
    {
        QFETCH(bool, loggingOut);
        QFETCH(QStringList, calls);
        // Loopback and free ports keep the beacon off the real network and clear of another
        // program's ports. They are set before the window is built, as the beacon is already
        // listening right after.
        LanClusterBeacon::setEndpoints(LanClusterBeacon::Endpoints{
            QHostAddress(QHostAddress::LocalHost), LoopbackUdpPeer::freePort(), LoopbackUdpPeer::freePort()});
        QVERIFY(signIn(Who::Owner));
        QVERIFY(a->clusterBeacon()->isListening());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(f->store().setSecret("close_probe", "written before the close"));
        // The exit backup, on, into a safe folder: written on closing the program, not on a logout.
        QTemporaryDir safeFolder;
        QVERIFY(f->store().setSecret("backup_safe_dir", safeFolder.path()));
        QVERIFY(f->store().setSecret("backup_on_exit", "1"));
        // SQLite keeps its write-ahead log next to the database under this name. The write above
        // must have left something in it, or the empty log at the end would prove nothing.
        const QString wal = f->files().dbPath() + "-wal";
        QVERIFY(QFileInfo(wal).size() > 0);
        // A queue screen open on the devices page's display manager.
        auto* displays = a->devicesPage()->findChild<DisplayScreenManager*>();
        QVERIFY(displays);
        // A QPointer, as the close may delete the screen or only hide it: deleted, the pointer
        // turns null, and both count as closed further down.
        QPointer<QWidget> screen = displays->launchDisplay(0, QStringLiteral("queue_tv"), false, QString(), QString());
        QVERIFY(screen && screen->isVisible());
        // The flag has to be set before the close, which reads it to choose between the two ways
        // of ending.
        a->setLoggingOut(loggingOut);
        CallLog::clear();
        // Run inside the application's own event loop, which the close of the program ends. As in
        // the program, the last window closing does not end it by itself.
        const bool quitOnLast = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // Once the close has run its steps: had it ended the program, the loop is over by then and
        // this never comes; a logout leaves the program running, which this then ends.
        QTimer::singleShot(0, w.get(), [this] {
            w->close();
            // Queued after close() has returned. If the close asked the application to quit, the
            // loop ends with that exit code; otherwise this ends it with 42. So 42 means that the
            // program was still running, which is right for a logout only.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(42); });
        });
        const int code = QCoreApplication::exec();
        // Put back before the first check, because a failing check returns and the changed setting
        // would stay for later tests.
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLast);
        QCOMPARE(code == 42, loggingOut);
        QVERIFY(!w->isVisible());
        QStringList closeCalls;
        for (const QString& c : CallLog::all())
            if (c.startsWith("SyncVaultPage::"))
                closeCalls << c;
        // Adds the one step both rows expect, so any sync page call recorded during the close
        // would make the lists differ.
        if (!screen || !screen->isVisible())
            closeCalls << QStringLiteral("display windows closed");
        QCOMPARE(closeCalls, calls);
        QVERIFY(!a->clusterBeacon()->isListening()); // the beacon stopped hearing other hosts
        const QStringList written = QDir(safeFolder.path()).entryList({"ZuvenikaRovez_AutoBackup_*_app_exit.bkp"}, QDir::Files);
        // The pattern matches only backups marked as made on exit. Closing the program writes
        // exactly one, and a logout none although the setting is on.
        QCOMPARE(written.size(), loggingOut ? 0 : 1);
        // QFileInfo gives 0 for a missing file too, so a log that was emptied and one that was
        // removed both pass. This holds for a logout as well.
        QCOMPARE(QFileInfo(wal).size(), 0); // the write-ahead log was checkpointed
    }
};

// As the Q_OBJECT class is declared in a .cpp, the moc output is included below it, where the
// class is fully known.
ZUVENIKA_TEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"

// The menu bar: what each kind of operator finds in it (menus, items, shortcuts, the greyed
// "Sync Now"), where every item leads, items whose page was refused doing nothing more, the theme
// switch, the language, the business-module submenus, the lock's hold on rebuilt menus and
// rebuilds leaving nothing behind.
#include "CloudEngine.h"
#include "MainWindowTestAccess.h"
#include "../pages/settings/SettingsPageTestAccess.h"
#include "DocumentsPageProbe.h"
#include "../pages/inventory/InventoryPageTestAccess.h"
#include "ModuleDriver.h"
#include "RecordBuilders.h"
#include "RecordingUrlHandler.h"
#include "ScopedLoopbackOnly.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/settings/SettingsPage.h"
#include "services/BusinessModuleCatalog.h"
#include "CallLog.h"
#include "store/engine/CryptoVault.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/theme/IconFont.h"
#include "ui/overlays/LockOverlay.h"
#include "ui/legal/MakerContact.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/theme/Theme.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace zuvenika;
using namespace zuvenika::test;

using Levels = QMap<QString, int>;

namespace {

// PortableText spells a key the same on every platform and in every interface language, so the
// expected texts can hold literals such as "Ctrl+Shift+G". An empty sequence gives an empty
// string, which filledIn() relies on for a missing Quit key.
QString keyText(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

// A menu as it is drawn: its items in order, "-" where a separator line shows (the menu folds
// adjacent separators and hides those at either end), a submenu followed by " >", a shortcut in
// brackets, a disabled item led by "(off) ".
QStringList shownItems(QMenu* menu)
{
    // Hidden items are skipped before separators are looked at, so the lines around a hidden group
    // meet and fold. Separator, A, separator, hidden item, separator, B, separator gives "A", "-",
    // "B": the first line finds the list empty, the third finds "-" already last, and the last is
    // taken off after the loop.
    QStringList items;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            if (!items.isEmpty() && items.last() != QLatin1String("-"))
                items << QStringLiteral("-");
            continue;
        }
        // text() returns a copy, so the replacement leaves the action itself alone. "&&" is Qt's
        // escape for a visible ampersand; the expected item texts are written with a single one.
        QString text = a->text().replace(QLatin1String("&&"), QLatin1String("&"));
        if (!a->isEnabled())
            text.prepend(QStringLiteral("(off) "));
        // The marks go on in a fixed order: "(off) " in front, then " >", then the shortcut. The
        // expected strings have to be written in that order too.
        if (a->menu())
            text += QStringLiteral(" >");
        if (!a->shortcut().isEmpty())
            text += QStringLiteral(" [") + keyText(a->shortcut()) + QStringLiteral("]");
        items << text;
    }
    // A separator is added before it is known whether anything visible follows, so one left at the
    // end is dropped here. The isEmpty() check keeps last() off an empty list when no item is
    // visible.
    if (!items.isEmpty() && items.last() == QLatin1String("-"))
        items.removeLast();
    return items;
}

// The bar as "Title: item | item", one entry a menu.
QStringList shownBar(MainWindow& w)
{
    // Titles stay raw here, mnemonic and "&&" included, while items go through shownItems(), which
    // folds "&&". That is why expected bars read "&Sales && POS: Point of Sale | Documents & LPOs
    // [Ctrl+2]".
    QStringList menus;
    for (QAction* a : w.menuBar()->actions())
        if (a->menu())
            menus << a->text() + QStringLiteral(": ") + shownItems(a->menu()).join(QStringLiteral(" | "));
    return menus;
}

// Matches the raw title, so callers write "&Finance && Team" and not the text as drawn. The menu
// belongs to the bar as it stands now: after a rebuild it has to be looked up again, because the
// old menus are on their way to deletion. A title not on the bar gives nullptr.
QMenu* barMenu(MainWindow& w, const QString& title)
{
    for (QAction* a : w.menuBar()->actions())
        if (a->menu() && a->text() == title)
            return a->menu();
    return nullptr;
}

// The item of that label (as shown, single "&") in the menu or its submenus.
QAction* itemIn(QMenu* menu, const QString& label)
{
    // A null menu is accepted so that item() can pass on barMenu()'s result unchecked: a menu
    // missing from the bar then reads as a missing item, which is what the checks for absent
    // entries want.
    if (!menu)
        return nullptr;
    for (QAction* a : menu->actions()) {
        // An item is compared before its own submenu is searched, and the first match in menu
        // order wins. A submenu's title is therefore found as the action that opens it, which
        // moduleSubmenuEntries() uses to reach the retail pack's menu.
        if (a->text().replace(QLatin1String("&&"), QLatin1String("&")) == label)
            return a;
        if (QAction* inner = a->menu() ? itemIn(a->menu(), label) : nullptr)
            return inner;
    }
    return nullptr;
}

// Finds disabled and hidden items as well, since neither state is looked at. A test about rights
// therefore has to check isEnabled() itself. The result is null when either the menu or the label
// is absent.
QAction* item(MainWindow& w, const QString& title, const QString& label)
{
    return itemIn(barMenu(w, title), label);
}

// The calls a menu item makes on the pages and dialogs, without the ones every page switch makes.
QStringList handlerCalls()
{
    // Reads the log without clearing it, so a test calls CallLog::clear() after its own
    // preparations and before the step it measures. Entries are dropped by prefix, which covers
    // whatever arguments follow the name.
    QStringList calls;
    for (const QString& c : CallLog::all())
        if (!c.startsWith(QLatin1String("IndustryHubPage::refresh"))
            && !c.startsWith(QLatin1String("IndustryHubPage::focus"))
            && !c.startsWith(QLatin1String("DevicesEcosystemPage::")))
            calls << c;
    return calls;
}

// The inventory page's two presets are its own, not recorded calls: a row that expects one
// is checked on the page's filters instead (InventoryPageTestAccess::preset), and the rest of its
// calls as recorded.
QString takeInventoryPreset(QStringList* calls)
{
    // Works on the expected list, not on the recorded one, and changes it. A row expecting
    // {"InventoryPage::filterToLowStock()"} returns "low" and leaves the list empty, so the later
    // comparison with handlerCalls() wants no recorded call. A row naming neither preset returns
    // "untouched", which checks that the item left the filters alone.
    const QString low = QStringLiteral("InventoryPage::filterToLowStock()");
    const QString all = QStringLiteral("InventoryPage::showAllStock()");
    const QString preset = calls->contains(low) ? QStringLiteral("low")
        : calls->contains(all)                  ? QStringLiteral("all")
                                                : QStringLiteral("untouched");
    calls->removeAll(low);
    calls->removeAll(all);
    return preset;
}

// Closes every dialog that a handler runs, modal window or module dialog inside the window, and
// notes its title. It lives with the window.
class DialogCloser : public QObject
{
public:
    DialogCloser(QWidget* window, QWidget* moduleHost)
        : QObject(window)
    {
        // A handler that runs a modal dialog does not return until the dialog closes, so the test
        // cannot close it from the next line. The timer fires inside the dialog's own event loop
        // instead. That is why a closer has to exist before the action is triggered. As a child of
        // this object the timer ends with it.
        auto* timer = new QTimer(this);
        timer->setInterval(5);
        connect(timer, &QTimer::timeout, this, [this, moduleHost] {
            // A module dialog shown inside the window comes first; the application's modal window
            // is asked for only when the host holds none. With neither open, the tick does
            // nothing.
            QDialog* d = embeddedIn(moduleHost);
            if (!d)
                d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The window fixture's watch notes and closes these two.
            if (!d || qobject_cast<ShiftCheckInDialog*>(d) || qobject_cast<HelpManualDialog*>(d))
                return;
            // The document editor also says which type it opened on.
            const QString type = editorType(d);
            // Title and type are read before reject(), while the dialog is sure to be there. An
            // invoice editor is noted as its window title plus " [invoice]"; a dialog without a
            // type keeps its bare title. A dialog still up at the next tick would be noted a
            // second time, so the exact list comparisons also show that it closed.
            titles << d->windowTitle() + (type.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(type));
            if (!type.isEmpty())
                editors << QStringLiteral("DocumentEditor(%1)").arg(type);
            d->reject();
        });
        timer->start();
    }
    // In the order the dialogs were closed, document editors included with their type appended.
    QStringList titles;
    QStringList editors; // "DocumentEditor(<type>)" for each document editor
};

// The invoice and quotation editors share this title, so the rows append " [invoice]" or "
// [quote]" to tell them apart. The purchase order editor has a title of its own.
const QString kNewDocument = QStringLiteral("New Financial / Commercial Document — Auto-Saved");

// The owner's full menus in shownBar() form. Names in braces are placeholders that filledIn()
// replaces while a test runs, since the standard keys depend on the platform and are asked for
// once the application exists.
const QString kOwnerFile = QStringLiteral(
    "&File: Overview [Ctrl+1] | Point of Sale [F2] | New Invoice / Document... [{New}] | - | Sync Now [{Save}] | "
    "Cloud & Backups | Export Encrypted Backup (.bkp)... [Ctrl+B] | - | Business Setup Wizard... | Settings [Ctrl+,] | "
    "- | Switch Operator / Role... | Start / Manage Shift... | Lock Screen [Ctrl+L] | - | Sign Out | Quit [{Quit}]");
// The part of the File menu that remains for staff without further rights. It carries no "&File: "
// title, so that rows can put the title and their extra items in front.
const QString kStaffFile = QStringLiteral(
    "Switch Operator / Role... | Start / Manage Shift... | Lock Screen [Ctrl+L] | - | Sign Out | Quit [{Quit}]");
const QString kOwnerSales = QStringLiteral(
    "&Sales && POS: Point of Sale | Documents & LPOs [Ctrl+2] | New Invoice... | New Quotation... | "
    "New Purchase Order (LPO)... | Receive Goods for Selected Order... [Ctrl+Shift+G] | - | Unpaid Invoices | Paid Invoices & Receipts | - | Customers [Ctrl+3] | - | "
    "Live Phone Monitor (QR Pairing)...");
const QString kOwnerInventory = QStringLiteral(
    "&Inventory: Products & Stock [Ctrl+4] | Low Stock Items | - | Physical Stock-Take... [Ctrl+Shift+T] | "
    "Stock Transfers... [Ctrl+Shift+R] | Restock Selected Product... [Ctrl+Shift+A] | Barcode Labels... [Ctrl+Shift+L] | "
    "- | Multi-Material Manufacturing & Recipe Costing... [Ctrl+M] | Van Loadouts & Supplier Consignment...");
const QString kOwnerFinance = QStringLiteral(
    "&Finance && Team: Accounting & Bills [Ctrl+5] | Reports Center [F7] | Analytics & FX [Ctrl+6] | - | "
    "Team & Payroll [Ctrl+7] | Staff ID Numbering... | - | KRA eTIMS & Fiscal Settings...");
// The same Help menu is expected for every operator in the table, whatever the rights.
const QString kHelp = QStringLiteral(
    "&Help: User Guide & Documentation [F1] | M-Pesa, POS & Cashbox Guide | Keyboard Shortcuts & Shop Reset Guide | "
    "- | About & Support | Check for Software Updates... | WhatsApp Support ({phone}) | - | Terms of Service | "
    "Privacy Policy | Disclaimer");

// The platform's standard keys and the support number, as this platform shows them.
QStringList filledIn(QStringList menus)
{
    // The list was taken by value, so the loop fills in the function's own copy and the file-wide
    // constants keep their placeholders.
    for (QString& m : menus) {
        m.replace(QLatin1String("{New}"), keyText(QKeySequence(QKeySequence::New)));
        m.replace(QLatin1String("{Save}"), keyText(QKeySequence(QKeySequence::Save)));
        // A platform without a standard Quit key gives the item none.
        const QString quit = keyText(QKeySequence(QKeySequence::Quit));
        // The placeholder is replaced together with its blank and brackets. With Ctrl+Q as the
        // standard key the text ends in "Quit [Ctrl+Q]"; with no key it ends in "Quit", matching
        // shownItems(), which writes no brackets for an empty shortcut.
        m.replace(QLatin1String(" [{Quit}]"), quit.isEmpty() ? QString() : " [" + quit + "]");
        m.replace(QLatin1String("{phone}"), MakerContact::fromBuild().phone);
    }
    return menus;
}

} // namespace

// Checks the bar through a real MainWindow over a store made fresh for each test. A test first
// writes the settings the window should start with, then calls build(), then changes the operator
// or triggers an item, and compares what the bar, pages, dialogs and log show. Items are looked up
// by label each time, because a rebuild replaces them.
class TstMenuBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    // The window is built over the fixture and the access object refers to the window. Members are
    // destroyed in reverse order of declaration, so this order takes them down from the outside
    // in, as cleanup() does by hand.
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<MainWindowTestAccess> a;

    // The inventory registers open over a catalogue of at least two items.
    void stockTwoItems()
    {
        // Called before build(), so the window is made over a store that already holds both items.
        // QVERIFY in a helper returns from the helper alone: a failed insert marks the test as
        // failed, but the calling test runs on.
        for (const char* name : {"Bar Soap", "Caustic Soda"})
            QVERIFY(f->store().upsertInventoryItem(makeItem(WindowFixture::kTenantId, QString(), name, 20, 100, 60),
                                                   false));
    }
    void build()
    {
        // The two null pointers give a window without a cloud connection; itemsReachTheCloud()
        // makes its own window with one. Secrets, profile and packs that the first menu bar should
        // reflect have to be stored before this call.
        w = std::make_unique<MainWindow>(&f->whole(), nullptr, nullptr);
        a = std::make_unique<MainWindowTestAccess>(*w);
        // Toasts and calls caused by building the window are thrown away, so that the tests see
        // only what their own steps bring about.
        WindowFixture::clearToasts(w.get());
        CallLog::clear();
    }
    void showActive()
    {
        // Needed by tests that press keys: Qt matches a shortcut against the active window, and
        // windowHandle() is null until the window has been created natively. Tests that call
        // trigger() on an action can do without.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    // The old menus go once the event loop runs their deferred deletion.
    static void settle()
    {
        // Processing events alone does not run deleteLater() requests made outside a running event
        // loop, which is where a test function stands. Sending the DeferredDelete events
        // explicitly carries them out, and processEvents() then handles whatever the deletions
        // left queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        // Qt Test runs init() and cleanup() around each data row, so every row starts with its own
        // fixture and nothing stored by one row reaches the next.
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
        // No start-up check-in comes up over the menus and takes their keys.
        QVERIFY(f->checkedInToday());
    }
    void cleanup()
    {
        // The access object goes before the window it refers to, and the window before the fixture
        // whose store it uses.
        a.reset();
        w.reset();
        f.reset();
        // The theme belongs to the whole process, not to the window, so a row that ends in dark
        // mode would carry it into the next one. Many rows expect the label "Switch to Dark Mode"
        // and so need a light start.
        if (Theme::darkMode_)
            Theme::apply(*qApp, false);
    }

    void menusFollowTheOperator_data()
    {
        QTest::addColumn<QString>("role");  // empty: the owner's own session
        QTest::addColumn<Levels>("levels"); // a role of exactly these levels, when no role is named
        QTest::addColumn<QStringList>("bar");
        // The label names the theme the item switches to, hence "Dark" from the light start. The
        // reset entry closes the list because this row runs as the owner; ownerFlag() covers who
        // else gets it.
        const QString tools =
            QStringLiteral("&Tools: Devices & IoT [Ctrl+8] | SMS, WhatsApp, Paystack & QuickBooks... | "
                           "- | Switch to Dark Mode [Ctrl+D] | Language, Country & Currency... | - | "
                           "Reset Shop Data (Start Afresh)...");
        // With role and levels both empty the test changes nothing, so the bar is the one built
        // for the owner's session.
        QTest::newRow("owner")
            << QString() << Levels{}
            << QStringList{kOwnerFile,
                           kOwnerSales,
                           kOwnerInventory,
                           kOwnerFinance,
                           "&Modules: Quick Launch Feature Search... [Ctrl+K] | - | Manage Business Modules...",
                           tools,
                           kHelp};
        // The preset: the sale screen, view-only documents, customers, business modules and devices.
        QTest::newRow("cashier")
            << "Cashier" << Levels{}
            << QStringList{"&File: Point of Sale [F2] | - | " + kStaffFile,
                           "&Sales && POS: Point of Sale | Documents & LPOs [Ctrl+2] | - | Unpaid Invoices | "
                           "Paid Invoices & Receipts | - | Customers [Ctrl+3]",
                           "&Modules: Quick Launch Feature Search... [Ctrl+K]",
                           "&Tools: Devices & IoT [Ctrl+8] | - | Switch to Dark Mode [Ctrl+D]", kHelp};
        // View rights on documents bring the page and its two filtered lists, but none of the "New
        // ..." entries. The owner's File entries go as well, and with them the separator in front
        // of the staff part.
        QTest::newRow("documents view only")
            << QString() << Levels{{"documents", 1}}
            << QStringList{"&File: " + kStaffFile,
                           "&Sales && POS: Documents & LPOs [Ctrl+2] | - | Unpaid Invoices | Paid Invoices & Receipts",
                           "&Modules: Quick Launch Feature Search... [Ctrl+K]", "&Tools: Switch to Dark Mode [Ctrl+D]",
                           kHelp};
        // The fiscal settings alone open no Finance && Team menu.
        QTest::newRow("fiscal settings only")
            << QString() << Levels{{"settings.fiscal", 2}}
            << QStringList{"&File: Business Setup Wizard... | Settings [Ctrl+,] | - | " + kStaffFile,
                           "&Modules: Quick Launch Feature Search... [Ctrl+K]",
                           "&Tools: Switch to Dark Mode [Ctrl+D] | Language, Country & Currency...", kHelp};
    }
    void menusFollowTheOperator()
    {
        QFETCH(QString, role);
        QFETCH(Levels, levels);
        QFETCH(QStringList, bar);
        build();
        // The operator changes after the window was built, so these rows also check that the bar
        // follows the change by itself: the test never calls rebuildMenuBar(). A named role takes
        // precedence over levels.
        if (!role.isEmpty())
            QVERIFY(!f->handTo(QStringLiteral("Brian Otieno"), role).isEmpty());
        else if (!levels.isEmpty())
            QVERIFY(f->operateWith(levels));
        // The whole bar is compared at once. A menu left on the bar without items would show up as
        // its title followed by ": " and fail, so the comparison also proves that empty menus are
        // gone, such as Inventory for the cashier.
        QCOMPARE(shownBar(*w), filledIn(bar));
    }

    void syncNowNeedsFullCloudRights_data()
    {
        QTest::addColumn<int>("cloud");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("view only") << 1 << false;
        QTest::newRow("full") << 2 << true;
    }
    // Greyed out at view-only rights, also once the lock has come and gone; its page stays open.
    void syncNowNeedsFullCloudRights()
    {
        QFETCH(int, cloud);
        QFETCH(bool, enabled);
        // The hash must be in the store before the lock is used, because the test unlocks by
        // typing the matching PIN further down.
        QVERIFY(f->store().setSecret("vault_pin_hash", CryptoVault::hashPin("1357")));
        build();
        QVERIFY(f->operateWith({{"sync.cloud", cloud}}));
        QAction* sync = item(*w, "&File", "Sync Now");
        QVERIFY(sync);
        QCOMPARE(sync->isEnabled(), enabled);
        QVERIFY(item(*w, "&File", "Cloud & Backups")->isEnabled());

        a->lockOverlay()->lockNow();
        QVERIFY(a->lockOverlay()->isLocked());
        // "Cloud & Backups" was enabled a moment ago under the same rights, so being off here is
        // the lock's doing alone.
        QVERIFY(!item(*w, "&File", "Cloud & Backups")->isEnabled());
        auto* pin = a->lockOverlay()->findChild<QLineEdit*>();
        pin->setText("1357");
        QTest::keyClick(pin, Qt::Key_Return);
        QVERIFY(!a->lockOverlay()->isLocked());
        // Unlocking has to restore what the rights allow and not simply enable everything: with
        // level 1 the item must be off again, with level 2 on. It is looked up afresh, so the
        // check holds whether or not the bar was rebuilt in between.
        QCOMPARE(item(*w, "&File", "Sync Now")->isEnabled(), enabled);
        QVERIFY(item(*w, "&File", "Cloud & Backups")->isEnabled());
    }

    // Menus rebuilt while the lock shows (a change of role) are held like the others until unlocked.
    void menusRebuiltWhileLockedStayOff()
    {
        QVERIFY(f->store().setSecret("vault_pin_hash", CryptoVault::hashPin("1357")));
        build();
        a->lockOverlay()->lockNow();
        QVERIFY(a->lockOverlay()->isLocked());
        // The two levels are chosen for the checks after unlocking: level 2 on the sale screen
        // gives an item that must come back on, level 1 on the cloud gives one that must stay off.
        QVERIFY(f->operateWith({{"sync.cloud", 1}, {"pos", 2}}));
        // findChildren() searches at every depth, so the items of submenus are checked too.
        // Separators are passed over because their enabled state means nothing to the operator.
        // The item's text is given as the failure message.
        for (QMenu* menu : w->menuBar()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                QVERIFY2(action->isSeparator() || !action->isEnabled(), qPrintable(action->text()));
        auto* pin = a->lockOverlay()->findChild<QLineEdit*>();
        pin->setText("1357");
        QTest::keyClick(pin, Qt::Key_Return);
        QVERIFY(!a->lockOverlay()->isLocked());
        QVERIFY(item(*w, "&File", "Point of Sale")->isEnabled());
        QVERIFY(!item(*w, "&File", "Sync Now")->isEnabled()); // the rights keep it off
    }

    void itemsReachTheirPage_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("label");
        // Empty means that the customers page, where the test starts, must still be on show
        // afterwards.
        QTest::addColumn<QString>("page");        // on show afterwards; empty: no switch
        QTest::addColumn<QStringList>("calls");   // what the pages and dialogs recorded
        QTest::addColumn<QStringList>("dialogs"); // the dialogs that ran, closed at once
        QTest::addColumn<int>("section");         // the settings section shown (-2: not looked at)
        // Stands for "nothing recorded" or "no dialog ran". Both are compared exactly, so an
        // unexpected call or dialog fails the row.
        const QStringList none;
        QTest::newRow("overview") << "&File"
                                  << "Overview"
                                  << "dashboard" << none << none << -2;
        QTest::newRow("new document") << "&File"
                                      << "New Invoice / Document..."
                                      << "documents" << none << QStringList{kNewDocument + " [invoice]"} << -2;
        QTest::newRow("cloud") << "&File"
                               << "Cloud & Backups"
                               << "sync" << none << none << -2;
        QTest::newRow("backup") << "&File"
                                << "Export Encrypted Backup (.bkp)..."
                                << "sync" << none << QStringList{"Save Encrypted Backup Copy"} << -2;
        QTest::newRow("setup wizard") << "&File"
                                      << "Business Setup Wizard..."
                                      << "" << none << QStringList{"Set Up Your Business"} << -2;
        QTest::newRow("settings") << "&File"
                                  << "Settings"
                                  << "settings" << none << none << -2;
        // The check-in dialog appears under calls and not under dialogs, because DialogCloser
        // leaves it to the fixture's watch. The manual's rows in the Help menu work the same way.
        QTest::newRow("shift") << "&File"
                               << "Start / Manage Shift..."
                               << "" << QStringList{"ShiftCheckInDialog::exec(optional)"} << none << -2;
        QTest::newRow("switch operator") << "&File"
                                         << "Switch Operator / Role..."
                                         << "" << none << QStringList{"Switch Active User / Staff Operator"} << -2;
        QTest::newRow("sales pos") << "&Sales && POS"
                                   << "Point of Sale"
                                   << "pos" << none << none << -2;
        QTest::newRow("documents") << "&Sales && POS"
                                   << "Documents & LPOs"
                                   << "documents" << none << none << -2;
        QTest::newRow("new invoice") << "&Sales && POS"
                                     << "New Invoice..."
                                     << "documents" << none << QStringList{kNewDocument + " [invoice]"} << -2;
        QTest::newRow("new quotation") << "&Sales && POS"
                                       << "New Quotation..."
                                       << "documents" << none << QStringList{kNewDocument + " [quote]"} << -2;
        QTest::newRow("new order") << "&Sales && POS"
                                   << "New Purchase Order (LPO)..."
                                   << "documents" << none
                                   << QStringList{"New Local Purchase Order (LPO) — Auto-Saved [purchase_order]"} << -2;
        // This entry does not come from the call log: the test reads the page's filters through
        // documentFilters() and appends the text after the recorded calls. "Paid" below leaves the
        // first filter empty.
        QTest::newRow("unpaid") << "&Sales && POS"
                                << "Unpaid Invoices"
                                << "documents" << QStringList{"DocumentsPage filters(invoice, unpaid)"} << none << -2;
        QTest::newRow("paid") << "&Sales && POS"
                              << "Paid Invoices & Receipts"
                              << "documents" << QStringList{"DocumentsPage filters(, paid)"} << none << -2;
        QTest::newRow("customers") << "&Sales && POS"
                                   << "Customers"
                                   << "customers" << none << none << -2;
        QTest::newRow("monitor") << "&Sales && POS"
                                 << "Live Phone Monitor (QR Pairing)..."
                                 << "" << QStringList{"LiveMonitorDialog::exec()"} << none << -2;
        // Written like a call, but takeInventoryPreset() takes it out of the list and the page's
        // filters are checked for "all" instead. The next row becomes "low" in the same way; the
        // other inventory rows expect the filters untouched.
        QTest::newRow("all stock") << "&Inventory"
                                   << "Products & Stock"
                                   << "inventory" << QStringList{"InventoryPage::showAllStock()"} << none << -2;
        QTest::newRow("low stock") << "&Inventory"
                                   << "Low Stock Items"
                                   << "inventory" << QStringList{"InventoryPage::filterToLowStock()"} << none << -2;
        QTest::newRow("stock take") << "&Inventory"
                                    << "Physical Stock-Take..."
                                    << "inventory" << none
                                    << QStringList{"Guided Physical Stock-Take & Variance Audit Sheet"} << -2;
        QTest::newRow("transfers") << "&Inventory"
                                   << "Stock Transfers..."
                                   << "inventory" << none << QStringList{"Multi-Branch & Warehouse Stock Transfers"}
                                   << -2;
        QTest::newRow("labels") << "&Inventory"
                                << "Barcode Labels..."
                                << "inventory" << none
                                << QStringList{"Barcode Sticker & Supermarket Shelf Price-Tag Studio"} << -2;
        QTest::newRow("production") << "&Inventory"
                                    << "Multi-Material Manufacturing & Recipe Costing..."
                                    << "inventory" << none
                                    << QStringList{"Multi-Material Manufacturing, Recipes & Costing (MFG-XXXX)"} << -2;
        QTest::newRow("loadouts") << "&Inventory"
                                  << "Van Loadouts & Supplier Consignment..."
                                  << "inventory" << none
                                  << QStringList{"Field-Agent Van Loadouts & Supplier Consignment (CSG-XXXX)"} << -2;
        QTest::newRow("accounting") << "&Finance && Team"
                                    << "Accounting & Bills"
                                    << "accounting" << none << none << -2;
        QTest::newRow("reports") << "&Finance && Team"
                                 << "Reports Center"
                                 << "reports" << none << none << -2;
        QTest::newRow("analytics") << "&Finance && Team"
                                   << "Analytics & FX"
                                   << "analytics" << none << none << -2;
        QTest::newRow("staff") << "&Finance && Team"
                               << "Team & Payroll"
                               << "staff" << none << none << -2;
        // The section is cast to int because the column is an int, which also lets -2 stand for
        // rows that do not look at it.
        QTest::newRow("numbering") << "&Finance && Team"
                                   << "Staff ID Numbering..."
                                   << "settings" << none << none << int(SettingsPage::Numbering);
        QTest::newRow("fiscal") << "&Finance && Team"
                                << "KRA eTIMS & Fiscal Settings..."
                                << "settings" << none << none << int(SettingsPage::Fiscal);
        QTest::newRow("manage modules") << "&Modules"
                                        << "Manage Business Modules..."
                                        << "settings" << none << none << int(SettingsPage::Modules);
        QTest::newRow("quick launch") << "&Modules"
                                      << "Quick Launch Feature Search..."
                                      << "" << none << QStringList{"Quick Launch — Active Business Modules (Ctrl+K)"} << -2;
        QTest::newRow("devices") << "&Tools"
                                 << "Devices & IoT"
                                 << "devices" << none << none << -2;
        QTest::newRow("integrations") << "&Tools"
                                      << "SMS, WhatsApp, Paystack & QuickBooks..."
                                      << "settings" << none << none << int(SettingsPage::Integrations);
        QTest::newRow("language") << "&Tools"
                                  << "Language, Country & Currency..."
                                  << "settings" << none << none << -2;
        // No page switch before the reset dialog, which the owner gets.
        QTest::newRow("reset") << "&Tools"
                               << "Reset Shop Data (Start Afresh)..."
                               << "" << none << QStringList{"Reset Shop Data (Start Afresh)"} << -2;
        QTest::newRow("guide") << "&Help"
                               << "User Guide & Documentation"
                               << "" << QStringList{"HelpManualDialog::open(0)"} << none << -2;
        QTest::newRow("m-pesa guide") << "&Help"
                                      << "M-Pesa, POS & Cashbox Guide"
                                      << "" << QStringList{"HelpManualDialog::open(2)"} << none << -2;
        QTest::newRow("shortcuts guide") << "&Help"
                                         << "Keyboard Shortcuts & Shop Reset Guide"
                                         << "" << QStringList{"HelpManualDialog::open(9)"} << none << -2;
    }
    // From the customers page, as the owner.
    void itemsReachTheirPage()
    {
        QFETCH(QString, menu);
        QFETCH(QString, label);
        QFETCH(QString, page);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, dialogs);
        QFETCH(int, section);
        // Stored before build(), and for each inventory row, including those that merely switch to
        // the page.
        if (page == QLatin1String("inventory"))
            stockTwoItems();
        build();
        QVERIFY(w->switchToPage("customers"));
        // The filters of both pages are prepared before the trigger and read after it, so that
        // what the item itself did to them can be told from what was there.
        stirDocumentFilters(a->documentsPage());
        InventoryPageTestAccess inventory(*a->inventoryPage());
        inventory.markFilters();
        // Has to run before the comparison of seen with calls, as it removes the preset entry that
        // the log will not contain.
        const QString preset = takeInventoryPreset(&calls);
        // Clears what the switch to the customers page recorded, leaving the log to the item
        // alone.
        CallLog::clear();
        // In place before the trigger, which does not return while a modal dialog is open.
        auto* closer = new DialogCloser(w.get(), a->moduleViewHost());
        QAction* action = item(*w, menu, label);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(a->currentPageKey(), page.isEmpty() ? QStringLiteral("customers") : page);
        QStringList seen = handlerCalls();
        // The filters are added after the recorded calls, so a row that expects both has to list
        // them in that order. An empty text means there is nothing to report and adds no entry.
        if (const QString filters = documentFilters(a->documentsPage()); !filters.isEmpty())
            seen << filters;
        QCOMPARE(seen, calls);
        QCOMPARE(inventory.preset(), preset);
        QCOMPARE(closer->titles, dialogs);
        // A refused page tells the operator so in a toast, as refusedPageStopsTheItem() checks. An
        // empty list shows that the owner was refused nothing on the way.
        QVERIFY(WindowFixture::toastTexts(w.get()).isEmpty());
        if (section != -2)
            QCOMPARE(a->settingsPage()->currentSection(), section);
    }

    void industryHubOpensTheHub()
    {
        // Switched on before build(), so the "Industry Hub" item is already on the first bar and
        // can be triggered without a rebuild.
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), true));
        build();
        item(*w, "&Modules", "Industry Hub")->trigger();
        QCOMPARE(a->currentPageKey(), QStringLiteral("modules"));
    }

    void signOutEndsTheSession()
    {
        build();
        QSignalSpy loggedOut(w.get(), &MainWindow::sessionLoggedOut);
        item(*w, "&File", "Sign Out")->trigger();
        // Waits for the signal, since the sign-out need not finish within trigger(). The token is
        // checked after that, when the session has ended.
        QTRY_COMPARE(loggedOut.count(), 1);
        QVERIFY(f->store().authToken().isEmpty());
    }

    void aboutItemsOpenTheirSection_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("section");
        QTest::newRow("about") << "About & Support" << int(AboutOverlay::Section::AboutSupport);
        QTest::newRow("terms") << "Terms of Service" << int(AboutOverlay::Section::Terms);
        QTest::newRow("privacy") << "Privacy Policy" << int(AboutOverlay::Section::Privacy);
        QTest::newRow("disclaimer") << "Disclaimer" << int(AboutOverlay::Section::Disclaimer);
    }
    void aboutItemsOpenTheirSection()
    {
        QFETCH(QString, label);
        QFETCH(int, section);
        build();
        showActive();
        item(*w, "&Help", label)->trigger();
        auto* overlay = w->findChild<AboutOverlay*>();
        QVERIFY(overlay);
        auto* sections = overlay->findChild<SmoothStackedWidget*>();
        QVERIFY(sections);
        // The section's number is compared directly with the stack's index, so the values of
        // AboutOverlay::Section and the order of the stack's pages have to stay in step.
        QCOMPARE(sections->currentIndex(), section);
    }

    void supportChatOpensInTheBrowser()
    {
        build();
        ScopedLoopbackOnly off(false); // the link goes to the recorder, never to a browser
        RecordingUrlHandler browser;
        item(*w, "&Help", "WhatsApp Support (" + MakerContact::fromBuild().phone + ")")->trigger();
        // Checked before first() is called, and exactly one: a second opened link would fail too.
        QCOMPARE(browser.urls().size(), 1);
        const QUrl url = browser.urls().first();
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        // The label shows the number as written for people, while the link's path carries
        // phoneDigits() after the slash.
        QCOMPARE(url.path(), "/" + MakerContact::fromBuild().phoneDigits());
        // FullyDecoded turns percent escapes back into characters, so "%20" compares as a blank.
        // QUrlQuery does not read "+" as a blank, so a link encoded that way would fail here.
        QCOMPARE(QUrlQuery(url).queryItemValue("text", QUrl::FullyDecoded),
                 QStringLiteral("Hello, I need support with Zuvenika Rovez"));
    }

    void refusedPageStopsTheItem_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("label");
        // The rows are items that do something beyond switching the page, such as opening an
        // editor, filtering a list or choosing a settings section. That further step is what must
        // not happen.
        QTest::newRow("new document") << "&File"
                                      << "New Invoice / Document...";
        QTest::newRow("backup") << "&File"
                                << "Export Encrypted Backup (.bkp)...";
        QTest::newRow("new quotation") << "&Sales && POS"
                                       << "New Quotation...";
        QTest::newRow("unpaid") << "&Sales && POS"
                                << "Unpaid Invoices";
        QTest::newRow("all stock") << "&Inventory"
                                   << "Products & Stock";
        QTest::newRow("production") << "&Inventory"
                                    << "Multi-Material Manufacturing & Recipe Costing...";
        QTest::newRow("numbering") << "&Finance && Team"
                                   << "Staff ID Numbering...";
        QTest::newRow("fiscal") << "&Finance && Team"
                                << "KRA eTIMS & Fiscal Settings...";
        QTest::newRow("manage modules") << "&Modules"
                                        << "Manage Business Modules...";
        QTest::newRow("integrations") << "&Tools"
                                      << "SMS, WhatsApp, Paystack & QuickBooks...";
    }
    // The owner's menus, still on the bar when the operator changed unannounced: the page is
    // refused and the item's own step never runs.
    void refusedPageStopsTheItem()
    {
        QFETCH(QString, menu);
        QFETCH(QString, label);
        build();
        // Taken while the owner's bar stands. The test triggers this same action after the
        // operator has changed, which is what a stale menu would do.
        QAction* action = item(*w, menu, label);
        QVERIFY(action);
        {
            // With the store's signals blocked the window does not hear of the new operator, so it
            // keeps the owner's bar with its items enabled. The block ends with the braces; the
            // trigger itself runs with signals working as usual.
            const QSignalBlocker quiet(&f->store());
            QVERIFY(f->operateWith({{"dashboard", 2}}));
        }
        CallLog::clear();
        auto* closer = new DialogCloser(w.get(), a->moduleViewHost());
        action->trigger();
        // The new operator has rights to the dashboard and nothing else, so it is the one page
        // that may be on show after the refusal.
        QCOMPARE(a->currentPageKey(), QStringLiteral("dashboard"));
        QCOMPARE(handlerCalls(), QStringList());
        QCOMPARE(closer->titles, QStringList());
        // The exact list holds one title and one message: the item has to explain the refusal, and
        // do so once.
        QCOMPARE(WindowFixture::toastTexts(w.get()),
                 (QStringList{"Section locked", "Your current role does not have access to this menu."}));
    }

    void shortcutsReachTheirPage_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("page");
        // Here recorded calls, editors and dialog titles share one column; the test joins the
        // three in that order before it compares.
        QTest::addColumn<QStringList>("calls");
        const QStringList none;
        QTest::newRow("Ctrl+1") << QKeySequence("Ctrl+1") << "dashboard" << none;
        QTest::newRow("F2") << QKeySequence(Qt::Key_F2) << "pos" << none;
        QTest::newRow("Ctrl+2") << QKeySequence("Ctrl+2") << "documents" << none;
        QTest::newRow("Ctrl+3") << QKeySequence("Ctrl+3") << "customers" << none;
        QTest::newRow("Ctrl+4") << QKeySequence("Ctrl+4") << "inventory"
                                << QStringList{"InventoryPage::showAllStock()"};
        QTest::newRow("Ctrl+5") << QKeySequence("Ctrl+5") << "accounting" << none;
        QTest::newRow("F7") << QKeySequence(Qt::Key_F7) << "reports" << none;
        QTest::newRow("Ctrl+6") << QKeySequence("Ctrl+6") << "analytics" << none;
        QTest::newRow("Ctrl+7") << QKeySequence("Ctrl+7") << "staff" << none;
        QTest::newRow("Ctrl+8") << QKeySequence("Ctrl+8") << "devices" << none;
        QTest::newRow("Ctrl+,") << QKeySequence("Ctrl+,") << "settings" << none;
        QTest::newRow("Ctrl+B") << QKeySequence("Ctrl+B") << "sync" << QStringList{"Save Encrypted Backup Copy"};
        // The platform's own key for "New" is used, as in the menu. The editor is expected by its
        // type instead of its title, through DialogCloser::editors.
        QTest::newRow("New") << QKeySequence(QKeySequence::New) << "documents"
                             << QStringList{"DocumentEditor(invoice)"};
        // The switch comes first, from whatever page was on show.
        QTest::newRow("Ctrl+M") << QKeySequence("Ctrl+M") << "inventory"
                                << QStringList{"Multi-Material Manufacturing, Recipes & Costing (MFG-XXXX)"};
        QTest::newRow("Ctrl+Shift+T") << QKeySequence("Ctrl+Shift+T") << "inventory"
                                      << QStringList{"Guided Physical Stock-Take & Variance Audit Sheet"};
        QTest::newRow("Ctrl+Shift+R") << QKeySequence("Ctrl+Shift+R") << "inventory"
                                      << QStringList{"Multi-Branch & Warehouse Stock Transfers"};
        QTest::newRow("Ctrl+Shift+L") << QKeySequence("Ctrl+Shift+L") << "inventory"
                                      << QStringList{"Barcode Sticker & Supermarket Shelf Price-Tag Studio"};
        QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "" << QStringList{"HelpManualDialog::open(0)"};
    }
    // Pressed on the overview, or from the point of sale for the overview's own key.
    void shortcutsReachTheirPage()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, page);
        QFETCH(QStringList, calls);
        if (page == QLatin1String("inventory"))
            stockTwoItems();
        build();
        showActive();
        // The start must differ from the target, or a key that did nothing would pass. Ctrl+1
        // leads to the dashboard, so that row starts from the point of sale; F1, with an empty
        // page, has to leave the dashboard on show.
        const QString start = page == QLatin1String("dashboard") ? QStringLiteral("pos") : QStringLiteral("dashboard");
        QVERIFY(w->switchToPage(start));
        InventoryPageTestAccess inventory(*a->inventoryPage());
        inventory.markFilters();
        const QString preset = takeInventoryPreset(&calls);
        CallLog::clear();
        auto* closer = new DialogCloser(w.get(), a->moduleViewHost());
        // Sent to the native window, so the press goes through Qt's shortcut handling and not
        // straight to a menu or page. It returns after any modal dialog has been closed, which is
        // the closer's work.
        QTest::keySequence(w->windowHandle(), keys);
        QCOMPARE(a->currentPageKey(), page.isEmpty() ? start : page);
        // The inventory registers and the backup's save dialog are seen by their window titles.
        const bool byTitle = page == QLatin1String("inventory") || page == QLatin1String("sync");
        // Titles count only for the inventory and backup rows. The "New" row would otherwise list
        // its dialog twice, once as "DocumentEditor(invoice)" from editors and once by its window
        // title. Ctrl+B has no editor and is seen as "Save Encrypted Backup Copy".
        QCOMPARE(handlerCalls() + closer->editors + (byTitle ? closer->titles : QStringList()), calls);
        QCOMPARE(inventory.preset(), preset);
    }

    void itemsReachTheCloud_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("path");
        QTest::newRow("sync now") << "&File"
                                  << "Sync Now" << StandInCloud::kHandshake;
        QTest::newRow("theme switch") << "&Tools"
                                      << "Switch to Dark Mode" << StandInCloud::kHeartbeat;
    }
    // With a sync engine: "Sync Now" runs a cycle, the theme switch sends a heartbeat at once.
    void itemsReachTheCloud()
    {
        QFETCH(QString, menu);
        QFETCH(QString, label);
        QFETCH(QString, path);
        CloudEngine cloud;
        QVERIFY(cloud.start(f->store()));
        // Made here and not by build(), because this window needs the api and engine. The access
        // object is not set up, so the test works through the menu alone.
        w = std::make_unique<MainWindow>(&f->whole(), cloud.api.get(), cloud.engine.get());
        QVERIFY(cloud.settle());
        item(*w, menu, label)->trigger();
        // Checks the number of requests that reached this path, so the item has to get through to
        // the cloud and not merely change something in the window.
        QCOMPARE(cloud.arrived(path, 1), 1);
        // The window holds plain pointers into the local cloud object, which is destroyed when the
        // function ends. Left to cleanup(), the window would outlive them.
        w.reset();
    }

    void themeSwitchFlipsThemeAndLabel_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("from dark") << true;
        QTest::newRow("from light") << false;
    }
    void themeSwitchFlipsThemeAndLabel()
    {
        QFETCH(bool, dark);
        // The running theme and the stored choice are set to the same value before the window is
        // built, so that it starts in a consistent state whichever of the two it reads.
        Theme::apply(*qApp, dark);
        QVERIFY(f->store().setSecret("dark_mode", dark ? "true" : "false"));
        build();
        showActive();
        SettingsPageTestAccess::built(*a->settingsPage()); // as when the page was shown once before
        // Finds the item by its key, since its label is what changes under test. Each call
        // searches the current bar, because the switch rebuilds it and an action kept from before
        // would belong to the old menu.
        const auto themeItem = [this] {
            QAction* found = nullptr;
            for (QAction* action : barMenu(*w, "&Tools")->actions())
                if (action->shortcut() == QKeySequence("Ctrl+D"))
                    found = action;
            return found;
        };
        // QIcon has no comparison of its own, so both icons are drawn and their pixels compared.
        // Size and colour must be the same as in the menu: a change to either there has to be made
        // here as well.
        const auto glyphOf = [](QAction* action, char32_t glyph) {
            return action->icon().pixmap(13).toImage()
                == IconFont::icon(glyph, QColor("#F59E0B"), 13).pixmap(13).toImage();
        };
        QCOMPARE(themeItem()->text(),
                 dark ? QStringLiteral("Switch to Light Mode") : QStringLiteral("Switch to Dark Mode"));
        // The glyph goes with the label: the two code points change places after the switch, as
        // the check further down shows.
        QVERIFY(glyphOf(themeItem(), dark ? 0xF185 : 0xF186));

        QTest::keySequence(w->windowHandle(), QKeySequence("Ctrl+D"));
        // Three things must agree after one press: the theme in use, the stored choice that the
        // next start reads, and the switch on the settings page. Starting from dark, all three
        // must say light.
        QCOMPARE(Theme::darkMode_, !dark);
        QCOMPARE(f->store().getSecret("dark_mode"), dark ? QStringLiteral("false") : QStringLiteral("true"));
        // The settings page's switch follows the window's theme.
        QCOMPARE(a->settingsPage()->findChild<QAbstractButton*>(QStringLiteral("SecurityDarkMode"))->isChecked(), !dark);
        QCOMPARE(themeItem()->text(),
                 dark ? QStringLiteral("Switch to Dark Mode") : QStringLiteral("Switch to Light Mode"));
        QVERIFY(glyphOf(themeItem(), dark ? 0xF186 : 0xF185));

        // The rebuilt bar answers the key again, after the old menus have gone.
        settle();
        // The second press shows that the new action owns the key. Were an old one still
        // registered for it, Qt would treat the shortcut as ambiguous and trigger neither. The
        // theme ends where the row began.
        QTest::keySequence(w->windowHandle(), QKeySequence("Ctrl+D"));
        QCOMPARE(Theme::darkMode_, dark);
        QCOMPARE(themeItem()->text(),
                 dark ? QStringLiteral("Switch to Light Mode") : QStringLiteral("Switch to Dark Mode"));
    }

    void otherThemeSwitchesRenameTheItem_data()
    {
        QTest::addColumn<bool>("fromSettings"); // else the user dock's button
        QTest::newRow("user dock") << false;
        QTest::newRow("settings page") << true;
    }
    // The theme changed elsewhere: the Tools item names the other theme all the same.
    void otherThemeSwitchesRenameTheItem()
    {
        QFETCH(bool, fromSettings);
        build();
        QVERIFY(item(*w, "&Tools", "Switch to Dark Mode"));
        // Emitting the page's signal stands for its switch being used, without showing the page;
        // the window has to react to the signal alone. The other row clicks the real button.
        if (fromSettings)
            emit a->settingsPage()->themeChanged(true);
        else
            a->themeToggleButton()->click();
        QVERIFY(Theme::darkMode_);
        QVERIFY(item(*w, "&Tools", "Switch to Light Mode"));
        // The old label must be gone too: the item is renamed, not joined by a second one.
        QVERIFY(!item(*w, "&Tools", "Switch to Dark Mode"));
    }

    void languageRebuildsTheBar()
    {
        build();
        QVERIFY(f->store().setSecret("app_language", "sw"));
        // The language is stored after the window was built, and the rebuild is then asked for
        // directly. The check is thus that a rebuild reads the language anew and does not keep the
        // one from the start.
        w->rebuildMenuBar();
        // The titles of the bar are still looked up in English; the translated texts checked here
        // are those of the items.
        QMenu* file = barMenu(*w, "&File");
        QVERIFY(file);
        QVERIFY(itemIn(file, "Muhtasari"));
        QVERIFY(itemIn(file, "Wingu na Nakala Rudufu"));
        QVERIFY(itemIn(file, "Mipangilio"));
        QVERIFY(item(*w, "&Inventory", "Bidhaa na Stoo"));
        QVERIFY(item(*w, "&Inventory", "Utengenezaji wa Malighafi Nyingi na Gharama za Mapishi..."));
        QVERIFY(item(*w, "&Tools", "Futa Data ya Duka (Anza Upya)..."));
        // Shows that the Swahili label replaced the English one.
        QVERIFY(!itemIn(file, "Overview"));
    }

    void ownerFlag_data()
    {
        QTest::addColumn<QString>("profileRole");
        QTest::addColumn<bool>("handedOver"); // a manager operates the owner's session
        QTest::addColumn<bool>("reset");
        QTest::newRow("owner") << "owner" << false << true;
        // The role is compared without regard to case or surrounding blanks: "  Owner " has to
        // count as "owner".
        QTest::newRow("owner, capitals and blanks") << "  Owner " << false << true;
        QTest::newRow("manager account") << "manager" << false << false;
        QTest::newRow("owner's session handed to staff") << "owner" << true << false;
    }
    // Only the owner at the desk sees the shop reset, last in Tools after its own separator.
    void ownerFlag()
    {
        QFETCH(QString, profileRole);
        QFETCH(bool, handedOver);
        QFETCH(bool, reset);
        UserProfile profile = f->store().userProfile();
        profile.role = profileRole;
        QVERIFY(f->store().saveUserProfile(profile));
        build();
        // The account's profile still says "owner" in this row while someone else operates the
        // session, so the profile's role alone must not bring the reset entry.
        if (handedOver)
            QVERIFY(!f->handTo(QStringLiteral("Brian Otieno"), QStringLiteral("General Manager")).isEmpty());
        const QStringList tools = shownItems(barMenu(*w, "&Tools"));
        // Two checks for two ways to fail: last() finds the entry in the wrong place, contains()
        // finds it anywhere in the menu when it should be hidden.
        QCOMPARE(tools.last() == QLatin1String("Reset Shop Data (Start Afresh)..."), reset);
        QCOMPARE(tools.contains(QLatin1String("Reset Shop Data (Start Afresh)...")), reset);
        if (reset)
            QCOMPARE(tools.at(tools.size() - 2), QStringLiteral("-"));
    }

    void moduleSubmenus_data()
    {
        QTest::addColumn<QString>("packs"); // the active packs, as stored
        QTest::addColumn<Levels>("levels"); // empty: the owner
        QTest::addColumn<bool>("hub");      // the industry modules switched on
        QTest::addColumn<QString>("modules");
        const QString quick = QStringLiteral("Quick Launch Feature Search... [Ctrl+K]");
        // Carries its own leading separator, so a row without it, such as "managing view only",
        // ends cleanly. "general only" adds up to "Quick Launch Feature Search... [Ctrl+K] | - |
        // Manage Business Modules...".
        const QString manage = QStringLiteral(" | - | Manage Business Modules...");
        const QString retail = QStringLiteral("Retail Shop, Supermarket & Wholesale >");
        QTest::newRow("general only") << R"(["general"])" << Levels{} << false << quick + manage;
        QTest::newRow("retail") << R"(["general","retail_shop"])" << Levels{} << false
                                << quick + " | - | " + retail + manage;
        QTest::newRow("retail and property")
            << R"(["general","retail_shop","property_services"])" << Levels{} << false
            << quick + " | - | " + retail + " | Property, Rentals & Agencies >" + manage;
        // The hub's entry follows the quick launch without a separator between them. The general
        // pack on its own adds no submenu.
        QTest::newRow("hub on") << R"(["general"])" << Levels{} << true << quick + " | Industry Hub" + manage;
        // Property holds documents entries only: hidden with the documents page.
        QTest::newRow("documents hidden")
            << R"(["general","retail_shop","property_services"])" << Levels{{"pos", 2}, {"modules.use", 2}} << false
            << quick + " | - | " + retail;
        // The sale screen is open to this operator, yet the retail submenu is missing: it takes
        // the right to use modules as well. Managing them is a right of its own and keeps its
        // entry.
        QTest::newRow("modules not in use")
            << R"(["general","retail_shop"])" << Levels{{"pos", 2}, {"settings", 2}, {"modules.manage", 2}} << false
            << quick + manage;
        // Level 1 on managing modules is not enough for the entry, and with it goes the separator
        // that would have stood before it.
        QTest::newRow("managing view only")
            << R"(["general"])" << Levels{{"settings", 2}, {"modules.manage", 1}} << false << quick;
    }
    void moduleSubmenus()
    {
        QFETCH(QString, packs);
        QFETCH(Levels, levels);
        QFETCH(bool, hub);
        QFETCH(QString, modules);
        // Packs and hub are stored before the window is built, the operator's levels are set after
        // it, so rows with levels also go through a live rebuild.
        QVERIFY(f->store().setSecret("active_business_modules", packs));
        QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f->store(), hub));
        build();
        if (!levels.isEmpty())
            QVERIFY(f->operateWith(levels));
        QCOMPARE(shownItems(barMenu(*w, "&Modules")).join(" | "), modules);
    }

    // Entries whose host page is hidden are left out; the rest open through the shortcut launch.
    void moduleSubmenuEntries()
    {
        QVERIFY(f->store().setSecret("active_business_modules", R"(["general","retail_shop"])"));
        build();
        QAction* retail = item(*w, "&Modules", "Retail Shop, Supermarket & Wholesale");
        QVERIFY(retail && retail->menu());
        // The owner may open every host page, so this is the pack's full list. The second half of
        // the test compares the same submenu under fewer rights.
        QCOMPARE(shownItems(retail->menu()),
                 (QStringList{"Layaway (Lipa Pole Pole)", "Promo Vouchers", "Delivery Dispatch",
                              "Cargo & Parcel Waybills", "Guided Stock-Take"}));
        auto* closer = new DialogCloser(w.get(), a->moduleViewHost());
        itemIn(retail->menu(), "Delivery Dispatch")->trigger();
        QCOMPARE(closer->titles, QStringList{"Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)"});
        // The entry opens inside the window on the module view page, which stays current after the
        // dialog was closed.
        QCOMPARE(a->currentPageKey(), QStringLiteral("module_view"));

        QVERIFY(f->operateWith({{"pos", 2}, {"modules.use", 2}}));
        // Looked up again because the change of operator rebuilt the bar and the old action may be
        // deleted at any turn of the event loop. "Guided Stock-Take" is missing now, as this
        // operator has no inventory rights.
        retail = item(*w, "&Modules", "Retail Shop, Supermarket & Wholesale");
        QCOMPARE(shownItems(retail->menu()),
                 (QStringList{"Layaway (Lipa Pole Pole)", "Promo Vouchers", "Delivery Dispatch",
                              "Cargo & Parcel Waybills"}));
    }

    // Rebuilds leave no menu or action behind, under the bar or anywhere in the window.
    void rebuildsLeaveNothingBehind()
    {
        QVERIFY(f->store().setSecret("active_business_modules", R"(["general","retail_shop","property_services"])"));
        build();
        // Clears whatever building the window left for later deletion. Counted into the starting
        // figures, such leftovers would hide as many leaked menus afterwards.
        settle();
        const qsizetype barMenus = w->menuBar()->findChildren<QMenu*>().size();
        const qsizetype barActions = w->menuBar()->findChildren<QAction*>().size();
        // Counted over the whole window as well, since a menu or action parented to the window and
        // not to the bar would escape the first two counts.
        const qsizetype windowMenus = w->findChildren<QMenu*>().size();
        const qsizetype windowActions = w->findChildren<QAction*>().size();
        const QStringList shown = shownBar(*w);
        // Both ways to a rebuild are used, the store's change signal and the direct call. Over a
        // hundred rounds, even one menu left behind per round adds a hundred to the count.
        for (int i = 0; i < 100; ++i) {
            emit f->store().dataChanged();
            w->rebuildMenuBar();
        }
        // The replaced menus are deleted later, not at once, so the counts below mean something
        // only after these deletions have run.
        settle();
        QCOMPARE(w->menuBar()->findChildren<QMenu*>().size(), barMenus);
        QCOMPARE(w->menuBar()->findChildren<QAction*>().size(), barActions);
        QCOMPARE(w->findChildren<QMenu*>().size(), windowMenus);
        QCOMPARE(w->findChildren<QAction*>().size(), windowActions);
        // The counts would also match if the bar had lost one item and gained another; the
        // comparison of the texts rules that out.
        QCOMPARE(shownBar(*w), shown);
    }

    // Before the rebuild's deferred deletion has run, the old menus answer no key.
    void oldMenusAnswerNoKey()
    {
        build();
        showActive();
        int runs = 0;
        // The connection is to the action of the present bar. After the rebuild that action is the
        // old one, so the counter tells which of the two answered the key.
        connect(item(*w, "&Finance && Team", "Reports Center"), &QAction::triggered, this, [&] { ++runs; });
        w->rebuildMenuBar();
        // settle() is left out on purpose, so the old menus may still exist when the key arrives.
        // If they kept their shortcuts, F7 would be ambiguous and neither action would run.
        QTest::keySequence(w->windowHandle(), QKeySequence(Qt::Key_F7));
        QCOMPARE(runs, 0);
        QCOMPARE(a->currentPageKey(), QStringLiteral("reports")); // the new item took it
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("file");
        QTest::newRow("owner") << QString() << "menubar-owner.png";
        QTest::newRow("cashier") << "Cashier"
                                 << "menubar-cashier.png";
    }
    // The bar with its File (owner) or Sales && POS (cashier) menu open: nothing in the window cut
    // short, and the picture kept for a person to look at when pictures are asked for.
    void screenshots()
    {
        QFETCH(QString, role);
        QFETCH(QString, file);
        Theme::apply(*qApp, false); // the look the program starts with
        QVERIFY(f->store().setSecret("active_business_modules", R"(["general","retail_shop"])"));
        build();
        if (!role.isEmpty())
            QVERIFY(!f->handTo(QStringLiteral("Brian Otieno"), role).isEmpty());
        // A bare X server may not make the window active; an open menu needs it shown only.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The cashier's picture shows the sales menu, since the File menu has little for that
        // role.
        QMenu* menu = barMenu(*w, role.isEmpty() ? "&File" : "&Sales && POS");
        QVERIFY(menu);
        // Opens the menu as a click on its title would, without needing a pointer or an active
        // window. It may come up a moment later, hence the wait on the next line.
        w->menuBar()->setActiveAction(menu->menuAction());
        QTRY_VERIFY(menu->isVisible());
        settleShown(w.get(), 150);
        // Measured while the menu is open but compared at the very end, so the picture is saved
        // even when something is cut short, which is when it is most useful.
        const QString cut = firstCutControl(w.get());
        // The open menu is a window of its own: it is drawn onto the window's picture where it shows.
        QImage shot = grabAsShown(w.get());
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QPainter painter(&shot);
            // The menu's position is in screen coordinates and the picture starts at the window's
            // corner. With the window's corner at (100, 50) and the menu at (108, 90), the menu is
            // drawn at (8, 40).
            painter.drawImage(w->mapFromGlobal(menu->pos()), menu->grab().toImage());
        }
        // Closed before the checks, because a failing check returns at once and would leave the
        // popup open.
        menu->close();
        QVERIFY(saveShotIfAsked(shot, file));
        QCOMPARE(cut, QString());
    }
};

// The .moc include that follows is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
ZUVENIKA_TEST_MAIN(TstMenuBar)
#include "tst_menubar.moc"

// The window on the screen it opens on. On Xvfb screens of 1366 x 768, 1280 x 720 and 1920 x 1080
// (each a child process on a display of its own) the window's first geometry lies inside the
// screen's available area; on a 1366 x 768 screen (and in the window brought to that size here)
// the sale card shows its totals, both completion buttons, the payment methods and the cash field
// without scrolling, the cart at least 14 characters of a 30-character name (the whole name in the
// tool tip), the sidebar every entry without a scroll bar, a register's money box every digit, and
// every page and tab whole and in words.
// ZUVENIKA_SHOTS_OUT=<folder> keeps the pictures.
#include "../pages/pos/DeskAnswers.h"
#include "MainWindowTestAccess.h"
#include "ModuleDriver.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "ShownWords.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "XvfbScreen.h"

#include "mainwindow/MainWindow.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "services/BusinessModuleCatalog.h"
#include "store/customers/Customer.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SidebarNavItem.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QAbstractItemModel>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kFitLongName = QStringLiteral("Kensalt Iodated Table Salt 1kg");
// The long name last: the line just added is the one the cart shows.
const QStringList kFitNames{QStringLiteral("Pembe Maize Flour Premium 2 kg"), QStringLiteral("Brookside Milk 500ml"),
                            QStringLiteral("Menengai Soap 800g"), QStringLiteral("Sugar 2kg"), kFitLongName};
const QSize kFitLaptop(1366, 768);

QString fitNamed(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The window on a laptop screen: at its first size where the screen is one (a child on Xvfb),
// else brought to it.
void showFitAsOnALaptop(MainWindow& w)
{
    if (w.screen()->availableGeometry().size() != kFitLaptop)
        w.resize(kFitLaptop);
    w.show();
}

// The sale screen of the window on a laptop screen (see showFitAsOnALaptop): null when it did not show.
PosPage* showSaleScreenAsOnALaptop(MainWindow& w)
{
    showFitAsOnALaptop(w);
    if (!QTest::qWaitForWindowExposed(&w) || !w.switchToPage(QStringLiteral("pos")))
        return nullptr;
    return MainWindowTestAccess(w).posPage();
}

// The last sale's change reminder as a cash sale leaves it (the sale itself is another test's).
QFrame* showChangeReminder(PosPage* pos)
{
    auto* reminder = pos->findChild<QFrame*>(QStringLiteral("PosChangeBanner"));
    if (!reminder)
        return nullptr;
    for (QLabel* l : reminder->findChildren<QLabel*>())
        if (l->wordWrap())
            l->setText(QStringLiteral("Last Sale (RCP-202612-0001)  \u00B7  Total: KES 696.00  \u00B7  Tendered: KES "
                                      "1,000.00  \u00B7  GIVE CHANGE: KES 304.00"));
    reminder->show();
    return reminder;
}

} // namespace

class TstWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconFont::init(); }

    // Each screen size in a program of its own on a display of its own, as the window opens there.
    void onRealScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("firstSize");
        QTest::addColumn<QStringList>("checks");
        QTest::newRow("1366 x 768") << kFitLaptop << QSize(1360, 768)
                                    << QStringList{"firstGeometry", "laptopScreen", "laptopCartLines", "laptopPages",
                                                   "registerMoneyBox"};
        QTest::newRow("1280 x 720") << QSize(1280, 720) << QSize(1280, 720) << QStringList{"firstGeometry"};
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(1360, 860) << QStringList{"firstGeometry"};
    }
    void onRealScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, firstSize);
        QFETCH(QStringList, checks);
        XvfbScreen display;
        QString why;
        QVERIFY2(display.start(screen, &why), qPrintable(why));
        QProcess child;
        QProcessEnvironment env = display.environment();
        const QString shots = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
        if (!shots.isEmpty())
            env.insert(QStringLiteral("ZUVENIKA_SHOTS_OUT"),
                       shots + QStringLiteral("/xvfb-%1x%2").arg(screen.width()).arg(screen.height()));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), selfArguments(checks));
        QVERIFY(child.waitForFinished(180000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("PASS   : TstWindowFit::firstGeometry()")), qPrintable(out));
        // What the child saw, to the pixel: the first geometry, and the screen's available area.
        const QRegularExpression line(
            QStringLiteral("first geometry (-?\\d+),(-?\\d+) (\\d+)x(\\d+) frame (-?\\d+),(-?\\d+) "
                           "(\\d+)x(\\d+) in (-?\\d+),(-?\\d+) (\\d+)x(\\d+)"));
        const QRegularExpressionMatch m = line.match(out);
        QVERIFY2(m.hasMatch(), qPrintable(out));
        const auto rect = [&](int first) {
            return QRect(m.captured(first).toInt(), m.captured(first + 1).toInt(), m.captured(first + 2).toInt(),
                         m.captured(first + 3).toInt());
        };
        const QRect geometry = rect(1);
        const QRect frame = rect(5);
        const QRect area = rect(9);
        QCOMPARE(area.size(), screen); // Xvfb has no panels
        QCOMPARE(geometry.size(), firstSize);
        QVERIFY2(area.contains(frame), qPrintable(out));
        qInfo("%s", qPrintable(m.captured(0)));
    }

    // The window's first geometry on the screen this runs on (offscreen: a 1920 x 1080 one).
    void firstGeometry()
    {
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        MainWindow w(&f.whole(), nullptr, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(200); // the frame checked once it shows
        const QRect area = w.screen()->availableGeometry();
        qInfo("first geometry %d,%d %dx%d frame %d,%d %dx%d in %d,%d %dx%d", w.x(), w.y(), w.width(), w.height(),
              w.frameGeometry().x(), w.frameGeometry().y(), w.frameGeometry().width(), w.frameGeometry().height(),
              area.x(), area.y(), area.width(), area.height());
        QVERIFY(area.contains(w.frameGeometry()));
        QCOMPARE(w.minimumSize(), QSize(1060, 680).boundedTo(area.size()));
        const QMargins frame(
            w.geometry().left() - w.frameGeometry().left(), w.geometry().top() - w.frameGeometry().top(),
            w.frameGeometry().right() - w.geometry().right(), w.frameGeometry().bottom() - w.geometry().bottom());
        QCOMPARE(w.size(), QSize(1360, 860).boundedTo(area.size().shrunkBy(frame)));
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("first-geometry.png")));
    }

    // The sale screen, the cart and the sidebar of a new shop with five lines in the cart; and
    // the rows that come and go: a saved customer's loyalty panel during a sale, the change
    // reminder after one. Those may make the rows above the totals scroll, but never away from the
    // tenders and the cash field.
    void laptopScreen_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("state");
        QTest::newRow("light") << false << "sale";
        QTest::newRow("dark") << true << "sale";
        QTest::newRow("a saved customer") << false << "customer";
        QTest::newRow("the change reminder") << false << "change";
    }
    void laptopScreen()
    {
        QFETCH(bool, dark);
        QFETCH(QString, state);
        const bool sale = state != QLatin1String("change");
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        Customer amina;
        amina.id = QStringLiteral("c-amina");
        amina.tenant_id = WindowFixture::kTenantId;
        amina.name = QStringLiteral("Amina Odhiambo");
        amina.phone = QStringLiteral("0712345678");
        amina.loyalty_points = 120;
        QVERIFY(f.store().upsertCustomer(amina, false));
        QList<InventoryItem> items;
        for (const QString& name : kFitNames) {
            items << makeItem(WindowFixture::kTenantId, QString(), name, 40, 100 + 10 * items.size());
            QVERIFY(f.store().upsertInventoryItem(items.last(), false));
        }
        QCOMPARE(kFitLongName.size(), 30);
        Theme::apply(*qApp, dark);
        MainWindow w(&f.whole(), nullptr, nullptr);
        PosPage* pos = showSaleScreenAsOnALaptop(w);
        QVERIFY(pos);
        for (const InventoryItem& item : items)
            QVERIFY(!sale || pos->addProductToCart(item, nullptr, QString()));
        if (state == QLatin1String("customer")) {
            for (QLineEdit* e : pos->findChildren<QLineEdit*>())
                if (e->placeholderText() == QLatin1String("Customer phone"))
                    QTest::keyClicks(e, amina.phone);
        } else if (state == QLatin1String("change")) {
            QVERIFY(showChangeReminder(pos));
        }
        for (QFrame* toast : w.findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
            delete toast;
        QTest::qWait(400); // the page's slide-in
        QCoreApplication::processEvents();
        QVERIFY(saveShotIfAsked(
            grabAsShown(&w),
            QStringLiteral("laptop-sale-screen-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-')));

        // The sale card: nothing of it scrolled away, and the controls a sale needs in view.
        auto* scroll = pos->findChild<QScrollArea*>(QStringLiteral("SaleCardScroll"));
        QVERIFY(scroll);
        if (state == QLatin1String("sale"))
            QVERIFY2(
                !scroll->verticalScrollBar()->isVisible(),
                qPrintable(QStringLiteral("the card scrolls by %1 px").arg(scroll->verticalScrollBar()->maximum())));
        QWidget* card = scroll->parentWidget();
        QList<const QWidget*> needed;
        for (const QPushButton* b : pos->findChildren<QPushButton*>()) {
            const QString text = b->text();
            if (text == QLatin1String("  Complete Sale (F9)") || text == QLatin1String("  Complete && Print Receipt")
                || (b->objectName() == QLatin1String("PayChipBtn") && b->isVisibleTo(pos)))
                needed << b;
        }
        qInfo("payment chips in the card: %d", int(needed.size()) - 2);
        for (const QLabel* l : pos->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Total Due") || l->text() == QLatin1String("Subtotal"))
                needed << l->parentWidget(); // the totals panel
        for (const QLineEdit* e : pos->findChildren<QLineEdit*>())
            if (e->toolTip().startsWith(QLatin1String("Cash tendered")))
                needed << e;
        QVERIFY(needed.size() >= 2 + 1 + 2 + 1);
        for (const QWidget* n : std::as_const(needed))
            QVERIFY2(shownWhole(n, &w), qPrintable(fitNamed(n)));
        QCOMPARE(firstCutControl(card), QString());

        if (sale) {
            // The cart: the line just added in view, the first 14 characters of its long name fit its
            // cell, and its tip holds the name whole.
            QTableView* cart = nullptr;
            for (QTableView* t : pos->findChildren<QTableView*>())
                if (t->model()->headerData(0, Qt::Horizontal).toString() == QLatin1String("Item"))
                    cart = t;
            QVERIFY(cart);
            const QModelIndex added = cart->model()->index(kFitNames.size() - 1, 0);
            QCOMPARE(added.data(Qt::DisplayRole).toString(), kFitLongName);
            QCOMPARE(added.data(Qt::ToolTipRole).toString(), kFitLongName);
            QVERIFY(cart->viewport()->rect().contains(cart->visualRect(added)));
            // As the style draws it: on one line, cut at its end where it does not fit.
            const shots::CellText shown = shots::cellText(cart, added);
            QVERIFY(!shown.wraps);
            const QString drawn = QFontMetrics(shown.font).elidedText(kFitLongName, Qt::ElideRight, shown.room.width());
            QVERIFY2(drawn.startsWith(kFitLongName.left(14)), qPrintable(drawn));
            qInfo("the cart shows \"%s\"", qPrintable(drawn));
        }

        // The sidebar: every entry in view, whole, without a scroll bar.
        auto* nav = w.findChild<SidebarNavItem*>()->parentWidget();
        auto* navScroll = qobject_cast<QScrollArea*>(nav->parentWidget()->parentWidget());
        QVERIFY(navScroll);
        QVERIFY2(
            !navScroll->verticalScrollBar()->isVisible(),
            qPrintable(QStringLiteral("the sidebar scrolls by %1 px").arg(navScroll->verticalScrollBar()->maximum())));
        const QStringList entries = WindowFixture::visibleEntryTitles(&w);
        QCOMPARE(entries.size(), 12);
        for (const SidebarNavItem* item : w.findChildren<SidebarNavItem*>()) {
            if (!item->isVisibleTo(&w))
                continue;
            QVERIFY2(shownWhole(item, &w), qPrintable(item->label()));
            QCOMPARE(item->displayedTitle(), item->label());
        }
        QCOMPARE(firstCutControl(navScroll->parentWidget()), QString());
    }

    // The cart stays a cart on a laptop: with any payment method chosen and the last sale's change
    // reminder shown, at least six lines of a longer cart are in view, with the totals, the payment
    // methods and both completion buttons.
    void laptopCartLines_data()
    {
        QTest::addColumn<QString>("method");
        for (const char* method : {"Cash", "M-Pesa Manual", "Card", "Bank Transfer", "Credit", "Split", "Wallet"})
            QTest::newRow(method) << QString::fromLatin1(method);
    }
    void laptopCartLines()
    {
        QFETCH(QString, method);
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        QList<InventoryItem> items;
        for (int i = 0; i < 8; ++i) {
            items << makeItem(WindowFixture::kTenantId, QString(), QStringLiteral("Line %1 ").arg(i + 1) + kFitNames.value(i % 5),
                              40, 100 + 10 * i);
            QVERIFY(f.store().upsertInventoryItem(items.last(), false));
        }
        MainWindow w(&f.whole(), nullptr, nullptr);
        PosPage* pos = showSaleScreenAsOnALaptop(w);
        QVERIFY(pos);
        for (const InventoryItem& item : items)
            QVERIFY(pos->addProductToCart(item, nullptr, QString()));
        pos->setPaymentMethod(method);
        QFrame* reminder = showChangeReminder(pos);
        QVERIFY(reminder);
        for (QFrame* toast : w.findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
            delete toast;
        QTest::qWait(400);
        QCoreApplication::processEvents();
        QVERIFY(saveShotIfAsked(grabAsShown(&w),
                                QStringLiteral("laptop-cart-lines-%1.png").arg(method).replace(u' ', u'-')));

        QTableView* cart = nullptr;
        for (QTableView* t : pos->findChildren<QTableView*>())
            if (t->model()->headerData(0, Qt::Horizontal).toString() == QLatin1String("Item"))
                cart = t;
        QVERIFY(cart);
        int whole = 0;
        for (int r = 0; r < cart->model()->rowCount(); ++r)
            whole += cart->viewport()->rect().contains(cart->visualRect(cart->model()->index(r, 0))) ? 1 : 0;
        qInfo("%d cart lines in view", whole);
        QVERIFY2(whole >= 6, qPrintable(QString::number(whole)));
        QVERIFY(shownWhole(reminder, &w));
        QVERIFY(shownWhole(cart, &w));
        QList<const QWidget*> needed;
        for (const QPushButton* b : pos->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("  Complete Sale (F9)") || b->text() == QLatin1String("  Complete && Print Receipt")
                || (b->objectName() == QLatin1String("PayChipBtn") && b->isVisibleTo(pos)))
                needed << b;
        for (const QLabel* l : pos->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Total Due"))
                needed << l->parentWidget();
        QVERIFY(needed.size() >= 2 + 5 + 1);
        for (const QWidget* n : std::as_const(needed))
            QVERIFY2(shownWhole(n, &w), qPrintable(fitNamed(n)));
        QCOMPARE(firstCutControl(pos), QString());
    }

    // The pages a shop's back office lives in, and the tables desk, on a laptop's screen: nothing cut
    // in width or height, no button outside the window, every column of a table in view.
    void laptopPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("tab"); // the segment chosen; empty: the page as it opens
        QTest::newRow("reports centre") << "reports" << "";
        QTest::newRow("chart of accounts") << "accounting" << "Chart of Accounts & Journals";
        QTest::newRow("staff page") << "staff" << "";
        QTest::newRow("staff roles") << "staff" << "Roles & Permissions";
        QTest::newRow("tables desk") << "pos" << "tables desk";
        QTest::newRow("industry hub") << "modules" << "";
        // Three modules in the sidebar under the hub, their long titles among them, and one of them
        // open in the window under its title in the top bar.
        QTest::newRow("industry modules in the sidebar") << "modules" << "in the sidebar";
        QTest::newRow("a module open in the window") << "modules" << "module open";
    }
    void laptopPages()
    {
        QFETCH(QString, page);
        QFETCH(QString, tab);
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        QVERIFY(f.checkedInToday());
        const bool hubModules = tab == QLatin1String("in the sidebar") || tab == QLatin1String("module open");
        if (hubModules) {
            QVERIFY(BusinessModuleCatalog::setEnterpriseVerticalsEnabled(&f.store(), true));
            QVERIFY(f.store().setSecret("active_hub_modules_" + f.store().currentTenantId(),
                                        R"(["pos_openHotelRoomFoliosDialog","documents_openPropertyRentRollDialog",)"
                                        R"("inventory_openScrapMetalWeighInDialog"])"));
        }
        MainWindow w(&f.whole(), nullptr, nullptr);
        showFitAsOnALaptop(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage(page));
        QTest::qWait(400); // the page's slide-in
        const QString shot = QStringLiteral("laptop-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QString cut = QStringLiteral("not shown");
        QString outside;
        QString column;
        QString offScreen;
        const auto look = [&](QWidget* shown) {
            // The window or dialog lies whole on the screen.
            const QRect screen = shown->screen()->availableGeometry();
            const QRect frame = shown->frameGeometry();
            if (!screen.contains(frame))
                offScreen = QStringLiteral("%1x%2 at %3,%4 on a %5x%6 screen")
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(screen.width())
                                .arg(screen.height());
            for (QFrame* toast : w.findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
                delete toast;
            settleShown(shown, 300);
            QVERIFY(saveShotIfAsked(grabAsShown(shown), shot));
            cut = firstCutControl(shown);
            outside = firstButtonOutside(shown);
            column = firstColumnOutside(shown);
        };
        if (tab == QLatin1String("tables desk")) {
            answerWhen<QDialog>([&](QDialog* d) {
                look(d);
                d->reject();
            });
            MainWindowTestAccess(w).posPage()->openHospitalityTabsDialog();
        } else if (tab == QLatin1String("module open")) {
            // Its long title shortened once in the top bar, whole in the tip.
            const QString title = QStringLiteral("Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)");
            QString shownTitle, tip;
            whenEmbedded(MainWindowTestAccess(w).moduleViewHost(), title, [&](QDialog* d) {
                QTRY_VERIFY(!MainWindowTestAccess(w).pageStack()->isFading());
                look(&w);
                shownTitle = MainWindowTestAccess(w).pageTitleLabel()->text();
                tip = MainWindowTestAccess(w).pageTitleLabel()->toolTip();
                d->reject();
            });
            SidebarNavItem* entry = MainWindowTestAccess(w).hubSubmenuItemsByKey().value("hub:inventory_openScrapMetalWeighInDialog");
            QVERIFY(entry);
            emit entry->clicked();
            QCOMPARE(shownTitle, title);
            QCOMPARE(tip, title);
        } else {
            if (!tab.isEmpty() && !hubModules) {
                bool chosen = false;
                for (SegmentedBar* bar : w.findChildren<SegmentedBar*>())
                    for (int i = 0; i < bar->segmentCount() && bar->isVisible(); ++i)
                        if (bar->segmentLabel(i) == tab) {
                            bar->setCurrentIndex(i);
                            chosen = true;
                        }
                QVERIFY2(chosen, qPrintable(tab));
            }
            look(&w);
        }
        QCOMPARE(offScreen, QString());
        QCOMPARE(cut, QString());
        QCOMPARE(outside, QString());
        QCOMPARE(column, QString());
    }

    // Every page of the window on a laptop's screen, and each tab of it: nothing cut, no state's code
    // and no stored time stamp where a shop reads words and its own time. The pages are the window's
    // own, so a page added later is looked at too.
    void everyPageWholeAndInWords()
    {
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        QVERIFY(f.checkedInToday());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        showFitAsOnALaptop(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList wrong;
        const auto look = [&](const QString& what) {
            for (QFrame* toast : w.findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
                delete toast;
            settleShown(&w, 300);
            QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("page-%1.png").arg(QString(what).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9&]+")), QStringLiteral("-")))));
            if (const QString cut = firstCutControl(&w); !cut.isEmpty())
                wrong << what + QStringLiteral(" cut: ") + cut;
            if (const QString code = firstCodeOrStampShown(&w); !code.isEmpty())
                wrong << what + QStringLiteral(" in code: ") + code;
        };
        const QStringList pages = a.pageIndexByKey().keys();
        QVERIFY(pages.size() > 8);
        for (const QString& page : pages) {
            if (page == QLatin1String("module_view"))
                continue;
            if (!w.switchToPage(page)) {
                wrong << page + QStringLiteral(" not shown");
                continue;
            }
            QTest::qWait(400); // the page's slide-in
            look(page);
            for (SegmentedBar* bar : a.pageStack()->currentWidget()->findChildren<SegmentedBar*>()) {
                for (int i = 1; i < bar->segmentCount() && bar->isVisible(); ++i) {
                    bar->setCurrentIndex(i);
                    look(page + u'-' + bar->segmentLabel(i));
                }
            }
        }
        for (const QString& found : std::as_const(wrong)) // each whole: the comparison shortens them
            qInfo("%s", qPrintable(found));
        QCOMPARE(wrong.join(u'|'), QString());
    }

    // A register's money box shows every digit: the register at its own size and at laptop size,
    // and its form over the window at laptop size (where the module view moves it into a popup).
    void registerMoneyBox_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("own size") << "own";
        QTest::newRow("1366 x 768") << "laptop";
        QTest::newRow("in the window") << "embedded";
    }
    void registerMoneyBox()
    {
        QFETCH(QString, how);
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        QVERIFY(f.store().upsertInventoryItem(
            makeItem(WindowFixture::kTenantId, QString(), "Marquee Tent 10x20m", 6, 2500), false));
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        showFitAsOnALaptop(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("inventory"));
        InventoryPage* page = a.inventoryPage();
        const QString title = QStringLiteral("Equipment Rental, Hire-Out & Security Deposit Ledger (RNT)");
        const QString shot = QStringLiteral("rentals-money-box-%1.png").arg(how);

        QString deposit;
        int room = 0;
        int needed = 0;
        QString cut = QStringLiteral("not shown");
        const auto measure = [&](QWidget* form, QWidget* shown) {
            QTest::qWait(150);
            for (QDoubleSpinBox* box : form->findChildren<QDoubleSpinBox*>()) {
                const auto* edit = box->findChild<QLineEdit*>();
                if (box->isVisible() && edit->text().endsWith(QLatin1String(" 5000.00"))) {
                    deposit = edit->text();
                    room = shots::editRoom(edit);
                    needed = edit->fontMetrics().horizontalAdvance(deposit);
                }
            }
            cut = firstCutControl(form);
            QVERIFY(saveShotIfAsked(grabAsShown(shown), shot));
        };
        if (how == QLatin1String("embedded")) {
            whenEmbedded(a.moduleViewHost(), title, [&](QDialog* d) {
                answerWhen<QDialog>(
                    [&](QDialog* popup) {
                        measure(popup, popup);
                        popup->reject();
                    },
                    d);
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->isVisible() && b->text().contains(QLatin1String("Check-Out Rental")))
                        b->click();
                d->reject();
            });
            w.launchEmbeddedModule(
                "rentals", title, [page] { page->openEquipmentRentalsDialog(); }, false);
        } else {
            answerWhen<QDialog>([&](QDialog* d) {
                if (how == QLatin1String("laptop"))
                    d->resize(kFitLaptop);
                measure(d, d);
                d->reject();
            });
            page->openEquipmentRentalsDialog();
        }
        QCOMPARE(deposit, QStringLiteral("KES 5000.00"));
        QVERIFY2(room >= needed, qPrintable(QStringLiteral("%1 px for %2 px of text").arg(room).arg(needed)));
        QCOMPARE(cut, QString());
    }
};

ZUVENIKA_TEST_MAIN(TstWindowFit)
#include "tst_windowfit.moc"

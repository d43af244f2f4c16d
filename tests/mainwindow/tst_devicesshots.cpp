// The devices page as a user sees it in the window, at the window's own size and at 1366 x 768:
// the displays and queue tab with three tickets (one calling), and the network tab in host mode
// with two terminals, for the owner and for a view-only role. Nothing shown is cut short and no
// button lies outside the window. The pictures are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "MainWindowTestAccess.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/LanTerminalRecord.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SegmentedBar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

void fillQueueAndTerminals(WindowFixture& f)
{
    VaultDatabase* db = &f.store();
    EdgeEcosystemStore::issueQueueTicket(db, QStringLiteral("Cashier & Payments"), QStringLiteral("Mary Njeri"));
    EdgeEcosystemStore::issueQueueTicket(db, QStringLiteral("Workshop & Service Bay"), QStringLiteral("KDA 482P"));
    EdgeEcosystemStore::issueQueueTicket(db, QStringLiteral("Pharmacy & Lab"), QString());
    EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("Counter 2"), QString(), nullptr);
    QJsonArray terminals;
    terminals.append(lanTerminalToJson(LanTerminalRecord{"front-Counter 2", "front", "Counter 2", "Till Two", "cashier",
                                                         "192.168.1.31", "approved", "2026-03-10T09:12:00", 12}));
    terminals.append(lanTerminalToJson(LanTerminalRecord{"bay-Workshop", "bay-laptop", "Workshop", "Otieno", "mechanic",
                                                         "192.168.1.44", "revoked", "2026-03-10T08:40:00", 0}));
    f.store().setSecret(QStringLiteral("edge_lan_terminals"),
                        QString::fromUtf8(QJsonDocument(terminals).toJson(QJsonDocument::Compact)));
}

} // namespace

class TstDevicesShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void tabsAsShown_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("laptop");
        for (const char* who : {"owner", "view-only"})
            for (int tab : {3, 4})
                for (bool laptop : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1-%2-%3")
                                                 .arg(QLatin1String(who), tab == 3 ? "displays" : "network",
                                                      laptop ? "1366x768" : "own-size")))
                        << QString::fromLatin1(who) << tab << laptop;
    }
    void tabsAsShown()
    {
        QFETCH(QString, who);
        QFETCH(int, tab);
        QFETCH(bool, laptop);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        fillQueueAndTerminals(f);
        if (who == QLatin1String("view-only"))
            QVERIFY(f.operateWith({{QStringLiteral("devices"), 1}, {QStringLiteral("dashboard"), 2}}));
        MainWindow w(&f.store(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        if (laptop)
            w.resize(1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage(QStringLiteral("devices")));
        DevicesEcosystemPage* page = a.devicesPage();
        page->openSection(tab);
        QCOMPARE(page->findChild<SegmentedBar*>()->currentIndex(), tab);
        QTest::qWait(400); // the page's fade and its first paint
        WindowFixture::clearToasts(&w);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("devices-%1.png").arg(QTest::currentDataTag())));
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
        QCOMPARE(firstButtonOutside(&w), QString());
        // The tab's end, scrolled to.
        auto* scroll = qobject_cast<QScrollArea*>(page->findChild<QStackedWidget*>()->currentWidget());
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QTest::qWait(100);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("devices-%1-end.png").arg(QTest::currentDataTag())));
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
    }
};

ZUVENIKA_TEST_MAIN(TstDevicesShots)
#include "tst_devicesshots.moc"

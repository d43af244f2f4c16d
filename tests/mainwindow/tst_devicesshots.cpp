// The devices page as a user sees it in the window, at the window's own size and at 1366 x 768:
// the displays and queue tab with three tickets (one calling), and the network tab in host mode
// with two terminals, for the owner and for a view-only role; the capture tab with five captures,
// the cameras tab previewing a stand-in camera's picture, and the sensor tab with one alert. Nothing shown is cut short and no
// button lies outside the window. The network tab also as the LAN server stands when it does not
// listen where the links were handed out: switched off, every port of its range taken, moved to
// another port. The pictures are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "FreeLoopbackPorts.h"
#include "LoopbackHttpServer.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "services/edge/CameraDevice.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/IoTSensorRecord.h"
#include "services/edge/LanTerminalRecord.h"
#include "services/edge/RovezCaptureParser.h"
#include "services/lan/LanSyncServer.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SegmentedBar.h"
#include "store/VaultDatabase.h"

#include <QBuffer>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTableWidget>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTcpServer>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Writes the records straight into the database, so it has to run before the window is built for
// the page to open with them. Both the displays tab and the network tab draw on what is put in
// here.
void fillQueueAndTerminals(WindowFixture& f)
{
    VaultDatabase* db = &f.whole();
    EdgeEcosystemStore::issueQueueTicket(db, QStringLiteral("Cashier & Payments"), QStringLiteral("Mary Njeri"));
    EdgeEcosystemStore::issueQueueTicket(db, QStringLiteral("Workshop & Service Bay"), QStringLiteral("KDA 482P"));
    // A ticket without a customer name, so the list is also seen with that text empty.
    EdgeEcosystemStore::issueQueueTicket(db, QStringLiteral("Pharmacy & Lab"), QString());
    // Comes after the three tickets are issued, as there would be no waiting ticket to call before
    // that.
    EdgeEcosystemStore::callNextQueueTicket(db, QStringLiteral("Counter 2"), QString(), nullptr);
    // One approved and one revoked terminal, so both states are in the same picture. The values
    // are given by position and must keep the order of the record's fields.
    QJsonArray terminals;
    terminals.append(lanTerminalToJson(LanTerminalRecord{"front-Counter 2", "front", "Counter 2", "Till Two", "cashier",
                                                         "192.168.1.31", "approved", "2026-03-10T09:12:00", 12}));
    terminals.append(lanTerminalToJson(LanTerminalRecord{"bay-Workshop", "bay-laptop", "Workshop", "Otieno", "mechanic",
                                                         "192.168.1.44", "revoked", "2026-03-10T08:40:00", 0}));
    f.store().setSecret(QStringLiteral("edge_lan_terminals"),
                        QString::fromUtf8(QJsonDocument(terminals).toJson(QJsonDocument::Compact)));
}

void fillCapturesCamerasAndSensors(WindowFixture& f, const QString& cameraUrl)
{
    VaultDatabase* db = &f.whole();
    // Pairs of capture type and captured text. The receipt and the card carry line breaks, so
    // entries of several lines are shown next to entries of one.
    const std::pair<const char*, const char*> captures[] = {
        {"plate", "Vehicle detected: KDK 482P"},
        {"barcode", "6001234567890"},
        {"receipt", "SAMPLE SUPERMARKET LTD\nM-Pesa Ref UB84K9X2M1\nTOTAL KES 3,450.00"},
        {"id_card", "FULL NAMES: SAMPLE CARD HOLDER\nID NUMBER: 10203040"},
        {"plate", "KDA 120B at the gate"},
    };
    for (const auto& [type, text] : captures)
        EdgeEcosystemStore::appendCaptureEvent(db, RovezCaptureParser::buildCaptureEvent(QString::fromLatin1(type),
                                                                                         QString::fromUtf8(text), {},
                                                                                         {}, "Phone Companion"));
    CameraDevice gate;
    gate.name = QStringLiteral("Main Gate ANPR");
    gate.url = cameraUrl;
    gate.last_plate = QStringLiteral("KDK 482P");
    EdgeEcosystemStore::saveCamera(db, gate);
    CameraDevice till;
    till.name = QStringLiteral("Till Counter");
    till.role = QStringLiteral("pos_counter");
    till.protocol = QStringLiteral("rtsp");
    till.url = QStringLiteral("rtsp://192.168.1.51/stream1");
    EdgeEcosystemStore::saveCamera(db, till);
    // The two numbers after the address are the lower and upper limit. 9.4 lies above 2 to 8 and
    // makes the one alert; the scale has no limits, so 12.35 raises none; 640 lies between 200 and
    // 5000.
    EdgeEcosystemStore::ingestIoTReading(db, "FRIDGE-01", "Vaccine Fridge", "temperature", 9.4, "°C", "192.168.1.70", 2,
                                         8, true);
    EdgeEcosystemStore::ingestIoTReading(db, "SCALE-02", "Butchery Scale", "weight_scale", 12.35, "kg", "192.168.1.71",
                                         IoTSensorRecord::kNoMinimum, IoTSensorRecord::kNoMaximum, true);
    EdgeEcosystemStore::ingestIoTReading(db, "TANK-03", "Diesel Tank", "fuel_tank", 640, "L", "192.168.1.72", 200,
                                         5000, true);
}

// What the stand-in camera sends: a gate scene of its own making.
QByteArray gatePicture()
{
    // A format without transparency, which JPEG could not store. The yellow plate is 200 wide from
    // x = 220, so its middle is at 320, half of the picture's 640.
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(QColor(QStringLiteral("#334155")));
    QPainter p(&image);
    p.fillRect(QRect(0, 240, 640, 120), QColor(QStringLiteral("#1E293B")));
    p.fillRect(QRect(220, 150, 200, 60), QColor(QStringLiteral("#FACC15")));
    p.setPen(Qt::black);
    QFont font = p.font();
    // Set in pixels and not in points, so the text fills the plate the same way whatever the
    // screen's resolution.
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(220, 150, 200, 60), Qt::AlignCenter, QStringLiteral("KDK 482P"));
    // Painting is ended before the image is saved, so the painter no longer holds the image when
    // it is read.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Shows the window (at 1366 x 768 for a laptop, else at its own size) on the devices page at that
// tab; null when the window or the page did not come up.
DevicesEcosystemPage* showDevicesTab(MainWindow& w, bool laptop, int tab)
{
    // Resized before it is shown, so the page is laid out once, at the size being tested.
    if (laptop)
        w.resize(1366, 768);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !w.switchToPage(QStringLiteral("devices")))
        return nullptr;
    // The page can be null even after the switch worked. The tab is opened when there is a page,
    // and otherwise the null goes back for the caller's check to report.
    DevicesEcosystemPage* page = MainWindowTestAccess(w).devicesPage();
    if (page)
        page->openSection(tab);
    return page;
}

} // namespace

class TstDevicesShots : public QObject
{
    Q_OBJECT

private slots:
    // The theme is in place before the first window, so the widths and heights measured in all
    // tests come from the same style.
    void initTestCase() { Theme::apply(*qApp, false); }

    void tabsAsShown_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("laptop");
        // Two users, two tabs and two sizes make eight rows, with tags such as
        // view-only-network-1366x768. Tab 3 is the displays and queue tab, tab 4 the network tab;
        // the numbers are positions in the segmented bar.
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
        // Filled in before the role is switched and the window built, so owner and view-only role
        // are shown the same tickets and terminals.
        fillQueueAndTerminals(f);
        // The role is switched before the window exists, so the page comes up under it and does
        // not have to change while open.
        if (who == QLatin1String("view-only"))
            QVERIFY(f.operateWith({{QStringLiteral("devices"), 1}, {QStringLiteral("dashboard"), 2}}));
        MainWindow w(&f.whole(), nullptr, nullptr);
        DevicesEcosystemPage* page = showDevicesTab(w, laptop, tab);
        QVERIFY(page);
        // Makes sure the wanted tab is really open; otherwise the checks below could pass on a
        // different one.
        QCOMPARE(page->findChild<SegmentedBar*>()->currentIndex(), tab);
        QTest::qWait(400); // the page's fade and its first paint
        WindowFixture::clearToasts(&w);
        // Saved before the cut-text check, so a failing row still leaves a picture to look at.
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("devices-%1.png").arg(QTest::currentDataTag())));
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
        // Measured against the whole window, where the line above looks at the page's own
        // controls.
        QCOMPARE(firstButtonOutside(&w), QString());
        // The tab's end, scrolled to.
        auto* scroll = qobject_cast<QScrollArea*>(page->findChild<QStackedWidget*>()->currentWidget());
        QVERIFY(scroll);
        // A visible horizontal bar would mean that the tab's content is wider than the window.
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        // The bar's maximum is the last scroll position, so this brings the bottom of the tab into
        // view whatever its height. The cut-text check is then repeated on what was out of sight
        // before.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QTest::qWait(100);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("devices-%1-end.png").arg(QTest::currentDataTag())));
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
    }

    // The line over the tabs and the host status as the server stands, on the network tab.
    void serverStatesAsShown_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("laptop");
        QTest::addColumn<QString>("status"); // how the host status begins
        // Three states at two sizes give six rows. The third column holds just the start of the
        // status text, as what follows it, such as an address or a port, may differ from run to
        // run.
        for (const char* state : {"switched-off", "every-port-taken", "moved"})
            for (bool laptop : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(state),
                                                                     laptop ? "1366x768" : "own-size")))
                    << QString::fromLatin1(state) << laptop
                    << (QLatin1String(state) == QLatin1String("switched-off") ? "OFFLINE · "
                        : QLatin1String(state) == QLatin1String("moved")      ? "ONLINE · "
                                                                              : "NOT LISTENING · ");
    }
    // Sets the ports up before the window is built, because the server must meet the switched-off
    // setting or the taken ports when it starts.
    void serverStatesAsShown()
    {
        QFETCH(QString, state);
        QFETCH(bool, laptop);
        QFETCH(QString, status);
        // Looks for a run of free ports as long as the range the server tries, so the result does
        // not depend on what else listens on the machine. Zero means that no run was found, and
        // the test stops there.
        const quint16 first = FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried);
        QVERIFY(first);
        LanSyncServer::setFirstPort(first);
        // Puts the first port back on every way out, a failed check included, so later rows and
        // tests do not inherit it. Being declared before the fixture and the window, it runs after
        // both are destroyed.
        const auto endPorts = qScopeGuard([] { LanSyncServer::setFirstPort(std::nullopt); });
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        fillQueueAndTerminals(f);
        // A port stays taken as long as its QTcpServer lives, so the servers are kept until the
        // end of the test. They are held by pointer because a QTcpServer can be neither copied nor
        // moved.
        std::vector<std::unique_ptr<QTcpServer>> taken;
        // Gives false when the port could not be had, and the checks around the calls then stop
        // the test, since the state to be shown would not be real.
        auto take = [&](quint16 port) {
            taken.push_back(std::make_unique<QTcpServer>());
            return taken.back()->listen(QHostAddress(QHostAddress::LocalHost), port);
        };
        if (state == QLatin1String("switched-off"))
            EdgeEcosystemStore::setHostServerEnabled(&f.whole(), false);
        // Takes the whole range from first to first + kPortsTried - 1, which leaves the server
        // nowhere to listen.
        if (state == QLatin1String("every-port-taken"))
            for (int i = 0; i < LanSyncServer::kPortsTried; ++i)
                QVERIFY(take(quint16(first + i)));
        // The kept port is one the server cannot have. With first = 40000, 40002 is stored and
        // taken while its neighbours stay free, so the server comes up on another port and the
        // status begins with ONLINE. first + 2 lies inside the free run as long as kPortsTried is
        // at least 3.
        if (state == QLatin1String("moved")) {
            QVERIFY(f.store().setSecret(QLatin1String(LanSyncServer::kKeptPortSetting), QString::number(first + 2)));
            QVERIFY(take(quint16(first + 2)));
        }
        MainWindow w(&f.whole(), nullptr, nullptr);
        DevicesEcosystemPage* page = showDevicesTab(w, laptop, 4);
        QVERIFY(page);
        QTest::qWait(400);
        WindowFixture::clearToasts(&w);
        // Found by its object name, not by its text, which differs with the state. The notice has
        // to be visible in all three states.
        QLabel* notice = page->findChild<QLabel*>(QStringLiteral("LanNotice"));
        QVERIFY(notice && notice->isVisible());
        // The page has many labels, some on tabs that are hidden, so a label counts when it is
        // visible and begins with the expected status.
        bool statusShown = false;
        for (QLabel* l : page->findChildren<QLabel*>())
            statusShown = statusShown || (l->isVisible() && l->text().startsWith(status));
        QVERIFY(statusShown);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("devices-server-%1.png").arg(QTest::currentDataTag())));
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
        QCOMPARE(firstButtonOutside(&w), QString());
    }

    void deviceTabsAsShown_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("laptop");
        // Indexed by the tab number, so the names must stay in the order of tabs 0, 1 and 2.
        const char* names[] = {"capture", "cameras", "sensors"};
        for (int tab : {0, 1, 2})
            for (bool laptop : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("owner-%1-%2")
                                             .arg(QLatin1String(names[tab]), laptop ? "1366x768" : "own-size")))
                    << tab << laptop;
    }
    void deviceTabsAsShown()
    {
        QFETCH(int, tab);
        QFETCH(bool, laptop);
        LoopbackHttpServer camera;
        // The picture is set before the server listens, and the server listens before its address
        // is written into the camera record. It is declared first, so it outlives the window that
        // asks it for the picture.
        camera.setReply(QStringLiteral("/snapshot.jpg"), LoopbackHttpServer::Reply::raw(200, gatePicture(), "image/jpeg"));
        QVERIFY(camera.listen());
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        fillCapturesCamerasAndSensors(f, camera.baseUrl() + QStringLiteral("/snapshot.jpg"));
        MainWindow w(&f.whole(), nullptr, nullptr);
        DevicesEcosystemPage* page = showDevicesTab(w, laptop, tab);
        QVERIFY(page);
        QTest::qWait(400);
        if (tab == 1) {
            // Searched inside the open tab, because a search over the whole page could return the
            // table of another tab. Its two rows are the two saved cameras.
            auto* table = page->findChild<QStackedWidget*>()->currentWidget()->findChild<QTableWidget*>();
            QVERIFY(table && table->rowCount() == 2);
            QPushButton* preview = nullptr;
            for (QPushButton* b : table->cellWidget(0, 5)->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Preview"))
                    preview = b;
            QVERIFY(preview);
            preview->click();
            // The count rises when the request arrives, not when the picture is on screen, so a
            // further 300 ms leave time for it to be drawn.
            QTRY_VERIFY(camera.requestCount(QStringLiteral("/snapshot.jpg")) == 1);
            QTest::qWait(300);
        }
        WindowFixture::clearToasts(&w);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("devices-%1.png").arg(QTest::currentDataTag())));
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
        QCOMPARE(firstButtonOutside(&w), QString());
        // A tab that scrolls: its end too (the cameras tab's preview under the table on a laptop).
        auto* scroll = qobject_cast<QScrollArea*>(page->findChild<QStackedWidget*>()->currentWidget());
        // A tab that is not a scroll area has no end to scroll to, so the row is complete here and
        // passes.
        if (!scroll)
            return;
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QTest::qWait(100);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("devices-%1-end.png").arg(QTest::currentDataTag())));
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
    }

    // The title is how the dialog is recognised when it opens, so it must match the dialog's own
    // title; otherwise the handler would not run and the first comparison would fail.
    void deviceDialogsAsShown_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("title");
        QTest::newRow("add-camera") << 1 << "Add IP / RTSP / USB Camera";
        QTest::newRow("sensor-reading") << 2 << "Add / Simulate IoT Sensor Reading";
    }
    void deviceDialogsAsShown()
    {
        QFETCH(int, tab);
        QFETCH(QString, title);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        MainWindow w(&f.whole(), nullptr, nullptr);
        // Shown at 1366 x 768 in both rows, the smaller and so the stricter of the sizes used
        // here.
        DevicesEcosystemPage* page = showDevicesTab(w, true, tab);
        QVERIFY(page);
        // Both start at a failing value, so a dialog that did not appear fails the test even
        // though no handler ran.
        QString cut = QStringLiteral("never shown");
        bool inside = false;
        // In place before the dialog is opened, since the opening call below returns once the
        // dialog has been rejected here.
        whenModalTitled(&w, title, [&](QDialog* d) {
            QTest::qWait(200);
            QVERIFY(saveShotIfAsked(grabAsShown(d), QStringLiteral("devices-dialog-%1.png").arg(QTest::currentDataTag())));
            cut = firstCutControl(d);
            // Tests the dialog's centre and not its whole frame: it has to lie over the window,
            // but may reach past the window's edge.
            inside = w.frameGeometry().contains(d->frameGeometry().center());
            d->reject();
        });
        if (tab == 1)
            page->openAddCameraModal();
        else
            page->openAddIoTReadingModal();
        QCOMPARE(cut, QString());
        QVERIFY(inside);
    }
};

// As Q_OBJECT is used in a .cpp file, the .moc file is included after the class, so that the test
// slots can be found and run by name.
ZUVENIKA_TEST_MAIN(TstDevicesShots)
#include "tst_devicesshots.moc"

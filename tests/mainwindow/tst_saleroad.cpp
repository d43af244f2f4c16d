// The road of one sale through the real window: a cashier at the till of a shop signed in to the
// cloud, two scans from the scanner, F9, cash with a quick note; one paid receipt with the totals
// shown, stock down, the outbox entries pushed once, the draft gone, the receipt with the drawer
// kick on the raw printer, the change banner and the confirmation.
#include "TestRegistry.h"
#include "CloudEngine.h"
#include "MainWindowTestAccess.h"
#include "RawPrinterListener.h"
#include "RecordBuilders.h"
#include "WindowFixture.h"

#include "dialogs/pos/CashTenderedDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/pos/PosPage.h"
#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "store/documents/FinancialDocument.h"
#include "store/sales/PosCartItem.h"
#include "store/outbox/SyncOutboxEntry.h"
#include "store/VaultDatabase.h"

#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstSaleRoad : public QObject
{
    Q_OBJECT

private slots:
    void oneSaleFromScanToReceipt()
    {
        WindowFixture f;
        // A till that sells is past the first-launch wizard. A wizard opening on its start-up timer
        // would come at whatever point of the road the machine's load put it, and once closed it
        // would leave the window without the activation its F9 shortcut needs.
        QVERIFY(f.openPastTheWizard());
        // Checked in today too: the start-up check-in opens 380 ms after the window, which a loaded
        // machine reaches before F9, and closing it leaves the window as the wizard would.
        QVERIFY(f.checkedInToday());
        VaultDatabase& db = f.whole();
        InventoryItem sugar = makeItem(WindowFixture::kTenantId, QString(), "Sugar 1kg", 40, 180);
        sugar.barcode = "5012345678900";
        InventoryItem milk = makeItem(WindowFixture::kTenantId, QString(), "Milk 500ml", 40, 65);
        milk.sku = "6161";
        QVERIFY(db.upsertInventoryItem(sugar, false) && db.upsertInventoryItem(milk, false));
        QVERIFY(!f.handTo("Brian Otieno", "Cashier").isEmpty());
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());
        HardwareRoleConfig hardware;
        hardware.receipt_printer_uri = printer.uri();
        QVERIFY(db.setSecret("pos_hardware_config", hardware.toStoredJson()));
        CloudEngine cloud;
        QVERIFY(cloud.start(db));

        MainWindow w(&db, cloud.api.get(), cloud.engine.get());
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Every window that takes the activation on the way to F9, for the message if one keeps it.
        QStringList activations;
        connect(qApp, &QGuiApplication::focusWindowChanged, &w, [&](QWindow* win) {
            QString name = QStringLiteral("none");
            for (QWidget* top : QApplication::topLevelWidgets())
                if (win && top->windowHandle() == win)
                    name = QStringLiteral("%1 \"%2\"").arg(top->metaObject()->className(), top->windowTitle());
            activations << name;
        });
        QVERIFY(cloud.settle());
        const int pendingBefore = db.pendingOutboxCount(WindowFixture::kTenantId);

        emit a.hardware()->barcodeScanned("5012345678900");
        emit a.hardware()->barcodeScanned("6161");
        QCOMPARE(a.currentPageKey(), QStringLiteral("pos"));
        // (180 + 65) and 16 % tax, as the totals show it.
        QCOMPARE(a.posPage()->currentCartGrandTotal(), 284.2);
        bool shown = false;
        for (QLabel* l : a.posPage()->findChildren<QLabel*>())
            shown |= l->isVisible() && l->text() == QLatin1String("KES 284.20");
        QVERIFY(shown);

        double note = 0;
        bool dialogShown = false;
        auto* watch = new QTimer(&w);
        watch->setInterval(10);
        connect(watch, &QTimer::timeout, watch, [&] {
            auto* d = qobject_cast<CashTenderedDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            watch->stop();
            dialogShown = true;
            QPushButton* quick = d->findChildren<QPushButton*>("CashQuickNote").value(1);
            quick->click();
            note = d->tendered();
            d->findChild<QPushButton*>("AccentBtn")->click();
        });
        watch->start();
        WindowFixture::clearToasts(&w);
        QWidget* active = QApplication::activeWindow();
        QVERIFY2(w.isActiveWindow(), qPrintable(QStringLiteral("active: %1 \"%2\" \"%3\"; activated on the way: %4")
                                                     .arg(active ? active->metaObject()->className() : "none",
                                                          active ? active->objectName() : QString(),
                                                          active ? active->windowTitle() : QString(),
                                                          activations.join(QStringLiteral(", ")))));
        QTest::keyClick(&w, Qt::Key_F9);
        QVERIFY(dialogShown);
        QVERIFY(note > 284.2);

        const QList<FinancialDocument> docs = db.getDocuments(WindowFixture::kTenantId, QString());
        QCOMPARE(docs.size(), 1);
        const FinancialDocument sale = docs.first();
        QCOMPARE(sale.doc_type, QStringLiteral("receipt"));
        QCOMPARE(sale.status, QStringLiteral("paid"));
        QCOMPARE(sale.grand_total, 284.2);
        QCOMPARE(sale.line_items.size(), 2);
        const QJsonObject meta = QJsonDocument::fromJson(sale.metadata.toUtf8()).object();
        QCOMPARE(meta.value("cash_tendered").toDouble(), note);
        QCOMPARE(meta.value("change_due").toDouble(), std::round((note - 284.2) * 100) / 100);

        InventoryItem now;
        QVERIFY(db.findInventoryItem(WindowFixture::kTenantId, sugar.id, &now));
        QCOMPARE(now.stock_qty, 39.0);
        QVERIFY(db.findInventoryItem(WindowFixture::kTenantId, milk.id, &now));
        QCOMPARE(now.stock_qty, 39.0);

        QStringList queued;
        for (const SyncOutboxEntry& e : db.getOutboxEntries(WindowFixture::kTenantId, false))
            if (e.entity_id == sale.id || e.entity_id == sugar.id || e.entity_id == milk.id)
                queued << e.entity_type + u':'
                        + (e.entity_id == sale.id    ? QStringLiteral("sale")
                           : e.entity_id == sugar.id ? QStringLiteral("sugar")
                                                     : QStringLiteral("milk"));
        queued.sort();
        QCOMPARE(queued, (QStringList{"document:sale", "inventory_item:milk", "inventory_item:sugar"}));
        QString name, phone, method;
        QVERIFY(db.loadPosCartDraft(&name, &phone, &method).isEmpty());

        // One push, straight after the sale, carrying it.
        QCOMPARE(cloud.arrived(StandInCloud::kPush, 1), 1);
        bool pushedTheSale = false;
        for (const QJsonObject& m : cloud.cloud.pushedMutations())
            pushedTheSale |= m.value("entity_id").toString() == sale.id || m.value("local_id").toString() == sale.local_uuid;
        QVERIFY(pushedTheSale);
        // Confirmed by the cloud: nothing of the sale is left pending.
        const auto pendingOfTheSale = [&] {
            int n = 0;
            for (const SyncOutboxEntry& e : db.getOutboxEntries(WindowFixture::kTenantId, true))
                n += e.entity_id == sale.id ? 1 : 0;
            return n;
        };
        QTRY_COMPARE(pendingOfTheSale(), 0);
        QVERIFY(db.pendingOutboxCount(WindowFixture::kTenantId) <= pendingBefore);

        // The receipt went to the printer with the drawer kick in front of it.
        QVERIFY(printer.waitForJobs(1));
        QVERIFY(printer.jobs().first().contains(sale.doc_number.toLatin1()));
        QVERIFY(printer.jobs().first().contains(QByteArray("\x1B\x70\x00", 3)));

        const QString change = QLocale(QLocale::English).toString(note - 284.2, 'f', 2);
        const QString tendered = QLocale(QLocale::English).toString(note, 'f', 2);
        bool bannerRight = false;
        for (QLabel* l : w.findChild<QFrame*>("PosChangeBanner")->findChildren<QLabel*>())
            bannerRight |= l->text()
                == QStringLiteral("Last Sale (%1)  ·  Total: KES 284.20  ·  Tendered: KES %2  ·  GIVE CHANGE: KES %3")
                       .arg(sale.doc_number, tendered, change);
        QVERIFY(bannerRight);
        QVERIFY(w.findChild<QFrame*>("PosChangeBanner")->isVisible());
        const QStringList toast = WindowFixture::toastTexts(&w);
        QVERIFY2(toast.contains("Sale completed — " + sale.doc_number), qPrintable(toast.join(u'|')));
        QVERIFY2(toast.contains(QStringLiteral("Tendered: KES %1  ·  Change: KES %2  ·  Receipt printed on %3  ·  Cashbox opened")
                                    .arg(tendered, change, printer.uri())),
                 qPrintable(toast.join(u'|')));
    }
};

ZUVENIKA_TEST_MAIN(TstSaleRoad)
#include "tst_saleroad.moc"

// What the goods-in and kit registers offer when they may not write: a role below full stock
// access sees them view-only and writes nothing even when a button is reached; a stored list that
// cannot be read is reported, offers no writes and stays as it was.
#include "IntakeDriver.h"
#include "InventoryFixture.h"
#include "TestRegistry.h"

#include "store/families/stock/ProductKitBundle.h"
#include "store/families/warehouse/CustomerTradeInRecord.h"
#include "store/families/warehouse/OutgrowerProduceDelivery.h"
#include "store/families/warehouse/SupplierQcInspectionLot.h"

#include <QLineEdit>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstIntakeRights : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;
    InventoryItem rice;

    VaultCore& store() { return f->store(); }

    VaultDatabase& whole() { return f->whole(); }
    QString tenant() const { return InventoryFixture::kTenant; }

    void open(const QString& kind)
    {
        InventoryPage& page = f->page();
        if (kind == QLatin1String("qc"))
            page.openSupplierQcQuarantineDialog();
        else if (kind == QLatin1String("trade-in"))
            page.openCustomerTradeInDialog();
        else if (kind == QLatin1String("outgrower"))
            page.openOutgrowerProduceDialog();
        else
            page.openProductKitsDialog();
    }
    // One record of the register's own, so a row button shows where the register has them.
    void seed(const QString& kind)
    {
        if (kind == QLatin1String("qc")) {
            SupplierQcInspectionLot lot;
            lot.item_id = rice.id;
            lot.received_lot_qty = 10;
            QVERIFY(store().logQuarantineQcLot(tenant(), lot));
        } else if (kind == QLatin1String("kits")) {
            ProductKitBundle kit;
            kit.kit_name = "Rice Pack";
            kit.bundle_price = 150;
            ProductKitComponent c;
            c.item_id = rice.id;
            c.qty_per_kit = 1;
            kit.components = {c};
            QVERIFY(store().upsertProductKitBundle(tenant(), kit));
        }
    }
    int records(const QString& kind)
    {
        if (kind == QLatin1String("qc"))
            return int(store().getSupplierQcLots(tenant()).size());
        if (kind == QLatin1String("trade-in"))
            return int(store().getCustomerTradeIns(tenant()).size());
        if (kind == QLatin1String("outgrower"))
            return int(store().getOutgrowerProduceDeliveries(tenant()).size());
        return int(store().getProductKitBundles(tenant()).size());
    }
    // Fills what the action needs, so only the right or the stored list can stop it.
    static void fillForm(QDialog* d)
    {
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->placeholderText().contains(u'*') || e->placeholderText().startsWith("Traded-In")
                || e->placeholderText().startsWith("Kit /"))
                e->setText("Wanjiru Maize Hamper");
    }

    static void registers()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rowButtonColumn"); // -1: the register's rows carry none
        QTest::newRow("qc") << "qc" << "Place Delivery in Quarantine" << "supplier_qc_lots_" << 5;
        QTest::newRow("trade-in") << "trade-in" << "Complete Trade-In" << "customer_trade_ins_" << -1;
        QTest::newRow("outgrower") << "outgrower" << "Weigh && Pay Farmer" << "outgrower_produce_deliveries_" << -1;
        QTest::newRow("kits") << "kits" << "Save Product Kit Bundle" << "product_kit_bundles_" << 4;
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
        rice = f->item("Rice 2kg", 200);
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    // The newest number stored in the register's own list, or empty.
    QString newestNumber(const QString& kind)
    {
        if (kind == QLatin1String("qc"))
            return store().getSupplierQcLots(tenant()).front().qc_number;
        if (kind == QLatin1String("trade-in"))
            return store().getCustomerTradeIns(tenant()).front().trade_in_number;
        if (kind == QLatin1String("outgrower"))
            return store().getOutgrowerProduceDeliveries(tenant()).front().delivery_number;
        return store().getProductKitBundles(tenant()).front().kit_code;
    }

    // A list holding one record numbered 7: the next is 8, not the list's size plus one.
    void numbersNeverRepeat_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("qc") << "qc" << "Place Delivery in Quarantine" << "supplier_qc_lots_" << "qc_number" << "QC-";
        QTest::newRow("trade-in") << "trade-in" << "Complete Trade-In" << "customer_trade_ins_" << "trade_in_number"
                                  << "TRD-";
        QTest::newRow("outgrower") << "outgrower" << "Weigh && Pay Farmer" << "outgrower_produce_deliveries_"
                                   << "delivery_number" << "OUT-GRW-";
        QTest::newRow("kits") << "kits" << "Save Product Kit Bundle" << "product_kit_bundles_" << "kit_code" << "KIT-";
    }
    void numbersNeverRepeat()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QString, field);
        QFETCH(QString, prefix);
        const QString earlier = "[{\"id\":\"earlier\",\"" + field + "\":\"" + prefix + "0007\"}]";
        QVERIFY(store().setSecret(key + tenant(), earlier));
        QVERIFY(whileDialogShows([&] { open(kind); }, [&](QDialog* d) {
            QCOMPARE(rowCount(registerTable(d)), 1);
            fillForm(d);
            buttonWith(d, action)->click();
            QCOMPARE(rowCount(registerTable(d)), 2);
        }));
        QCOMPARE(newestNumber(kind), prefix + "0008");
    }

    void viewOnlyWritesNothing_data() { registers(); }
    void viewOnlyWritesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(int, rowButtonColumn);
        seed(kind);
        const int before = records(kind);
        QVERIFY(f->operateAs({{"inventory.stock_adjust", AccessLevel::ViewOnly}}));
        QVERIFY(whileDialogShows([&] { open(kind); }, [&](QDialog* d) {
            fillForm(d);
            QList<QPushButton*> writes{buttonWith(d, action)};
            if (rowButtonColumn >= 0)
                writes << rowButton(registerTable(d), 0, rowButtonColumn);
            for (QPushButton* b : writes) {
                QVERIFY(b);
                QVERIFY(!b->isEnabled());
                QCOMPARE(b->toolTip(), QStringLiteral("View-only access for your current role"));
                b->setEnabled(true);
                clearToastsOn(d);
                b->click();
                QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Restricted"));
            }
            QVERIFY(buttonWith(d, "Close")->isEnabled());
        }));
        QCOMPARE(records(kind), before);
        QCOMPARE(f->stored(rice.id).stock_qty, 50.0);
    }

    void unreadableListIsLeftAsItIs_data() { registers(); }
    void unreadableListIsLeftAsItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(QString, key);
        const QString stored = "[{\"id\":";
        QVERIFY(store().setSecret(key + tenant(), stored));
        QVERIFY(whileDialogShows(
            [&] { open(kind); },
            [&](QDialog* d) {
                QTRY_COMPARE(toastTextsOn(d),
                             (QStringList{"Records unreadable",
                                          "Stored records could not be read (" + key + "); nothing can be changed."}));
                QCOMPARE(rowCount(registerTable(d)), 0);
                QPushButton* write = buttonWith(d, action);
                QVERIFY(!write->isEnabled());
                // Reached anyway, the store refuses and the register says so.
                fillForm(d);
                write->setEnabled(true);
                clearToastsOn(d);
                write->click();
                QCOMPARE(toastTextsOn(d).size(), 2);
                QVERIFY(!toastTextsOn(d).value(0).contains("Saved"));
            }));
        QCOMPARE(store().getSecret(key + tenant()), stored);
        QCOMPARE(f->stored(rice.id).stock_qty, 50.0);
    }
};

ZUVENIKA_TEST_MAIN(TstIntakeRights)
#include "tst_intakerights.moc"

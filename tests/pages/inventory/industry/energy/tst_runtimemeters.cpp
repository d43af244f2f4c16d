// The runtime meter register on the real inventory page: the service figures a log's row shows.
#include "../EquipmentRegisterChecks.h"
#include "PayoutAnswers.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::crw;

class TstRuntimeMeters : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // A log's delta, burn rate and service status; "Service Now" posts the service as a paid
    // expense and moves the next service on.
    void aRuntimeLogShowsItsService_data()
    {
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("current");
        QTest::addColumn<bool>("serviceNow");
        QTest::addColumn<QStringList>("cells"); // delta, burn rate, status
        QTest::addColumn<bool>("overdue");
        QTest::newRow("equal readings") << 1000.0 << 1000.0 << false
                                        << QStringList{"+0.0 hrs (at 1000.0h)", "0.00 L/hr", "Next @ 1,250h"} << false;
        QTest::newRow("initial values") << 1000.0 << 1260.0 << false
                                        << QStringList{"+260.0 hrs (at 1260.0h)", "2.00 L/hr", "OVERDUE SERVICE!"} << true;
        QTest::newRow("at the service") << 1000.0 << 1250.0 << false
                                        << QStringList{"+250.0 hrs (at 1250.0h)", "2.08 L/hr", "OVERDUE SERVICE!"} << true;
        QTest::newRow("service now") << 1000.0 << 1260.0 << true
                                     << QStringList{"+260.0 hrs (at 1260.0h)", "2.00 L/hr", "Next @ 1,510h"} << false;
    }
    void aRuntimeLogShowsItsService()
    {
        QFETCH(double, previous);
        QFETCH(double, current);
        QFETCH(bool, serviceNow);
        QFETCH(QStringList, cells);
        QFETCH(bool, overdue);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(kCrwMeterTitle, f, [&](QDialog* d) {
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            QCOMPARE(boxes.size(), 3);
            inputs<QLineEdit>(d).value(0)->setText(QStringLiteral(" Perkins 60kVA Genset "));
            boxes[0]->setValue(previous);
            boxes[1]->setValue(current);
            d->findChild<QCheckBox*>()->setChecked(serviceNow);
            // The service paid now takes the M-Pesa till below 0.
            QCOMPARE(press(d), (QStringList{"Runtime Logged \u2014 GEN-HRS-0001",
                                            "Perkins 60kVA Genset"
                                                + (serviceNow ? PayoutAnswers::belowZero("M-Pesa / Mobile Money Till", -18000) : QString())}));
            QTableView* t = registerTable(d);
            QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3), cellText(t, 0, 4)}), cells);
            QCOMPARE(cellColour(t, 0, 4), overdue ? kCrwRed : kCrwGreen);
            // The equipment is cleared; the readings, the litres and the tick are kept.
            QCOMPARE(inputs<QLineEdit>(d).value(0)->text(), QString());
            QCOMPARE(boxes[1]->value(), current);
            QCOMPARE(boxes[2]->value(), 520.0);
            QCOMPARE(d->findChild<QCheckBox*>()->isChecked(), serviceNow);
        }, &InventoryPage::openEquipmentRuntimeMetersDialog);
        const QList<ExpenseBill> bills = f.store().getExpensesAndBills(InventoryFixture::kTenant, QString());
        QCOMPARE(bills.size(), serviceNow ? 1 : 0);
        const auto logs = faceOf<EnergyVault>(f.whole()).getEquipmentRuntimeMeterLogs(InventoryFixture::kTenant);
        QCOMPARE(logs.front().maintenance_expense_amount, serviceNow ? 18000.0 : 0.0);
        if (serviceNow) {
            QCOMPARE(bills.front().total_amount, 18000.0);
            QCOMPARE(logs.front().expense_ref_number, bills.front().ref_number);
        }
    }

    // A stored log whose next service is 0 or below is never overdue.
    void aLogWithoutAServiceIsNeverOverdue_data()
    {
        QTest::addColumn<double>("nextService");
        QTest::addColumn<QString>("status");
        QTest::newRow("0") << 0.0 << "Next @ 0h";
        QTest::newRow("-5") << -5.0 << "Next @ -5h";
    }
    void aLogWithoutAServiceIsNeverOverdue()
    {
        QFETCH(double, nextService);
        QFETCH(QString, status);
        InventoryFixture f;
        QVERIFY(f.open());
        EquipmentRuntimeMeterLog log;
        log.equipment_asset_name = QStringLiteral("Solar Pump #2");
        log.next_service_due_hours = nextService;
        QVERIFY(faceOf<EnergyVault>(f.whole()).recordEquipmentRuntimeMeterLog(InventoryFixture::kTenant, log, false,
                                                                              250, nullptr, nullptr));
        inRegister(kCrwMeterTitle, f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 4), status);
            QCOMPARE(cellColour(t, 0, 4), kCrwGreen);
        }, &InventoryPage::openEquipmentRuntimeMetersDialog);
    }
};

ZUVENIKA_TEST_MAIN(TstRuntimeMeters)
#include "tst_runtimemeters.moc"

// Equipment runtime logs: the readings checked, the hours and burn rate in the summary, and a
// service paid as a bill with the next service point at least 50 hours on.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"
#include "store/ledger/ExpenseBill.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

EquipmentRuntimeMeterLog logOf(double previous = 1000, double current = 1260)
{
    EquipmentRuntimeMeterLog l;
    l.equipment_asset_name = QStringLiteral("Perkins 60kVA Genset");
    l.previous_hour_meter = previous;
    l.current_hour_meter = current;
    return l;
}

} // namespace

class TstRuntimeMeters : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void readings_data()
    {
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("current");
        QTest::addColumn<bool>("logged");
        QTest::addColumn<QString>("summary");
        QTest::newRow("equal readings") << 1260.0 << 1260.0 << true
                                        << "Logged GEN-HRS-0001 (Perkins 60kVA Genset · +0.0 hrs · 0.00 L/hr)";
        QTest::newRow("260 hours on 520 litres") << 1000.0 << 1260.0 << true
                                                 << "Logged GEN-HRS-0001 (Perkins 60kVA Genset · +260.0 hrs · 2.00 L/hr)";
        QTest::newRow("a reading below the previous") << 1260.0 << 1259.0 << false << "";
    }
    void readings()
    {
        QFETCH(double, previous);
        QFETCH(double, current);
        QFETCH(bool, logged);
        QFETCH(QString, summary);
        EquipmentRuntimeMeterLog l = logOf(previous, current);
        QString error;
        QCOMPARE(faceOf<EnergyVault>(t->whole()).recordEquipmentRuntimeMeterLog("", l, false, 250, nullptr, &error), logged);
        if (!logged) {
            QCOMPARE(error, QStringLiteral("Enter equipment name and ensure current hour-meter >= previous reading."));
            QVERIFY(faceOf<EnergyVault>(t->whole()).getEquipmentRuntimeMeterLogs("").empty());
            return;
        }
        QCOMPARE(l.next_service_due_hours, 1250.0);
        QCOMPARE(summariesOf(db(), "equipment_runtime_logged"), QStringList{summary});
    }

    void service_data()
    {
        QTest::addColumn<bool>("serviced");
        QTest::addColumn<double>("interval");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("nextDue");
        QTest::addColumn<bool>("billed");
        QTest::newRow("interval 250") << true << 250.0 << 18000.0 << 1510.0 << true;
        QTest::newRow("interval 0 is 50") << true << 0.0 << 18000.0 << 1310.0 << true;
        QTest::newRow("a cost of 0.01 bills nothing") << true << 250.0 << 0.01 << 1510.0 << false;
        QTest::newRow("a cost without the flag") << false << 250.0 << 18000.0 << 1250.0 << false;
    }
    void service()
    {
        QFETCH(bool, serviced);
        QFETCH(double, interval);
        QFETCH(double, cost);
        QFETCH(double, nextDue);
        QFETCH(bool, billed);
        EquipmentRuntimeMeterLog l = logOf();
        l.maintenance_expense_amount = cost;
        ExpenseBill bill;
        QVERIFY(faceOf<EnergyVault>(t->whole()).recordEquipmentRuntimeMeterLog("", l, serviced, interval, &bill, nullptr));
        QCOMPARE(l.next_service_due_hours, nextDue);
        QCOMPARE(l.maintenance_expense_amount, cost);
        const QList<ExpenseBill> bills = db().getExpensesAndBills("t1", QString());
        QCOMPARE(bills.size(), billed ? 1 : 0);
        if (!billed) {
            QVERIFY(bill.id.isEmpty());
            QVERIFY(l.expense_ref_number.isEmpty());
            return;
        }
        QCOMPARE(bills.front().total_amount, cost);
        QCOMPARE(bills.front().expense_account_code, QStringLiteral("6300"));
        QCOMPARE(bills.front().paid_from_account_code, QStringLiteral("1020"));
        QCOMPARE(bills.front().vendor_name, QStringLiteral("Preventive Service — Perkins 60kVA Genset"));
        QCOMPARE(bills.front().notes, QStringLiteral("Preventive Oil/Filter Service GEN-HRS-0001 at 1260.0 hrs"));
        QCOMPARE(l.expense_ref_number, bills.front().ref_number);
    }

    // A service bill that cannot be saved logs nothing, so the log never names a bill that is not there.
    void aFailedBillChangesNothing()
    {
        QVERIFY(breakTable(t->dbPath(), "expenses_bills"));
        EquipmentRuntimeMeterLog l = logOf();
        l.maintenance_expense_amount = 18000;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<EnergyVault>(t->whole()).recordEquipmentRuntimeMeterLog("", l, true, 250, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the bill; nothing was changed."));
        QVERIFY(faceOf<EnergyVault>(t->whole()).getEquipmentRuntimeMeterLogs("").empty());
        QCOMPARE(changed.count(), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstRuntimeMeters)
#include "tst_runtimemeters.moc"

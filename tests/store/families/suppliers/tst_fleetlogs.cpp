// Fleet vehicle logs: the previous reading from the plate's own history, the fuel economy on the
// expense's notes, the expense paid from its method's account in the computed balances, the cost
// threshold, and an expense that cannot be saved.
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/suppliers/FleetVehicleLogEntry.h"
#include "store/ledger/ExpenseBill.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Each test logs entries through recordFleetVehicleLog, which fills the entry by reference and
// hands back the expense made for it. The logs and the bills are stored apart, so the tests read
// both, and the ledger balances show which account paid.
class TstFleetLogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // The payment method and previous reading are left unset, so a test sees how the store fills
    // them unless it sets them itself. A cost of 1000 keeps the entry above the cost threshold.
    FleetVehicleLogEntry entry(const QString& plate, double km, double litres = 0, double cost = 1000)
    {
        FleetVehicleLogEntry e;
        e.plate_number = plate;
        e.odometer_km = km;
        e.fuel_litres = litres;
        e.cost_amount = cost;
        return e;
    }
    // Fails the test when the entry is refused, but still returns to the caller, then with the
    // bill as the store left it.
    ExpenseBill logged(FleetVehicleLogEntry& e)
    {
        ExpenseBill bill;
        QString error;
        // QVERIFY2 leaves by a plain return, which does not compile in a function that returns a
        // bill; the lambda gives it a void body to leave.
        [&] { QVERIFY2(db().recordFleetVehicleLog("", e, &bill, &error), qPrintable(error)); }();
        return bill;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The plate's newest reading, skipping a newer entry without one and other plates.
    void economyFromHistory()
    {
        FleetVehicleLogEntry first = entry("KDA 123X", 10000);
        logged(first);
        // Newer than the 10000 reading but without one of its own. Taking it as the previous
        // reading would make the distance 10450 instead of 450.
        FleetVehicleLogEntry serviced = entry("kda 123x", 0);
        serviced.log_type = "service";
        logged(serviced);
        // The highest reading in the store belongs to another plate and must not be picked up.
        FleetVehicleLogEntry other = entry("KBZ 999A", 50000);
        logged(other);
        // Blanks and lower case are normalised before the history is searched, so this matches KDA
        // 123X: 10450 - 10000 = 450 km on 50 litres gives 9.0 km/L.
        FleetVehicleLogEntry fill = entry("  kda 123x ", 10450, 50, 8000);
        fill.vehicle_model = "Isuzu NPR";
        const ExpenseBill bill = logged(fill);
        QCOMPARE(fill.plate_number, QStringLiteral("KDA 123X"));
        QCOMPARE(fill.prev_odometer_km, 10000.0);
        // The number runs over all plates together, so the fourth entry is 0004 although it is
        // only the third of its plate.
        QCOMPARE(fill.log_number, QStringLiteral("FLT-0004"));
        QCOMPARE(bill.notes, QString::fromUtf8("FLT-0004 [FUEL] KDA 123X · 9.0 km/L"));
        // The model joins the vendor name when it is given; payment() below shows the name without
        // it.
        QCOMPARE(bill.vendor_name, QString::fromUtf8("Fleet — KDA 123X (Isuzu NPR)"));
        QCOMPARE(fill.expense_ref_number, bill.ref_number);
        QCOMPARE(db().getFleetVehicleLogs("").front().plate_number, QStringLiteral("KDA 123X"));
    }

    void economyText_data()
    {
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("litres");
        QTest::addColumn<QString>("notes");
        // The given 10200 wins over the stored 10000: 250 km on 50 litres is 5.0, where the
        // history would have given 9.0.
        QTest::newRow("a given previous reading stays")
            << 10200.0 << 10450.0 << 50.0 << "FLT-0002 [FUEL] KDA 1 · 5.0 km/L";
        // A previous reading of 0 means none was given, so the stored 10000 is used. 9000 lies
        // below it, and the economy is left out rather than shown as negative.
        QTest::newRow("reading below the previous") << 0.0 << 9000.0 << 50.0 << "FLT-0002 [FUEL] KDA 1";
        // There is a distance of 450 km, but nothing to divide it by.
        QTest::newRow("no litres") << 0.0 << 10450.0 << 0.0 << "FLT-0002 [FUEL] KDA 1";
    }
    void economyText()
    {
        QFETCH(double, previous);
        QFETCH(double, km);
        QFETCH(double, litres);
        // Provides the history and takes FLT-0001, which is why the expected notes start at
        // FLT-0002.
        FleetVehicleLogEntry first = entry("KDA 1", 10000);
        logged(first);
        FleetVehicleLogEntry e = entry("KDA 1", km, litres);
        e.prev_odometer_km = previous;
        QTEST(logged(e).notes, "notes");
    }

    // Without an earlier reading of the plate there is no distance, so no km/L on the bill.
    void aPlatesFirstEntryHasNoEconomy()
    {
        // Were the missing reading treated as 0, the bill would claim 45200 / 35, about 1291 km/L.
        FleetVehicleLogEntry first = entry("KDM 412T", 45200, 35, 6300);
        QCOMPARE(logged(first).notes, QStringLiteral("FLT-0001 [FUEL] KDM 412T"));
        QCOMPARE(first.prev_odometer_km, 0.0);
    }

    void payment_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("billMethod");
        QTest::addColumn<QString>("balances");
        QTest::newRow("M-Pesa") << "M-Pesa"
                                << "M-Pesa"
                                << "1020=-8000.00 6300=8000.00";
        // The default reaches the bill and the paying account but not the log, which keeps the
        // empty method as it was entered.
        QTest::newRow("empty is M-Pesa on the bill") << ""
                                                     << "M-Pesa"
                                                     << "1020=-8000.00 6300=8000.00";
        QTest::newRow("Cash") << "Cash"
                              << "Cash"
                              << "1000=-8000.00 6300=8000.00";
        // A method that is neither M-Pesa nor cash, such as this one, is paid from 1010.
        QTest::newRow("Fuel Card") << "Fuel Card"
                                   << "Fuel Card"
                                   << "1010=-8000.00 6300=8000.00";
    }
    void payment()
    {
        QFETCH(QString, method);
        FleetVehicleLogEntry e = entry("KDA 1", 100, 10, 8000);
        e.payment_method = method;
        const ExpenseBill bill = logged(e);
        QTEST(bill.payment_method, "billMethod");
        QCOMPARE(bill.status, QStringLiteral("paid"));
        QCOMPARE(bill.record_type, QStringLiteral("expense"));
        QCOMPARE(bill.expense_account_code, QStringLiteral("6300"));
        QCOMPARE(bill.expense_account_name, QStringLiteral("Transport, Delivery & Fuel"));
        QCOMPARE(bill.vendor_name, QString::fromUtf8("Fleet — KDA 1"));
        QCOMPARE(db().getFleetVehicleLogs("").front().payment_method, method);
        QTEST(nonZeroBalances(db(), "t1"), "balances");
    }

    void threshold_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<double>("cost");
        QTest::addColumn<bool>("taken");
        // The limit itself is refused: the cost has to be greater than 0.005, half a cent.
        QTest::newRow("0.005 refused") << "KDA 1" << 0.005 << false;
        QTest::newRow("0.006 taken") << "KDA 1" << 0.006 << true;
        // The cost is good here, so the refusal comes from the plate, which is empty once trimmed.
        QTest::newRow("blank plate") << "   " << 100.0 << false;
    }
    void threshold()
    {
        QFETCH(QString, plate);
        QFETCH(double, cost);
        QFETCH(bool, taken);
        // Odometer and litres are both 0, so the accepted row also shows that neither is required.
        FleetVehicleLogEntry e = entry(plate, 0, 0, cost);
        QString error;
        QCOMPARE(db().recordFleetVehicleLog("", e, nullptr, &error), taken);
        // An accepted entry leaves one log and one expense, a refused one neither; the two must
        // never part.
        QCOMPARE(db().getFleetVehicleLogs("").size(), std::size_t(taken ? 1 : 0));
        QCOMPARE(db().getExpensesAndBills("t1", "expense").size(), taken ? 1 : 0);
        if (!taken)
            QCOMPARE(error, QStringLiteral("Enter vehicle registration plate and positive fuel / maintenance cost."));
    }

    void failedExpenseChangesNothing()
    {
        // The trigger aborts every insert into expenses_bills and leaves other tables alone, so
        // the failure strikes at the bill.
        QVERIFY(RawSqlite(t->dbPath())
                    .exec("CREATE TRIGGER fault BEFORE INSERT ON expenses_bills BEGIN "
                          "SELECT RAISE(ABORT, 'fault'); END;"));
        FleetVehicleLogEntry e = entry("KDA 1", 100);
        ExpenseBill bill;
        QString error;
        QVERIFY(!db().recordFleetVehicleLog("", e, &bill, &error));
        QCOMPARE(error, QStringLiteral("Could not save the bill; nothing was changed."));
        // The caller's entry and bill stay blank too, so a failed call cannot leave a number that
        // belongs to no stored record.
        QVERIFY(e.log_number.isEmpty());
        QVERIFY(bill.id.isEmpty());
        // The logs are one stored value per tenant; empty means the list was not written ahead of
        // the failed bill.
        QVERIFY(db().getSecret("fleet_vehicle_logs_t1").isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFleetLogs)
#include "tst_fleetlogs.moc"

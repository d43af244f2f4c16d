// Utility sub-meter billing: the chain of readings per stall and meter kind, the invoice of the
// consumption and the standing charge, and the refusals.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/UtilitySubMeterReading.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets only the stall, the meter kind and the current value. The rate of 28.5 and the standing
// charge of 500 that the tests expect are set nowhere here, so a change of those defaults breaks
// the expected totals below.
UtilitySubMeterReading reading(const QString& stall, double current, const QString& type = "electricity_kwh")
{
    UtilitySubMeterReading r;
    r.sub_tenant_or_stall = stall;
    r.utility_type = type;
    r.current_reading = current;
    return r;
}

} // namespace

// QtTest runs init() and cleanup() around each test and each data row, so every row starts with an
// empty store and numbering from MTR-0001. Readings are recorded with an empty tenant id, which
// stands for the tenant opened in init(); the balances are then read back under "t1".
class TstSubMeters : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init() and cleanup(), since t is null outside them.
    VaultCore& db() { return t->store(); }
    // Counts the rows in the database file itself and not through the store, so refused() sees
    // what was really written.
    int documents() { return RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM documents").toInt(); }
    // Takes the reading by value, so the number, id and previous value the store fills in are lost
    // to the caller. Tests that check those fields call the store directly. A refusal only logs a
    // warning and returns a default document, so the comparison that follows is what fails.
    FinancialDocument bill(UtilitySubMeterReading r)
    {
        FinancialDocument inv;
        QString error;
        if (!db().recordAndBillUtilitySubMeter("", r, &inv, &error))
            qWarning("refused: %s", qPrintable(error));
        return inv;
    }

private slots:
    void init()
    {
        // The reading date comes from this clock: firstReading() sets no date and expects
        // 2025-06-10.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void firstReading()
    {
        UtilitySubMeterReading r = reading("Stall 12", 150);
        FinancialDocument inv;
        QString error;
        // The reading goes in by reference and comes back completed with its number, date and
        // invoice number, which the next lines check.
        QVERIFY2(db().recordAndBillUtilitySubMeter("", r, &inv, &error), qPrintable(error));
        QCOMPARE(r.reading_number, QStringLiteral("MTR-0001"));
        QCOMPARE(r.reading_date, QStringLiteral("2025-06-10"));
        QCOMPARE(r.invoice_doc_number, inv.doc_number);
        QCOMPARE(inv.doc_type, QStringLiteral("invoice"));
        QCOMPARE(inv.status, QStringLiteral("unpaid"));
        QCOMPARE(inv.customer_name, QStringLiteral("Stall 12"));
        // With no earlier reading the chain starts at 0, so 150 x 28.5 = 4275 for the consumption,
        // plus 500 standing charge, makes 4775.
        QCOMPARE(inv.grand_total, 4775.0);
        QCOMPARE(inv.subtotal, 4775.0);
        QCOMPARE(inv.tax_total, 0.0);
        QCOMPARE(inv.notes, QString::fromUtf8("Sub-Meter MTR-0001 (0.0 → 150.0 kWh)"));
        QCOMPARE(inv.line_items.size(), 2);
        QCOMPARE(inv.line_items[0].name, QStringLiteral("Metered Utility Consumption (MTR-0001)"));
        QCOMPARE(inv.line_items[0].unit, QStringLiteral("kWh"));
        QCOMPARE(inv.line_items[0].quantity, 150.0);
        QCOMPARE(inv.line_items[0].unit_price, 28.5);
        QCOMPARE(inv.line_items[0].tax_rate, 0.0);
        QCOMPARE(inv.line_items[1].name, QStringLiteral("Monthly Standing / Common-Area Service Charge"));
        QCOMPARE(inv.line_items[1].unit, QStringLiteral("mo"));
        QCOMPARE(inv.line_items[1].quantity, 1.0);
        QCOMPARE(inv.line_items[1].unit_price, 500.0);
        QCOMPARE(inv.line_items[1].tax_rate, 0.0);
        // Only two accounts move, each by the full 4775, because both lines carry a tax rate of 0.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1100=4775.00 4000=4775.00"));
    }

    void chain_data()
    {
        QTest::addColumn<QString>("stall");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("previous");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("total");
        // The stall is matched without regard to case or outer spaces, so the chain goes on from
        // 150: 230 - 150 = 80 units, billed 80 x 28.5 + 500 = 2780.
        QTest::newRow("same stall in another case, with spaces")
            << "  stall 12 " << "electricity_kwh" << 230.0 << 150.0 << "kWh" << 80 * 28.5 + 500;
        // The chain is keyed by stall and meter kind together. The electricity reading of 150 is
        // ignored, and all 40 units are billed.
        QTest::newRow("the stall's water meter starts its own chain")
            << "Stall 12" << "water_m3" << 40.0 << 0.0 << "m3" << 40 * 28.5 + 500;
        // 100 is below the stored 150. With no previous value given by the caller this is not
        // refused: the previous value becomes 0 and 100 units are billed, not -50.
        QTest::newRow("below the last stored: the whole reading")
            << "Stall 12" << "electricity_kwh" << 100.0 << 0.0 << "kWh" << 100 * 28.5 + 500;
        QTest::newRow("gas") << "Stall 12" << "gas_units" << 10.0 << 0.0 << "units" << 10 * 28.5 + 500;
    }
    void chain()
    {
        QFETCH(QString, stall);
        QFETCH(QString, type);
        QFETCH(double, current);
        QFETCH(double, previous);
        // Two readings are stored before the one under test. Stall 14 comes last with 900, so a
        // lookup that took the newest reading of any stall would give a wrong previous value.
        QCOMPARE(bill(reading("Stall 12", 150)).grand_total, 4775.0);
        QCOMPARE(bill(reading("Stall 14", 900)).grand_total, 900 * 28.5 + 500);
        UtilitySubMeterReading r = reading(stall, current, type);
        FinancialDocument inv;
        QString error;
        QVERIFY2(db().recordAndBillUtilitySubMeter("", r, &inv, &error), qPrintable(error));
        QCOMPARE(r.previous_reading, previous);
        // The numbers run in one series over all stalls and meter kinds, so the third reading is
        // MTR-0003 even where it starts a new chain.
        QCOMPARE(r.reading_number, QStringLiteral("MTR-0003"));
        QTEST(inv.line_items[0].unit, "unit");
        QCOMPARE(inv.line_items[0].quantity, current - previous);
        QTEST(inv.grand_total, "total");
        // The list is newest first, and the id the store gave is already in r.
        QCOMPARE(db().getUtilitySubMeterReadings("").front().id, r.id);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("stall");
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("standing");
        QTest::addColumn<QString>("text");
        const QString entry = "Enter sub-tenant/stall name and ensure current meter reading is >= previous reading.";
        QTest::newRow("no stall") << "  " << 0.0 << 10.0 << 500.0 << entry;
        // Here the caller gives the previous value itself, so 40 against 50 is refused. In chain()
        // the lower value is accepted because the caller gave none.
        QTest::newRow("below the previous given") << "Stall 3" << 50.0 << 40.0 << 500.0 << entry;
        // 0 against 0 passes the check on the readings, but no consumption and no standing charge
        // add up to a bill of 0, which has its own message.
        QTest::newRow("a bill of 0") << "Stall 3" << 0.0 << 0.0 << 0.0
                                     << "Calculated metered utility bill must be greater than zero.";
    }
    void refused()
    {
        QFETCH(QString, stall);
        QFETCH(double, previous);
        QFETCH(double, current);
        QFETCH(double, standing);
        UtilitySubMeterReading r = reading(stall, current);
        r.previous_reading = previous;
        r.standing_service_charge = standing;
        QString error;
        // The invoice pointer may be null when the caller does not need the document.
        QVERIFY(!db().recordAndBillUtilitySubMeter("", r, nullptr, &error));
        QTEST(error, "text");
        // A refusal leaves the caller's reading without a number and stores neither a reading nor
        // a document.
        QVERIFY(r.reading_number.isEmpty());
        QVERIFY(db().getUtilitySubMeterReadings("").empty());
        QCOMPARE(documents(), 0);
    }

    // No standing charge: one line; an invoice that cannot be saved records no reading.
    void oneLineAndFailure()
    {
        UtilitySubMeterReading r = reading("Bay 2", 20);
        // The charge has to be set to 0 explicitly to drop the second line: 20 x 28.5 = 570.
        r.standing_service_charge = 0;
        const FinancialDocument inv = bill(r);
        QCOMPARE(inv.line_items.size(), 1);
        QCOMPARE(inv.grand_total, 570.0);
        // The table is broken only after the first bill, so one reading is already stored and the
        // count of 1 below shows that the second was not kept.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        UtilitySubMeterReading next = reading("Bay 2", 30);
        QString error;
        QVERIFY(!db().recordAndBillUtilitySubMeter("", next, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the invoice; nothing was changed."));
        QCOMPARE(db().getUtilitySubMeterReadings("").size(), std::size_t(1));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSubMeters)
#include "tst_submeters.moc"

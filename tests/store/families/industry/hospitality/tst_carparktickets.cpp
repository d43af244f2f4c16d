// Car park barrier exits: every started hour billed (at least one), the lost-ticket and season
// fees by their exact modes, the plate upper-cased only as the receipt's customer.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/CarParkBarrierTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Settles barrier exits through HospitalityVault and compares the filled-in ticket, the receipt
// and the logged event with one another. An exit takes a single call: it picks the fee from the
// ticket's mode, issues the receipt and stores the ticket, so there is no earlier entry step to
// set up. The refusal and failure cases then check that neither a ticket nor, where it applies, a
// document or event is left behind. The fixture in t is new for every data row, which keeps the
// ticket number at PRK-TKT-0001.
class TstCarParkTickets : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 4, 18), QTime(17, 30), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void anExitIsBilledByItsMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("fee");
        // With the default rate of 100, 3.5 hours round up to 4 and bill 4 × 100 = 400.
        QTest::newRow("the defaults: 3.5 hours bill 4") << "hourly_visitor" << 3.5 << 400.0;
        QTest::newRow("0.25 hours bill one") << "hourly_visitor" << 0.25 << 100.0;
        // The pair around 3 hours fixes the rounding: a full hour adds nothing, so 3.0 bills 300,
        // but 3.01 has started a fourth and bills 400.
        QTest::newRow("exactly 3 hours bill 3") << "hourly_visitor" << 3.0 << 300.0;
        QTest::newRow("3.01 hours bill 4") << "hourly_visitor" << 3.01 << 400.0;
        // An unrecognised mode is not refused. It falls back to the hourly fee: 1.5 hours round up
        // to 2, giving 200.
        QTest::newRow("any other mode is hourly") << "visitor" << 1.5 << 200.0;
        QTest::newRow("a lost ticket whatever the hours") << "lost_ticket_penalty" << 9.0 << 1000.0;
        QTest::newRow("a season pass whatever the hours") << "monthly_season_pass" << 0.5 << 6500.0;
        // Mode names are matched with their case, so this spelling misses the 1000 penalty and
        // bills 4 × 100.
        QTest::newRow("a lost ticket in another case is hourly") << "Lost_Ticket_Penalty" << 3.5 << 400.0;
    }
    void anExitIsBilledByItsMode()
    {
        QFETCH(QString, mode);
        QFETCH(double, hours);
        QFETCH(double, fee);
        CarParkBarrierTicket p;
        // Lower case with outer spaces makes the two forms differ: the ticket, notes and event
        // keep the plate as typed, the receipt's customer gets it trimmed and in upper case.
        p.vehicle_plate_number = QStringLiteral(" kcd 1 ");
        p.ticket_mode = mode;
        p.hours_parked = hours;
        FinancialDocument receipt;
        QString error;
        // Receipt and ticket are saved in one settlement, and listeners must hear of it once.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).settleCarParkBarrierExit("", p, "", &receipt, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        // The call writes number, status and receipt number back into the caller's p, so these
        // checks need no second read.
        QCOMPARE(p.ticket_number, QStringLiteral("PRK-TKT-0001"));
        QCOMPARE(p.status, QStringLiteral("exited_paid"));
        QCOMPARE(p.vehicle_plate_number, QStringLiteral(" kcd 1 "));
        QCOMPARE(p.receipt_doc_number, receipt.doc_number);
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("KCD 1"));
        QCOMPARE(receipt.grand_total, fee);
        QCOMPARE(receipt.notes, QStringLiteral("Car Park Barrier Exit PRK-TKT-0001 ( kcd 1  · %1)").arg(mode));
        QCOMPARE(receipt.line_items.size(), 1);
        // The fee is billed as one ticket at the full price, so 3.5 hours show as 1 × 400 and not
        // as 4 × 100.
        const DocumentLineItem& line = receipt.line_items.front();
        QCOMPARE(line.name, QStringLiteral("PRK-TKT-0001 — Parking Barrier Tariff (%1)").arg(mode));
        QCOMPARE(line.unit, QStringLiteral("tkt"));
        QCOMPARE(line.quantity, 1.0);
        QCOMPARE(line.unit_price, fee);
        QCOMPARE(line.tax_rate, 0.0);
        QCOMPARE(summariesOf(db(), "car_park_exit_settled"),
                 QStringList{QStringLiteral("Exited PRK-TKT-0001 ( kcd 1  · KES %1)").arg(fee)});
    }

    void anExitWithoutAFeeIsRefused_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("penalty");
        QTest::addColumn<double>("season");
        // Each of the first three rows zeroes only the fee its own mode uses and leaves the others
        // payable, so a fee taken from the wrong field would let the exit through.
        QTest::newRow("an hourly rate of 0") << "KCD 1" << "hourly_visitor" << 0.0 << 1000.0 << 6500.0;
        QTest::newRow("a penalty of 0") << "KCD 1" << "lost_ticket_penalty" << 100.0 << 0.0 << 6500.0;
        QTest::newRow("a season fee of 0") << "KCD 1" << "monthly_season_pass" << 100.0 << 1000.0 << 0.0;
        // Here the tariff is payable, so the plate of spaces is the only reason to refuse. Both
        // reasons share one message.
        QTest::newRow("a blank plate") << "   " << "hourly_visitor" << 100.0 << 1000.0 << 6500.0;
    }
    void anExitWithoutAFeeIsRefused()
    {
        QFETCH(QString, plate);
        QFETCH(QString, mode);
        QFETCH(double, rate);
        QFETCH(double, penalty);
        QFETCH(double, season);
        CarParkBarrierTicket p;
        p.vehicle_plate_number = plate;
        p.ticket_mode = mode;
        p.hourly_rate = rate, p.lost_ticket_penalty_fee = penalty, p.season_pass_monthly_fee = season;
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).settleCarParkBarrierExit("", p, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter vehicle plate number and valid parking tariff."));
        QVERIFY(faceOf<HospitalityVault>(t->whole()).getCarParkBarrierTickets("").empty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    void aFailedReceiptStoresNothing()
    {
        // Broken before the only call, so the receipt cannot be saved; the ticket must then not be
        // listed and no exit event logged.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        CarParkBarrierTicket p;
        p.vehicle_plate_number = QStringLiteral("KCD 1");
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).settleCarParkBarrierExit("", p, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue parking barrier receipt."));
        QVERIFY(faceOf<HospitalityVault>(t->whole()).getCarParkBarrierTickets("").empty());
        QCOMPARE(eventsOf(db(), "car_park_exit_settled"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCarParkTickets)
#include "tst_carparktickets.moc"

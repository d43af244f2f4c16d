// The car-wash ticket list as its readers get it: the stored order kept, each tenant its own list,
// missing fields read with their defaults, and a stored text that is no list read as none.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/CarWashBayQueueTicket.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Writes ticket lists as JSON text directly under each tenant's key and checks what the list
// reader makes of them. No ticket is created through the store's own operations, so the tests fix
// the key name, the JSON field names and the reader's defaults. Each test and data row gets its
// own fixture, opened as t1.
class TstCarWashTickets : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void listKeepsItsOrderPerTenant()
    {
        // Number 0002 is stored ahead of 0001, so a reader that sorted by ticket number would fail
        // here.
        QVERIFY(db().setSecret("car_wash_bay_tickets_t1",
                               R"([{"ticket_number":"CAR-WSH-0002","vehicle_plate_number":"KDA 123B",)"
                               R"("status":"completed","washer_staff_name":"Juma"},)"
                               R"({"ticket_number":"CAR-WSH-0001","bay_label":"Bay 3"}])"));
        QVERIFY(db().setSecret("car_wash_bay_tickets_t2", R"([{"ticket_number":"CAR-WSH-0009"}])"));
        // The empty tenant argument gives the list of t1, the tenant the store was opened as; t2
        // is read by name further down.
        const std::vector<CarWashBayQueueTicket> mine = db().getCarWashBayTickets("");
        QCOMPARE(mine.size(), std::size_t(2));
        QCOMPARE(mine[0].ticket_number, QStringLiteral("CAR-WSH-0002"));
        QCOMPARE(mine[0].status, QStringLiteral("completed"));
        QCOMPARE(mine[0].washer_staff_name, QStringLiteral("Juma"));
        QCOMPARE(mine[1].ticket_number, QStringLiteral("CAR-WSH-0001"));
        QCOMPARE(mine[1].bay_label, QStringLiteral("Bay 3"));
        QCOMPARE(db().getCarWashBayTickets("t2").front().ticket_number, QStringLiteral("CAR-WSH-0009"));
    }

    void missingFieldsTakeDefaults()
    {
        // Only the plate is stored, so the other values checked below come from the reader's
        // defaults.
        QVERIFY(db().setSecret("car_wash_bay_tickets_t1", R"([{"vehicle_plate_number":"KCZ 900A"}])"));
        const CarWashBayQueueTicket ticket = db().getCarWashBayTickets("t1").front();
        QCOMPARE(ticket.vehicle_plate_number, QStringLiteral("KCZ 900A"));
        QCOMPARE(ticket.bay_label, QStringLiteral("Bay 1"));
        QCOMPARE(ticket.package_title, QStringLiteral("Executive Full Wash & Vacuum"));
        QCOMPARE(ticket.status, QStringLiteral("in_bay"));
        QCOMPARE(ticket.washer_commission_percent, 20.0);
        QCOMPARE(ticket.package_price, 0.0);
        QCOMPARE(ticket.currency, QStringLiteral("KES"));
        QVERIFY(ticket.washer_staff_name.isEmpty());
    }

    // Covers a key that was never written, an array that is never closed, and valid JSON that is
    // an object even though it looks like a single ticket.
    void storedTextThatIsNoListReadsAsNone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("nothing stored") << QString();
        QTest::newRow("not JSON") << R"([{"ticket_number":"CAR-WSH-0001")";
        QTest::newRow("an object") << R"({"ticket_number":"CAR-WSH-0001"})";
    }
    void storedTextThatIsNoListReadsAsNone()
    {
        QFETCH(QString, stored);
        // The empty row skips the write, so it tests an absent key and not a stored empty text.
        if (!stored.isEmpty())
            QVERIFY(db().setSecret("car_wash_bay_tickets_t1", stored));
        QVERIFY(db().getCarWashBayTickets("").empty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCarWashTickets)
#include "tst_carwashtickets.moc"

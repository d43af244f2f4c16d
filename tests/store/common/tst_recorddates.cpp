// Date distances of records: days to a batch's expiry, warranty days left on a serial unit, days
// left on a membership pass, and whether a record holds a readable date at all.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/customers/CustomerMembershipPass.h"
#include "store/items/InventoryItem.h"
#include "store/sales/SerialUnitRecord.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstRecordDates : public QObject
{
    Q_OBJECT

private slots:
    // Each text is read by all three records; `days` is the distance from today (2026-03-16, see
    // the clock below) when the text holds a date.
    void distances_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("days");
        QTest::newRow("no date") << "" << false << 0;
        QTest::newRow("blanks") << "   " << false << 0;
        QTest::newRow("today") << "2026-03-16" << true << 0;
        QTest::newRow("yesterday") << "2026-03-15" << true << -1;
        QTest::newRow("a year ago") << "2025-03-16" << true << -365;
        QTest::newRow("in 30 days") << "2026-04-15" << true << 30;
        QTest::newRow("in 31 days") << "2026-04-16" << true << 31;
        QTest::newRow("a time stamp reads as its date") << "2026-03-26T23:59:59.000Z" << true << 10;
        QTest::newRow("blanks around") << "\t 2026-03-17 " << true << 1;
        QTest::newRow("month 13") << "2026-13-01" << false << 0;
        QTest::newRow("30 February") << "2026-02-30" << false << 0;
        QTest::newRow("one-digit month") << "2026-3-16" << false << 0;
        QTest::newRow("other separators") << "2026/03/16" << false << 0;
        QTest::newRow("another order") << "16/03/2026" << false << 0;
        QTest::newRow("words") << "next week" << false << 0;
    }
    void distances()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(int, days);
        // 22:30 UTC is already the next day in the tests' time zone (UTC+3): today is local.
        const FixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(22, 30), Qt::UTC));

        InventoryItem item;
        item.expiry_date = text;
        SerialUnitRecord unit;
        unit.warranty_expires_at = text;
        CustomerMembershipPass pass;
        pass.expiry_date = text;

        QCOMPARE(item.hasExpiryDate(), readable);
        QCOMPARE(unit.hasWarrantyDate(), readable);
        QCOMPARE(item.daysToExpiry(), readable ? days : 999999);
        QCOMPARE(unit.warrantyDaysLeft(), readable ? days : -999999);
        QCOMPARE(pass.daysLeft(), readable ? days : -999);

        // From a date given by the caller instead of today.
        const QDate from(2026, 3, 6);
        QCOMPARE(item.daysToExpiry(from), readable ? days + 10 : 999999);
        QCOMPARE(unit.warrantyDaysLeft(from), readable ? days + 10 : -999999);
        QCOMPARE(pass.daysLeft(from), readable ? days + 10 : -999);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstRecordDates)
#include "tst_recorddates.moc"

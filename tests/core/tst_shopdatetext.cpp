// Dates as a shop types them: the three forms read, whatever their spacing and the month's case;
// anything else, or a day that does not exist, is no date.
#include "TestRegistry.h"

#include "core/ShopDateText.h"

#include <QTest>

using namespace zuvenika;

// Feeds typed texts to ShopDateText::read and compares the QDate that comes back, one table row
// per text. A refused row expects a default-built QDate, which is invalid, so reading and refusing
// go through the same single comparison.
class TstShopDateText : public QObject
{
    Q_OBJECT

private slots:
    void readsOrRefuses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date"); // invalid: refused
        const QDate newYearsEve(2027, 12, 31);
        QTest::newRow("ISO") << "2027-12-31" << newYearsEve;
        QTest::newRow("ISO, one-digit month and day") << "2027-1-5" << QDate(2027, 1, 5);
        QTest::newRow("day first with slashes") << "31/12/2027" << newYearsEve;
        // Day 5 and month 1 tell the order apart: read month first, this would be 1 May 2027.
        QTest::newRow("slashes, one-digit day and month") << "5/1/2027" << QDate(2027, 1, 5);
        QTest::newRow("month in words") << "31 December 2027" << newYearsEve;
        QTest::newRow("month in words, lower case, spaced") << "  31   december 2027 " << newYearsEve;
        QTest::newRow("month short") << "31 Dec 2027" << newYearsEve;
        QTest::newRow("month first in words") << "December 31 2027" << QDate();
        // Each number fits its own field, but February has no day 31, so the parts must be checked
        // together.
        QTest::newRow("no such day") << "31/02/2027" << QDate();
        QTest::newRow("no such month") << "2027-13-01" << QDate();
        QTest::newRow("two-digit year") << "31/12/27" << QDate();
        // The sign must not be dropped, or this would read as 3 December 2027.
        QTest::newRow("month in words, a sign before the year") << "3 Dec -2027" << QDate();
        QTest::newRow("words") << "end of next year" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void readsOrRefuses()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QCOMPARE(ShopDateText::read(typed), date);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstShopDateText)
#include "tst_shopdatetext.moc"

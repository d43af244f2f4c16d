// Halves away from zero at any size: a decimal half rounds away even where its binary form lies a
// hair below it, a sum a few units short of a half still counts as one, and a large amount is
// never moved by a margin meant for small ones (it was from 10^15 units on).
#include "TestRegistry.h"
#include "core/Rounding.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace zuvenika;

class TstRounding : public QObject
{
    Q_OBJECT

private slots:
    void rounds_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("rounded");
        QTest::newRow("1.0005 to 3: a half in decimal") << 1.0005 << 3 << 1.001;
        QTest::newRow("2.675 to 2") << 2.675 << 2 << 2.68;
        QTest::newRow("-2.5 to 0: away from zero") << -2.5 << 0 << -3.0;
        QTest::newRow("2.4999999999999996 to 0: a sum short of a half") << 2.4999999999999996 << 0 << 3.0;
        QTest::newRow("0.1 + 0.2 to 2") << 0.1 + 0.2 << 2 << 0.3;
        QTest::newRow("114.99999999999999 to 0") << 114.99999999999999 << 0 << 115.0;
        QTest::newRow("2.4 to 0") << 2.4 << 0 << 2.0;
        QTest::newRow("999.995 to 2: the carry") << 999.995 << 2 << 1000.0;
        QTest::newRow("10^15 to 0 stays") << 1e15 << 0 << 1e15;
        QTest::newRow("10^15 + 0.25 to 0") << 1e15 + 0.25 << 0 << 1e15;
        QTest::newRow("10^15 + 0.5 to 0") << 1e15 + 0.5 << 0 << 1e15 + 1;
        QTest::newRow("10^13 + 0.004 to 2: 10^15 cents") << 1e13 + 0.004 << 2 << 1e13;
        QTest::newRow("123,456,789,012.345 to 2") << 123456789012.345 << 2 << 123456789012.35;
        QTest::newRow("4.5 * 10^15 to 0") << 4.5e15 << 0 << 4.5e15;
        QTest::newRow("10^300 to 2") << 1e300 << 2 << 1e300;
        QTest::newRow("-0.004 to 2") << -0.004 << 2 << -0.0;
    }
    void rounds()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, rounded);
        const double got = roundHalfAwayFromZero(value, decimals);
        QVERIFY2(got == rounded, qPrintable(QString::number(got, 'g', 17)));
        QCOMPARE(std::signbit(got), std::signbit(rounded));
    }

    void notANumberPassesThrough()
    {
        QVERIFY(std::isnan(roundHalfAwayFromZero(std::numeric_limits<double>::quiet_NaN(), 2)));
        QCOMPARE(roundHalfAwayFromZero(std::numeric_limits<double>::infinity(), 2),
                 std::numeric_limits<double>::infinity());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstRounding)
#include "tst_rounding.moc"

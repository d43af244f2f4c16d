// The one money text of the screens, receipts, reports and stored texts.
#include "TestRegistry.h"
#include "core/MoneyText.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace zuvenika;

// Pins the exact text moneyText() gives for an amount and a MoneyFormat. The rows fall into three
// groups: grouped with a minus sign, ungrouped, and grouped with brackets for negatives.
class TstMoneyText : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<bool>("brackets");
        QTest::addColumn<QString>("text");
        // The screens' and receipts' form.
        QTest::newRow("thousands") << 1234567.5 << "KES" << 2 << true << false << "KES 1,234,567.50";
        // The amount is 98,765,432,101,234 cents, far beyond a 32-bit integer, while doubles of
        // this size still lie close enough together to keep the cents apart.
        QTest::newRow("large grouping") << 987654321012.34 << "" << 2 << true << false << "987,654,321,012.34";
        QTest::newRow("negative") << -12500.5 << "" << 2 << true << false << "-12,500.50";
        QTest::newRow("negative with the currency") << -3.1 << "KES" << 2 << true << false << "KES -3.10";
        QTest::newRow("zero") << 0.0 << "UGX" << 2 << true << false << "UGX 0.00";
        // The sign follows the rounded figure, not the amount: -0.004 is -0.4 cents, which rounds
        // to 0 and so loses its minus. The next row, at -0.5 cents, rounds to -1 cent and keeps
        // it.
        QTest::newRow("-0.004 is zero, no sign") << -0.004 << "KES" << 2 << true << false << "KES 0.00";
        QTest::newRow("-0.005 is a cent owed") << -0.005 << "" << 2 << true << false << "-0.01";
        // Halves go away from zero as the receipt's cents do, also where the binary value lies a
        // hair below the half.
        QTest::newRow("half cent away from zero") << 1.005 << "KES" << 2 << true << false << "KES 1.01";
        // The double nearest 2.675 is about 2.67499999999999982, so rounding the stored binary
        // value directly would give 2.67. The expected 2.68 follows the decimal figure as it was
        // typed.
        QTest::newRow("half cent below binary") << 2.675 << "" << 2 << true << false << "2.68";
        QTest::newRow("negative half cent") << -2.675 << "" << 2 << true << false << "-2.68";
        // 0.125 is exact in binary, so this is a true tie: rounding halves to even would give
        // 0.12.
        QTest::newRow("unit price of an eighth") << 0.125 << "KES" << 2 << true << false << "KES 0.13";
        // With no decimals the point disappears as well, and the tie at 1234.5 goes up to 1,235,
        // where half to even would stop at 1,234.
        QTest::newRow("whole units") << 1234.5 << "KES" << 0 << true << false << "KES 1,235";
        QTest::newRow("whole units, negative half") << -0.5 << "" << 0 << true << false << "-1";
        // Values that are not finite print as a plain zero, so neither "nan" nor "inf" reaches a
        // text. The currency is still put in front.
        QTest::newRow("not a number") << std::nan("") << "KES" << 2 << true << false << "KES 0.00";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "" << 2 << true << false << "0.00";
        // Stored texts, files, links and typed fields: no grouping.
        QTest::newRow("plain") << 1234567.5 << "" << 2 << false << false << "1234567.50";
        QTest::newRow("plain negative") << -1234.567 << "" << 2 << false << false << "-1234.57";
        QTest::newRow("plain -0.004") << -0.004 << "" << 2 << false << false << "0.00";
        QTest::newRow("plain half cent") << 1.005 << "" << 2 << false << false << "1.01";
        // The reports: negatives in brackets, after the currency.
        QTest::newRow("report, a hair below zero") << -0.003 << "" << 2 << true << true << "0.00";
        QTest::newRow("report, -0.004 is still zero") << -0.004 << "KES" << 2 << true << true << "KES 0.00";
        QTest::newRow("report, below half a cent") << -0.0049 << "" << 2 << true << true << "0.00";
        // Brackets obey the same rule as the minus sign: the three rows above round to 0 cents and
        // get none, while this one rounds to one cent and does.
        QTest::newRow("report, half a cent owed") << -0.005 << "" << 2 << true << true << "(0.01)";
        QTest::newRow("report, negative with the currency") << -2.5 << "KES" << 2 << true << true << "KES (2.50)";
        QTest::newRow("report, negative bare") << -1500.0 << "" << 2 << true << true << "(1,500.00)";
        QTest::newRow("report, thousands") << 1234567.891 << "" << 2 << true << true << "1,234,567.89";
        QTest::newRow("report, zero with the currency") << 0.0 << "UGX" << 2 << true << true << "UGX 0.00";
        // Rounding has to come before grouping. The amount becomes 100,000,000 cents, a
        // seven-digit whole part, and commas placed from the unrounded 999999 would be one short.
        QTest::newRow("report, rounds up into a new group") << 999999.999 << "" << 2 << true << true << "1,000,000.00";
        QTest::newRow("report, three digits have no comma") << -999.0 << "KES" << 2 << true << true << "KES (999.00)";
        QTest::newRow("report, four digits have one") << 1000.0 << "" << 2 << true << true << "1,000.00";
    }
    void text()
    {
        QFETCH(double, amount);
        QFETCH(QString, currency);
        QFETCH(int, decimals);
        QFETCH(bool, grouped);
        QFETCH(bool, brackets);
        const MoneyFormat format{
            .currency = currency, .decimals = decimals, .grouped = grouped, .bracketNegative = brackets};
        // QTEST compares the result with the "text" column of the current row.
        QTEST(moneyText(amount, format), "text");
    }

    // The interface language never changes the figures a receipt or a stored text carries.
    void systemLocaleIsIgnored()
    {
        const QLocale before;
        // German swaps the two separators, so a formatter that used the default locale would write
        // 1.234,50 here.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Fields left out of the braces take MoneyFormat's own defaults, so these two calls also
        // pin two decimals and grouping as the defaults.
        const QString grouped = moneyText(1234.5, {.currency = QStringLiteral("EUR")});
        const QString plain = moneyText(1234.5, {.grouped = false});
        // The default locale belongs to the whole process. It is put back before the comparisons
        // because a failing QCOMPARE returns at once and would leave German set for later tests.
        QLocale::setDefault(before);
        QCOMPARE(grouped, QStringLiteral("EUR 1,234.50"));
        QCOMPARE(plain, QStringLiteral("1234.50"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstMoneyText)
#include "tst_moneytext.moc"

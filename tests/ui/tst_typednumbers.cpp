// Number boxes read a number as it was typed: a comma only between thousands, anything else no
// number (the value kept, and shown again once the entry is left), for decimal and whole boxes
// alike, before and after their prefix and suffix.
#include "TestRegistry.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QLineEdit>
#include <QtTest/QTest>

using namespace zuvenika;

namespace {

// The text set as a user's paste would set it, then the entry left.
template <typename Box>
void typeAndLeave(Box& box, const QString& number)
{
    box.template findChild<QLineEdit*>()->setText(box.prefix() + number + box.suffix());
    box.interpretText();
}

} // namespace

class TstTypedNumbers : public QObject
{
    Q_OBJECT

private slots:
    void numbersAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value"); // the box's value after; 7 (its start): refused
        QTest::newRow("thousands") << "1,500" << 1500.0;
        QTest::newRow("millions and a fraction") << "12,345,678.5" << 12345678.5;
        QTest::newRow("no separator") << "1500.25" << 1500.25;
        QTest::newRow("a negative") << "-2,500" << -2500.0;
        QTest::newRow("a comma for a point") << "1,5" << 7.0;
        QTest::newRow("two digits after it") << "15,00" << 7.0;
        QTest::newRow("four digits after it") << "1,5000" << 7.0;
        QTest::newRow("lakh grouping") << "1,50,000" << 7.0;
        QTest::newRow("a comma leading") << ",500" << 7.0;
        QTest::newRow("a comma in the fraction") << "1,500.0,1" << 7.0;
        QTest::newRow("a comma last") << "1," << 7.0;
    }
    void numbersAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        TypedNumberBox box;
        box.setRange(-100000000, 100000000);
        box.setPrefix(QStringLiteral("Gross: "));
        box.setSuffix(QStringLiteral(" kg"));
        box.setValue(7);
        const QString shown = box.text();
        typeAndLeave(box, typed);
        QCOMPARE(box.value(), value);
        if (value == 7.0)
            QCOMPARE(box.text(), shown);
        TypedWholeBox whole;
        whole.setRange(-100000000, 100000000);
        whole.setSuffix(QStringLiteral(" pcs"));
        whole.setValue(7);
        typeAndLeave(whole, typed);
        QCOMPARE(whole.value(), typed.contains(u'.') && value != 7.0 ? 7 : int(value));
    }
};

ZUVENIKA_TEST_MAIN(TstTypedNumbers)
#include "tst_typednumbers.moc"

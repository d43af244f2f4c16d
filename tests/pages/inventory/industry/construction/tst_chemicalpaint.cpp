// The paint register on the real inventory page and store: a blend stocked in pails once its
// flashpoint is measured, and the refusals that change nothing.
#include "../GateRegisterChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::gate_register;

class TstChemicalPaint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aWriteShowsItsReckoning_data()
    {
        gate_register::writeShowsItsReckoningColumns();
        QTest::newRow("CHM-PNT the worked blend, flashpoint 68")
            << "CHM-PNT" << QString() << QList<double>{-1, 68} << "Paint Batch Stocked \u2014 CHM-PNT-0001"
            << "50 pails added"
            << QStringList{"Exterior Acrylic Silk \u00B7 Brilliant White", "1000 L", "68C SDS \u2713", "50 pails"}
            << "Exterior Acrylic Silk \u00B7 Brilliant White";
        QTest::newRow("CHM-PNT flashpoint 21 at the bound, 60 L one pail")
            << "CHM-PNT" << "Primer" << QList<double>{60, 21} << "Paint Batch Stocked \u2014 CHM-PNT-0001"
            << "1 pails added" << QStringList{"Primer", "20 L", "21C SDS \u2713", "1 pails"} << "Primer";
    }
    void aWriteShowsItsReckoning() { gate_register::writeShowsItsReckoning(); }

    void aRefusalChangesNothing_data()
    {
        gate_register::refusalChangesNothingColumns();
        QTest::newRow("CHM-PNT flashpoint not measured")
            << "CHM-PNT" << QString() << QList<double>()
            << QStringList{"Not Measured", "Enter the measured Flashpoint; nothing was saved."} << 0;
        QTest::newRow("CHM-PNT flashpoint 20.9")
            << "CHM-PNT" << QString() << QList<double>{-1, 20.9}
            << QStringList{"Chemical SDS Blocked",
                           "Chemical SDS Gate Blocked: Verified Material Safety Data Sheet (SDS) & safe flashpoint "
                           "(>= 21C) required before filling drums."} << 1;
        QTest::newRow("CHM-PNT 59 L gives no pail")
            << "CHM-PNT" << QString() << QList<double>{59, 68}
            << QStringList{"Chemical SDS Blocked", "Enter paint/chemical formula and blended liters yielding >= 1 "
                                                   "drum/pail."} << 1;
        QTest::newRow("CHM-PNT no formula")
            << "CHM-PNT" << " " << QList<double>{-1, 68}
            << QStringList{"Chemical SDS Blocked", "Enter paint/chemical formula and blended liters yielding >= 1 "
                                                   "drum/pail."} << 0;
    }
    void aRefusalChangesNothing() { gate_register::refusalChangesNothing(); }
};

ZUVENIKA_TEST_MAIN(TstChemicalPaint)
#include "tst_chemicalpaint.moc"

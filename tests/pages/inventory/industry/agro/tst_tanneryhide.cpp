// The tannery hide register on the real inventory page: a curing lot attesting its check and what
// it reckons, and the refusals that change nothing.
#include "../AttestedIntakeChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::dtwc;

class TstTanneryHide : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void anIntakeAttestsItsCheckAndReckons_data()
    {
        dtwc::anIntakeAttestsItsCheckAndReckonsColumns();
        QTest::newRow("TNR-HID 6 rejected of 100")
            << "TNR-HID" << QStringList{"Dagoretti Abattoir"} << QList<int>() << QList<double>()
            << QStringList{"Wet-Blue Lot Taken In \u2014 TNR-HID-0001", "94 hides \u00B7 Paid %1"}
            << QStringList{"Dagoretti Abattoir \u00B7 Bovine Ox Hide \u00B7 Grade I", "94 / 100 (6.0% rej)",
                           "KES 84,600", "94 hides \u2713"}
            << QStringList{"", "Hides: 100 hides", "Rejected Hides: 6 rej", "Buy Price per Hide: 900.00"};
        QTest::newRow("TNR-HID none rejected of 1")
            << "TNR-HID" << QStringList{"Dagoretti Abattoir"} << QList<int>{1, 0} << QList<double>{50}
            << QStringList{"Wet-Blue Lot Taken In \u2014 TNR-HID-0001", "1 hides \u00B7 Paid %1"}
            << QStringList{"Dagoretti Abattoir \u00B7 Bovine Ox Hide \u00B7 Grade I", "1 / 1 (0.0% rej)", "KES 50",
                           "1 hides \u2713"}
            << QStringList{"", "Hides: 1 hides", "Rejected Hides: 0 rej", "Buy Price per Hide: 50.00"};
    }
    void anIntakeAttestsItsCheckAndReckons() { dtwc::anIntakeAttestsItsCheckAndReckonsCheck(); }

    void aRefusalChangesNothing_data()
    {
        dtwc::aRefusalChangesNothingColumns();
        QTest::newRow("TNR-HID every hide rejected")
            << "TNR-HID" << QStringList{"Dagoretti Abattoir"} << QList<int>{100, 100} << QList<double>()
            << QStringList{"Tannery QC Blocked",
                           "Enter abattoir/butcher supplier, accepted hide count (>0), and buy rate per hide."};
        QTest::newRow("TNR-HID no supplier")
            << "TNR-HID" << QStringList{""} << QList<int>() << QList<double>()
            << QStringList{"Tannery QC Blocked",
                           "Enter abattoir/butcher supplier, accepted hide count (>0), and buy rate per hide."};
    }
    void aRefusalChangesNothing() { dtwc::aRefusalChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstTanneryHide)
#include "tst_tanneryhide.moc"

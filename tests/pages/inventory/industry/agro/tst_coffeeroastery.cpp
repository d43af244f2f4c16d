// The coffee roastery register on the real inventory page: what a roast stores and shows, what is
// refused with nothing changed, and how the form opens.
#include "../StockedBatchChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cfch;

class TstCoffeeRoastery : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aRecordIsStoredAndShown_data()
    {
        cfch::aRecordIsStoredAndShownColumns();
        QTest::newRow("RST-COF 50 -> 41 kg")
            << int(Coffee) << QString() << QList<double>{50, 41, 86.5} << QList<int>{}
            << QStringList{"Roast Batch Packed \u2014 RST-COF-0001", "164 packs added to stock"}
            << QStringList{"RST-COF-0001", "Nyeri AA Washed \u00B7 Medium Espresso", "18.0% loss", "86.5 pts \u2713",
                           "164 \u00D7 250g packs"}
            << "Nyeri AA Washed \u00B7 Medium Espresso" << true;
        QTest::newRow("RST-COF on the threshold")
            << int(Coffee) << QString() << QList<double>{40, 40, 80} << QList<int>{}
            << QStringList{"Roast Batch Packed \u2014 RST-COF-0001", "160 packs added to stock"}
            << QStringList{"RST-COF-0001", "Nyeri AA Washed \u00B7 Medium Espresso", "0.0% loss", "80.0 pts \u2713",
                           "160 \u00D7 250g packs"}
            << "Nyeri AA Washed \u00B7 Medium Espresso" << true;
    }
    void aRecordIsStoredAndShown() { cfch::aRecordIsStoredAndShownCheck(); }

    void aRefusalChangesNothing_data()
    {
        cfch::aRefusalChangesNothingColumns();
        QTest::newRow("RST-COF cupping not measured")
            << int(Coffee) << QString() << QList<double>{50, 41, -1} << QList<int>{}
            << QStringList{"Not Measured", "Enter the measured Cupping Score; nothing was saved."};
        QTest::newRow("RST-COF below the threshold")
            << int(Coffee) << QString() << QList<double>{50, 41, 79.9} << QList<int>{}
            << QStringList{"Roastery QC Blocked",
                           "Roastery Cupping QC Blocked: Batch scored 79.9 pts vs specialty threshold 80.0 pts."};
        QTest::newRow("RST-COF more roasted than green")
            << int(Coffee) << QString() << QList<double>{50, 52, 86.5} << QList<int>{}
            << QStringList{"Roastery QC Blocked",
                           "Enter origin/roast profile, green bean kg, and valid roasted output (<= green input)."};
    }
    void aRefusalChangesNothing() { cfch::aRefusalChangesNothingCheck(); }

    void theFormOpensAsTheShopNeedsIt_data()
    {
        cfch::theFormOpensAsTheShopNeedsItColumns();
        QTest::newRow("RST-COF") << int(Coffee)
                                 << QStringList{"Nyeri AA Washed \u00B7 Medium Espresso",
                                                "Green Weight: 50.00 kg green", "Roasted Weight: 41.00 kg roasted",
                                                kCatchFlowerUnset};
    }
    void theFormOpensAsTheShopNeedsIt() { cfch::theFormOpensAsTheShopNeedsItCheck(); }
};

ZUVENIKA_TEST_MAIN(TstCoffeeRoastery)
#include "tst_coffeeroastery.moc"

// The honey extraction register on the real inventory page: what a batch stores and shows, what is
// refused with nothing changed, and how the form opens.
#include "../StockedBatchChecks.h"
#include "TestRegistry.h"


#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cfch;

class TstApiaryHoney : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aRecordIsStoredAndShown_data()
    {
        cfch::aRecordIsStoredAndShownColumns();
        QTest::newRow("HNY-EXT 60 kg")
            << int(Honey) << "Baringo Bee Co-op" << QList<double>{80, 60, 17.8, 450} << QList<int>{}
            << QStringList{"Honey Bottled \u2014 HNY-EXT-0001", "120 jars added \u00B7 Paid {doc}"}
            << QStringList{"HNY-EXT-0001", "Baringo Bee Co-op \u00B7 Acacia Highland \u00B7 Baringo", "17.8% \u2713",
                           "KES 36,000", "120 \u00D7 500g jars"}
            << "" << true;
        QTest::newRow("HNY-EXT on the limit")
            << int(Honey) << "Baringo Bee Co-op" << QList<double>{10, 2.25, 20, 500} << QList<int>{}
            << QStringList{"Honey Bottled \u2014 HNY-EXT-0001", "4 jars added \u00B7 Paid {doc}"}
            << QStringList{"HNY-EXT-0001", "Baringo Bee Co-op \u00B7 Acacia Highland \u00B7 Baringo", "20.0% \u2713",
                           "KES 5,000", "4 \u00D7 500g jars"}
            << "" << true;
    }
    void aRecordIsStoredAndShown() { cfch::aRecordIsStoredAndShownCheck(); }

    void aRefusalChangesNothing_data()
    {
        cfch::aRefusalChangesNothingColumns();
        QTest::newRow("HNY-EXT moisture not measured")
            << int(Honey) << "Baringo Bee Co-op" << QList<double>{80, 60, -1, 450} << QList<int>{}
            << QStringList{"Not Measured", "Enter the measured Moisture; nothing was saved."};
        QTest::newRow("HNY-EXT too wet")
            << int(Honey) << "Baringo Bee Co-op" << QList<double>{80, 60, 20.1, 450} << QList<int>{}
            << QStringList{"Honey Moisture QC Blocked", "Honey Moisture QC Blocked: Refractometer reading 20.1% "
                                                        "exceeds safe fermentation limit 20.0%."};
        QTest::newRow("HNY-EXT no beekeeper")
            << int(Honey) << "" << QList<double>{80, 60, 17.8, 450} << QList<int>{}
            << QStringList{"Honey Moisture QC Blocked", "Enter beekeeper/apiary name, raw comb kg, extracted clean "
                                                        "honey kg (<= comb kg), and buy rate."};
    }
    void aRefusalChangesNothing() { cfch::aRefusalChangesNothingCheck(); }

    void theFormOpensAsTheShopNeedsIt_data()
    {
        cfch::theFormOpensAsTheShopNeedsItColumns();
        QTest::newRow("HNY-EXT") << int(Honey)
                                 << QStringList{"", "Comb Weight: 80.00 kg comb", "Honey Weight: 60.00 kg honey",
                                                kCatchFlowerUnset, "450.00"};
    }
    void theFormOpensAsTheShopNeedsIt() { cfch::theFormOpensAsTheShopNeedsItCheck(); }
};

ZUVENIKA_TEST_MAIN(TstApiaryHoney)
#include "tst_apiaryhoney.moc"

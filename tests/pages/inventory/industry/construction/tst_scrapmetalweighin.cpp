// The scrap weigh-in register on the real inventory page and store: what a weigh-in stores and its
// row shows, and the refusal that changes nothing.
#include "../CompactRegisterChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::compact;

class TstScrapMetalWeighIn : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aMainActionStoresWhatItsRowShows_data()
    {
        compact::aMainActionStoresWhatItsRowShowsColumns();
        QTest::newRow("SCR-BUY 100 kg at 5 % and 800: bale price 1,040") << 0 << "1040";
    }
    void aMainActionStoresWhatItsRowShows() { compact::aMainActionStoresWhatItsRowShowsCheck(); }

    void aRefusedMainActionChangesNothing_data()
    {
        compact::aRefusedMainActionChangesNothingColumns();
        compactRefused("SCR-BUY a name of blanks", 0, "   ", -1, "Scrap Weigh-In Blocked",
                "Enter collector name, scrap material, gross weight (kg), valid contamination %, and buy rate/kg.");
    }
    void aRefusedMainActionChangesNothing() { compact::aRefusedMainActionChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstScrapMetalWeighIn)
#include "tst_scrapmetalweighin.moc"

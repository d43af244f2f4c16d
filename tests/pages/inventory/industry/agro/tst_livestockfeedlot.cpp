// The feedlot register on the real inventory page and store: what a batch stores and its row shows,
// and the refusal that changes nothing.
#include "../CompactRegisterChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::compact;

class TstLivestockFeedlot : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aMainActionStoresWhatItsRowShows_data()
    {
        compact::aMainActionStoresWhatItsRowShowsColumns();
        QTest::newRow("LVS-FCR initial values, harvested") << 2 << "harvested_to_coldroom";
    }
    void aMainActionStoresWhatItsRowShows() { compact::aMainActionStoresWhatItsRowShowsCheck(); }

    void aRefusedMainActionChangesNothing_data()
    {
        compact::aRefusedMainActionChangesNothingColumns();
        compactRefused("LVS-FCR deaths equal to the heads", 2, "Layer House 2", 500, "Feedlot Batch Blocked",
                "Enter flock/herd title, head count, valid mortality, feed consumed (kg), and live weight (kg).");
    }
    void aRefusedMainActionChangesNothing() { compact::aRefusedMainActionChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstLivestockFeedlot)
#include "tst_livestockfeedlot.moc"

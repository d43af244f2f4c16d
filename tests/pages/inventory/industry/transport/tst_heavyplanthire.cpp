// The plant hire register on the real inventory page and store: what a hire stores and its row
// shows, and the refusal that changes nothing.
#include "../CompactRegisterChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::compact;

class TstHeavyPlantHire : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aMainActionStoresWhatItsRowShows_data()
    {
        compact::aMainActionStoresWhatItsRowShowsColumns();
        QTest::newRow("CRN-HIR initial values: two invoice lines") << 4 << "2";
        QTest::newRow("CRN-HIR no low-loader: the hire line alone") << 5 << "1";
    }
    void aMainActionStoresWhatItsRowShows() { compact::aMainActionStoresWhatItsRowShowsCheck(); }

    void aRefusedMainActionChangesNothing_data()
    {
        compact::aRefusedMainActionChangesNothingColumns();
        compactRefused("CRN-HIR no client", 4, "", -1, "Plant Hire Blocked",
                "Enter contractor client, machine registration, worked hours/days, and hire rate.");
    }
    void aRefusedMainActionChangesNothing() { compact::aRefusedMainActionChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstHeavyPlantHire)
#include "tst_heavyplanthire.moc"

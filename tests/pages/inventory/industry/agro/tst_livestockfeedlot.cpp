// The feedlot register on the real inventory page and store: what a batch stores and its row shows,
// and the refusal that changes nothing.
#include "../CompactRegisterChecks.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::compact;

namespace {

const QString kFeedlotTitle = QStringLiteral("Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)");

const CompactCase kFeedlotCases[] = {
    {&kFeedlotTitle, [](InventoryPage& p) { p.openLivestockFeedlotFcrDialog(); }, "Broiler House B", [](QDialog*) {},
     [](VaultDatabase& db) {
         const auto b = faceOf<AgroVault>(db).getLivestockFeedlotBatches(compactTenant()).at(0);
         return QStringList{"Flock Harvested \u2014 LVS-FCR-0001", "FCR 1.82 \u00B7 Stock Taken In", "Broiler House B",
                            "485 / 500 (3.0% mort)", "1.82 FCR", "\u2713 733.3 kg taken in (72 % dressing)", b.status};
     },
     true, compactStored<&AgroVault::getLivestockFeedlotBatches>},
};

} // namespace

class TstLivestockFeedlot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { compactCases() = kFeedlotCases; }
    void cleanup() { dropDeskAnswers(); }

    void aMainActionStoresWhatItsRowShows_data()
    {
        compact::aMainActionStoresWhatItsRowShowsColumns();
        QTest::newRow("LVS-FCR initial values, harvested") << 0 << "harvested_to_coldroom";
    }
    void aMainActionStoresWhatItsRowShows() { compact::aMainActionStoresWhatItsRowShowsCheck(); }

    void aRefusedMainActionChangesNothing_data()
    {
        compact::aRefusedMainActionChangesNothingColumns();
        compactRefused("LVS-FCR deaths equal to the heads", 0, "Layer House 2", 500, "Feedlot Batch Blocked",
                "Enter flock/herd title, head count, valid mortality, feed consumed (kg), and live weight (kg).");
    }
    void aRefusedMainActionChangesNothing() { compact::aRefusedMainActionChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstLivestockFeedlot)
#include "tst_livestockfeedlot.moc"

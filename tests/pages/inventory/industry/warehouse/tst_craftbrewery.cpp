// The craft brewery register on the real inventory page: how it opens, what racking stores and
// refuses, and the mark of a batch stored without its excise stamp.
#include "../EvidenceGateChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::bgc;

// Supplies the brewery's rows to checks shared through the bgc namespace. In each pair the _data
// slot first has the helper declare the columns and then adds rows in that column order, and Qt
// Test runs the slot of the same name once for each row.
class TstCraftBrewery : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        // The columns have to exist before the first newRow, and the values streamed below must
        // match their order and types.
        bgc::opensWithEvidenceUnsetColumns();
        QTest::newRow("brewery") << int(BgcRegister::Brewery) << QStringList{"Savannah Pale Ale \u00B7 30L Kegs", ""}
                                 << QStringList{"", "EGMS-KE-2026-99104"} << QStringList{"Tank Volume: 600.00 L tank"}
                                 << QStringList();
    }
    void opensWithEvidenceUnset() { bgc::opensWithEvidenceUnsetCheck(); }

    void actionStoresOrRefuses_data()
    {
        bgc::actionStoresOrRefusesColumns();
        const int brew = int(BgcRegister::Brewery);
        const QStringList ale{"Savannah Pale Ale \u00B7 30L Kegs", "EGMS-KE-2026-31577"};
        // 600 L in kegs of 30 L gives the 20 kegs.
        QTest::newRow("brewery, 600 L tank")
            << brew << ale << QList<double>{-1} << -1
            << QStringList{"Brewery Racked \u2014 BRW-KGG-0001", "20 kegs stocked"}
            << QStringList{"Savannah Pale Ale \u00B7 30L Kegs", "5.78% ABV", "EGMS-KE-2026-31577 \u2713", "20 kegs"}
            << ale;
        // 30 L fills exactly one keg, the least that is accepted. The stamp is expected trimmed in
        // the register's row, while the last list keeps its blanks.
        QTest::newRow("brewery, smallest tank one keg")
            << brew << QStringList{"Amber Lager", " EGMS-KE-2026-40001 "} << QList<double>{30} << -1
            << QStringList{"Brewery Racked \u2014 BRW-KGG-0001", "1 kegs stocked"}
            << QStringList{"Amber Lager", "5.78% ABV", "EGMS-KE-2026-40001 \u2713", "1 kegs"}
            << QStringList{"Amber Lager", " EGMS-KE-2026-40001 "};
        // A stamp of blanks counts as missing, even with a style and volume that would pass.
        QTest::newRow("brewery, reference of blanks")
            << brew << QStringList{"Amber Lager", "   "} << QList<double>{-1} << -1
            << QStringList{"EGMS Excise Gate Blocked", kBgcExciseGate} << QStringList() << QStringList();
        // The stamp is valid here, so the refusal can only come from the blank style.
        QTest::newRow("brewery, no style")
            << brew << QStringList{" ", "EGMS-KE-2026-31577"} << QList<double>{-1} << -1
            << QStringList{"EGMS Excise Gate Blocked", "Enter beer/wine style and bright tank volume yielding >= 1 keg/case."}
            << QStringList() << QStringList();
    }
    void actionStoresOrRefuses() { bgc::actionStoresOrRefusesCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        bgc::marksStateWhatTheRecordHoldsColumns();
        // The form refuses a blank stamp, so this row covers a record already stored without one.
        QTest::newRow("brewery without a stamp")
            << int(BgcRegister::Brewery) << 3 << QStringLiteral("(not verified)");
    }
    void marksStateWhatTheRecordHolds() { bgc::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstCraftBrewery)
#include "tst_craftbrewery.moc"

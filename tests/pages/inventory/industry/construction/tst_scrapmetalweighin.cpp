// The scrap weigh-in register on the real inventory page and store: what a weigh-in stores and its
// row shows, and the refusal that changes nothing.
#include "../CompactRegisterChecks.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::compact;

namespace {

// Ties the scrap weigh-in dialog to the shared compact register checks through a table of one
// case, which holds the title, the way to open the dialog, the collector's name and the texts
// expected afterwards. The table is handed over before the first test runs, and the data rows then
// pick their case by its index, 0.
const QString kScrapTitle = QStringLiteral("Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)");

// The deduction comes off the weight before the price: 100 kg less 5 % is 95.0 kg, and 95 at 800
// is KES 76,000. The voucher number is read from the stored ticket, so the message and the row
// must both show that same number.
const CompactCase kScrapCases[] = {
    {&kScrapTitle, [](InventoryPage& p) { p.openScrapMetalWeighInDialog(); }, "Juma Scrap Collectors", [](QDialog*) {},
     [](VaultDatabase& db) {
         const auto t = faceOf<ConstructionVault>(db).getScrapMetalWeighInTickets(compactTenant()).at(0);
         return QStringList{"Scrap Paid \u2014 SCR-BUY-0001", "Voucher " + t.expense_voucher_ref + " + Stock Taken In",
                            "Juma Scrap Collectors \u00B7 Bright Copper Wire", "100.0 \u2192 95.0 kg (-5.0%)",
                            "KES 76,000.00", "\u2713 " + t.expense_voucher_ref,
                            QString::number(t.bale_sell_price_per_kg)};
     },
     true, compactStored<&ConstructionVault::getScrapMetalWeighInTickets>},
};

} // namespace

class TstScrapMetalWeighIn : public QObject
{
    Q_OBJECT

private slots:
    // Must run before the data functions, whose rows carry only an index into this table.
    void initTestCase() { compactCases() = kScrapCases; }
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
        // The name is three blanks, so a check for an empty text without trimming would let it
        // through.
        compactRefused("SCR-BUY a name of blanks", 0, "   ", -1, "Scrap Weigh-In Blocked",
                "Enter collector name, scrap material, gross weight (kg), valid contamination %, and buy rate/kg.");
    }
    void aRefusedMainActionChangesNothing() { compact::aRefusedMainActionChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstScrapMetalWeighIn)
#include "tst_scrapmetalweighin.moc"

// The sale screen's desk "Maritime Ship Chandling & Bunkering KPA Port & Master BDN Desk (SHP-BNK)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../CheckedReleaseDeskCases.h.
#include "TestRegistry.h"
#include "../CheckedReleaseDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_release_cases {

class TstMarineShipBunkering : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClientAloneIsRefusedByTheGate_data()
    {
        checked_release_cases::aClientAloneIsRefusedByTheGate_columns();
        checked_release_cases::aClientAloneIsRefusedByTheGate_row("SHP-BNK", "KPA Maritime BDN Gate Blocked",
            "KPA Maritime BDN Gate Blocked: Signed Master Bunker Delivery Note and KPA port clearance ref are "
            "required.");
    }
    void aClientAloneIsRefusedByTheGate() { checked_release_cases::aClientAloneIsRefusedByTheGate(); }

    void theWorkedValuesBillTheReceipt_data()
    {
        checked_release_cases::theWorkedValuesBillTheReceipt_columns();
        QTest::newRow("SHP-BNK") << "SHP-BNK" << "Bunkering Settled"
                                 << "MGO Marine Gasoil & Galley Stores \u00B7 Kilindini Berth 11"
                                 << "KPA-BDN-2026-3308 \u2713" << "KES 4,840,000" << "Bank Transfer" << 4840000.0
                                 << "KPA Maritime BDN Gate Blocked";
    }
    void theWorkedValuesBillTheReceipt() { checked_release_cases::theWorkedValuesBillTheReceipt(); }

    void theInputsEdgesAreTheStores_data()
    {
        checked_release_cases::theInputsEdgesAreTheStores_columns();
        QTest::newRow("bunkering at the box's least, the floor")
            << "SHP-BNK" << QStringList{"MV Coral Star IMO 9321483", "KPA-BDN-2026-3308"} << QList<double>{0.5}
            << QStringList{}
            << QStringList{"MV Coral Star IMO 9321483 \u00B7 MGO Marine Gasoil & Galley Stores \u00B7 Kilindini "
                           "Berth 11",
                           "KPA-BDN-2026-3308 \u2713", "KES 297,500"};
    }
    void theInputsEdgesAreTheStores() { checked_release_cases::theInputsEdgesAreTheStores(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        checked_release_cases::storedRecordsShowWhatTheyHold_columns();
        QTest::newRow("bunkering below the floor")
            << "SHP-BNK" << R"("kpa_bunker_clearance_ref":"BDN-1","metric_tons_delivered":0.2)"
            << QStringList{"BDN-1 (not verified)", "KES 297,500", "\u2014"};
    }
    void storedRecordsShowWhatTheyHold() { checked_release_cases::storedRecordsShowWhatTheyHold(); }

    void aShopInAnotherCurrencyBillsInIt_data()
    {
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_columns();
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_rowsOf1(5);
    }
    void aShopInAnotherCurrencyBillsInIt() { checked_release_cases::aShopInAnotherCurrencyBillsInIt(); }
};

} // namespace zuvenika::test::checked_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::checked_release_cases::TstMarineShipBunkering)
#include "tst_marineshipbunkering.moc"

// MarineShipBunkeringOrder (SHP-BNK): the checks of TradeJobCases.h on its own rows.
#include "../TradeJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/MarineShipBunkeringOrder.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the SHP-BNK rows for the inherited checks: the fuel sum with its minimum, the two
// clearances, the reading of tons, the order of the stored keys and a failed receipt.
class TstMarineShipBunkeringOrder : public TradeJobCases
{
    Q_OBJECT

protected:
    // The totals fit 115000 a ton and 240000 for the stores: 40 x 115000 + 240000 = 4840000. The
    // minimum here is half a ton, not a whole one, so 0.2 t bills 57500 + 240000 = 297500 while
    // the texts still show 0.2 MT.
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("bunkers: 40 t and the stores")
            << "SHP-BNK" << JobValues{} << ""
            << "Bank Transfer" << 4840000.0 << 1.0 << 4840000.0
            << u8("Marine Bunkering & Stores SHP-BNK-0001 (MGO Marine Gasoil & Galley Stores · Kilindini Berth 11 · "
                  "40.0 MT · KPA REF-52)")
            << u8("SHP-BNK-0001 — Marine Fuel Bunkering & Ship Chandling (40.0 MT)")
            << u8("Settled SHP-BNK-0001 (Pwani Holdings · 40.0 MT · KES 4840000)");
        QTest::newRow("bunkers: 0.2 t bill half a ton and show 0.2")
            << "SHP-BNK" << JobValues{{"metric_tons_delivered", 0.2}} << ""
            << "Bank Transfer" << 297500.0 << 1.0 << 297500.0 << u8(" · 0.2 MT · KPA REF-52)") << "(0.2 MT)"
            << u8(" · 0.2 MT · KES 297500)");
        return true;
    }
    // The signed delivery note and the KPA reference are both needed. Each row takes away one and
    // leaves the other, so a check that accepted either of them would fail here.
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("bunkers: signed without a KPA reference")
            << "SHP-BNK" << JobValues{{"kpa_bunker_clearance_ref", ""}} << true;
        QTest::newRow("bunkers: the delivery note not signed")
            << "SHP-BNK" << JobValues{{"master_bdn_signed_and_kpa_cleared", false}} << true;
        return true;
    }
    // Tons are read back as 0.2 and not raised to the half ton that is billed, so the record keeps
    // the quantity delivered.
    bool theReadersRaiseTheirCountsRows() override
    {
        QTest::newRow("bunkers: tons as stored") << "SHP-BNK"
                                                 << "metric_tons_delivered" << QVariant(0.2) << 0.2;
        return true;
    }
    // The list fixes the sequence in which the record's own keys are written. A new member has to
    // be added at its place here as well as in the writer.
    bool theWriterKeepsTheMembersOrderRows() override
    {
        QTest::newRow("bunkers") << "SHP-BNK" << QStringList{"fuel_grade_and_berth_spec",
                                                             "metric_tons_delivered",
                                                             "price_per_metric_ton",
                                                             "ship_stores_and_chandling_fee",
                                                             "master_bdn_signed_and_kpa_cleared",
                                                             "kpa_bunker_clearance_ref"}
                                 << "bunker_order_number"
                                 << "vessel_name_and_imo"
                                 << "receipt_doc_number";
        return true;
    }
    // The row expects the bunkering receipt to be named as the document that failed.
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("bunkers") << "SHP-BNK"
                                 << "Failed to issue marine bunkering receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstMarineShipBunkeringOrder)
#include "tst_marineshipbunkeringorder.moc"

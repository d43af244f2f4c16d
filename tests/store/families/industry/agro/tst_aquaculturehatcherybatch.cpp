// AquacultureHatcheryBatch (AQP-FNG): the checks of TradeJobCases.h on its own rows.
#include "../TradeJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/AquacultureHatcheryBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Holds only data for the inherited checks. Two rules run through the rows: a count below a
// hundred is raised to a hundred, both for billing and on reading, and dissolved oxygen must be at
// least 5 mg/L.
class TstAquacultureHatcheryBatch : public TradeJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 10,000 fingerlings at 12 are 120,000, and the transport bags at 8,500 bring the invoice
        // to 128,500.
        QTest::newRow("fingerlings: 10,000 and the bags")
            << "AQP-FNG" << JobValues{} << ""
            << "Cash" << 128500.0 << 1.0 << 128500.0
            << u8("Hatchery Dispatch AQP-FNG-0001 (Monosex Nile Tilapia · 3g Graded Fingerlings · 10000 fingerlings · "
                  "O2 6.8 mg/L)")
            << u8("AQP-FNG-0001 — Graded Hatchery Fingerlings & Oxygenated Transport (10000 pcs)")
            << u8("Dispatched AQP-FNG-0001 (Pwani Holdings · O2 6.8 mg/L · KES 128500)");
        // 50 are billed as a hundred, so 1,200 plus 8,500 gives 9,700, while the texts keep the 50
        // that were entered.
        QTest::newRow("fingerlings: 50 bill a hundred and show 50")
            << "AQP-FNG" << JobValues{{"fingerlings_count", 50}} << ""
            << "Cash" << 9700.0 << 1.0 << 9700.0 << u8(" · 50 fingerlings · ") << "(50 pcs)"
            << "KES 9700)";
        // The limit is inclusive, and the whole number is printed with one decimal.
        QTest::newRow("fingerlings: oxygen of 5 passes, shown 5.0")
            << "AQP-FNG" << JobValues{{"dissolved_oxygen_mg_per_l", 5}} << ""
            << "Cash" << 128500.0 << 1.0 << 128500.0 << "O2 5.0 mg/L)"
            << "(10000 pcs)"
            << "O2 5.0 mg/L";
        // A price below zero counts as 0 and is not subtracted from the bags, so 8,500 remains.
        QTest::newRow("fingerlings: a negative price bills the bags")
            << "AQP-FNG" << JobValues{{"price_per_fingerling", -12}} << ""
            << "Cash" << 8500.0 << 1.0 << 8500.0 << "10000 fingerlings"
            << "(10000 pcs)"
            << "KES 8500)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("fingerlings: oxygen of 4.9")
            << "AQP-FNG" << JobValues{{"dissolved_oxygen_mg_per_l", 4.9}} << true;
        // With both amounts at 0 nothing is left to bill, so the record is refused whatever its
        // oxygen reading.
        QTest::newRow("fingerlings: no price and no bags")
            << "AQP-FNG" << JobValues{{"price_per_fingerling", 0}, {"oxygenated_transport_bag_fee", 0}} << false;
        // Both the client and the oxygen are wrong here, and the flag is false as for a missing
        // price, not true as for low oxygen alone: the input fault comes first.
        QTest::newRow("fingerlings: a client of blanks and low oxygen")
            << "AQP-FNG" << JobValues{{"fish_farmer_or_cage_client", "   "}, {"dissolved_oxygen_mg_per_l", 0}} << false;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        QTest::newRow("fingerlings: 50 read 100") << "AQP-FNG"
                                                  << "fingerlings_count" << QVariant(50) << 100.0;
        // The minimum itself passes through unchanged.
        QTest::newRow("fingerlings: 100 read 100") << "AQP-FNG"
                                                   << "fingerlings_count" << QVariant(100) << 100.0;
        // A missing count takes the default of 10,000 and not the minimum of 100, which applies to
        // stored values that are too small.
        QTest::newRow("fingerlings: none read 10,000") << "AQP-FNG"
                                                       << "fingerlings_count" << QVariant() << 10000.0;
        // A stored oxygen of 0 is neither raised nor replaced by a default, so the gate can still
        // refuse it later.
        QTest::newRow("fingerlings: oxygen as stored") << "AQP-FNG"
                                                       << "dissolved_oxygen_mg_per_l" << QVariant(0) << 0.0;
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The list gives the record's own fields in the order expected of the writer, so moving
        // one there means moving it here. The three names after it are the keys for the batch
        // number, the client and the invoice.
        QTest::newRow("fingerlings") << "AQP-FNG"
                                     << QStringList{"species_and_grade_spec", "fingerlings_count",
                                                    "price_per_fingerling", "oxygenated_transport_bag_fee",
                                                    "dissolved_oxygen_mg_per_l"}
                                     << "hatchery_batch_number"
                                     << "fish_farmer_or_cage_client"
                                     << "invoice_doc_number";
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        // The expected text is the whole error message, so rewording it in the operation requires
        // the same change here.
        QTest::newRow("fingerlings") << "AQP-FNG"
                                     << "Failed to issue aquaculture hatchery invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAquacultureHatcheryBatch)
#include "tst_aquaculturehatcherybatch.moc"

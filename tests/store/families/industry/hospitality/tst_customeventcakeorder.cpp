// CustomEventCakeOrder (CKR-EVT): the checks of TradeJobCases.h on its own rows.
#include "../TradeJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/hospitality/CustomEventCakeOrder.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds cake orders to the checks inherited from the base class and asserts nothing itself. Each
// override fills one table whose values must keep the order and types of the columns that the
// check reads. The rows start from the base's sample order and replace single fields through
// JobValues.
class TstCustomEventCakeOrder : public TradeJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 4 x 14,500 + 6,500 for the van = 64,500. The empty method comes out as M-Pesa.
        QTest::newRow("cake: four tiers and the van")
            << "CKR-EVT" << JobValues{} << ""
            << "M-Pesa" << 64500.0 << 1.0 << 64500.0
            << u8("Custom Event Cake CKR-EVT-0001 (4-Tier Red Velvet & Passion · Gold Leaf Fondant · Allergen Proof "
                  "Signed)")
            << u8("CKR-EVT-0001 — Custom Multi-Tier Event Cake & Cold-Van Setup")
            << u8("Billed CKR-EVT-0001 (Pwani Holdings · 4 tiers · KES 64500)");
        // One tier is billed at least, 14,500 + 6,500 = 21,000, but the summary keeps the 0 tiers
        // entered.
        QTest::newRow("cake: no tiers bill one, a method of one blank kept")
            << "CKR-EVT" << JobValues{{"cake_tiers_count", 0}} << " "
            << " " << 21000.0 << 1.0 << 21000.0 << "Allergen Proof Signed)"
            << "Cold-Van Setup" << u8(" · 0 tiers · KES 21000)");
        // A price of 0 is accepted as long as the van fee leaves something to bill.
        QTest::newRow("cake: no tier price bills the van alone")
            << "CKR-EVT" << JobValues{{"price_per_tier", 0}} << "Cash"
            << "Cash" << 6500.0 << 1.0 << 6500.0 << "Allergen Proof Signed)"
            << "Cold-Van Setup"
            << "KES 6500)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("cake: the proof not signed")
            << "CKR-EVT" << JobValues{{"allergen_and_design_proof_signed", false}} << true;
        // Both amounts must be 0 here, since the van fee alone is billable.
        QTest::newRow("cake: nothing to bill")
            << "CKR-EVT" << JobValues{{"price_per_tier", 0}, {"cold_van_delivery_setup_fee", 0}} << false;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // The stored 0 is raised on reading, unlike the bill's summary, which shows the count as
        // entered.
        QTest::newRow("cake: 0 tiers read 1") << "CKR-EVT"
                                              << "cake_tiers_count" << QVariant(0) << 1.0;
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The list fixes the order in which the job's own fields are written; moving a member in
        // the writer breaks this row.
        QTest::newRow("cake") << "CKR-EVT"
                              << QStringList{"tiers_flavor_and_decor_spec", "cake_tiers_count", "price_per_tier",
                                             "cold_van_delivery_setup_fee", "allergen_and_design_proof_signed"}
                              << "cake_order_number"
                              << "couple_or_event_client"
                              << "receipt_doc_number";
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("cake") << "CKR-EVT"
                              << "Failed to issue custom event cake receipt.";
        return true;
    }
};

// Q_OBJECT inside a .cpp needs the moc output included after the class, which is why the include
// below closes the file.
ZUVENIKA_TEST_GUILESS_MAIN(TstCustomEventCakeOrder)
#include "tst_customeventcakeorder.moc"

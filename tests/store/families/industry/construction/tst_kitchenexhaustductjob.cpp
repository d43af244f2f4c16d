// KitchenExhaustDuctJob (KTC-DCT): the checks of TradeJobCases.h on its own rows.
#include "../TradeJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/KitchenExhaustDuctJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds kitchen duct cleaning jobs to inherited checks of billing, refusals, stored fields and
// failed documents. The price is the cleaned length times a rate plus a flat pump-out fee, put on
// the receipt as one line of quantity 1. A gate asks for both the fire code clearance and a
// certificate number.
class TstKitchenExhaustDuctJob : public TradeJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 24 m x 2800 + 18500 for the pump-out = 85700. Quantity 1 carries the whole sum, since
        // the flat fee does not scale with the metres.
        QTest::newRow("duct: 24 m and the pump-out")
            << "KTC-DCT" << JobValues{} << ""
            << "M-Pesa" << 85700.0 << 1.0 << 85700.0
            << u8("Kitchen Exhaust Duct KTC-DCT-0001 (Main Extraction Hood + 24m Duct + 500L Grease Trap · 24.0m · "
                  "NFPA REF-52)")
            << u8("KTC-DCT-0001 — Hood/Duct Degreasing & Grease-Trap Pump-Out (24.0m)")
            << u8("Certified KTC-DCT-0001 (Pwani Holdings · REF-52 · KES 85700)");
        // One metre is the least billed, 2800 + 18500 = 21300, while the texts show the 0.0m
        // entered.
        QTest::newRow("duct: no metres bill one and show 0.0")
            << "KTC-DCT" << JobValues{{"linear_meters_cleaned", 0}} << ""
            << "M-Pesa" << 21300.0 << 1.0 << 21300.0 << u8(" · 0.0m · NFPA REF-52)") << "(0.0m)"
            << "KES 21300)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // This row and the next fail one half of the gate each, so neither the flag nor the
        // certificate can stand in for the other.
        QTest::newRow("duct: not cleared, the certificate given")
            << "KTC-DCT" << JobValues{{"nfpa_fire_code_grease_cleared", false}} << true;
        QTest::newRow("duct: cleared, a certificate of blanks")
            << "KTC-DCT" << JobValues{{"nfpa_cert_number", "  "}} << true;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // Unlike a count, the length is not raised on reading: -3 stays -3.0, and the one-metre
        // floor applies only when billing.
        QTest::newRow("duct: a negative length as stored") << "KTC-DCT"
                                                           << "linear_meters_cleaned" << QVariant(-3) << -3.0;
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // Six keys in the order they are written; a member added or moved in the record has to be
        // matched here.
        QTest::newRow("duct") << "KTC-DCT" << QStringList{"hood_and_grease_trap_spec",     "linear_meters_cleaned",
                                                          "rate_per_linear_meter",         "grease_trap_pump_out_fee",
                                                          "nfpa_fire_code_grease_cleared", "nfpa_cert_number"}
                              << "duct_job_number"
                              << "restaurant_or_hotel_name"
                              << "receipt_doc_number";
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("duct") << "KTC-DCT"
                              << "Failed to issue kitchen duct cleaning receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstKitchenExhaustDuctJob)
#include "tst_kitchenexhaustductjob.moc"

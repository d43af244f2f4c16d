// IndustrialWeldingNdtOrder (NDT-WLD): the checks of TradeJobCases.h on its own rows.
#include "../TradeJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds weld testing orders to inherited checks of billing, refusals, stored fields and failed
// documents. The bill is the number of joints times one fee covering weld and test, and a gate
// asks for a passed test and a named inspector. The joint count is treated in two ways: billing
// raises it to one while the texts show what was entered, and the reader has rules of its own for
// values that are no usable count.
class TstIndustrialWeldingNdtOrder : public TradeJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 32 joints x 3800 = 121600, billed as quantity 32 rather than as one lump sum.
        QTest::newRow("welds: 32 joints at 3,800")
            << "NDT-WLD" << JobValues{} << ""
            << "Cash" << 121600.0 << 32.0 << 3800.0
            << u8("ASME Welding & NDT Cert NDT-WLD-0001 (12-Inch Sch40 Steam Pipeline · 32 Butt Welds · 32 joints · "
                  "Insp REF-52)")
            << u8("NDT-WLD-0001 — Certified Pipeline Welding & Level-II NDT (32 joints)")
            << u8("Certified NDT-WLD-0001 (Pwani Holdings · 32 joints · KES 121600)");
        // Billed as 1 x 3800, yet the note, the line and the summary all say 0 joints.
        QTest::newRow("welds: no joints bill one and show 0")
            << "NDT-WLD" << JobValues{{"weld_joints_tested_count", 0}} << ""
            << "Cash" << 3800.0 << 1.0 << 3800.0 << u8(" · 0 joints · Insp REF-52)") << "(0 joints)"
            << u8("(Pwani Holdings · 0 joints · KES 3800)");
        // The smallest total shown to pass: 1 x 0.02. The summary rounds to whole shillings and so
        // prints KES 0.
        QTest::newRow("welds: a fee of 0.02 on one joint passes")
            << "NDT-WLD" << JobValues{{"weld_joints_tested_count", 1}, {"fee_per_weld_and_ndt", 0.02}} << ""
            << "Cash" << 0.02 << 1.0 << 0.02 << " 1 joints "
            << "(1 joints)"
            << "KES 0)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // One hundredth less than the row that passes above; a total of 0.01 is refused.
        QTest::newRow("welds: 0.01 on one joint")
            << "NDT-WLD" << JobValues{{"weld_joints_tested_count", 1}, {"fee_per_weld_and_ndt", 0.01}} << false;
        // The count cannot rescue a negative fee: 32 x -3800 is below zero.
        QTest::newRow("welds: a negative fee") << "NDT-WLD" << JobValues{{"fee_per_weld_and_ndt", -3800}} << false;
        QTest::newRow("welds: the test not passed") << "NDT-WLD" << JobValues{{"level_two_ndt_passed", false}} << true;
        // A passed test is not enough without an inspector, and spaces count as none.
        QTest::newRow("welds: an inspector of spaces")
            << "NDT-WLD" << JobValues{{"asme_ndt_inspector_ref", "   "}} << true;
        // Two faults at once: the false means that the missing client is reported, ahead of the
        // gate.
        QTest::newRow("welds: no client and no test")
            << "NDT-WLD" << JobValues{{"epc_contractor_client", "  "}, {"level_two_ndt_passed", false}} << false;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // A whole number below one is raised to 1.
        QTest::newRow("welds: 0 reads 1") << "NDT-WLD"
                                          << "weld_joints_tested_count" << QVariant(0) << 1.0;
        QTest::newRow("welds: -4 reads 1") << "NDT-WLD"
                                           << "weld_joints_tested_count" << QVariant(-4) << 1.0;
        // A fraction is not rounded or cut to 2; it is no valid count, so the default of 32 is
        // used.
        QTest::newRow("welds: 2.5 reads 32") << "NDT-WLD"
                                             << "weld_joints_tested_count" << QVariant(2.5) << 32.0;
        // Text is not converted either, even when it spells a number: "20" gives 32, not 20.
        QTest::newRow("welds: a text reads 32") << "NDT-WLD"
                                                << "weld_joints_tested_count" << QVariant("20") << 32.0;
        // 4294967296 is 2 to the power 32. Wrapped into 32 bits it would become 0 and then read 1,
        // so the 32 expected here proves that the range is checked first.
        QTest::newRow("welds: past 32 bits reads 32") << "NDT-WLD"
                                                      << "weld_joints_tested_count" << QVariant(4294967296.0) << 32.0;
        QTest::newRow("welds: none reads 32") << "NDT-WLD"
                                              << "weld_joints_tested_count" << QVariant() << 32.0;
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The list gives the order of the order's own keys, so moving a member in the writer shows
        // up here; the keys for the number, the client and the invoice are named separately.
        QTest::newRow("welds") << "NDT-WLD"
                               << QStringList{"pipeline_and_weld_spec", "weld_joints_tested_count",
                                              "fee_per_weld_and_ndt", "level_two_ndt_passed", "asme_ndt_inspector_ref"}
                               << "ndt_cert_number"
                               << "epc_contractor_client"
                               << "invoice_doc_number";
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("welds") << "NDT-WLD"
                               << "Failed to issue industrial welding NDT invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstIndustrialWeldingNdtOrder)
#include "tst_industrialweldingndtorder.moc"

// TextileDyeHouseMillBatch (TXT-DYE): the checks of VerifiedBillCases.h on its own rows.
#include "../VerifiedBillCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

using TextileDyeHouseMillBatchJob =
    VerifiedJob<TextileDyeHouseMillBatch, industry::kDyeBatchPolicy, &AgroVault::verifyColorfastAndInvoiceDyeBatch,
                &AgroVault::getTextileDyeHouseBatches>;

// Supplies the data rows for the dye batch checks inherited from VerifiedBillCasesOf. The job
// alias binds the record to its policy, its verify-and-invoice call and its list getter, and the
// overrides add rows for bills, refusals, reads and failed writes. Values must be streamed in the
// order and types of the columns they fill.
class TstTextileDyeHouseMillBatch : public VerifiedBillCasesOf<TextileDyeHouseMillBatchJob>
{
    Q_OBJECT

protected:
    void workedRows() override
    {
        // Empty SharedValues leave the sample record unchanged, so the bill is 1500 x 140 =
        // 210000.
        QTest::newRow("dye: 1,500 yd at 140")
            << "TXT-DYE" << SharedValues{} << ""
            << "Cash" << 210000.0 << 1500.0 << 140.0
            << u8("Textile Dye Batch TXT-DYE-0001 (100% Combed Cotton Twill · Pantone 19-4052 Navy · 1500 yds · AATCC "
                  "Grade 4.5)")
            << u8("TXT-DYE-0001 — Fabric Dyeing & Colorfast Finishing (1500 yds)")
            << u8("Dispatched TXT-DYE-0001 (Savannah Holdings · Grade 4.5 · KES 210000)");
        // At least 10 yards are billed: 4 yards at 100 come to 10 x 100 = 1000, not 400, while the
        // texts still show the 4 yards dyed.
        QTest::newRow("dye: 4 yd bill 10")
            << "TXT-DYE" << SharedValues{{"yards_dyed_and_finished", 4}, {"rate_per_yard", 100}} << ""
            << "Cash" << 1000.0 << 10.0 << 100.0 << u8(" · 4 yds · ") << "(4 yds)"
            << "KES 1000)";
        QTest::newRow("dye: grade 4 passes, written 4.0")
            << "TXT-DYE" << SharedValues{{"aatcc_wash_colorfastness_grade", 4}} << ""
            << "Cash" << 210000.0 << 1500.0 << 140.0 << "AATCC Grade 4.0)"
            << "(1500 yds)" << u8("Grade 4.0 · KES");
    }
    void refusalRows() override
    {
        // Together with the passing grade 4 above, this pins the lowest accepted grade from both
        // sides.
        QTest::newRow("dye: grade 3.9") << "TXT-DYE" << SharedValues{{"aatcc_wash_colorfastness_grade", 3.9}} << true;
        QTest::newRow("dye: a negative rate") << "TXT-DYE" << SharedValues{{"rate_per_yard", -140}} << false;
    }
    bool readerRows() override
    {
        // The minimum of 10 applies to the bill alone; reading the record back must give 4.
        QTest::newRow("dye: 4 yd as stored") << "TXT-DYE"
                                             << "yards_dyed_and_finished" << QVariant(4) << 4.0;
        // An empty QVariant stands for the missing grade.
        QTest::newRow("dye: no grade reads 4.5") << "TXT-DYE"
                                                 << "aatcc_wash_colorfastness_grade" << QVariant() << 4.5;
        return true;
    }
    void failureRows() override
    {
        QTest::newRow("dye") << "TXT-DYE"
                             << "Failed to issue textile dye-house invoice.";
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstTextileDyeHouseMillBatch)
#include "tst_textiledyehousemillbatch.moc"

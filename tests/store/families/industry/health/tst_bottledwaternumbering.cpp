// The filling batches and the micro-plant batches share the code "BTL-WTR", each list keeping its own
// count.
#include "../CheckedRecords.h"
#include "../DatedStoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultFaces.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/HealthVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstBottledWaterNumbering : public DatedStoreFixture
{
    Q_OBJECT

private slots:
    // The filling batches and the micro-plant batches share "BTL-WTR", each list keeping its own
    // count: a tenant's first filling batch is BTL-WTR-0001 beside a micro-plant BTL-WTR-0001.
    void twoFamiliesUnderOneCodeCountApart()
    {
        BottledWaterMicroPlantBatch plant;
        plant.ozone_micro_lab_passed = true;
        QString error;
        QVERIFY2(faceOf<HealthVault>(t->whole()).qcReleaseAndStockWaterBatch("", plant, true, &error), qPrintable(error));
        QCOMPARE(plant.batch_number, QStringLiteral("BTL-WTR-0001"));
        BottledWaterFillingBatch filled = checkedRecord(industry::kFillingBatchPolicy, {});
        QVERIFY2(faceOf<HealthVault>(t->whole()).verifyMicrobialZeroAndInvoiceWater("", filled, true, nullptr, &error),
                 qPrintable(error));
        QCOMPARE(filled.filling_batch_number, QStringLiteral("BTL-WTR-0001"));
        BottledWaterMicroPlantBatch secondPlant;
        secondPlant.ozone_micro_lab_passed = true;
        QVERIFY2(faceOf<HealthVault>(t->whole()).qcReleaseAndStockWaterBatch("", secondPlant, true, &error),
                 qPrintable(error));
        QCOMPARE(secondPlant.batch_number, QStringLiteral("BTL-WTR-0002"));
        BottledWaterFillingBatch secondFilled = checkedRecord(industry::kFillingBatchPolicy, {});
        QVERIFY(faceOf<HealthVault>(t->whole()).verifyMicrobialZeroAndInvoiceWater("", secondFilled, true, nullptr, &error));
        QCOMPARE(secondFilled.filling_batch_number, QStringLiteral("BTL-WTR-0002"));
        QCOMPARE(faceOf<HealthVault>(t->whole()).getBottledWaterFillingBatches("").size(), std::size_t(2));
        QCOMPARE(faceOf<HealthVault>(t->whole()).getBottledWaterBatches("").size(), std::size_t(2));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBottledWaterNumbering)
#include "tst_bottledwaternumbering.moc"

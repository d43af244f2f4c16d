// The filling batches and the micro-plant batches share the code "BTL-WTR", each list keeping its own
// count.
#include "../CheckedRecords.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstBottledWaterNumbering : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 5, 11), QTime(8, 30), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The filling batches and the micro-plant batches share "BTL-WTR", each list keeping its own
    // count: a tenant's first filling batch is BTL-WTR-0001 beside a micro-plant BTL-WTR-0001.
    void twoFamiliesUnderOneCodeCountApart()
    {
        BottledWaterMicroPlantBatch plant;
        plant.ozone_micro_lab_passed = true;
        QString error;
        QVERIFY2(db().qcReleaseAndStockWaterBatch("", plant, true, &error), qPrintable(error));
        QCOMPARE(plant.batch_number, QStringLiteral("BTL-WTR-0001"));
        BottledWaterFillingBatch filled = checkedRecord(industry::kFillingBatchPolicy, {});
        QVERIFY2(db().verifyMicrobialZeroAndInvoiceWater("", filled, true, nullptr, &error), qPrintable(error));
        QCOMPARE(filled.filling_batch_number, QStringLiteral("BTL-WTR-0001"));
        BottledWaterMicroPlantBatch secondPlant;
        secondPlant.ozone_micro_lab_passed = true;
        QVERIFY2(db().qcReleaseAndStockWaterBatch("", secondPlant, true, &error), qPrintable(error));
        QCOMPARE(secondPlant.batch_number, QStringLiteral("BTL-WTR-0002"));
        BottledWaterFillingBatch secondFilled = checkedRecord(industry::kFillingBatchPolicy, {});
        QVERIFY(db().verifyMicrobialZeroAndInvoiceWater("", secondFilled, true, nullptr, &error));
        QCOMPARE(secondFilled.filling_batch_number, QStringLiteral("BTL-WTR-0002"));
        QCOMPARE(db().getBottledWaterFillingBatches("").size(), std::size_t(2));
        QCOMPARE(db().getBottledWaterBatches("").size(), std::size_t(2));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBottledWaterNumbering)
#include "tst_bottledwaternumbering.moc"

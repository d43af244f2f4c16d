// Apiary honey extraction: honey dry enough to keep paid for as raw comb, its whole jars a new item.
#include "../IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets only the name and the moisture, leaving the weights, rate and jar details at the record's
// defaults. 17.5 lies under the limit of 20.0, so an unchanged batch passes the gate.
ApiaryHoneyExtractionBatch honeyBatchOf(double moisture = 17.5)
{
    ApiaryHoneyExtractionBatch h;
    h.beekeeper_or_apiary_name = QStringLiteral("Baringo Apiary Group");
    h.moisture_refractometer_pct = moisture;
    return h;
}

} // namespace

// Follows one operation from the batch to its three results: the bill for the comb, the stored
// batch and the stock item for the jars. Tests change one input at a time and then look at the
// store, to see that a refusal or failure leaves none of these behind.
class TstApiaryHoney : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init and cleanup, as t is empty outside them.
    VaultCore& db() { return t->store(); }

private slots:
    // Qt runs this before each test function and each data row, so numbering starts again at
    // HNY-EXT-0001 and counts of bills and batches start from zero.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The defaults pay 36,000 for the comb and bottle 120 jars at 950.
    void theDefaultBatch()
    {
        ApiaryHoneyExtractionBatch h = honeyBatchOf();
        ExpenseBill bill;
        QVERIFY(faceOf<AgroVault>(t->whole()).extractHoneyQcPayAndBottleStock("", h, true, "", &bill, nullptr));
        QCOMPARE(h.status, QStringLiteral("bottled_qc_passed"));
        // 80 kg of comb for 36,000 comes to 450 a kilogram; payment is for the comb weight, not
        // for the 60 kg of honey taken from it.
        QCOMPARE(bill.total_amount, 36000.0);
        QCOMPARE(bill.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(bill.paid_from_account_code, QStringLiteral("1020"));
        QCOMPARE(bill.notes, QStringLiteral("Apiary Raw Comb Purchase HNY-EXT-0001 — 80.0 kg comb -> 60.0 kg honey "
                                            "(17.5% moisture · 120 jars)"));
        // The batch keeps the bill's reference, which is the link from the stored batch back to
        // its payment.
        QCOMPARE(h.payout_voucher_ref, bill.ref_number);
        QCOMPARE(summariesOf(db(), "apiary_honey_batch_bottled"),
                 QStringList{"Extracted HNY-EXT-0001 (17.5% moisture · 120 jars · Payout 36000)"});
        // The honey bought is stock at what was paid for it: 36,000 over 120 jars.
        QCOMPARE(bill.expense_account_code, QStringLiteral("1200"));
        // 60 kg in jars of 500 g gives the 120 jars, and 36,000 over 120 gives the cost of 300,
        // beside the selling price of 950. An empty string means no difference was found.
        QCOMPARE(itemDiffers(db(), h.bottled_stock_item_id,
                             {"HNY-HNY-EXT-0001", "Pure Acacia Highland · Baringo Honey (500g Jar · HNY-EXT-0001)", "jars",
                              120, 950, 300}),
                 QString());
    }

    void gateAndInputs_data()
    {
        QTest::addColumn<double>("moisture");
        QTest::addColumn<double>("honey");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<QString>("refusal");
        // QString::arg replaces only %1; the percent sign after it and the one after 20.0 stay as
        // text.
        const QString blocked = QStringLiteral("Honey Moisture QC Blocked: Refractometer reading %1% exceeds safe "
                                               "fermentation limit 20.0%.");
        QTest::newRow("20.0 passes") << 20.0 << 60.0 << true << "";
        // The comparison uses the unrounded reading while the message shows one decimal, so a
        // blocked 20.001 is reported as 20.0.
        QTest::newRow("20.001 is blocked") << 20.001 << 60.0 << true << blocked.arg("20.0");
        // A reading of 0 is blocked too, though the message still speaks of exceeding the limit.
        QTest::newRow("0 is blocked") << 0.0 << 60.0 << true << blocked.arg("0.0");
        QTest::newRow("the gate off") << 35.0 << 60.0 << false << "";
        // The comb weighs 80 kg by default, so this row and the next stand on either side of that
        // bound: equal weight is accepted, any more is refused.
        QTest::newRow("honey equal to the comb") << 17.5 << 80.0 << true << "";
        QTest::newRow("honey 0.001 above the comb") << 17.5 << 80.001 << true
                                                    << "Enter beekeeper/apiary name, raw comb kg, extracted clean honey "
                                                       "kg (<= comb kg), and buy rate.";
    }
    void gateAndInputs()
    {
        QFETCH(double, moisture);
        QFETCH(double, honey);
        QFETCH(bool, gate);
        QFETCH(QString, refusal);
        ApiaryHoneyExtractionBatch h = honeyBatchOf(moisture);
        h.extracted_clean_honey_kg = honey;
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).extractHoneyQcPayAndBottleStock("", h, gate, "M-Pesa", nullptr, &error),
                 refusal.isEmpty());
        QCOMPARE(error, refusal);
        // A refusal must leave neither a bill nor a batch, and a success exactly one of each.
        QCOMPARE(billsOf(db()).size(), refusal.isEmpty() ? 1 : 0);
        QCOMPARE(faceOf<AgroVault>(t->whole()).getApiaryHoneyBatches("").size(), refusal.isEmpty() ? 1u : 0u);
    }

    // A jar weight of 0 pays the comb and makes no item; a price of 0 prices the jars at 1.
    void jars()
    {
        ApiaryHoneyExtractionBatch none = honeyBatchOf();
        // With no jar weight there is no jar count to derive, so the count is 0 and no stock item
        // is made, yet the comb is still paid for.
        none.jar_net_weight_grams = 0;
        QVERIFY(faceOf<AgroVault>(t->whole()).extractHoneyQcPayAndBottleStock("", none, true, "M-Pesa", nullptr, nullptr));
        QVERIFY(none.bottled_stock_item_id.isEmpty());
        // These counts must be taken before the second batch below, which adds its own bill and
        // item to the same store.
        QCOMPARE(billsOf(db()).size(), 1);
        QVERIFY(db().getInventoryItems("t1", false).isEmpty());
        QVERIFY(summariesOf(db(), "apiary_honey_batch_bottled").front().contains(" · 0 jars · "));
        ApiaryHoneyExtractionBatch free = honeyBatchOf();
        free.retail_price_per_jar = 0;
        QVERIFY(faceOf<AgroVault>(t->whole()).extractHoneyQcPayAndBottleStock("", free, true, "M-Pesa", nullptr, nullptr));
        QCOMPARE(stored(db(), free.bottled_stock_item_id).unit_price, 1.0);
    }

    void aFailedItemChangesNothing()
    {
        ApiaryHoneyExtractionBatch h = honeyBatchOf();
        // The helper gets the operation as a callback and receives its error text through the
        // pointer; h is captured by reference, so the operation works on this same record.
        itemFailureChangesNothing(db(), t->dbPath(), "apiary_honey_batches_t1", [&](QString* error) {
            return faceOf<AgroVault>(t->whole()).extractHoneyQcPayAndBottleStock("", h, true, "M-Pesa", nullptr, error);
        });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstApiaryHoney)
#include "tst_apiaryhoney.moc"

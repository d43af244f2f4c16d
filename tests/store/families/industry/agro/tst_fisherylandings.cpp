// Fishery catch landings: the fisher paid for the whole catch, the fillets a new chilled item.
#include "../IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Only the name and the loss are set. The default catch of 200 kg and buy rate of 320 carry the
// figures in the tests below.
FisheryCatchLandingFilletBatch catchLandingOf(double loss = 35)
{
    FisheryCatchLandingFilletBatch l;
    l.boat_or_fisherman_name = QStringLiteral("MV Dagaa");
    l.ice_and_gutting_loss_pct = loss;
    return l;
}

} // namespace

// Each test and each data row gets a fixture of its own, so landing numbers start again at 0001.
class TstFisheryLandings : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void losses_data()
    {
        QTest::addColumn<double>("loss");
        QTest::addColumn<double>("rate");
        // A fillet weight of -1 marks a row that must be refused; it is not a quantity.
        QTest::addColumn<double>("fillets");
        QTest::newRow("loss 0") << 0.0 << 320.0 << 200.0;
        // The largest loss tried that is still accepted: 200 x (1 - 0.7999) = 40.02 kg.
        QTest::newRow("loss 79.99") << 79.99 << 320.0 << 200 * (1 - 0.7999);
        // The upper bound is exclusive, so 80 is already refused.
        QTest::newRow("loss 80") << 80.0 << 320.0 << -1.0;
        QTest::newRow("loss -1") << -1.0 << 320.0 << -1.0;
        // The loss of 35 is fine here, which leaves the rate as the reason: it has to be above
        // 0.01.
        QTest::newRow("rate 0.01") << 35.0 << 0.01 << -1.0;
    }
    void losses()
    {
        QFETCH(double, loss);
        QFETCH(double, rate);
        QFETCH(double, fillets);
        FisheryCatchLandingFilletBatch l = catchLandingOf(loss);
        l.buy_rate_per_whole_kg = rate;
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).weighFishLandingPayoutAndIntakeFillets("", l, "M-Pesa", nullptr, &error),
                 fillets > 0);
        if (fillets < 0) {
            QCOMPARE(error, QStringLiteral("Enter boat/fisherman name, gross catch kg, valid gutting/ice loss %, and "
                                           "buy rate/kg."));
            // Refusal comes before any payout to the fisher.
            QVERIFY(billsOf(db()).isEmpty());
            return;
        }
        // Compared with a tolerance because a result such as 40.02 has no exact binary form.
        QVERIFY(qAbs(stored(db(), l.fillet_stock_item_id).stock_qty - fillets) < 1e-9);
    }

    // 200 kg at 35 % and 320: 130 kg of fillets, 64,000 paid; a second landing is an item of its own.
    void theLanding()
    {
        FisheryCatchLandingFilletBatch l = catchLandingOf();
        ExpenseBill bill;
        // The method is left empty on purpose; the bill below must come out as M-Pesa, paid from
        // 1020.
        QVERIFY(faceOf<AgroVault>(t->whole()).weighFishLandingPayoutAndIntakeFillets("", l, "", &bill, nullptr));
        // The whole catch is paid for, 200 x 320 = 64,000; the 35 % lost to ice and gutting is not
        // deducted from the fisher.
        QCOMPARE(bill.total_amount, 64000.0);
        QCOMPARE(bill.status, QStringLiteral("paid"));
        QCOMPARE(bill.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(bill.paid_from_account_code, QStringLiteral("1020"));
        QCOMPARE(bill.vendor_name, QStringLiteral("MV Dagaa"));
        QCOMPARE(bill.notes,
                 QStringLiteral("Fishery Catch Landing FSH-LND-0001 — 200.0 kg whole Nile Perch / Red Snapper (130.0 kg fillets)"));
        QCOMPARE(l.payout_voucher_ref, bill.ref_number);
        QCOMPARE(summariesOf(db(), "fishery_landing_processed"),
                 QStringList{"Landed FSH-LND-0001 (200.0 kg whole -> 130.0 kg fillets)"});
        // The loss raises the unit cost instead: 64,000 / 130 is about 492.31 a kilo against the
        // 320 paid. 780 is the selling price.
        QCOMPARE(itemDiffers(db(), l.fillet_stock_item_id,
                             {"FIL-FSH-LND-0001", "Cold Chilled Nile Perch / Red Snapper Fillets (FSH-LND-0001)", "kg", 130,
                              780, 64000.0 / 130}),
                 QString());
        FisheryCatchLandingFilletBatch free = catchLandingOf();
        // A selling price of 0 is stored as 1.
        free.fillet_sell_price_per_kg = 0;
        QVERIFY(faceOf<AgroVault>(t->whole()).weighFishLandingPayoutAndIntakeFillets("", free, "M-Pesa", nullptr, nullptr));
        QCOMPARE(stored(db(), free.fillet_stock_item_id).unit_price, 1.0);
        // The second landing takes the next number, and the SKU built from it keeps the two items
        // apart although the fish is the same.
        QCOMPARE(stored(db(), free.fillet_stock_item_id).sku, QStringLiteral("FIL-FSH-LND-0002"));
        // Read again after the second landing: had the fillets been merged, this would be 260.
        QCOMPARE(stored(db(), l.fillet_stock_item_id).stock_qty, 130.0);
    }

    void aFailedItemChangesNothing()
    {
        FisheryCatchLandingFilletBatch l = catchLandingOf();
        // Both m-style outputs and the result come from the real landing call; l is captured by
        // reference and must outlive the helper.
        itemFailureChangesNothing(db(), t->dbPath(), "fishery_catch_landings_t1", [&](QString* error) {
            return faceOf<AgroVault>(t->whole()).weighFishLandingPayoutAndIntakeFillets("", l, "M-Pesa", nullptr, error);
        });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFisheryLandings)
#include "tst_fisherylandings.moc"

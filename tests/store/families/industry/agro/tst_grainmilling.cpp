// Grain milling runs: a toll run receipted for its fee, an own-grain run's flour and by-product
// taken in as new items priced at least at their cost.
#include "../IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"

#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets just the name and the mode; weights, prices and the fee stay at the type's defaults, which
// the tests rely on (90 kg in, 76 kg of flour, a fee of 350).
GrainMillingTollAndBranRun millRunOf(const QString& mode)
{
    GrainMillingTollAndBranRun m;
    m.customer_or_batch_name = QStringLiteral("Batch 7");
    m.run_mode = mode;
    return m;
}

} // namespace

// Runs each case through recordGrainMillingTollOrBranRun and then reads the store back: the items,
// the documents, the run list and the audit summaries. The call fills in the run it is given, so
// the new item ids and the receipt number are read from the same object afterwards. An own-grain
// run must leave items and no document, a toll run a receipt and no items, and a refused run
// nothing at all.
class TstGrainMilling : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // The reference belongs to the fixture and is valid only between init() and cleanup().
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // QtTest calls init() before every data row, so each row gets a new store and its first
        // run is numbered MIL-TOL-0001, as the expected texts assume. The clock is fixed to keep
        // results independent of the day.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // 90 kg in: the outputs together may not exceed it; a negative by-product counts as none.
    void outputs_data()
    {
        QTest::addColumn<double>("flour");
        QTest::addColumn<double>("bran");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("items");
        // (76 + 12) / 90 = 97.78, shown as 97.8. An empty summary in the rows below marks a run
        // that must be refused.
        QTest::newRow("76 and 12") << 76.0 << 12.0 << "Logged MIL-TOL-0001 (own_grain_production · 97.8% yield)" << 2;
        // Outputs equal to the input are still allowed: the limit is 90 itself.
        QTest::newRow("80 and 10") << 80.0 << 10.0 << "Logged MIL-TOL-0001 (own_grain_production · 100.0% yield)" << 2;
        // One gram over, 90.001 against 90, is refused, so the comparison leaves no room for a
        // rounded weight.
        QTest::newRow("80 and 10.001") << 80.0 << 10.001 << "" << 0;
        QTest::newRow("a by-product of -5") << 76.0 << -5.0 << "Logged MIL-TOL-0001 (own_grain_production · 78.9% yield)"
                                            << 1;
        // A hundredth of a kilo is too little to become an item, yet it is still in the yield:
        // 76.01 / 90 = 84.46, shown as 84.5, where 76 alone would show 84.4.
        QTest::newRow("a by-product of 0.01") << 76.0 << 0.01 << "Logged MIL-TOL-0001 (own_grain_production · 84.5% yield)"
                                              << 1;
        // Flour of 0.01 kg counts as not entered, so the by-product's 12 kg can't carry a run by
        // themselves.
        QTest::newRow("flour 0.01") << 0.01 << 12.0 << "" << 0;
    }
    void outputs()
    {
        QFETCH(double, flour);
        QFETCH(double, bran);
        QFETCH(QString, summary);
        QFETCH(int, items);
        GrainMillingTollAndBranRun m = millRunOf("own_grain_production");
        m.main_flour_or_oil_output_kg = flour;
        m.bran_or_cake_byproduct_kg = bran;
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).recordGrainMillingTollOrBranRun("", m, "M-Pesa", nullptr, &error),
                 !summary.isEmpty());
        // Checked before the branch so that refused rows are covered too: they expect 0 items.
        QCOMPARE(db().getInventoryItems("t1", false).size(), items);
        if (summary.isEmpty()) {
            // Two different refusals share this branch. The row with 0.01 kg of flour fails as
            // missing input; the other fails because 90.001 kg came out of 90.
            QCOMPARE(error, flour < 1 ? QStringLiteral("Enter customer/batch name, raw grain input (kg), and main "
                                                       "flour/oil output (kg).")
                                      : QStringLiteral("Combined flour/oil + bran by-product output cannot exceed raw "
                                                       "grain input weight."));
            return;
        }
        QCOMPARE(summariesOf(db(), "grain_milling_run_logged"), QStringList{summary});
        // Own grain is not a sale, so there is neither a receipt number on the run nor a document
        // in the store, even though a payment method was passed.
        QVERIFY(m.receipt_doc_number.isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        const InventoryItem f = stored(db(), m.flour_item_id);
        // The item code is a prefix before the run's own number, FLR- for the flour and BRN- for
        // the by-product, which keeps the two items of one run apart.
        QCOMPARE(f.sku, QStringLiteral("FLR-MIL-TOL-0001"));
        QCOMPARE(f.name, QStringLiteral("Milled Flour / Cold-Pressed Oil (Batch 7)"));
        QCOMPARE(f.stock_qty, flour);
        // The id stays empty exactly when no by-product item was made, so the id and the item
        // count must agree.
        QCOMPARE(m.bran_item_id.isEmpty(), items == 1);
        if (items == 2) {
            const InventoryItem b = stored(db(), m.bran_item_id);
            QCOMPARE(b.sku, QStringLiteral("BRN-MIL-TOL-0001"));
            QCOMPARE(b.name, QStringLiteral("Milling Bran / Seed-Cake By-Product (Batch 7)"));
            QCOMPARE(b.stock_qty, bran);
            // The by-product's prices come from the run's defaults, 18 for cost and 28 for sale,
            // as the row sets neither.
            QCOMPARE(b.cost_price, 18.0);
            QCOMPARE(b.unit_price, 28.0);
        }
    }

    // A run of no grain (none, a hundredth of a kilo, a weight that is no number) has no yield: it is
    // refused before anything is stored, in either mode.
    void aRunOfNoGrainIsRefused_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("grain");
        for (const char* mode : {"own_grain_production", "customer_toll_milling"}) {
            QTest::addRow("%s, 0 kg", mode) << mode << 0.0;
            QTest::addRow("%s, 0.01 kg", mode) << mode << 0.01;
            // Every ordered comparison with NaN is false, so a test such as grain <= 0 would let
            // this weight through.
            QTest::addRow("%s, no number", mode) << mode << std::numeric_limits<double>::quiet_NaN();
        }
    }
    // The error, the runs, the items, the documents and the audit summaries are all checked, since
    // a refusal may leave no trace in any of them. The yield is then asked for directly: at 0 and
    // at NaN it must be 0.0, while 0.01 kg is above the 0.001 limit and is left out of that last
    // check.
    void aRunOfNoGrainIsRefused()
    {
        QFETCH(QString, mode);
        QFETCH(double, grain);
        GrainMillingTollAndBranRun m = millRunOf(mode);
        m.raw_grain_input_kg = grain;
        m.main_flour_or_oil_output_kg = 0.005;
        m.bran_or_cake_byproduct_kg = 0;
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).recordGrainMillingTollOrBranRun("", m, "M-Pesa", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter customer/batch name, raw grain input (kg), and main flour/oil output (kg)."));
        QVERIFY(faceOf<AgroVault>(t->whole()).getGrainMillingRuns("").empty());
        QVERIFY(db().getInventoryItems("t1", false).isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QVERIFY(summariesOf(db(), "grain_milling_run_logged").isEmpty());
        // A run read back from an older store with no grain shows no yield rather than dividing.
        if (!(grain > 0.001))
            QCOMPARE(grainMillingYieldPercent(m), 0.0);
    }

    // The flour is priced at least at its cost, a negative cost counting as 0.
    void flourPrice_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("keptCost");
        QTest::addColumn<double>("keptPrice");
        QTest::newRow("cost 48, price 65") << 48.0 << 65.0 << 48.0 << 65.0;
        // The cost wins over a lower price: 65 is raised to 70, so the flour is never offered
        // below what it cost.
        QTest::newRow("cost 70, price 65") << 70.0 << 65.0 << 70.0 << 70.0;
        // The cost is brought up to 0 first, and the price of 65 then stands.
        QTest::newRow("cost -5") << -5.0 << 65.0 << 0.0 << 65.0;
    }
    void flourPrice()
    {
        QFETCH(double, cost);
        QFETCH(double, price);
        QFETCH(double, keptCost);
        QFETCH(double, keptPrice);
        // A mode in another case is own-grain production.
        GrainMillingTollAndBranRun m = millRunOf("Customer_Toll_Milling");
        m.flour_unit_cost = cost;
        m.flour_sell_price = price;
        // Both output pointers may be null, for a caller that wants neither the receipt nor the
        // error text.
        QVERIFY(faceOf<AgroVault>(t->whole()).recordGrainMillingTollOrBranRun("", m, "", nullptr, nullptr));
        const InventoryItem f = stored(db(), m.flour_item_id);
        QCOMPARE(f.cost_price, keptCost);
        QCOMPARE(f.unit_price, keptPrice);
    }

    void tollRuns_data()
    {
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("written");
        // A fee of a hundredth counts as no fee. The empty third column marks the refusal and
        // doubles as the expected return value.
        QTest::newRow("fee 0.01") << 0.01 << "M-Pesa" << "";
        // A receipt has to name a method, so an empty one is written as Cash.
        QTest::newRow("no method") << 350.0 << "" << "Cash";
        QTest::newRow("M-Pesa") << 350.0 << "M-Pesa" << "M-Pesa";
    }
    void tollRuns()
    {
        QFETCH(double, fee);
        QFETCH(QString, method);
        QFETCH(QString, written);
        GrainMillingTollAndBranRun m = millRunOf("customer_toll_milling");
        m.toll_fee_charged = fee;
        FinancialDocument receipt;
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).recordGrainMillingTollOrBranRun("", m, method, &receipt, &error),
                 !written.isEmpty());
        // Holds for the refused and the receipted rows alike: the customer's grain never becomes
        // the shop's stock.
        QVERIFY(db().getInventoryItems("t1", false).isEmpty());
        if (written.isEmpty()) {
            QCOMPARE(error, QStringLiteral("Walk-in toll milling requires a positive milling service fee."));
            QVERIFY(faceOf<AgroVault>(t->whole()).getGrainMillingRuns("").empty());
            // The caller's receipt must stay untouched by a refusal, otherwise it could be taken
            // for one that was issued.
            QVERIFY(receipt.id.isEmpty());
            return;
        }
        // The run and the document point to each other: the run keeps the document's number, and
        // the receipt's notes name the run.
        QCOMPARE(m.receipt_doc_number, receipt.doc_number);
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.payment_method, written);
        QCOMPARE(receipt.customer_name, QStringLiteral("Batch 7"));
        QCOMPARE(receipt.grand_total, 350.0);
        QCOMPARE(receipt.notes, QStringLiteral("Posho / Oil Toll Milling MIL-TOL-0001 (90.0 kg input -> 76.0 kg output)"));
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items.front().name,
                 QStringLiteral("MIL-TOL-0001 — Custom Grain / Seed Toll Milling (90.0 kg)"));
        QCOMPARE(receipt.line_items.front().unit, QStringLiteral("run"));
        // The line carries no tax, so the grand total equals the fee of 350.
        QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        QVERIFY(m.flour_item_id.isEmpty() && m.bran_item_id.isEmpty());
    }

    // The by-product's save failing after the flour's leaves neither.
    void aFailedItemChangesNothing()
    {
        GrainMillingTollAndBranRun m = millRunOf("own_grain_production");
        // The helper makes the save fail and calls the lambda to record the run, so the lambda
        // must pass the helper's own error pointer on.
        itemFailureChangesNothing(db(), t->dbPath(), "grain_milling_runs_t1", [&](QString* error) {
            return faceOf<AgroVault>(t->whole()).recordGrainMillingTollOrBranRun("", m, "", nullptr, error);
        });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGrainMilling)
#include "tst_grainmilling.moc"

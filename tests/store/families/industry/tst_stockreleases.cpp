// The batches released into stock behind a production check: each release a new item of whole
// units, priced at least at their cost, in the batch's currency, with the batch in one commit.
#include "IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/counter/FxRate.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A batch whose lab check is recorded as passed.
BottledWaterMicroPlantBatch checkedWater()
{
    BottledWaterMicroPlantBatch b;
    // The default reading of 110 ppm is under the limit of 250, so the flag alone is what the gate
    // still needs.
    b.ozone_micro_lab_passed = true;
    return b;
}

// A lot from a named butcher whose brine is recorded as verified.
TanneryHideCuringLot verifiedHides()
{
    TanneryHideCuringLot l;
    // The name is part of the required input, not just a label, and becomes the vendor on the bill
    // that pays for the hides.
    l.abattoir_or_butcher_supplier = QStringLiteral("Dagoretti Abattoir");
    l.salt_curing_brine_verified = true;
    return l;
}

// A batch whose stability test passed, signed off by its pharmacist.
CompoundingGmpFormulationBatch signedGmp()
{
    CompoundingGmpFormulationBatch b;
    b.gmp_stability_passed = true;
    // Both this text and the flag are needed to pass the gate, and the text is also printed in the
    // item's name and in the summary.
    b.pharmacist_qa_sign_off = QStringLiteral("Dr. Achieng PPB-7781");
    return b;
}

// The releases on their checked default records, by the tables' names: "water", "hides", "gmp". A
// record released again keeps what the first release filled in.
struct Releases
{
    // The three records are members, not locals of run, so that a second run gets the same record
    // with the number and item id left by the first.
    BottledWaterMicroPlantBatch water = checkedWater();
    TanneryHideCuringLot hides = verifiedHides();
    CompoundingGmpFormulationBatch gmp = signedGmp();
    // Filled by the hides alone, since that release is the one that pays a supplier; for the other
    // two it stays as constructed.
    ExpenseBill bill;

    // The gate is on for all three. A name that is neither "water" nor "hides" ends up at the last
    // return, here and in the helpers below, so a misspelt family would quietly run the gmp
    // release.
    bool run(VaultDatabase& db, const QString& family, QString* error)
    {
        if (family == "water")
            return faceOf<HealthVault>(db).qcReleaseAndStockWaterBatch("", water, true, error);
        // No payment method is given, so the payout falls back to M-Pesa and leaves account 1020,
        // which the ledger test at the end relies on.
        if (family == "hides")
            return faceOf<AgroVault>(db).gradeHidesPayButcherAndIntakeWetBlue("", hides, true, "", &bill, error);
        return faceOf<HealthVault>(db).releaseGmpFormulationAndStockUnits("", gmp, true, error);
    }
    // Returns a reference into the chosen record so that a test can assign through it. This works
    // because all three operands are QString members, which makes the conditional expression an
    // lvalue.
    QString& currency(const QString& family)
    {
        return family == "water" ? water.currency : family == "hides" ? hides.currency : gmp.currency;
    }
    // Returned by value: an id taken before a second run keeps its old text when the record is
    // overwritten. It is empty until a release succeeds.
    QString item(const QString& family) const
    {
        return family == "water" ? water.packaged_stock_item_id
            : family == "hides"  ? hides.wet_blue_stock_item_id
                                 : gmp.bottled_stock_item_id;
    }
    QString number(const QString& family) const
    {
        return family == "water" ? water.batch_number : family == "hides" ? hides.lot_number : gmp.batch_number;
    }
    // The ending _t1 has to match the name the fixture is opened with, or the key would point at a
    // list the releases do not write.
    static QString listKey(const QString& family)
    {
        return family == "water" ? "bottled_water_microplant_batches_t1"
            : family == "hides"  ? "tannery_hide_lots_t1"
                                 : "compounding_gmp_batches_t1";
    }
    // The sizes are cast so that the branches share the signed type returned. Inside this struct
    // the name hides the free function stored that looks up an item; the tests are outside it and
    // reach this one as Releases::stored.
    static qsizetype stored(VaultDatabase& db, const QString& family)
    {
        return family == "water" ? qsizetype(faceOf<HealthVault>(db).getBottledWaterBatches("").size())
            : family == "hides"  ? qsizetype(faceOf<AgroVault>(db).getTanneryHideLots("").size())
                                 : qsizetype(faceOf<HealthVault>(db).getCompoundingGmpBatches("").size());
    }
};

// Shared by the data functions of the tests that run on all three families. Each row is named
// after the family it carries, so a failure shows which release broke.
void releaseRows()
{
    QTest::addColumn<QString>("family");
    for (const char* family : {"water", "hides", "gmp"})
        QTest::newRow(family) << QString::fromLatin1(family);
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row.
// Renaming one of the two alone leaves the test without its rows, and its QFETCH calls fail.
class TstStockReleases : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // For items, rates and stored lists; the release calls instead take t->whole(), from which
    // faceOf picks the vault they need.
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // The bill numbers carry the year and month, as in EXP-202603-0001, so moving this date
        // means changing the expected text in theDefaultHideLot.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // 2,500 fed, 100 rejected, 24 a case: 2,400 good bottles, 100 cases at 260 and 480, 4.0 % shrink.
    void theDefaultWaterBatch()
    {
        BottledWaterMicroPlantBatch b = checkedWater();
        QVERIFY(faceOf<HealthVault>(t->whole()).qcReleaseAndStockWaterBatch("", b, true, nullptr));
        QCOMPARE(b.batch_number, QStringLiteral("BTL-WTR-0001"));
        QCOMPARE(b.status, QStringLiteral("qc_approved_stocked"));
        // The shrink is the rejects over the preforms fed, 100 / 2,500 = 4.0 %, not over the 2,400
        // good bottles, which would show 4.2.
        QCOMPARE(summariesOf(db(), "water_plant_batch_stocked"),
                 QStringList{"QC Passed BTL-WTR-0001 (100 cases · TDS 110 ppm · Shrink 4.0%)"});
        QCOMPARE(itemDiffers(db(), b.packaged_stock_item_id,
                             {"WTR-BTL-WTR-0001", "House Brand Still · 500ml x 24 Case (BTL-WTR-0001 · TDS 110ppm)",
                              "cases", 100, 480, 260}),
                 QString());
        // Checks the saved batch and not the caller's copy, so the id must have been filled in
        // before the batch was written.
        QCOMPARE(faceOf<HealthVault>(t->whole()).getBottledWaterBatches("").front().packaged_stock_item_id,
                 b.packaged_stock_item_id);
    }

    // The cases column is 0 on refused rows, where it is not compared.
    void waterCasesAndGate_data()
    {
        QTest::addColumn<int>("fed");
        QTest::addColumn<int>("rejects");
        QTest::addColumn<int>("perCase");
        QTest::addColumn<double>("tds");
        QTest::addColumn<bool>("ozone");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<int>("cases");
        QTest::addColumn<QString>("refusal");
        const QString input = QStringLiteral("Enter water brand/pack size and valid PET preform blow count yielding >= "
                                             "1 case.");
        // Takes the reading as text because the message shows it shortened: the row of 250.001
        // expects "250".
        const auto blocked = [](const char* reading) {
            return QStringLiteral(
                       "Water Lab QC Blocked: Batch failed ozone microbiological check or TDS reading %1 ppm "
                       "exceeds safe KEBS limit 250 ppm.")
                .arg(QLatin1String(reading));
        };
        // 2,547 - 100 = 2,447 bottles; 101 cases take 2,424 of them, and the 23 left over are not
        // stocked.
        QTest::newRow("2,447 good bottles: 23 loose") << 2547 << 100 << 24 << 110.0 << true << true << 101 << "";
        QTest::newRow("exactly one case") << 124 << 100 << 24 << 110.0 << true << true << 1 << "";
        QTest::newRow("20 good bottles") << 30 << 10 << 24 << 110.0 << true << true << 0 << input;
        // 100 - 120 is negative and gives a refusal, not a negative stock.
        QTest::newRow("rejects above the fed") << 100 << 120 << 24 << 110.0 << true << true << 0 << input;
        // The bottles a case are the divisor, and dividing an integer by 0 is undefined, so this
        // has to be refused before the cases are counted.
        QTest::newRow("no bottle a case") << 2500 << 100 << 0 << 110.0 << true << true << 0 << input;
        // 2,400 / 24 = 100. Counting the -50 would make 2,450 bottles and so 102 cases.
        QTest::newRow("negative rejects count 0") << 2400 << -50 << 24 << 110.0 << true << true << 100 << "";
        QTest::newRow("TDS at the limit") << 2500 << 100 << 24 << 250.0 << true << true << 100 << "";
        // Passes although it is a little above 250, while 250.001 in the next row is blocked: the
        // comparison has a small tolerance, somewhere between 0.00005 and 0.001 ppm.
        QTest::newRow("TDS 250.00005") << 2500 << 100 << 24 << 250.00005 << true << true << 100 << "";
        QTest::newRow("TDS 250.001") << 2500 << 100 << 24 << 250.001 << true << true << 0 << blocked("250");
        // A reading below zero is blocked as well, with the same text as one that is too high.
        QTest::newRow("TDS negative") << 2500 << 100 << 24 << -1.0 << true << true << 0 << blocked("-1");
        // The reading of 110 is fine and the ozone check is the cause; the message covers both
        // causes and names the reading either way.
        QTest::newRow("ozone not passed") << 2500 << 100 << 24 << 110.0 << false << true << 0 << blocked("110");
        QTest::newRow("the gate off") << 2500 << 100 << 24 << 900.0 << false << false << 100 << "";
        // The 20 good bottles, the reading and the ozone check would all refuse this batch; the
        // message for the quantities has to come first.
        QTest::newRow("the input before the gate") << 30 << 10 << 24 << 900.0 << false << true << 0 << input;
    }
    void waterCasesAndGate()
    {
        QFETCH(int, fed);
        QFETCH(int, rejects);
        QFETCH(int, perCase);
        QFETCH(double, tds);
        QFETCH(bool, ozone);
        QFETCH(bool, gate);
        QFETCH(int, cases);
        QFETCH(QString, refusal);
        BottledWaterMicroPlantBatch b;
        b.pet_preforms_fed_count = fed, b.blown_reject_preforms = rejects, b.bottles_per_retail_case = perCase;
        b.tds_lab_reading_ppm = tds, b.ozone_micro_lab_passed = ozone;
        const BottledWaterMicroPlantBatch given = b;
        QString error;
        QCOMPARE(faceOf<HealthVault>(t->whole()).qcReleaseAndStockWaterBatch("", b, gate, &error), refusal.isEmpty());
        QCOMPARE(error, refusal);
        QCOMPARE(faceOf<HealthVault>(t->whole()).getBottledWaterBatches("").size(), refusal.isEmpty() ? 1u : 0u);
        QCOMPARE(db().getInventoryItems("t1", false).size(), refusal.isEmpty() ? 1 : 0);
        if (!refusal.isEmpty()) {
            // Compares the batch with the copy taken before the call: a refusal must not leave a
            // number, a status or an item id behind.
            QCOMPARE(BottledWaterMicroPlantBatch::toJson(b), BottledWaterMicroPlantBatch::toJson(given));
            return;
        }
        // The quantity is a double and QCOMPARE wants both sides of one type, hence the cast.
        QCOMPARE(stored(db(), b.packaged_stock_item_id).stock_qty, double(cases));
        // The negative rejects are counted as 0 in the percentage too; -50 over 2,400 would
        // otherwise show as about -2.1 %.
        if (rejects < 0)
            QVERIFY(summariesOf(db(), "water_plant_batch_stocked").front().endsWith(QStringLiteral("Shrink 0.0%)")));
    }

    // An item priced below its cost is priced at the cost; a negative cost counts as 0.
    void releasePrices_data()
    {
        // The hides have no rows here: their item cost is the rate paid to the butcher, and their
        // prices are tested in hideCountsRatesAndGate.
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("itemCost");
        QTest::addColumn<double>("itemPrice");
        QTest::newRow("water: a price below the cost") << "water" << 500.0 << 480.0 << 500.0 << 500.0;
        // With the cost counted as 0 and no price, both come out as 0, and the release still goes
        // through: a free item is no ground for refusal.
        QTest::newRow("water: a negative cost, no price") << "water" << -5.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("gmp: a price below the cost") << "gmp" << 500.0 << 400.0 << 500.0 << 500.0;
        QTest::newRow("gmp: a negative cost, no price") << "gmp" << -5.0 << 0.0 << 0.0 << 0.0;
    }
    void releasePrices()
    {
        QFETCH(QString, family);
        QFETCH(double, cost);
        QFETCH(double, price);
        QFETCH(double, itemCost);
        QFETCH(double, itemPrice);
        Releases r;
        // The amounts are set on both records whatever the row's family is; the one that is not
        // released has no effect.
        r.water.unit_cost_per_case = cost, r.water.wholesale_price_per_case = price;
        r.gmp.unit_cost_per_bottle = cost, r.gmp.retail_price_per_bottle = price;
        QVERIFY(r.run(t->whole(), family, nullptr));
        const InventoryItem item = stored(db(), r.item(family));
        QCOMPARE(item.cost_price, itemCost);
        QCOMPARE(item.unit_price, itemPrice);
    }

    // The item takes the record's currency; a record released twice keeps its number and makes a
    // second item of the same SKU, with a new id.
    void aReleasedAgainRecordAndItsCurrency_data() { releaseRows(); }
    void aReleasedAgainRecordAndItsCurrency()
    {
        QFETCH(QString, family);
        Releases r;
        // Has to be set before the first run, because the item and the hides' bill take the
        // currency during the release.
        r.currency(family) = QStringLiteral("UGX");
        QVERIFY(db().upsertFxRate(FxRate{"UGX", "KES", 0.035, QString()}));
        QVERIFY(r.run(t->whole(), family, nullptr));
        const QString first = r.item(family);
        const QString sku = stored(db(), first).sku;
        QCOMPARE(stored(db(), first).currency, QStringLiteral("UGX"));
        // The same record goes in again with its number already filled in, which is what the next
        // check needs: the number still ends in -0001, so no new one was drawn.
        QVERIFY(r.run(t->whole(), family, nullptr));
        QVERIFY(r.number(family).endsWith(QStringLiteral("-0001")));
        QVERIFY(r.item(family) != first);
        QCOMPARE(stored(db(), r.item(family)).sku, sku);
        QCOMPARE(Releases::stored(t->whole(), family), 2);
        // Releasing the lot again pays again: there are two bills for the one lot number, and the
        // one checked is in the lot's currency and not the shop's.
        if (family == "hides") {
            QCOMPARE(billsOf(db()).size(), 2);
            QCOMPARE(billsOf(db()).front().currency, QStringLiteral("UGX"));
        }
    }

    // Unchecked by default: the flag reads false from a stored batch without it, or not a boolean.
    void theOzoneCheckIsNeverPassedByDefault()
    {
        QVERIFY(!industry::passesGate(BottledWaterMicroPlantBatch()));
        // The two raw strings join into one array of two records. Besides the missing flag and the
        // text "yes", they carry counts out of range, to show what reading makes of them.
        QVERIFY(db().setSecret("bottled_water_microplant_batches_t1",
                               R"([{"id":"a","pet_preforms_fed_count":0,"blown_reject_preforms":-4},)"
                               R"({"id":"b","ozone_micro_lab_passed":"yes","bottles_per_retail_case":-2}])"));
        const auto batches = faceOf<HealthVault>(t->whole()).getBottledWaterBatches("");
        QCOMPARE(batches.size(), 2u);
        for (const BottledWaterMicroPlantBatch& b : batches)
            QVERIFY(!b.ozone_micro_lab_passed);
        // Reading lifts a fed count of 0 and a case size of -2 to 1, and negative rejects to 0, so
        // the counts used as divisors are at least 1. This belongs to reading from the store: a
        // case size of 0 set directly on a batch is refused instead, as waterCasesAndGate shows.
        QCOMPARE(batches[0].pet_preforms_fed_count, 1);
        QCOMPARE(batches[0].blown_reject_preforms, 0);
        QCOMPARE(batches[1].bottles_per_retail_case, 1);
    }

    // An item that cannot be saved refuses the release: the bill paid before it is rolled back
    // with it, and the out bill stays untouched.
    void aFailedItemChangesNothing_data() { releaseRows(); }
    void aFailedItemChangesNothing()
    {
        QFETCH(QString, family);
        Releases r;
        // The callback holds r by reference, so the checks after it see what the failed release
        // left in the record and in the bill.
        itemFailureChangesNothing(db(), t->dbPath(), Releases::listKey(family),
                                  [&](QString* error) { return r.run(t->whole(), family, error); });
        // Matters for the hides, whose bill is paid before the item is saved: it must not be
        // handed out when the whole release is undone. For the other families the bill is empty
        // anyway.
        QVERIFY(r.bill.id.isEmpty());
        QVERIFY(r.item(family).isEmpty());
    }

    // 100 delivered, 6 rejected: 94 hides paid at 900 and stocked at 1,850, at the 900 paid: the
    // payout is stock, not a cost.
    void theDefaultHideLot()
    {
        TanneryHideCuringLot l = verifiedHides();
        ExpenseBill bill;
        QVERIFY(faceOf<AgroVault>(t->whole()).gradeHidesPayButcherAndIntakeWetBlue("", l, true, "", &bill, nullptr));
        QCOMPARE(bill.ref_number, QStringLiteral("EXP-202603-0001"));
        // (100 - 6) x 900 = 84,600; the rejected hides are not paid for.
        QCOMPARE(bill.total_amount, 84600.0);
        QCOMPARE(bill.vendor_name, QStringLiteral("Dagoretti Abattoir"));
        // The bill is booked to the inventory account, so the payout raises stock and not an
        // expense.
        QCOMPARE(bill.expense_account_code, QStringLiteral("1200"));
        QCOMPARE(bill.status, QStringLiteral("paid"));
        QCOMPARE(bill.notes,
                 QStringLiteral("Tannery Raw Hide Lot TNR-HID-0001 — 94/100 accepted (Bovine Ox Hide · Grade I)"));
        QCOMPARE(billsOf(db()).size(), 1);
        QCOMPARE(summariesOf(db(), "tannery_wetblue_intaked"),
                 QStringList{"Taken in TNR-HID-0001 (94 hides · Payout 84600)"});
        // The item's cost of 900 is the rate paid per accepted hide, so 94 items at cost add up to
        // the payout.
        QCOMPARE(itemDiffers(db(), l.wet_blue_stock_item_id,
                             {"WBL-TNR-HID-0001", "Wet-Blue Leather (Bovine Ox Hide · Grade I · TNR-HID-0001)", "hides",
                              94, 1850, 900}),
                 QString());
        // Copied into a value on purpose: front returns a reference into a temporary list that is
        // gone at the end of the statement.
        const TanneryHideCuringLot kept = faceOf<AgroVault>(t->whole()).getTanneryHideLots("").front();
        QCOMPARE(kept.status, QStringLiteral("wet_blue_intaked"));
        // Ties the saved lot to its bill by the bill's number; the lot and the bill are stored
        // separately.
        QCOMPARE(kept.payout_voucher_ref, bill.ref_number);
        QCOMPARE(kept.wet_blue_stock_item_id, l.wet_blue_stock_item_id);
    }

    void hideCountsRatesAndGate_data()
    {
        QTest::addColumn<int>("delivered");
        QTest::addColumn<int>("rejected");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("brine");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<double>("payout");
        QTest::addColumn<double>("itemPrice");
        QTest::addColumn<QString>("refusal");
        const QString input = QStringLiteral("Enter abattoir/butcher supplier, accepted hide count (>0), and buy rate "
                                             "per hide.");
        const QString blocked = QStringLiteral("Tannery Curing Gate Blocked: Raw hides must pass salt-curing "
                                               "preservation check before wet-blue drum intake.");
        QTest::newRow("6 delivered, 6 rejected") << 6 << 6 << 900.0 << 1850.0 << true << true << 0.0 << 0.0 << input;
        // 5 hides are accepted and 5 x 900 = 4,500 is paid. Counting the -3 would give 8 hides and
        // a payout of 7,200.
        QTest::newRow("5 delivered, -3 rejected")
            << 5 << -3 << 900.0 << 1850.0 << true << true << 4500.0 << 1850.0 << "";
        // A rate of 0.01 counts as no rate and is refused, while 0.02 in the next row is the
        // smallest one shown to pass.
        QTest::newRow("a rate of 0.01") << 100 << 6 << 0.01 << 1850.0 << true << true << 0.0 << 0.0 << input;
        // 94 x 0.02 = 1.88, so the payout keeps its cents.
        QTest::newRow("a rate of 0.02") << 100 << 6 << 0.02 << 1850.0 << true << true << 1.88 << 1850.0 << "";
        // A price of 0 does not refuse the lot: the item is priced at 1, and the payout stays at
        // 94 x 900 = 84,600.
        QTest::newRow("a price of 0") << 100 << 6 << 900.0 << 0.0 << true << true << 84600.0 << 1.0 << "";
        QTest::newRow("brine not verified") << 100 << 6 << 900.0 << 1850.0 << false << true << 0.0 << 0.0 << blocked;
        // Turning the gate off skips the brine check and nothing else: hides, payout and price are
        // those of a verified lot.
        QTest::newRow("the gate off") << 100 << 6 << 900.0 << 1850.0 << false << false << 84600.0 << 1850.0 << "";
        QTest::newRow("the input before the gate") << 6 << 6 << 900.0 << 1850.0 << false << true << 0.0 << 0.0 << input;
    }
    void hideCountsRatesAndGate()
    {
        QFETCH(int, delivered);
        QFETCH(int, rejected);
        QFETCH(double, rate);
        QFETCH(double, price);
        QFETCH(bool, brine);
        QFETCH(bool, gate);
        QFETCH(double, payout);
        QFETCH(double, itemPrice);
        QFETCH(QString, refusal);
        TanneryHideCuringLot l = verifiedHides();
        l.raw_hides_delivered_count = delivered, l.rejected_putrefied_count = rejected;
        l.buy_rate_per_accepted_hide = rate, l.wet_blue_sell_price_per_hide = price,
        l.salt_curing_brine_verified = brine;
        const TanneryHideCuringLot given = l;
        QString error;
        // The bill pointer is null here, and the bill is still written, as the count below shows;
        // the pointer just hands a copy to the caller.
        QCOMPARE(faceOf<AgroVault>(t->whole()).gradeHidesPayButcherAndIntakeWetBlue("", l, gate, "Cash", nullptr, &error),
                 refusal.isEmpty());
        QCOMPARE(error, refusal);
        // No bill may exist after a refusal, so no money leaves for a lot that was not taken in.
        QCOMPARE(billsOf(db()).size(), refusal.isEmpty() ? 1 : 0);
        QCOMPARE(faceOf<AgroVault>(t->whole()).getTanneryHideLots("").size(), refusal.isEmpty() ? 1u : 0u);
        QCOMPARE(db().getInventoryItems("t1", false).size(), refusal.isEmpty() ? 1 : 0);
        if (!refusal.isEmpty()) {
            QCOMPARE(TanneryHideCuringLot::toJson(l), TanneryHideCuringLot::toJson(given));
            return;
        }
        // Compared with a tolerance because 0.02 has no exact binary form, so 94 x 0.02 need not
        // equal 1.88 to the last bit.
        QVERIFY(std::abs(billsOf(db()).front().total_amount - payout) < 1e-9);
        QCOMPARE(stored(db(), l.wet_blue_stock_item_id).unit_price, itemPrice);
        // The expected count comes from tanneryAcceptedHides and shows that stock and function
        // agree; the payout above is the figure worked out by hand, and a wrong count would change
        // it.
        QCOMPARE(stored(db(), l.wet_blue_stock_item_id).stock_qty, double(tanneryAcceptedHides(l)));
    }

    // The method written pays from its own money account, also when none was given.
    void hidePayoutAccounts_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("account");
        QTest::newRow("M-Pesa") << "M-Pesa"
                                << "M-Pesa"
                                << "1020";
        QTest::newRow("Cash") << "Cash"
                              << "Cash"
                              << "1000";
        QTest::newRow("Bank Transfer") << "Bank Transfer"
                                       << "Bank Transfer"
                                       << "1010";
        // An empty method is replaced before the bill is written, so the bill names M-Pesa and is
        // paid from 1020; it does not keep an empty method beside a default account.
        QTest::newRow("none given") << ""
                                    << "M-Pesa"
                                    << "1020";
    }
    void hidePayoutAccounts()
    {
        QFETCH(QString, method);
        QFETCH(QString, written);
        QFETCH(QString, account);
        TanneryHideCuringLot l = verifiedHides();
        ExpenseBill bill;
        QVERIFY(faceOf<AgroVault>(t->whole()).gradeHidesPayButcherAndIntakeWetBlue("", l, true, method, &bill, nullptr));
        QCOMPARE(bill.payment_method, written);
        QCOMPARE(bill.paid_from_account_code, account);
        // The account is checked on the saved bill as well as on the one handed back, since the
        // two are separate copies.
        QCOMPARE(billsOf(db()).front().paid_from_account_code, account);
    }

    // 6,000 ml less 300 at 30 ml a bottle: 190 bottles at cost 380, retail 1,250, named with the
    // sign-off.
    void theDefaultGmpBatch()
    {
        CompoundingGmpFormulationBatch b = signedGmp();
        QVERIFY(faceOf<HealthVault>(t->whole()).releaseGmpFormulationAndStockUnits("", b, true, nullptr));
        QCOMPARE(b.batch_number, QStringLiteral("PHR-GMP-0001"));
        QCOMPARE(b.status, QStringLiteral("gmp_released_stocked"));
        // 190 is (6,000 - 300) / 30. The sign-off follows "QA" here and in the item's name, and
        // both texts drop that part when there is none.
        QCOMPARE(summariesOf(db(), "gmp_compounding_released"),
                 QStringList{"Released PHR-GMP-0001 (190 units · QA Dr. Achieng PPB-7781)"});
        QCOMPARE(itemDiffers(db(), b.bottled_stock_item_id,
                             {"GMP-PHR-GMP-0001",
                              "Vitamin C + Niacinamide Serum · 30ml (PHR-GMP-0001 · QA Dr. Achieng PPB-7781)", "units",
                              190, 1250, 380}),
                 QString());
        QCOMPARE(faceOf<HealthVault>(t->whole()).getCompoundingGmpBatches("").front().bottled_stock_item_id,
                 b.bottled_stock_item_id);
    }

    void gmpBottlesAndGate_data()
    {
        QTest::addColumn<double>("bulk");
        QTest::addColumn<double>("loss");
        QTest::addColumn<double>("fill");
        QTest::addColumn<bool>("stability");
        QTest::addColumn<QString>("signOff");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<int>("bottles");
        QTest::addColumn<QString>("refusal");
        const QString input = QStringLiteral("Enter formula name/strength and valid compounded bulk ml yielding >= 1 "
                                             "unit.");
        const QString blocked = QStringLiteral("GMP Stability Gate Blocked: Passed stability test and licensed "
                                               "Pharmacist/QA sign-off are mandatory before releasing compounded "
                                               "units.");
        const QString qa = QStringLiteral("QA-1");
        // 30.5 / 30 is a little over 1 and gives one bottle; the half millilitre left is not
        // stocked.
        QTest::newRow("30.5 ml at 30") << 30.5 << 0.0 << 30.0 << true << qa << true << 1 << "";
        QTest::newRow("29 ml at 30") << 29.0 << 0.0 << 30.0 << true << qa << true << 0 << input;
        // 5,700 / 0.01 would be 570,000 bottles; a fill this small is refused as bad input before
        // any are counted.
        QTest::newRow("a fill of 0.01") << 6000.0 << 300.0 << 0.01 << true << qa << true << 0 << input;
        // 60 / 30 = 2. Subtracting the -100 would make 160 ml and 5 bottles.
        QTest::newRow("a loss of -100 counts 0") << 60.0 << -100.0 << 30.0 << true << qa << true << 2 << "";
        QTest::newRow("a loss above the bulk") << 60.0 << 100.0 << 30.0 << true << qa << true << 0 << input;
        // A sign-off of spaces does not open the gate, even with the stability test passed: both
        // are needed, and blank text counts as missing.
        QTest::newRow("a sign-off of spaces") << 6000.0 << 300.0 << 30.0 << true << "   " << true << 0 << blocked;
        QTest::newRow("stability not passed") << 6000.0 << 300.0 << 30.0 << false << qa << true << 0 << blocked;
        // Neither the test nor the sign-off is present, and the default 190 bottles are still
        // stocked, so the gate setting does not affect the count.
        QTest::newRow("the gate off") << 6000.0 << 300.0 << 30.0 << false << "" << false << 190 << "";
        QTest::newRow("the input before the gate") << 29.0 << 0.0 << 30.0 << false << "" << true << 0 << input;
    }
    void gmpBottlesAndGate()
    {
        QFETCH(double, bulk);
        QFETCH(double, loss);
        QFETCH(double, fill);
        QFETCH(bool, stability);
        QFETCH(QString, signOff);
        QFETCH(bool, gate);
        QFETCH(int, bottles);
        QFETCH(QString, refusal);
        CompoundingGmpFormulationBatch b;
        b.bulk_compounded_ml = bulk, b.fill_loss_and_qc_sample_ml = loss, b.bottle_fill_volume_ml = fill;
        b.gmp_stability_passed = stability, b.pharmacist_qa_sign_off = signOff;
        const CompoundingGmpFormulationBatch given = b;
        QString error;
        QCOMPARE(faceOf<HealthVault>(t->whole()).releaseGmpFormulationAndStockUnits("", b, gate, &error), refusal.isEmpty());
        QCOMPARE(error, refusal);
        QCOMPARE(faceOf<HealthVault>(t->whole()).getCompoundingGmpBatches("").size(), refusal.isEmpty() ? 1u : 0u);
        QCOMPARE(db().getInventoryItems("t1", false).size(), refusal.isEmpty() ? 1 : 0);
        if (!refusal.isEmpty()) {
            // The record is compared as JSON, so a change to any field it writes is caught and not
            // just one to the number, status and id.
            QCOMPARE(CompoundingGmpFormulationBatch::toJson(b), CompoundingGmpFormulationBatch::toJson(given));
            return;
        }
        const InventoryItem item = stored(db(), b.bottled_stock_item_id);
        QCOMPARE(item.stock_qty, double(bottles));
        // Released without a sign-off, the texts name none.
        if (signOff.isEmpty()) {
            QCOMPARE(item.name, QStringLiteral("Vitamin C + Niacinamide Serum · 30ml (PHR-GMP-0001)"));
            QCOMPARE(summariesOf(db(), "gmp_compounding_released"), QStringList{"Released PHR-GMP-0001 (190 units)"});
        }
    }

    // Debits equal credits over the default releases: the stock at cost on inventory against the
    // opening balances (26,000 of water and 72,200 of bottles; the hides, at cost 0, none), the
    // hides' payout once on purchases and once out of M-Pesa, and no other account moved.
    void theReleasesBalanceTheBooks()
    {
        // Sets up the accounts before the first release, so that the postings below have 1000,
        // 1020, 1200 and the others to go to.
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        Releases r;
        // One Releases object serves all three, and its records are separate, so the order does
        // not change the totals.
        for (const char* family : {"water", "hides", "gmp"})
            QVERIFY(r.run(t->whole(), family, nullptr));
        // The batches' stock at cost against equity; the hides bought into stock at the 84,600 paid
        // from mobile money.
        const QHash<QString, double> expected{{"1200", 98200 + 84600}, {"3000", 98200}, {"1020", -84600}};
        // 100 cases x 260 = 26,000 and 190 bottles x 380 = 72,200 make the 98,200, and 94 hides x
        // 900 make the 84,600. Equity is positive though it is a credit, so an amount is signed by
        // what is normal for its account: inventory's 182,800 equals the 98,200 of equity plus the
        // 84,600 that left mobile money.
        checkBooksHold(db(), expected);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStockReleases)
#include "tst_stockreleases.moc"

// Dairy chilling intake: milk whose alcohol test is recorded as passed, at a safe density, paid for
// by the raw litre; its chilled litres a new item. An intake nobody tested never passes the gate.
#include "../IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Starts from the struct's defaults and sets just what the gate and the intake need. The flag has
// to be set here because a default intake holds false. Loss, density, buy rate and selling price
// stay at their defaults, so a changed default shifts the expected figures in the tests below.
DairyChillingMilkIntake testedMilkOf(double liters = 400)
{
    DairyChillingMilkIntake m;
    m.farmer_or_coop_supplier_name = QStringLiteral("Kinangop Dairy Farmer");
    m.raw_milk_delivered_liters = liters;
    m.alcohol_clot_test_passed = true;
    return m;
}

} // namespace

// Qt Test calls init and cleanup around each data row as well as each plain test, so a row gets
// its own fixture and the batch number starts again at DYR-CLG-0001.
class TstDairyChilling : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Dereferences t, so it is valid only between init and cleanup.
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // The clock is pinned so that a run does not depend on the day it is made.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Runs after a failed check too, so the store is closed before the next row opens its own.
    void cleanup() { t.reset(); }

    // The default intake, tested: 2.5 % lost, 390 L chilled, 20,800 paid from the M-Pesa till.
    void theWorkedIntake_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("M-Pesa") << "M-Pesa";
        // An empty method must fall back to M-Pesa; both rows share every expected value below.
        QTest::newRow("no method") << "";
    }
    void theWorkedIntake()
    {
        QFETCH(QString, method);
        DairyChillingMilkIntake m = testedMilkOf();
        ExpenseBill bill;
        // The call fills m in place. The status, voucher reference and item id checked further
        // down are read from m, not from the store.
        QVERIFY(faceOf<AgroVault>(t->whole()).intakeRawMilkQcPayAndChillStock("", m, true, method, &bill, nullptr));
        QCOMPARE(m.status, QStringLiteral("chilled_accepted"));
        // Paid on the litres delivered, not on those left after cooling: 400 x 52 = 20,800, where
        // 390 L would give 20,280.
        QCOMPARE(bill.total_amount, 20800.0);
        QCOMPARE(bill.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(bill.paid_from_account_code, QStringLiteral("1020"));
        // Milk bought into the chiller's stock is stock, never a cost until sold.
        QCOMPARE(bill.expense_account_code, QStringLiteral("1200"));
        QCOMPARE(bill.notes, QStringLiteral("Dairy Chiller Raw Milk Intake DYR-CLG-0001 — 400.0L raw -> 390.0L chilled "
                                            "(SG 1.030)"));
        QCOMPARE(billsOf(db()).front().ref_number, m.payout_voucher_ref);
        QCOMPARE(summariesOf(db(), "dairy_chiller_milk_accepted"),
                 QStringList{"Chilled DYR-CLG-0001 (390.0L net · SG 1.030 · Payout 20800)"});
        // The cooling loss ends up in the unit cost: 20,800 / 390 is about 53.33 a litre against
        // the 52 paid. 78 is the selling price, and the empty string means that no field differs.
        QCOMPARE(itemDiffers(db(), m.chilled_stock_item_id,
                             {"MLK-DYR-CLG-0001", "Chilled Bulk Milk 4C (Tank B · Kinangop Morning Route · DYR-CLG-0001)",
                              "L", 390, 78, 20800.0 / 390}),
                 QString());
    }

    void theGate_data()
    {
        QTest::addColumn<bool>("tested");
        QTest::addColumn<double>("density");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<QString>("refusal");
        // One text serves both reasons, so the untested row quotes a density that is itself
        // acceptable. The density is shown with three decimals, 1.03 as 1.030.
        const QString blocked = QStringLiteral("Dairy Quality Gate Blocked: Failed alcohol acidity test or lactometer "
                                               "density %1 below minimum 1.028.");
        // The minimum itself passes; only a reading below it is blocked.
        QTest::newRow("density equal to the minimum") << true << 1.028 << true << "";
        QTest::newRow("1.027 against 1.028") << true << 1.027 << true << blocked.arg("1.027");
        QTest::newRow("no alcohol test recorded") << false << 1.03 << true << blocked.arg("1.030");
        // With the gate off, neither the missing test nor a density of 1.0 stops the intake.
        QTest::newRow("the gate off") << false << 1.0 << false << "";
        // The rate has to be above 0.01, and this is refused although the milk passes the gate.
        QTest::newRow("a buy rate of 0.01") << true << 1.03 << true
                                            << "Enter dairy farmer/co-op supplier, raw milk liters, and farm-gate buy rate.";
    }
    void theGate()
    {
        QFETCH(bool, tested);
        QFETCH(double, density);
        QFETCH(bool, gate);
        QFETCH(QString, refusal);
        DairyChillingMilkIntake m = testedMilkOf();
        m.alcohol_clot_test_passed = tested;
        m.lactometer_density_reading = density;
        // The table has no column for the rate, so the expected text picks the row that lowers it.
        // A reworded message that no longer starts with Enter would leave the rate at its default.
        if (refusal.startsWith("Enter"))
            m.buy_rate_per_liter = 0.01;
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).intakeRawMilkQcPayAndChillStock("", m, gate, "M-Pesa", nullptr, &error),
                 refusal.isEmpty());
        // An empty refusal stands for success, and the error must then stay empty as well.
        QCOMPARE(error, refusal);
        QCOMPARE(billsOf(db()).size(), refusal.isEmpty() ? 1 : 0);
        // A refused intake leaves neither a bill nor a stored intake.
        QCOMPARE(faceOf<AgroVault>(t->whole()).getDairyChillingIntakes("").size(), refusal.isEmpty() ? 1u : 0u);
    }

    // Nobody's test passes by default: not a default intake, nor a stored one without the flag
    // or with a flag that is not a JSON boolean.
    void untestedIntakesNeverPass()
    {
        QVERIFY(!DairyChillingMilkIntake().alcohol_clot_test_passed);
        QVERIFY(!industry::passesGate(DairyChillingMilkIntake()));
        // Writes the stored list directly, since the intake call could not produce these shapes:
        // the first entry lacks the flag, the second holds the text yes in its place.
        QVERIFY(db().setSecret("dairy_chilling_intakes_t1",
                               R"([{"id":"a","intake_batch_number":"DYR-CLG-0001"},{"id":"b","alcohol_clot_test_passed":"yes"}])"));
        for (const DairyChillingMilkIntake& m : faceOf<AgroVault>(t->whole()).getDairyChillingIntakes("")) {
            QVERIFY(!m.alcohol_clot_test_passed);
            QVERIFY(!industry::passesGate(m));
        }
    }

    void chilledLiters_data()
    {
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("loss");
        QTest::addColumn<double>("chilled");
        // The loss is capped at 25 %: 400 x 0.75 = 300.
        QTest::newRow("a loss of 40 counts as 25") << 400.0 << 40.0 << 300.0;
        QTest::newRow("a negative loss counts as 0") << 400.0 << -5.0 << 400.0;
        // 0.012 x 0.75 = 0.009 L, too little for a stock item. Here 0 means that no item is made,
        // not an item with no quantity.
        QTest::newRow("0.012 L at 25 % makes no item") << 0.012 << 25.0 << 0.0;
    }
    void chilledLiters()
    {
        QFETCH(double, raw);
        QFETCH(double, loss);
        QFETCH(double, chilled);
        DairyChillingMilkIntake m = testedMilkOf(raw);
        m.cooling_evap_loss_percent = loss;
        // A selling price below 1 is raised to 1, which the last check of this test expects.
        m.bulk_chilled_sell_price_per_liter = 0.5;
        QVERIFY(faceOf<AgroVault>(t->whole()).intakeRawMilkQcPayAndChillStock("", m, true, "M-Pesa", nullptr, nullptr));
        // Payment follows the raw litres whatever the loss, even when no item is made. The
        // tolerance is there because products such as 0.012 x 52 are not exact in binary.
        QVERIFY(qAbs(billsOf(db()).front().total_amount - raw * 52) < 1e-9);
        QCOMPARE(m.chilled_stock_item_id.isEmpty(), chilled == 0);
        if (chilled == 0) {
            QVERIFY(db().getInventoryItems("t1", false).isEmpty());
            return;
        }
        QCOMPARE(stored(db(), m.chilled_stock_item_id).stock_qty, chilled);
        QCOMPARE(stored(db(), m.chilled_stock_item_id).unit_price, 1.0);
    }

    void aFailedItemChangesNothing()
    {
        DairyChillingMilkIntake m = testedMilkOf();
        // The lambda passes on the helper's error pointer and the intake's own result. It captures
        // m by reference, so each call works on the same intake object.
        itemFailureChangesNothing(db(), t->dbPath(), "dairy_chilling_intakes_t1", [&](QString* error) {
            return faceOf<AgroVault>(t->whole()).intakeRawMilkQcPayAndChillStock("", m, true, "M-Pesa", nullptr, error);
        });
    }
};

// Q_OBJECT is used inside a .cpp file, so the moc output has to be included after the class;
// without it the program does not link.
ZUVENIKA_TEST_GUILESS_MAIN(TstDairyChilling)
#include "tst_dairychilling.moc"

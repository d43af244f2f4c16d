// The produce weigh-in register: the starting figures in the table and the toast, advances above
// the payout, tare above gross, a commodity matched to its item whatever its capitals and spaces,
// a stored moisture above the cap, and a bill that cannot be saved leaving nothing behind.
#include "PayoutAnswers.h"
#include "TestRegistry.h"
#include "IntakeDriver.h"
#include "InventoryFixture.h"
#include "RawSqlite.h"

#include "pages/inventory/intake/OutgrowerIntakeDialog.h"
#include "store/ledger/ExpenseBill.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The number fields in form order: gross, tare, moisture, price, input deduction.
QDoubleSpinBox* scaleOf(QDialog* d, int index)
{
    // The boxes come in the order of the object tree, so a number field added to the form shifts
    // the indices the tests use. An index past the last box gives a null pointer.
    return d->findChildren<QDoubleSpinBox*>().value(index);
}

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every one starts
// on a fixture of its own. That is why both payout rows can expect the number OUT-GRW-0001.
class TstOutgrowerIntake : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    VaultCore& store() { return f->store(); }

    VaultDatabase& whole() { return f->whole(); }
    std::vector<OutgrowerProduceDelivery> deliveries()
    {
        return store().getOutgrowerProduceDeliveries(InventoryFixture::kTenant);
    }
    int bills() { return store().getExpensesAndBills(InventoryFixture::kTenant, "expense").size(); }
    void withDialog(const std::function<void(QDialog*, QTableView*)>& body)
    {
        // The dialog is opened inside the helper and the body runs while it shows. A failed check
        // in the body leaves only that lambda, so the test method still goes on to the lines after
        // withDialog.
        QVERIFY(whileDialogShows([this] { f->page().openOutgrowerProduceDialog(); },
                                 [&](QDialog* d) { body(d, registerTable(d)); }));
    }
    // Fills the text fields and leaves the number boxes as opened: gross 105, tare 5, moisture 4
    // and price 95, the figures the expected results rest on. The spaces around the name are
    // deliberate, as payout expects them gone from the table.
    static void weighIn(QDialog* d, const QString& commodity)
    {
        fieldWith(d, "Farmer Full Name")->setText("  Wanjiru Kamau ");
        fieldWith(d, "Grower Code")->setText("FMR-104");
        fieldWith(d, "Commodity")->setText(commodity);
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    // Qt Test calls this after a failed test too, so a failure does not hand its fixture or desk
    // answers to the next row.
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void payout_data()
    {
        QTest::addColumn<double>("advance");
        QTest::addColumn<QString>("payout");
        QTest::addColumn<bool>("billed");
        // 105 gross less 5 tare is 100 kg, less 4% moisture is 96 kg, and 96 x 95 gives 9,120.
        QTest::newRow("starting values") << 0.0 << "9,120.00" << true;
        // 9,120 less 10,000 would be -880. The payout stops at zero, and with nothing to pay no
        // bill is written.
        QTest::newRow("advance above the payout") << 10000.0 << "0.00" << false;
    }
    void payout()
    {
        QFETCH(double, advance);
        QFETCH(QString, payout);
        QFETCH(bool, billed);
        withDialog([&](QDialog* d, QTableView* t) {
            weighIn(d, "Arabica Coffee Cherry");
            scaleOf(d, 4)->setValue(advance);
            buttonWith(d, "Weigh && Pay Farmer")->click();
            QCOMPARE(rowCount(t), 1);
            const OutgrowerProduceDelivery del = deliveries().front();
            QCOMPARE(del.delivery_number, QStringLiteral("OUT-GRW-0001"));
            QCOMPARE(cellOf(t, 0, 0), QStringLiteral("OUT-GRW-0001"));
            QCOMPARE(cellOf(t, 0, 1), QStringLiteral("Wanjiru Kamau [FMR-104]\nArabica Coffee Cherry"));
            // Moisture is taken from the weight after tare: 4% of 100 kg is 4.00 kg, where 4% of
            // the gross would be 4.20.
            QCOMPARE(cellOf(t, 0, 2), QStringLiteral("Gross 105.0 kg \u00b7 Tare 5.0 kg\nMoist Ded 4.0% (-4.00 kg)"));
            QCOMPARE(cellOf(t, 0, 3), QStringLiteral("96.00 kg\n@ KES 95.00/kg"));
            QCOMPARE(cellOf(t, 0, 4), billed ? "KES " + payout + "\n" + del.expense_number : "KES " + payout);
            // Without a bill the expense number is empty, so the second text ends in empty
            // brackets. With one, the till's below-zero text follows, its figure being the payout
            // negated.
            QCOMPARE(toastTextsOn(d), (QStringList{"Outgrower Delivery Intaken \u2014 OUT-GRW-0001",
                                                   QStringLiteral("96.00 kg added to stock \u00b7 Paid KES %1 (%2)")
                                                           .arg(payout, del.expense_number)
                                                       + (billed ? PayoutAnswers::belowZero("M-Pesa / Mobile Money Till", -9120) : QString())}));
            // The farmer goes, the commodity and figures stay for the next delivery.
            QVERIFY(fieldWith(d, "Farmer Full Name")->text().isEmpty());
            QVERIFY(fieldWith(d, "Grower Code")->text().isEmpty());
            QCOMPARE(fieldWith(d, "Commodity")->text(), QStringLiteral("Arabica Coffee Cherry"));
        });
        QCOMPARE(bills(), billed ? 1 : 0);
        QCOMPARE(deliveries().front().expense_number.isEmpty(), !billed);
        // No item of this name was set up, so the intake has to make one, stocked with the net 96
        // kg and not the gross.
        const InventoryItem made = f->stored(deliveries().front().target_item_id);
        QCOMPARE(made.name, QStringLiteral("Arabica Coffee Cherry"));
        QCOMPARE(made.unit, QStringLiteral("kg"));
        QCOMPARE(made.stock_qty, 96.0);
    }

    void tareAboveGrossIsRefused()
    {
        withDialog([&](QDialog* d, QTableView* t) {
            weighIn(d, "Maize Grain");
            // 105 gross less 200 tare is -95 kg, so the net weight is not positive and the intake
            // must stop.
            scaleOf(d, 1)->setValue(200);
            buttonWith(d, "Weigh && Pay Farmer")->click();
            QCOMPARE(toastTextsOn(d),
                     (QStringList{"Produce Intake Blocked",
                                  "Net payable weight after tare & moisture and buying price per kg must be positive."}));
            QCOMPARE(rowCount(t), 0);
            // The spaces are still there because a refusal leaves the form exactly as typed.
            QCOMPARE(fieldWith(d, "Farmer Full Name")->text(), QStringLiteral("  Wanjiru Kamau "));
        });
        QVERIFY(deliveries().empty());
    }

    // The existing item of that name takes the weight at the average cost.
    void commodityMatchesItsItem()
    {
        const InventoryItem maize = f->item("Maize Grain", 60, [](InventoryItem& it) {
            it.stock_qty = 104;
            it.cost_price = 40;
            it.unit = "kg";
        });
        const int items = store().getInventoryItems(InventoryFixture::kTenant, false).size();
        withDialog([&](QDialog* d, QTableView*) {
            weighIn(d, "  MAIZE grain ");
            buttonWith(d, "Weigh && Pay Farmer")->click();
        });
        // An unchanged count shows that no second item was made under the other spelling.
        QCOMPARE(store().getInventoryItems(InventoryFixture::kTenant, false).size(), items);
        const InventoryItem after = f->stored(maize.id);
        QCOMPARE(after.stock_qty, 200.0);
        // 104 kg at 40 is 4,160 and 96 kg at 95 is 9,120. Together that is 13,280 over 200 kg, an
        // average of 66.4.
        QCOMPARE(after.cost_price, (104 * 40 + 96 * 95) / 200.0);
        QCOMPARE(deliveries().front().target_item_id, maize.id);
    }

    void storedMoistureIsCapped_data()
    {
        QTest::addColumn<double>("moisture");
        QTest::addColumn<double>("net");
        QTest::newRow("within") << 4.0 << 96.0;
        // The deduction stops at 90%, so 95 still leaves 10 of the 100 kg after tare. A negative
        // one counts as zero and cannot add weight.
        QTest::newRow("above 90") << 95.0 << 10.0;
        QTest::newRow("below 0") << -5.0 << 100.0;
    }
    void storedMoistureIsCapped()
    {
        QFETCH(double, moisture);
        QFETCH(double, net);
        // The record is filled directly and no dialog is used, so the figures reach the
        // calculations without passing the form's number boxes.
        OutgrowerProduceDelivery d;
        d.gross_weight_kg = 105;
        d.tare_weight_kg = 5;
        d.moisture_deduction_percent = moisture;
        d.price_per_kg = 10;
        d.input_advance_deducted = 50;
        QCOMPARE(outgrowerNetPayableWeight(d), net);
        QCOMPARE(outgrowerMoistureLoss(d), 100 - net);
        // The rows give 910, 50 and 950 after the advance of 50.
        QCOMPARE(outgrowerFarmerPayout(d), std::max(net * 10 - 50, 0.0));
    }

    void failedBillLeavesNothing()
    {
        // RAISE(ABORT) undoes only the failing insert and leaves an open transaction open. A
        // delivery or item written earlier in the same intake therefore goes away only if the
        // intake itself rolls back.
        QVERIFY(RawSqlite(f->dbPath()).exec("CREATE TRIGGER no_bill BEFORE INSERT ON expenses_bills "
                                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        const int items = store().getInventoryItems(InventoryFixture::kTenant, false).size();
        withDialog([&](QDialog* d, QTableView* t) {
            weighIn(d, "Raw Milk");
            buttonWith(d, "Weigh && Pay Farmer")->click();
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Produce Intake Blocked"));
            // Only the title is fixed here; the detail has to say something, but its wording is
            // left open.
            QVERIFY(!toastTextsOn(d).value(1).isEmpty());
            QCOMPARE(rowCount(t), 0);
        });
        QVERIFY(deliveries().empty());
        QCOMPARE(store().getInventoryItems(InventoryFixture::kTenant, false).size(), items);
    }
};

ZUVENIKA_TEST_MAIN(TstOutgrowerIntake)
#include "tst_outgrowerintake.moc"

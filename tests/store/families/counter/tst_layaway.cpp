// Layaway plans: pricing, the deposit and instalment receipts, completion, the goods reserved and
// given back through the audited adjustment, and nothing left behind by a refusal or a failed step.
#include "../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/LayawayRecord.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets no tax rate, so the default of the line type applies; the pricing test relies on that
// default being 16 %. An empty item id means goods that are not kept in stock, and a variant id
// matters only for items kept by variant.
DocumentLineItem layawayLine(const QString& itemId, double qty, double price, const QString& variant = QString())
{
    DocumentLineItem line;
    line.item_id = itemId;
    line.variant_id = variant;
    line.name = itemId.isEmpty() ? QStringLiteral("Sofa") : itemId;
    line.quantity = qty;
    line.unit_price = price;
    return line;
}

// A total of 0 asks the store to price the plan from its lines with tax. A positive total is kept,
// even if the lines add up to something else.
LayawayRecord planOf(const QList<DocumentLineItem>& lines, double total = 0)
{
    LayawayRecord plan;
    plan.customer_name = QStringLiteral("Achieng Odhiambo");
    plan.customer_phone = QStringLiteral("0712345678");
    plan.total_amount = total;
    plan.items = lines;
    return plan;
}

} // namespace

// Each data row gets its own store with three items: i1 with 5 in stock, u1 whose stock is not
// tracked, and v1 kept by variant, its first variant holding 4. The stock figures expected in the
// tests start from these.
class TstLayaway : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    QList<FinancialDocument> receipts() { return db().getDocuments("t1", "receipt"); }
    // The variant id is read back from the store. If the item or its variants were absent,
    // value(0) would give an empty variant and so an empty id, not an access out of range.
    QString largeId() { return stored(db(), "v1").variants.value(0).id; }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "i1", "Phone", 5, 1000), false));
        InventoryItem loose = makeItem("t1", "u1", "Service", 1, 100);
        // The quantity of 1 stays as it is even when a plan asks for more, since untracked goods
        // are neither checked nor moved.
        loose.track_inventory = false;
        QVERIFY(db().upsertInventoryItem(loose, false));
        QVERIFY(saveVariantItem(db(), "v1"));
    }
    void cleanup() { t.reset(); }

    void create_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("notes"); // of the deposit receipt; empty: none
        // Two at 1,000 with 16 % tax: 2,320.
        QTest::newRow("deposit above the total takes the total")
            << 1000.0 << 0.0 << 5000.0 << 2320.0 << "completed" << "Lipa Pole Pole Deposit — LPP-0001 (Balance: KES 0.00)";
        // An amount this small counts as no payment at all: no receipt, no payment entry, and
        // amount_paid stays 0 rather than 0.005.
        QTest::newRow("a deposit of 0.005 makes no receipt") << 1000.0 << 0.0 << 0.005 << 0.0 << "active" << "";
        // Nothing is owed, so the plan is completed without any payment or receipt.
        QTest::newRow("a total of 0 is completed at once") << 0.0 << 0.0 << 0.0 << 0.0 << "completed" << "";
        // The lines would come to 2,320, but the given 1,500 wins, and 1,500 - 500 leaves the
        // balance of 1,000 in the notes.
        QTest::newRow("a given total stays")
            << 1000.0 << 1500.0 << 500.0 << 500.0 << "active" << "Lipa Pole Pole Deposit — LPP-0001 (Balance: KES 1000.00)";
    }
    void create()
    {
        QFETCH(double, price);
        QFETCH(double, total);
        QFETCH(double, deposit);
        QFETCH(double, paid);
        QFETCH(QString, status);
        QFETCH(QString, notes);
        LayawayRecord plan = planOf({layawayLine(QString(), 2, price)}, total);
        // An old date that creation must overwrite with the clock's time, whereas the due date is
        // kept as given.
        plan.created_at = "2020-01-01T00:00:00.000Z";
        plan.due_date = "2026-06-30";
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // The spaces around the method and the reference are there to be trimmed; the checks below
        // expect Cash and QX12.
        QVERIFY(db().createLayawayPlan("", plan, deposit, " Cash ", " QX12 "));

        QCOMPARE(plan.plan_number, QStringLiteral("LPP-0001"));
        QCOMPARE(plan.tenant_id, QStringLiteral("t1"));
        QCOMPARE(plan.total_amount, total > 0 ? total : 2 * price * 1.16);
        QCOMPARE(plan.amount_paid, paid);
        QCOMPARE(plan.status, status);
        // Stays empty even when the deposit settles the whole plan. It is a final instalment that
        // fills it in, as instalmentsUpToCompletion shows.
        QVERIFY(plan.completed_doc_number.isEmpty());
        QCOMPARE(plan.created_at, QStringLiteral("2026-03-15T09:00:00.000Z"));
        QCOMPARE(plan.due_date, QStringLiteral("2026-06-30"));
        // One commit and one change signal, even in the rows where a receipt is saved together
        // with the plan.
        QCOMPARE(committed.size(), 1);
        QCOMPARE(committed[0][0].toString(), QStringLiteral("Created Lipa Pole Pole LPP-0001"));
        QCOMPARE(changed.size(), 1);

        const QList<FinancialDocument> docs = receipts();
        // The expected notes double as a flag: a row without notes expects neither a receipt nor a
        // payment entry.
        QCOMPARE(docs.size(), notes.isEmpty() ? 0 : 1);
        QCOMPARE(plan.payments.size(), notes.isEmpty() ? 0 : 1);
        if (!notes.isEmpty()) {
            const FinancialDocument& r = docs[0];
            QCOMPARE(r.notes, notes);
            QCOMPARE(r.status, QStringLiteral("paid"));
            QCOMPARE(r.grand_total, paid);
            // The receipt covers money received towards the plan, not the goods, so it has a
            // single line without tax, although the plan's total includes tax.
            QCOMPARE(r.tax_total, 0.0);
            QCOMPARE(r.payment_method, QStringLiteral("Cash"));
            QCOMPARE(r.customer_phone, QStringLiteral("0712345678"));
            QCOMPARE(r.line_items.size(), 1);
            QCOMPARE(r.line_items[0].name, QStringLiteral("Lipa Pole Pole Installment Deposit (LPP-0001)"));
            QCOMPARE(r.line_items[0].unit, QStringLiteral("pmt"));
            QCOMPARE(r.line_items[0].tax_rate, 0.0);
            QCOMPARE(plan.payments[0].reference, QStringLiteral("QX12"));
            QCOMPARE(plan.payments[0].paid_at, plan.created_at);
        }
        const std::vector<LayawayRecord> list = db().getLayawayRecords("t1");
        QCOMPARE(list.size(), std::size_t(1));
        QCOMPARE(list[0].amount_paid, paid);
        QCOMPARE(list[0].items.size(), 1);
    }

    void refusedBeforeAnythingChanges_data()
    {
        QTest::addColumn<QList<DocumentLineItem>>("lines");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no goods") << QList<DocumentLineItem>{} << "Achieng" << "";
        QTest::newRow("no customer") << QList<DocumentLineItem>{layawayLine("i1", 1, 10)} << "  " << "";
        // Each line fits the stock of 5 on its own, but 3 + 2.5 = 5.5 does not. The check has to
        // add up the lines of one item before comparing.
        QTest::newRow("two lines beyond the stock")
            << QList<DocumentLineItem>{layawayLine("i1", 3, 10), layawayLine("i1", 2.5, 10)} << "Achieng" << "";
        QTest::newRow("a variant the item does not have")
            << QList<DocumentLineItem>{layawayLine("v1", 1, 10, "nope")} << "Achieng" << "";
        // The first line is fine and only the second is refused. Goods reserved line by line
        // without a check beforehand would leave i1 at 4.
        QTest::newRow("no variant for an item kept by variant")
            << QList<DocumentLineItem>{layawayLine("i1", 1, 10), layawayLine("v1", 1, 10)} << "Achieng" << "";
        QTest::newRow("unreadable plans") << QList<DocumentLineItem>{layawayLine("i1", 1, 10)} << "Achieng" << "[{oops";
    }
    void refusedBeforeAnythingChanges()
    {
        QFETCH(QList<DocumentLineItem>, lines);
        QFETCH(QString, customer);
        QFETCH(QString, stored);
        if (!stored.isEmpty())
            QVERIFY(db().setSecret("layaway_plans_t1", stored));
        LayawayRecord plan = planOf(lines);
        plan.customer_name = customer;
        QVERIFY(!db().createLayawayPlan("t1", plan, 5, "Cash", ""));
        QVERIFY(plan.plan_number.isEmpty());
        // Text that cannot be read also comes back as no plans, so the raw text is compared as
        // well: it must survive the refusal unchanged.
        QVERIFY(db().getLayawayRecords("t1").empty());
        QCOMPARE(db().getSecret("layaway_plans_t1"), stored);
        QCOMPARE(zuvenika::test::stored(db(), "i1").stock_qty, 5.0);
        QCOMPARE(zuvenika::test::stored(db(), "v1").variants[0].stock_qty, 4.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QVERIFY(receipts().isEmpty());
    }

    // What a plan reserves is what its cancellation gives back, each move an audited adjustment.
    void cancellationReturnsWhatWasReserved()
    {
        // The two i1 lines take 2 + 3, exactly the 5 in stock, which is still allowed. The 4 of u1
        // exceed its quantity of 1 but are not checked, and the last line has no item at all.
        LayawayRecord plan = planOf({layawayLine("i1", 2, 1000), layawayLine("i1", 3, 1000), layawayLine("v1", 1, 800, largeId()),
                                     layawayLine("u1", 4, 100), layawayLine(QString(), 1, 50)});
        QVERIFY(db().createLayawayPlan("t1", plan, 0, "", ""));
        QCOMPARE(stored(db(), "i1").stock_qty, 0.0);
        QCOMPARE(stored(db(), "v1").variants[0].stock_qty, 3.0);
        QCOMPARE(stored(db(), "u1").stock_qty, 1.0);
        // One event for each line that moved stock, not for each item: two for i1 and one for the
        // variant. Cancelling writes three more, which makes 6.
        QCOMPARE(eventsOf(db(), "stock_adjust"), 3);

        QVERIFY(db().cancelLayawayPlan("", plan.id));
        QCOMPARE(stored(db(), "i1").stock_qty, 5.0);
        QCOMPARE(stored(db(), "v1").variants[0].stock_qty, 4.0);
        QCOMPARE(stored(db(), "u1").stock_qty, 1.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 6);
        QCOMPARE(db().getLayawayRecords("t1")[0].status, QStringLiteral("cancelled"));
        // Closed plans take nothing further.
        QVERIFY(!db().cancelLayawayPlan("t1", plan.id));
        QVERIFY(!db().recordLayawayInstallment("t1", plan.id, 100, "Cash", "", nullptr));
        // A second return of the goods would have raised this to 10.
        QCOMPARE(stored(db(), "i1").stock_qty, 5.0);
    }

    void instalmentsUpToCompletion()
    {
        LayawayRecord plan = planOf({layawayLine(QString(), 1, 1000)}, 1000);
        QVERIFY(db().createLayawayPlan("t1", plan, 200, "M-Pesa", ""));
        // Below a cent nothing is recorded; the call fails instead of writing an empty receipt.
        QVERIFY(!db().recordLayawayInstallment("t1", plan.id, 0.005, "Cash", "", nullptr));

        FinancialDocument r;
        // 1,000 - 200 - 300 leaves the 500 named in the notes. The empty method appears on the
        // receipt as M-Pesa.
        QVERIFY(db().recordLayawayInstallment("t1", plan.id, 300, "", " R1 ", &r));
        QCOMPARE(r.notes, QStringLiteral("Lipa Pole Pole Installment — LPP-0001 (Remaining: KES 500.00)"));
        QCOMPARE(r.line_items[0].name, QStringLiteral("Lipa Pole Pole Installment (LPP-0001)"));
        QCOMPARE(r.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(db().getLayawayRecords("t1")[0].status, QStringLiteral("active"));

        // Attached only now, after the plan was created, so that it hears just the final payment.
        // The loop below checks that saving the completed plan is not announced as a new one.
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        // Only 500 is still owed, so the 900 is cut to that amount. Reaching the total completes
        // the plan and links it to this last receipt.
        QVERIFY(db().recordLayawayInstallment("t1", plan.id, 900, "Cash", "", &r));
        QCOMPARE(r.grand_total, 500.0);
        QCOMPARE(r.notes, QStringLiteral("Final Lipa Pole Pole Clearance & Goods Release — LPP-0001"));
        QCOMPARE(r.line_items[0].name, QStringLiteral("Lipa Pole Pole Final Settlement (LPP-0001 — Goods Released)"));
        const LayawayRecord done = db().getLayawayRecords("t1")[0];
        QCOMPARE(done.status, QStringLiteral("completed"));
        QCOMPARE(done.completed_doc_number, r.doc_number);
        QCOMPARE(done.amount_paid, 1000.0);
        // The deposit counts as the first payment, so the three are 200, 300 and 500, and index 1
        // is the instalment with reference R1.
        QCOMPARE(done.payments.size(), 3);
        QCOMPARE(done.payments[1].reference, QStringLiteral("R1"));
        QCOMPARE(done.balance(), 0.0);
        QCOMPARE(receipts().size(), 3);
        for (const QList<QVariant>& c : committed)
            QVERIFY(!c[0].toString().startsWith("Created Lipa Pole Pole"));
        QVERIFY(!db().recordLayawayInstallment("t1", plan.id, 1, "Cash", "", &r));
    }

    // A receipt that cannot be saved takes the payment and the plan with it.
    void aFailedReceiptLeavesNoPayment()
    {
        // Made before the table is broken and without a deposit, so it needs no receipt. It
        // reserves one phone and leaves 4.
        LayawayRecord open = planOf({layawayLine("i1", 1, 1000)}, 1000);
        QVERIFY(db().createLayawayPlan("t1", open, 0, "Cash", ""));
        QVERIFY(breakTable(t->dbPath(), "documents"));

        LayawayRecord plan = planOf({layawayLine("i1", 2, 1000)}, 2000);
        // The deposit forces a receipt, which can no longer be saved. The two phones must go back
        // along with the plan: stock reads 4, not 2, and only the earlier plan is listed.
        QVERIFY(!db().createLayawayPlan("t1", plan, 100, "Cash", ""));
        QCOMPARE(db().getLayawayRecords("t1").size(), std::size_t(1));
        QCOMPARE(stored(db(), "i1").stock_qty, 4.0);

        FinancialDocument r;
        // A marker value: the output document may be written only on success, so the failed call
        // must leave it in place.
        r.doc_number = "untouched";
        QVERIFY(!db().recordLayawayInstallment("t1", open.id, 300, "Cash", "", &r));
        QCOMPARE(r.doc_number, QStringLiteral("untouched"));
        const LayawayRecord still = db().getLayawayRecords("t1")[0];
        QCOMPARE(still.amount_paid, 0.0);
        QVERIFY(still.payments.isEmpty());
    }

};

ZUVENIKA_TEST_GUILESS_MAIN(TstLayaway)
#include "tst_layaway.moc"

// Business analytics: a staff member's commission (sales by id or name, paid documents only,
// collected jobs by technician, the month), profit by category (the 65 % cost fallback, the uncategorised row), sales by
// salesperson (named by id or by name, the counter row, commission), dead stock (never sold, the
// day threshold, items left out), with void documents and money received on a debt or into a
// wallet counted nowhere.
#include "FinanceChecks.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/items/Category.h"
#include "store/reports/CategoryProfitMargin.h"
#include "store/reports/DeadStockItem.h"
#include "store/reports/StaffSalesLeaderboardEntry.h"
#include "store/staff/StaffMember.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

DocumentLineItem analyticsLine(const QString& itemId, double qty, double price, double discount = 0)
{
    DocumentLineItem l;
    l.item_id = itemId;
    l.name = itemId.isEmpty() ? "Loose goods" : itemId;
    l.quantity = qty;
    l.unit_price = price;
    l.discount_percent = discount;
    return l;
}

Category category(const QString& id, const QString& name, const QString& parent = QString())
{
    Category c;
    c.id = id;
    c.tenant_id = "t1";
    c.name = name;
    c.parent_id = parent;
    return c;
}

// A job card of the technician; with parts, one line of qty at price, 10 % off, 16 % tax.
ServiceJobCard job(const QString& number, const QString& status, const QString& updated, const QString& technician,
                   double labour, double qty, double price)
{
    ServiceJobCard c;
    c.id = "job-" + number;
    c.tenant_id = "t1";
    c.job_number = number;
    c.status = status;
    c.updated_at = updated;
    c.technician_name = technician;
    c.labour_charge = labour;
    if (qty > 0) {
        DocumentLineItem part = analyticsLine("part", qty, price, 10);
        part.tax_rate = 16;
        c.parts_used = {part};
    }
    return c;
}

// An item whose stock came in long before the window any test asks about.
InventoryItem longStocked(InventoryItem item)
{
    item.updated_at = "2020-01-01T08:00:00.000Z";
    return item;
}

} // namespace

class TstAnalytics : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // A sale of the given lines; grand total = the lines' net amounts.
    void sale(const QString& number, const QList<DocumentLineItem>& lines, const QJsonObject& meta = {},
              const QString& type = "receipt", const QString& status = "paid",
              const QString& created = "2026-03-10T10:00:00.000Z")
    {
        FinancialDocument d = saveDoc(db(), number, type, status, 0, created, meta);
        d.line_items = lines;
        d.subtotal = 0;
        for (const DocumentLineItem& l : lines)
            d.subtotal += l.net();
        d.grand_total = d.subtotal;
        QVERIFY(db().saveDocument(d, false));
    }
    void saveStaff(const QString& id, const QString& name, double rate)
    {
        StaffMember m;
        m.id = id;
        m.tenant_id = "t1";
        m.name = name;
        m.commission_rate = rate;
        QVERIFY(db().upsertStaffMember(m, false));
    }
    // The documents that count for no figure: void, a quote, a wallet deposit, a debt repayment.
    void saveNonSales(const QString& itemId)
    {
        sale("VOID-1", {analyticsLine(itemId, 50, 100)}, {{"salesperson_id", "s1"}}, "receipt", "void");
        sale("QT-1", {analyticsLine(itemId, 50, 100)}, {{"salesperson_id", "s1"}}, "quote", "sent");
        sale("TOP-1", {analyticsLine(QString(), 1, 5000)}, {{"is_wallet_topup", true}, {"salesperson_id", "s1"}});
        sale("REP-1", {analyticsLine(QString(), 1, 3000)}, {{"is_debt_repayment", true}, {"salesperson_id", "s1"}});
    }

    void storeJobs(const QList<ServiceJobCard>& cards)
    {
        QVERIFY(storeRecords(db(), "service_job_cards_t1", cards, serviceJobCardToJson));
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // A member at 5 % with, in 2024-05, a receipt of 10,000 named by id, one of 6,000 by a name in
    // another case and a collected job of labour 2,000 earns 900 on 3 and 18,000; each row adds one
    // document of 1,000 that counts or not.
    void commission_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("created");
        QTest::addColumn<bool>("attributed");
        QTest::addColumn<bool>("counted");
        QTest::newRow("unpaid invoice") << "invoice" << "unpaid" << "2024-05-09T10:00:00.000Z" << true << false;
        QTest::newRow("paid invoice") << "invoice" << "paid" << "2024-05-09T10:00:00.000Z" << true << true;
        QTest::newRow("void receipt") << "receipt" << "void" << "2024-05-09T10:00:00.000Z" << true << false;
        QTest::newRow("another month") << "receipt" << "paid" << "2024-04-30T10:00:00.000Z" << true << false;
        QTest::newRow("no salesperson") << "receipt" << "paid" << "2024-05-09T10:00:00.000Z" << false << false;
    }
    void commission()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, created);
        QFETCH(bool, attributed);
        QFETCH(bool, counted);
        StaffMember m;
        m.id = "s1";
        m.name = " Wanjiru Kamau ";
        m.commission_rate = 5;
        sale("R-1", {analyticsLine("", 1, 10000)}, {{"salesperson_id", "s1"}}, "receipt", "paid", "2024-05-02T10:00:00.000Z");
        sale("R-2", {analyticsLine("", 1, 6000)}, {{"salesperson_name", "WANJIRU kamau"}}, "receipt", "paid",
             "2024-05-03T10:00:00.000Z");
        sale("R-3", {analyticsLine("", 1, 1000)}, attributed ? QJsonObject{{"salesperson_id", "s1"}} : QJsonObject{}, type,
             status, created);
        storeJobs({job("JOB-1", "collected", "2024-05-20T10:00:00.000Z", " wanjiru KAMAU", 2000, 2, 500)});
        int count = -1;
        double sales = -1;
        const double extra = counted ? 1000 : 0;
        QCOMPARE(db().computeStaffCommissionEarned("", m, " 2024-05 ", &count, &sales), (18000 + extra) * 0.05);
        QCOMPARE(count, counted ? 4 : 3);
        QCOMPARE(sales, 18000 + extra);
        // Over every period the month no longer matters.
        const bool sale = attributed && status != "void" && (type == "receipt" || status == "paid");
        QCOMPARE(db().computeStaffCommissionEarned("", m, "", nullptr, &sales), (18000 + (sale ? 1000 : 0)) * 0.05);
    }

    void jobAmounts_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("updated");
        QTest::addColumn<double>("labour");
        QTest::addColumn<double>("sales");
        QTest::newRow("labour 0: the parts with tax") << "collected" << "2024-05-20T10:00:00.000Z" << 0.0 << 1044.0;
        QTest::newRow("labour alone when charged") << "collected" << "2024-05-20T10:00:00.000Z" << 300.0 << 300.0;
        QTest::newRow("not collected") << "ready" << "2024-05-20T10:00:00.000Z" << 300.0 << 0.0;
        QTest::newRow("another month") << "collected" << "2024-06-01T10:00:00.000Z" << 300.0 << 0.0;
    }
    void jobAmounts()
    {
        QFETCH(QString, status);
        QFETCH(QString, updated);
        QFETCH(double, labour);
        QFETCH(double, sales);
        StaffMember m;
        m.id = "s1";
        m.name = "Otieno";
        storeJobs({job("JOB-1", status, updated, "Otieno", labour, 2, 500), job("JOB-2", "collected", updated, "Achieng", 900, 0, 0)});
        int count = -1;
        double total = -1;
        QCOMPARE(db().computeStaffCommissionEarned("", m, "2024-05", &count, &total), 0.0);
        QVERIFY(qAbs(total - sales) < 1e-9);
        QCOMPARE(count, sales > 0 ? 1 : 0);
        QCOMPARE(db().computeStaffCommissionEarned("", m, "2024-05", nullptr, nullptr), 0.0);
    }

    void categoryMargins()
    {
        const Category food = category("cat-food", "Food");
        const Category drinks = category("cat-drinks", "Drinks", food.id);
        QVERIFY(db().upsertCategory(food, false) && db().upsertCategory(drinks, false));
        InventoryItem soda = makeItem("t1", "soda", "Soda", 10, 100, 40);
        soda.category_id = drinks.id;
        InventoryItem cake = makeItem("t1", "cake", "Cake", 10, 100, 30);
        cake.category_id = food.id;
        InventoryItem gift = makeItem("t1", "gift", "Gift", 10, 0, 0);
        gift.category_id = "cat-gone";
        gift.is_active = false;
        QVERIFY(db().upsertInventoryItem(soda, false) && db().upsertInventoryItem(cake, false)
                && db().upsertInventoryItem(gift, false));
        sale("R-1", {analyticsLine("soda", 2, 100, 10), analyticsLine("cake", 1, 100)});
        sale("INV-1", {analyticsLine("", 1, 50), analyticsLine("gift", 3, 0)}, {}, "invoice", "unpaid");
        saveNonSales("soda");

        const std::vector<CategoryProfitMargin> rows = db().computeCategoryProfitMargins("");
        QCOMPARE(rows.size(), std::size_t(3));
        QCOMPARE(rows[0].category, QStringLiteral("Food \u203A Drinks"));
        QCOMPARE(rows[0].revenue, 180.0);
        QCOMPARE(rows[0].cost, 80.0);
        QCOMPARE(rows[0].profit, 100.0);
        QVERIFY(qAbs(rows[0].marginPercent - 100.0 / 1.8) < 1e-9);
        QCOMPARE(rows[0].quantity, 2.0);
        QCOMPARE(rows[1].category, QStringLiteral("Food"));
        QCOMPARE(rows[1].cost, 30.0);
        // The books' cost of goods: a line of no item, and an item without a cost, cost nothing.
        QCOMPARE(rows[2].category, QStringLiteral("Uncategorized / General"));
        QCOMPARE(rows[2].revenue, 50.0);
        QCOMPARE(rows[2].cost, 0.0);
        QCOMPARE(rows[2].quantity, 4.0);
        QCOMPARE(rows[2].marginPercent, 100.0);

        const Category samples = category("cat-samples", "Samples");
        QVERIFY(db().upsertCategory(samples, false));
        InventoryItem sample = makeItem("t1", "sample", "Sample", 10, 0, 0);
        sample.category_id = samples.id;
        QVERIFY(db().upsertInventoryItem(sample, false));
        sale("INV-2", {analyticsLine("sample", 1, 0)}, {}, "invoice", "unpaid");
        bool seen = false;
        for (const CategoryProfitMargin& r : db().computeCategoryProfitMargins(""))
            if (r.category == QLatin1String("Samples")) {
                seen = true;
                QCOMPARE(r.revenue, 0.0);
                QCOMPARE(r.marginPercent, 0.0);
            }
        QVERIFY(seen);
    }

    void salesLeaderboard()
    {
        saveStaff("s1", "Wanjiru", 5);
        sale("R-1", {analyticsLine("", 1, 10000)}, {{"salesperson_id", "s1"}, {"salesperson_name", "Old Name"}});
        sale("R-2", {analyticsLine("", 1, 6000)}, {{"salesperson_name", "Wanjiru"}});
        sale("R-3", {analyticsLine("", 1, 4000)}, {{"salesperson_id", "s1"}}, "invoice", "unpaid");
        sale("R-4", {analyticsLine("", 1, 700)});
        sale("R-5", {analyticsLine("", 1, 300)}, {{"salesperson_name", "   "}});
        sale("R-6", {analyticsLine("", 1, 2500)}, {{"salesperson_id", "ghost"}, {"salesperson_name", "Ghost Rep"}});
        saveNonSales("");

        const std::vector<StaffSalesLeaderboardEntry> rows = db().computeStaffSalesLeaderboard("");
        QCOMPARE(rows.size(), std::size_t(3));
        QCOMPARE(rows[0].salesperson, QStringLiteral("Wanjiru"));
        // A sale named by the name alone joins the row but earns nothing: 14,000 by id at 5 %.
        QCOMPARE(rows[0].salesCount, 3);
        QCOMPARE(rows[0].salesTotal, 20000.0);
        QCOMPARE(rows[0].commission, 700.0);
        QCOMPARE(rows[1].salesperson, QStringLiteral("Ghost Rep"));
        QCOMPARE(rows[1].commission, 0.0);
        QCOMPARE(rows[2].salesperson, QStringLiteral("Counter / Store Cashier"));
        QCOMPARE(rows[2].salesCount, 2);
        QCOMPARE(rows[2].averageSale, 500.0);
    }

    void deadStock_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("60 days") << 60 << QStringList{"never", "sold60"};
        QTest::newRow("59 days") << 59 << QStringList{"never", "sold60", "sold59"};
        QTest::newRow("999 days") << 999 << QStringList{"never"};
        QTest::newRow("1000 days") << 1000 << QStringList{};
    }
    void deadStock()
    {
        QFETCH(int, days);
        QFETCH(QStringList, listed);
        QVERIFY(db().upsertInventoryItem(longStocked(makeItem("t1", "never", "Never sold", 10, 200, 0)), false));
        QVERIFY(db().upsertInventoryItem(longStocked(makeItem("t1", "sold60", "Sold 60 days ago", 2, 100, 30)), false));
        QVERIFY(db().upsertInventoryItem(longStocked(makeItem("t1", "sold59", "Sold 59 days ago", 1, 100, 20)), false));
        InventoryItem service = makeItem("t1", "service", "Service", 5, 100, 10);
        service.track_inventory = false;
        InventoryItem retired = makeItem("t1", "retired", "Retired", 5, 100, 10);
        retired.is_active = false;
        QVERIFY(db().upsertInventoryItem(service, false) && db().upsertInventoryItem(retired, false));
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "empty", "Empty", 0, 100, 10), false));
        sale("R-60", {analyticsLine("sold60", 1, 100)}, {}, "receipt", "paid", "2026-01-14T08:00:00.000Z");
        sale("R-59", {analyticsLine("sold59", 1, 100)}, {}, "invoice", "unpaid", "2026-01-15T08:00:00.000Z");
        sale("R-OLD", {analyticsLine("sold59", 1, 100)}, {}, "receipt", "paid", "2025-01-15T08:00:00.000Z");
        sale("R-VOID", {analyticsLine("sold60", 1, 100)}, {}, "receipt", "void", "2026-03-14T08:00:00.000Z");
        sale("Q-1", {analyticsLine("never", 1, 100)}, {}, "quote", "sent", "2026-03-14T08:00:00.000Z");
        sale("R-BAD", {analyticsLine("never", 1, 100)}, {}, "receipt", "paid", "not a date");

        const std::vector<DeadStockItem> rows = db().computeDeadStockReport("", days);
        QStringList ids;
        for (const DeadStockItem& r : rows)
            ids << r.itemId;
        QCOMPARE(ids, listed);
        if (!rows.empty()) {
            QCOMPARE(rows[0].daysSinceLastSale, 999);
            QCOMPARE(rows[0].stockValue, 1300.0);
            QCOMPARE(rows[0].quantity, 10.0);
            QCOMPARE(rows[0].unit, QStringLiteral("pcs"));
        }
        for (const DeadStockItem& r : rows)
            if (r.itemId == "sold60")
                QCOMPARE(r.daysSinceLastSale, 60);
    }

    // Stock that came in within the window, by a new item's opening stock, a stock move or an edit,
    // has not had the time to sell; stock that only went out leaves the item as dead as it was.
    void stockJustArrivedIsNotDead_data()
    {
        QTest::addColumn<QString>("stockedAt");
        QTest::addColumn<double>("moved");
        QTest::addColumn<bool>("byEdit");
        QTest::addColumn<QString>("lastSold");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("days");
        QTest::newRow("new item, never sold") << "" << 0.0 << false << "" << false << 0;
        QTest::newRow("stocked 59 days ago") << "2026-01-15T08:00:00.000Z" << 0.0 << false << "" << false << 0;
        QTest::newRow("stocked 61 days ago") << "2026-01-13T08:00:00.000Z" << 0.0 << false << "" << true << 999;
        QTest::newRow("old, restocked today") << "2024-06-01T08:00:00.000Z" << 5.0 << false << "" << false << 0;
        QTest::newRow("old, raised in the editor") << "2024-06-01T08:00:00.000Z" << 5.0 << true << "" << false << 0;
        QTest::newRow("old, counted down today") << "2024-06-01T08:00:00.000Z" << -2.0 << false << "" << true << 999;
        QTest::newRow("sold 90 days ago, restocked today")
            << "2024-06-01T08:00:00.000Z" << 3.0 << false << "2025-12-15T08:00:00.000Z" << false << 0;
        QTest::newRow("sold 90 days ago, nothing since")
            << "2024-06-01T08:00:00.000Z" << 0.0 << false << "2025-12-15T08:00:00.000Z" << true << 90;
    }
    void stockJustArrivedIsNotDead()
    {
        QFETCH(QString, stockedAt);
        QFETCH(double, moved);
        QFETCH(bool, byEdit);
        QFETCH(QString, lastSold);
        QFETCH(bool, listed);
        QFETCH(int, days);
        InventoryItem wire = makeItem("t1", "wire", "Copper Wire", 9.5, 900, 600);
        wire.unit = "kg";
        wire.updated_at = stockedAt;
        QVERIFY(db().upsertInventoryItem(wire, false));
        if (!lastSold.isEmpty())
            sale("R-WIRE", {analyticsLine("wire", 1, 900)}, {}, "receipt", "paid", lastSold);
        if (byEdit) {
            InventoryItem edited;
            QVERIFY(db().findInventoryItem("t1", "wire", &edited));
            edited.stock_qty += moved;
            QString error;
            QVERIFY2(db().saveEditedInventoryItem(edited, nullptr, &error), qPrintable(error));
        } else if (moved != 0.0) {
            QString error;
            QVERIFY2(db().adjustStock("t1", "wire", moved, QString(), &error), qPrintable(error));
        }

        const std::vector<DeadStockItem> rows = db().computeDeadStockReport("t1", 60);
        QCOMPARE(rows.size(), std::size_t(listed ? 1 : 0));
        if (listed)
            QCOMPARE(rows[0].daysSinceLastSale, days);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAnalytics)
#include "tst_analytics.moc"

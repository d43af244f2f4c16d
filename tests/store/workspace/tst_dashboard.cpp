// The dashboard figures: which documents are sales (receipts and issued invoices, credit notes
// taken off; repayments, purchases, vouchers, drafts, void and scheduled revenue not), the money
// taken today, what is outstanding, the local-day windows of today, the month and the seven-day
// series, and the newest sales documents.
#include "TestRegistry.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/workspace/DashboardMetrics.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kDashboardTenant = QStringLiteral("t1");

// Sunday 15 March 2026, 12:00 in Nairobi (UTC+3, as every test runs).
const QDateTime kDashboardNow(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC);
const QStringList kWeekEndingSunday = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

QString utcDaysAgo(int days)
{
    return Clock::nowUtc().addDays(-days).toString(Qt::ISODateWithMs);
}

FinancialDocument doc(const QString& type, const QString& status, double total, const QString& createdAt,
                      const QString& metadata = QString())
{
    static int n = 0;
    FinancialDocument d;
    d.id = QStringLiteral("doc-%1").arg(++n);
    d.local_uuid = d.id;
    d.tenant_id = kDashboardTenant;
    d.doc_type = type;
    d.doc_number = QStringLiteral("N-%1").arg(n);
    d.status = status;
    d.subtotal = total;
    d.grand_total = total;
    d.created_at = createdAt;
    d.metadata = metadata;
    return d;
}

QList<double> series(const DashboardMetrics& m)
{
    QList<double> out;
    for (const auto& day : m.revenue_last_7_days)
        out << day.revenue.amountIn(QString());
    return out;
}

QStringList labels(const DashboardMetrics& m)
{
    QStringList out;
    for (const auto& day : m.revenue_last_7_days)
        out << day.day;
    return out;
}

} // namespace

class TstDashboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    VaultCore& db() { return t->store(); }
    void save(const FinancialDocument& d)
    {
        QString error;
        QVERIFY2(db().saveDocument(d, false, &error), qPrintable(error));
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(kDashboardNow);
        QVERIFY(t->openAs(kDashboardTenant));
    }
    void cleanup()
    {
        t.reset();
    }

    // One document at a time: what it adds to each figure. Today's money counts sales paid today
    // and payments received today on invoices, never an unpaid invoice; the month and the series
    // count the books' net sales, settled or not; the recent sales list sales documents only.
    void documentCounts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<double>("today");       // the money taken today
        QTest::addColumn<double>("sales");       // the month's and, for today's documents, today's series entry
        QTest::addColumn<int>("invoices");
        QTest::addColumn<double>("outstanding");
        QTest::addColumn<int>("recent");
        const QString none;
        QTest::newRow("paid receipt") << "receipt" << "paid" << none << 0 << 1000.0 << 1000.0 << 0 << 0.0 << 1;
        QTest::newRow("receipt of any status") << "receipt" << "sent" << none << 0 << 1000.0 << 1000.0 << 0 << 0.0 << 1;
        QTest::newRow("void receipt") << "receipt" << "void" << none << 0 << 0.0 << 0.0 << 0 << 0.0 << 1;
        QTest::newRow("debt repayment receipt") << "receipt" << "paid" << R"({"is_debt_repayment":true})" << 0 << 0.0
                                                << 0.0 << 0 << 0.0 << 1;
        // A prepayment is owed to the customer until it is spent: counted when the wallet pays a sale.
        QTest::newRow("wallet top-up receipt, owed until spent")
            << "receipt" << "paid" << R"({"is_wallet_topup":true})" << 0 << 0.0 << 0.0 << 0 << 0.0 << 1;
        QTest::newRow("paid invoice") << "invoice" << "paid" << none << 0 << 1000.0 << 1000.0 << 1 << 0.0 << 1;
        QTest::newRow("unpaid credit sale") << "invoice" << "unpaid" << none << 0 << 0.0 << 1000.0 << 1 << 1000.0 << 1;
        QTest::newRow("partly paid credit sale")
            << "invoice" << "partial" << R"({"amount_paid":300})" << 0 << 300.0 << 1000.0 << 1 << 700.0 << 1;
        QTest::newRow("sent invoice") << "invoice" << "sent" << none << 0 << 0.0 << 1000.0 << 1 << 1000.0 << 1;
        QTest::newRow("overdue invoice") << "invoice" << "overdue" << none << 0 << 0.0 << 1000.0 << 1 << 1000.0 << 1;
        QTest::newRow("draft invoice") << "invoice" << "draft" << none << 0 << 0.0 << 0.0 << 1 << 0.0 << 1;
        QTest::newRow("void invoice") << "invoice" << "void" << none << 0 << 0.0 << 0.0 << 1 << 0.0 << 1;
        QTest::newRow("scheduled invoice")
            << "invoice" << "sent" << R"({"deferred_schedule_id":"DEF-1"})" << 0 << 0.0 << 0.0 << 1 << 1000.0 << 1;
        QTest::newRow("scheduled retainer receipt")
            << "receipt" << "paid" << R"({"deferred_schedule_id":"DEF-1"})" << 0 << 0.0 << 0.0 << 0 << 0.0 << 1;
        QTest::newRow("empty schedule id")
            << "receipt" << "paid" << R"({"deferred_schedule_id":""})" << 0 << 1000.0 << 1000.0 << 0 << 0.0 << 1;
        QTest::newRow("credit note") << "credit_note" << "paid" << none << 0 << 0.0 << -1000.0 << 0 << 0.0 << 1;
        QTest::newRow("draft credit note") << "credit_note" << "draft" << none << 0 << 0.0 << 0.0 << 0 << 0.0 << 1;
        // Purchases, deliveries, vouchers, statements and quotations are never sales.
        QTest::newRow("goods received") << "grn" << "paid" << none << 0 << 0.0 << 0.0 << 0 << 0.0 << 0;
        QTest::newRow("purchase order") << "purchase_order" << "paid" << none << 0 << 0.0 << 0.0 << 0 << 0.0 << 0;
        QTest::newRow("payment voucher") << "payment_voucher" << "paid" << none << 0 << 0.0 << 0.0 << 0 << 0.0 << 0;
        QTest::newRow("delivery note") << "delivery_note" << "paid" << none << 0 << 0.0 << 0.0 << 0 << 0.0 << 0;
        QTest::newRow("statement snapshot") << "financial_statement" << "paid" << none << 0 << 0.0 << 0.0 << 0 << 0.0
                                            << 0;
        QTest::newRow("quote") << "quote" << "sent" << none << 0 << 0.0 << 0.0 << 0 << 0.0 << 0;
        // Open invoices count whatever their age; only the windows limit the sales figures.
        QTest::newRow("old unpaid invoice") << "invoice" << "unpaid" << none << 400 << 0.0 << 0.0 << 0 << 1000.0 << 1;
        QTest::newRow("old partly paid invoice")
            << "invoice" << "partial" << R"({"amount_paid":250})" << 90 << 0.0 << 0.0 << 0 << 750.0 << 1;
        // Money received today on an older invoice is today's; the sale stays in its own month.
        const QString paidToday = QStringLiteral(R"({"amount_paid":400,"payments":[{"method":"Cash","amount":400,"at":"%1"}]})")
                                      .arg(kDashboardNow.toString(Qt::ISODateWithMs));
        QTest::newRow("older invoice paid in part today")
            << "invoice" << "partial" << paidToday << 40 << 400.0 << 0.0 << 0 << 600.0 << 1;
    }
    void documentCounts()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, metadata);
        QFETCH(int, daysAgo);
        QFETCH(double, today);
        QFETCH(double, sales);
        QFETCH(int, invoices);
        QFETCH(double, outstanding);
        QFETCH(int, recent);
        save(doc(type, status, 1000, utcDaysAgo(daysAgo), metadata));

        const DashboardMetrics m = db().computeDashboardMetrics(kDashboardTenant);
        QCOMPARE(m.today_revenue.amountIn(QString()), today);
        QCOMPARE(m.month_revenue.amountIn(QString()), sales);
        QCOMPARE(series(m), (QList<double>{0, 0, 0, 0, 0, 0, daysAgo == 0 ? sales : 0.0}));
        QCOMPARE(m.month_invoice_count, invoices);
        QCOMPARE(m.outstanding_amount.amountIn(QString()), outstanding);
        QCOMPARE(m.recent_documents.size(), recent);
    }

    // Which local day a sale falls on, and which windows hold that day.
    void dayWindows_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<bool>("today");
        QTest::addColumn<bool>("month");
        QTest::addColumn<int>("seriesIndex"); // -1: not in the series
        QTest::newRow("three days ago") << kDashboardNow << "2026-03-12T10:00:00.000Z" << false << true << 3;
        QTest::newRow("six days ago") << kDashboardNow << "2026-03-09T10:00:00.000Z" << false << true << 0;
        QTest::newRow("seven days ago") << kDashboardNow << "2026-03-08T10:00:00.000Z" << false << true << -1;
        QTest::newRow("late UTC evening is the next local day") << kDashboardNow << "2026-03-14T22:30:00.000Z" << true << true << 6;
        QTest::newRow("time with its own offset") << kDashboardNow << "2026-03-15T01:00:00+03:00" << true << true << 6;
        QTest::newRow("later this month") << kDashboardNow << "2026-03-20T10:00:00.000Z" << false << true << -1;
        QTest::newRow("last month") << kDashboardNow << "2026-02-27T10:00:00.000Z" << false << false << -1;
        QTest::newRow("unreadable time") << kDashboardNow << "yesterday" << false << false << -1;
        // On the second of the month the series reaches into the previous month; the month does not.
        const QDateTime second(QDate(2026, 4, 2), QTime(9, 0), Qt::UTC);
        QTest::newRow("last day of the previous month") << second << "2026-03-31T09:00:00.000Z" << false << false << 4;
        QTest::newRow("first of the month") << second << "2026-03-31T21:30:00.000Z" << false << true << 5;
    }
    void dayWindows()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, createdAt);
        QFETCH(bool, today);
        QFETCH(bool, month);
        QFETCH(int, seriesIndex);
        Clock::setFixedNow(now);
        save(doc("receipt", "paid", 500, createdAt));
        save(doc("invoice", "sent", 100, createdAt));

        const DashboardMetrics m = db().computeDashboardMetrics(kDashboardTenant);
        // The receipt's money is today's; the sent invoice is a sale of its day, no money yet.
        QCOMPARE(m.today_revenue.amountIn(QString()), today ? 500.0 : 0.0);
        QCOMPARE(m.month_revenue.amountIn(QString()), month ? 600.0 : 0.0);
        QCOMPARE(m.month_invoice_count, month ? 1 : 0);
        QList<double> expected(7, 0.0);
        if (seriesIndex >= 0)
            expected[seriesIndex] = 600;
        QCOMPARE(series(m), expected);
        QCOMPARE(m.outstanding_amount.amountIn(QString()), 100.0);
    }

    // A day of trading: counter sales, a credit sale paid in part, a return, a delivery from a
    // supplier, an unfinished invoice and a repayment of old debt.
    void mixedDayAddsUp()
    {
        save(doc("receipt", "paid", 1160, utcDaysAgo(0)));
        save(doc("receipt", "paid", 580, utcDaysAgo(1)));
        save(doc("invoice", "partial", 2320, utcDaysAgo(0), R"({"amount_paid":1000})"));
        save(doc("credit_note", "paid", 116, utcDaysAgo(0)));
        save(doc("grn", "paid", 9000, utcDaysAgo(0)));
        save(doc("purchase_order", "sent", 9000, utcDaysAgo(2)));
        save(doc("invoice", "draft", 5000, utcDaysAgo(0)));
        save(doc("receipt", "paid", 700, utcDaysAgo(0), R"({"is_debt_repayment":true})"));
        save(doc("invoice", "unpaid", 400, utcDaysAgo(30)));

        const DashboardMetrics m = db().computeDashboardMetrics(kDashboardTenant);
        // The money taken today: the counter sale and the part paid on the credit sale (a return and
        // a repayment of old debt are no sales paid).
        QCOMPARE(m.today_revenue.amountIn(QString()), 1160.0 + 1000.0);
        QCOMPARE(m.month_revenue.amountIn(QString()), 1160.0 + 580.0 + 2320.0 - 116.0);
        QCOMPARE(m.month_invoice_count, 2);
        QCOMPARE(m.outstanding_amount.amountIn(QString()), 1320.0 + 400.0);
        QCOMPARE(series(m), (QList<double>{0, 0, 0, 0, 0, 580, 3364}));
        QCOMPARE(labels(m), kWeekEndingSunday);
    }

    void recentDocumentsAreTheEightNewest()
    {
        for (int i = 0; i < 11; ++i)
            save(doc("receipt", "paid", 10, utcDaysAgo(20 - i)));
        const DashboardMetrics m = db().computeDashboardMetrics(kDashboardTenant);
        QCOMPARE(m.recent_documents.size(), 8);
        QCOMPARE(m.recent_documents.first().created_at, utcDaysAgo(10));
        QCOMPARE(m.recent_documents.last().created_at, utcDaysAgo(17));
    }

    void stockAndUnsentChanges()
    {
        const auto item = [](const QString& id, double stock, double threshold, bool tracked, bool active) {
            InventoryItem it;
            it.id = id;
            it.tenant_id = kDashboardTenant;
            it.name = id;
            it.stock_qty = stock;
            it.low_stock_threshold = threshold;
            it.track_inventory = tracked;
            it.is_active = active;
            return it;
        };
        QVERIFY(db().upsertInventoryItem(item("at-threshold", 5, 5, true, true), true));
        QVERIFY(db().upsertInventoryItem(item("plenty", 50, 5, true, true), true));
        QVERIFY(db().upsertInventoryItem(item("untracked", 0, 5, false, true), false));
        QVERIFY(db().upsertInventoryItem(item("inactive", 0, 5, true, false), false));
        const DashboardMetrics m = db().computeDashboardMetrics(kDashboardTenant);
        QCOMPARE(m.low_stock_count, 1);
        QCOMPARE(m.low_stock_items.first().id, QStringLiteral("at-threshold"));
        QCOMPARE(m.pending_sync_count, 2);
        QCOMPARE(db().computeDashboardMetrics("t2").pending_sync_count, 0);
    }

    void emptyAndClosedStores()
    {
        save(doc("receipt", "paid", 1000, utcDaysAgo(0)));
        const DashboardMetrics other = db().computeDashboardMetrics("t2");
        QCOMPARE(other.today_revenue.amountIn(QString()), 0.0);
        QVERIFY(other.recent_documents.isEmpty());
        QCOMPARE(labels(other), kWeekEndingSunday);

        t->store().close();
        const DashboardMetrics closed = db().computeDashboardMetrics(kDashboardTenant);
        QCOMPARE(closed.today_revenue.amountIn(QString()), 0.0);
        QCOMPARE(closed.month_invoice_count, 0);
        QVERIFY(closed.recent_documents.isEmpty());
        QCOMPARE(labels(closed), kWeekEndingSunday);
        QCOMPARE(series(closed), QList<double>(7, 0.0));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDashboard)
#include "tst_dashboard.moc"

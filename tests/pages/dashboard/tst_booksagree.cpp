// One day of a hardware shop told the same way everywhere: the chart of accounts (computed and
// from the kept totals), the profit and loss with its VAT schedule, the balance sheet, the stock
// valuation, the dashboard's tiles and the owner's profit studio all give the same net sales, cost
// of goods sold, gross and net profit, VAT payable and stock at cost; and the same day with a
// return and a credit note.
#include "DashboardPageTestAccess.h"
#include "../../dialogs/kpi/KpiFixture.h"
#include "TestRegistry.h"

#include "core/MoneyText.h"
#include "pages/analytics/insights/ExecutiveInsights.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/ProfitFigures.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/ledger/Vendor.h"
#include "store/sales/PosCartItem.h"
#include "store/sales/PosReturnItem.h"
#include "store/stock/GrnReceiveLine.h"
#include "store/workspace/DashboardMetrics.h"

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QDate kDay(2026, 3, 10);

// The day's figures as every statement must give them.
struct DayFigures
{
    double netSales = 0;
    double costOfGoods = 0;
    double grossProfit = 0;
    double netProfit = 0;
    double vatPayable = 0;
    double stockAtCost = 0;
};

QString kes(double amount)
{
    return moneyText(amount, {.currency = QStringLiteral("KES"), .bracketNegative = true});
}

const ReportSummaryTile* tileOf(const TypesetDocument& d, const QString& caption)
{
    for (const ReportSummaryTile& t : d.tiles)
        if (t.caption == caption)
            return &t;
    return nullptr;
}

QStringList rowOf(const TypesetDocument& d, const QString& first, int column = 0)
{
    for (const ReportTable& t : d.tables)
        for (const ReportTableRow& row : t.rows)
            if (row.cells.value(column) == first)
                return row.cells;
    return {};
}

double balanceOf(const QList<LedgerAccount>& chart, const char* code)
{
    for (const LedgerAccount& a : chart)
        if (a.code == QLatin1String(code))
            return a.balance;
    return std::nan("");
}

} // namespace

Q_DECLARE_METATYPE(DayFigures)

class TstBooksAgree : public QObject
{
    Q_OBJECT

    std::unique_ptr<KpiFixture> f;
    QHash<QString, InventoryItem> items;
    QList<FinancialDocument> sales;

    VaultDatabase& db() { return f->store(); }
    const QString& tenant() const { return KpiFixture::kTenant; }

    void stockItem(const QString& id, const QString& name, double qty, double price, double cost)
    {
        InventoryItem it;
        it.id = id;
        it.tenant_id = tenant();
        it.sku = id.toUpper();
        it.name = name;
        it.stock_qty = qty;
        it.unit_price = price;
        it.cost_price = cost;
        it.tax_rate = 16;
        QVERIFY(db().upsertInventoryItem(it, false));
        items.insert(id, it);
    }

    void sell(const QString& method, const QList<std::pair<QString, double>>& lines)
    {
        std::vector<PosCartItem> cart;
        for (const auto& [id, qty] : lines) {
            PosCartItem line;
            QVERIFY(db().findInventoryItem(tenant(), id, &line.item));
            line.qty = qty;
            cart.push_back(line);
        }
        FinancialDocument doc;
        doc.tenant_id = tenant();
        doc.payment_method = method;
        if (method == QLatin1String("Credit")) {
            doc.customer_name = QStringLiteral("Otieno Builders");
            doc.customer_phone = QStringLiteral("0722000111");
        }
        QString error;
        QVERIFY2(db().completePosSale(doc, cart, &error), qPrintable(error));
        sales.append(doc);
    }

    // The hardware shop's day: four items in stock at cost 37,250; ten sales (cash, M-Pesa, card,
    // bank, two on credit) of net 17,650, VAT 2,824 and cost 10,880; 2,000 of power paid in cash;
    // ten tins of paint received on an order at 1,600 + 16 %; 3,000 repaid on the credit sales.
    void tradeTheDay()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts(tenant()));
        stockItem("nails", "Wire Nails 1kg", 20, 650, 500);
        stockItem("hinges", "Door Hinges", 50, 200, 120);
        stockItem("paint", "Crown Paint 4L", 10, 2800, 1600);
        stockItem("bulbs", "LED Bulbs", 15, 600, 350);

        sell("Cash", {{"paint", 1}});
        sell("Cash", {{"nails", 2}});
        sell("M-Pesa", {{"hinges", 10}});
        sell("M-Pesa", {{"nails", 1}, {"bulbs", 1}});
        sell("Card", {{"paint", 1}});
        sell("Bank Transfer", {{"hinges", 8}});
        sell("Cash", {{"nails", 1}});
        sell("Credit", {{"paint", 1}});
        sell("Credit", {{"hinges", 6}, {"nails", 1}});
        sell("Cash", {{"bulbs", 1}});

        ExpenseBill power;
        power.tenant_id = tenant();
        power.record_type = QStringLiteral("expense");
        power.expense_account_code = QStringLiteral("6100");
        power.expense_account_name = QStringLiteral("Utilities, Power & Internet");
        power.paid_from_account_code = QStringLiteral("1000");
        power.payment_method = QStringLiteral("Cash");
        power.status = QStringLiteral("paid");
        power.subtotal = 2000;
        power.total_amount = 2000;
        power.expense_date = kDay.toString(Qt::ISODate);
        QString error;
        QVERIFY2(db().upsertExpenseBill(power, true, &error), qPrintable(error));

        Vendor supplier;
        supplier.tenant_id = tenant();
        supplier.name = QStringLiteral("Crown Paints Ltd");
        QVERIFY(db().upsertVendor(supplier, false));
        const QList<Vendor> vendors = db().getVendors(tenant());
        QCOMPARE(vendors.size(), 1);
        FinancialDocument order;
        order.id = VaultDatabase::newUuid();
        order.tenant_id = tenant();
        order.doc_type = QStringLiteral("purchase_order");
        order.doc_number = db().nextDocumentNumber(tenant(), order.doc_type);
        order.status = QStringLiteral("sent");
        order.customer_name = supplier.name;
        DocumentLineItem ordered;
        ordered.item_id = QStringLiteral("paint");
        ordered.name = QStringLiteral("Crown Paint 4L");
        ordered.quantity = 10;
        ordered.unit_price = 1600;
        ordered.tax_rate = 16;
        order.line_items = {ordered};
        order.subtotal = 16000;
        order.tax_total = 2560;
        order.grand_total = 18560;
        QVERIFY(db().saveDocument(order, false));
        GrnReceiveLine received;
        received.item_id = QStringLiteral("paint");
        received.name = ordered.name;
        received.ordered_qty = 10;
        received.received_qty = 10;
        received.unit_cost = 1600;
        received.tax_rate = 16;
        FinancialDocument grn;
        ExpenseBill bill;
        QVERIFY2(db().receivePurchaseOrderGrn(tenant(), order, {received}, vendors.first().id, QStringLiteral("CP-77"),
                                              &grn, &bill, &error),
                 qPrintable(error));
        QCOMPARE(bill.tax_amount, 2560.0);

        const QList<Customer> customers = db().getCustomers(tenant());
        QCOMPARE(customers.size(), 1);
        QVERIFY(db().recordCustomerDebtPayment(tenant(), customers.first().id, 3000, QStringLiteral("Cash"), QString()));
    }

    // A customer brings back one packet of nails of the second sale for cash; the first credit
    // sale gets a credit of 100 + 16 % for a scratched tin (no goods back).
    void returnAndCredit()
    {
        PosReturnItem back;
        back.item_id = QStringLiteral("nails");
        back.name = QStringLiteral("Wire Nails 1kg");
        back.quantity = 1;
        FinancialDocument note;
        QString error;
        QVERIFY2(db().processPosReturn(tenant(), sales.at(1), {back}, QStringLiteral("Cash"), QStringLiteral("Wrong size"),
                                       &note, &error),
                 qPrintable(error));
        FinancialDocument credit;
        credit.id = VaultDatabase::newUuid();
        credit.tenant_id = tenant();
        credit.doc_type = QStringLiteral("credit_note");
        credit.doc_number = db().nextDocumentNumber(tenant(), credit.doc_type);
        credit.status = QStringLiteral("paid");
        credit.customer_name = QStringLiteral("Otieno Builders");
        DocumentLineItem line;
        line.name = QStringLiteral("Allowance: scratched tin");
        line.quantity = 1;
        line.unit_price = 100;
        line.tax_rate = 16;
        credit.line_items = {line};
        credit.subtotal = 100;
        credit.tax_total = 16;
        credit.grand_total = 116;
        QVERIFY(db().saveDocument(credit, true));
    }

private slots:
    void init()
    {
        f = std::make_unique<KpiFixture>();
        QVERIFY(f->open());
        items.clear();
        sales.clear();
    }
    void cleanup()
    {
        f.reset();
    }

    void oneFigureEverywhere_data()
    {
        QTest::addColumn<bool>("withReturns");
        QTest::addColumn<DayFigures>("expected");
        QTest::newRow("the day") << false
                                 << DayFigures{.netSales = 17650,
                                               .costOfGoods = 10880,
                                               .grossProfit = 6770,
                                               .netProfit = 4770,
                                               .vatPayable = 264,
                                               .stockAtCost = 42370};
        // The packet of nails comes back on the shelf at its cost (500): sales fall by 650, cost of
        // goods by 500; the allowance takes 100 off the sales and nothing off the cost; both take
        // their VAT off.
        QTest::newRow("the day with a return and a credit note")
            << true
            << DayFigures{.netSales = 16900,
                          .costOfGoods = 10380,
                          .grossProfit = 6520,
                          .netProfit = 4520,
                          .vatPayable = 144,
                          .stockAtCost = 42870};
    }
    void oneFigureEverywhere()
    {
        QFETCH(bool, withReturns);
        QFETCH(DayFigures, expected);
        tradeTheDay();
        if (QTest::currentTestFailed())
            return;
        if (withReturns)
            returnAndCredit();
        if (QTest::currentTestFailed())
            return;

        // The store's own reading of the period.
        const ProfitFigures p = db().computeProfitFigures(tenant(), kDay, kDay).within;
        QCOMPARE(p.netSales(), expected.netSales);
        QCOMPARE(p.costOfSales(), expected.costOfGoods);
        QCOMPARE(p.grossProfit(), expected.grossProfit);
        QCOMPARE(p.netProfit(), expected.netProfit);
        QCOMPARE(p.vatPayable(), expected.vatPayable);

        // The chart: 4000 the net sales, 5000 the cost of goods sold, 1200 the stock at cost, 2100
        // the VAT payable, 3000 the opening stock; it balances, computed or from the kept totals.
        TrialBalanceCheck check;
        const QList<LedgerAccount> chart = db().computeChartOfAccountsWithBalances(tenant(), &check);
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference)));
        QCOMPARE(balanceOf(chart, "4000"), expected.netSales);
        QCOMPARE(balanceOf(chart, "5000"), expected.costOfGoods);
        QCOMPARE(balanceOf(chart, "1200"), expected.stockAtCost);
        QCOMPARE(balanceOf(chart, "2100"), expected.vatPayable);
        QCOMPARE(balanceOf(chart, "6100"), 2000.0);
        QCOMPARE(balanceOf(chart, "3000"), 37250.0);
        const QList<LedgerAccount> kept = db().computeChartOfAccountsFromKeptTotals(tenant());
        QCOMPARE(kept.size(), chart.size());
        for (int i = 0; i < chart.size(); ++i)
            QVERIFY2(std::abs(kept.at(i).balance - chart.at(i).balance) < 1e-6, qPrintable(chart.at(i).code));

        ReportFilterParams request;
        request.fromDate = kDay;
        request.toDate = kDay;

        // The profit and loss and its VAT schedule.
        request.kind = ReportKind::ProfitAndLoss;
        const TypesetDocument pnl = TypesetReportEngine::buildReport(&db(), request);
        QCOMPARE(tileOf(pnl, "NET OPERATING REVENUE")->valueText, kes(expected.netSales));
        QCOMPARE(tileOf(pnl, "GROSS PROFIT")->valueText, kes(expected.grossProfit));
        QCOMPARE(tileOf(pnl, "OPERATING EXPENSES")->valueText, kes(2000));
        QCOMPARE(tileOf(pnl, "NET PROFIT / (LOSS)")->valueText, kes(expected.netProfit));
        QCOMPARE(rowOf(pnl, "Cost of Merchandise & Stock Sold (POS / Invoices)").value(2),
                 moneyText(-expected.costOfGoods, {.bracketNegative = true}));
        QCOMPARE(rowOf(pnl, "Net VAT Payable / (Refundable Credit)").value(2), kes(expected.vatPayable));

        // The balance sheet: the period's earnings are the profit and loss's net profit, and it balances.
        request.kind = ReportKind::BalanceSheet;
        const TypesetDocument sheet = TypesetReportEngine::buildReport(&db(), request);
        QCOMPARE(rowOf(sheet, "3900").value(3), moneyText(expected.netProfit, {.bracketNegative = true}));
        QVERIFY(rowOf(sheet, "3800").isEmpty());
        QCOMPARE(rowOf(sheet, "1200").value(3), moneyText(expected.stockAtCost, {.bracketNegative = true}));
        QCOMPARE(tileOf(sheet, "ACCOUNTING EQUATION")->valueText, QStringLiteral("BALANCED"));

        // The stock valuation at cost.
        request.kind = ReportKind::InventoryValuation;
        const TypesetDocument stock = TypesetReportEngine::buildReport(&db(), request);
        QCOMPARE(tileOf(stock, "TOTAL COST VALUATION")->valueText, kes(expected.stockAtCost));

        // The dashboard: the month's net sales on its tile; today's money is what came in.
        DashboardPage page(&db(), nullptr);
        page.resize(1280, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        DashboardPageTestAccess a(page);
        QCOMPARE(a.kpis().at(1), moneyText(expected.netSales, {.currency = QStringLiteral("KES"), .decimals = 0}));
        // Today's money is the cash view: the eight sales paid at the counter and the repayment.
        QCOMPARE(a.kpis().at(0), kes(15080 + 3000));

        // The owner's studio: the same sales and gross profit over its categories.
        const ExecutiveInsights studio = ExecutiveInsights::read(&db());
        QVERIFY(std::abs(studio.totalRevenue() - expected.netSales) < 1e-6);
        QVERIFY(std::abs(studio.totalGrossProfit() - expected.grossProfit) < 1e-6);
    }
};

ZUVENIKA_TEST_MAIN(TstBooksAgree)
#include "tst_booksagree.moc"

// One day of a hardware shop told the same way everywhere: the chart of accounts (computed and
// from the kept totals), the profit and loss with its VAT schedule, the balance sheet, the stock
// valuation, the dashboard's tiles and the owner's profit studio all give the same net sales, cost
// of goods sold, gross and net profit, VAT payable and stock at cost; and the same day with a
// return and a credit note; and its afternoon of industry modules, with the day's Z and trial
// balance.
#include "../../dialogs/kpi/KpiFixture.h"
#include "DashboardPageTestAccess.h"
#include "TestRegistry.h"

#include "core/MoneyText.h"
#include "pages/analytics/AnalyticsFxPage.h"
#include "pages/analytics/insights/ExecutiveInsights.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/counter/FxRate.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/EquipmentRentalContract.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/ProfitFigures.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/ledger/Vendor.h"
#include "store/sales/PosCartItem.h"
#include "store/sales/PosReturnItem.h"
#include "store/stock/GrnReceiveLine.h"
#include "store/workspace/DashboardMetrics.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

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

// The value of the page's KPI card under the caption.
QString kpiValue(const QWidget& page, const char* caption)
{
    for (const QLabel* label : page.findChildren<QLabel*>())
        if (label->text() == QLatin1String(caption) && label->parentWidget())
            for (const QLabel* value : label->parentWidget()->findChildren<QLabel*>())
                if (value->text().startsWith(QLatin1String("KES")))
                    return value->text();
    return {};
}

} // namespace

Q_DECLARE_METATYPE(DayFigures)

class TstBooksAgree : public QObject
{
    Q_OBJECT

    std::unique_ptr<KpiFixture> f;
    QHash<QString, InventoryItem> items;
    QList<FinancialDocument> sales;

    VaultDatabase& db() { return f->whole(); }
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

    // Goods received on a purchase order from the shop's one supplier, at the unit cost + 16 % in
    // the order's currency; the supplier bill it raises.
    ExpenseBill receiveOnOrder(const char* supplierName, const char* itemId, double quantity, double unitCost,
                               const char* currency, const char* reference)
    {
        Vendor supplier;
        supplier.tenant_id = tenant();
        supplier.name = QLatin1String(supplierName);
        [&] { QVERIFY(db().upsertVendor(supplier, false)); }();
        const QList<Vendor> vendors = db().getVendors(tenant());
        [&] { QCOMPARE(vendors.size(), 1); }();
        FinancialDocument order;
        order.id = VaultCore::newUuid();
        order.tenant_id = tenant();
        order.doc_type = QStringLiteral("purchase_order");
        order.doc_number = db().nextDocumentNumber(tenant(), order.doc_type);
        order.status = QStringLiteral("sent");
        order.currency = QLatin1String(currency);
        order.customer_name = supplier.name;
        DocumentLineItem ordered;
        ordered.item_id = QLatin1String(itemId);
        ordered.name = items.value(ordered.item_id).name;
        ordered.quantity = quantity;
        ordered.unit_price = unitCost;
        ordered.tax_rate = 16;
        order.line_items = {ordered};
        order.subtotal = quantity * unitCost;
        order.tax_total = order.subtotal * 16 / 100;
        order.grand_total = order.subtotal + order.tax_total;
        [&] { QVERIFY(db().saveDocument(order, false)); }();
        GrnReceiveLine received;
        received.item_id = ordered.item_id;
        received.name = ordered.name;
        received.ordered_qty = quantity;
        received.received_qty = quantity;
        received.unit_cost = unitCost;
        received.tax_rate = 16;
        FinancialDocument grn;
        ExpenseBill bill;
        QString error;
        [&] {
            QVERIFY2(db().receivePurchaseOrderGrn(tenant(), order, {received}, vendors.value(0).id,
                                                  QLatin1String(reference), &grn, &bill, &error),
                     qPrintable(error));
        }();
        return bill;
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

        const ExpenseBill bill = receiveOnOrder("Crown Paints Ltd", "paint", 10, 1600, "KES", "CP-77");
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
        credit.id = VaultCore::newUuid();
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

    // Every statement, tile and studio gives the figures: the store's reading, the chart (computed
    // and from the kept totals), the profit and loss with its VAT schedule, the balance sheet, the
    // stock valuation, the dashboard, the VAT tiles of the dashboard's KPI and of the analytics
    // page, and the owner's studio.
    void everyStatementGives(const DayFigures& expected, double receivedToday)
    {
        // The store's own reading of the period.
        const ProfitFigures p = db().computeProfitFigures(tenant(), kDay, kDay).within;
        QCOMPARE(p.netSales(), expected.netSales);
        QCOMPARE(p.costOfSales(), expected.costOfGoods);
        QCOMPARE(p.grossProfit(), expected.grossProfit);
        QCOMPARE(p.netProfit(), expected.netProfit);
        QCOMPARE(p.vatPayable(), expected.vatPayable);

        // The chart: 4000 and 4100 the net sales, 5000 the cost of goods sold, 1200 the stock at
        // cost, 2100 the VAT payable; it balances, computed or from the kept totals.
        TrialBalanceCheck check;
        const QList<LedgerAccount> chart = db().computeChartOfAccountsWithBalances(tenant(), &check);
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference)));
        QCOMPARE(balanceOf(chart, "4000") + balanceOf(chart, "4100"), expected.netSales);
        QCOMPARE(balanceOf(chart, "5000"), expected.costOfGoods);
        QCOMPARE(balanceOf(chart, "1200"), expected.stockAtCost);
        QCOMPARE(balanceOf(chart, "2100"), expected.vatPayable);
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
        QCOMPARE(tileOf(pnl, "OPERATING EXPENSES")->valueText, kes(expected.grossProfit - expected.netProfit));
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
        // Today's money is the cash view: the money received today.
        QCOMPARE(a.kpis().at(0), kes(receivedToday));

        // The owner's studio: the same sales and gross profit over its categories.
        const ExecutiveInsights studio = ExecutiveInsights::read(&db());
        QVERIFY(std::abs(studio.totalRevenue() - expected.netSales) < 1e-6);
        QVERIFY(std::abs(studio.totalGrossProfit() - expected.grossProfit) < 1e-6);

        // The VAT of the KPI and of the analytics page: the statements' one figure.
        KpiDetailDialogTestAccess& vat = f->show(KpiDetailDialog::TaxCollected);
        // (A tile writes a credit with its sign; the reports bracket it.)
        const QString vatTile = moneyText(expected.vatPayable, {.currency = QStringLiteral("KES")});
        QCOMPARE(vat.tileValue(0), vatTile);
        AnalyticsFxPage analytics(&db(), nullptr);
        analytics.resize(1280, 900);
        analytics.show();
        QVERIFY(QTest::qWaitForWindowExposed(&analytics));
        QCOMPARE(kpiValue(analytics, "VAT PAYABLE"), vatTile);
    }

    // Each account moved from `before` by what `moved` gives it, and no other.
    void eachAccountMoved(const QList<LedgerAccount>& before, const QHash<QString, double>& moved)
    {
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances(tenant())) {
            const double was = std::isnan(balanceOf(before, a.code.toUtf8().constData()))
                ? 0
                : balanceOf(before, a.code.toUtf8().constData());
            QVERIFY2(std::abs(a.balance - was - moved.value(a.code, 0)) < 0.005,
                     qPrintable(QStringLiteral("%1 moved %2").arg(a.code).arg(a.balance - was)));
        }
    }

    // The rest of the afternoon, five modules more and a banquet, each paid by the method chosen:
    //   - a banquet of 10 guests at 1,000 and 2,000 of decor (12,000 of service revenue): a cash
    //     deposit of 5,000, then its 7,000 balance on M-Pesa;
    //   - laundry: a suit cleaned for 1,800, 500 deposit in cash held, 1,300 on M-Pesa at pickup;
    //   - a pawn pledge: an advance of 5,000 paid from the drawer against the phone (1350 up 5,000,
    //     no revenue);
    //   - fibre: a subscriber activated by M-Pesa for the month's 4,500 (4100) and the router's
    //     3,000 deposit, held (2400);
    //   - prepaid tokens: 1,500 of power vended for cash (goods, 4000, no VAT);
    //   - a lab: a glucose panel of 1,800 paid by card (4100).
    // By hand, the day: net sales 47,850 + 12,000 + 1,800 + 4,500 + 1,500 + 1,800 = 69,450 (4000
    // 23,650, 4100 45,800); cost of goods 13,880; gross profit 55,570; expenses 2,150; net profit
    // 53,420; VAT payable 984; stock at cost 70,220. The afternoon's second half moves the drawer
    // 5,000 + 500 - 5,000 + 1,500 = +2,000, mobile money 7,000 + 1,300 + 7,500 = +15,800 and the bank
    // +1,800; money received grows by 5,000 + 7,000 + 500 + 1,300 + 7,500 + 1,500 + 1,800 = 24,600.
    // The Z of the day (no closure yet: the morning too), each account as the chart holds it:
    //   cash: takings 6,206 (the morning's four cash sales) + 1,600 + 2,500 + 3,000 + 5,000 + 500 +
    //   1,500 = 20,306, other money in 3,000 (the debt repaid), paid out 2,000 + 2,850 + 150 + 5,000
    //   = 10,000: 13,306;
    //   mobile money: takings 3,770 + 2,000 + 600 + 2,000 + 7,000 + 1,300 + 7,500 = 24,170: 24,170;
    //   bank and card: takings 3,248 + 1,856 + 5,220 + 1,800 = 12,124, paid out 20,000 (the bond's
    //   margin): -7,876.
    // Its taxable sales are the taxed lines only: the morning's 13,000 settled at the till and the
    // plywood's 4,500, 17,500 (the services and the tokens carry no tax); its VAT 2,080 + 720 = 2,800.
    // The trial balance: 1200 70,220, 1350 5,000 and 5000 13,880 on the debit side; 2100 984, 2400
    // 4,000, 4000 23,650 and 4100 45,800 on the credit side; debits equal credits.
    void restOfTheAfternoon(const QList<LedgerAccount>& noon)
    {
        QString error;
        BanquetEventOrderRecord dinner;
        dinner.client_or_org_name = QStringLiteral("Kilimani Welfare Group");
        dinner.event_title = QStringLiteral("Harambee Dinner");
        dinner.event_date = kDay.toString(Qt::ISODate);
        dinner.pax_headcount = 10;
        dinner.rate_per_plate_or_pax = 1000;
        dinner.venue_av_decor_addons = 2000;
        dinner.deposit_paid = 5000;
        QVERIFY2(faceOf<HospitalityVault>(db()).bookBanquetEventOrder(tenant(), dinner, QStringLiteral("Cash"), nullptr,
                                                                      &error),
                 qPrintable(error));
        QVERIFY2(faceOf<HospitalityVault>(db()).settleBanquetEventBalance(tenant(), dinner.id, QStringLiteral("M-Pesa"),
                                                                          &error),
                 qPrintable(error));

        LaundryGarmentTicket suitClean;
        suitClean.customer_name = QStringLiteral("Baraka");
        suitClean.garment_summary = QStringLiteral("2-piece suit");
        suitClean.total_charge = 1800;
        suitClean.deposit_paid = 500;
        QVERIFY2(faceOf<HospitalityVault>(db()).intakeLaundryGarmentTicket(tenant(), suitClean, QStringLiteral("Cash"),
                                                                           nullptr, &error),
                 qPrintable(error));
        QVERIFY2(faceOf<HospitalityVault>(db()).advanceLaundryTicketStatus(
                     tenant(), suitClean.id, QString(), QStringLiteral("R-2"), QStringLiteral("Cash"), nullptr, &error),
                 qPrintable(error));
        QVERIFY2(faceOf<HospitalityVault>(db()).advanceLaundryTicketStatus(tenant(), suitClean.id,
                                                                           QStringLiteral("collected"), QString(),
                                                                           QStringLiteral("M-Pesa"), nullptr, &error),
                 qPrintable(error));

        CollateralPledgeTicket pledge;
        pledge.pledgor_name = QStringLiteral("Mwangi");
        pledge.collateral_description = QStringLiteral("Smartphone");
        pledge.principal_disbursed = 5000;
        QVERIFY2(faceOf<WarehouseVault>(db()).issueCollateralPledgeTicket(tenant(), pledge, QStringLiteral("Cash"),
                                                                          nullptr, &error),
                 qPrintable(error));

        IspFiberSubscriberAccount fibre;
        fibre.subscriber_name = QStringLiteral("Wanjiku Stores");
        fibre.monthly_plan_tariff = 4500;
        fibre.cpe_router_deposit_held = 3000;
        QVERIFY2(faceOf<ServicesVault>(db()).enrollIspFiberSubscriber(tenant(), fibre, QStringLiteral("M-Pesa"),
                                                                      nullptr, &error),
                 qPrintable(error));

        PrepaidSubMeterTokenVend power;
        power.tenant_or_unit_name = QStringLiteral("Shop 3");
        power.amount_tendered = 1500;
        QVERIFY2(faceOf<EnergyVault>(db()).vendPrepaidElectricityToken(tenant(), power, QStringLiteral("Cash"), nullptr,
                                                                       &error),
                 qPrintable(error));

        DiagnosticLabSpecimenOrder glucose;
        glucose.patient_name = QStringLiteral("Amina Hassan");
        glucose.panel_fee = 1800;
        QVERIFY2(faceOf<HealthVault>(db()).registerLabSpecimenAndReceipt(tenant(), glucose, QStringLiteral("Card"),
                                                                         nullptr, &error),
                 qPrintable(error));

        eachAccountMoved(noon, {{"1000", 2000}, {"1010", 1800}, {"1020", 15800}, {"1350", 5000}, {"2400", 3000},
                                {"4000", 1500}, {"4100", 20100}});
        if (QTest::currentTestFailed())
            return;
        everyStatementGives({.netSales = 69450,
                             .costOfGoods = 13880,
                             .grossProfit = 55570,
                             .netProfit = 53420,
                             .vatPayable = 984,
                             .stockAtCost = 70220},
                            15080 + 3000 + 16920 + 24600);
        if (QTest::currentTestFailed())
            return;
        theDaysZGives();
        trialBalanceGives({{"1200", 70220}, {"1350", 5000}, {"5000", 13880}},
                          {{"2100", 984}, {"2400", 4000}, {"4000", 23650}, {"4100", 45800}});
    }

    // The afternoon's Z as worked by hand above: each tender, each money account and the taxed sales.
    void theDaysZGives()
    {
        ReportFilterParams request;
        request.kind = ReportKind::ZReport;
        const TypesetDocument z = TypesetReportEngine::buildReport(&db(), request);
        const auto bare = [](double amount) { return moneyText(amount, {.bracketNegative = true}); };
        const QStringList tenders{rowOf(z, "Cash (Physical Notes & Coins)").value(2),
                                  rowOf(z, "M-Pesa / Mobile Money").value(2),
                                  rowOf(z, "Debit / Credit Card (POS PDQ)").value(2),
                                  rowOf(z, "Bank Transfer / EFT / Cheque").value(2)};
        QCOMPARE(tenders, (QStringList{bare(20306), bare(24170), bare(3248 + 5220 + 1800), bare(1856)}));
        QCOMPARE(rowOf(z, "1000 · Cash").mid(1), (QStringList{"20,306.00 + 3,000.00 − 10,000.00", bare(13306)}));
        QCOMPARE(rowOf(z, "1020 · M-Pesa / Mobile Money").mid(1), (QStringList{"24,170.00 + 0.00 − 0.00", bare(24170)}));
        QCOMPARE(rowOf(z, "1010 · Bank & Card").mid(1), (QStringList{"12,124.00 + 0.00 − 20,000.00", bare(-7876)}));
        QCOMPARE(tileOf(z, "NET TAXABLE SALES")->valueText, kes(17500));
        QCOMPARE(tileOf(z, "OUTPUT TAX / VAT")->valueText, kes(2800));
        const QList<LedgerAccount> chart = db().computeChartOfAccountsWithBalances(tenant());
        QCOMPARE((QList<double>{balanceOf(chart, "1000"), balanceOf(chart, "1020"), balanceOf(chart, "1010")}),
                 (QList<double>{13306, 24170, -7876}));
    }

    // The trial balance report: each account of the lists on its side with its figure, and the
    // two sides equal.
    void trialBalanceGives(const QHash<QString, double>& debits, const QHash<QString, double>& credits)
    {
        ReportFilterParams request;
        request.kind = ReportKind::TrialBalance;
        request.fromDate = kDay;
        request.toDate = kDay;
        const TypesetDocument tb = TypesetReportEngine::buildReport(&db(), request);
        const auto bare = [](double amount) { return moneyText(amount, {.bracketNegative = true}); };
        for (auto it = debits.cbegin(); it != debits.cend(); ++it)
            QCOMPARE(rowOf(tb, it.key()).mid(3), (QStringList{bare(it.value()), "—"}));
        for (auto it = credits.cbegin(); it != credits.cend(); ++it)
            QCOMPARE(rowOf(tb, it.key()).mid(3), (QStringList{"—", bare(it.value())}));
        QCOMPARE(tileOf(tb, "TOTAL DEBITS (DR)")->valueText, tileOf(tb, "TOTAL CREDITS (CR)")->valueText);
        QCOMPARE(tileOf(tb, "VARIANCE (DR - CR)")->valueText, kes(0));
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
    // The same shop's afternoon through eight industry modules, each paid by the method chosen:
    //   - a claw hammer taken into stock, 16 at 500 (1200 and 3000 up 8,000);
    //   - scrap: 10 kg gross at 5 % off, 300 a kg: 9.5 kg for 2,850 from the drawer, taken into
    //     stock at 300 a kg (1200 up 2,850, 5000 untouched);
    //   - a rental: one hammer, 3 days at 200 and a deposit of 1,000, paid in cash: 600 of service
    //     revenue (4100), 1,000 held (2400), the hammer still 16 in stock and equity unmoved;
    //   - a hotel stay: one night at 4,500 with 2,000 deposit by M-Pesa, checked out in cash for
    //     2,500: 4,500 of service revenue, the deposit held then earned (2400 back to what it was);
    //   - a car wash of 600 by M-Pesa, the washer's 25 % (150) paid from the drawer to 6200;
    //   - a cut-to-size: 1.25 m x 2.4 m of plywood (3 sqm at 1,500 = 4,500) from the catalogue at
    //     16 % by card: 4,500 of product revenue, 720 of VAT (2100), 3,000 of cost (3 x 1,000);
    //   - the rent roll: one shop at 15,000 a month, invoiced (1100 and 4100 up 15,000);
    //   - a tender bond of 200,000 with a 20,000 cash margin from the bank (1300 up, 1010 down);
    //   - a tailored suit of 5,000: 2,000 deposit by M-Pesa held, 3,000 balance in cash at collection.
    // By hand: net sales 17,650 + 600 + 4,500 + 600 + 4,500 + 15,000 + 5,000 = 47,850 (4000 22,150,
    // 4100 25,700); cost of goods 10,880 + 3,000 = 13,880; gross profit 33,970; expenses 2,000 + 150 =
    // 2,150; net profit 31,820; VAT payable 264 + 720 = 984; stock at cost 42,370 + 8,000 + 2,850 +
    // 17 x 1,000 = 70,220. The drawer takes 1,600 + 2,500 + 3,000 - 2,850 - 150 = +4,100, mobile
    // money 2,000 + 600 + 2,000 = +4,600, the bank 5,220 - 20,000 = -14,780; the money received
    // today grows by 1,600 + 2,000 + 2,500 + 600 + 5,220 + 2,000 + 3,000 = 16,920.
    void anAfternoonOfModules()
    {
        tradeTheDay();
        if (QTest::currentTestFailed())
            return;
        const QList<LedgerAccount> morning = db().computeChartOfAccountsWithBalances(tenant());
        QString error;

        stockItem("hammer", "Claw Hammer", 16, 900, 500);
        InventoryItem plywood;
        plywood.id = QStringLiteral("plywood");
        plywood.tenant_id = tenant();
        plywood.sku = QStringLiteral("PLY-18");
        plywood.name = QStringLiteral("Marine Plywood 18mm");
        plywood.unit = QStringLiteral("sqm");
        plywood.stock_qty = 20;
        plywood.unit_price = 1500;
        plywood.cost_price = 1000;
        plywood.tax_rate = 16;
        QVERIFY(db().upsertInventoryItem(plywood, false));

        ScrapMetalWeighInTicket scrap;
        scrap.collector_name = QStringLiteral("Juma Collector");
        scrap.material_category = QStringLiteral("Bright Copper Wire");
        scrap.gross_weight_kg = 10;
        scrap.contamination_or_moisture_pct = 5;
        scrap.buy_rate_per_net_kg = 300;
        QVERIFY2(faceOf<ConstructionVault>(db()).weighAndPayoutScrapCollector(tenant(), scrap, QStringLiteral("Cash"),
                                                                              nullptr, &error),
                 qPrintable(error));

        EquipmentRentalContract hire;
        hire.customer_name = QStringLiteral("Otieno Builders");
        hire.item_id = QStringLiteral("hammer");
        hire.qty_rented = 1;
        hire.daily_rate = 200;
        hire.days_booked = 3;
        hire.security_deposit = 1000;
        QVERIFY2(db().checkoutEquipmentRental(tenant(), hire, QStringLiteral("Cash"), nullptr, &error),
                 qPrintable(error));

        HotelGuestRoomFolio stay;
        stay.room_number = QStringLiteral("RM-104");
        stay.guest_full_name = QStringLiteral("Amina Hassan");
        stay.nightly_room_rate = 4500;
        stay.deposit_paid = 2000;
        QVERIFY2(
            faceOf<HospitalityVault>(db()).checkInHotelGuestFolio(tenant(), stay, QStringLiteral("M-Pesa"), &error),
            qPrintable(error));
        QVERIFY2(faceOf<HospitalityVault>(db()).checkoutHotelGuestFolio(tenant(), stay.id, QStringLiteral("Cash"),
                                                                        nullptr, &error),
                 qPrintable(error));

        CarWashBayQueueTicket wash;
        wash.vehicle_plate_number = QStringLiteral("KDA 482P");
        wash.washer_staff_name = QStringLiteral("Juma");
        wash.package_price = 600;
        wash.washer_commission_percent = 25;
        QVERIFY2(faceOf<HospitalityVault>(db()).intakeCarWashBayTicket(tenant(), wash, &error), qPrintable(error));
        QVERIFY2(faceOf<HospitalityVault>(db()).completeCarWashBayCheckout(tenant(), wash.id, QStringLiteral("M-Pesa"),
                                                                           nullptr, nullptr, &error),
                 qPrintable(error));

        DimensionalCutOrderRecord cut;
        cut.customer_name = QStringLiteral("Otieno Builders");
        cut.material_item_id = QStringLiteral("plywood");
        cut.material_name = QStringLiteral("Marine Plywood 18mm");
        cut.width_meters = 1.25;
        cut.height_or_length_meters = 2.4;
        cut.kerf_wastage_percent = 0;
        cut.rate_per_unit = 1500;
        FinancialDocument cutReceipt;
        QVERIFY2(faceOf<ConstructionVault>(db()).recordDimensionalCutOrder(tenant(), cut, QStringLiteral("Card"),
                                                                           &cutReceipt, &error),
                 qPrintable(error));
        QCOMPARE(cutReceipt.tax_total, 720.0);

        PropertyLeaseUnitRecord shop;
        shop.unit_label = QStringLiteral("Shop 3");
        shop.lessee_tenant_name = QStringLiteral("Wanjiku Stores");
        shop.monthly_base_rent = 15000;
        QVERIFY2(faceOf<ConstructionVault>(db()).enrollPropertyLeaseUnit(tenant(), shop, &error), qPrintable(error));
        int billed = 0;
        QVERIFY(
            faceOf<ConstructionVault>(db()).billPropertyRentRollMonth(tenant(), QStringLiteral("2026-03"), &billed));
        QCOMPARE(billed, 1);

        TenderBondGuaranteeRecord bond;
        bond.procuring_entity_name = QStringLiteral("County Roads Authority");
        bond.guarantee_amount = 200000;
        bond.cash_margin_held = 20000;
        QVERIFY2(faceOf<ConstructionVault>(db()).registerTenderBondGuarantee(
                     tenant(), bond, 0.0, QStringLiteral("Bank Transfer"), nullptr, &error),
                 qPrintable(error));

        TailoringMeasurementFittingCard suit;
        suit.client_name = QStringLiteral("Baraka");
        suit.garment_description = QStringLiteral("2-piece suit");
        suit.agreed_tailoring_price = 5000;
        suit.deposit_paid = 2000;
        QVERIFY2(
            faceOf<HospitalityVault>(db()).createTailoringFittingCard(tenant(), suit, QStringLiteral("M-Pesa"), &error),
            qPrintable(error));
        QVERIFY2(faceOf<HospitalityVault>(db()).advanceOrCollectTailoringCard(
                     tenant(), suit.id, QStringLiteral("collected"), QStringLiteral("Cash"), nullptr, &error),
                 qPrintable(error));

        // Each account moved by what the afternoon put on it, and no other.
        const QHash<QString, double> moved{{"1000", 4100},  {"1010", -14780}, {"1020", 4600}, {"1100", 15000},
                                           {"1200", 27850}, {"1300", 20000},  {"2100", 720},  {"2400", 1000},
                                           {"3000", 28000}, {"4000", 4500},   {"4100", 25700}, {"5000", 3000},
                                           {"6200", 150}};
        eachAccountMoved(morning, moved);
        const QList<LedgerAccount> evening = db().computeChartOfAccountsWithBalances(tenant());
        InventoryItem hammer;
        QVERIFY(db().findInventoryItem(tenant(), QStringLiteral("hammer"), &hammer));
        QCOMPARE(hammer.stock_qty, 16.0);
        InventoryItem wire;
        QVERIFY(db().findInventoryItem(tenant(), scrap.stock_item_id, &wire));
        QCOMPARE(wire.stock_qty, 9.5);
        QCOMPARE(wire.cost_price, 300.0);

        everyStatementGives({.netSales = 47850,
                             .costOfGoods = 13880,
                             .grossProfit = 33970,
                             .netProfit = 31820,
                             .vatPayable = 984,
                             .stockAtCost = 70220},
                            15080 + 3000 + 16920);
        if (QTest::currentTestFailed())
            return;
        restOfTheAfternoon(evening);
    }

    // A safari lodge that bills in dollars and keeps its books in shillings:
    //   - a stay of 3 nights at USD 400, checked out by bank transfer while USD 1 = KES 129.50 is
    //     held: USD 1,200 on the receipt, 1,200 x 129.50 = 155,400 of service revenue (4100) and
    //     into the bank (1010);
    //   - the rate then becomes 131: ten tents received on a USD order at 75 + 16 %: a bill of
    //     USD 870 (750 + VAT 120) at 131 = 113,970 owed (2000), input VAT 120 x 131 = 15,720; the
    //     tents in stock at 75 x 131 = 9,825 each (1200 up 98,250); the bill paid in full from the
    //     bank (1010 down 113,970, 2000 back to 0);
    //   - two tents sold at the till for KES 15,000 + 16 % each, in cash: 30,000 of product
    //     revenue (4000), 4,800 of VAT, cost 2 x 9,825 = 19,650.
    // By hand: net sales 155,400 + 30,000 = 185,400; cost of goods 19,650; gross and net profit
    // 165,750; VAT payable 4,800 - 15,720 = -10,920 (a credit); stock 8 x 9,825 = 78,600; money
    // received today 155,400 + 34,800 = 190,200. The trial balance: debits 1000 34,800 + 1010
    // 41,430 + 1200 78,600 + 2100 10,920 + 5000 19,650 = 185,400 = credits 4000 30,000 + 4100
    // 155,400 (3000 holds nothing: the 98,250 bought less the 78,600 on hand and the 19,650 sold).
    void aLodgeBillingInDollars()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts(tenant()));
        QVERIFY(db().upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 129.5, QString()}));
        QString error;

        HotelGuestRoomFolio stay;
        stay.room_number = QStringLiteral("Tent 7");
        stay.guest_full_name = QStringLiteral("Hannah Becker");
        stay.currency = QStringLiteral("USD");
        stay.nightly_room_rate = 400;
        stay.nights_stayed = 3;
        QVERIFY2(faceOf<HospitalityVault>(db()).checkInHotelGuestFolio(tenant(), stay, QStringLiteral("Bank Transfer"),
                                                                       &error),
                 qPrintable(error));
        FinancialDocument receipt;
        QVERIFY2(faceOf<HospitalityVault>(db()).checkoutHotelGuestFolio(
                     tenant(), stay.id, QStringLiteral("Bank Transfer"), &receipt, &error),
                 qPrintable(error));

        QVERIFY(db().upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 131, QString()}));
        stockItem("tent", "Safari Tent 3-Person", 0, 15000, 0);
        const ExpenseBill bill = receiveOnOrder("Canvas Importers Ltd", "tent", 10, 75, "USD", "CI-2231");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(db().recordBillPayment(tenant(), bill.id, 870, QStringLiteral("Bank Transfer"), QStringLiteral("1010")));
        sell("Cash", {{"tent", 2}});
        if (QTest::currentTestFailed())
            return;

        // The faces keep their own currency and figures; each stores the rate it was issued at.
        FinancialDocument stored;
        QVERIFY(db().findDocumentByNumber(tenant(), QStringLiteral("receipt"), receipt.doc_number, &stored));
        QCOMPARE(stored.currency, QStringLiteral("USD"));
        QCOMPARE(stored.grand_total, 1200.0);
        QCOMPARE(QJsonDocument::fromJson(stored.metadata.toUtf8()).object().value("exchange_rate").toDouble(), 129.5);
        ExpenseBill paid;
        QVERIFY(db().findExpenseBill(tenant(), bill.id, &paid));
        QCOMPARE(paid.currency, QStringLiteral("USD"));
        QCOMPARE(paid.total_amount, 870.0);
        QCOMPARE(paid.status, QStringLiteral("paid"));
        InventoryItem tent;
        QVERIFY(db().findInventoryItem(tenant(), QStringLiteral("tent"), &tent));
        QCOMPARE(tent.cost_price, 9825.0);

        TrialBalanceCheck check;
        const QList<LedgerAccount> chart = db().computeChartOfAccountsWithBalances(tenant(), &check);
        const QHash<QString, double> expectedBalances{{"1000", 34800}, {"1010", 41430}, {"2000", 0},
                                                      {"4100", 155400}, {"4000", 30000}};
        for (auto it = expectedBalances.cbegin(); it != expectedBalances.cend(); ++it)
            QVERIFY2(std::abs(balanceOf(chart, it.key().toUtf8().constData()) - it.value()) < 0.005,
                     qPrintable(it.key() + QStringLiteral(" holds ")
                                + QString::number(balanceOf(chart, it.key().toUtf8().constData()), 'f', 2)));

        // The trial balance in shillings, in balance, with no figure left unconverted.
        ReportFilterParams request;
        request.fromDate = kDay;
        request.toDate = kDay;
        request.kind = ReportKind::TrialBalance;
        const TypesetDocument trial = TypesetReportEngine::buildReport(&db(), request);
        QCOMPARE(rowOf(trial, "4100").value(4), moneyText(155400));
        QCOMPARE(rowOf(trial, "1200").value(3), moneyText(78600));
        QCOMPARE(tileOf(trial, "VARIANCE (DR - CR)")->note, QStringLiteral("Books in balance"));
        for (const ReportKind kind : {ReportKind::ProfitAndLoss, ReportKind::BalanceSheet, ReportKind::TrialBalance}) {
            request.kind = kind;
            QVERIFY(!TypesetReportEngine::buildReport(&db(), request).notes.join(u' ').contains("not converted"));
        }

        everyStatementGives({.netSales = 185400,
                             .costOfGoods = 19650,
                             .grossProfit = 165750,
                             .netProfit = 165750,
                             .vatPayable = -10920,
                             .stockAtCost = 78600},
                            190200);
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
        TrialBalanceCheck check;
        const QList<LedgerAccount> chart = db().computeChartOfAccountsWithBalances(tenant(), &check);
        QCOMPARE(balanceOf(chart, "6100"), 2000.0);
        QCOMPARE(balanceOf(chart, "3000"), 37250.0);

        everyStatementGives(expected, 15080 + 3000);
    }
};

ZUVENIKA_TEST_MAIN(TstBooksAgree)
#include "tst_booksagree.moc"

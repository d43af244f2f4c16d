// The profit and loss statement: what is a sale (settled or not) and what a return, the cost of the
// goods sold as the books count it, the period of documents, paid payroll and bills (and what
// counts in every one), the expense lines and their order, stock bought billed to an asset
// account, and the shares.
#include "SalesReportCells.h"
#include "TestRegistry.h"

#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccount.h"
#include "store/payroll/PayrollRecord.h"

#include <QTest>

using namespace zuvenika;
using test::RegisterSeed;
using test::RegisterShop;

namespace {

// A document saved without a time is given one by the shop that falls inside these dates: the
// March cases count such documents, and the case set in January 2020 leaves them out.
const QDate kStatementFrom(2026, 3, 1);
const QDate kStatementTo(2026, 3, 31);
// Every account prints under the chart's own name.
const QString kPayrollRow = QStringLiteral("6200 · Staff Salaries & Wages");
const QString kDirectRow = QStringLiteral("5000 · Cost of Goods Sold (Purchases)");

// Carries no cost: the report has to find it through the item id. The price belongs to the line
// and need not agree with the item's.
DocumentLineItem soldLine(const QString& itemId, const QString& name, double quantity, double price)
{
    DocumentLineItem line;
    line.item_id = itemId;
    line.name = name;
    line.quantity = quantity;
    line.unit_price = price;
    return line;
}

// The subtotal is what the statement counts as revenue, with the discount printed as a memo and
// not taken off. The lines serve the cost of goods, so a case may give a subtotal that its lines
// do not add up to.
void sold(RegisterShop& s, const QString& type, const QString& number, const QString& status, double subtotal,
          double tax, const QList<DocumentLineItem>& lines = {}, const QString& metadata = QString(),
          const QString& createdAt = QString(), double discount = 0)
{
    FinancialDocument d;
    d.doc_type = type;
    d.doc_number = number;
    d.status = status;
    d.subtotal = subtotal;
    d.tax_total = tax;
    d.discount_amt = discount;
    d.grand_total = subtotal + tax;
    d.line_items = lines;
    d.metadata = metadata;
    d.created_at = createdAt;
    s.save(d);
}

void stockItem(RegisterShop& s, const QString& id, const QString& name, double cost, bool active = true)
{
    InventoryItem item;
    item.id = id;
    item.tenant_id = RegisterShop::kTenant;
    item.name = name;
    item.sku = id;
    item.cost_price = cost;
    item.unit_price = cost * 2;
    item.is_active = active;
    QVERIFY(s.store().upsertInventoryItem(item, false));
}

void payroll(RegisterShop& s, double deductions, double net, const QString& paidAt, const QString& status)
{
    PayrollRecord pay;
    // The id is built from the deductions and the payment time, so two records of one case must
    // differ in one of them.
    pay.id = QStringLiteral("pay-%1-%2").arg(deductions).arg(paidAt);
    pay.tenant_id = RegisterShop::kTenant;
    pay.staff_name = "Grace Akinyi";
    pay.pay_period = "2026-03";
    pay.deductions = deductions;
    pay.net_pay = net;
    pay.status = status;
    pay.paid_at = paidAt;
    QVERIFY(s.store().upsertPayrollRecord(pay, false));
}

// Unpaid and dated inside March unless the case says otherwise: the statement counts a bill
// without waiting for its payment. The name is what the bill was written with, not what the report
// prints.
void bill(RegisterShop& s, const QString& code, const QString& name, double subtotal, double tax,
          const QString& date = QStringLiteral("2026-03-05"), const QString& status = QStringLiteral("unpaid"))
{
    // Counts on across the cases of a run, so that no two bills share an id or a reference number.
    static int made = 0;
    ExpenseBill b;
    b.id = QStringLiteral("bill-%1").arg(++made);
    b.tenant_id = RegisterShop::kTenant;
    b.record_type = "bill";
    b.ref_number = b.id;
    b.expense_account_code = code;
    b.expense_account_name = name;
    b.status = status;
    b.subtotal = subtotal;
    b.tax_amount = tax;
    b.total_amount = subtotal + tax;
    b.expense_date = date;
    QVERIFY(s.store().upsertExpenseBill(b, false));
}

} // namespace

class TestProfitLoss : public QObject
{
    Q_OBJECT

private slots:
    // The wanted rows need not be complete: a case names those its rule touches, and
    // statementCases checks their cells and their order.
    void statementCases_data()
    {
        QTest::addColumn<RegisterSeed>("seed");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");   // "label|second|third", in table order
        QTest::addColumn<QStringList>("absent"); // labels of rows not shown

        // With no revenue there is nothing to divide by, so the shares print as a dash; net
        // revenue keeps its 100.0% as the base itself. The payroll row stands at zero because no
        // expense line takes its place.
        QTest::newRow("an empty store")
            << RegisterSeed([](RegisterShop&) {}) << kStatementFrom << kStatementTo
            << QStringList{"Point of Sale Counter Receipts|—|0.00", "Net Operating Revenue|100.0%|KES 0.00",
                           kPayrollRow + "|—|0.00", "Total Operating Expenses|—|KES 0.00",
                           "Net Profit / (Loss) for the Period|—|KES 0.00"}
            << QStringList{kDirectRow};
        // Receipts give 1,000 and the two invoices 1,500 + 500 = 2,000, so the shares are 1,000 /
        // 3,000 = 33.3% and 66.7%. The tax is 160 + 240 + 80 = 480. The void receipt must leave no
        // trace, so its discount of 99 stays out of the memo too.
        QTest::newRow("sales: receipts and invoices settled or not, not drafts, voids, orders or money on account")
            << RegisterSeed([](RegisterShop& s) {
                   sold(s, "receipt", "R-1", "paid", 1000, 160, {}, {}, {}, 10);
                   sold(s, "invoice", "INV-1", "paid", 1500, 240);
                   sold(s, "invoice", "INV-3", "unpaid", 500, 80);
                   sold(s, "invoice", "INV-2", "draft", 500, 80);
                   sold(s, "receipt", "R-2", "void", 400, 64, {}, {}, {}, 99);
                   sold(s, "purchase_order", "PO-1", "paid", 800, 128);
                   // An invoice counts as revenue before it is paid, so counting the repayment of
                   // a debt as well would book the same sale twice. This receipt and the two below
                   // differ from ordinary ones by their metadata.
                   sold(s, "receipt", "R-3", "paid", 300, 0, {}, R"({"is_debt_repayment":true})");
                   sold(s, "receipt", "R-4", "paid", 200, 0, {}, R"({"is_wallet_topup":true})");
                   sold(s, "receipt", "R-5", "paid", 100, 16, {}, R"({"deferred_schedule_id":"def-1"})");
               })
            << kStatementFrom << kStatementTo
            << QStringList{"Point of Sale Counter Receipts|33.3%|1,000.00",
                           "Commercial & Tax Invoices (Settled or Not)|66.7%|2,000.00",
                           "Net Operating Revenue|100.0%|KES 3,000.00",
                           "Output VAT on Sales of the Period (Credit Notes Deducted)|Output Tax|KES 480.00",
                           "Promotional Line Discounts Granted|Memo|KES 10.00"}
            << QStringList{kDirectRow};
        // The returns are 100 + 50 = 150, the void 70 left out, and net revenue is 1,000 − 150 =
        // 850. That is the base of the shares: −150 / 850 = −17.6% and 300 / 850 = 35.3%. The tax
        // falls to 160 − 16 − 8 = 136. The notes carry the same line as the sale, yet the cost
        // stays at 300.
        QTest::newRow("credit notes are returns unless void and take their VAT off; no goods back, no cost back")
            << RegisterSeed([](RegisterShop& s) {
                   stockItem(s, "item-a", "Unga 2kg", 300);
                   const QList<DocumentLineItem> line{soldLine("item-a", "Unga 2kg", 1, 500)};
                   sold(s, "receipt", "R-1", "paid", 1000, 160, line);
                   sold(s, "credit_note", "CN-1", "paid", 100, 16, line);
                   sold(s, "credit_note", "CN-2", "issued", 50, 8, line);
                   sold(s, "credit_note", "CN-3", "void", 70, 11.2, line);
               })
            << kStatementFrom << kStatementTo
            << QStringList{"Less: Sales Returns & Credit Notes|-17.6%|(150.00)",
                           "Net Operating Revenue|100.0%|KES 850.00",
                           "Cost of Merchandise & Stock Sold (POS / Invoices)|35.3%|(300.00)",
                           "Gross Profit|64.7%|KES 550.00",
                           "Output VAT on Sales of the Period (Credit Notes Deducted)|Output Tax|KES 136.00"}
            << QStringList();
        // Two of item-a at 50 and one of item-c at 30 make 130, or 13.0% of 1,000. The line with
        // an empty id shares its name with item-c but is not matched by it, or the cost would be
        // 160. The cost of −5 adds nothing, where 3 × −5 would have lowered the total to 115.
        QTest::newRow("costs: the item's (inactive too); a line of no item, or a cost below 0, costs nothing")
            << RegisterSeed([](RegisterShop& s) {
                   stockItem(s, "item-a", "Unga 2kg", 50);
                   stockItem(s, "item-b", "Sukari 1kg", -5);
                   stockItem(s, "item-c", "Chai Leaves", 30, false);
                   sold(s, "receipt", "R-1", "paid", 1000, 0,
                        {soldLine("item-a", "Unga 2kg", 2, 100), soldLine("", "CHAI LEAVES", 1, 80),
                         soldLine("item-b", "Sukari 1kg", 3, 20), soldLine("gone", "Mandazi", 10, 10),
                         soldLine("item-c", "Chai Leaves", 1, 60)});
               })
            << kStatementFrom << kStatementTo
            << QStringList{"Cost of Merchandise & Stock Sold (POS / Invoices)|13.0%|(130.00)",
                           "Gross Profit|87.0%|KES 870.00"}
            << QStringList();
        // January 2020 holds none of the dated records, so what shows is counted for want of a
        // readable date: 500 of sales, and the bill of 300 with its tax of 48, a share of 300 /
        // 500 = 60.0%. The paid payroll falls out by its date in March, the undated draft by its
        // status.
        QTest::newRow("undated documents, payroll and bills count in every period; a draft payroll does not")
            << RegisterSeed([](RegisterShop& s) {
                   sold(s, "receipt", "R-1", "paid", 500, 80, {}, {}, "no time recorded");
                   sold(s, "receipt", "R-2", "paid", 9000, 0);
                   payroll(s, 100, 900, "", "draft");
                   payroll(s, 400, 3600, "2026-03-28T12:00:00Z", "paid");
                   bill(s, "6000", "Rent & Lease", 300, 48, "5/3/2026");
                   bill(s, "6000", "Rent & Lease", 7000, 0);
               })
            << QDate(2020, 1, 1) << QDate(2020, 1, 31)
            << QStringList{"Point of Sale Counter Receipts|100.0%|500.00", "6000 · Rent & Lease|60.0%|(300.00)",
                           "Less: Input VAT on Recorded Expenses & Supplier Bills|Input Tax|KES (48.00)"}
            << QStringList{kPayrollRow};
        // One line an account, under the chart's name whatever the bill was written with; a code
        // with a stray blank is its account's.
        QTest::newRow("expense lines: 5000 in its own row, one line an account by the chart's name, no payroll row")
            << RegisterSeed([](RegisterShop& s) {
                   // Account 5000 takes 400 + 100 = 500 above gross profit, and 6100 takes 50 + 70
                   // + 25 = 145 below it, without the void 999. With 10 on 6300 the expenses are
                   // 155, so 1,000 − 500 − 155 = 345 remains. Input tax is 64 + 8 = 72, which
                   // leaves 160 − 72 = 88 payable.
                   sold(s, "receipt", "R-1", "paid", 1000, 160);
                   bill(s, "5000", "Cost of Goods Sold (Purchases)", 400, 64);
                   bill(s, "5000 ", "Stock", 100, 0);
                   bill(s, "6100", "Power", 50, 8);
                   bill(s, "6100", "Internet", 70, 0);
                   bill(s, "6100", "Power", 25, 0);
                   bill(s, "6100", "Power", 999, 0, "2026-03-05", "void");
                   bill(s, "6300", "", 10, 0);
               })
            << kStatementFrom << kStatementTo
            << QStringList{kDirectRow + "|50.0%|(500.00)", "Gross Profit|50.0%|KES 500.00",
                           "6100 · Utilities, Power & Internet|14.5%|(145.00)",
                           "6300 · Transport, Delivery & Fuel|1.0%|(10.00)",
                           "Total Operating Expenses|15.5%|KES (155.00)",
                           "Net Profit / (Loss) for the Period|34.5%|KES 345.00",
                           "Less: Input VAT on Recorded Expenses & Supplier Bills|Input Tax|KES (72.00)",
                           "Net VAT Payable / (Refundable Credit)|Net Tax|KES 88.00"}
            << QStringList{kPayrollRow, "6000 · Rent & Lease"};
        // Goods bought to stock are an asset until they are sold, so the 1,000 and the 500 reach
        // neither the cost of goods nor the expenses, and no row names their accounts. Their input
        // tax still counts: 160 + 80 = 240.
        QTest::newRow("stock bought on an asset account adds only its input VAT")
            << RegisterSeed([](RegisterShop& s) {
                   // Account 1800 is created here with the type Asset, while 1200 is used without
                   // being created, so the rule is tried on an added account as well.
                   LedgerAccount fittings;
                   fittings.tenant_id = RegisterShop::kTenant;
                   fittings.code = "1800";
                   fittings.name = "Shop Fittings";
                   fittings.account_type = "Asset";
                   QVERIFY(s.store().upsertLedgerAccount(fittings, false));
                   bill(s, "1200", "Merchandise Inventory Asset", 1000, 160);
                   bill(s, "1800", "Shop Fittings", 500, 80);
               })
            << kStatementFrom << kStatementTo
            << QStringList{"Cost of Merchandise & Stock Sold (POS / Invoices)|—|0.00", kPayrollRow + "|—|0.00",
                           "Total Operating Expenses|—|KES 0.00",
                           "Less: Input VAT on Recorded Expenses & Supplier Bills|Input Tax|KES (240.00)"}
            << QStringList{kDirectRow, "1200 · Merchandise Inventory Asset", "1800 · Shop Fittings"};
        // Net revenue is 100 − 300 = −200. Shares of a negative base would have their signs turned
        // round, so a dash stands in for them, except on the net revenue row itself.
        QTest::newRow("returns above sales: a negative revenue and no shares")
            << RegisterSeed([](RegisterShop& s) {
                   sold(s, "receipt", "R-1", "paid", 100, 16);
                   sold(s, "credit_note", "CN-1", "paid", 300, 48);
               })
            << kStatementFrom << kStatementTo
            << QStringList{"Point of Sale Counter Receipts|—|100.00", "Less: Sales Returns & Credit Notes|—|(300.00)",
                           "Net Operating Revenue|100.0%|KES (200.00)"}
            << QStringList();
        // No date lies both on or after 31 March and on or before 1 March, so R-1 is left out; the
        // 70 of R-2 counts because a dash is no readable time.
        QTest::newRow("a reversed period admits only the undated")
            << RegisterSeed([](RegisterShop& s) {
                   sold(s, "receipt", "R-1", "paid", 1000, 0);
                   sold(s, "receipt", "R-2", "paid", 70, 0, {}, {}, "-");
               })
            << kStatementTo << kStatementFrom << QStringList{"Point of Sale Counter Receipts|100.0%|70.00"}
            << QStringList();
    }

    void statementCases()
    {
        QFETCH(RegisterSeed, seed);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, absent);
        RegisterShop s;
        QVERIFY(s.open());
        seed(s);
        // A failed save does not stop the seed, so the saves are checked together before the
        // report is built; a failure then shows as such and not as a wrong figure.
        QVERIFY(s.allSaved());
        const TypesetDocument d = test::salesReport(s, ReportKind::ProfitAndLoss, from, to);
        QCOMPARE(d.reference, QStringLiteral("FIN-PNL"));
        QCOMPARE(d.tables.size(), 1);
        const ReportTable& t = d.tables.at(0);
        const QStringList labels = test::firstCellsOf(t);
        // Each wanted row has to stand further down than the one before it, with others allowed
        // between. Starting at −1 lets the first one stand at index 0.
        qsizetype previous = -1;
        for (const QString& wanted : rows) {
            const QStringList cells = wanted.split(u'|');
            QVERIFY2(test::cellsOfRow(t, cells.at(0)) == cells, qPrintable(test::cellsOfRow(t, cells.at(0)).join(u'|') + " for " + wanted));
            const qsizetype at = labels.indexOf(cells.at(0));
            QVERIFY2(at > previous, qPrintable(cells.at(0) + " out of order"));
            previous = at;
        }
        for (const QString& label : absent)
            QVERIFY2(!labels.contains(label), qPrintable(label));
        for (const ReportTableRow& row : t.rows)
            QCOMPARE(row.cells.size(), 3);
    }

    void emptyStoreTilesAndTexts()
    {
        RegisterShop s;
        QVERIFY(s.open());
        const TypesetDocument d = test::salesReport(s, ReportKind::ProfitAndLoss, kStatementFrom, kStatementTo);
        QCOMPARE(d.periodText, QStringLiteral("For the Period 01 Mar 2026 through 31 Mar 2026"));
        QCOMPARE(d.tiles.size(), 4);
        for (const ReportSummaryTile& tile : d.tiles) {
            QCOMPARE(tile.valueText, QStringLiteral("KES 0.00"));
            QVERIFY(!tile.alert);
        }
        // Without revenue the margin is given as 0.0%, where a plain division would be by zero.
        QCOMPARE(d.tiles.at(1).note, QStringLiteral("Gross Margin: 0.0%"));
        QVERIFY(d.tiles.at(0).positive && d.tiles.at(1).positive && d.tiles.at(3).positive);
        QVERIFY(!d.tiles.at(2).positive);
        // Nineteen rows but the direct purchases and the expense lines: none of either.
        QCOMPARE(test::firstCellsOf(d.tables.at(0)).size(), 17);
        QVERIFY(test::firstCellsOf(d.tables.at(0)).contains(kPayrollRow));
        QCOMPARE(d.preparerCaption, QStringLiteral("Prepared By (Finance / Operations)"));
    }

    // A loss shows in parentheses and raises the alert on both profit tiles.
    void lossTiles()
    {
        RegisterShop s;
        QVERIFY(s.open());
        stockItem(s, "item-a", "Unga 2kg", 900);
        sold(s, "receipt", "R-1", "paid", 500, 80, {soldLine("item-a", "Unga 2kg", 1, 500)});
        QVERIFY(s.allSaved());
        const TypesetDocument d = test::salesReport(s, ReportKind::ProfitAndLoss, kStatementFrom, kStatementTo);
        // One unit costing 900 was sold for 500, so the gross loss is 400 and the margin −400 /
        // 500 = −80.0%, which takes a minus sign where the amount takes parentheses.
        QCOMPARE(d.tiles.at(1).valueText, QStringLiteral("KES (400.00)"));
        QCOMPARE(d.tiles.at(1).note, QStringLiteral("Gross Margin: -80.0%"));
        QVERIFY(d.tiles.at(1).alert && !d.tiles.at(1).positive);
        QVERIFY(d.tiles.at(3).alert && !d.tiles.at(3).positive);
    }
};

ZUVENIKA_TEST_MAIN(TestProfitLoss)
#include "tst_profitloss.moc"

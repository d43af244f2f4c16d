// The four sales reports of one seeded shop day exported as PDF and read back: each carries its
// reference and title and has the pages it counts; page 1 of each is kept as an image to look at.
#include "ReportReadBack.h"
#include "SalesReportCells.h"
#include "TestRegistry.h"

#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/payroll/PayrollRecord.h"

#include <QTest>

using namespace zuvenika;
using test::RegisterShop;

namespace {

// Puts in the shop what the four rows of the PDF test look for: an open shift, six paid receipts
// with their stock items, two invoices, a credit note, a payslip and a rent bill. QVERIFY returns
// without a value when it fails, so this helper has to stay void.
void seedSalesDay(RegisterShop& s)
{
    s.shift("Grace Akinyi", "2026-03-10T05:00:00Z", "");
    const struct
    {
        const char* customer;
        const char* method;
        const char* item;
        double quantity;
        double price;
    } sales[] = {{"", "Cash", "Unga Pembe 2kg", 3, 210},       {"Wanjiku Mwangi", "M-Pesa", "Sukari Kabras 1kg", 2, 185},
                 {"", "Visa Card", "Maziwa Brookside 500ml", 6, 65}, {"Otieno Hardware", "Bank Transfer", "Cooking Oil 3L", 2, 890},
                 {"", "Cash", "Royco Mchuzi Mix 200g", 4, 120}, {"Njeri Salon", "M-Pesa Manual", "Omo Washing Powder 1kg", 1, 340}};
    int n = 0;
    for (const auto& sale : sales) {
        DocumentLineItem line;
        // The same id goes on the sold line and, further down, on the inventory item, which ties
        // each sale to its cost price; the first pair shares item-0.
        line.item_id = QStringLiteral("item-%1").arg(n);
        line.name = QString::fromUtf8(sale.item);
        line.quantity = sale.quantity;
        line.unit_price = sale.price;
        FinancialDocument d;
        d.doc_type = "receipt";
        // Padding to five digits makes the first receipt RCP-2026-01041, the text the Y-report row
        // searches for, and the sixth RCP-2026-01046. Another start number or width would break
        // that row.
        d.doc_number = QStringLiteral("RCP-2026-%1").arg(1041 + n, 5, 10, QLatin1Char('0'));
        d.status = "paid";
        d.customer_name = QString::fromUtf8(sale.customer);
        d.payment_method = QString::fromUtf8(sale.method);
        // Prices are before tax: the cooking oil sale is 2 × 890 = 1,780, the 16% tax adds 284.80
        // and the customer pays 2,064.80.
        d.subtotal = sale.quantity * sale.price;
        d.tax_total = d.subtotal * 0.16;
        d.grand_total = d.subtotal + d.tax_total;
        d.line_items = {line};
        s.save(d);
        InventoryItem item;
        item.id = line.item_id;
        item.tenant_id = RegisterShop::kTenant;
        item.sku = item.id;
        item.name = line.name;
        // Cost is 70% of the selling price, so the flour sold at 210 costs 147 and each sale has a
        // 30% gross margin.
        item.cost_price = sale.price * 0.7;
        item.unit_price = sale.price;
        QVERIFY(s.store().upsertInventoryItem(item, false));
        ++n;
    }
    // Leaves 18,500 − 5,000 = 13,500 unpaid, the 13,500.00 the receivables row expects. The
    // invoice is from January while the reports start on 1 March, so that row also relies on the
    // ageing taking in older invoices.
    s.doc("invoice", "INV-2026-0210", "sent", 18500, "Bank Transfer", R"({"amount_paid":5000})",
          "2026-01-05T07:00:00Z");
    s.doc("invoice", "CN-2026-0012", "sent", 7250, "Cash", "", "2026-02-20T07:00:00Z");
    s.doc("credit_note", "CN-2026-0012", "paid", 420, "Cash", R"({"refund_method":"Cash"})");
    PayrollRecord pay;
    pay.id = "pay-grace-2026-03";
    pay.tenant_id = RegisterShop::kTenant;
    pay.staff_name = "Grace Akinyi";
    pay.deductions = 4200;
    pay.net_pay = 27800;
    pay.paid_at = "2026-03-05T12:00:00Z";
    QVERIFY(s.store().upsertPayrollRecord(pay, false));
    ExpenseBill rent;
    rent.id = "bill-rent-2026-03";
    rent.tenant_id = RegisterShop::kTenant;
    rent.ref_number = "EXP-0031";
    rent.subtotal = 25000;
    rent.tax_amount = 4000;
    rent.total_amount = 29000;
    rent.expense_date = "2026-03-02";
    QVERIFY(s.store().upsertExpenseBill(rent, false));
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs a test with its rows by the
// _data suffix, so the two must be renamed together.
class TestSalesReportPdf : public QObject
{
    Q_OBJECT

private slots:
    void eachKindReadsBackFromThePdf_data()
    {
        // The kind travels as an int, which the meta-type system already knows, and is cast back
        // to ReportKind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("texts"); // the title and figures the page must carry
        QTest::newRow("Y-report") << int(ReportKind::YReport) << "shift-y-report" << "REG-Y"
                                  << QStringList{"Shift Y-Report", "Grace Akinyi", "CASH TO HAND OVER", "RCP-2026-01041"};
        QTest::newRow("journal") << int(ReportKind::SalesTaxJournal) << "sales-journal" << "FIN-JNL"
                                 << QStringList{"Sales, Invoices & Output Tax Register", "CN-2026-0012",
                                                "Cooking Oil 3L"};
        QTest::newRow("profit and loss") << int(ReportKind::ProfitAndLoss) << "profit-and-loss" << "FIN-PNL"
                                         << QStringList{"Statement of Profit & Loss and Gross Margin",
                                                        "6000 · Rent & Lease", "NET PROFIT / (LOSS)"};
        QTest::newRow("receivables") << int(ReportKind::ReceivablesAging) << "receivables-ageing" << "CRM-AGE"
                                     << QStringList{"Customer Statements & Receivables Aging", "Otieno Hardware",
                                                    "13,500.00"};
    }

    void eachKindReadsBackFromThePdf()
    {
        // QFETCH looks a column up by the variable's name and checks its type, so these must match
        // the addColumn calls.
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, reference);
        QFETCH(QStringList, texts);
        RegisterShop s;
        QVERIFY(s.open());
        seedSalesDay(s);
        QVERIFY(s.allSaved());
        const TypesetDocument d = test::salesReport(s, ReportKind(kind), QDate(2026, 3, 1), QDate(2026, 3, 10));
        // The reference goes in front of the row's own texts, so one read-back looks for both.
        test::comparePdfReadBack(d, name, QStringList{reference} + texts);
    }
};

ZUVENIKA_TEST_MAIN(TestSalesReportPdf)
#include "tst_salesreportpdf.moc"

// The five books reports of one seeded shop exported as PDF and read back: each carries its
// reference and its status words and has the pages it counts; a catalogue of 2,000 items has as
// many pages as the document says. Page 1 of each is kept as an image to look at.
#include "OutputReaders.h"
#include "ReportReadBack.h"
#include "SalesReportCells.h"
#include "TestRegistry.h"

#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/Vendor.h"
#include "store/payroll/PayrollRecord.h"
#include "store/staff/StaffMember.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using test::RegisterShop;

namespace {

// Item ids come from the SKU, so two calls with one SKU in a shop would share an id. The reorder
// threshold is fixed at 5: the seeded quantities 4, 40 and 12 therefore give one item to reorder
// and two in stock, and both status words appear in the inventory report.
void shelve(RegisterShop& s, const QString& sku, const QString& name, double quantity, double cost, double price)
{
    InventoryItem item;
    item.id = QStringLiteral("item-") + sku;
    item.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
    item.sku = sku;
    item.name = name;
    item.stock_qty = quantity;
    item.low_stock_threshold = 5;
    item.cost_price = cost;
    item.unit_price = price;
    // QVERIFY in a helper returns from the helper alone. The failure is recorded, but the calling
    // test goes on to its next line.
    QVERIFY(s.store().upsertInventoryItem(item, false));
}

// Seeds one set of books that serves all five reports. The texts listed in the data rows rest on
// these names and amounts, so a change here has to be matched there.
void seedBooks(RegisterShop& s)
{
    QVERIFY(s.store().ensureDefaultChartOfAccounts(QString::fromLatin1(RegisterShop::kTenant)));
    shelve(s, "UNGA-2", "Unga Pembe 2kg", 4, 150, 210);
    shelve(s, "SUK-1", "Sukari Kabras 1kg", 40, 140, 185);
    shelve(s, "OIL-3", "Cooking Oil 3L", 12, 700, 890);
    for (const char* name : {"Grace Akinyi", "Brian Otieno"}) {
        StaffMember m;
        m.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
        m.name = QString::fromLatin1(name);
        QVERIFY(s.store().upsertStaffMember(m, false));
    }
    // Grace's shift gets an empty end and Brian's runs eight hours. The staff register is expected
    // to show "ON DUTY" and "Active Shift", which needs a shift left open.
    s.shift("Grace Akinyi", "2026-03-10T05:00:00Z", "");
    s.shift("Brian Otieno", "2026-03-09T05:00:00Z", "2026-03-09T13:00:00Z");
    PayrollRecord pay;
    pay.id = "pay-grace-2026-02";
    pay.tenant_id = RegisterShop::kTenant;
    pay.staff_name = "Grace Akinyi";
    pay.pay_period = "2026-02";
    // 32,000 less 4,200 gives the net pay of 27,800, which the staff register row looks for as
    // "27,800.00".
    pay.basic_salary = 32000;
    pay.deductions = 4200;
    pay.net_pay = 27800;
    pay.status = "paid";
    QVERIFY(s.store().upsertPayrollRecord(pay, false));
    LedgerAccount capital;
    capital.tenant_id = RegisterShop::kTenant;
    capital.code = "3000";
    capital.name = "Owner's Capital & Opening Equity";
    capital.account_type = "Equity";
    capital.sub_type = "Equity";
    capital.opening_balance = 150000;
    QVERIFY(s.store().upsertLedgerAccount(capital, false));
    // Copied once capital is complete, so the tenant and the opening balance of 150,000 carry
    // over. The same amount on an asset and on equity keeps these two openings equal on both
    // sides.
    LedgerAccount bank = capital;
    bank.code = "1010";
    bank.name = "Business Bank Account (Checking)";
    bank.account_type = "Asset";
    bank.sub_type = "Bank";
    QVERIFY(s.store().upsertLedgerAccount(bank, false));
    Vendor bidco;
    bidco.id = "vendor-bidco";
    bidco.tenant_id = RegisterShop::kTenant;
    bidco.name = "Bidco Kenya";
    bidco.opening_balance = 12500;
    QVERIFY(s.store().upsertVendor(bidco, false));
    ExpenseBill oil;
    oil.id = "bill-kapa-0007";
    oil.tenant_id = RegisterShop::kTenant;
    oil.record_type = "bill";
    oil.vendor_name = "Kapa Oil Refineries";
    oil.status = "partial";
    oil.expense_account_code = "1200";
    // 42,000 billed less 12,000 paid leaves the 30,000.00 that the ageing row looks for. The due
    // date is 19 days before the report's last day, 10 March 2026, so the remainder is overdue.
    oil.subtotal = 42000;
    oil.total_amount = 42000;
    oil.amount_paid = 12000;
    oil.expense_date = "2026-01-20";
    oil.due_date = "2026-02-19";
    QVERIFY(s.store().upsertExpenseBill(oil, false));
}

} // namespace

class TestBooksReportPdf : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first, then calls the test of the same name once for each row. The kind
    // travels as an int and is cast back to ReportKind in the test.
    void eachKindReadsBackFromThePdf_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts"); // the reference, then the words the pages must carry
        QTest::newRow("inventory valuation") << int(ReportKind::InventoryValuation) << "inventory-valuation"
                                             << QStringList{"INV-VAL", "REORDER", "IN STOCK", "Cooking Oil 3L", "3 SKUs"};
        QTest::newRow("staff register") << int(ReportKind::StaffPayrollRegister) << "staff-register"
                                        << QStringList{"HR-ATT", "ON DUTY", "Active Shift", "27,800.00"};
        QTest::newRow("balance sheet") << int(ReportKind::BalanceSheet) << "balance-sheet"
                                       << QStringList{"FIN-BS", "BALANCED", "RETAINED EARNINGS", "ACCOUNTS PAYABLE"};
        QTest::newRow("trial balance") << int(ReportKind::TrialBalance) << "trial-balance"
                                       << QStringList{"FIN-TB", "ASSET", "LIABILITY", "EQUITY", "INCOME", "EXPENSE"};
        QTest::newRow("payables ageing") << int(ReportKind::PayablesAging) << "payables-ageing"
                                         << QStringList{"AP-AGE", "Kapa Oil Refineries", "30,000.00", "OVERDUE BILLS"};
    }

    // A fresh shop is opened and seeded for each row, so no report sees what another left behind.
    void eachKindReadsBackFromThePdf()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        RegisterShop s;
        QVERIFY(s.open());
        seedBooks(s);
        QVERIFY(s.allSaved());
        // The ten days from 1 to 10 March take in both seeded shifts.
        const TypesetDocument d = test::salesReport(s, ReportKind(kind), QDate(2026, 3, 1), QDate(2026, 3, 10));
        test::comparePdfReadBack(d, name, texts);
    }

    void largeCatalogueHasItsPages()
    {
        RegisterShop s;
        QVERIFY(s.open());
        QList<InventoryItem> items;
        // The index runs from 0 to 1999, and five padded digits make the order of the names as
        // text the same as their order by number. "Catalogue item 01999" is therefore the last
        // item.
        for (int i = 0; i < 2000; ++i) {
            InventoryItem item;
            item.id = QStringLiteral("bulk-%1").arg(i);
            item.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
            item.sku = QStringLiteral("SKU-%1").arg(i, 5, 10, QLatin1Char('0'));
            item.name = QStringLiteral("Catalogue item %1").arg(i, 5, 10, QLatin1Char('0'));
            item.stock_qty = i % 40;
            item.cost_price = 10 + i % 7;
            item.unit_price = 15 + i % 7;
            items << item;
        }
        QVERIFY(s.store().upsertInventoryItems(items, false));
        const TypesetDocument d = test::salesReport(s, ReportKind::InventoryValuation);
        // 2,000 item rows and the total row.
        QCOMPARE(d.tables.at(0).rows.size(), 2001);
        qInfo("%d pages", d.pageCount);
        // The directory is deleted with its contents when this object goes out of scope, so it has
        // to outlive both readers of the PDF below.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("catalogue.pdf");
        QVERIFY(TypesetReportEngine::exportPdf(pdf, d));
        // Pages counted in the written file against the count the document holds, which is the
        // number its pages would print.
        QCOMPARE(test::pdfPages(pdf), d.pageCount);
        const QString text = test::pdfText(pdf);
        // The last item by name has to be in the text, which a file cut short would lack.
        QVERIFY(text.contains(QStringLiteral("Catalogue item 01999")));
        QVERIFY(text.contains(QStringLiteral("2000 SKUs")));
    }
};

ZUVENIKA_TEST_MAIN(TestBooksReportPdf)
#include "tst_booksreportpdf.moc"

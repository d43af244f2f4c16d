// The report document model: the kinds' names and descriptions, the defaults of a document and of
// a request, and copies that do not share their tables.
#include "TestRegistry.h"

#include "ReportSamples.h"

#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetReportEngine.h"

#include <QTest>

using namespace zuvenika;

// The data rows pass the kinds as plain integers and cast them in the test, so values that no kind
// has can be tried too. The other slots check default values and the independence of copies,
// without laying out or painting a page.
class TstReportModel : public QObject
{
    Q_OBJECT

private slots:
    void kindNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The names and descriptions are compared character by character, dashes and ampersands
        // included, so a change of wording in the engine has to be made here as well. The literals
        // become QString values when streamed into the row.
        QTest::newRow("0") << 0 << "X-Report — Live Register Reading"
                           << "Non-resetting mid-day register snapshot: cash in drawer, M-Pesa/card tenders, VAT, and "
                              "active shifts.";
        QTest::newRow("1") << 1 << "Y-Report — Shift & Cashier Handover"
                           << "Interim shift or cashier accountability report for shift handover without closing the "
                              "daily Z-counter.";
        QTest::newRow("2") << 2 << "Z-Report — End-of-Day Fiscal Closure"
                           << "Official sequential end-of-day register closure (Z-0001...) with physical cash count "
                              "variance and Grand Totalizer.";
        QTest::newRow("3") << 3 << "Sales, Invoices & VAT Tax Journal"
                           << "Itemized chronological register of receipts, invoices, credit notes, VAT rates, and "
                              "top-selling items.";
        QTest::newRow("4") << 4 << "Profit & Loss Statement (Income & Margin)"
                           << "Formal accounting statement: Gross Revenue, COGS, Gross Margin %, Operating Expenses, "
                              "Bills, Payroll, and True Net Profit.";
        QTest::newRow("5") << 5 << "Inventory Valuation & Reorder Schedule"
                           << "Complete stock valuation at buying cost vs retail selling price, unrealized margin, and "
                              "low-stock flags.";
        QTest::newRow("6") << 6 << "Staff Check-In Shifts & Payroll Register"
                           << "Daily staff login check-in/check-out times, hours worked, and monthly salary "
                              "disbursement schedule.";
        QTest::newRow("7") << 7 << "Customer Accounts & Receivables Aging"
                           << "Client billing totals, settled receipts, unpaid invoice balances, and 30/60/90+ day "
                              "aging buckets.";
        QTest::newRow("8") << 8 << "Balance Sheet (Statement of Financial Position)"
                           << "Statement of Financial Position: Assets (Cash, Bank, M-Pesa, A/R, Stock) vs Liabilities "
                              "(A/P, VAT, Payroll) and Owner's Equity.";
        QTest::newRow("9") << 9 << "Trial Balance & General Ledger Summary"
                           << "Double-entry General Ledger verification across all Chart of Accounts with balanced "
                              "Debit and Credit totals.";
        QTest::newRow("10") << 10 << "Suppliers & Accounts Payable Aging (A/P)"
                            << "Supplier directory, total billed purchases, partial/settled payments, outstanding A/P "
                               "balances, and 30/60/90+ day aging.";
        // Kinds run from 0 to 10. The first number past them and a negative one both get the
        // general name and an empty description, so an added kind shows up here once it takes the
        // number 11.
        QTest::newRow("11") << 11 << "Business Report"
                            << "";
        QTest::newRow("-1") << -1 << "Business Report"
                            << "";
    }
    void kindNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QCOMPARE(TypesetReportEngine::reportDisplayName(ReportKind(kind)), name);
        QCOMPARE(TypesetReportEngine::reportShortDescription(ReportKind(kind)), description);
    }

    void defaultDocument()
    {
        const TypesetDocument d;
        QCOMPARE(d.kind, ReportKind::XReport);
        QCOMPARE(d.currency, QStringLiteral("KES"));
        // The default key is also the theme that the painter falls back to for an unknown or empty
        // key, so a document that never sets one looks the same either way.
        QCOMPARE(d.themeKey, QStringLiteral("navy_gold"));
        // One page agrees with the layout of an empty document, and lets page index 0 be painted
        // before anything has counted the pages.
        QCOMPARE(d.pageCount, 1);
        QVERIFY(d.tiles.isEmpty() && d.chartSlices.isEmpty() && d.tables.isEmpty() && d.notes.isEmpty());
        QVERIFY(d.businessName.isEmpty() && d.reference.isEmpty() && d.digest.isEmpty() && d.qrPayload.isEmpty());
    }

    // What the callers that only set the kind and the period rely on.
    void defaultRequest()
    {
        const ReportFilterParams r;
        QCOMPARE(int(r.kind), 0);
        // The default is -1.0 and not zero, which keeps a request that never set the amount
        // distinct from one whose count came to nothing.
        QCOMPARE(r.countedCash, -1.0);
        // Default dates are invalid, not today's, so code that reads a request has to test them
        // before computing a period.
        QVERIFY(!r.fromDate.isValid() && !r.toDate.isValid());
        QVERIFY(r.shiftId.isEmpty() && r.operatorName.isEmpty() && r.zReportId.isEmpty() && r.closedBy.isEmpty()
                && r.closureNotes.isEmpty());
    }

    void copyLeavesTheSourceAlone()
    {
        // The source is const, so reading it below cannot detach or alter its lists; a difference
        // found there can only come from the changes made to the copy.
        const TypesetDocument source = test::twoTableReport();
        TypesetDocument copy = source;
        // Qt containers share their data until one side writes. This write goes through three
        // nested lists, tables, rows and cells, and each level has to detach for the source to
        // keep its text.
        copy.tables[0].rows[1].cells[1] = QStringLiteral("Changed");
        // The second table is changed before the first is removed, because removal shifts the
        // indexes: afterwards the list holds one table and index 1 would be out of range.
        copy.tables[1].rows.removeLast();
        copy.tables.removeFirst();
        QCOMPARE(source.tables.size(), 2);
        QCOMPARE(source.tables.at(0).rows.at(1).cells.at(1), QStringLiteral("Cash at Hand"));
        QCOMPARE(source.tables.at(1).rows.last().style, ReportRowStyle::GrandTotal);
        TypesetDocument moved = std::move(copy);
        // The copy had two tables and lost one, so the moved document has the one that was left.
        QCOMPARE(moved.tables.size(), 1);
        // Assigning gives the moved-from object a definite value again. Nothing reads it between
        // the move and this line, since its contents are unspecified until then.
        copy = source; // a moved-from document is still usable
        QCOMPARE(copy.tables.size(), 2);
    }
};

ZUVENIKA_TEST_MAIN(TstReportModel)
#include "tst_reportmodel.moc"

// The sales and VAT journal: the period by local dates, every document listed and only sales
// totalled, the open receivables without drafts, the product schedule and its line arithmetic, the
// money texts of a negative total, and the PDF whose page count follows the layout across page
// breaks.
#include "OutputReaders.h"
#include "SalesReportCells.h"
#include "TestRegistry.h"

#include "store/counter/FxRate.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using test::RegisterSeed;
using test::RegisterShop;

namespace {

// Both days belong to the period, counted in local time. Documents seeded without a date are
// expected on 10 March (see the INV-9 row below), so moving the end to an earlier day would drop
// them from nearly every test here.
const QDate kJournalFrom(2026, 3, 1);
const QDate kJournalTo(2026, 3, 10);

// "number STATUS" of each listed row, the total row left out.
QStringList journalListing(const ReportTable& journal)
{
    // Rows are picked by style and not by position, so the listing stays right when the journal
    // ends in more than one total row. Cell 0 is the number and cell 4 the status in capitals, as
    // in "R-1 PAID".
    QStringList listed;
    for (const ReportTableRow& row : journal.rows)
        if (row.style == ReportRowStyle::Normal)
            listed << row.cells.value(0) + u' ' + row.cells.value(4);
    return listed;
}

// Fills the inputs of a line and sets no line total, so the revenue in the product schedule has to
// come from quantity, price, discount and tax. Both rates are percentages; a call that leaves out
// the last argument gets 16 percent tax.
DocumentLineItem journalLine(const QString& name, double quantity, double price, double discount = 0,
                             double taxRate = 16)
{
    DocumentLineItem line;
    line.name = name;
    line.quantity = quantity;
    line.unit_price = price;
    line.discount_percent = discount;
    line.tax_rate = taxRate;
    return line;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the rows
// of its namesake. Each test opens a register shop of its own, so no document carries over from
// one test or row to the next.
class TestSalesJournal : public QObject
{
    Q_OBJECT

private slots:
    void journalCases_data()
    {
        // The seed is a function run on the freshly opened shop of its row, which lets a row
        // describe its documents in code. Where documents carry no date, the one seeded last is
        // expected first in the listing.
        QTest::addColumn<RegisterSeed>("seed");
        QTest::addColumn<QStringList>("listed"); // newest first
        QTest::addColumn<int>("settledCount");
        QTest::addColumn<double>("settledGross");
        QTest::addColumn<double>("openInvoices");

        QTest::newRow("an empty period") << RegisterSeed([](RegisterShop& s) {
            s.doc("receipt", "R-OLD", "paid", 100, "Cash", "", "2026-02-27T09:00:00Z");
        }) << QStringList() << 0 << 0.0 << 0.0;
        QTest::newRow("the first and the last day in, the next day out (local dates)")
            << RegisterSeed([](RegisterShop& s) {
                   // Local time is three hours ahead of UTC: 21:00Z on 28 February is midnight on
                   // 1 March, and 20:59:59Z on 10 March is the last second of that day. R-3 and
                   // R-0 each miss the period by one second. The amounts double from one receipt
                   // to the next, so a settled total of 300 can only be R-1 plus R-2.
                   s.doc("receipt", "R-1", "paid", 100, "Cash", "", "2026-02-28T21:00:00Z");
                   s.doc("receipt", "R-2", "paid", 200, "Cash", "", "2026-03-10T20:59:59Z");
                   s.doc("receipt", "R-3", "paid", 400, "Cash", "", "2026-03-10T21:00:00Z");
                   s.doc("receipt", "R-0", "paid", 800, "Cash", "", "2026-02-28T20:59:59Z");
               })
            << QStringList{"R-2 PAID", "R-1 PAID"} << 2 << 300.0 << 0.0;
        // What is still owed: the payments made on an invoice are taken off, as the chart and the
        // ageing take them.
        QTest::newRow("a sent invoice part paid owes the rest, a draft nothing")
            << RegisterSeed([](RegisterShop& s) {
                   // 1000 less the 400 held in the metadata leaves 600 open. The draft's 500 and
                   // the void invoice's 250 are listed but add nothing to the receivables.
                   s.doc("invoice", "INV-1", "sent", 1000, "Cash", R"({"amount_paid":400})");
                   s.doc("invoice", "INV-2", "draft", 500);
                   s.doc("invoice", "INV-3", "void", 250);
               })
            << QStringList{"INV-3 VOID", "INV-2 DRAFT", "INV-1 SENT"} << 0 << 0.0 << 600.0;
        // A sales journal lists sales and their notes: a quotation or a delivery is never a row.
        QTest::newRow("unsettled credit notes listed, counted nowhere; quotes and delivery notes not listed")
            << RegisterSeed([](RegisterShop& s) {
                   s.doc("quote", "Q-1", "sent", 100);
                   s.doc("delivery_note", "DN-1", "issued", 200);
                   s.doc("credit_note", "CN-1", "issued", 400);
               })
            << QStringList{"CN-1 ISSUED"} << 0 << 0.0 << 0.0;
        QTest::newRow("a void receipt shows VOID; a paid credit note adds nothing; a paid order is no row")
            << RegisterSeed([](RegisterShop& s) {
                   // Again each amount is twice the one before, so a total of 800 shows that the
                   // paid invoice alone was summed: the paid credit note's 200 is neither added
                   // nor taken off.
                   s.doc("receipt", "R-1", "void", 100);
                   s.doc("credit_note", "CN-1", "paid", 200);
                   s.doc("purchase_order", "PO-1", "paid", 400);
                   s.doc("invoice", "INV-1", "paid", 800);
               })
            << QStringList{"INV-1 PAID", "CN-1 PAID", "R-1 VOID"} << 1 << 800.0 << 0.0;
        QTest::newRow("money taken on account is listed but not summed")
            << RegisterSeed([](RegisterShop& s) {
                   // The repayment, the top-up and the deferred receipt come to 700 and are all
                   // paid, yet stay out of both the sum and the count of paid documents. Only R-4
                   // is left, with 800.
                   s.doc("receipt", "R-1", "paid", 100, "Cash", R"({"is_debt_repayment":true})");
                   s.doc("receipt", "R-2", "paid", 200, "Cash", R"({"is_wallet_topup":true})");
                   s.doc("receipt", "R-3", "paid", 400, "Cash", R"({"deferred_schedule_id":"def-7"})");
                   s.doc("receipt", "R-4", "paid", 800, "Cash", R"({"deferred_schedule_id":""})");
               })
            << QStringList{"R-4 PAID", "R-3 PAID", "R-2 PAID", "R-1 PAID"} << 1 << 800.0 << 0.0;
    }

    void journalCases()
    {
        QFETCH(RegisterSeed, seed);
        QFETCH(QStringList, listed);
        QFETCH(int, settledCount);
        QFETCH(double, settledGross);
        QFETCH(double, openInvoices);
        RegisterShop s;
        QVERIFY(s.open());
        seed(s);
        // Checked before the report is built, so that a document that failed to save stops the
        // test here and is not mistaken for one the journal left out.
        QVERIFY(s.allSaved());
        const TypesetDocument d = test::salesReport(s, ReportKind::SalesTaxJournal, kJournalFrom, kJournalTo);

        QCOMPARE(d.reference, QStringLiteral("FIN-JNL"));
        QCOMPARE(d.periodText, QStringLiteral("01 Mar 2026  to  10 Mar 2026"));
        // Table 0 is the journal and table 1 the product schedule; the other tests rely on this
        // order too.
        QCOMPARE(d.tables.size(), 2);
        const ReportTable& journal = d.tables.at(0);
        QCOMPARE(journalListing(journal), listed);
        // With settled sales of 300 this row reads 250.00 net, 50.00 tax and KES 300.00 gross.
        // Only the gross carries the currency while a single currency is totalled.
        const ReportTableRow total = journal.rows.last();
        QCOMPARE(total.style, ReportRowStyle::GrandTotal);
        // Each document's tax is a sixth of its total (the shop's rule).
        QCOMPARE(total.cells, QStringList({QStringLiteral("Settled Sales Total (%1 paid)").arg(settledCount), "", "",
                                           "", "", test::plainAmount(settledGross - settledGross / 6),
                                           test::plainAmount(settledGross / 6), test::kesAmount(settledGross)}));
        QCOMPARE(d.tiles.size(), 4);
        QCOMPARE(d.tiles.at(0).valueText, test::kesAmount(settledGross));
        QCOMPARE(d.tiles.at(0).note, QStringLiteral("%1 paid documents").arg(settledCount));
        QCOMPARE(d.tiles.at(2).valueText, test::kesAmount(settledGross / 6));
        QCOMPARE(d.tiles.at(3).valueText, test::kesAmount(openInvoices));
        // The open receivables tile raises its alert only when something is owed: in these rows
        // that is the part paid invoice with its 600.
        QCOMPARE(d.tiles.at(3).alert, openInvoices > 0);
        // With nothing to schedule, the product table still holds one row, a placeholder with zero
        // units and revenue, so reading row 0 works for an empty period as well.
        if (settledGross == 0)
            QCOMPARE(d.tables.at(1).rows.at(0).cells,
                     QStringList({"No itemized sales recorded in selected date range", "0.0", "0.00"}));
    }

    // The line arithmetic, products ranked by revenue (units grouped), and a negative total in
    // parentheses with and without the currency.
    void productScheduleAndNegativeTotals()
    {
        RegisterShop s;
        QVERIFY(s.open());
        FinancialDocument sale;
        sale.doc_type = "receipt";
        sale.doc_number = "R-1";
        sale.status = "paid";
        // Unga: 2 x 100 less 10 percent is 180, plus 16 percent tax is 208.80. Sukari gives 1,250
        // and Maziwa 60, both untaxed. Together they make the 1,518.80 set as the grand total, and
        // the tax of 28.80 is Unga's alone.
        sale.line_items = {journalLine("Unga 2kg", 2, 100, 10, 16), journalLine("Sukari 1kg", 1250, 1, 0, 0),
                           journalLine("Maziwa 500ml", 1, 60, 0, 0)};
        sale.subtotal = 1490;
        sale.grand_total = 1518.8;
        sale.tax_total = 28.8;
        s.save(sale);
        FinancialDocument refund;
        refund.doc_type = "invoice";
        refund.doc_number = "INV-9";
        refund.status = "paid";
        refund.customer_name = "Otieno Hardware";
        // The total is negative while the line below stays at plus 50. The journal takes its
        // figures from the document's totals and the schedule from its lines, so this invoice
        // lowers the one and raises the other.
        refund.subtotal = -1234.5;
        refund.grand_total = -1234.5;
        refund.line_items = {journalLine("Unga 2kg", 1, 50, 0, 0)};
        s.save(refund);
        QVERIFY(s.allSaved());
        const TypesetDocument d = test::salesReport(s, ReportKind::SalesTaxJournal, kJournalFrom, kJournalTo);

        const ReportTable& products = d.tables.at(1);
        // The order is by revenue and not by place in the sale, where Unga comes first. Unga's
        // figures join both documents: 2 + 1 units, and 208.80 + 50 = 258.80.
        QCOMPARE(products.rows.size(), 3);
        QCOMPARE(products.rows.at(0).cells, QStringList({"Sukari 1kg", "1,250.0", "1,250.00"}));
        QCOMPARE(products.rows.at(1).cells, QStringList({"Unga 2kg", "3.0", "258.80"}));
        QCOMPARE(products.rows.at(2).cells, QStringList({"Maziwa 500ml", "1.0", "60.00"}));

        // The first cell, the number used to find the row, is skipped. No tax was set on this
        // invoice, which shows as 0.00.
        const QStringList negative = test::cellsOfRow(d.tables.at(0), "INV-9");
        QCOMPARE(negative.mid(1), QStringList({"10 Mar 2026", "INVOICE", "Otieno Hardware", "PAID", "(1,234.50)",
                                               "0.00", "(1,234.50)"}));
        // 1,518.80 less 1,234.50. The tile and the last cell of the total row must agree.
        QCOMPARE(d.tiles.at(0).valueText, QStringLiteral("KES 284.30"));
        QCOMPARE(d.tables.at(0).rows.last().cells.value(7), QStringLiteral("KES 284.30"));
        // The receipt names no customer, so the journal puts a general name in the cell.
        QCOMPARE(test::cellsOfRow(d.tables.at(0), "R-1").value(3), QStringLiteral("Walk-in Customer"));

        // Only the refund: the total itself in parentheses.
        RegisterShop alone;
        QVERIFY(alone.open());
        alone.save(refund);
        QVERIFY(alone.allSaved());
        const TypesetDocument only = test::salesReport(alone, ReportKind::SalesTaxJournal, kJournalFrom, kJournalTo);
        // The currency stands outside the parentheses, which enclose the amount only.
        QCOMPARE(only.tiles.at(0).valueText, QStringLiteral("KES (1,234.50)"));
        QCOMPARE(only.tables.at(0).rows.last().cells.value(7), QStringLiteral("KES (1,234.50)"));
    }

    // The product schedule counts the goods of every sale the journal lists: a sale on credit
    // (unpaid, or part paid) counts with the paid ones; a draft, a void sale, a credit note and
    // money taken on account do not.
    void theProductsSoldCountEverySaleListed()
    {
        RegisterShop s;
        QVERIFY(s.open());
        // Saves a document with a single line, whose lines here have neither discount nor tax, so
        // quantity times price is both subtotal and grand total. Every document gets the payment
        // method Credit, the paid receipts too: whether a sale is settled follows from its status,
        // not from this field.
        const auto sale = [&](const char* type, const char* number, const char* status, const QString& metadata,
                              const DocumentLineItem& line) {
            FinancialDocument d;
            d.doc_type = QLatin1String(type);
            d.doc_number = QLatin1String(number);
            d.status = QLatin1String(status);
            d.payment_method = QStringLiteral("Credit");
            d.metadata = metadata;
            d.line_items = {line};
            d.subtotal = d.grand_total = line.quantity * line.unit_price;
            s.save(d);
        };
        sale("receipt", "RCP-1", "paid", QString(), journalLine("Wood Screws 1in (100)", 2, 250, 0, 0));
        sale("invoice", "INV-1", "unpaid", QString(), journalLine("White Paint 4L", 3, 1800, 0, 0));
        sale("invoice", "INV-2", "partial", R"({"amount_paid":500})", journalLine("Wood Screws 1in (100)", 1, 250, 0, 0));
        sale("invoice", "INV-3", "draft", QString(), journalLine("Padlock 50mm", 5, 400, 0, 0));
        sale("invoice", "INV-4", "void", QString(), journalLine("Padlock 50mm", 1, 400, 0, 0));
        sale("credit_note", "CRN-1", "issued", QString(), journalLine("White Paint 4L", 1, 1800, 0, 0));
        sale("receipt", "RCP-2", "paid", R"({"is_debt_repayment":true})", journalLine("Debt repayment", 1, 900, 0, 0));
        QVERIFY(s.allSaved());
        const TypesetDocument d = test::salesReport(s, ReportKind::SalesTaxJournal, kJournalFrom, kJournalTo);
        QStringList products;
        for (const ReportTableRow& row : d.tables.at(1).rows)
            products << row.cells.join(u'|');
        // Paint stays at 3 units and 5,400.00, as the credit note takes nothing back. Screws add
        // the paid receipt's 2 to the part paid invoice's 1. The padlocks of the draft and the
        // void invoice get no row, nor does the debt repayment.
        QCOMPARE(products, (QStringList{"White Paint 4L|3.0|5,400.00", "Wood Screws 1in (100)|3.0|750.00"}));
        // The settled totals stay those of the paid sale alone.
        QCOMPARE(d.tiles.at(0).valueText, QStringLiteral("KES 500.00"));
    }

    // Journals just below and just above each of the first two page breaks: the PDF has the pages
    // the document counts, and carries the kind's reference and title.
    void pageBreaksInThePdf()
    {
        RegisterShop s;
        QVERIFY(s.open());
        QTemporaryDir dir;
        int pages = 1;
        int breaks = 0;
        // Holds the report of one receipt fewer, so that when the page count changes both sides of
        // the break are at hand.
        TypesetDocument below;
        // One receipt is added per round and the report built anew, which finds the breaks
        // wherever the layout puts them. The limit of 130 ends the loop if the count stops
        // growing.
        for (int n = 1; n <= 130 && breaks < 2; ++n) {
            s.doc("receipt", QStringLiteral("R-%1").arg(n, 4, 10, QLatin1Char('0')), "paid", 10 * n);
            QVERIFY(s.allSaved());
            const TypesetDocument d = test::salesReport(s, ReportKind::SalesTaxJournal, kJournalFrom, kJournalTo);
            if (d.pageCount != pages) {
                // A single further row may add one page at most.
                QCOMPARE(d.pageCount, pages + 1);
                for (const TypesetDocument& side : {below, d}) {
                    // Files are named by page count, so at the second break the two-page journal
                    // just below it replaces the one written at the first.
                    const QString pdf = dir.filePath(QStringLiteral("journal-%1.pdf").arg(side.pageCount));
                    QVERIFY(TypesetReportEngine::exportPdf(pdf, side));
                    QCOMPARE(test::pdfPages(pdf), side.pageCount);
                }
                pages = d.pageCount;
                ++breaks;
            }
            below = d;
        }
        // Without this check the test would pass with no PDF written, had the page count never
        // changed.
        QCOMPARE(breaks, 2);
        const QString text = test::pdfText(dir.filePath(QStringLiteral("journal-%1.pdf").arg(pages)));
        QVERIFY2(text.contains("FIN-JNL") && text.contains("Sales, Invoices & Output Tax Register"), qPrintable(text));
    }

    // A UGX sale listed in its own currency and never added to the KES sales as a plain number:
    // converted at a held rate (the caption and the notes say so), or a total row per currency.
    void totalsKeepOneCurrency_data()
    {
        QTest::addColumn<double>("rate"); // UGX to KES; none held when 0
        QTest::addColumn<QList<QStringList>>("totals");
        QTest::addColumn<QStringList>("tiles"); // gross and open receivables: "value | note"
        // With no rate nothing is added across currencies: each gets its own total row, with the
        // currency in all three amounts, and the tiles join the values with a dot. The count in
        // each row is that of both currencies together.
        QTest::newRow("no rate") << 0.0
                                 << QList<QStringList>{{"Settled Sales Total (2 paid) — KES", "", "", "", "",
                                                        "KES 500.00", "KES 100.00", "KES 600.00"},
                                                       {"Settled Sales Total (2 paid) — UGX", "", "", "", "",
                                                        "UGX 5,000.00", "UGX 1,000.00", "UGX 6,000.00"}}
                                 << QStringList{"KES 600.00 · UGX 6,000.00 | 2 paid documents",
                                                "KES 0.00 · UGX 1,200.00 | Unpaid invoices in period"};
        QTest::newRow("a held rate")
            << 0.03125
            << QList<QStringList>{{"Settled Sales Total (2 paid), converted at the stored rates", "", "", "", "",
                                   "656.25", "131.25", "KES 787.50"}}
            << QStringList{"KES 787.50 | 2 paid documents, converted at the stored rates",
                           "KES 37.50 | Unpaid invoices in period, converted at the stored rates"};
    }
    void totalsKeepOneCurrency()
    {
        QFETCH(double, rate);
        QFETCH(QList<QStringList>, totals);
        QFETCH(QStringList, tiles);
        RegisterShop s;
        QVERIFY(s.open());
        s.doc("receipt", "R-1", "paid", 600, "Cash", "", "2026-03-05T09:00:00Z");
        // The document is saved once by the shop's helper and again after its currency is changed.
        // The second save must replace the first, or the journal would have more than the three
        // rows counted on below.
        FinancialDocument ugandan = s.doc("receipt", "R-U", "paid", 6000, "Cash", "", "2026-03-05T10:00:00Z");
        ugandan.currency = QStringLiteral("UGX");
        s.save(ugandan);
        FinancialDocument owed = s.doc("invoice", "INV-U", "sent", 1200, "Cash", "", "2026-03-05T11:00:00Z");
        owed.currency = QStringLiteral("UGX");
        s.save(owed);
        if (rate > 0)
            QVERIFY(s.store().upsertFxRate(FxRate{"UGX", "KES", rate, QString()}));
        const TypesetDocument d = test::salesReport(s, ReportKind::SalesTaxJournal, kJournalFrom, kJournalTo);
        const ReportTable& journal = d.tables.at(0);
        // The document's own row keeps UGX in both cases; a held rate changes the totals only.
        QCOMPARE(test::cellsOfRow(journal, "R-U").mid(5),
                 QStringList({"UGX 5,000.00", "UGX 1,000.00", "UGX 6,000.00"}));
        // Three documents fill rows 0 to 2, so the totals start at row 3. Their number is compared
        // first, which keeps the loop below from reading past the last row.
        QCOMPARE(journal.rows.mid(3).size(), totals.size());
        for (int i = 0; i < totals.size(); ++i)
            QCOMPARE(journal.rows.at(3 + i).cells, totals.at(i));
        const ReportSummaryTile gross = test::tileOf(d, "SETTLED GROSS REVENUE");
        const ReportSummaryTile open = test::tileOf(d, "OPEN RECEIVABLES");
        QCOMPARE(QStringList({gross.valueText + " | " + gross.note, open.valueText + " | " + open.note}), tiles);
        QVERIFY(open.alert);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included here, after the
// class, for its Q_OBJECT code to be built. The included name follows the file's name and must
// change with it.
ZUVENIKA_TEST_MAIN(TestSalesJournal)
#include "tst_salesjournal.moc"

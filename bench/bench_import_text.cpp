// Reading files of 100,000 records against files of 1,000, for each text format the importer
// reads (IIF lists and transactions, a bank statement, the online JSON export, CSV, an XML
// spreadsheet and an HTML table): every reader goes once over its text, so the time per record
// must not grow with the file.
#include "BenchTiming.h"

#include "services/quickbooks/QuickBooksImporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// The month comes first here, unlike the day-first dates of the table benchmark. The day stops at
// 28, so every pair is a real date in any month: i = 13 gives 02/14/2024. The same dates come
// round again every 84 records.
QString dayImportText(int i)
{
    return QStringLiteral("%1/%2/2024").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
}

// Records in thirds: customers, items and invoices of two lines with VAT.
QString iifFile(int records)
{
    // Each "!" line names the columns for the rows that start with the same word, so the tabs in
    // the rows below must keep this order. SPL has two columns more than TRNS, the quantity and
    // the price. A column added here needs a tab in every matching row.
    QString t = QStringLiteral("!CUST\tNAME\tPHONE1\tEMAIL\n!INVITEM\tNAME\tINVITEMTYPE\tDESC\tPRICE\tCOST\tQNTY\n"
                               "!TRNS\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\n"
                               "!SPL\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\tQNTY\tPRICE\n!ENDTRNS\n");
    // The remainder picks the kind of record, so 1,000 records give 334 customers, 333 items and
    // 333 invoices. An invoice counts as one record although it takes four lines of text.
    for (int i = 0; i < records; ++i) {
        switch (i % 3) {
        case 0:
            t += QStringLiteral("CUST\tCustomer %1 Traders\t0722 %1\tc%1@example.com\n").arg(i);
            break;
        case 1:
            t += QStringLiteral("INVITEM\tSKU-%1\tINVENTORY\tMaize flour 2kg lot %1\t180\t150\t%2\n").arg(i).arg(i % 50);
            break;
        default:
            // The three amounts add up to zero: 1160 - 1000 - 160. The sales line also agrees with
            // itself, -2 at 500 making -1000, so change these numbers together. DOCNUM is left
            // blank on purpose of the data: no invoice here brings a number of its own. The date
            // marker %1 stands in all three lines and is filled by a single arg call.
            t += QStringLiteral("TRNS\tINVOICE\t%1\tAccounts Receivable\tCustomer %2\t1160\t\t\n"
                                "SPL\tINVOICE\t%1\tSales\t\t-1000\t\tMaize flour\t-2\t500\n"
                                "SPL\tINVOICE\t%1\tVAT Payable\t\t-160\t\tVAT\t\t\nENDTRNS\n")
                     .arg(dayImportText(i))
                     .arg(i);
        }
    }
    return t;
}

QString ofxFile(int records)
{
    // Only the outer blocks and STMTTRN get closing tags; the fields inside end at their line
    // break, as the SGML form of OFX allows. The line breaks in the rows below are therefore part
    // of the format.
    QString t = QStringLiteral("OFXHEADER:100\nDATA:OFXSGML\n\n<OFX><CURDEF>KES\n<BANKTRANLIST>\n");
    // Odd records are payments out and even ones money in. For i = 1 the row holds the date
    // 20240202, the amount -101.50 and the id FT1. The id follows i, so no two rows of a file
    // share one, even where dates and amounts repeat.
    for (int i = 0; i < records; ++i)
        t += QStringLiteral("<STMTTRN>\n<TRNTYPE>OTHER\n<DTPOSTED>2024%1\n<TRNAMT>%2%3.50\n<FITID>FT%4\n"
                            "<NAME>%5\n<MEMO>Statement line %4\n</STMTTRN>\n")
                 .arg(QStringLiteral("%1%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')))
                 .arg(i % 2 ? QStringLiteral("-") : QString())
                 .arg(100 + i % 9000)
                 .arg(i)
                 .arg(i % 2 ? QStringLiteral("KPLC Prepaid") : QStringLiteral("Jane Wanjiku"));
    return t + QStringLiteral("</BANKTRANLIST></OFX>\n");
}

QString jsonFile(int records)
{
    // The export groups records by kind, so customers and items are gathered apart while i
    // alternates between them, and joined at the end. 1,000 records make 500 of each.
    QStringList customers;
    QStringList items;
    for (int i = 0; i < records; ++i) {
        if (i % 2)
            items << QStringLiteral("{\"Name\":\"Maize flour 2kg lot %1\",\"UnitPrice\":180,\"PurchaseCost\":150,"
                                    "\"QtyOnHand\":%2}")
                         .arg(i)
                         .arg(i % 50);
        else
            customers << QStringLiteral("{\"DisplayName\":\"Customer %1\",\"PrimaryPhone\":{\"FreeFormNumber\":\"0722 %1\"},"
                                        "\"PrimaryEmailAddr\":{\"Address\":\"c%1@example.com\"}}")
                             .arg(i);
    }
    // Joining puts commas only between objects, since JSON allows none after the last; with no
    // records both arrays are simply empty. The two-argument arg fills both markers in one pass
    // and does not search the long inserted text for further markers.
    return QStringLiteral("{\"QueryResponse\":{\"Customer\":[%1],\"Item\":[%2]}}")
        .arg(customers.join(QLatin1Char(',')), items.join(QLatin1Char(',')));
}

QString csvFile(int records)
{
    QString t = QStringLiteral("Transaction Type,Date,Num,Name,Memo/Description,Amount,Open Balance\n");
    // The name and the amount hold commas inside quotes, so splitting at every comma would shift
    // the columns. The last three digits run from 100 to 999, which keeps the thousands group
    // whole: i = 5 gives "1,105.00". Num stays empty, and rows end in CR LF while the heading ends
    // in LF alone.
    for (int i = 0; i < records; ++i)
        t += QStringLiteral("%1,%2,,\"Customer %3, Ltd\",Rice and sugar,\"1,%4.00\",0.00\r\n")
                 .arg(i % 2 ? QStringLiteral("Invoice") : QStringLiteral("Sales Receipt"), dayImportText(i))
                 .arg(i)
                 .arg(100 + i % 900);
    return t;
}

QString spreadsheetFile(int records)
{
    QString t = QStringLiteral("<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                               "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"Customers\">"
                               "<Table><Row><Cell><Data ss:Type=\"String\">Customer</Data></Cell><Cell><Data "
                               "ss:Type=\"String\">Phone</Data></Cell><Cell><Data ss:Type=\"String\">Email</Data></Cell>"
                               "</Row>\n");
    // The third cell states its column through ss:Index, which counts from 1. It is the column the
    // cell would have anyway, so the e-mail stays under its heading whether the position is
    // counted or read.
    for (int i = 0; i < records; ++i)
        t += QStringLiteral("<Row><Cell><Data ss:Type=\"String\">Customer %1</Data></Cell><Cell><Data "
                            "ss:Type=\"String\">0722 %1</Data></Cell><Cell ss:Index=\"3\"><Data "
                            "ss:Type=\"String\">c%1@example.com</Data></Cell></Row>\n")
                 .arg(i);
    return t + QStringLiteral("</Table></Worksheet></Workbook>\n");
}

QString htmlFile(int records)
{
    QString t = QStringLiteral("<html><body><table><tr><th>Product/Service</th><th>SKU</th><th>Sales Price</th>"
                               "<th>Cost</th><th>Quantity On Hand</th></tr>\n");
    // The cells carry what a plain text split would get wrong: an escaped ampersand, a
    // non-breaking space before the price and a bold tag around the quantity.
    for (int i = 0; i < records; ++i)
        t += QStringLiteral("<tr><td>Maize flour &amp; lot %1</td><td>SKU-%1</td><td>&nbsp;180</td><td>150</td>"
                            "<td><b>%2</b></td></tr>\n")
                 .arg(i)
                 .arg(i % 50);
    return t + QStringLiteral("</table></body></html>\n");
}

struct Format
{
    const char* name;
    // The ending of a name with small- or large- put before it; the extension is kept, so the HTML
    // table is read from an .xls file.
    const char* file;
    std::function<QString(int)> make;
};

// The path is handed over afresh on every call, so opening and reading the file is part of the
// time, not just the parsing.
double msPerRead(const QString& path, int calls)
{
    qsizetype records = 0;
    const double us = medianUsPerCall(1, calls, [&] {
        // The formats fill different lists of the batch, hence the sum over five of them.
        const QuickBooksImportBatch b = QuickBooksImporter::parseFiles({path}, QStringLiteral("KES"), QStringLiteral("1010"));
        records += b.customers.size() + b.inventoryItems.size() + b.documents.size() + b.expenseBills.size()
            + b.journalEntries.size();
    });
    // An empty result is reported on stderr only; the time is still returned and the run goes on.
    if (records == 0)
        std::fprintf(stderr, "%s gave no records\n", qPrintable(path));
    return us / 1000.0;
}

} // namespace

int zuvenika_bench_import_text_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The directory and the files in it are removed when this object goes out of scope, also on
    // the early return below.
    QTemporaryDir dir;
    const std::vector<Format> formats = {{"IIF", "books.iif", iifFile},        {"OFX", "bank.ofx", ofxFile},
                                         {"JSON", "export.json", jsonFile},    {"CSV", "transactions.csv", csvFile},
                                         {"SpreadsheetML", "book.xml", spreadsheetFile}, {"HTML", "items.xls", htmlFile}};
    double worst = 0;
    for (const Format& f : formats) {
        const QString small = dir.filePath(QStringLiteral("small-") + QLatin1String(f.file));
        const QString large = dir.filePath(QStringLiteral("large-") + QLatin1String(f.file));
        // Both files are written before any timing, so making the text costs the figures nothing.
        // QFile closes at the end of each pass, which flushes the data before the readers open the
        // path.
        for (const auto& [path, n] : {std::pair{small, 1000}, std::pair{large, 100000}}) {
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(f.make(n).toUtf8()) < 0)
                return 1;
        }
        msPerRead(small, 3); // warm-up
        std::vector<double> s;
        std::vector<double> l;
        // Small and large take turns, so a change in the machine's speed touches both. The small
        // file is read ten times a round because one read is short; both results are per read.
        for (int round = 0; round < 3; ++round) {
            s.push_back(msPerRead(small, 10));
            l.push_back(msPerRead(large, 1));
        }
        // The large file has 100 times the records, so a steady time per record gives about 100.
        // With 2 ms and 240 ms the ratio is 120, or 1.2 times the cost per record; quadratic work
        // would head towards 10,000.
        const double ratio = medianOf(l) / medianOf(s);
        std::printf("%s: 1,000 records %.2f ms, 100,000 records %.1f ms, ratio %.1f\n", f.name, medianOf(s),
                    medianOf(l), ratio);
        worst = std::max(worst, ratio);
    }
    // The slowest-growing format decides the figure, so good ones cannot hide it. The target is
    // only printed: the exit code is 0 whatever the ratio.
    std::printf("ratio import_text_100000_vs_1000 = %.1f (target <= 150)\n", worst);
    return 0;
}

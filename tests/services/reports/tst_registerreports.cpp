// The X-report and the Z-report: the live reading, the preview of the next closure and the reprint
// of a sealed one; their identity, tiles, tender and drawer schedules (whose lines add up to the
// expected cash), the grand totalizer, the staff table, the ledger of sealed closures and the
// notes; and a seeded day read back from the PDF, its pages kept as images to look at.
#include "OutputReaders.h"
#include "RegisterShop.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "services/reports/TypesetReportEngine.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using test::RegisterSeed;
using test::RegisterShop;

namespace {

TypesetDocument registerReport(RegisterShop& s, ReportKind kind, double countedCash = -1,
                               const QString& zReportId = QString())
{
    ReportFilterParams request;
    request.kind = kind;
    request.countedCash = countedCash;
    request.zReportId = zReportId;
    return TypesetReportEngine::buildReport(&s.store(), request);
}

// The row of the table whose first cell is the text; an empty row when there is none.
ReportTableRow rowNamed(const ReportTable& table, const QString& first)
{
    for (const ReportTableRow& row : table.rows)
        if (!row.cells.isEmpty() && row.cells.first() == first)
            return row;
    return ReportTableRow();
}

QString lastCellOf(const ReportTable& table, const QString& first)
{
    return rowNamed(table, first).cells.value(2);
}

// A bare or currency figure back as a number: "(1,250.00)" is -1250.
double figureOf(QString text)
{
    text.remove(QStringLiteral("KES")).remove(u',');
    text = text.trimmed();
    const bool negative = text.startsWith(u'(');
    text.remove(u'(').remove(u')');
    return (negative ? -1 : 1) * text.toDouble();
}

QStringList firstCells(const ReportTable& table)
{
    QStringList cells;
    for (const ReportTableRow& row : table.rows)
        cells << row.cells.value(0);
    return cells;
}

QString bare(double amount)
{
    return moneyText(amount, {.bracketNegative = true});
}

QString kes(double amount)
{
    return moneyText(amount, {.currency = QStringLiteral("KES"), .bracketNegative = true});
}

// Three closures sealed on the days before, then a day of sales of every tender, a cash refund,
// money on account and drawer movements.
void seedRegisterDay(RegisterShop& s)
{
    s.seal(18000, "2026-03-06T18:00:00Z", "Brian Otieno");
    s.seal(21500, "2026-03-07T18:00:00Z", "Brian Otieno", -40);
    s.seal(19250.75, "2026-03-09T18:30:00Z", "Jane Muthoni", 15);
    s.setFloat(5000);
    s.doc("receipt", "RCP-0101", "paid", 1250.50, "Cash");
    s.doc("receipt", "RCP-0102", "paid", 3400, "M-Pesa");
    s.doc("receipt", "RCP-0103", "paid", 2100, "Visa Card");
    s.doc("invoice", "INV-0040", "paid", 5600, "Bank Transfer");
    s.doc("receipt", "RCP-0104", "paid", 1800, "Split",
          R"({"split_tenders":[{"method":"Cash","amount":800},{"method":"M-Pesa","amount":1000}]})");
    s.doc("credit_note", "CN-0007", "paid", 300, "Cash", R"({"refund_method":"Cash"})");
    s.doc("receipt", "RCP-0105", "paid", 2000, "Cash", R"({"is_debt_repayment":true})");
    s.movement(CashDrawerMovement::kCashIn, 1000);
    s.movement(CashDrawerMovement::kPettyCash, 450);
}

} // namespace

class TstRegisterReports : public QObject
{
    Q_OBJECT

private slots:
    // An X-report of a period without sales: every share 0.0%, the total 100.0%, no range, the
    // chart from the tiles, and the staff table's idle row.
    void xReportWithoutSales()
    {
        RegisterShop s;
        QVERIFY(s.open());
        const TypesetDocument d = registerReport(s, ReportKind::XReport);
        QCOMPARE(d.reference, QStringLiteral("REG-X"));
        QCOMPARE(d.badgeText, QStringLiteral("NON-RESETTING LIVE X-READING"));
        QCOMPARE(d.title, QStringLiteral("Register X-Report (Mid-Day Live Reading)"));
        QCOMPARE(d.subtitle, QStringLiteral("Interim audit snapshot of current open register period — counters "
                                            "remain open and unreset."));
        QCOMPARE(d.periodText, QStringLiteral("10 Mar 2026, 00:00  →  10 Mar 2026, 14:05"));
        QCOMPARE(d.preparerCaption, QStringLiteral("Prepared & Verified By"));
        QCOMPARE(d.tables.size(), 3);

        const ReportTable& tenders = d.tables.at(0);
        QCOMPARE(tenders.section, QStringLiteral("§ 1"));
        QCOMPARE(tenders.columns.at(2).title, QStringLiteral("Collected Amount (KES)"));
        QCOMPARE(firstCells(tenders), (QStringList{"Cash (Physical Notes & Coins)", "M-Pesa / Mobile Money",
                                                   "Debit / Credit Card (POS PDQ)", "Bank Transfer / EFT / Cheque",
                                                   "Total Settled Tender Receipts"}));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tenders.rows.at(i).cells.mid(1), (QStringList{"0.0%", "0.00"}));
        QCOMPARE(tenders.rows.at(4).cells.mid(1), (QStringList{"100.0%", "KES 0.00"}));
        QCOMPARE(tenders.rows.at(4).style, ReportRowStyle::GrandTotal);

        const ReportTable& drawer = d.tables.at(1);
        QCOMPARE(drawer.title, QStringLiteral("Cash Drawer Accountability & Register Control Summary"));
        QCOMPARE(rowNamed(drawer, "Receipt / Document Sequence Range").cells,
                 (QStringList{"Receipt / Document Sequence Range", "—", "0 docs"}));
        QCOMPARE(rowNamed(drawer, "Add: Cash Sales Rung Up").cells.value(1), QStringLiteral("0 total tx"));

        QCOMPARE(d.tables.at(2).rows.size(), 1);
        QCOMPARE(d.tables.at(2).rows.first().cells,
                 (QStringList{"No staff check-ins recorded yet today", "—", "—", "Idle"}));

        QCOMPARE(d.tiles.size(), 4);
        QCOMPARE(d.tiles.first().note, QStringLiteral("0 settled receipts/invoices"));
        QVERIFY(d.tiles.first().positive);
        // No tender above zero: the chart falls back to the four tiles.
        QCOMPARE(d.chartSlices.size(), 4);
        QCOMPARE(d.chartSlices.first().label, QStringLiteral("GROSS SALES COLLECTED"));
        QCOMPARE(d.notes, QStringList{"Note: An X-Report is an informational reading only. It does NOT close the "
                                      "fiscal day or advance the Z-counter."});
    }

    // The tenders of a day with sales: shares of the gross, the range of document numbers, the
    // chart from the tender rows above zero.
    void xReportOfADay()
    {
        RegisterShop s;
        QVERIFY(s.open());
        s.doc("receipt", "RCP-0001", "paid", 750, "Cash");
        s.doc("receipt", "RCP-0002", "paid", 250, "M-Pesa");
        QVERIFY(s.allSaved());
        const TypesetDocument d = registerReport(s, ReportKind::XReport);
        const ReportTable& tenders = d.tables.at(0);
        QCOMPARE(tenders.rows.at(0).cells.mid(1), (QStringList{"75.0%", "750.00"}));
        QCOMPARE(tenders.rows.at(1).cells.mid(1), (QStringList{"25.0%", "250.00"}));
        QCOMPARE(tenders.rows.at(4).cells.value(2), QStringLiteral("KES 1,000.00"));
        QCOMPARE(rowNamed(d.tables.at(1), "Receipt / Document Sequence Range").cells.mid(1),
                 (QStringList{"RCP-0001 → RCP-0002", "2 docs"}));
        QCOMPARE(d.chartSlices.size(), 2);
        QCOMPARE(d.chartSlices.at(1).amountText, QStringLiteral("250.00"));
        QCOMPARE(d.tiles.at(3).valueText, QStringLiteral("KES 750.00"));
    }

    // The preview of the next closure: its number everywhere, the count as the reports page sends
    // it (-1: counted is expected), the closer in the sign-off, the first closure's prior "Initial".
    void zPreview()
    {
        RegisterShop s;
        QVERIFY(s.open());
        s.setFloat(100);
        s.doc("receipt", "RCP-0001", "paid", 400, "Cash");
        QVERIFY(s.allSaved());
        const TypesetDocument d = registerReport(s, ReportKind::ZReport);
        QCOMPARE(d.reference, QStringLiteral("Z-0001"));
        QCOMPARE(d.badgeText, QStringLiteral("PREVIEW  ·  UPCOMING Z-0001 CLOSURE"));
        QCOMPARE(d.title, QStringLiteral("Official Z-Report — End-of-Day Register Closure (Z-0001)"));
        QCOMPARE(d.preparerCaption, QStringLiteral("Cashier / Operator Sign-Off"));
        QCOMPARE(d.preparerName, QStringLiteral("Amina Wanjiru"));
        QCOMPARE(d.reviewerCaption, QStringLiteral("Store Manager / Auditor Sign-Off"));
        // No closure sealed yet: no ledger.
        QCOMPARE(d.tables.size(), 2);
        const ReportTable& drawer = d.tables.at(1);
        QCOMPARE(drawer.title, QStringLiteral("Cash Drawer Count & Cumulative Fiscal Grand Totalizer"));
        QCOMPARE(lastCellOf(drawer, "Actual Physical Cash Counted"), QStringLiteral("KES 500.00"));
        QCOMPARE(rowNamed(drawer, "Cash Variance — Over / (Short)").cells.mid(1),
                 (QStringList{"Balanced Exact", "KES 0.00"}));
        QCOMPARE(rowNamed(drawer, "Opening Cumulative Grand Total (Prior Z)").cells.mid(1),
                 (QStringList{"Initial", "0.00"}));
        QCOMPARE(rowNamed(drawer, "Add: Period Gross Sales (Z-0001)").cells.mid(1),
                 (QStringList{"RCP-0001 .. RCP-0001", "400.00"}));
        QCOMPARE(rowNamed(drawer, "Closing Cumulative Grand Totalizer (GT)").cells.value(2),
                 QStringLiteral("KES 400.00"));
        QCOMPARE(d.notes, QStringList{"Fiscal Certification: Sequential Z-Reports form an immutable audit trail of "
                                      "daily register closures and cumulative Grand Totals."});
    }

    void varianceStatus_data()
    {
        QTest::addColumn<double>("counted");
        QTest::addColumn<QString>("status");
        QTest::newRow("-0.005") << 99.995 << "Balanced Exact";
        QTest::newRow("+0.01") << 100.01 << "Cash OVER";
        QTest::newRow("-0.01") << 99.99 << "Cash SHORT";
        QTest::newRow("nothing counted") << 0.0 << "Cash SHORT";
    }
    void varianceStatus()
    {
        QFETCH(double, counted);
        QFETCH(QString, status);
        RegisterShop s;
        QVERIFY(s.open());
        s.setFloat(100);
        QVERIFY(s.allSaved());
        const TypesetDocument d = registerReport(s, ReportKind::ZReport, counted);
        QCOMPARE(rowNamed(d.tables.at(1), "Cash Variance — Over / (Short)").cells.value(1), status);
    }

    // The closure after the sixth names the sixth as its prior; its ledger lists the sealed
    // closures newest first, at most twelve.
    void priorClosureAndLedger_data()
    {
        QTest::addColumn<int>("sealed");
        QTest::addColumn<int>("renumberTo"); // the newest closure's sequence, 0 to keep it
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("prior");
        QTest::addColumn<QStringList>("ledger"); // its first and last closure, and its length
        QTest::newRow("sequence 7") << 1 << 6 << "Z-0007" << "Z-0006" << QStringList{"Z-0006", "Z-0006", "1"};
        QTest::newRow("fifteen sealed") << 15 << 0 << "Z-0016" << "Z-0015" << QStringList{"Z-0015", "Z-0004", "12"};
    }
    void priorClosureAndLedger()
    {
        QFETCH(int, sealed);
        QFETCH(int, renumberTo);
        QFETCH(QString, number);
        QFETCH(QString, prior);
        QFETCH(QStringList, ledger);
        RegisterShop s;
        QVERIFY(s.open());
        for (int i = 0; i < sealed; ++i)
            s.seal(1000 + i, QDateTime(QDate(2026, 2, 20), QTime(18, 0), Qt::UTC).addDays(i).toString(Qt::ISODate),
                   QStringLiteral("Closer %1").arg(i + 1), i % 3 - 1);
        if (renumberTo > 0)
            QVERIFY(s.renumberNewestClosure(renumberTo));
        QVERIFY(s.allSaved());
        const TypesetDocument d = registerReport(s, ReportKind::ZReport);
        QCOMPARE(d.reference, number);
        QCOMPARE(rowNamed(d.tables.at(1), "Opening Cumulative Grand Total (Prior Z)").cells.value(1), prior);
        QCOMPARE(d.tables.size(), 3);
        const ReportTable& list = d.tables.at(2);
        QCOMPARE(list.title, QStringLiteral("Recent Sealed Z-Closures Ledger"));
        QCOMPARE(list.rows.size(), ledger.at(2).toInt());
        QCOMPARE(list.rows.first().cells.value(0), ledger.at(0));
        QCOMPARE(list.rows.last().cells.value(0), ledger.at(1));
        const ZReportRecord newest = s.store().getZReports(RegisterShop::kTenant).front();
        QCOMPARE(list.rows.first().cells,
                 (QStringList{newest.z_number,
                              TypesetReportEngine::formatIsoTimestamp(newest.period_end, "dd MMM yyyy HH:mm"),
                              newest.closed_by, bare(newest.gross_sales), bare(newest.variance_cash),
                              bare(newest.new_grand_total)}));
    }

    // A sealed closure reprints as it was stored: its closer signs, its figures stand, no ledger;
    // an id that names no closure gives the preview.
    void sealedReprint()
    {
        RegisterShop s;
        QVERIFY(s.open());
        const ZReportRecord first = s.seal(18000, "2026-03-06T18:00:00Z", "Brian Otieno", -40);
        s.seal(21500, "2026-03-07T18:00:00Z", "Jane Muthoni");
        // Today's sales belong to the open period, not to the sealed one.
        s.doc("receipt", "RCP-0001", "paid", 999);
        QVERIFY(s.allSaved());
        const QString id = s.store().getZReports(RegisterShop::kTenant).back().id;
        const TypesetDocument d = registerReport(s, ReportKind::ZReport, 5, id);
        QCOMPARE(d.reference, QStringLiteral("Z-0001"));
        QCOMPARE(d.badgeText, QStringLiteral("SEALED FISCAL Z-CLOSURE  ·  Z-0001"));
        QCOMPARE(d.preparerName, QStringLiteral("Brian Otieno"));
        QCOMPARE(d.tables.size(), 2);
        QCOMPARE(d.tiles.first().valueText, QStringLiteral("KES 18,000.00"));
        QCOMPARE(d.periodText, QStringLiteral("05 Mar 2026, 21:00  →  06 Mar 2026, 21:00"));
        const ReportTable& drawer = d.tables.at(1);
        QCOMPARE(lastCellOf(drawer, "Actual Physical Cash Counted"), kes(first.counted_cash));
        QCOMPARE(rowNamed(drawer, "Cash Variance — Over / (Short)").cells.mid(1),
                 (QStringList{"Cash SHORT", "KES (40.00)"}));
        QCOMPARE(lastCellOf(drawer, "Closing Cumulative Grand Totalizer (GT)"), QStringLiteral("KES 18,000.00"));

        const TypesetDocument unknown = registerReport(s, ReportKind::ZReport, -1, "no-such-closure");
        QCOMPARE(unknown.reference, QStringLiteral("Z-0003"));
        QCOMPARE(unknown.tiles.first().valueText, QStringLiteral("KES 999.00"));
        QCOMPARE(unknown.tables.size(), 3);
    }

    // A shift still open from yesterday is on duty today; one that ended yesterday is gone.
    void staffTable()
    {
        RegisterShop s;
        QVERIFY(s.open());
        s.shift("Peter Kamau", "2026-03-10T05:30:00Z", "2026-03-10T09:45:00Z"); // today 08:30 to 12:45
        s.shift("Grace Akinyi", "2026-03-09T16:00:00Z", "");                   // yesterday 19:00, still on
        s.shift("Otieno Were", "2026-03-09T06:00:00Z", "2026-03-09T14:00:00Z"); // yesterday, ended
        QVERIFY(s.allSaved());
        const TypesetDocument d = registerReport(s, ReportKind::XReport);
        const ReportTable& staff = d.tables.at(2);
        QCOMPARE(staff.title, QStringLiteral("Today's Staff Check-In & Shift Status"));
        QCOMPARE(staff.rows.size(), 2);
        QCOMPARE(staff.rows.at(0).cells, (QStringList{"Peter Kamau", "10 Mar 08:30", "10 Mar 12:45", "Checked Out"}));
        QCOMPARE(staff.rows.at(1).cells, (QStringList{"Grace Akinyi", "09 Mar 19:00", "ON ACTIVE SHIFT", "On Duty"}));
    }

    // The drawer schedule adds up to the expected cash: float, cash sales and the net of the
    // drawer's other movements, refunds and cash on account; also when the expected cash is floored
    // at 0, and for a sealed closure. The reversals stand as a memo beside the grand totalizer.
    void drawerLinesAddUp_data()
    {
        QTest::addColumn<RegisterSeed>("seed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sealed");
        QTest::addColumn<double>("expected");
        QTest::newRow("X, a day of every movement") << RegisterSeed(seedRegisterDay) << 0 << false << 9300.50;
        QTest::newRow("Z preview, a day of every movement") << RegisterSeed(seedRegisterDay) << 2 << false << 9300.50;
        QTest::newRow("Z preview, floored at 0") << RegisterSeed([](RegisterShop& s) {
            s.setFloat(200);
            s.doc("receipt", "RCP-0001", "paid", 300, "Cash");
            s.movement(CashDrawerMovement::kSafeDrop, 2000);
        }) << 2 << false << 0.0;
        QTest::newRow("sealed Z") << RegisterSeed([](RegisterShop& s) {
            s.setFloat(500);
            s.doc("receipt", "RCP-0001", "paid", 1200, "Cash");
            s.doc("credit_note", "CN-0001", "paid", 100, "Cash", R"({"refund_method":"Cash"})");
            s.movement(CashDrawerMovement::kCashIn, 300);
            ZReportRecord z = TypesetReportEngine::computeLiveRegisterState(&s.store(), 1890, "Jane", "");
            s.store().saveZReport(z, false);
        }) << 2 << true << 1900.0;
    }
    void drawerLinesAddUp()
    {
        QFETCH(RegisterSeed, seed);
        QFETCH(int, kind);
        QFETCH(bool, sealed);
        QFETCH(double, expected);
        RegisterShop s;
        QVERIFY(s.open());
        seed(s);
        QVERIFY(s.allSaved());
        const std::vector<ZReportRecord> closures = s.store().getZReports(RegisterShop::kTenant);
        const TypesetDocument d =
            registerReport(s, ReportKind(kind), -1, sealed ? closures.front().id : QString());
        const ReportTable& drawer = d.tables.at(1);
        QCOMPARE(firstCells(drawer).mid(0, 5),
                 (QStringList{"Cash Drawer Reconciliation", "Opening Till Float", "Add: Cash Sales Rung Up",
                              "Drawer Movements, Refunds & Cash on Account (Net)", "Expected Cash in Drawer"}));
        const ReportTableRow net = drawer.rows.at(3);
        QCOMPARE(net.cells.value(1), QStringLiteral("Pay-ins − payouts − refunds + cash on account − back-office cash paid"));
        QCOMPARE(net.style, ReportRowStyle::Normal);
        QCOMPARE(net.indent, 16);
        const double sum = figureOf(drawer.rows.at(1).cells.value(2)) + figureOf(drawer.rows.at(2).cells.value(2))
            + figureOf(net.cells.value(2));
        QCOMPARE(figureOf(drawer.rows.at(4).cells.value(2)), expected);
        QVERIFY2(qAbs(sum - expected) < 0.005, qPrintable(QString::number(sum, 'f', 2)));
        if (kind == 0)
            return;
        const ZReportRecord z = sealed ? closures.front()
                                       : TypesetReportEngine::computeLiveRegisterState(&s.store(), -1, "", "");
        QCOMPARE(rowNamed(drawer, "Memo: Credit Notes / Voided Reversals (not deducted)").cells.mid(1),
                 (QStringList{"Audit Memo", bare(z.refunds_total)}));
        QVERIFY(rowNamed(drawer, "Less: Credit Notes / Voided Reversals").cells.isEmpty());
        // The totalizer is cumulative gross sales: prior plus this period, the reversals not taken off.
        QCOMPARE(figureOf(lastCellOf(drawer, "Closing Cumulative Grand Totalizer (GT)")),
                 figureOf(lastCellOf(drawer, "Opening Cumulative Grand Total (Prior Z)"))
                     + figureOf(lastCellOf(drawer, QStringLiteral("Add: Period Gross Sales (") + z.z_number + u')')));
    }

    // The taxable sales of a reading are the nets of the settled sales' lines that carry tax: an
    // untaxed service (a wash, a lab test) beside a taxed item is no taxable sale, nor is an
    // invoice still unpaid; a document stored without its lines counts whole when it charged tax.
    void taxableSalesAreTheTaxedLines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<double>>("rates"); // a line of 1,000 net at each rate, on one receipt
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("taxable");
        QTest::newRow("X: a taxed item and an untaxed service") << 0 << QList<double>{16, 0} << "paid" << 1000.0;
        QTest::newRow("Z: two taxed items and an untaxed one") << 2 << QList<double>{16, 0, 8} << "paid" << 2000.0;
        QTest::newRow("Z: services only") << 2 << QList<double>{0, 0} << "paid" << 0.0;
        QTest::newRow("Z: an invoice not yet paid") << 2 << QList<double>{16} << "unpaid" << 0.0;
    }
    void taxableSalesAreTheTaxedLines()
    {
        QFETCH(int, kind);
        QFETCH(QList<double>, rates);
        QFETCH(QString, status);
        QFETCH(double, taxable);
        RegisterShop s;
        QVERIFY(s.open());
        FinancialDocument d;
        d.doc_type = status == QLatin1String("paid") ? QStringLiteral("receipt") : QStringLiteral("invoice");
        d.doc_number = QStringLiteral("DOC-0001");
        d.status = status;
        d.payment_method = QStringLiteral("Cash");
        for (double rate : rates) {
            DocumentLineItem line;
            line.name = QStringLiteral("Line at %1 %").arg(rate);
            line.quantity = 1;
            line.unit_price = 1000;
            line.tax_rate = rate;
            d.line_items << line;
            d.subtotal += 1000;
            d.tax_total += 10 * rate;
        }
        d.grand_total = d.subtotal + d.tax_total;
        s.save(d);
        // A sale stored without its lines, with its tax: 500 net.
        s.doc("receipt", "RCP-0002", "paid", 600);
        QVERIFY(s.allSaved());
        const TypesetDocument report = registerReport(s, ReportKind(kind));
        const auto tile = std::find_if(report.tiles.cbegin(), report.tiles.cend(), [](const ReportSummaryTile& t) {
            return t.caption == QLatin1String("NET TAXABLE SALES");
        });
        QVERIFY(tile != report.tiles.cend());
        QCOMPARE(tile->valueText, kes(taxable + 500));
    }

    // A document whose time does not read is left out, and the reading says how many were.
    void unreadableTimesNoted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("X") << 0;
        QTest::newRow("Z") << 2;
    }
    void unreadableTimesNoted()
    {
        QFETCH(int, kind);
        RegisterShop s;
        QVERIFY(s.open());
        s.doc("receipt", "RCP-0001", "paid", 500, "Cash", QString(), "10/03/2026 09:15");
        s.doc("receipt", "RCP-0002", "paid", 80);
        QVERIFY(s.allSaved());
        const TypesetDocument d = registerReport(s, ReportKind(kind));
        QCOMPARE(d.notes.size(), 2);
        QCOMPARE(d.notes.at(1),
                 QStringLiteral("1 document(s) with an unreadable time were left out of this register period."));
        QCOMPARE(d.tiles.first().valueText, QStringLiteral("KES 80.00"));
    }

    // A seeded day as PDF, read back: the Z number, the four tenders, the expected and counted
    // cash, the variance and the closing grand total as the record holds them. Sealed as
    // previewed, the closure reprints the same schedules. The pages of the X-report, the Z
    // preview and the sealed reprint are kept as images (ZUVENIKA_SHOTS_OUT).
    void seededDayReadsBackFromThePdf()
    {
        RegisterShop s;
        QVERIFY(s.open());
        seedRegisterDay(s);
        s.shift("Grace Akinyi", "2026-03-10T05:00:00Z", "");
        QVERIFY(s.allSaved());
        QTemporaryDir dir;
        const double counted = 9280.50;
        const ZReportRecord z = TypesetReportEngine::computeLiveRegisterState(&s.store(), counted, "", "");
        QCOMPARE(z.z_number, QStringLiteral("Z-0004"));
        QCOMPARE(z.expected_cash, 9300.50);

        const TypesetDocument x = registerReport(s, ReportKind::XReport);
        const TypesetDocument preview = registerReport(s, ReportKind::ZReport, counted);
        // The closure sealed as previewed reprints the preview's schedules.
        ZReportRecord sealing = z;
        QVERIFY(s.store().saveZReport(sealing, false));
        const TypesetDocument reprint = registerReport(s, ReportKind::ZReport, -1, sealing.id);
        QCOMPARE(reprint.reference, QStringLiteral("Z-0004"));
        for (int t = 0; t < 2; ++t)
            for (int r = 0; r < preview.tables.at(t).rows.size(); ++r)
                QCOMPARE(reprint.tables.at(t).rows.at(r).cells, preview.tables.at(t).rows.at(r).cells);
        QCOMPARE(reprint.tables.size(), 2);
        const QList<std::pair<QString, TypesetDocument>> reports{
            {"register-x-report", x}, {"register-z-preview", preview}, {"register-z-sealed", reprint}};
        for (const auto& [name, report] : reports) {
            const QString pdf = dir.filePath(name + ".pdf");
            QVERIFY(TypesetReportEngine::exportPdf(pdf, report));
            QCOMPARE(test::pdfPages(pdf), report.pageCount);
            const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
            for (int page = 1; !out.isEmpty() && page <= report.pageCount; ++page) {
                QDir().mkpath(out);
                QVERIFY(test::pdfPageImage(pdf, page, 110).save(QDir(out).filePath(
                    QStringLiteral("%1-page%2.png").arg(name).arg(page))));
            }
        }

        const QString zText = test::pdfText(dir.filePath("register-z-preview.pdf"));
        QStringList wanted{"Z-0004",
                           bare(z.cash_sales),
                           bare(z.mpesa_sales),
                           bare(z.card_sales),
                           bare(z.bank_sales),
                           kes(z.expected_cash),
                           kes(z.counted_cash),
                           "Cash SHORT",
                           kes(z.variance_cash),
                           kes(z.new_grand_total)};
        QCOMPARE(bare(z.cash_sales), QStringLiteral("2,050.50"));
        QCOMPARE(kes(z.variance_cash), QStringLiteral("KES (20.00)"));
        QCOMPARE(kes(z.new_grand_total), QStringLiteral("KES 72,901.25"));
        for (const QString& w : wanted)
            QVERIFY2(zText.contains(w), qPrintable(w + " missing from: " + zText));

        const QString xText = test::pdfText(dir.filePath("register-x-report.pdf"));
        for (const QString& w : {QStringLiteral("REG-X"), bare(z.cash_sales), bare(z.mpesa_sales), bare(z.card_sales),
                                 bare(z.bank_sales), kes(z.expected_cash), QStringLiteral("Grace Akinyi")})
            QVERIFY2(xText.contains(w), qPrintable(w + " missing from: " + xText));
    }
};

ZUVENIKA_TEST_MAIN(TstRegisterReports)
#include "tst_registerreports.moc"

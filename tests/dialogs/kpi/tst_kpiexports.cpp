// The KPI detail exports: each mode's CSV columns, quoting and the formula guard, only the rows a
// search leaves (the PDF's tiles keep the whole figures), the proposed names, the landscape PDF
// read back with poppler, and the files that cannot be written (an earlier file stays whole).
#include "KpiFixture.h"
#include "OutputReaders.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Invoices awaiting payment whose customers' names a spreadsheet would misread, newest first.
void awkwardCustomers(KpiFixture& f)
{
    const QStringList names{"=SUM(A1)", "@x", "-1+2", "+4", "-1,234.50", "Acme \"Best\" Ltd", "Line\rBreak", "   "};
    for (int i = 0; i < names.size(); ++i)
        f.doc(QStringLiteral("INV-%1").arg(i + 1), "invoice", i % 2 ? "draft" : "sent", i == 0 ? 1500 : 100,
              [&](FinancialDocument& d) {
                  d.customer_name = names.at(i);
                  d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(8, 0).addSecs(-60 * i));
              });
}

} // namespace

class TstKpiExports : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString exportCsvOf(KpiFixture& f, const QString& name, QString* proposed = nullptr)
    {
        const QString path = dir.filePath(name);
        answerSave(path, proposed);
        f.clearToasts();
        f.dialog().exportCsv();
        return path;
    }
    QString exportPdfOf(KpiFixture& f, const QString& name, QString* proposed = nullptr)
    {
        const QString path = dir.filePath(name);
        answerSave(path, proposed);
        f.clearToasts();
        f.dialog().exportPdfReport();
        return path;
    }

private slots:
    // The unpaid list as CSV: amounts of 1,000 or more quoted, quotes doubled, a field of blanks
    // empty, formulas disarmed while signed numbers stay, a carriage return kept inside quotes.
    void unpaidCsv()
    {
        KpiFixture f;
        QVERIFY(f.open());
        awkwardCustomers(f);
        f.show(KpiDetailDialog::UnpaidInvoices);
        QString proposed;
        const QString path = exportCsvOf(f, "unpaid.csv", &proposed);
        QCOMPARE(proposed, QStringLiteral("unpaid_invoices_breakdown_20260310.csv"));
        QCOMPARE(f.toasts(), (QStringList{"CSV exported", path}));
        const QByteArray expected = "Date,Invoice #,Customer,Phone,Status,Tax,Amount Due\n"
                                    "10 Mar 2026,INV-1,'=SUM(A1),—,Sent,KES 206.90,\"KES 1,500.00\"\n"
                                    "10 Mar 2026,INV-2,'@x,—,Draft,KES 13.79,KES 100.00\n"
                                    "10 Mar 2026,INV-3,'-1+2,—,Sent,KES 13.79,KES 100.00\n"
                                    "10 Mar 2026,INV-4,+4,—,Draft,KES 13.79,KES 100.00\n"
                                    "10 Mar 2026,INV-5,\"-1,234.50\",—,Sent,KES 13.79,KES 100.00\n"
                                    "10 Mar 2026,INV-6,\"Acme \"\"Best\"\" Ltd\",—,Draft,KES 13.79,KES 100.00\n"
                                    "10 Mar 2026,INV-7,\"Line\rBreak\",—,Sent,KES 13.79,KES 100.00\n"
                                    "10 Mar 2026,INV-8,,—,Draft,KES 13.79,KES 100.00\n";
        QCOMPARE(fileBytes(path), expected);
    }

    // Each mode's header line and one row as written: the chips' texts (stock with its unit,
    // the type in capitals), the valuation with its profit column.
    void eachModesColumns_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("today") << int(KpiDetailDialog::TodaySales) << "today_s_sales_breakdown"
                               << QStringList{
                                      "Date & Time,Reference,Type,Customer,Payment,Tax,Total",
                                      "\"10 Mar, 08:30\",RCP-1,RECEIPT,Walk-in Customer,Cash,KES 16.00,KES 116.00"};
        QTest::newRow("tax") << int(KpiDetailDialog::TaxCollected) << "vat_tax_collected_breakdown"
                             << QStringList{
                                    "Date & Time,Reference,Type,Customer,Payment,Tax,Total",
                                    "\"10 Mar, 08:30\",RCP-1,RECEIPT,Walk-in Customer,Cash,KES 16.00,KES 116.00"};
        QTest::newRow("low stock") << int(KpiDetailDialog::LowStock) << "low_stock_reorder_breakdown"
                                   << QStringList{"Product,Code,In Stock,Alert Level,Shortfall,Buy Cost,Sell Price",
                                                  "Sugar,SUG-1,1 pcs,4 pcs,'+4 pcs,KES 60.00,KES 100.00"};
        QTest::newRow("valuation") << int(KpiDetailDialog::InventoryValuation) << "inventory_valuation_profit_margin"
                                   << QStringList{"Product,Code,In Stock,Buy Cost,Sell Price,Cost Value,Retail "
                                                  "Value,Est. Profit",
                                                  "Sugar,SUG-1,1 pcs,KES 60.00,KES 100.00,KES 60.00,KES 100.00,KES "
                                                  "40.00"};
    }
    void eachModesColumns()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("RCP-1", "receipt", "paid", 116);
        f.item("Sugar", 1, 4, 100, 60, [](InventoryItem& it) { it.sku = "SUG-1"; });
        f.show(KpiDetailDialog::Mode(mode));
        QString proposed;
        const QString path = exportCsvOf(f, "mode.csv", &proposed);
        QCOMPARE(proposed, title + "_20260310.csv");
        QCOMPARE(QString::fromUtf8(fileBytes(path)), lines.join(u'\n') + u'\n');
    }

    // With a search active both files hold only the rows shown; the PDF's tiles keep the whole
    // selection's figures. The PDF is A4 landscape and shows "&" and "<" as typed.
    void searchNarrowsTheRowsNotTheTiles()
    {
        KpiFixture f;
        QVERIFY(f.open("Mama & <Sons>"));
        f.doc("INV-1", "invoice", "sent", 1160, [](FinancialDocument& d) { d.customer_name = "Wanjiku Stores"; });
        f.doc("INV-2", "invoice", "draft", 580, [](FinancialDocument& d) {
            d.customer_name = "Otieno Hardware";
            d.created_at = KpiFixture::at(QDate(2026, 3, 9));
        });
        KpiDetailDialogTestAccess& a = f.show(KpiDetailDialog::UnpaidInvoices);
        a.search()->setText("otieno");

        const QString csv = exportCsvOf(f, "narrow.csv");
        QCOMPARE(QString::fromUtf8(fileBytes(csv)).split(u'\n', Qt::SkipEmptyParts).size(), 2);
        QVERIFY(QString::fromUtf8(fileBytes(csv)).contains("INV-2"));

        QString proposed;
        const QString pdf = exportPdfOf(f, "narrow.pdf", &proposed);
        QCOMPARE(proposed, QStringLiteral("unpaid_invoices_breakdown_20260310.pdf"));
        QCOMPARE(f.toasts(), (QStringList{"PDF report saved", pdf}));
        const QSizeF page = pdfPageSizePoints(pdf);
        QVERIFY2(qAbs(page.width() - 841.9) < 2 && qAbs(page.height() - 595.3) < 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("Mama & <Sons> — Unpaid Invoices Breakdown"), qPrintable(text));
        QVERIFY(
            text.contains("Open draft & sent customer invoices awaiting settlement · Generated 10 Mar 2026, 09:00"));
        QVERIFY(text.contains("KES 1,740.00")); // the balance of both invoices
        QVERIFY(text.contains("2 invoices"));
        QVERIFY(text.contains("INV-2"));
        QVERIFY(!text.contains("INV-1"));
        QVERIFY(!text.contains("Actions"));
    }

    void nothingToExport()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.show(KpiDetailDialog::UnpaidInvoices);
        f.dialog().exportCsv(); // no save dialog is asked for: none is answered
        QCOMPARE(f.toasts(), (QStringList{"Nothing to export", "There are no rows in this breakdown yet."}));
        QVERIFY(newestToastIsWarningOn(&f.dialog()));
        // The PDF needs no rows: an empty grid under the tiles.
        const QString pdf = exportPdfOf(f, "empty.pdf");
        QCOMPARE(f.toasts(), (QStringList{"PDF report saved", pdf}));
        QVERIFY(pdfText(pdf).contains("KES 0.00"));
    }

    // A file that cannot be written leaves the earlier one at the path whole and says so.
    void unwritablePath_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("title");
        QTest::newRow("csv") << false << "Export failed";
        QTest::newRow("pdf") << true << "File not saved";
    }
    void unwritablePath()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, title);
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("INV-1", "invoice", "sent", 100);
        f.show(KpiDetailDialog::UnpaidInvoices);
        const QString path = dir.filePath(pdf ? "kept.pdf" : "kept.csv");
        writeBytes(path, "earlier export\n");
        QVERIFY(QDir().mkpath(path + ".part")); // the writer cannot make its part file
        answerSave(path);
        f.clearToasts();
        pdf ? f.dialog().exportPdfReport() : f.dialog().exportCsv();
        QCOMPARE(f.toasts(), (QStringList{title, pdf ? path : "Could not write to " + path}));
        QVERIFY(newestToastIsWarningOn(&f.dialog()));
        QCOMPARE(fileBytes(path), QByteArray("earlier export\n"));
        QDir(path + ".part").removeRecursively();
    }

    void cancelledSaveWritesNothing()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("INV-1", "invoice", "sent", 100);
        f.show(KpiDetailDialog::UnpaidInvoices);
        answerSave(QString());
        f.clearToasts();
        f.dialog().exportCsv();
        QVERIFY(f.toasts().isEmpty());
    }
};

ZUVENIKA_TEST_MAIN(TstKpiExports)
#include "tst_kpiexports.moc"

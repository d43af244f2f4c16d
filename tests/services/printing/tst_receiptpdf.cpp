// PDF export of receipts and documents, read back with poppler: the page size by paper, the pages
// of a long A4 invoice with its text where it belongs, the figures as stored, and a folder that
// cannot be written (no file, no half of one), and a text layer that holds what the page shows.
#include "OutputReaders.h"
#include "PrintTargetStandIns.h"
#include "ReceiptFixture.h"
#include "TestRegistry.h"

#include "services/printing/PdfReceiptPrinter.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

FinancialDocument invoiceOfLines(int lines)
{
    FinancialDocument d = fixtureSale();
    d.doc_type = QStringLiteral("invoice");
    d.doc_number = QStringLiteral("INV-202603-0007");
    d.status = QStringLiteral("unpaid");
    d.metadata.clear();
    d.line_items.clear();
    d.subtotal = d.tax_total = 0;
    for (int i = 1; i <= lines; ++i) {
        DocumentLineItem l;
        l.name = QStringLiteral("Item %1 ref").arg(i, 3, 10, QLatin1Char('0'));
        l.quantity = 1;
        l.unit_price = 100;
        l.tax_rate = 16;
        d.line_items << l;
        d.subtotal += 100;
        d.tax_total += 16;
    }
    d.grand_total = d.subtotal + d.tax_total;
    return d;
}

bool exported(const FinancialDocument& d, const QString& path, const QString& paper = QStringLiteral("a4"),
              bool thermal = false)
{
    return PdfReceiptPrinter::exportToPdf(d, fixtureTenant(), QStringLiteral("Thank you!"), thermal, path, true, paper);
}

} // namespace

class TstReceiptPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QFAIL("poppler-utils (pdftotext, pdfinfo) are needed; run scripts/install-deps.sh");
    }

    void pageSizeFollowsPaper_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("thermal");
        QTest::addColumn<QSizeF>("points");
        QTest::addColumn<QString>("layoutWord");
        const QSizeF roll58(58 / 25.4 * 72, 230 / 25.4 * 72), roll80(80 / 25.4 * 72, 240 / 25.4 * 72);
        const QSizeF a4(210 / 25.4 * 72, 297 / 25.4 * 72);
        QTest::newRow("58mm without the flag") << "58mm" << false << roll58 << "ITEM / QTY";
        QTest::newRow("80mm") << "80mm" << false << roll80 << "ITEM / QTY";
        QTest::newRow("a4 with the flag") << "a4" << true << roll80 << "ITEM / QTY";
        QTest::newRow("a4") << "a4" << false << a4 << "DESCRIPTION";
        QTest::newRow("58MM upper case") << "58MM" << false << a4 << "DESCRIPTION";
    }
    void pageSizeFollowsPaper()
    {
        QFETCH(QString, paper);
        QFETCH(bool, thermal);
        QFETCH(QSizeF, points);
        QFETCH(QString, layoutWord);
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.pdf");
        QVERIFY(exported(fixtureSale(), path, paper, thermal));
        const QSizeF size = pdfPageSizePoints(path);
        QVERIFY2(qAbs(size.width() - points.width()) < 0.5 && qAbs(size.height() - points.height()) < 0.5,
                 qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
        const QString text = pdfText(path);
        QVERIFY2(text.contains(layoutWord), qPrintable(text));
        // The figures as the sale stored them.
        for (const char* figure : {"208.80", "1.42", "750.00", "KES 960.22"})
            QVERIFY2(text.contains(figure), figure);
        QVERIFY(!text.contains("1.41"));
    }

    // A long invoice runs over as many pages as its lines need: every line once, in order, the
    // header on the first page, the totals and the footer on the last, no empty page.
    void longA4InvoicePages_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("minPages");
        QTest::addColumn<int>("maxPages");
        QTest::newRow("one line") << 1 << 1 << 1;
        QTest::newRow("120 lines") << 120 << 4 << 8;
    }
    void longA4InvoicePages()
    {
        QFETCH(int, lines);
        QFETCH(int, minPages);
        QFETCH(int, maxPages);
        QTemporaryDir dir;
        const QString path = dir.filePath("invoice.pdf");
        QVERIFY(exported(invoiceOfLines(lines), path));
        const int pages = pdfPages(path);
        QVERIFY2(pages >= minPages && pages <= maxPages, qPrintable(QString::number(pages)));
        const QString first = pdfText(path, 1);
        QVERIFY2(first.contains("TAX INVOICE"), qPrintable(first));
        QVERIFY2(first.contains("INV-202603-0007"), qPrintable(first));
        QVERIFY(first.contains("BILL TO") && first.contains("Amina Wanjiru"));
        QVERIFY(first.contains("Item 001 ref"));
        const QString last = pdfText(path, pages);
        QVERIFY(last.contains(QString("Item %1 ref").arg(lines, 3, 10, QLatin1Char('0'))));
        QVERIFY(last.contains("GRAND TOTAL"));
        QVERIFY(last.contains("Thank you!"));
        QVERIFY(last.contains(QLocale(QLocale::English).toString(116.0 * lines, 'f', 2)));
        int seen = 0;
        for (int p = 1; p <= pages; ++p) {
            const QString text = pdfText(path, p);
            QVERIFY2(text.contains(" ref"), qPrintable(QString("page %1 holds no line").arg(p)));
            QCOMPARE(text.contains("GRAND TOTAL"), p == pages);
            seen += int(text.count(QRegularExpression("Item \\d{3} ref")));
        }
        QCOMPARE(seen, lines);
    }

    // The text layer holds the characters the page shows: the whole number with its hyphens, the
    // brackets of "(Excl. Tax)", the "+" of a phone number and the colon of the time, for each
    // kind of document on each paper, exported or printed to a file from the print dialog.
    void textLayerHoldsWhatThePageShows_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("throughDialog");
        const std::pair<const char*, const char*> kinds[] = {
            {"receipt", "RCP-202603-0042"}, {"invoice", "INV-202603-0007"}, {"quote", "QUO-202603-0003"}};
        for (const auto& [type, number] : kinds)
            for (const char* paper : {"58mm", "80mm", "a4"})
                for (bool dialog : {false, true})
                    QTest::addRow("%s, %s, %s", type, paper, dialog ? "print dialog" : "export")
                        << type << number << paper << dialog;
    }
    void textLayerHoldsWhatThePageShows()
    {
        QFETCH(QString, type);
        QFETCH(QString, number);
        QFETCH(QString, paper);
        QFETCH(bool, throughDialog);
        FinancialDocument d = fixtureSale();
        d.doc_type = type;
        d.doc_number = number;
        QTemporaryDir dir;
        QString path = dir.filePath("doc.pdf");
        if (throughDialog) {
            ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(dir.path(), true));
            bool toFile = false;
            QVERIFY(PdfReceiptPrinter::printDocumentDialog(nullptr, d, fixtureTenant(), QStringLiteral("Thank you!"),
                                                           false, true, paper, &toFile));
            QVERIFY(toFile);
            path = targets->dialogPdf();
        } else {
            QVERIFY(exported(d, path, paper));
        }
        const QString text = pdfText(path);
        for (const QString& shown :
             {number, QStringLiteral("(Excl. Tax)"), QStringLiteral("+254700111222"), QStringLiteral("14:07")})
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" not in: ") + text));
    }

    // The PDF copy of a receipt carries its notes (the token bought) below the totals and above
    // the footer, on either roll; an A4 copy keeps them under "Notes / Terms:". The title of an
    // invoice without tax reads INVOICE there too.
    void theNotesAreOnThePdfCopy_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("paper");
        QTest::newRow("receipt, 58 mm") << "receipt" << "58mm";
        QTest::newRow("receipt, 80 mm") << "receipt" << "80mm";
        QTest::newRow("untaxed invoice, a4") << "invoice" << "a4";
    }
    void theNotesAreOnThePdfCopy()
    {
        QFETCH(QString, type);
        QFETCH(QString, paper);
        FinancialDocument d = fixtureSale();
        d.doc_type = type;
        d.notes = QStringLiteral("Prepaid Token MTR-VND-0001 | STS: 4821-0937-5562-1048-7730");
        if (type == QLatin1String("invoice")) {
            d.status = QStringLiteral("unpaid");
            d.tax_total = 0;
            for (DocumentLineItem& l : d.line_items)
                l.tax_rate = 0;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.pdf");
        QVERIFY(exported(d, path, paper));
        const QString text = QString(pdfText(path)).simplified();
        const qsizetype total = text.indexOf(paper == "a4" ? "GRAND TOTAL" : "TOTAL");
        const qsizetype token = text.indexOf("4821-0937-5562-1048-7730");
        QVERIFY2(total >= 0 && token > total, qPrintable(text));
        QVERIFY2(token < text.indexOf("Thank you!"), qPrintable(text));
        if (type == QLatin1String("invoice")) {
            QVERIFY2(text.startsWith("INVOICE ") && !text.contains("TAX INVOICE"), qPrintable(text));
            QVERIFY2(text.contains("Status: UNPAID") && !text.contains("UNPAID · Cash"), qPrintable(text));
        }
    }

    void unwritableFolderLeavesNoFile()
    {
        QTemporaryDir dir;
        // A folder nobody may write in, not even the superuser these tests may run as.
        QVERIFY(!exported(fixtureSale(), "/proc/zuvenika-doc.pdf"));
        QVERIFY(!QFile::exists("/proc/zuvenika-doc.pdf"));
        if (geteuid() != 0) {
            const QString locked = dir.filePath("locked");
            QVERIFY(QDir().mkdir(locked));
            QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
            QVERIFY(!exported(fixtureSale(), locked + "/doc.pdf"));
            QVERIFY(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QVERIFY(!exported(fixtureSale(), dir.filePath("missing/doc.pdf")));
        QVERIFY(!exported(fixtureSale(), dir.path())); // a folder, not a file
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A write that cannot finish its working file (its name is taken by a folder) leaves the
    // older file under the chosen name byte for byte.
    void failedExportKeepsTheOlderFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.pdf");
        const QByteArray older = "%PDF-1.4\nthe older receipt\n%%EOF\n";
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(older);
        }
        QVERIFY(QDir().mkpath(path + ".part"));
        QVERIFY(!exported(fixtureSale(), path, "80mm"));
        QFile now(path);
        QVERIFY(now.open(QIODevice::ReadOnly));
        QCOMPARE(now.readAll(), older);
    }

    // An export over an older file replaces it whole and leaves nothing else in the folder.
    void replacesAnOlderFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.pdf");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        QVERIFY(exported(fixtureSale(), path, "80mm"));
        QCOMPARE(pdfPages(path), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.pdf"});
    }
};

ZUVENIKA_TEST_MAIN(TstReceiptPdf)
#include "tst_receiptpdf.moc"

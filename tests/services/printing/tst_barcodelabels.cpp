// Barcode labels: the bars on a label and on a printed page read back (zbarimg) as the item's
// code, the code and expiry are printed beneath them, sheets hold as many labels as their layout
// and start a new page when full, and a failed export leaves an earlier file as it was.
#include "OutputReaders.h"
#include "PrintTargetStandIns.h"
#include "TestRegistry.h"

#include "services/printing/BarcodeLabelSheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;

namespace {

// The defaults matter to the tests: the SKU is what the bars fall back to, and 1250 is the price
// read back as KES 1,250.00.
InventoryItem labelItem(const QString& barcode, const QString& expiry = QString())
{
    InventoryItem item;
    item.id = QStringLiteral("item-1");
    item.name = QStringLiteral("Ballpoint Pen (Blue)");
    item.barcode = barcode;
    item.sku = QStringLiteral("PEN-001");
    item.unit_price = 1250;
    item.expiry_date = expiry;
    return item;
}

// Copies are passed on unchecked, so a test can ask for a job of 0 labels.
QList<BarcodeLabelJob> jobsOf(const InventoryItem& item, int copies)
{
    return {BarcodeLabelJob{item, copies}};
}

// Whether the image has any dark pixel inside rect.
bool inkIn(const QImage& img, const QRect& rect)
{
    // Clipping keeps pixel() within the image; a rect wholly outside it becomes empty and counts
    // as having no ink.
    const QRect r = rect.intersected(img.rect());
    // Looks at every second pixel both ways, so a mark of two by two pixels or more is sure to be
    // found.
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            if (qGray(img.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

// The tests share no members: each builds its own item and writes to its own temporary folder.
class TstBarcodeLabels : public QObject
{
    Q_OBJECT

private slots:
    void labelBarsReadBackAsTheCode_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("barcode") << "6161234567890" << "6161234567890";
        // A barcode of blanks counts as none, so the bars carry the SKU instead.
        QTest::newRow("no barcode: the SKU") << "  " << "PEN-001";
    }
    void labelBarsReadBackAsTheCode()
    {
        QFETCH(QString, barcode);
        QFETCH(QString, expected);
        const QImage img = BarcodeLabelSheet::renderLabelPreview(labelItem(barcode), "Duka", false, 900, 540);
        QCOMPARE(img.size(), QSize(900, 540));
        QCOMPARE(QString::fromLatin1(test::decodeBarcodeImage(img)), expected);
        // A new QImage holds undefined pixels, so a white corner shows that the background was
        // painted.
        QCOMPARE(img.pixelColor(0, 0), QColor(Qt::white));
    }

    void printedPageReadsBackWithTheExpiry()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("labels.pdf");
        // The expiry is given with a time, but only its date may be printed.
        QVERIFY(BarcodeLabelSheet::exportLabelsPdf(pdf, jobsOf(labelItem("6161234567890", "2027-01-31T00:00"), 1),
                                                   "Duka la Mama", BarcodeLabelLayout::ThermalRoll50x30));
        const QString text = test::pdfText(pdf);
        // The two escaped bytes are the middle dot in UTF-8, set between code and expiry.
        QVERIFY2(text.contains(QString::fromUtf8("6161234567890 \xc2\xb7 EXP 2027-01-31")), qPrintable(text));
        QVERIFY(text.contains("DUKA LA MAMA"));
        QVERIFY(text.contains("KES 1,250.00"));
        // At 600 dpi the 50 mm label is about 1181 pixels wide, which gives the narrow bars enough
        // pixels to be read.
        QCOMPARE(QString::fromLatin1(test::decodeBarcodeImage(test::pdfPageImage(pdf, 1, 600))),
                 QString("6161234567890"));
    }

    void codeOutsideCodeSetBGetsNoBarsButIsPrinted()
    {
        // The escaped bytes are an E with an acute accent, which lies outside the ASCII characters
        // of Code 128's set B.
        const QString code = QString::fromUtf8("CAF\xc3\x89-01");
        const InventoryItem item = labelItem(code);
        const QImage img = BarcodeLabelSheet::renderLabelPreview(item, "Duka", false, 900, 540);
        QVERIFY(test::decodeBarcodeImage(img).isEmpty());
        // The bars' band, between the price and the code, stays white.
        QVERIFY(!inkIn(img, QRect(120, 300, 660, 100)));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("labels.pdf");
        // A code that cannot be drawn as bars does not fail the export: the label is made and
        // carries the code as text.
        QVERIFY(BarcodeLabelSheet::exportLabelsPdf(pdf, jobsOf(item, 1), "Duka", BarcodeLabelLayout::ThermalRoll50x30));
        QVERIFY(test::pdfText(pdf).contains(code));
    }

    void sheetsFillRowByRowAndStartNewPages()
    {
        QTemporaryDir dir;
        const QString compact = dir.filePath("compact.pdf");
        // A page of 4 x 10 holds 40 labels, so the 41st must open a second page.
        QVERIFY(BarcodeLabelSheet::exportLabelsPdf(compact, jobsOf(labelItem("6161234567890"), 41), "Duka",
                                                   BarcodeLabelLayout::A4Compact4x10));
        QCOMPARE(test::pdfPages(compact), 2);
        // The second page holds one label, in the top left cell of 4 x 10.
        const QImage page = test::pdfPageImage(compact, 2, 50);
        // Checked first because a null image has no ink, which would let the two checks for empty
        // areas pass.
        QVERIFY(!page.isNull());
        const int w = page.width();
        const int h = page.height();
        // Margins of 8 mm and 10 mm on a 210 x 297 mm page, scaled to pixels; multiplying first
        // keeps the integer division from giving 0. At 50 dpi the page is about 413 x 585, so left
        // is 15, top 19 and a cell 95 x 54.
        const int left = w * 8 / 210;
        const int top = h * 10 / 297;
        const int cellW = (w - 2 * left) / 4;
        const int cellH = (h - 2 * top) / 10;
        // Only the middle of the cell is searched, so a border alone would not pass for a label.
        QVERIFY(inkIn(page, QRect(left + cellW / 4, top + cellH / 3, cellW / 2, cellH / 3)));
        // The rest of the first row, then all rows below it, must be blank. The 4 pixels left free
        // at each end allow for rounding and soft edges.
        QVERIFY(!inkIn(page, QRect(left + cellW + 4, top, w - 2 * left - cellW - 8, cellH)));
        QVERIFY(!inkIn(page, QRect(left, top + cellH + 4, w - 2 * left, h - 2 * top - cellH - 8)));

        const QString thermal = dir.filePath("thermal.pdf");
        QVERIFY(BarcodeLabelSheet::exportLabelsPdf(thermal, jobsOf(labelItem("6161234567890"), 3), "Duka",
                                                   BarcodeLabelLayout::ThermalRoll50x30));
        // On the roll each label is a page of its own.
        QCOMPARE(test::pdfPages(thermal), 3);
        const QSizeF size = test::pdfPageSizePoints(thermal);
        // PDF sizes are in points, 72 to the inch: 50 x 30 mm is about 141.7 x 85.0, and each side
        // may be off by less than one point.
        QVERIFY2(qAbs(size.width() - 50 * 72 / 25.4) < 1 && qAbs(size.height() - 30 * 72 / 25.4) < 1,
                 qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
    }

    void refusedExportLeavesTheEarlierFile_data()
    {
        QTest::addColumn<QString>("name"); // relative to the test folder; empty: no path at all
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("blockPart");
        QTest::newRow("empty path") << "  " << 1 << false;
        // -1 stands for an empty job list, while 0 in the next row is a job that asks for no
        // copies.
        QTest::newRow("no jobs") << "earlier.pdf" << -1 << false;
        QTest::newRow("no copies") << "earlier.pdf" << 0 << false;
        QTest::newRow("unwritable") << "earlier.pdf" << 2 << true;
        QTest::newRow("missing folder") << "gone/earlier.pdf" << 2 << false;
    }
    void refusedExportLeavesTheEarlierFile()
    {
        QFETCH(QString, name);
        QFETCH(int, copies);
        QFETCH(bool, blockPart);
        QTemporaryDir dir;
        const QString earlier = dir.filePath("earlier.pdf");
        QFile f(earlier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray before = "%PDF-1.4 an earlier export that must survive\n%%EOF\n";
        f.write(before);
        f.close();
        // A folder of that name blocks the part file even for a user whom file permissions do not
        // stop, such as root.
        if (blockPart) // the part file cannot be made where the writer puts it
            QVERIFY(QDir(dir.path()).mkdir("earlier.pdf.part"));
        // A blank name is passed as it is; joined to the folder it would no longer be a blank
        // path.
        const QString path = name.trimmed().isEmpty() ? name : dir.filePath(name);
        const QList<BarcodeLabelJob> jobs = copies < 0 ? QList<BarcodeLabelJob>() : jobsOf(labelItem("616"), copies);
        QString error;
        // A refusal must return false and also give a reason, which the next check requires.
        QVERIFY(!BarcodeLabelSheet::exportLabelsPdf(path, jobs, "Duka", BarcodeLabelLayout::A4Sheet3x8, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void shelfTagWholesaleLine_data()
    {
        QTest::addColumn<double>("wholesale");
        QTest::addColumn<double>("minQty");
        QTest::addColumn<QString>("line");
        // The line needs a wholesale price above 0 and below retail, and a minimum above 1. Each
        // later row breaks one of these and expects an empty line.
        QTest::newRow("tier") << 90.0 << 6.0 << "Wholesale (6+ pcs): KES 90.00";
        QTest::newRow("minimum 1") << 90.0 << 1.0 << "";
        QTest::newRow("not below retail") << 100.0 << 6.0 << "";
        QTest::newRow("no price") << 0.0 << 6.0 << "";
    }
    void shelfTagWholesaleLine()
    {
        QFETCH(double, wholesale);
        QFETCH(double, minQty);
        QFETCH(QString, line);
        InventoryItem item = labelItem("6161234567890");
        // Replaces the 1250 of labelItem, so that 90 is below retail and 100 is equal to it, which
        // is not enough.
        item.unit_price = 100;
        item.wholesale_price = wholesale;
        item.wholesale_min_qty = minQty;
        QCOMPARE(BarcodeLabelSheet::wholesaleLine(item), line);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("tags.pdf");
        QVERIFY(BarcodeLabelSheet::exportLabelsPdf(pdf, jobsOf(item, 1), "Duka", BarcodeLabelLayout::A4ShelfTags3x6));
        // The printed tag must agree with wholesaleLine: the text is there exactly when the line
        // is not empty.
        QCOMPARE(test::pdfText(pdf).contains("Wholesale ("), !line.isEmpty());
    }

    void printDialogPaintsTheLabelsOnTheChosenPrinter()
    {
        QTemporaryDir dir;
        auto accepting = std::make_shared<test::StandInPrintTargets>(dir.path(), true);
        {
            test::ScopedPrintTargets scoped(accepting);
            // With no jobs the call returns false before a dialog is opened, which the empty title
            // list shows.
            QVERIFY(!BarcodeLabelSheet::printLabelsDialog(nullptr, {}, "Duka", BarcodeLabelLayout::A4Sheet3x8));
            QVERIFY(accepting->dialogTitles.isEmpty());
            // 25 labels on sheets of 3 x 8 = 24 need two pages.
            QVERIFY(BarcodeLabelSheet::printLabelsDialog(nullptr, jobsOf(labelItem("6161234567890"), 25), "Duka",
                                                         BarcodeLabelLayout::A4Sheet3x8));
        }
        QCOMPARE(test::pdfPages(accepting->dialogPdf()), 2);
        QVERIFY(test::pdfText(accepting->dialogPdf()).contains("6161234567890"));
        auto declining = std::make_shared<test::StandInPrintTargets>(dir.path() + "/no", false);
        test::ScopedPrintTargets scoped(declining);
        QVERIFY(!BarcodeLabelSheet::printLabelsDialog(nullptr, jobsOf(labelItem("616"), 1), "Duka",
                                                      BarcodeLabelLayout::A4Sheet3x8));
        // The dialog was shown once, so the false result comes from the declined dialog and not
        // from an earlier refusal.
        QCOMPARE(declining->dialogTitles.size(), 1);
    }
};

ZUVENIKA_TEST_MAIN(TstBarcodeLabels)
#include "tst_barcodelabels.moc"

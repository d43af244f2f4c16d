// The one PDF writer: HTML laid out on the page the caller gives, read back with poppler, its text
// layer holding every character the page shows; a file is only ever replaced by a whole, checked
// PDF, and a failed write leaves the older one as it was with no working file behind.
#include "OutputReaders.h"
#include "TestRegistry.h"

#include "services/printing/PdfFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

PdfFileWriter::PageSetup pageOf(QPageSize::PageSizeId id)
{
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(id);
    page.marginsMm = QMarginsF(12, 12, 12, 12);
    return page;
}

} // namespace

class TstPdfFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void htmlOnThePageGiven_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("A4") << int(QPageSize::A4) << QSizeF(595.28, 841.89);
        QTest::newRow("A5") << int(QPageSize::A5) << QSizeF(419.53, 595.28);
    }
    void htmlOnThePageGiven()
    {
        QFETCH(int, size);
        QFETCH(QSizeF, points);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job card.pdf"));
        QString error;
        QVERIFY2(PdfFileWriter::writeHtml(path, QStringLiteral("<h1>Job Card JC 0042</h1><p>Screen replaced &amp; tested</p>"),
                                          pageOf(QPageSize::PageSizeId(size)), QFont(QStringLiteral("Inter"), 10), true,
                                          &error),
                 qPrintable(error));
        const QSizeF read = pdfPageSizePoints(path);
        QVERIFY2(qAbs(read.width() - points.width()) < 1 && qAbs(read.height() - points.height()) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(read.width()).arg(read.height())));
        QCOMPARE(pdfText(path), QStringLiteral("Job Card JC 0042 Screen replaced & tested"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"job card.pdf"});
    }

    // Painted pages at the resolution asked for: an 80 mm roll at 300 dots per inch.
    void paintedPagesAtTheResolutionGiven()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("slip.pdf"));
        PdfFileWriter::PageSetup page;
        page.size = QPageSize(QSizeF(80, 120), QPageSize::Millimeter, QStringLiteral("Roll"), QPageSize::ExactMatch);
        page.dotsPerInch = 300;
        int seenDpi = 0;
        QVERIFY(PdfFileWriter::writePainted(path, page, 2, [&](QPainter& p, QPrinter& printer, int index) {
            seenDpi = printer.resolution();
            p.drawText(QPointF(50, 100), QStringLiteral("Page %1").arg(index + 1));
        }));
        QCOMPARE(seenDpi, 300);
        QCOMPARE(pdfPages(path), 2);
        QCOMPARE(pdfText(path, 2), QStringLiteral("Page 2"));
    }

    // Both ways of writing keep the characters the page shows in the text layer: the hyphens of a
    // number, brackets, "+" and ":" between capitals and digits, in the regular and the bold face,
    // in the fonts the HTML names and in the painter's fonts.
    void textLayerHoldsWhatThePageShows_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("family");
        for (const char* how : {"html", "html, bold", "painted, the painter's font", "painted, own bold font"})
            for (const char* family : {"Inter", "DejaVu Sans"})
                QTest::addRow("%s, %s", how, family) << how << family;
    }
    void textLayerHoldsWhatThePageShows()
    {
        QFETCH(QString, how);
        QFETCH(QString, family);
        const QString line = QStringLiteral("#RCP-202612-0001 QUO-7 (Excl. Tax) +254 TEL: 10:30 [A-1]");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text.pdf"));
        if (how.startsWith(QLatin1String("html"))) {
            const QString body =
                how.endsWith(QLatin1String("bold")) ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1");
            QVERIFY(PdfFileWriter::writeHtml(
                path, QStringLiteral("<p style=\"font-family:'%1'\">%2</p>").arg(family, body.arg(line)),
                pageOf(QPageSize::A5), QFont(QStringLiteral("Inter"), 10), true));
        } else {
            QVERIFY(PdfFileWriter::writePainted(path, pageOf(QPageSize::A5), 1, [&](QPainter& p, QPrinter&, int) {
                if (how.endsWith(QLatin1String("own bold font"))) {
                    QFont bold(family, 10);
                    bold.setBold(true);
                    p.setFont(PdfFileWriter::textFont(bold));
                } else {
                    QFont f = p.font();
                    f.setFamily(family);
                    p.setFont(f);
                }
                p.drawText(QPointF(40, 80), line);
            }));
        }
        QCOMPARE(pdfText(path), line);
    }

    // What the check lets through, read from files as they might be left.
    void onlyAWholePdfPasses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        const QByteArray body(200, 'x');
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not a PDF") << QByteArray("<html>" + body + "%%EOF\n") << false;
        QTest::newRow("cut short") << QByteArray("%PDF-1.4\n" + body) << false;
        QTest::newRow("whole") << QByteArray("%PDF-1.4\n" + body + "\n%%EOF\n") << true;
    }
    void onlyAWholePdfPasses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.pdf"));
        QVERIFY(writeBytes(path, bytes));
        QCOMPARE(PdfFileWriter::looksLikeCompletePdf(path), whole);
    }

    // A write that fails (the working file cannot be made, the folder is missing, nothing to
    // paint, a painter that cannot start) leaves the older file byte for byte.
    void failedWriteLeavesTheOlderFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("part blocked, html") << "html";
        QTest::newRow("part blocked, painted") << "painted";
        QTest::newRow("no pages") << "none";
        QTest::newRow("missing folder") << "folder";
    }
    void failedWriteLeavesTheOlderFile()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ticket.pdf"));
        const QByteArray older = "%PDF-1.4\nthe older ticket\n%%EOF\n";
        QVERIFY(writeBytes(path, older));
        if (how != QLatin1String("none") && how != QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ticket.pdf.part")));
        const QString target = how == QLatin1String("folder") ? dir.filePath(QStringLiteral("gone/ticket.pdf")) : path;
        QString error;
        const auto paint = [](QPainter& p, QPrinter&, int) { p.drawText(QPointF(10, 10), QStringLiteral("new")); };
        const bool written = how == QLatin1String("html")
            ? PdfFileWriter::writeHtml(target, QStringLiteral("<p>new</p>"), pageOf(QPageSize::A5), std::nullopt, true, &error)
            : PdfFileWriter::writePainted(target, pageOf(QPageSize::A5), how == QLatin1String("none") ? 0 : 1, paint, &error);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(contentsOf(path), older);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("gone"))));
    }
};

ZUVENIKA_TEST_MAIN(TstPdfFileWriter)
#include "tst_pdffilewriter.moc"

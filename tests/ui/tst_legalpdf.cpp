// Legal texts, their page HTML and the PDF export: checked with the poppler tools.
#include "OutputReaders.h"
#include "TestRegistry.h"
#include "ui/legal/LegalDocuments.h"
#include "ui/legal/LegalPdfWriter.h"
#include "ui/legal/MakerContact.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest/QTest>

using namespace zuvenika;
using zuvenika::test::pdfPages;
using zuvenika::test::pdfText;

namespace {

LegalDocument documentNamed(const QString& name)
{
    if (name == "terms")
        return LegalDocuments::terms();
    if (name == "privacy")
        return LegalDocuments::privacy();
    return LegalDocuments::disclaimer();
}

// Letters and digits only, upper case: the spaced-out reference line and the line breaks of the
// layout do not matter for what the page says.
QString letters(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (c.isLetterOrNumber())
            out.append(c.toUpper());
    return out;
}

bool pdfSays(const QString& pdf, const QString& text)
{
    return letters(pdf).contains(letters(text));
}

} // namespace

class TestLegalPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void documentShape_data();
    void documentShape();
    void pageHtmlFollowsMode();
    void exportedPdf_data();
    void exportedPdf();
    void failedExportKeepsOldFile();
};

void TestLegalPdf::initTestCase()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QFAIL("poppler-utils (pdftotext, pdfinfo) are needed; run scripts/install-deps.sh");
}

void TestLegalPdf::documentShape_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("headings");
    QTest::addColumn<QList<int>>("listSizes"); // per list in order of appearance
    QTest::addColumn<QString>("fileName");
    QTest::newRow("terms") << "terms" << "Article" << 16 << QList<int>{6} << "Zuvenika-Rovez-Terms-of-Service.pdf";
    QTest::newRow("privacy") << "privacy" << "Article" << 12 << QList<int>{5, 4} << "Zuvenika-Rovez-Privacy-Policy.pdf";
    QTest::newRow("disclaimer") << "disclaimer" << "Section" << 8 << QList<int>{} << "Zuvenika-Rovez-Legal-Disclaimer.pdf";
}

void TestLegalPdf::documentShape()
{
    QFETCH(QString, name);
    QFETCH(QString, word);
    QFETCH(int, headings);
    QFETCH(QList<int>, listSizes);
    QFETCH(QString, fileName);
    const LegalDocument doc = documentNamed(name);
    QCOMPARE(doc.pdfFileName, fileName);
    QVERIFY(doc.reference.startsWith("DOCUMENT REF: QCS-ZS-"));
    QVERIFY(doc.meta.endsWith(QString("  ·  %1 %2s").arg(headings).arg(word)));

    // Headings numbered 1..n in order, "<word> n — title".
    const QRegularExpression h2(R"(<h2>(\w+) (\d+) &mdash; ([^<]+)</h2>)");
    int expected = 1;
    for (auto it = h2.globalMatch(doc.bodyHtml); it.hasNext(); ++expected) {
        const auto m = it.next();
        QCOMPARE(m.captured(1), word);
        QCOMPARE(m.captured(2).toInt(), expected);
    }
    QCOMPARE(expected - 1, headings);
    QCOMPARE(doc.bodyHtml.count("<h2>"), headings);

    // Every ampersand is an entity; the body opens with a bold notice.
    QVERIFY(!doc.bodyHtml.contains(QRegularExpression("&(?![a-z]+;)")));
    QVERIFY(doc.bodyHtml.trimmed().startsWith("<p><b>"));

    QList<int> sizes;
    const QRegularExpression ul(R"(<ul>(.*?)</ul>)", QRegularExpression::DotMatchesEverythingOption);
    for (auto it = ul.globalMatch(doc.bodyHtml); it.hasNext();)
        sizes << int(it.next().captured(1).count("<li>"));
    QCOMPARE(sizes, listSizes);
}

void TestLegalPdf::pageHtmlFollowsMode()
{
    const LegalDocument doc = LegalDocuments::privacy();
    const MakerContact maker = MakerContact::fromBuild();
    const QString light = LegalDocuments::pageHtml(doc, false, "Inter", maker);
    const QString dark = LegalDocuments::pageHtml(doc, true, "Inter", maker);
    QVERIFY(light.contains("#0F172A") && light.contains("#FFFFFF") && !light.contains("#0E1628"));
    QVERIFY(dark.contains("#E2E8F0") && dark.contains("#0E1628") && !dark.contains("#EEF3FA"));
    for (const QString& html : {light, dark}) {
        QVERIFY(html.contains(doc.accent));
        QVERIFY(!html.contains(QRegularExpression("%\\d")));
        QVERIFY(html.contains(doc.bodyHtml));
        QVERIFY(html.contains(maker.legalEmail));
        QVERIFY(html.contains("Executed &amp; Published by:"));
        QVERIFY(html.contains(doc.title.toHtmlEscaped()));
    }
}

void TestLegalPdf::exportedPdf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    QTest::newRow("terms") << "terms" << false;
    QTest::newRow("privacy, dark") << "privacy" << true;
    QTest::newRow("disclaimer") << "disclaimer" << false;
}

void TestLegalPdf::exportedPdf()
{
    QFETCH(QString, name);
    QFETCH(bool, dark);
    QTemporaryDir dir;
    const LegalDocument doc = documentNamed(name);
    const QString html = LegalDocuments::pageHtml(doc, dark, "Inter", MakerContact::fromBuild());
    const QString path = dir.filePath(doc.pdfFileName);
    QString error;
    QVERIFY2(LegalPdfWriter::write(html, path, &error), qPrintable(error));
    QVERIFY(!QFile::exists(path + ".part"));

    // A few A4 pages, none of them blank; the text runs from the banner on page 1 to the signature
    // box on the last page.
    const int pages = pdfPages(path);
    QVERIFY2(pages >= 2 && pages <= 10, qPrintable(QString::number(pages)));
    for (int p = 1; p <= pages; ++p)
        QVERIFY2(pdfText(path, p).size() > 200, qPrintable(QString("page %1 is empty").arg(p)));
    const QString text = pdfText(path);
    QVERIFY2(pdfSays(text, doc.title), qPrintable(text.left(400)));
    QVERIFY(pdfSays(text, doc.reference));
    QVERIFY(pdfSays(text, doc.meta));
    // The first and the last heading, and the signature box on the last page.
    const QString word = name == "disclaimer" ? "Section" : "Article";
    const int count = name == "terms" ? 16 : name == "privacy" ? 12 : 8;
    QVERIFY(pdfSays(text, word + " 1"));
    QVERIFY(pdfSays(text, word + QString(" %1").arg(count)));
    const QString last = pdfText(path, pages);
    QVERIFY2(pdfSays(last, "Executed & Published by:"), qPrintable(last));
    QVERIFY(pdfSays(last, MakerContact::fromBuild().legalEmail));
    // The text layer holds the page's characters as shown: the reference (letter-spaced on the
    // page) with its colon and hyphens, and the address whole.
    QVERIFY2(QString(text).remove(u' ').contains(QString(doc.reference).remove(u' ')), qPrintable(text.left(200)));
    QVERIFY2(last.contains(MakerContact::fromBuild().legalEmail), qPrintable(last));
    QVERIFY(!pdfSays(pdfText(path, 1), "Executed & Published by:"));
}

void TestLegalPdf::failedExportKeepsOldFile()
{
    QTemporaryDir dir;
    const QString html = LegalDocuments::pageHtml(LegalDocuments::terms(), false, "Inter", MakerContact::fromBuild());
    QString error;
    QVERIFY(!LegalPdfWriter::write(html, dir.filePath("missing/folder/terms.pdf"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!LegalPdfWriter::write(html, QString(), &error));

    // The printer cannot produce its file (the working name is taken by a folder): the earlier
    // file under the chosen name stays as it was.
    const QString old = dir.filePath("terms.pdf");
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("earlier copy");
    }
    QVERIFY(QDir().mkpath(old + ".part"));
    QVERIFY(!LegalPdfWriter::write(html, old, &error));
    QVERIFY(error.contains("could not be written"));
    QFile f(old);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("earlier copy"));
    QVERIFY(!LegalPdfWriter::looksLikeCompletePdf(old));
}

ZUVENIKA_TEST_MAIN(TestLegalPdf)
#include "tst_legalpdf.moc"

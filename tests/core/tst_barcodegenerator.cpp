// Product codes: EAN-13 check digits over codes printed on real goods, generated codes that keep
// the seed's digits, and Code 128-B bars that an independent reader (zbarimg) reads back as the
// text; a text code set B cannot carry gets no bars at all.
#include "OutputReaders.h"
#include "TestRegistry.h"

#include "core/BarcodeGenerator.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace zuvenika;

namespace {

// Draws the modules as a picture an outside reader can scan: each module is `scale` pixels wide,
// with 12 blank modules on both sides because Code 128 needs a quiet zone of at least 10. The 13
// EAN digits give 11 * 15 + 13 = 178 modules, so at scale 3 the picture is (178 + 24) * 3 = 606
// pixels wide and the bars fill 534 of them from x = 36. Module edges then fall on whole pixels.
QImage barsImage(const std::vector<bool>& modules, int scale)
{
    const int quiet = 12;
    QImage img(int(modules.size() + 2 * quiet) * scale, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    BarcodeGenerator::paintBars(p, QRectF(quiet * scale, 10, qreal(modules.size()) * scale, 100), modules);
    return img;
}

} // namespace

class TstBarcodeGenerator : public QObject
{
    Q_OBJECT

private slots:
    void checkDigitOfKnownCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("retail") << "4006381333931";
        QTest::newRow("book") << "9780306406157";
        // Weights 1 and 3 alternate from the left: 6+6+2+4+6+8 = 32 and 3 * (1+1+3+5+7+9) = 78 add
        // up to 110. The digit must then be 0, where a plain "10 minus the remainder" would give
        // 10.
        QTest::newRow("sum a multiple of 10") << "6161234567890";
        QTest::newRow("all zeros") << "0000000000000";
        QTest::newRow("nines") << "9999999999994";
    }
    void checkDigitOfKnownCodes()
    {
        QFETCH(QString, code);
        QCOMPARE(BarcodeGenerator::ean13CheckDigit(code.left(12)), code.right(1).toInt());
    }

    void checkDigitRefusesWhatIsNotTwelveDigits()
    {
        // One digit short, one too many, then the right length with a letter in it. The answer -1
        // cannot be mistaken for a check digit, which lies in 0 to 9.
        QCOMPARE(BarcodeGenerator::ean13CheckDigit("12345678901"), -1);
        QCOMPARE(BarcodeGenerator::ean13CheckDigit("1234567890123"), -1);
        QCOMPARE(BarcodeGenerator::ean13CheckDigit("12345678901A"), -1);
    }

    void generatedCodeTakesTheSeedsDigits_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("kept"); // the digits after "616" that come from the seed
        // Letters and dashes are skipped and the digits taken from the left: 0014455667788 is cut
        // to 001445566. With "616" before them that makes the 12 digits the check digit is worked
        // out from.
        QTest::newRow("more than nine") << "PEN-001-SMALL-4455667788" << "001445566";
        QTest::newRow("exactly nine") << "123456789" << "123456789";
        QTest::newRow("fewer: padded") << "SKU-42" << "42";
        QTest::newRow("none") << "" << "";
    }
    void generatedCodeTakesTheSeedsDigits()
    {
        QFETCH(QString, seed);
        QFETCH(QString, kept);
        const QString code = BarcodeGenerator::generateEan13(seed);
        QVERIFY2(QRegularExpression("^616\\d{10}$").match(code).hasMatch(), qPrintable(code));
        QVERIFY(code.mid(3).startsWith(kept));
        QCOMPARE(code.right(1).toInt(), BarcodeGenerator::ean13CheckDigit(code.left(12)));
    }

    void paddingDigitsAreRandom()
    {
        QSet<QString> seen;
        for (int i = 0; i < 20; ++i)
            seen.insert(BarcodeGenerator::generateEan13(QString()));
        // Twenty draws of nine random digits should practically all differ; the slack keeps a
        // chance repeat from failing the test, while a fixed padding would leave a single code.
        QVERIFY(seen.size() > 15);
    }

    void barsReadBackAsTheirText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("EAN digits") << "6161234567893";
        QTest::newRow("SKU with lower case") << "pen-001-Small";
        QTest::newRow("punctuation and space") << "A b/C {x}~";
    }
    void barsReadBackAsTheirText()
    {
        QFETCH(QString, text);
        const std::vector<bool> modules = BarcodeGenerator::encodeCode128B(text);
        // Start, one symbol per character, check symbol, stop (13 modules): code set B never
        // packs digits in pairs.
        QCOMPARE(int(modules.size()), 11 * (int(text.size()) + 2) + 13);
        // The list starts and ends on a bar, so it holds no quiet zone of its own; barsImage adds
        // one.
        QVERIFY(modules.front() && modules.back());
        QCOMPARE(QString::fromLatin1(test::decodeBarcodeImage(barsImage(modules, 3))), text);
    }

    void textOutsideCodeSetBGivesNoBars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("tab") << "PEN\t001";
        QTest::newRow("accented") << QString::fromUtf8("CAF\xc3\x89-01");
        QTest::newRow("delete") << QString("AB") + QChar(0x7F);
    }
    void textOutsideCodeSetBGivesNoBars()
    {
        QFETCH(QString, text);
        QVERIFY(BarcodeGenerator::encodeCode128B(text).empty());
        QImage img(100, 50, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        // An empty list must leave the canvas as it was, so a refused text prints as blank paper
        // and not as a solid block.
        BarcodeGenerator::paintBars(p, QRectF(0, 0, 100, 50), BarcodeGenerator::encodeCode128B(text));
        p.end();
        QCOMPARE(img.pixelColor(50, 25), QColor(Qt::white));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBarcodeGenerator)
#include "tst_barcodegenerator.moc"

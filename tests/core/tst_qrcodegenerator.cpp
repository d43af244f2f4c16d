// QR symbols: the smallest version up to 20 that holds the text at its level, the fall back to Low,
// text too long for version 20 giving none; the painted symbol (image and painter) as its callers
// need it, and every size up to 700 bytes read back by zbarimg, a QR reader independent of the
// encoder.
#include "OutputReaders.h"
#include "TestRegistry.h"

#include "core/QrCodeGenerator.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace zuvenika;

namespace {

using Ecc = QrCodeGenerator::Ecc;

// Byte-mode capacity of version 20 at each level.
int version20Bytes(Ecc ecc)
{
    switch (ecc) {
    case Ecc::Low:
        return 858;
    case Ecc::Medium:
        return 666;
    case Ecc::Quartile:
        return 482;
    case Ecc::High:
        break;
    }
    return 382;
}

// count x count light modules with the given ones dark.
QrCodeGenerator::Matrix handMade(int count, const QList<QPoint>& dark)
{
    QrCodeGenerator::Matrix m;
    m.count = count;
    m.modules.assign(size_t(count) * size_t(count), false);
    for (const QPoint& p : dark)
        m.modules[size_t(p.y()) * size_t(count) + size_t(p.x())] = true;
    return m;
}

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Printable ASCII of that many bytes, different for each length (so no two rows share a symbol).
QString textOfBytes(int bytes)
{
    QRandomGenerator random(quint32(bytes) * 7919u);
    QString out;
    for (int i = 0; i < bytes; ++i)
        out += QChar(char16_t(0x21 + random.bounded(94)));
    return out;
}

} // namespace

class TstQrCodeGenerator : public QObject
{
    Q_OBJECT

private slots:
    void symbolSizeFollowsTextAndLevel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ecc");
        QTest::addColumn<int>("count");
        // Byte capacities: version 1 holds 14 bytes at M; 100 bytes need version 6 at M, 5 at L, 10 at H.
        QTest::newRow("short, medium") << "hello" << int(Ecc::Medium) << 21;
        QTest::newRow("100 bytes, medium") << QString(100, u'x') << int(Ecc::Medium) << 41;
        QTest::newRow("100 bytes, low") << QString(100, u'x') << int(Ecc::Low) << 37;
        QTest::newRow("100 bytes, high") << QString(100, u'x') << int(Ecc::High) << 57;
        QTest::newRow("nothing") << QString() << int(Ecc::Medium) << 0;
        QTest::newRow("beyond version 40") << QString(2400, u'x') << int(Ecc::Medium) << 0;
    }
    void symbolSizeFollowsTextAndLevel()
    {
        QFETCH(QString, text);
        QFETCH(int, ecc);
        QFETCH(int, count);
        const QrCodeGenerator::Matrix m = QrCodeGenerator::encodeText(text, Ecc(ecc));
        QCOMPARE(m.count, count);
        QCOMPARE(int(m.modules.size()), count * count);
        if (count > 0) {
            // The finder pattern's dark ring and light ring at the top left.
            QVERIFY(m.isDark(0, 0) && m.isDark(6, 0) && m.isDark(0, 6) && m.isDark(6, 6));
            QVERIFY(!m.isDark(1, 1) && !m.isDark(5, 5));
            QVERIFY(m.isDark(3, 3));
        }
    }

    // At each level: the most bytes version 20 holds give version 20; one byte more is made at Low
    // (in the version Low needs for it) from Medium, Quartile and High, and is no symbol at Low.
    void versionTwentyIsTheLargest_data()
    {
        QTest::addColumn<int>("ecc");
        QTest::addColumn<int>("versionOneMore"); // 0: no symbol
        // Low's byte capacities: version 13 holds 425, 15 holds 520, 18 holds 718.
        QTest::newRow("low") << int(Ecc::Low) << 0;
        QTest::newRow("medium") << int(Ecc::Medium) << 18;
        QTest::newRow("quartile") << int(Ecc::Quartile) << 15;
        QTest::newRow("high") << int(Ecc::High) << 13;
    }
    void versionTwentyIsTheLargest()
    {
        QFETCH(int, ecc);
        QFETCH(int, versionOneMore);
        const int bytes = version20Bytes(Ecc(ecc));
        const QrCodeGenerator::Matrix full = QrCodeGenerator::encodeText(QString(bytes, u'x'), Ecc(ecc));
        QCOMPARE(full.version(), 20);
        QCOMPARE(full.count, 97);
        const QString oneMore(bytes + 1, u'x');
        const QrCodeGenerator::Matrix over = QrCodeGenerator::encodeText(oneMore, Ecc(ecc));
        QCOMPARE(over.version(), versionOneMore);
        QCOMPARE(over.isEmpty(), versionOneMore == 0);
        if (versionOneMore > 0)
            QCOMPARE(over.modules, QrCodeGenerator::encodeText(oneMore, Ecc::Low).modules);
    }

    // One row per version at Medium (its largest byte count), then past version 20's Medium
    // capacity, where the symbol is made at Low.
    void everySizeReadsBack_data()
    {
        QTest::addColumn<int>("bytes");
        const int mediumCapacity[] = {14,  26,  42,  62,  84,  106, 122, 152, 180, 213,
                                      251, 287, 331, 362, 412, 450, 504, 560, 624, 666};
        for (int v = 0; v < 20; ++v)
            QTest::newRow(qPrintable(QStringLiteral("version %1").arg(v + 1))) << mediumCapacity[v];
        QTest::newRow("667 bytes") << 667;
        QTest::newRow("700 bytes") << 700;
    }
    void everySizeReadsBack()
    {
        QFETCH(int, bytes);
        QVERIFY2(!QStandardPaths::findExecutable("zbarimg").isEmpty(),
                 "zbarimg (zbar-tools) is installed by scripts/install-deps.sh");
        const QString text = textOfBytes(bytes);
        const QrCodeGenerator::Matrix m = QrCodeGenerator::encodeText(text, Ecc::Medium);
        QVERIFY(!m.isEmpty() && m.version() <= 20);
        const QImage img = QrCodeGenerator::toImage(m, 600, Qt::black, Qt::white, 4);
        QCOMPARE(QString::fromUtf8(test::decodeQrImage(img)), text);
    }

    void paintedSymbolReadsBackAsItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("fiscal link")
            << "https://itax.kra.go.ke/KRA-Portal/invoiceChk.htm?actionCode=loadPage&invoiceNo=0042";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x94 KES 1,234.50");
    }
    void paintedSymbolReadsBackAsItsText()
    {
        QFETCH(QString, text);
        const QImage img =
            QrCodeGenerator::toImage(QrCodeGenerator::encodeText(text, Ecc::Medium), 400, Qt::black, Qt::white, 4);
        QCOMPARE(QString::fromUtf8(test::decodeQrImage(img)), text);
    }

    void imageHasItsQuietZoneAndWholeModules()
    {
        const QrCodeGenerator::Matrix m = QrCodeGenerator::encodeText("KRA-CU-0042", Ecc::Medium);
        QCOMPARE(m.count, 21);
        const QImage img = QrCodeGenerator::toImage(m, 290, Qt::black, Qt::white, 4);
        QCOMPARE(img.size(), QSize(290, 290));
        // 29 modules of 10 pixels: the symbol starts 40 pixels in.
        QCOMPARE(img.pixelColor(39, 39), QColor(Qt::white));
        QCOMPARE(img.pixelColor(40, 40), QColor(Qt::black));
        QCOMPARE(img.pixelColor(49, 49), QColor(Qt::black));
        QCOMPARE(img.pixelColor(50, 50), QColor(Qt::white)); // the light ring of the finder
    }

    // Too small for a pixel a module, an empty or an inconsistent matrix: a square image with
    // nothing drawn; no size at all: no image.
    void nothingToDrawLeavesTheImageTransparent_data()
    {
        QTest::addColumn<int>("which"); // 0 too small, 1 empty, 2 inconsistent
        QTest::newRow("29 modules in 28 pixels") << 0;
        QTest::newRow("empty matrix") << 1;
        QTest::newRow("inconsistent matrix") << 2;
    }
    void nothingToDrawLeavesTheImageTransparent()
    {
        QFETCH(int, which);
        QrCodeGenerator::Matrix m = QrCodeGenerator::encodeText("KRA-CU-0042", Ecc::Medium);
        if (which == 1)
            m = {};
        if (which == 2)
            m.modules.pop_back();
        const QImage img = QrCodeGenerator::toImage(m, 28, Qt::black, Qt::white, 4);
        QCOMPARE(img.size(), QSize(28, 28));
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 28; ++x)
                QCOMPARE(qAlpha(img.pixel(x, y)), 0);
        QVERIFY(QrCodeGenerator::toImage(m, 0, Qt::black, Qt::white, 4).isNull());
    }

    // The capture tab's call: 166 pixels do not divide into whole modules, so an edge margin is
    // left; it is transparent, and everything inside it is one of the two colours.
    void captureTabImageHasOnlyItsColoursAndAnEdgeMargin()
    {
        const QColor dark(QStringLiteral("#0F172A"));
        const QColor light(QStringLiteral("#FFFFFF"));
        const QrCodeGenerator::Matrix m =
            QrCodeGenerator::encodeText("http://127.0.0.1:8945/capture?key=5b1f0c2e9a", Ecc::Medium);
        QVERIFY(!m.isEmpty());
        const QImage img = QrCodeGenerator::toImage(m, 166, dark, light, 3);
        QCOMPARE(img.size(), QSize(166, 166));
        const int span = m.count + 6;
        const int field = 166 / span * span;
        const int offset = (166 - field) / 2;
        QVERIFY(field < 166); // there is a margin to look at
        const QSet<QRgb> colours{dark.rgba(), light.rgba()};
        for (int y = 0; y < 166; ++y)
            for (int x = 0; x < 166; ++x) {
                const QRgb p = img.pixel(x, y);
                const bool inField = x >= offset && x < offset + field && y >= offset && y < offset + field;
                if (inField)
                    QVERIFY2(colours.contains(p), qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(p, 8, 16)));
                else
                    QVERIFY2(qAlpha(p) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
    }

    // The live monitor's call still reads as its link.
    void liveMonitorImageReadsBack()
    {
        const QString link = QStringLiteral("http://127.0.0.1:8945/monitor?pair=8d0f7a93c2b14e6a9f0d1c2b3a4e5f60");
        const QImage img =
            QrCodeGenerator::toImage(QrCodeGenerator::encodeText(link, Ecc::Low), 460,
                                     QColor(QStringLiteral("#0F172A")), QColor(QStringLiteral("#FFFFFF")), 3);
        QCOMPARE(QString::fromUtf8(test::decodeQrImage(img)), link);
    }

    void paintDrawsNothingWithoutSomethingToDraw_data()
    {
        QTest::addColumn<int>("which"); // 0 null painter, 1 empty matrix, 2 inconsistent, 3 empty rect
        QTest::newRow("null painter") << 0;
        QTest::newRow("empty matrix") << 1;
        QTest::newRow("inconsistent matrix") << 2;
        QTest::newRow("empty rect") << 3;
    }
    void paintDrawsNothingWithoutSomethingToDraw()
    {
        QFETCH(int, which);
        QrCodeGenerator::Matrix m = handMade(21, {{0, 0}, {20, 20}});
        if (which == 1)
            m = {};
        if (which == 2)
            m.modules.resize(20);
        QImage img = blank(200, 200);
        QPainter p(&img);
        const QRectF rect = which == 3 ? QRectF(10, 10, 0, 180) : QRectF(0, 0, 200, 200);
        QrCodeGenerator::paint(which == 0 ? nullptr : &p, rect, m, Qt::black, Qt::white, 2);
        p.end();
        QCOMPARE(img, blank(200, 200));
    }

    // A 20 x 20 symbol with a quiet zone of 1 in 3000 x 2200: modules of 100, the symbol centred
    // (400 in from the left), the rounded light ground over the whole rect, a dark module 102 wide.
    void paintPlacesGroundAndModules()
    {
        const QrCodeGenerator::Matrix m = handMade(20, {{0, 0}});
        QImage img = blank(3000, 2200);
        QPainter p(&img);
        const QPen pen(Qt::red, 3);
        p.setPen(pen);
        p.setBrush(Qt::green);
        QrCodeGenerator::paint(&p, QRectF(0, 0, 3000, 2200), m, Qt::black, Qt::white, 1, true);
        QCOMPARE(p.pen(), pen); // the caller's state is back
        QCOMPARE(p.brush().color(), QColor(Qt::green));
        p.end();
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);                    // the rounded corner
        QCOMPARE(img.pixelColor(6, 6), QColor(Qt::white));       // the ground
        QCOMPARE(img.pixelColor(2990, 2190), QColor(Qt::white)); // to the far corner
        QCOMPARE(img.pixelColor(499, 150), QColor(Qt::white));   // the quiet zone
        QCOMPARE(img.pixelColor(500, 150), QColor(Qt::black));   // module (0, 0) from 500, 100
        QCOMPARE(img.pixelColor(601, 201), QColor(Qt::black));   // 1.02 x 100 wide and high
        QCOMPARE(img.pixelColor(602, 150), QColor(Qt::white));
        QCOMPARE(img.pixelColor(550, 202), QColor(Qt::white));
        QCOMPARE(img.pixelColor(1500, 1100), QColor(Qt::white)); // a light module
    }

    void transparentLightPaintsNoGround()
    {
        const QrCodeGenerator::Matrix m = handMade(20, {{0, 0}});
        QImage img = blank(2200, 2200);
        QPainter p(&img);
        QrCodeGenerator::paint(&p, QRectF(0, 0, 2200, 2200), m, Qt::black, Qt::transparent, 1);
        p.end();
        QCOMPARE(qAlpha(img.pixel(50, 50)), 0);
        QCOMPARE(img.pixelColor(150, 150), QColor(Qt::black));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstQrCodeGenerator)
#include "tst_qrcodegenerator.moc"

/*
 * Checks how product pictures are turned into base64 text and back, and how the square thumbnail
 * tiles are drawn with and without a picture. The sources are painted in memory with flat colours
 * at known places, so a few sampled pixels tell whether size, transparency and colours survived.
 * Tiles are read back through iconImage at two pixels per logical unit. The tile tests switch the
 * shared Theme::darkMode_ flag, which cleanup resets after each run.
 */
#include "TestRegistry.h"
#include "ui/theme/Theme.h"
#include "ui/UiKit.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

using namespace zuvenika;

namespace {

// Left half red, right half green, in a format without alpha. The border runs down the middle, far
// from the quarter points sampled later.
QImage photo(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor("#2E7D32"));
    p.fillRect(QRect(0, 0, w / 2, h), QColor("#C62828"));
    return image;
}

QImage transparentBadge(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without this the area around the disc would not be
    // reliably transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setBrush(QColor(30, 80, 200));
    p.setPen(Qt::NoPen);
    // The disc is half the side wide and centred: for side 200 it spans 50 to 150, leaving the
    // corners clear and the centre solid.
    p.drawEllipse(QRect(side / 4, side / 4, side / 2, side / 2));
    return image;
}

QImage iconImage(const QIcon& icon, int size)
{
    // The icon holds one pixmap of 2 x size pixels at device pixel ratio 2.
    return icon.pixmap(QSize(size, size), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestProductImage : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row, also a failed one, so a dark row cannot leak into the next test.
    void cleanup() { Theme::darkMode_ = false; }

    void encodesAtStoredSizeAndFormat_data()
    {
        QTest::addColumn<QImage>("source");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<bool>("alpha");
        const QByteArray jpeg("\xFF\xD8\xFF", 3);
        // The hex escape ends at P, which is not a hex digit, so this is four bytes.
        const QByteArray png("\x89PNG", 4);
        QTest::newRow("wide photo scaled, jpeg") << photo(1000, 500) << QSize(280, 140) << jpeg << false;
        // The longer side becomes 280 and the other follows: 300 x 280 / 900 = 93.3, stored as 93.
        QTest::newRow("tall photo scaled") << photo(300, 900) << QSize(93, 280) << jpeg << false;
        QTest::newRow("exactly 280 kept") << photo(280, 280) << QSize(280, 280) << jpeg << false;
        // Smaller pictures are not enlarged.
        QTest::newRow("small transparent png unscaled") << transparentBadge(200) << QSize(200, 200) << png << true;
        QTest::newRow("large transparent png scaled") << transparentBadge(600) << QSize(280, 280) << png << true;
    }
    void encodesAtStoredSizeAndFormat()
    {
        QFETCH(QImage, source);
        QFETCH(QSize, stored);
        QFETCH(QByteArray, magic);
        QFETCH(bool, alpha);
        const QString text = UiKit::encodeProductImage(source);
        QVERIFY(!text.isEmpty());
        // Standard alphabet with padding, one line.
        QVERIFY(QRegularExpression("^[A-Za-z0-9+/]+={0,2}$").match(text).hasMatch());
        // By default fromBase64 skips characters outside the alphabet, so only the pattern check
        // above would catch them.
        const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
        QVERIFY(bytes.startsWith(magic));
        const QImage decoded = UiKit::decodeProductImage(text);
        QCOMPARE(decoded.size(), stored);
        QCOMPARE(decoded.hasAlphaChannel(), alpha);
        if (alpha) {
            QCOMPARE(qAlpha(decoded.pixel(2, 2)), 0);
            // Exact equality is possible because PNG is lossless and the centre lies deep inside
            // one flat colour; the JPEG branch needs ranges instead.
            QCOMPARE(decoded.pixelColor(stored.width() / 2, stored.height() / 2), QColor(30, 80, 200));
        } else {
            // JPEG keeps the picture recognisable: red left half, green right half.
            const QColor left = decoded.pixelColor(stored.width() / 4, stored.height() / 2);
            const QColor right = decoded.pixelColor(stored.width() * 3 / 4, stored.height() / 2);
            QVERIFY2(left.red() > 150 && left.green() < 90, qPrintable(left.name()));
            QVERIFY2(right.green() > 90 && right.red() < 90, qPrintable(right.name()));
        }
    }

    void decodeAcceptsDataUrlsAndRefusesGarbage_data()
    {
        const QString bare = UiKit::encodeProductImage(transparentBadge(64));
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("bare") << bare << true;
        QTest::newRow("data url with blanks") << "  data:image/png;base64," + bare + " \n" << true;
        QTest::newRow("blank") << QString("   ") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("not base64") << QString("this is *not* base64!") << false;
        QTest::newRow("base64 of text") << QString::fromLatin1(QByteArray("hello world").toBase64()) << false;
        // Cuts to about two thirds, rounded down to a multiple of four: 400 characters give 133 x
        // 2 = 266, then 264. The base64 stays well formed, so the refusal must come from the
        // picture data.
        QTest::newRow("truncated picture") << bare.left(bare.size() / 3 * 2 / 4 * 4) << false;
    }
    void decodeAcceptsDataUrlsAndRefusesGarbage()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const QImage image = UiKit::decodeProductImage(text);
        QCOMPARE(!image.isNull(), valid);
        // Both valid rows carry the same 64-pixel badge. Converting both sides to one format
        // matters because QImage equality also compares formats.
        if (valid)
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                     UiKit::decodeProductImage(UiKit::encodeProductImage(transparentBadge(64)))
                         .convertToFormat(QImage::Format_ARGB32));
    }

    void nullImageEncodesToNullText()
    {
        // Stricter than isEmpty: an empty but non-null string would fail.
        QVERIFY(UiKit::encodeProductImage(QImage()).isNull());
    }

    void placeholderTileTakesAccentAndMode_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("fillAlpha");
        QTest::newRow("light") << false << 24;
        QTest::newRow("dark") << true << 46;
    }
    void placeholderTileTakesAccentAndMode()
    {
        QFETCH(bool, dark);
        QFETCH(int, fillAlpha);
        Theme::darkMode_ = dark;
        const int size = 48;
        const QImage tile = iconImage(UiKit::makeProductThumbnailIcon(QString(), size, "#6366F1"), size);
        QCOMPARE(tile.size(), QSize(96, 96));
        // Rounded corner (radius 10.56) leaves the very corner transparent.
        QCOMPARE(qAlpha(tile.pixel(4, 4)), 0);
        // The tile body: accent at the mode's alpha (premultiplied readback keeps the hue).
        const QColor body = tile.pixelColor(10, 48);
        QVERIFY2(qAbs(body.alpha() - fillAlpha) <= 3, qPrintable(QString::number(body.alpha())));
        // At alpha 24 a premultiplied channel has only 25 levels, about 10.6 apart when scaled
        // back to 255, hence the tolerance of 12.
        QVERIFY2(qAbs(body.blue() - 0xF1) <= 12 && body.red() < 0x80, qPrintable(body.name()));
        // The box glyph in the centre is drawn in the accent at full opacity.
        int opaqueAccent = 0;
        for (int y = 30; y < 66; ++y)
            for (int x = 30; x < 66; ++x) {
                const QColor c = tile.pixelColor(x, y);
                // Adds one for each matching pixel. The alpha limit shuts out the tile body, whose
                // alpha is at most about 49.
                opaqueAccent += c.alpha() > 240 && qAbs(c.blue() - 0xF1) < 20 && qAbs(c.red() - 0x63) < 20;
            }
        QVERIFY2(opaqueAccent > 40, qPrintable(QString::number(opaqueAccent)));
    }

    void smallPlaceholderUsesMinimumRadius()
    {
        // Size 20 has radius 6, not 0.22 x 20 = 4.4: with 4.4 the outline would cross logical
        // (2.25, 2.25); with 6 only a trace of antialiasing reaches it.
        const QImage tile = iconImage(UiKit::makeProductThumbnailIcon(QString(), 20, "#10B981"), 20);
        QCOMPARE(tile.size(), QSize(40, 40));
        QVERIFY2(qAlpha(tile.pixel(4, 4)) < 16, qPrintable(QString::number(qAlpha(tile.pixel(4, 4)))));
        // The middle of the top edge must be painted, so a wholly empty tile cannot pass the
        // corner check.
        QVERIFY(qAlpha(tile.pixel(20, 4)) > 0);
    }

    void pictureTileShowsThePicture_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("outline");
        QTest::newRow("light") << false << QColor("#CBD5E1");
        QTest::newRow("dark") << true << QColor("#334155");
    }
    void pictureTileShowsThePicture()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, outline);
        Theme::darkMode_ = dark;
        QImage red(400, 400, QImage::Format_RGB32);
        red.fill(QColor("#C62828"));
        const QString text = UiKit::encodeProductImage(red);
        // The accent is passed here too, but a red centre shows that the picture took the place of
        // the glyph.
        const QImage tile = iconImage(UiKit::makeProductThumbnailIcon(text, 48, "#6366F1"), 48);
        const QColor centre = tile.pixelColor(48, 48);
        QVERIFY2(centre.red() > 170 && centre.green() < 80, qPrintable(centre.name()));
        QCOMPARE(qAlpha(tile.pixel(3, 3)), 0);
        // The outline along the top edge (logical y = 1).
        const QColor edge = tile.pixelColor(48, 2);
        // Both channels are needed to tell the outline from the red picture (198, 40, 40): in
        // light mode red is nearly the same, 203, and blue, 225, decides; in dark mode red, 51,
        // does.
        QVERIFY2(qAbs(edge.red() - outline.red()) < 40 && qAbs(edge.blue() - outline.blue()) < 40,
                 qPrintable(edge.name()));
    }
};

ZUVENIKA_TEST_MAIN(TestProductImage)
#include "tst_productimage.moc"

// The icon font and the UI font load from the resources; glyphs draw into pixmaps and widgets of
// the stated sizes and colours.
#include "TestRegistry.h"
#include "ui/theme/IconFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace zuvenika;

namespace {

// The darkest opaque pixel's colour: the glyph's core, free of antialiasing blends.
QColor coreColour(const QPixmap& pm)
{
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    // Stays an invalid QColor when no pixel reaches alpha 255, so an empty picture fails a
    // comparison with a real colour.
    QColor best;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Translucent pixels are passed over, which lets the badge test read the glyph's
            // colour from a tile whose tint and border are partly transparent. On a tie the strict
            // comparison keeps the first pixel found.
            if (c.alpha() == 255 && (!best.isValid() || c.lightness() < best.lightness()))
                best = c;
        }
    return best;
}

// Counts pixels with any coverage, faint antialiased edges included; coreColour() is stricter and
// takes alpha 255 alone.
int opaquePixels(const QPixmap& pm)
{
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    return n;
}

} // namespace

// Qt Test runs the private slots as test functions; one with a partner ending in _data runs once
// for each row the partner adds. The moc output is included at the end because this Q_OBJECT class
// is declared in a .cpp file.
class TstIconFont : public QObject
{
    Q_OBJECT

private slots:
    void fontsLoadFromResources()
    {
        // A path starting with a colon names a file compiled in as a Qt resource, so one left out
        // of the build fails here, before the font checks.
        QVERIFY(QFile::exists(":/fonts/fa-solid-900.ttf"));
        QVERIFY(QFile::exists(":/licenses/fontawesome-free-LICENSE.txt"));
        QVERIFY(QFile::exists(IconFont::bundledUiFontPath()));
        QCOMPARE(IconFont::iconFontFamily(), QStringLiteral("Font Awesome 6 Free"));
        QVERIFY(QFontDatabase::families().contains(IconFont::iconFontFamily()));
        // The family the font reports is the one that is drawn.
        const QFontInfo info(IconFont::font(20));
        // QFontInfo describes the font Qt matched, not the one asked for. A missing family would
        // be replaced by another without an error, and the two names would then differ.
        QCOMPARE(info.family(), IconFont::iconFontFamily());
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Inter")));
        QVERIFY(!IconFont::uiFontFamily().isEmpty());
    }

    void glyphPixmapIsDrawn()
    {
        // The size is in logical pixels: 15 at ratio 2.0 gives 30 device pixels a side, 900 in
        // all. The threshold of 40 covered pixels below tells a drawn glyph from a blank picture
        // without fixing its shape.
        const QPixmap pm = IconFont::pixmap(0xF00D, QColor("#BE123C"), 15, 2.0);
        QCOMPARE(pm.size(), QSize(30, 30));
        QCOMPARE(pm.devicePixelRatio(), 2.0);
        QVERIFY(opaquePixels(pm) > 40);
        QCOMPARE(coreColour(pm), QColor("#BE123C"));
        // Tiny sizes still give an 8 x 8 pixmap.
        QCOMPARE(IconFont::pixmap(0xF00D, Qt::black, 4, 1.0).size(), QSize(8, 8));
    }

    void iconHoldsBothRatios()
    {
        // One request for 16 px must yield two pictures, 16 and 32 device pixels wide, so that a
        // screen of ratio 2 need not scale up the small one.
        const QIcon icon = IconFont::icon(0xF058, Qt::black, 16);
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    void uiFamilyChoice_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("bundled");
        QTest::addColumn<QString>("expected");
        // The system family wins even though a listed one is installed, and its surrounding spaces
        // are trimmed.
        QTest::newRow("system font") << " DejaVu Sans " << QStringList{"Helvetica Neue"} << "Inter" << "DejaVu Sans";
        // Matching ignores case, and the result has the spelling of the chooser's own list, not
        // that of the installed name. It also comes before the bundled family, although that one
        // is installed too.
        QTest::newRow("listed family") << "" << QStringList{"helvetica neue", "Inter"} << "Inter" << "Helvetica Neue";
        QTest::newRow("bundled") << "" << QStringList{"DejaVu Sans"} << "Inter" << "Inter";
        QTest::newRow("nothing") << "" << QStringList{} << "" << "Sans-Serif";
    }
    void uiFamilyChoice()
    {
        QFETCH(QString, system);
        QFETCH(QStringList, installed);
        QFETCH(QString, bundled);
        QFETCH(QString, expected);
        QCOMPARE(IconFont::chooseUiFamily(system, installed, bundled), expected);
    }

    void widgetSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("labelSide");
        QTest::addColumn<int>("badgeRadius");
        // The label is 3 px larger than the glyph at 20 and 36, but at 8 it is 14, not 11. The
        // badge radius is used by the corner check alone, which this row skips because 8 is less
        // than 2 * 10.
        QTest::newRow("8") << 8 << 14 << 10;
        QTest::newRow("20") << 20 << 23 << 10;
        QTest::newRow("36") << 36 << 39 << 12;
    }
    void widgetSizes()
    {
        QFETCH(int, size);
        QFETCH(int, labelSide);
        QFETCH(int, badgeRadius);
        // Owns the label and the badge as their parent, so both go when the row ends.
        QWidget host;
        QLabel* label = IconFont::makeGlyphLabel(0xF058, "#10B981", size, &host);
        QCOMPARE(label->size(), QSize(labelSide, labelSide));
        QCOMPARE(label->parent(), &host);
        QLabel* badge = IconFont::makeBadge(0xF058, "#4F46E5", size, &host);
        QCOMPARE(badge->size(), QSize(size, size));
        // The whole tile is the label's picture, at the screen's ratio.
        const qreal ratio = qApp->devicePixelRatio();
        QCOMPARE(badge->pixmap().size(), QSize(qRound(size * ratio), qRound(size * ratio)));
        QCOMPARE(badge->pixmap().devicePixelRatio(), ratio);
        // Rounded by the radius: on the diagonal, the corner lies outside the arc and the tile
        // begins within it (below two radii the glyph, at least 15 px, covers the corners).
        if (size >= 2 * badgeRadius) {
            // The ratio is fixed at 2.0 here, whatever the screen has, so the factor 2 in the
            // coordinates below holds everywhere.
            const QImage tile = IconFont::badgePixmap(0xF058, QColor("#4F46E5"), size, 2.0).toImage();
            // Distance from the corner, along either axis, to where the arc crosses the diagonal.
            // For radius 10 it is 2.93, so device pixel 4 must be empty and pixel 8 covered; for
            // radius 12 it is 3.51, giving 5 and 10. The margins of 0.9 and 1.0 keep both samples
            // off the antialiased edge.
            const double arc = badgeRadius * (1 - M_SQRT1_2);
            const int outside = int(2 * (arc - 0.9));
            const int inside = int(std::ceil(2 * (arc + 1.0)));
            QCOMPARE(tile.pixelColor(outside, outside).alpha(), 0);
            QVERIFY(tile.pixelColor(inside, inside).alpha() > 0);
        }
    }

    void badgeIsATintedTile_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QColor>("glyph");
        QTest::newRow("navy: the glyph in the colour") << "#1E3A8A" << QColor("#1E3A8A");
        QTest::newRow("indigo: light, so the glyph darker") << "#4F46E5" << QColor("#4F46E5").darker(118);
        QTest::newRow("light slate: the glyph darker") << "#F8FAFC" << QColor("#F8FAFC").darker(118);
    }
    void badgeIsATintedTile()
    {
        QFETCH(QString, colour);
        QFETCH(QColor, glyph);
        const QColor base(colour);
        // 36 px at ratio 2: the glyph takes the middle 18 px.
        const QPixmap pm = IconFont::badgePixmap(0xF00D, base, 36, 2.0);
        QCOMPARE(pm.size(), QSize(72, 72));
        const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        // Faint pixels are stored premultiplied, so their colour comes back only roughly.
        const auto near = [](const QColor& got, const QColor& want, int least, int most) {
            // The fewer alpha steps a pixel has, the coarser its recovered colour: at alpha 92 the
            // tolerance is 2 + 2 = 4, at 27 it is 2 + 9 = 11. The max() keeps a zero bound from
            // dividing by zero.
            const int off = 2 + 255 / std::max(1, least);
            return got.alpha() >= least && got.alpha() <= most && qAbs(got.red() - want.red()) <= off
                   && qAbs(got.green() - want.green()) <= off && qAbs(got.blue() - want.blue()) <= off;
        };
        // The border along the top edge (a fifth more opaque where it lies over the tint), the tint
        // inside it, the glyph in the middle.
        QVERIFY2(near(img.pixelColor(36, 1), base, 92, 117), qPrintable(img.pixelColor(36, 1).name(QColor::HexArgb)));
        // In device pixels the glyph's 36 px square spans 18 to 54 of 72, so x = 10 halfway down
        // meets the tint alone.
        QVERIFY2(near(img.pixelColor(10, 36), base, 27, 33), qPrintable(img.pixelColor(10, 36).name(QColor::HexArgb)));
        // Compared as 8-bit rgb(), since darker() computes in finer steps than a pixel can hold
        // and a plain QColor comparison could fail on the rest.
        QCOMPARE(coreColour(pm).rgb(), glyph.rgb());
    }

    void leadingIconColour_data()
    {
        QTest::addColumn<QColor>("given");
        QTest::addColumn<QColor>("drawn");
        // Both slates are drawn in one darker slate, while the indigo row shows that other colours
        // can pass through unchanged.
        QTest::newRow("muted slate") << QColor("#64748B") << QColor("#334155");
        QTest::newRow("light slate") << QColor("#94A3B8") << QColor("#334155");
        QTest::newRow("indigo") << QColor("#6366F1") << QColor("#6366F1");
    }
    void leadingIconColour()
    {
        QFETCH(QColor, given);
        QFETCH(QColor, drawn);
        QLineEdit edit;
        IconFont::attachLeadingIcon(&edit, 0xF002, given);
        QCOMPARE(edit.actions().size(), 1);
        QCOMPARE(coreColour(edit.actions().first()->icon().pixmap(QSize(30, 30))), drawn);
        IconFont::attachLeadingIcon(nullptr, 0xF002, given); // no crash
    }

    void pillChipWidth()
    {
        QWidget* with = IconFont::makePillChip("PAID", "#065F46", "rgba(5, 150, 105, 0.10)", 0xF058, nullptr);
        // A glyph code of 0 means no icon, so the two chips differ by the icon's room alone.
        QWidget* without = IconFont::makePillChip("PAID", "#065F46", "rgba(5, 150, 105, 0.10)", 0, nullptr);
        // Looked up by object name, so renaming the inner widget makes this return null and fails
        // the check below.
        QWidget* bodyWith = with->findChild<QWidget*>("PillBody");
        QWidget* bodyWithout = without->findChild<QWidget*>("PillBody");
        QVERIFY(bodyWith && bodyWithout);
        QCOMPARE(bodyWith->width() - bodyWithout->width(), 18);
        QCOMPARE(bodyWith->height(), 24);
        QCOMPARE(with->minimumWidth() - without->minimumWidth(), 18);
        QCOMPARE(with->minimumHeight(), 28);
        // Made without a parent, so nothing else would delete them.
        delete with;
        delete without;
    }
};

ZUVENIKA_TEST_MAIN(TstIconFont)
#include "tst_iconfont.moc"

// Light and dark looks: the filled style sheet, the palette, the accent rule and the chevrons.
#include "TestRegistry.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPalette>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace zuvenika;

// Checks the theme at two levels: the text of the style sheet and its chevron images on disk, and
// the look that Theme::apply gives a running QApplication. The palette, style sheet, cached images
// and captured accent belong to the whole process, so one test's changes reach the next. Qt Test
// runs the slots in the order declared, and accentCapturedOnce counts on an earlier apply. The
// last two tests only pass colours in and compare the colours returned.
class TstTheme : public QObject
{
    Q_OBJECT

private slots:
    // An image already in the cache is reused, as existingChevronIsKept shows. Without this
    // removal, sheetIsFilled could examine an arrow left by an earlier run instead of one drawn
    // now.
    void initTestCase()
    {
        // Chevrons go to the per-user cache folder of this run.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/zuvenika_combo_chevron_light.png");
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/zuvenika_combo_chevron_dark.png");
    }

    void sheetIsFilled_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("danger");
        QTest::newRow("light") << false << "#F8FAFC" << "#1D4ED8" << "#FFF1F2";
        QTest::newRow("dark") << true << "#0B1120" << "#2563EB" << "rgba(225, 29, 72, 0.22)";
    }
    void sheetIsFilled()
    {
        QFETCH(bool, dark);
        QFETCH(QString, canvas);
        QFETCH(QString, primary);
        QFETCH(QString, danger);
        const QString sheet = Theme::styleSheet(dark);
        QVERIFY(!sheet.isEmpty());
        const QRegularExpression placeholder(QStringLiteral("@[A-Z_]+@"));
        QVERIFY2(!placeholder.match(sheet).hasMatch(), qPrintable(placeholder.match(sheet).captured()));
        // These checks compare literal text, so the spacing, and the background standing first in
        // each rule, matter as much as the colour. That is why the dark danger value is written
        // out as rgba(...) in its row.
        QVERIFY(sheet.contains("QMainWindow { background: " + canvas + ";"));
        QVERIFY(sheet.contains("QPushButton#PrimaryBtn { background: " + primary + ";"));
        QVERIFY(sheet.contains("QPushButton#DangerBtn { background: " + danger + ";"));
        // The chevron url names a per-user file that exists and is the drawn 24 x 24 arrow.
        const QRegularExpression url(QStringLiteral("image: url\\(([^)]+)\\)"));
        // Takes the text between the brackets of the first image url in the sheet. With no match
        // it would be an empty string and the checks on the file name below would fail.
        const QString path = url.match(sheet).captured(1);
        QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
        QVERIFY(path.endsWith(dark ? "zuvenika_combo_chevron_dark.png" : "zuvenika_combo_chevron_light.png"));
        QImage img(path);
        QCOMPARE(img.size(), QSize(24, 24));
        // This pixel lies on the arrow's stroke. Its alpha need only pass 128, which leaves room
        // for soft edges, but its colour must be exact; the mask drops the alpha byte from that
        // comparison.
        const QColor stroke = img.pixelColor(12, 15);
        QVERIFY(stroke.alpha() > 128);
        QCOMPARE(stroke.rgb() & 0xFFFFFF, QColor(dark ? "#CBD5E1" : "#334155").rgb() & 0xFFFFFF);
        QCOMPARE(img.pixelColor(1, 1).alpha(), 0);
    }

    void bothModesDifferOnlyInValues()
    {
        // Same rules in both modes: only token values change, so the rule count is equal.
        QCOMPARE(Theme::styleSheet(false).count('{'), Theme::styleSheet(true).count('{'));
        QVERIFY(Theme::styleSheet(false) != Theme::styleSheet(true));
    }

    // Plants a plain red image at the chevron's path. Building the sheet must leave it there, and
    // once the file is removed, building again must draw a new arrow, whose corner is transparent.
    // The removal also keeps the red image from reaching later tests.
    void existingChevronIsKept()
    {
        const QString path = Theme::comboChevronPath(false);
        QImage marker(24, 24, QImage::Format_ARGB32);
        marker.fill(Qt::red);
        QVERIFY(marker.save(path, "PNG"));
        Theme::styleSheet(false);
        QCOMPARE(QImage(path).pixelColor(0, 0), QColor(Qt::red));
        QFile::remove(path);
        Theme::styleSheet(false);
        QCOMPARE(QImage(path).pixelColor(0, 0).alpha(), 0);
    }

    // A label or box that cannot be used now looks so: its text in the disabled grey of the mode,
    // not in the text colour of one that can.
    void disabledTextLooksDisabled_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QColor>("disabled");
        // Two modes by three kinds of widget give six rows, each expecting the grey of its own
        // mode.
        for (const bool dark : {false, true}) {
            const QColor grey(dark ? "#64748B" : "#94A3B8");
            QTest::addRow("%s label", dark ? "dark" : "light") << dark << "label" << "" << grey;
            QTest::addRow("%s caption", dark ? "dark" : "light") << dark << "label" << "Caption" << grey;
            QTest::addRow("%s check box", dark ? "dark" : "light") << dark << "check" << "" << grey;
        }
    }
    void disabledTextLooksDisabled()
    {
        QFETCH(bool, dark);
        QFETCH(QString, kind);
        QFETCH(QString, objectName);
        QFETCH(QColor, disabled);
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        Theme::apply(*app, dark);
        // The ink of the text: the colour farthest from the background among its pixels.
        const auto ink = [](QWidget* w) {
            // The extra 8 pixels each way leave a margin around the text, so the pixel at (1, 1)
            // shows the background.
            w->resize(w->sizeHint() + QSize(8, 8));
            const QImage image = w->grab().toImage();
            const QColor ground = image.pixelColor(1, 1);
            QColor farthest = ground;
            int distance = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Sums the differences of the three channels. On a ground of #F8FAFC, the grey
                    // #94A3B8 scores 100 + 87 + 68 = 255, while a half-blended edge pixel scores
                    // about half that, so the full text colour wins over its soft edges.
                    const int d = std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green())
                                  + std::abs(c.blue() - ground.blue());
                    if (d > distance) {
                        distance = d;
                        farthest = c;
                    }
                }
            return farthest;
        };
        QWidget window;
        // Both branches are cast to QWidget* because a QLabel* and a QCheckBox* have no common
        // type for the conditional operator.
        auto* shown = kind == "label" ? static_cast<QWidget*>(new QLabel(QStringLiteral("MMMM WWWW"), &window))
                                      : static_cast<QWidget*>(new QCheckBox(QStringLiteral("MMMM WWWW"), &window));
        shown->setObjectName(objectName);
        QFont big = shown->font();
        // Large bold letters have strokes several pixels wide, so some pixels carry the pure text
        // colour. Thin strokes might give only blends, and the exact comparison of names below
        // would fail.
        big.setPixelSize(30);
        big.setBold(true);
        shown->setFont(big);
        window.show();
        const QColor enabled = ink(shown);
        shown->setEnabled(false);
        const QColor off = ink(shown);
        QVERIFY2(off != enabled, qPrintable(off.name()));
        QCOMPARE(off.name(), disabled.name());
        // The look is application-wide and outlives this window, so it is put back to light.
        Theme::apply(*app, false);
    }

    void applySwitchesBothWays()
    {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        Theme::apply(*app, true);
        QVERIFY(Theme::isDark());
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#0B1120"));
        // The Disabled group here and the Inactive group below are read on purpose: the highlight
        // must keep the accent there too, not only in the active window.
        QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::Highlight), QColor("#2563EB"));
        // One sheet holds both looks; the windows are marked with the one in use.
        QCOMPARE(app->styleSheet(), Theme::applicationStyleSheet());
        QWidget marked;
        // Polishing normally waits until a widget is first shown. Forcing it here lets the mark be
        // read while the widget is still hidden.
        marked.ensurePolished();
        QCOMPARE(marked.property("zsLook").toString(), QStringLiteral("dark"));
        QCOMPARE(Theme::accentIndigo(), QColor("#3B82F6"));
        QCOMPARE(Theme::textPrimary(), QColor("#F8FAFC"));
        // The harmonised Fusion style sits under the sheet: its hints answer.
        QCOMPARE(app->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 180);
        QCOMPARE(app->style()->styleHint(QStyle::SH_UnderlineShortcut), 0);
        QCOMPARE(QApplication::font().pixelSize(), 13);

        Theme::apply(*app, false);
        QVERIFY(!Theme::isDark());
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#F8FAFC"));
        QCOMPARE(QApplication::palette().color(QPalette::Inactive, QPalette::Highlight), QColor("#1D4ED8"));
        QCOMPARE(app->styleSheet(), Theme::applicationStyleSheet());
        marked.show(); // hidden, it took the look as it showed
        QCOMPARE(marked.property("zsLook").toString(), QStringLiteral("light"));
        QCOMPARE(Theme::textPrimary(), QColor("#090D16"));
        QCOMPARE(Theme::borderColor(), QColor("#CBD5E1"));

        // The same mode again gives the same sheet and palette.
        const QString sheet = app->styleSheet();
        Theme::apply(*app, false);
        QCOMPARE(app->styleSheet(), sheet);
        QCOMPARE(QApplication::palette().color(QPalette::Base), QColor("#FFFFFF"));
    }

    void accentCapturedOnce()
    {
        // The first apply (above) captured the accent; a later platform change is not seen.
        const QColor captured = Theme::osAccentColor();
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QPalette pal = QApplication::palette();
        // A red unlike the accent in use, so if the next apply read the highlight again, the
        // comparison at the end would show it.
        pal.setColor(QPalette::Highlight, QColor("#DC2626"));
        QApplication::setPalette(pal);
        Theme::apply(*app, false);
        QCOMPARE(Theme::osAccentColor(), captured);
    }

    void accentRule_data()
    {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("accent");
        const QColor fallback("#1D4ED8");
        QTest::newRow("grey") << QColor("#808080") << fallback;
        // This row and the next share hue and saturation with only the lightness changed, so 30
        // and 200 are refused for lightness alone. The grey above has no saturation at a middling
        // lightness. Of the green rows below, 100 passes unchanged and 150 is accepted but
        // darkened.
        QTest::newRow("very dark") << QColor::fromHsl(220, 200, 30) << fallback;
        QTest::newRow("very light") << QColor::fromHsl(220, 200, 200) << fallback;
        QTest::newRow("invalid") << QColor() << fallback;
        QTest::newRow("kept") << QColor::fromHsl(140, 200, 100) << QColor::fromHsl(140, 200, 100);
        QTest::newRow("darkened") << QColor::fromHsl(140, 200, 150) << QColor::fromHsl(140, 200, 150).darker(120);
    }
    void accentRule()
    {
        QFETCH(QColor, highlight);
        QFETCH(QColor, accent);
        QCOMPARE(Theme::accentFromHighlight(highlight), accent);
    }

    void lightIndigoDarkensLightAccents()
    {
        const QColor mid = QColor::fromHsl(140, 200, 100);
        QCOMPARE(Theme::lightIndigoFor(mid), mid);
        // The same colour that the "darkened" row of accentRule yields. Dividing by 1.2 brings the
        // lightness from 150 to about 125, still above the 123 checked next, so lightIndigoFor
        // darkens it once more, to roughly 102. The colour at 100 comes back as it was.
        const QColor stillLight = QColor::fromHsl(140, 200, 150).darker(120);
        QVERIFY(stillLight.lightness() >= 123);
        QCOMPARE(Theme::lightIndigoFor(stillLight), stillLight.darker(122));
    }
};

ZUVENIKA_TEST_MAIN(TstTheme)
#include "tst_theme.moc"

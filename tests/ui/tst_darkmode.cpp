// Dark-mode adaptation of inline colours: the colour rule, the sheet rewrite, one widget's pass,
// and the application-wide filter on a dialog full of styled labels.
#include "TestRegistry.h"
#include "ui/theme/DarkModeAdaptation.h"
#include "ui/theme/DarkModeContrastFilter.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;

namespace {

// Counts the style changes a widget receives.
class StyleChangeCounter : public QObject
{
public:
    int count = 0;
    // Returning false passes the event on, so the counter watches the widget without changing how
    // it behaves.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

// The inline sheets of a busy form, as pages write them (light-look colours).
const char* const kSheets[] = {
    "color: #0F172A; font-weight: 700;",
    "font-size: 12px; color: #475569;",
    "color: #B91C1C; background: transparent;",
    "background: #FFFFFF; color: #0F172A; border-radius: 8px;",
    "QLabel { color: #1D4ED8; border: 1px solid #CBD5E1; }",
    "color: #E2E8F0;",
};

// The sheets repeat every six labels: label 7 gets sheet 1 and label 9 gets sheet 3, the one with
// its own white background. The cast keeps the remainder in signed arithmetic.
QString sheetFor(int i)
{
    return QString::fromLatin1(kSheets[i % int(std::size(kSheets))]);
}

} // namespace

class TstDarkMode : public QObject
{
    Q_OBJECT

private slots:
    // The theme belongs to the whole application, so each test and each data row must hand it back
    // light, even when it stopped at a failed check.
    void cleanup() { Theme::apply(*qApp, false); }

    void readableOnDark_data()
    {
        QTest::addColumn<QString>("colour");
        // A second marker is -2: the result must keep the input colour's own saturation. Values
        // from 0 up are the saturation expected.
        QTest::addColumn<double>("saturation"); // -1: the result is given exactly in "exact"
        QTest::addColumn<double>("lightness");
        QTest::addColumn<QString>("exact");
        QTest::newRow("near-black slate") << "#0F172A" << 0.58 << 0.76 << "";
        QTest::newRow("blue keeps its saturation") << "#1D4ED8" << -2.0 << 0.76 << "";
        QTest::newRow("red, lighter floor") << "#B91C1C" << -2.0 << 0.70 << "";
        QTest::newRow("green, saturation capped") << "#059669" << 0.92 << 0.70 << "";
        QTest::newRow("slate grey") << "#475569" << -1.0 << 0.0 << "#CBD5E1";
        QTest::newRow("near black grey") << "#0A0A0A" << -1.0 << 0.0 << "#F1F5F9";
        QTest::newRow("already light") << "#E2E8F0" << -1.0 << 0.0 << "#E2E8F0";
        // A colour left alone comes back as it was written, not turned into six upper-case digits.
        QTest::newRow("short form light") << "#fff" << -1.0 << 0.0 << "#fff";
        QTest::newRow("four digits") << "#1234" << -1.0 << 0.0 << "#1234";
        QTest::newRow("not a colour") << "inherit" << -1.0 << 0.0 << "inherit";
    }
    void readableOnDark()
    {
        QFETCH(QString, colour);
        QFETCH(double, saturation);
        QFETCH(double, lightness);
        QFETCH(QString, exact);
        const QString out = zuvenika::readableOnDark(colour);
        // Comparing doubles for equality is sound here, because -1.0 is stored exactly and is only
        // carried through the table.
        if (saturation == -1.0) {
            QCOMPARE(out, exact);
            return;
        }
        // Settled before the colour is parsed, so a malformed result is reported as text and not
        // as a puzzling hue or lightness.
        QVERIFY2(QRegularExpression("^#[0-9A-F]{6}$").match(out).hasMatch(), qPrintable(out));
        const QColor in(colour);
        const QColor c(out);
        // Writing a colour as hex rounds each channel to 8 bits, so hue, saturation and lightness
        // can only come close. Hue is circular, and this difference does not wrap from 1 to 0: the
        // red row works because its green and blue are equal, which gives hue 0 before and after.
        QVERIFY(qAbs(c.hslHueF() - in.hslHueF()) < 0.01);
        QVERIFY(qAbs(c.hslSaturationF() - (saturation < 0 ? in.hslSaturationF() : saturation)) < 0.01);
        QVERIFY(qAbs(c.lightnessF() - lightness) < 0.01);
    }

    void rewrite_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expected");
        // Dark text on a white background that the sheet paints itself is already readable.
        // Lightening it would make it vanish, so the sheet stays as it is.
        QTest::newRow("own white background") << "color: #0F172A; background: #FFFFFF;" << "color: #0F172A; background: #FFFFFF;";
        QTest::newRow("background named white") << "background: white; color: #0A0A0A" << "background: white; color: #0A0A0A";
        // With a dark background of its own, the sheet still has its text colour lightened, and
        // the background is kept.
        QTest::newRow("dark background") << "background: #1E293B; color: #475569;" << "background: #1E293B; color: #CBD5E1;";
        // The property's name is found in any case and keeps its spelling; only the value is
        // replaced.
        QTest::newRow("any case") << "COLOR: #0a0a0a" << "COLOR: #F1F5F9";
        QTest::newRow("two rules") << "QLabel { color: #0A0A0A; } QLabel:hover { color:#475569; }"
                                   << "QLabel { color: #F1F5F9; } QLabel:hover { color:#CBD5E1; }";
        // Only the property called exactly color is rewritten. Names that merely end in it, such
        // as border-color, must not match.
        QTest::newRow("border and background colours stay")
            << "border-color: #0A0A0A; background-color: #111827; border: 1px solid #475569;"
            << "border-color: #0A0A0A; background-color: #111827; border: 1px solid #475569;";
        QTest::newRow("names, rgba and odd lengths stay") << "color: red; color: rgba(15, 23, 42, 0.9); color: #12345;"
                                                          << "color: red; color: rgba(15, 23, 42, 0.9); color: #12345;";
        QTest::newRow("empty") << "" << "";
    }
    void rewrite()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, expected);
        QCOMPARE(rewriteColorsForDarkMode(sheet), expected);
    }

    void oneWidgetRoundTrip()
    {
        QWidget w;
        w.setStyleSheet("color: #0F172A;");
        // Even a pass in light mode matters: it records the page's own sheet, which a later return
        // from dark puts back.
        adaptStyleSheetForTheme(&w, false); // light: recorded, nothing changes
        QCOMPARE(w.styleSheet(), QStringLiteral("color: #0F172A;"));
        QCOMPARE(w.property("zs_orig_qss").toString(), QStringLiteral("color: #0F172A;"));
        adaptStyleSheetForTheme(&w, true);
        const QString dark = "color: " + zuvenika::readableOnDark("#0F172A") + ";";
        QCOMPARE(w.styleSheet(), dark);
        // The rewritten sheet is recorded beside the original. A sheet that matches neither, like
        // the one set further down, has come from the page.
        QCOMPARE(w.property("zs_last_adapted_qss").toString(), dark);
        adaptStyleSheetForTheme(&w, true); // a second pass changes nothing
        QCOMPARE(w.styleSheet(), dark);
        adaptStyleSheetForTheme(&w, false);
        QCOMPARE(w.styleSheet(), QStringLiteral("color: #0F172A;"));

        // A sheet the page sets meanwhile becomes the page's own.
        adaptStyleSheetForTheme(&w, true);
        // Set over an adapted sheet, so this one must replace the recorded original. Otherwise the
        // return to light would bring back #0F172A and lose the font size.
        w.setStyleSheet("color: #475569; font-size: 11px;");
        adaptStyleSheetForTheme(&w, true);
        QCOMPARE(w.styleSheet(), QStringLiteral("color: #CBD5E1; font-size: 11px;"));
        adaptStyleSheetForTheme(&w, false);
        QCOMPARE(w.styleSheet(), QStringLiteral("color: #475569; font-size: 11px;"));
    }

    void richTextLabels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("span colour") << "Due <span style='color:#0A0A0A'>today</span>" << true;
        // Holds the same span as the row above, yet a text that is a complete HTML document is
        // left alone.
        QTest::newRow("html document") << "<html><body><span style='color:#0A0A0A'>x</span></body></html>" << false;
        QTest::newRow("no colour") << "<b>Bold</b> text" << false;
        // Without any tags, "color:" is just words for the user to read and must not be changed.
        QTest::newRow("plain text") << "color: #0A0A0A is the ink" << false;
    }
    void richTextLabels()
    {
        QFETCH(QString, text);
        QFETCH(bool, rewritten);
        QLabel label(text);
        adaptStyleSheetForTheme(&label, true);
        // One comparison serves both kinds of row: the text must differ exactly when a rewrite is
        // expected.
        QCOMPARE(label.text() != text, rewritten);
        if (rewritten)
            QCOMPARE(label.text(), QStringLiteral("Due <span style='color:#F1F5F9'>today</span>"));
        adaptStyleSheetForTheme(&label, false);
        // Holds for every row, whether the text was rewritten before or not.
        QCOMPARE(label.text(), text);
    }

    // A dialog of many labels shows readable in dark mode and gets the page's colours back in light.
    void dialogWithManyLabels()
    {
        // Applied twice on purpose: the second call must not install another filter, as the count
        // below checks.
        Theme::apply(*qApp, true);
        Theme::apply(*qApp, true);
        QCOMPARE(qApp->findChildren<DarkModeContrastFilter*>().size(), 1);

        QDialog dialog;
        auto* grid = new QGridLayout(&dialog);
        QList<QLabel*> labels;
        // Sheets repeat every 6 labels and rich text every 7, so the two meet in every
        // combination: labels 0, 7, 14, 21, 28 and 35 are rich and carry sheets 0 to 5 in turn.
        // The grid is 40 rows of 6.
        for (int i = 0; i < 240; ++i) {
            auto* l = new QLabel(i % 7 == 0 ? QStringLiteral("Total <b style='color:#0F172A'>%1</b>").arg(i)
                                            : QStringLiteral("Label %1").arg(i),
                                 &dialog);
            l->setStyleSheet(sheetFor(i));
            grid->addWidget(l, i / 6, i % 6);
            labels << l;
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (int i = 0; i < labels.size(); ++i) {
            // The expected sheet comes from the same rewrite function that the filter's result is
            // held against, so a rewrite that did nothing would pass here. The check on label 0
            // after the loop rules that out.
            QCOMPARE(labels[i]->styleSheet(), rewriteColorsForDarkMode(sheetFor(i)));
            if (i % 7 == 0)
                QCOMPARE(labels[i]->text(), QStringLiteral("Total <b style='color:%1'>%2</b>")
                                                .arg(zuvenika::readableOnDark("#0F172A"))
                                                .arg(i));
        }
        QVERIFY(labels[0]->styleSheet() != sheetFor(0));
        QCOMPARE(labels[3]->styleSheet(), sheetFor(3)); // paints its own white background
        QCOMPARE(labels[5]->styleSheet(), sheetFor(5)); // already light

        // One call has to reach all the labels of the open dialog, their sheets as well as their
        // rich texts.
        Theme::apply(*qApp, false);
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(labels[i]->styleSheet(), sheetFor(i));
        QCOMPARE(labels[0]->text(), QStringLiteral("Total <b style='color:#0F172A'>0</b>"));

        // Going dark again starts from the restored sheets. The result is written out here, so it
        // does not lean on the rewrite function: #475569 becomes #CBD5E1.
        Theme::apply(*qApp, true);
        QCOMPARE(labels[1]->styleSheet(), QStringLiteral("font-size: 12px; color: #CBD5E1;"));
    }

    // A sheet set while dark is adapted at once, with one rewrite, and comes back exactly in light.
    void sheetSetWhileDark()
    {
        Theme::apply(*qApp, true);
        QWidget window;
        auto* button = new QPushButton("Pay", &window);
        window.show();
        StyleChangeCounter counter;
        // Installed after the window is shown, so that style changes made while showing are not
        // counted.
        button->installEventFilter(&counter);
        button->setStyleSheet("QPushButton { color: #B91C1C; font-weight: 700; }");
        QCOMPARE(button->styleSheet(),
                 "QPushButton { color: " + zuvenika::readableOnDark("#B91C1C") + "; font-weight: 700; }");
        // A count above 2 would mean that the filter answers its own rewrite with yet another one.
        QVERIFY2(counter.count <= 2, qPrintable(QString::number(counter.count))); // the page's set and ours
        Theme::apply(*qApp, false);
        QCOMPARE(button->styleSheet(), QStringLiteral("QPushButton { color: #B91C1C; font-weight: 700; }"));
        // In light mode the filter leaves new sheets alone.
        button->setStyleSheet("color: #0A0A0A;");
        QCOMPARE(button->styleSheet(), QStringLiteral("color: #0A0A0A;"));
    }

    void readableAccent()
    {
        Theme::apply(*qApp, false);
        QCOMPARE(Theme::readableAccent("#1D4ED8"), QStringLiteral("#1D4ED8"));
        Theme::apply(*qApp, true);
        // In dark mode an accent follows the same rule as the inline colours, so both come out in
        // the same shade. The check below makes sure that the colour really changed, as two
        // functions returning their input would agree as well.
        QCOMPARE(Theme::readableAccent("#1D4ED8"), zuvenika::readableOnDark("#1D4ED8"));
        QVERIFY(Theme::readableAccent("#1D4ED8") != QStringLiteral("#1D4ED8"));
    }
};

ZUVENIKA_TEST_MAIN(TstDarkMode)
#include "tst_darkmode.moc"

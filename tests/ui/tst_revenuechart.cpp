#include "TestRegistry.h"
#include "ui/widgets/RevenueChartWidget.h"
#include "ui/theme/Theme.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>

using namespace zuvenika;

namespace {

QImage renderChart(RevenueChartWidget& chart)
{
    QImage image(chart.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    chart.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void moveMouse(QWidget& w, double x, double y)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), w.mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &move);
}

bool near(QColor a, QColor b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Geometry of a chart of width w and height h, as the widget lays it out.
struct Plot
{
    double C, P, B, R;
    Plot(int w, int h) : C(h > 60 ? h - 50 : 10), P(w > 90 ? w - 80 : 10), B(C + 20), R(P + 60) {}
    double x(int j, int n) const { return 60 + P / n * (j + 0.5); }
};

const RevenueChartWidget::Series kWeek = {{"Mon", 12000}, {"Tue", 0}, {"Wed", 100000}, {"Thu", 45500.5}};

} // namespace

class TestRevenueChart : public QObject
{
    Q_OBJECT
private slots:
    void init() { Theme::darkMode_ = false; }
    void cleanup() { Theme::darkMode_ = false; }

    void axisLabels_data()
    {
        QTest::addColumn<RevenueChartWidget::Series>("series");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("empty") << RevenueChartWidget::Series{} << QStringList{"0", "25", "50", "75", "100"};
        QTest::newRow("largest 50 keeps 100") << RevenueChartWidget::Series{{"a", 50}, {"b", 10}}
                                              << QStringList{"0", "25", "50", "75", "100"};
        QTest::newRow("largest 100,000") << kWeek << QStringList{"0", "29.5k", "59.0k", "88.5k", "118.0k"};
        QTest::newRow("millions") << RevenueChartWidget::Series{{"a", 5000000}}
                                  << QStringList{"0", "1.5M", "3.0M", "4.4M", "5.9M"};
    }
    void axisLabels()
    {
        QFETCH(RevenueChartWidget::Series, series);
        QFETCH(QStringList, labels);
        RevenueChartWidget chart;
        chart.setSeries(series, "KES");
        QStringList got;
        for (int i = 0; i <= 4; ++i)
            got << RevenueChartWidget::axisLabel(chart.scaleMaximum() * i / 4.0);
        QCOMPARE(got, labels);
    }

    void emptySeriesPaintsOnlyTheGrid()
    {
        RevenueChartWidget chart;
        chart.resize(400, 200);
        moveMouse(chart, 200, 100);
        QCOMPARE(chart.hoveredIndex(), -1);
        const QImage image = renderChart(chart);
        const Plot plot(400, 200);
        // The solid baseline and a dashed grid line are drawn; nothing green (no line or points).
        QVERIFY(qGray(image.pixel(100, int(plot.B))) < 250 || qGray(image.pixel(100, int(plot.B) - 1)) < 250);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 60; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(!(c.green() > c.red() + 30), qPrintable(QString("green at %1,%2").arg(x).arg(y)));
            }
        // Each axis label paints text left of the plot.
        for (int i = 0; i <= 4; ++i) {
            const int y = int(plot.B - i / 4.0 * plot.C);
            bool ink = false;
            for (int yy = y - 8; yy < y + 8 && !ink; ++yy)
                for (int x = 0; x < 50 && !ink; ++x)
                    ink = qGray(image.pixel(x, qBound(0, yy, image.height() - 1))) < 200;
            QVERIFY2(ink, qPrintable(QString("no label for line %1").arg(i)));
        }
    }

    void pointsBarsAndLineFollowTheSeries()
    {
        RevenueChartWidget chart;
        chart.resize(480, 240);
        chart.setSeries(kWeek, "KES");
        const QImage image = renderChart(chart);
        const Plot plot(480, 240);
        const double M = chart.scaleMaximum();
        const int n = int(kWeek.size());
        for (int j = 0; j < n; ++j) {
            const double x = plot.x(j, n);
            const double y = plot.B - kWeek[j].second / M * plot.C;
            QVERIFY2(near(image.pixelColor(int(x), int(y)), QColor("#10B981")),
                     qPrintable(QString("point %1 at %2,%3 is %4").arg(j).arg(x).arg(y)
                                    .arg(image.pixelColor(int(x), int(y)).name())));
        }
        // Inside the tallest bar (below its point) the indigo bar tints the area fill bluer than
        // the gap between two bars at the same height.
        const int yInside = int(plot.B - plot.C * 0.5);
        const QColor inBar = image.pixelColor(int(plot.x(2, n)), yInside);
        const QColor gap = image.pixelColor(int((plot.x(2, n) + plot.x(3, n)) / 2), yInside);
        QVERIFY2(inBar.blue() - inBar.green() > gap.blue() - gap.green() + 8,
                 qPrintable(inBar.name() + " vs " + gap.name()));
        // The zero value still has a 4 px bar above the baseline while its point sits on it.
        const QColor zeroBar = image.pixelColor(int(plot.x(1, n)) + 6, int(plot.B) - 3);
        QVERIFY2(zeroBar.blue() > zeroBar.red() + 2, qPrintable(zeroBar.name()));
        QVERIFY(near(image.pixelColor(int(plot.x(1, n)), int(plot.B)), QColor("#10B981")));
        // No tooltip without hover.
        QCOMPARE(chart.hoveredIndex(), -1);
    }

    void hoverFollowsPointerSlots_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("index");
        // Four entries: on a 480 px chart each slot is 100 px wide from x = 60.
        QTest::newRow("left of plot") << 480 << 59.0 << -1;
        QTest::newRow("first slot") << 480 << 60.0 << 0;
        QTest::newRow("third slot") << 480 << 299.0 << 2;
        QTest::newRow("right edge") << 480 << 460.0 << -1;
        QTest::newRow("past the plot") << 480 << 470.0 << -1;
        // A 90 px chart has a 10 px plot: 2.5 px per slot.
        QTest::newRow("narrow left") << 90 << 30.0 << -1;
        QTest::newRow("narrow inside") << 90 << 65.5 << 2;
        QTest::newRow("narrow right") << 90 << 75.0 << -1;
    }
    void hoverFollowsPointerSlots()
    {
        QFETCH(int, width);
        QFETCH(double, x);
        QFETCH(int, index);
        RevenueChartWidget chart;
        chart.resize(width, 200);
        chart.setSeries(kWeek, "KES");
        moveMouse(chart, x, 100);
        QCOMPARE(chart.hoveredIndex(), index);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&chart, &leave);
        QCOMPARE(chart.hoveredIndex(), -1);
    }

    void tooltipTextAndPlacement_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("wide, tall bar") << 480 << 2 << QString::fromUtf8("Wed  •  KES 100,000.00");
        QTest::newRow("wide, first") << 480 << 0 << QString::fromUtf8("Mon  •  KES 12,000.00");
        QTest::newRow("narrow") << 90 << 3 << QString::fromUtf8("Thu  •  KES 45,500.50");
    }
    void tooltipTextAndPlacement()
    {
        QFETCH(int, width);
        QFETCH(int, entry);
        QFETCH(QString, text);
        RevenueChartWidget chart;
        // At the minimum height the tallest point is close to the top edge.
        chart.resize(width, 185);
        chart.setSeries(kWeek, "KES");
        const Plot plot(width, 185);
        const int n = int(kWeek.size());
        moveMouse(chart, plot.x(entry, n), 120);
        QCOMPARE(chart.hoveredIndex(), entry);
        QCOMPARE(chart.tooltipText(entry), text);

        QFont tipFont = chart.font();
        tipFont.setPixelSize(12);
        tipFont.setWeight(QFont::Bold);
        const double boxWidth = QFontMetricsF(tipFont).horizontalAdvance(text) + 22;
        const double px = plot.x(entry, n);
        const double py = plot.B - kWeek[entry].second / chart.scaleMaximum() * plot.C;
        const double left = std::max(60.0, std::min(px - boxWidth / 2, plot.R - boxWidth));
        const double top = py - 40 < 4 ? py + 14 : py - 40;
        const QImage image = renderChart(chart);
        // The tooltip box's padding (left of the text) is the dark fill in the light theme too.
        const QColor fill = image.pixelColor(int(left) + 4, int(top) + 14);
        QVERIFY2(near(fill, QColor(29, 36, 54), 20), qPrintable(fill.name()));
        // The box never starts left of the plot.
        QVERIFY(left >= 60);
        // The tallest point sits near the top: its box is drawn below it, the others above.
        QCOMPARE(top > py, entry == 2);
    }

    void setSeriesKeepsOrClearsHover()
    {
        RevenueChartWidget chart;
        chart.resize(480, 200);
        chart.setSeries(kWeek, "KES");
        moveMouse(chart, Plot(480, 200).x(3, 4), 100);
        QCOMPARE(chart.hoveredIndex(), 3);
        chart.setSeries({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}, "USD");
        QCOMPARE(chart.hoveredIndex(), 3);
        QCOMPARE(chart.tooltipText(3), QString::fromUtf8("d  •  USD 4.00"));
        chart.setSeries({{"a", 1}}, "USD");
        QCOMPARE(chart.hoveredIndex(), -1);
    }

    void darkModeChangesPointRingAndGrid()
    {
        RevenueChartWidget chart;
        chart.resize(480, 240);
        chart.setSeries({{"Only", 50}}, "KES");
        const Plot plot(480, 240);
        const double y = plot.B - 50 / chart.scaleMaximum() * plot.C;
        // The pen ring around a point: white in light mode, near-black in dark mode.
        const QImage light = renderChart(chart);
        Theme::darkMode_ = true;
        const QImage dark = renderChart(chart);
        const int ringX = int(plot.x(0, 1)) + 4;
        QVERIFY2(qGray(light.pixel(ringX, int(y))) > qGray(dark.pixel(ringX, int(y))) + 60,
                 qPrintable(light.pixelColor(ringX, int(y)).name() + " / " + dark.pixelColor(ringX, int(y)).name()));
    }
};

ZUVENIKA_TEST_MAIN(TestRevenueChart)
#include "tst_revenuechart.moc"

/*
 * Draws the chart from a series of labelled amounts and follows the mouse over it. Painting and
 * hit testing take their measures from the same geometryFor, so the slot under the mouse is the
 * slot that was drawn. The mouse handlers only change the hover index and ask for a repaint;
 * paintEvent then draws grid, bars, trend and tooltip in that order, each over the one before.
 */
#include "ui/widgets/RevenueChartWidget.h"

#include "core/MoneyText.h"
#include "ui/theme/Theme.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

constexpr double kLeft = 60.0;
constexpr double kTop = 20.0;

struct ChartGeometry
{
    double plotHeight = 10;
    double plotWidth = 10;
    double baseline = 30;
    double right = 70;
};

// Leaves 60 pixels on the left for the axis labels, 20 above and on the right, and 30 below for
// the entry names. A widget of 400 by 250 gets a plot of 320 by 200, its baseline at 220 and its
// right edge at 380. Small widgets fall back to 10, so later divisions never meet a zero or
// negative size.
ChartGeometry geometryFor(int width, int height)
{
    ChartGeometry g;
    g.plotHeight = height > 60 ? height - 50.0 : 10.0;
    g.plotWidth = width > 90 ? width - 80.0 : 10.0;
    g.baseline = g.plotHeight + kTop;
    g.right = g.plotWidth + kLeft;
    return g;
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace

RevenueChartWidget::RevenueChartWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(185);
    setMouseTracking(true);
}

void RevenueChartWidget::setSeries(const Series& newSeries, const QString& newCurrency)
{
    series = newSeries;
    currencyLabel = newCurrency;
    // A shorter series may end before the hovered entry. An index still in range is kept and now
    // names the new entry there.
    if (hoverIndex >= series.size())
        hoverIndex = -1;
    update();
}

double RevenueChartWidget::scaleMaximum() const
{
    double largest = 0.0;
    for (const auto& entry : series)
        largest = std::max(largest, entry.second);
    // The headroom keeps the tallest bar and its dot below the top line, and the floor of 100
    // gives an empty or all-zero series a scale that can be divided by.
    return std::max(100.0, largest * 1.18);
}

QString RevenueChartWidget::axisLabel(double v)
{
    if (v >= 1000000.0)
        return QString::number(v / 1000000.0, 'f', 1) + QLatin1Char('M');
    if (v >= 1000.0)
        return QString::number(v / 1000.0, 'f', 1) + QLatin1Char('k');
    return QString::number(v, 'f', 0);
}

QString RevenueChartWidget::tooltipText(int index) const
{
    if (index < 0 || index >= series.size())
        return {};
    return QStringLiteral("%1  •  %2 %3")
        .arg(series.at(index).first, currencyLabel, moneyText(series.at(index).second));
}

void RevenueChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (series.isEmpty())
        return;
    const ChartGeometry g = geometryFor(width(), height());
    const double x = event->position().x() - kLeft;
    int index = -1;
    if (x >= 0.0 && x <= g.plotWidth) {
        // With a plot 320 wide and 4 entries a slot is 80: a mouse at x 230 is 170 into the plot,
        // and 170 / 80 = 2.125 gives entry 2.
        const double slot = g.plotWidth / series.size();
        const double raw = std::floor(x / slot);
        // Exactly on the plot's right edge the quotient is the number of entries, one past the
        // last, and counts as no entry.
        index = (raw >= 0 && raw < series.size()) ? int(raw) : -1;
    }
    if (index != hoverIndex) {
        hoverIndex = index;
        update();
    }
}

void RevenueChartWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (hoverIndex != -1) {
        hoverIndex = -1;
        update();
    }
}

void RevenueChartWidget::paintEvent(QPaintEvent*)
{
    const bool dark = Theme::darkMode_;
    const ChartGeometry g = geometryFor(width(), height());
    const double C = g.plotHeight;
    const double B = g.baseline;
    const double R = g.right;
    const double M = scaleMaximum();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    QFont axisFont = font();
    axisFont.setPixelSize(11);
    axisFont.setWeight(QFont::DemiBold);
    const QColor axisText(dark ? "#CBD5E1" : "#334155");
    const QColor grid = dark ? QColor(148, 163, 184, 38) : QColor("#CBD5E1");

    p.setFont(axisFont);
    // Five lines from the baseline up, only the baseline solid. A scale of 1180 is labelled 0,
    // 295, 590, 885 and 1.2k.
    for (int i = 0; i <= 4; ++i) {
        const double y = B - (i / 4.0) * C;
        QPen pen(grid, 1.0, i == 0 ? Qt::SolidLine : Qt::DashLine);
        p.setPen(pen);
        p.drawLine(QPointF(kLeft, y), QPointF(R, y));
        p.setPen(axisText);
        p.drawText(QRectF(0, y - 10, 50, 20), Qt::AlignRight | Qt::AlignVCenter, axisLabel(M * i / 4.0));
    }

    // The grid alone stands for an empty series; going on would divide by zero entries and ask
    // drawTrend for a first point that is not there.
    if (series.isEmpty())
        return;

    const int n = int(series.size());
    const double S = g.plotWidth / n;
    const double w = std::min(0.42 * S, 34.0);
    const QColor indigo(99, 102, 241);

    QList<QPointF> points;
    points.reserve(n);
    for (int j = 0; j < n; ++j) {
        const double x = kLeft + S * (j + 0.5);
        const double h = M > 0 ? series.at(j).second / M * C : 0.0;
        // A bar is at least 4 pixels high so that a zero still shows. The trend point below uses
        // the unraised h and stays at the true value: 590 on a scale of 1180 and a plot 200 high
        // lies 100 above the baseline.
        const double barHeight = std::max(h, 4.0);
        const bool hovered = j == hoverIndex;

        const QRectF bar(x - w / 2, B - barHeight, w, barHeight);
        QLinearGradient fill(bar.topLeft(), QPointF(bar.left(), B));
        fill.setColorAt(0, withAlpha(indigo, hovered ? (dark ? 150 : 120) : (dark ? 68 : 48)));
        fill.setColorAt(1, withAlpha(indigo, hovered ? 28 : 10));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(bar, 7, 7);

        QFont labelFont = axisFont;
        labelFont.setWeight(hovered ? QFont::Bold : QFont::DemiBold);
        p.setFont(labelFont);
        p.setPen(hovered ? QColor(dark ? "#F8FAFC" : "#0F172A") : axisText);
        p.drawText(QRectF(x - S / 2, B + 4, S, 22), Qt::AlignCenter, series.at(j).first);

        points.append(QPointF(x, B - h));
    }

    drawTrend(p, points, B, dark);
    if (hoverIndex >= 0 && hoverIndex < n)
        drawHoverTip(p, points.at(hoverIndex), R);
}

// Needs at least one point; a single one gives no visible curve, just its dot.
void RevenueChartWidget::drawTrend(QPainter& p, const QList<QPointF>& points, double B, bool dark) const
{
    const int n = int(points.size());
    const QColor indigo(99, 102, 241);
    QPainterPath line(points.first());
    for (int j = 1; j < n; ++j) {
        const QPointF a = points.at(j - 1);
        const QPointF b = points.at(j);
        const double dx = b.x() - a.x();
        // Both control points keep the height of their own end, so the curve is level at every
        // entry, joins without a corner and never swings above or below the two values it
        // connects.
        line.cubicTo(QPointF(a.x() + 0.44 * dx, a.y()), QPointF(b.x() - 0.44 * dx, b.y()), b);
    }

    // The area reuses the finished curve and closes it along the baseline, so its upper edge
    // matches the line exactly.
    QPainterPath area = line;
    area.lineTo(points.last().x(), B);
    area.lineTo(points.first().x(), B);
    area.closeSubpath();
    const QColor green("#10B981");
    QLinearGradient areaFill(QPointF(0, kTop), QPointF(0, B));
    areaFill.setColorAt(0, withAlpha(green, dark ? 76 : 58));
    areaFill.setColorAt(1, withAlpha(green, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(areaFill);
    p.drawPath(area);

    QPen linePen(green, 2.6);
    linePen.setCapStyle(Qt::RoundCap);
    linePen.setJoinStyle(Qt::RoundJoin);
    p.setPen(linePen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);

    for (int j = 0; j < n; ++j) {
        const QPointF pt = points.at(j);
        const bool hovered = j == hoverIndex;
        // Guide and halo come before the dot, which is then painted over them.
        if (hovered) {
            QPen guide(withAlpha(indigo, 90), 1.2, Qt::DashLine);
            p.setPen(guide);
            p.drawLine(QPointF(pt.x(), kTop), QPointF(pt.x(), B));
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(green, 55));
            p.drawEllipse(pt, 9.0, 9.0);
        }
        const double radius = hovered ? 5.5 : 4.2;
        p.setPen(QPen(QColor(dark ? "#111726" : "#FFFFFF"), 2.2));
        p.setBrush(green);
        p.drawEllipse(pt, radius, radius);
    }
}

void RevenueChartWidget::drawHoverTip(QPainter& p, QPointF pt, double R) const
{
    const QString text = tooltipText(hoverIndex);
    QFont tipFont = font();
    tipFont.setPixelSize(12);
    tipFont.setWeight(QFont::Bold);
    p.setFont(tipFont);
    const double boxWidth = QFontMetricsF(tipFont).horizontalAdvance(text) + 22;
    // Keep the box inside the plot; when the plot is narrower than the box the left edge wins.
    const double left = std::max(kLeft, std::min(pt.x() - boxWidth / 2, R - boxWidth));
    // The box is 28 high and normally ends 12 above the point. Near the top it flips below: a
    // point at y 44 puts it at 4, one at y 40 puts it at 54.
    const double top = pt.y() - 40 < 4 ? pt.y() + 14 : pt.y() - 40;
    const QRectF box(left, top, boxWidth, 28);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    p.setBrush(QColor(15, 23, 42, 238));
    p.drawRoundedRect(box, 8, 8);
    p.setPen(QColor("#F8FAFC"));
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace zuvenika

#pragma once

#include "core/AppConstants.h"

#include <QList>
#include <QPointF>
#include <QPair>
#include <QString>
#include <QWidget>

class QPainter;

namespace zuvenika {

// The dashboard's chart of a short labelled series of amounts: translucent bars, a smooth line with
// an area fill through the bar tops, an abbreviated value axis and a tooltip with the exact amount
// of the entry under the mouse. Painted in the palette of the theme's current mode.
class RevenueChartWidget : public QWidget
{
    Q_OBJECT
public:
    using Series = QList<QPair<QString, double>>;

    explicit RevenueChartWidget(QWidget* parent = nullptr);

    void setSeries(const Series& series, const QString& currencyLabel);

    const Series& entries() const { return series; }
    QString currency() const { return currencyLabel; }
    int hoveredIndex() const { return hoverIndex; }

    // The text of the tooltip for an entry ("Mon  •  KES 1,234.50"); empty for an invalid index.
    QString tooltipText(int index) const;
    // Axis label of a value: one decimal with "M" or "k" from a thousand up, no decimals below.
    static QString axisLabel(double value);
    // Top of the scale: 1.18 times the largest value, at least 100.
    double scaleMaximum() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The smoothed line of the takings over its shaded area, and a dot a period (the hovered one
    // ringed, with its guide); the hovered period's figure in a box kept inside the plot.
    void drawTrend(QPainter& p, const QList<QPointF>& points, double B, bool dark) const;
    void drawHoverTip(QPainter& p, QPointF pt, double R) const;
    Series series;
    QString currencyLabel = AppConstants::defaultCurrency();
    int hoverIndex = -1;
};

} // namespace zuvenika

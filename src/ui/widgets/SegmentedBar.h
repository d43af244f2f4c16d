#pragma once

#include "ui/widgets/SegmentedBarSegment.h"

#include <QList>
#include <QWidget>

namespace zuvenika {

// The suite's tab bar: one painted row of segments. Hidden segments take no room. The translation
// walk reaches the labels through the three invokable methods, so keep their signatures.
class SegmentedBar : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedBar(QWidget* parent = nullptr);

    int addSegment(const QString& label, char32_t glyph = 0, const QColor& accent = QColor());
    void setSegmentBadge(int index, const QString& text);
    void setSegmentVisible(int index, bool visible);
    bool isSegmentVisible(int index) const;
    int visibleCount() const;

    int currentIndex() const { return current; }
    void setCurrentIndex(int index);

    Q_INVOKABLE int segmentCount() const;
    Q_INVOKABLE QString segmentLabel(int index) const;
    Q_INVOKABLE void setSegmentLabel(int index, const QString& text);
    QString segmentBadge(int index) const;
    int hoveredIndex() const { return hoverIndex; }

    int hitTest(const QPoint& point) const;
    QSize sizeHint() const override;
    // The label of the first shown segment whose glyph, label and badge do not fit its room at
    // the bar's width (drawn shortened with "…"); empty when every one fits.
    QString firstCutSegment() const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool validIndex(int index) const { return index >= 0 && index < segments.size(); }
    // The width a segment's glyph, label and badge take, in the current segment's (bold) font.
    double contentWidth(const SegmentedBarSegment& s) const;
    // The room of each shown segment, in order: equal slots where the widest fits one, else each
    // its own width with the rest shared out.
    QList<QRectF> segmentRooms() const;
    QList<int> visibleIndices() const;

    QList<SegmentedBarSegment> segments;
    int current = 0;
    int hoverIndex = -1;
};

} // namespace zuvenika

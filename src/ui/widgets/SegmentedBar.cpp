/*
 * Paints a row of tabs and turns clicks into a change of the current one. Indices are those given
 * by addSegment() and stay valid while segments are hidden. Painting, hit testing and the check
 * for cut labels all take their geometry from segmentRooms(), whose entries run parallel to
 * visibleIndices(), so they agree on where a tab lies. Setters that can alter a tab's width call
 * updateGeometry() besides update(), because the size hint follows the content.
 */
#include "ui/widgets/SegmentedBar.h"

#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zuvenika {

namespace {


QFont labelFont(const QFont& base, bool current)
{
    QFont f = base;
    f.setPixelSize(13);
    f.setWeight(current ? QFont::Bold : QFont::DemiBold);
    return f;
}

// Accent for the frame of the current segment: keep it readable on the segment's fill.
QColor frameAccent(const QColor& accent, bool dark)
{
    if (!dark)
        return accent.lightness() > 125 ? accent.darker(118) : accent;
    return accent.lightness() <= 129 ? accent.lighter(130) : accent;
}

QColor glyphAccent(const QColor& accent, bool dark)
{
    // The dark theme lightens a glyph at a slightly higher limit than a frame: an accent of
    // lightness 132 stays as it is in frameAccent() but is lightened here.
    if (!dark)
        return accent.lightness() > 125 ? accent.darker(118) : accent;
    return accent.lightness() <= 134 ? accent.lighter(135) : accent;
}

} // namespace

SegmentedBar::SegmentedBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(44);
    setCursor(Qt::PointingHandCursor);
    // Without tracking, move events arrive only while a button is held, and the hover look would
    // not follow the pointer.
    setMouseTracking(true);
}

// Returns the index the other methods take. The first segment added is current from the start,
// without a signal, since `current` begins at 0.
int SegmentedBar::addSegment(const QString& label, char32_t glyph, const QColor& accent)
{
    SegmentedBarSegment s;
    s.label = label;
    s.glyph = glyph;
    s.accent = accent;
    segments.append(s);
    updateGeometry();
    update();
    return int(segments.size()) - 1;
}

void SegmentedBar::setSegmentBadge(int index, const QString& text)
{
    if (!validIndex(index))
        return;
    segments[index].badge = text;
    updateGeometry();
    update();
}

void SegmentedBar::setSegmentVisible(int index, bool visible)
{
    if (!validIndex(index))
        return;
    const bool changed = segments[index].visible != visible;
    segments[index].visible = visible;
    // A hidden segment can't stay current: with 0, 1 and 2 shown and 1 current, hiding 1 makes 0
    // current and emits the change. With none shown, `current` keeps its old index until a segment
    // is shown again.
    if (!validIndex(current) || !segments[current].visible) {
        const QList<int> shown = visibleIndices();
        if (!shown.isEmpty()) {
            current = shown.first();
            updateGeometry();
            update();
            emit currentChanged(current);
            return;
        }
    }
    if (!changed)
        return;
    updateGeometry();
    update();
}

bool SegmentedBar::isSegmentVisible(int index) const
{
    return validIndex(index) && segments[index].visible;
}

int SegmentedBar::visibleCount() const
{
    return int(visibleIndices().size());
}

void SegmentedBar::setCurrentIndex(int index)
{
    // Choosing the current segment again emits nothing, so listeners hear only real changes.
    if (!validIndex(index) || !segments[index].visible || index == current)
        return;
    current = index;
    update();
    emit currentChanged(index);
}

int SegmentedBar::segmentCount() const
{
    return int(segments.size());
}

QString SegmentedBar::segmentLabel(int index) const
{
    return validIndex(index) ? segments[index].label : QString();
}

void SegmentedBar::setSegmentLabel(int index, const QString& text)
{
    if (!validIndex(index))
        return;
    segments[index].label = text;
    updateGeometry();
    update();
}

QString SegmentedBar::segmentBadge(int index) const
{
    return validIndex(index) ? segments[index].badge : QString();
}

QList<int> SegmentedBar::visibleIndices() const
{
    QList<int> out;
    for (int i = 0; i < segments.size(); ++i)
        if (segments[i].visible)
            out.append(i);
    return out;
}

double SegmentedBar::contentWidth(const SegmentedBarSegment& s) const
{
    // Measured in bold for every segment, so the tabs keep their widths when another one becomes
    // current.
    const QFontMetrics fm(labelFont(font(), true));
    QFont bf = labelFont(font(), true);
    bf.setPixelSize(11);
    // The 18 is a 6 px gap before the pill and 12 px inside it; a very short badge counts as 8 px.
    // A 40 px label with a glyph and a 6 px badge text takes 40 + 20 + 26 = 86.
    const int badge = s.badge.isEmpty() ? 0 : qMax(QFontMetrics(bf).horizontalAdvance(s.badge), 8) + 18;
    return fm.horizontalAdvance(s.label) + (s.glyph != 0 ? 20 : 0) + badge;
}

QList<QRectF> SegmentedBar::segmentRooms() const
{
    const QList<int> shown = visibleIndices();
    QList<QRectF> out;
    if (shown.isEmpty())
        return out;
    // Leaves 4 px free at each end of the bar.
    const double room = width() - 8;
    constexpr double padding = 24;
    QList<double> needs;
    double total = 0;
    double widest = 0;
    for (int idx : shown) {
        needs << contentWidth(segments[idx]) + padding;
        total += needs.last();
        widest = qMax(widest, needs.last());
    }
    const int n = int(shown.size());
    double x = 4;
    for (int k = 0; k < n; ++k) {
        // In a room of 300, needs of 60, 80 and 90 get 100 each, as 3 * 90 fits. Needs of 60, 80
        // and 130 total 270, so each gets 10 more: 70, 90 and 140. Needs of 100, 120 and 180 total
        // 400 and shrink to 75, 90 and 135.
        double w;
        if (widest * n <= room)
            w = room / n; // all alike
        else if (total <= room)
            w = needs[k] + (room - total) / n;
        else
            w = needs[k] * room / total; // too little room: each is cut alike
        out << QRectF(x, 4, w, height() - 8);
        x += w;
    }
    return out;
}

QString SegmentedBar::firstCutSegment() const
{
    const QList<int> shown = visibleIndices();
    const QList<QRectF> rooms = segmentRooms();
    // The 8 matches paintEvent(): 2 px go to the tab's inset and 6 px are kept free beside the
    // content.
    for (int k = 0; k < shown.size(); ++k)
        if (contentWidth(segments[shown[k]]) > rooms[k].width() - 8)
            return segments[shown[k]].label;
    return QString();
}

int SegmentedBar::hitTest(const QPoint& point) const
{
    // Only x counts, so a click above or below a tab still hits it. The right edge is excluded,
    // which gives a shared border to one tab; the end margins give -1.
    const QList<int> shown = visibleIndices();
    const QList<QRectF> rooms = segmentRooms();
    for (int k = 0; k < shown.size(); ++k)
        if (point.x() >= rooms[k].left() && point.x() < rooms[k].right())
            return shown[k];
    return -1;
}

QSize SegmentedBar::sizeHint() const
{
    const QList<int> shown = visibleIndices();
    if (shown.isEmpty())
        return {240, 44};
    // Uses the margins and padding of segmentRooms(), so at this width no tab is cut. Contents of
    // 60 and 80 give 8 + 84 + 104 = 196, which leaves a room of exactly 188 for both.
    double w = 8;
    for (int i : shown)
        w += contentWidth(segments[i]) + 24;
    return {int(std::ceil(w)), 44};
}

void SegmentedBar::mouseMoveEvent(QMouseEvent* event)
{
    const int hit = hitTest(event->position().toPoint());
    // Repaints only when the pointer crosses into another tab, not at every move.
    if (hit != hoverIndex) {
        hoverIndex = hit;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void SegmentedBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int hit = hitTest(event->position().toPoint());
        if (hit >= 0)
            setCurrentIndex(hit);
    }
    QWidget::mousePressEvent(event);
}

void SegmentedBar::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer is outside, so the hover has to be cleared here.
    hoverIndex = -1;
    update();
    QWidget::leaveEvent(event);
}

void SegmentedBar::paintEvent(QPaintEvent*)
{
    const bool dark = Theme::darkMode_;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QPen(QColor(dark ? "#334155" : "#CBD5E1"), 1.5));
    p.setBrush(QColor(dark ? "#0F172A" : "#F1F5F9"));
    // The inset is half the pen's width, which keeps the whole stroke inside the widget.
    p.drawRoundedRect(QRectF(0.75, 0.75, width() - 1.5, height() - 1.5), 11, 11);

    const QList<int> shown = visibleIndices();
    const QList<QRectF> rooms = segmentRooms();
    const QColor normalText(dark ? "#E2E8F0" : "#1E293B");
    const QColor strongText(dark ? "#FFFFFF" : "#090D16");

    for (int k = 0; k < shown.size(); ++k) {
        const int idx = shown[k];
        const SegmentedBarSegment& s = segments[idx];
        const bool isCurrent = idx == current;
        const bool isHover = idx == hoverIndex && !isCurrent;
        // Leaves a 2 px gap between the frames of neighbouring tabs.
        const QRectF r = rooms[k].adjusted(1, 0, -1, 0);

        if (isCurrent || isHover) {
            p.setPen(isCurrent ? QPen(frameAccent(s.accent, dark), 1.8)
                               : QPen(QColor(dark ? "#475569" : "#94A3B8"), 1.0));
            p.setBrush(QColor(dark ? "#1E293B" : "#FFFFFF"));
            p.drawRoundedRect(r, 8.5, 8.5);
        }

        const QFont f = labelFont(font(), isCurrent);
        const QFontMetrics fm(f);
        QFont bf = f;
        bf.setPixelSize(11);
        bf.setWeight(QFont::Bold);
        // Must stay the same sum as in contentWidth(), or the room given to a tab no longer
        // matches what is drawn in it.
        const int badgeW = s.badge.isEmpty() ? 0 : qMax(QFontMetrics(bf).horizontalAdvance(s.badge), 8) + 18;
        // A label without room is shortened, never drawn over its neighbour.
        const int labelRoom = qMax(0, int(r.width()) - 6 - (s.glyph != 0 ? 20 : 0) - badgeW);
        const QString label = fm.horizontalAdvance(s.label) > labelRoom ? fm.elidedText(s.label, Qt::ElideRight, labelRoom)
                                                                       : s.label;
        // Measured again after shortening, so the group is centred by what is really painted.
        const int advance = fm.horizontalAdvance(label);
        const double group = advance + (s.glyph != 0 ? 20 : 0) + badgeW;
        double x = r.center().x() - group / 2.0;

        if (s.glyph != 0) {
            const QPixmap pm = IconFont::pixmap(s.glyph, glyphAccent(s.accent, dark), 14, 2.0);
            if (!pm.isNull())
                p.drawPixmap(QPointF(x, r.center().y() - 7), pm);
            // The step is taken even when the pixmap is null, because the group's width already
            // counts the glyph.
            x += 20;
        }

        p.setFont(f);
        p.setPen((isCurrent || idx == hoverIndex) ? strongText : normalText);
        p.drawText(QRectF(x, r.top(), advance + 2, r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);

        if (!s.badge.isEmpty()) {
            // Starts after the 6 px gap included in badgeW, so the pill itself is badgeW - 6 wide
            // and ends where the group ends.
            const QRectF pill(x + advance + 6, r.center().y() - 9.5, badgeW - 6, 19);
            QColor fill = s.accent;
            fill.setAlpha(isCurrent ? 46 : 30);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawRoundedRect(pill, 9.5, 9.5);
            p.setFont(bf);
            p.setPen(isCurrent ? (dark ? QColor("#FFFFFF") : s.accent.darker(115)) : normalText);
            p.drawText(pill, Qt::AlignCenter, s.badge);
        }
    }
}

} // namespace zuvenika

#include "ui/widgets/SidebarNavItem.h"

#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zuvenika {

SidebarNavItem::SidebarNavItem(const QString& title_, char32_t glyph_, const QString& shortcutHint_,
                               QWidget* parent)
    : QWidget(parent), title(title_), glyph(glyph_), shortcutHint(shortcutHint_)
{
    // Low enough that the sidebar shows every entry on a 1366 x 768 screen.
    setFixedHeight(kEntryHeight);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void SidebarNavItem::setLabel(const QString& text)
{
    title = text;
    layout = TitleLayout();
    tipTheTitle();
    update();
}

void SidebarNavItem::setActive(bool on)
{
    if (active == on)
        return;
    active = on;
    layout = TitleLayout();
    update();
}

void SidebarNavItem::setSubmenuStyle(bool on)
{
    if (submenuStyle == on)
        return;
    submenuStyle = on;
    layout = TitleLayout();
    setFixedHeight(on ? kSubmenuEntryHeight : kEntryHeight);
    update();
}

QSize SidebarNavItem::sizeHint() const
{
    return {220, kEntryHeight};
}

QFont SidebarNavItem::measuredTitleFont(const QFont& base, int width) const
{
    QFont f = base;
    f.setWeight(active ? QFont::Bold : QFont::DemiBold);
    // A page's title (a longer language's) takes a pixel or two less before it would be shortened;
    // a module's title in a submenu keeps its size and is shortened, once, with the whole in the tip.
    const int full = submenuStyle ? 12 : 13;
    const int least = submenuStyle ? full : 11;
    for (int size = full; size >= least; --size) {
        f.setPixelSize(size);
        if (size == least || QFontMetrics(f).horizontalAdvance(title) <= width)
            break;
    }
    return f;
}

QFont SidebarNavItem::hintFont() const
{
    QFont f = font();
    f.setPixelSize(10);
    f.setWeight(QFont::Bold);
    return f;
}

int SidebarNavItem::measuredTitleWidth() const
{
    const int reserved = shortcutHint.isEmpty() ? 10 : QFontMetrics(hintFont()).horizontalAdvance(shortcutHint) + 30;
    return qMax(width() - titleLeft() - reserved, 20);
}

namespace {

// What an entry's title layout depends on. The sidebar is built again at every sign-in and every
// module change with the same titles at the same sizes, so each is measured once per program.
struct TitleKey
{
    QString title;
    QString hint;
    QSize size;
    QFont base;
    bool active = false;
    bool submenu = false;
    bool operator==(const TitleKey& o) const
    {
        return title == o.title && hint == o.hint && size == o.size && base == o.base && active == o.active
               && submenu == o.submenu;
    }
};

size_t qHash(const TitleKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.title, k.hint, k.size.width(), k.size.height(), k.base, k.active, k.submenu);
}

} // namespace

const SidebarNavItem::TitleLayout& SidebarNavItem::titleLayout() const
{
    // The title and the look reset the layout where they change; the size and the font are
    // compared here, since a hidden widget is resized without a resize event.
    const QFont base = font();
    if (layout.size == size() && layout.base == base)
        return layout;
    static QHash<TitleKey, TitleLayout> measured; // GUI thread only, as every widget
    const TitleKey key{title, shortcutHint, size(), base, active, submenuStyle};
    if (const auto hit = measured.constFind(key); hit != measured.cend()) {
        layout = *hit;
        return layout;
    }
    // Titles are few; a table grown past them (titles typed in a long session) starts again.
    if (measured.size() >= 256)
        measured.clear();
    layout = measuredLayout(base);
    measured.insert(key, layout);
    return layout;
}

SidebarNavItem::TitleLayout SidebarNavItem::measuredLayout(const QFont& base) const
{
    TitleLayout next;
    next.size = size();
    next.base = base;
    next.titleWidth = measuredTitleWidth();
    next.font = measuredTitleFont(base, next.titleWidth);
    const QFontMetrics fm(next.font);
    if (!submenuStyle && fm.horizontalAdvance(title) > next.titleWidth) {
        // A page's title too long for one line at the smallest size takes two, where two hold it.
        const QRect two = fm.boundingRect(QRect(0, 0, next.titleWidth, height()), Qt::TextWordWrap, title);
        next.twoLines = two.width() <= next.titleWidth && two.height() <= std::max(height() - 4, 2 * fm.lineSpacing());
    }
    next.shown = next.twoLines ? title : fm.elidedText(title, Qt::ElideRight, next.titleWidth);
    return next;
}

QFont SidebarNavItem::titleFont() const
{
    return titleLayout().font;
}

int SidebarNavItem::titleWidth() const
{
    return titleLayout().titleWidth;
}

bool SidebarNavItem::titleTakesTwoLines() const
{
    return titleLayout().twoLines;
}

QString SidebarNavItem::displayedTitle() const
{
    return titleLayout().shown;
}

void SidebarNavItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    tipTheTitle();
}

void SidebarNavItem::tipTheTitle()
{
    // A title shortened to the sidebar's width (a longer language's) is whole in the tip; a tip
    // the window gave the entry stays.
    if (!toolTip().isEmpty() && toolTip() != titleTip)
        return;
    titleTip = displayedTitle() == title ? QString() : title;
    setToolTip(titleTip);
}

void SidebarNavItem::enterEvent(QEnterEvent* event)
{
    hovered = true;
    update();
    QWidget::enterEvent(event);
}

void SidebarNavItem::leaveEvent(QEvent* event)
{
    // Leaving with the button down cancels the click: a release after re-entering emits nothing.
    hovered = false;
    pressed = false;
    update();
    QWidget::leaveEvent(event);
}

void SidebarNavItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

void SidebarNavItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressed && event->button() == Qt::LeftButton) {
        pressed = false;
        update();
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

void SidebarNavItem::paintEvent(QPaintEvent*)
{
    const bool dark = Theme::darkMode_;
    const int W = width();
    const int H = height();
    const int L = submenuStyle ? 14 : 1;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    if (submenuStyle) {
        p.setPen(QPen(QColor(dark ? "#334155" : "#CBD5E1"), 1.5));
        p.drawLine(QPointF(8, 0), QPointF(8, H));
    }

    const QRectF bg(L, 1.5, W - 1 - L, H - 3);
    if (active) {
        p.setPen(QPen(QColor(dark ? "#3B82F6" : "#1E40AF"), 1.2));
        p.setBrush(QColor(dark ? "#2563EB" : "#1D4ED8"));
        p.drawRoundedRect(bg, 9, 9);
    } else if (hovered || pressed) {
        p.setPen(QPen(QColor(dark ? "#334155" : "#BFDBFE"), 1.0));
        p.setBrush(QColor(dark ? "#1E293B" : "#EFF6FF"));
        p.drawRoundedRect(bg, 9, 9);
    }

    QColor glyphColour, titleColour;
    if (active) {
        glyphColour = titleColour = QColor("#FFFFFF");
    } else if (hovered) {
        glyphColour = QColor(dark ? "#60A5FA" : "#1D4ED8");
        titleColour = QColor(dark ? "#FFFFFF" : "#1D4ED8");
    } else {
        glyphColour = QColor(dark ? "#94A3B8" : "#475569");
        titleColour = QColor(dark ? "#E2E8F0" : "#0F172A");
    }

    const int glyphSize = submenuStyle ? 13 : 16;
    const QPixmap pm = IconFont::pixmap(glyph, glyphColour, glyphSize, 2.0);
    if (!pm.isNull())
        p.drawPixmap(QPointF(submenuStyle ? 24 : 15, (H - glyphSize) / 2), pm);

    if (!shortcutHint.isEmpty()) {
        const QFont hf = hintFont();
        const int a = QFontMetrics(hf).horizontalAdvance(shortcutHint);
        const QRectF pill(W - a - 22, (H - 20) / 2, a + 12, 20);
        if (active) {
            p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
            p.setBrush(QColor(255, 255, 255, 42));
        } else {
            p.setPen(QPen(QColor(dark ? "#334155" : "#CBD5E1"), 1.0));
            p.setBrush(QColor(dark ? "#16223B" : "#F1F5F9"));
        }
        p.drawRoundedRect(pill, 6, 6);
        p.setFont(hf);
        p.setPen(active ? QColor("#FFFFFF") : QColor(dark ? "#CBD5E1" : "#334155"));
        p.drawText(pill, Qt::AlignCenter, shortcutHint);
    }

    p.setFont(titleFont());
    p.setPen(titleColour);
    const int lines = titleTakesTwoLines() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
    p.drawText(QRect(titleLeft(), 0, titleWidth(), H), Qt::AlignLeft | Qt::AlignVCenter | lines, displayedTitle());
}

} // namespace zuvenika

/*
 * Draws table cells from what the model returns for two custom roles, falling back to coloured
 * text or the base delegate when neither is set. Buttons are turned into a look key, measured and
 * rendered through a real QPushButton, and kept in a shared store of stamps. Painting, hit testing
 * and buttonRect take their rectangles from one layout function, so a button is clickable exactly
 * where it is drawn. Viewport events come in through the event filter, pass to the pointer helper,
 * which calls back for hits and rectangles, and leave as buttonClicked.
 */
#include "pages/pos/PosCellDelegate.h"

#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PaintedChip.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

// Pixmaps and sizes kept per look; the visible rows of a table need a few dozen.
constexpr int kPosCellStampCount = 256;

// The key under which a button's size and pixmaps are kept. Whatever changes the look has to be
// part of it, or two different buttons would share one picture; id and toolTip are left out
// because they do not show. The theme mode counts since an empty glyphColour is resolved from the
// theme. Hover and press are not in the key but go to the stamps separately.
QString posCellButtonKey(const PaintedButton& b)
{
    return b.objectName + u'|' + b.text + u'|' + QString::number(uint(b.glyph)) + u'|' + b.glyphColour + u'|'
        + QString::number(b.glyphSize) + u'|' + QString::number(b.minWidth) + u'|' + QString::number(b.fixedWidth)
        + u'|' + QString::number(b.height) + u'|' + b.styleSheet + u'|' + QString::number(int(b.enabled)) + u'|'
        + QString::number(int(Theme::darkMode_));
}

// Builds a parentless button owned by the caller, used as a model for measuring and rendering. A
// property that affects the look has to be set here and also be in posCellButtonKey.
std::unique_ptr<QPushButton> posCellMakeButton(const PaintedButton& b)
{
    auto button = std::make_unique<QPushButton>(b.text);
    button->setAttribute(Qt::WA_DontShowOnScreen);
    button->setObjectName(b.objectName);
    if (!b.styleSheet.isEmpty())
        button->setStyleSheet(b.styleSheet);
    if (b.glyph != 0) {
        const QColor colour = b.glyphColour.isEmpty() ? Theme::textPrimary() : QColor(b.glyphColour);
        button->setIcon(IconFont::icon(b.glyph, colour, b.glyphSize));
        button->setIconSize(QSize(b.glyphSize, b.glyphSize));
    }
    button->setEnabled(b.enabled);
    // A fixed width wins over a minimum width; with both at 0 the button keeps its natural width.
    if (b.fixedWidth > 0)
        button->setFixedWidth(b.fixedWidth);
    else if (b.minWidth > 0)
        button->setMinimumWidth(b.minWidth);
    button->setFixedHeight(b.height);
    // The button never appears on screen, so polishing is forced here to have its style sheet
    // applied before it is measured or drawn.
    button->ensurePolished();
    return button;
}

} // namespace

PosCellDelegate::PosCellDelegate(QAbstractItemView* view_)
    : TableCellWidgetDelegate(view_)
    , view(view_)
    , viewport(view_->viewport())
    , stamps(kPosCellStampCount)
    , pointer(view_)
{
    // Mouse events of an item view arrive at its viewport, not at the view itself, so the filter
    // has to sit there.
    viewport->installEventFilter(this);
}

PosCellDelegate::~PosCellDelegate() = default;

// The height is always b.height; only the width is worked out. With a glyph of size 11 and no
// text, the need is max(13, 16) + 18 = 34. With a text 40 pixels wide and the same glyph it is 40
// + 36 + 13 + 6 = 95. The largest of that, minWidth and the styled button's own hint is taken,
// while a fixedWidth above 0 skips all of this.
QSize PosCellDelegate::buttonSize(const PaintedButton& b) const
{
    return stamps.size(posCellButtonKey(b), [&b] {
        if (b.fixedWidth > 0)
            return QSize(b.fixedWidth, b.height);
        // As wide as the bold text and icon need (the rule of every table action cell), and never
        // narrower than the styled button asks to be.
        QFont f(IconFont::uiFontFamily());
        f.setPixelSize(12);
        f.setWeight(QFont::Bold);
        int needed = b.text.isEmpty() ? 30 : QFontMetrics(f).horizontalAdvance(b.text) + 36;
        if (b.glyph != 0)
            needed = b.text.isEmpty() ? qMax(qMax(b.glyphSize, 13), 16) + 18 : needed + qMax(b.glyphSize, 13) + 6;
        const std::unique_ptr<QPushButton> sample = posCellMakeButton(b);
        return QSize(std::max({needed, b.minWidth, sample->sizeHint().width()}), b.height);
    });
}

QPixmap PosCellDelegate::stamp(const PaintedButton& b, const QSize& size, bool hoveredNow, bool pressedNow) const
{
    // The screen's pixel ratio goes along so that the pixmap has enough device pixels on a scaled
    // display.
    const qreal ratio = view ? view->devicePixelRatioF() : qApp->devicePixelRatio();
    return stamps.stamp(
        posCellButtonKey(b), [&b] { return posCellMakeButton(b); }, size, hoveredNow, pressedNow, ratio);
}

// Returns one rectangle per button, in the order of row.buttons; callers rely on matching
// positions. Only the horizontal alignment is read, and each button is centred vertically. In a
// cell 200 wide from x = 0, without margins, buttons of 60 and 80 with spacing 6 total 146: left
// starts at 0, centred at 27, right at 54.
QList<QRect> PosCellDelegate::layoutButtons(const QRect& cell, const PaintedButtonRow& row) const
{
    QList<QRect> rects;
    const QRect inner = cell.marginsRemoved(row.margins);
    QList<QSize> sizesOf;
    int total = 0;
    for (const PaintedButton& b : row.buttons) {
        sizesOf << buttonSize(b);
        total += sizesOf.last().width();
    }
    if (row.buttons.size() > 1)
        total += row.spacing * int(row.buttons.size() - 1);
    int x = inner.left();
    // QRect::right() is left + width - 1, hence the + 1 to reach the true edge.
    if (row.alignment & Qt::AlignRight)
        x = inner.right() + 1 - total;
    else if (row.alignment & Qt::AlignHCenter)
        x = inner.left() + (inner.width() - total) / 2;
    for (const QSize& s : std::as_const(sizesOf)) {
        rects << QRect(QPoint(x, inner.top() + (inner.height() - s.height()) / 2), s);
        x += s.width() + row.spacing;
    }
    return rects;
}

// The pill is 24 high and 31 wider than its text and glyph: 10 before the content, 11 after it and
// 10 to spare. sizeHint repeats these fonts and widths, so a change here has to be made there too.
void PosCellDelegate::paintChip(QPainter* painter, const QRect& cell, const PaintedChip& chip) const
{
    QFont f(IconFont::uiFontFamily());
    f.setPixelSize(11);
    f.setWeight(QFont::ExtraBold);
    const int textWidth = QFontMetrics(f).horizontalAdvance(chip.text);
    const QFont glyphFont = IconFont::font(10);
    const int glyphWidth = chip.glyph ? QFontMetrics(glyphFont).horizontalAdvance(IconFont::glyph(chip.glyph)) + 5 : 0;
    // Slim margins around the pill: the product names beside it get the room.
    const QRect body(cell.left() + 4, cell.top() + (cell.height() - 24) / 2, textWidth + glyphWidth + 31, 24);
    const QColor c(chip.colour);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset centres the 1-pixel border on whole pixels, which keeps it crisp under
    // antialiasing.
    path.addRoundedRect(QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    // The background is a css colour text ("rgba(239, 68, 68, 0.14)"), as the chip widget takes it.
    QColor fill;
    const QString bg = chip.background.trimmed();
    // QColor does not read the css rgba() form, so it is taken apart by hand: mid() drops "rgba("
    // and the closing bracket, and the alpha fraction becomes 0 to 255, for example 0.14 * 255 +
    // 0.5 gives 36. Other texts, such as names or #rrggbb, go to QColor directly.
    if (bg.startsWith(QLatin1String("rgba("), Qt::CaseInsensitive)) {
        const QStringList parts = bg.mid(5, bg.size() - 6).split(u',');
        if (parts.size() == 4)
            fill = QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt(),
                          int(parts[3].trimmed().toDouble() * 255 + 0.5));
    } else {
        fill = QColor(bg);
    }
    painter->fillPath(path, fill);
    painter->setPen(QPen(QColor(c.red(), c.green(), c.blue(), 95), 1));
    painter->drawPath(path);
    painter->setPen(c);
    if (chip.glyph) {
        painter->setFont(glyphFont);
        painter->drawText(body.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, IconFont::glyph(chip.glyph));
    }
    painter->setFont(f);
    painter->drawText(body.adjusted(10 + glyphWidth, 0, -11, 0), Qt::AlignLeft | Qt::AlignVCenter, chip.text);
    painter->restore();
}

void PosCellDelegate::paintColouredText(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index, const QColor& colour) const
{
    // The table's style sheet gives every item its text colour; a cell with a colour of its own
    // draws its text itself, in the place the style gives text, line by line, the last line that
    // fits elided.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    // The text rectangle has to be asked for while opt still holds its text, as the style may size
    // it by that text. Only then is the text cleared, so that the style draws the background and
    // icon but no text of its own.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    const QStringList lines = opt.text.split(u'\n');
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QFontMetrics fm(opt.font);
    // At least one line is drawn even when the rectangle is lower than a line, and the inner qMax
    // prevents a division by zero. Splitting an empty text still gives one entry, so lines.at(0)
    // exists.
    const int fitting = qMax(1, qMin(int(lines.size()), textRect.height() / qMax(1, fm.lineSpacing())));
    int y = textRect.top() + (textRect.height() - fitting * fm.lineSpacing()) / 2;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(colour);
    for (int i = 0; i < fitting; ++i, y += fm.lineSpacing()) {
        QString line = lines.at(i);
        if (i == fitting - 1 && fitting < lines.size())
            line += QStringLiteral(" \u2026");
        painter->drawText(QRect(textRect.left(), y, textRect.width(), fm.lineSpacing()),
                          Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(line, Qt::ElideRight, textRect.width()));
    }
    painter->restore();
}

// Cells with neither custom role are finished first; the others get their background from the
// style and then the chip or the buttons on top.
void PosCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant buttons = index.data(ButtonRowRole);
    const QVariant chip = index.data(ChipRole);
    if (!buttons.isValid() && !chip.isValid()) {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.isValid())
            paintColouredText(painter, option, index, foreground.value<QBrush>().color());
        else
            TableCellWidgetDelegate::paint(painter, option, index);
        return;
    }
    // The cell's own background (alternating rows, selection, hover) without text or icon.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Cleared after initStyleOption, which fills text and icon from the model and would bring them
    // back.
    opt.text.clear();
    opt.icon = QIcon();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    if (chip.isValid()) {
        paintChip(painter, option.rect, chip.value<PaintedChip>());
        return;
    }
    const PaintedButtonRow row = buttons.value<PaintedButtonRow>();
    const QList<QRect> rects = layoutButtons(option.rect, row);
    for (int i = 0; i < row.buttons.size(); ++i) {
        const PaintedButton& b = row.buttons.at(i);
        // Hover and press are looked up by cell and button id, so the buttons of one cell need
        // different ids.
        painter->drawPixmap(rects.at(i).topLeft(),
                            stamp(b, rects.at(i).size(), pointer.isHovered(index, b.id), pointer.isPressed(index, b.id)));
    }
}

// Adds up widths as layoutButtons does, plus the margins, so the column has room for the whole
// row. Buttons of 60 and 80 with spacing 6 and side margins of 4 need 154; a minCellWidth of 170,
// which includes the margins, would raise that to 170.
QSize PosCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant buttons = index.data(ButtonRowRole);
    if (buttons.isValid()) {
        const PaintedButtonRow row = buttons.value<PaintedButtonRow>();
        int width = row.margins.left() + row.margins.right();
        int height = 0;
        for (const PaintedButton& b : row.buttons) {
            const QSize s = buttonSize(b);
            width += s.width();
            height = qMax(height, s.height());
        }
        if (row.buttons.size() > 1)
            width += row.spacing * int(row.buttons.size() - 1);
        return QSize(qMax(width, row.minCellWidth), height + row.margins.top() + row.margins.bottom());
    }
    const QVariant chip = index.data(ChipRole);
    if (chip.isValid()) {
        QFont f(IconFont::uiFontFamily());
        f.setPixelSize(11);
        f.setWeight(QFont::ExtraBold);
        const PaintedChip painted = chip.value<PaintedChip>();
        const int glyphWidth =
            painted.glyph ? QFontMetrics(IconFont::font(10)).horizontalAdvance(IconFont::glyph(painted.glyph)) + 5 : 0;
        // The pill's 31 extra pixels plus 4 on either side make 39, and its height of 24 plus 2
        // above and below makes 28.
        return QSize(QFontMetrics(f).horizontalAdvance(painted.text) + glyphWidth + 39, 28);
    }
    return TableCellWidgetDelegate::sizeHint(option, index);
}

QRect PosCellDelegate::buttonRect(const QModelIndex& index, int id) const
{
    const QVariant buttons = index.data(ButtonRowRole);
    if (!view || !buttons.isValid())
        return {};
    const QRect cell = view->visualRect(index);
    if (cell.isEmpty())
        return {};
    const PaintedButtonRow row = buttons.value<PaintedButtonRow>();
    const QList<QRect> rects = layoutButtons(cell, row);
    // The first button with that id is returned; an unknown id gives an empty rectangle.
    for (int i = 0; i < row.buttons.size(); ++i)
        if (row.buttons.at(i).id == id)
            return rects.at(i);
    return {};
}

// Finds the button under a viewport position. A place outside the cells, in a cell without buttons
// or in the gap between two buttons gives a default Hit. A disabled button is still reported, with
// enabled false, so the pointer can tell it from empty space.
PaintedButtonPointer::Hit PosCellDelegate::hitAt(const QPoint& pos) const
{
    PaintedButtonPointer::Hit hit;
    if (!view)
        return hit;
    const QModelIndex index = view->indexAt(pos);
    const QVariant buttons = index.data(ButtonRowRole);
    if (!buttons.isValid())
        return hit;
    const PaintedButtonRow row = buttons.value<PaintedButtonRow>();
    const QList<QRect> rects = layoutButtons(view->visualRect(index), row);
    for (int i = 0; i < row.buttons.size(); ++i) {
        if (rects.at(i).contains(pos)) {
            hit.index = index;
            hit.id = row.buttons.at(i).id;
            hit.enabled = row.buttons.at(i).enabled;
            hit.tip = row.buttons.at(i).toolTip;
            break;
        }
    }
    return hit;
}

bool PosCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport's last events (a leave, its destroy event) come from the view's own destructor,
    // when the view is no view any more: neither it nor its viewport may be asked anything then.
    if (!view || watched != viewport || !qobject_cast<QAbstractItemView*>(viewport->parent()))
        return TableCellWidgetDelegate::eventFilter(watched, event);
    // The pointer helper knows nothing of the table's layout: it gets the hit test, the button's
    // rectangle and the click report as callbacks.
    const bool taken = pointer.viewportEvent(
        event, [this](const QPoint& pos) { return hitAt(pos); },
        [this](const PaintedButtonPointer::Hit& hit) { return buttonRect(hit.index, hit.id); },
        [this](const PaintedButtonPointer::Hit& hit) { emit buttonClicked(hit.index, hit.id); });
    // Returning true keeps the event from the viewport, so a press taken by a button does not also
    // select the row; events not taken go on to the base delegate.
    return taken || TableCellWidgetDelegate::eventFilter(watched, event);
}

} // namespace zuvenika

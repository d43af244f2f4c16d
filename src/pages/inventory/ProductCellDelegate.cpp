/*
 * Draws table cells by one of three paths: the product column as a name line with an optional
 * detail line, a cell with chip data as a pill, and the rest through the base class. Both custom
 * paths let the style paint the cell with its text removed, then draw their own content on top, so
 * the style's cell painting is kept. The pill is painted and measured from the same constants and
 * font, which keeps sizeHint() in step with paint().
 */
#include "pages/inventory/ProductCellDelegate.h"

#include "pages/inventory/ProductStockChip.h"
#include "pages/inventory/ProductTableModel.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace zuvenika {

namespace {

// The pill's geometry, as IconFont::makePillChip lays it out: outer margins 8, inner 10 and 11,
// a 13-pixel glyph and 5 pixels before the text.
constexpr int kOuter = 8;
constexpr int kInnerLeft = 10;
constexpr int kInnerRight = 11;
constexpr int kGlyph = 13;
constexpr int kGap = 5;
constexpr int kHeight = 24;

// Used for painting and for measuring; a different font in either place would make the pill's
// width disagree with its text.
QFont chipFont()
{
    QFont f(IconFont::uiFontFamily());
    f.setPixelSize(11);
    f.setWeight(QFont::ExtraBold);
    return f;
}

} // namespace

ProductCellDelegate::ProductCellDelegate(QAbstractItemView* view)
    : PosCellDelegate(view)
{
}

void ProductCellDelegate::paintProduct(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QStringList lines = index.data(Qt::DisplayRole).toString().split(u'\n');
    // With the text gone the style paints the rest of the item, thumbnail included; otherwise the
    // raw two-line text would show beneath the lines drawn below.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QRect icon = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, opt.widget);
    // The text starts 10 pixels after the thumbnail, or 14 from the cell's left edge without one.
    // A 300-pixel cell at x 0 with no icon gives left 14 and a width of 299 - 6 - 14 = 279.
    const int left = (opt.icon.isNull() ? option.rect.left() + 4 : icon.right()) + 10;
    const int width = option.rect.right() - 6 - left;
    // In a very narrow column the text is left out, but the style's part of the cell is already
    // painted.
    if (width <= 0)
        return;
    QFont detailFont = opt.font;
    detailFont.setWeight(QFont::Normal);
    const QFontMetrics nameMetrics(opt.font);
    const QFontMetrics detailMetrics(detailFont);
    const bool twoLines = lines.size() > 1 && !lines.at(1).isEmpty();
    // The lines are centred as one block with 2 pixels between them: heights 16 and 14 make 32, so
    // in a 48-pixel row the name starts 8 pixels down.
    const int height = nameMetrics.height() + (twoLines ? 2 + detailMetrics.height() : 0);
    int y = option.rect.top() + (option.rect.height() - height) / 2;
    const QVariant colour = index.data(Qt::ForegroundRole);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(colour.isValid() ? colour.value<QColor>() : Theme::textPrimary());
    painter->drawText(QRect(left, y, width, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(lines.value(0), Qt::ElideRight, width));
    if (twoLines) {
        y += nameMetrics.height() + 2;
        painter->setFont(detailFont);
        painter->setPen(Theme::textMuted());
        painter->drawText(QRect(left, y, width, detailMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          detailMetrics.elidedText(lines.at(1), Qt::ElideRight, width));
    }
    painter->restore();
}

void ProductCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Tested before the chip role, so this column takes the two-line form whatever the role holds.
    if (index.column() == ProductTableModel::ProductColumn) {
        paintProduct(painter, option, index);
        return;
    }
    const QVariant data = index.data(ProductTableModel::StockChipRole);
    if (!data.isValid()) {
        PosCellDelegate::paint(painter, option, index);
        return;
    }
    const ProductStockChip chip = data.value<ProductStockChip>();
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    // The pill carries its own glyph, so the style must not draw the item's icon beside it.
    opt.icon = QIcon();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QFont f = chipFont();
    const int textWidth = QFontMetrics(f).horizontalAdvance(chip.text);
    // A 48-pixel text asks for 10 + 13 + 5 + 48 + 11 = 87 pixels; a 100-pixel cell caps the pill
    // at 84 to keep the outer margins.
    const int width = qMin(kInnerLeft + kGlyph + kGap + textWidth + kInnerRight, option.rect.width() - 2 * kOuter);
    // QRect::center() rounds down for even heights, which the + 1 makes up for: a 40-pixel row at
    // y 0 has its centre at 19, so the pill starts at 8 and leaves 8 pixels above and below.
    const QRect body(option.rect.left() + kOuter, option.rect.center().y() - kHeight / 2 + 1, width, kHeight);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset puts the one-pixel outline on whole pixels, so it stays crisp with
    // antialiasing on.
    path.addRoundedRect(QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter->fillPath(path, chip.fill);
    painter->setPen(QPen(QColor(chip.colour.red(), chip.colour.green(), chip.colour.blue(), 95), 1));
    painter->drawPath(path);
    // The glyph is requested for the screen's pixel ratio to stay sharp on high-density displays.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QRect glyphRect(body.left() + kInnerLeft, body.center().y() - kGlyph / 2, kGlyph, kGlyph);
    painter->drawPixmap(glyphRect, IconFont::pixmap(chip.glyph, chip.colour, 12, ratio));
    painter->setPen(chip.colour);
    painter->setFont(f);
    painter->drawText(body.adjusted(kInnerLeft + kGlyph + kGap, 0, -kInnerRight, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      chip.text);
    painter->restore();
}

QSize ProductCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant data = index.data(ProductTableModel::StockChipRole);
    if (!data.isValid())
        return PosCellDelegate::sizeHint(option, index);
    const int textWidth = QFontMetrics(chipFont()).horizontalAdvance(data.value<ProductStockChip>().text);
    // For the 48-pixel text this gives 16 + 87 + 4 = 107 by 28. At that width paint() has 91
    // pixels for a pill of 87, so the cap does not shorten it.
    return QSize(2 * kOuter + kInnerLeft + kGlyph + kGap + textWidth + kInnerRight + 4, kHeight + 4);
}

} // namespace zuvenika

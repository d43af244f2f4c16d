#include "pages/inventory/ProductCellDelegate.h"

#include "pages/inventory/ProductStockChip.h"
#include "pages/inventory/ProductTableModel.h"
#include "ui/theme/IconFont.h"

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

void ProductCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant data = index.data(ProductTableModel::StockChipRole);
    if (!data.isValid()) {
        PosCellDelegate::paint(painter, option, index);
        return;
    }
    const ProductStockChip chip = data.value<ProductStockChip>();
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.icon = QIcon();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QFont f = chipFont();
    const int textWidth = QFontMetrics(f).horizontalAdvance(chip.text);
    const int width = qMin(kInnerLeft + kGlyph + kGap + textWidth + kInnerRight, option.rect.width() - 2 * kOuter);
    const QRect body(option.rect.left() + kOuter, option.rect.center().y() - kHeight / 2 + 1, width, kHeight);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter->fillPath(path, chip.fill);
    painter->setPen(QPen(QColor(chip.colour.red(), chip.colour.green(), chip.colour.blue(), 95), 1));
    painter->drawPath(path);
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
    return QSize(2 * kOuter + kInnerLeft + kGlyph + kGap + textWidth + kInnerRight + 4, kHeight + 4);
}

} // namespace zuvenika

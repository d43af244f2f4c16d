#pragma once

#include "pages/pos/PosCellDelegate.h"

namespace zuvenika {

// The product table's delegate: the painted buttons and coloured texts of the sale screen's
// tables, the two-line product cell and the "In Stock" pill with its glyph
// (ProductTableModel::StockChipRole), without a widget per row.
class ProductCellDelegate : public PosCellDelegate
{
    Q_OBJECT
public:
    explicit ProductCellDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The product cell: its thumbnail, the name line (in the row's colour when it has one) and the
    // muted detail line, each cut short with an ellipsis rather than wrapped.
    void paintProduct(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

} // namespace zuvenika

#pragma once

#include <QStyledItemDelegate>

namespace zuvenika {

// Item delegate of every styled table: rows grow to fit multi-line texts, cell editors other
// than line edits fill their whole cell, and a cell's own text colour (a status, a loss) shows
// through the style sheet's item colour, except on the selected row.
class TableCellWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

} // namespace zuvenika

#pragma once

#include <QStyledItemDelegate>

namespace zuvenika {

// Item delegate of every styled table: rows grow to fit multi-line texts, and cell editors other
// than line edits fill their whole cell.
class TableCellWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

} // namespace zuvenika

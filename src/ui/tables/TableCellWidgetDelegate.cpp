#include "ui/tables/TableCellWidgetDelegate.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace zuvenika {

QSize TableCellWidgetDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize base = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return base;

    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QFontMetrics fm(opt.font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, fm.horizontalAdvance(line));
    int width = widest + 36;
    if (!opt.icon.isNull())
        width += opt.decorationSize.width() + 14;
    const int height = (fm.lineSpacing() + 2) * int(lines.size()) + 18;
    return QSize(qMax(base.width(), width), qMax(base.height(), height));
}

void TableCellWidgetDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    if (!editor)
        return;
    if (qobject_cast<QLineEdit*>(editor)) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    editor->setGeometry(option.rect.adjusted(0, 0, 0, -1));
}

} // namespace zuvenika

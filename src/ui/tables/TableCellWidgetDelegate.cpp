/*
 * Paints, measures and places editors for table cells, falling back on the base delegate where a
 * cell needs nothing special. Painting takes its own path for an unselected cell with a foreground
 * role. The size hint takes the larger of the base size and one computed from the text's lines.
 */
#include "ui/tables/TableCellWidgetDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>

namespace zuvenika {

void TableCellWidgetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (!foreground.isValid() || (option.state & QStyle::State_Selected)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The style sheet gives every item one text colour: draw the cell without its text, then the
    // text in the cell's own colour where the style would have put it.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* view = opt.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);
    // The text must be back in the option here, as the style works out the text rectangle from it.
    opt.text = text;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
    painter->save();
    painter->setFont(opt.font);
    // The role may hold a plain colour, which the variant converts to a brush.
    painter->setPen(foreground.value<QBrush>().color());
    painter->drawText(area, int(opt.displayAlignment) | Qt::TextWordWrap, text);
    painter->restore();
}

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
    // Text 100 px wide gives 136, and a 16 px icon raises that to 166.
    int width = widest + 36;
    if (!opt.icon.isNull())
        width += opt.decorationSize.width() + 14;
    // Two lines at a line spacing of 16 give (16 + 2) * 2 + 18 = 54.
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
    // Stops one pixel short of the cell's bottom: a cell 30 px high gets an editor of 29.
    editor->setGeometry(option.rect.adjusted(0, 0, 0, -1));
}

} // namespace zuvenika

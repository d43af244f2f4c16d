#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QString>
#include <QTableView>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>

namespace zuvenika::test {

// A shown window as the user sees it: from the screen under a real display (Xvfb), else the
// widget's own drawing (offscreen).
inline QImage grabAsShown(QWidget* window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return window->screen()->grabWindow(window->winId()).toImage();
    return window->grab().toImage();
}

namespace shots {

// The protected option makers of views and delegates, reached through pointers to their members.
struct ViewOption : QAbstractItemView
{
    static auto maker() { return &ViewOption::initViewItemOption; }
};
struct DelegateOption : QStyledItemDelegate
{
    static auto maker() { return &DelegateOption::initStyleOption; }
};

// A shown text is whole, or cut short with its whole text in the tool tip.
inline bool tipHoldsWhole(const QString& shown, const QString& toolTip)
{
    QString head = shown;
    head.remove(QChar(0x2026));
    return !toolTip.isEmpty() && toolTip.contains(head.trimmed());
}

// A label's text cut in width: drawn wider than the label (clipped), a word wider than a wrapping
// label, or the text already shortened with "…".
inline bool labelCutInWidth(const QLabel* label)
{
    if (label->text().contains(QChar(0x2026)))
        return true;
    const int needed = label->wordWrap() ? label->minimumSizeHint().width() : label->sizeHint().width();
    return label->width() < needed;
}

// The text of the first cell in view of the table whose text the cell cannot show whole (wider
// than its room, or more lines than its height), unless the cell's tool tip holds it.
inline QString firstCutCell(const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view->itemDelegate());
    if (!model || !delegate)
        return QString();
    const auto* table = qobject_cast<const QTableView*>(view);
    const QRect port = view->viewport()->rect();
    const QStyle* style = view->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int rows = std::min(model->rowCount(view->rootIndex()), 400);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
            if (table && (table->isRowHidden(r) || table->isColumnHidden(c)))
                continue;
            const QModelIndex index = model->index(r, c, view->rootIndex());
            const QRect cell = view->visualRect(index);
            if (!cell.isValid() || !port.intersects(cell) || view->indexWidget(index))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty() || tipHoldsWhole(text, index.data(Qt::ToolTipRole).toString()))
                continue;
            QStyleOptionViewItem opt;
            (view->*ViewOption::maker())(&opt);
            opt.rect = cell;
            (delegate->*DelegateOption::maker())(&opt, index);
            const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
            const int width = room.width() - 2 * margin;
            // Laid out as the style lays a cell's text out: wrapped at words where the view wraps.
            QString laid = text;
            laid.replace(u'\n', QChar::LineSeparator);
            QTextLayout layout(laid, opt.font);
            QTextOption how;
            how.setWrapMode(opt.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                          : QTextOption::ManualWrap);
            layout.setTextOption(how);
            qreal height = 0;
            qreal widest = 0;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(std::max(1, width));
                height += line.height();
                widest = std::max(widest, line.naturalTextWidth());
            }
            layout.endLayout();
            if (text.contains(QChar(0x2026)) || widest > width + 0.5 || height > room.height() + 1)
                return text;
        }
    }
    return QString();
}

} // namespace shots

// The text of the first shown control whose text is cut short: a label lower than its text needs
// or narrower than it (clipped, or shortened with "…"), a button or list box narrower than its
// own size hint, or a table cell in view whose text does not fit it. A label or cell that carries
// its whole text in its tool tip may shorten it. Empty when everything shows whole.
inline QString firstCutControl(const QWidget* window)
{
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            if (label->height() < needed)
                return label->text();
            if (shots::labelCutInWidth(label) && !shots::tipHoldsWhole(label->text(), label->toolTip()))
                return label->text();
            continue;
        }
        if (qobject_cast<const QHeaderView*>(w))
            continue;
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
            const QString cell = shots::firstCutCell(view);
            if (!cell.isEmpty())
                return cell;
            continue;
        }
        const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w);
        if (control && w->width() < w->sizeHint().width()) {
            if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                return b->text();
            return static_cast<const QComboBox*>(w)->currentText();
        }
    }
    return QString();
}

// Saves the shot as <fileName> in the folder ZUVENIKA_SHOTS_OUT names; true when that is not
// set (nothing asked for) or the file was written.
inline bool saveShotIfAsked(const QImage& shot, const QString& fileName)
{
    const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
    if (out.isEmpty())
        return true;
    QDir().mkpath(out);
    return shot.save(QDir(out).filePath(fileName));
}

} // namespace zuvenika::test

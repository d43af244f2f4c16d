#pragma once

#include "ui/tables/MeasuredHeaderView.h"
#include "ui/forms/LineEditRoom.h"
#include "ui/registers/RegisterRowActions.h"
#include "ui/widgets/ElidedTitle.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SidebarNavItem.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace zuvenika::test {

// A shown window as the user sees it: from the screen under a real display (Xvfb), else the
// widget's own drawing (offscreen). Taken when it is used as an image: a picture only saved when
// pictures are asked for (saveShotIfAsked) is not drawn when they are not.
class ShownPicture
{
public:
    explicit ShownPicture(QWidget* window) : window(window) {}
    operator QImage() const { return take(); }
    QImage take() const
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            return window->screen()->grabWindow(window->winId()).toImage();
        return window->grab().toImage();
    }

private:
    QWidget* window;
};

inline ShownPicture grabAsShown(QWidget* window)
{
    return ShownPicture(window);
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

// The tool tip holds the whole of a shown text: each of its lines.
inline bool tipHoldsWhole(const QString& shown, const QString& toolTip)
{
    if (toolTip.isEmpty())
        return false;
    QString whole = shown;
    whole.remove(QChar(0x2026));
    for (const QString& line : whole.split(u'\n'))
        if (!toolTip.contains(line.trimmed()))
            return false;
    return true;
}

// A text that shows shortened with "…" where its tool tip holds it longer: the last characters
// before the "…" go on there. (A button's "&&" shows as one "&".)
inline bool shortenedBesideTip(const QString& shown, const QString& toolTip)
{
    QString text = shown;
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    const qsizetype dots = text.indexOf(QChar(0x2026));
    if (dots < 0)
        return false;
    const QString kept = text.left(dots).trimmed().right(12);
    const qsizetype at = kept.isEmpty() ? -1 : toolTip.indexOf(kept);
    return at >= 0 && toolTip.size() > at + kept.size();
}

// A title that may show shortened: marked as one (ElidedTitle), with its tool tip holding it whole.
// Any other text that shows shortened is cut, whatever its tool tip holds.
inline bool titleMayElide(const QWidget* w, const QString& text)
{
    return ElidedTitle::isMarked(w) && (tipHoldsWhole(text, w->toolTip()) || shortenedBesideTip(text, w->toolTip()));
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

// Where a cell's text is drawn (the cell less the style's padding, the icon and the text's own
// margins), and in which font and wrapping, as the view's delegate lays it out.
struct CellText
{
    QRect room;
    QFont font;
    bool wraps = false;
};
inline CellText cellText(const QAbstractItemView* view, const QModelIndex& index)
{
    CellText t;
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view->itemDelegateForIndex(index));
    QStyleOptionViewItem opt;
    (view->*ViewOption::maker())(&opt);
    opt.rect = view->visualRect(index);
    if (delegate)
        (delegate->*DelegateOption::maker())(&opt, index);
    const QStyle* style = view->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    t.room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).adjusted(margin, 0, -margin, 0);
    t.font = opt.font;
    t.wraps = opt.features & QStyleOptionViewItem::WrapText;
    return t;
}

// The text of the first cell in view of the table whose text the cell cannot show whole (wider
// than its room, or more lines than its height), unless the cell's tool tip holds it.
inline QString firstCutCell(const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model || !qobject_cast<const QStyledItemDelegate*>(view->itemDelegate()))
        return QString();
    const auto* table = qobject_cast<const QTableView*>(view);
    const QRect port = view->viewport()->rect();
    const int rows = std::min(model->rowCount(view->rootIndex()), 400);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
            if (table && (table->isRowHidden(r) || table->isColumnHidden(c)))
                continue;
            const QModelIndex index = model->index(r, c, view->rootIndex());
            const QRect cell = view->visualRect(index);
            if (!cell.isValid() || !port.intersects(cell) || view->indexWidget(index))
                continue;
            // A painted row button shows whole inside its cell.
            if (const auto* actions = view->findChild<const RegisterRowActions*>(QString(), Qt::FindDirectChildrenOnly))
                for (int i = 0; i < actions->count(index); ++i)
                    if (!cell.contains(actions->actionRect(index, i)))
                        return actions->text(index, i);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty() || tipHoldsWhole(text, index.data(Qt::ToolTipRole).toString()))
                continue;
            const CellText shown = cellText(view, index);
            const int width = std::max(1, shown.room.width());
            // Laid out as the style lays a cell's text out: wrapped at words where the view wraps.
            QString laid = text;
            laid.replace(u'\n', QChar::LineSeparator);
            QTextLayout layout(laid, shown.font);
            QTextOption how;
            how.setWrapMode(shown.wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
            layout.setTextOption(how);
            qreal height = 0;
            qreal widest = 0;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                height += line.height();
                widest = std::max(widest, line.naturalTextWidth());
            }
            layout.endLayout();
            // The style shortens a line whose next one reaches past the room, by a pixel too.
            if (text.contains(QChar(0x2026)) || widest > width + 0.5 || height > shown.room.height())
                return text;
        }
    }
    return QString();
}

// The width a line edit has for its text: inside its frame and text margins, less the two pixels
// a side it keeps clear.
inline int editRoom(const QLineEdit* edit)
{
    const QMargins text = edit->textMargins();
    return edit->contentsRect().width() - text.left() - text.right() - 4;
}

// The first column title in view too narrow for its text: its section less than the size it
// asks for (the text with the padding the style draws it inside).
inline QString firstCutTitle(const QHeaderView* header)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return QString();
    for (int i = 0; i < header->count(); ++i) {
        const QString title = header->model()->headerData(i, Qt::Horizontal).toString();
        if (title.trimmed().isEmpty() || header->isSectionHidden(i) || header->sectionViewportPosition(i) >= header->width())
            continue;
        // A header that breaks its titles needs their two-line width only.
        const auto* wrapping = qobject_cast<const MeasuredHeaderView*>(header);
        const int needed = wrapping && wrapping->titlesWrap() ? wrapping->twoLineWidth(i) : header->sectionSizeHint(i);
        if (header->sectionSize(i) < needed)
            return title;
    }
    return QString();
}


// A line edit lower than its line of text, or, empty, too narrow for the hint it shows (which it
// shortens with "…"): what it shows, else empty.
inline QString editCut(const QLineEdit* edit)
{
    const QRect room = LineEditRoom::textRect(edit);
    const QFontMetrics fm = edit->fontMetrics();
    const QString shown = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (shown.isEmpty())
        return QString();
    if (room.height() < fm.height())
        return shown;
    // A hint is often a box's only label: a tool tip does not make up for it shortened.
    if (edit->text().isEmpty() && fm.horizontalAdvance(shown) > room.width() - 4)
        return shown;
    return QString();
}

// The protected option maker of a list box.
struct ComboOption : QComboBox
{
    static auto maker() { return &ComboOption::initStyleOption; }
};

// A list box that is not editable and shows its choice shortened: the choice (with its icon)
// wider than the field the style draws it in.
inline bool comboTextCut(const QComboBox* combo)
{
    if (combo->isEditable() || combo->currentText().isEmpty())
        return false;
    QStyleOptionComboBox opt;
    (combo->*ComboOption::maker())(&opt);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
    return combo->fontMetrics().horizontalAdvance(combo->currentText()) + icon > field.width();
}

// A control lower than the lines of its text need, inside the pixel of frame it keeps a side.
inline bool lowerThanLines(const QWidget* w, const QString& text)
{
    const int lines = int(text.count(u'\n')) + 1;
    return w->height() - 2 < w->fontMetrics().height() * lines;
}

// The first column title in view lower than its lines need: two where a wrapping header breaks
// it (its section narrower than its one-line size), else one, inside the header's frame.
inline QString firstTitleCutInHeight(const QHeaderView* header)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return QString();
    const auto* wrapping = qobject_cast<const MeasuredHeaderView*>(header);
    for (int i = 0; i < header->count(); ++i) {
        const QString title = header->model()->headerData(i, Qt::Horizontal).toString();
        if (title.trimmed().isEmpty() || header->isSectionHidden(i) || header->sectionViewportPosition(i) >= header->width())
            continue;
        const bool broken = (wrapping && wrapping->titlesWrap() && header->sectionSize(i) < header->sectionSizeHint(i))
                            || title.contains(u'\n');
        if (header->height() - 2 < header->fontMetrics().height() * (broken ? 2 : 1))
            return title;
    }
    return QString();
}

// A table, tree or list with rows out of view that shows fewer than five of them: its first
// cell's text and how many it shows. Empty when it shows them all or at least five.
inline QString fewRowsShown(const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return QString();
    if (const auto* list = qobject_cast<const QListView*>(view); list && list->flow() == QListView::LeftToRight)
        return QString(); // a row of chips, not a list of rows
    const int rows = model->rowCount(view->rootIndex());
    if (rows == 0)
        return QString();
    const QModelIndex first = model->index(0, 0, view->rootIndex());
    const int rowHeight = view->visualRect(first).height();
    if (rowHeight <= 0)
        return QString();
    const int fits = view->viewport()->height() / rowHeight;
    if (fits >= std::min(rows, 5))
        return QString();
    return QStringLiteral("(%1 of %2 rows in view) ").arg(fits).arg(rows) + first.data(Qt::DisplayRole).toString();
}

// What a control shows, to name it by.
inline QString shownName(const QWidget* w)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text().trimmed();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* item = qobject_cast<const SidebarNavItem*>(w))
        return item->label();
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(w))
        return box->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// The part of a widget's width that shows inside the widgets holding it, up to its window, in its
// own coordinates: each holder clips it at its left and right edges, a scroll area's view only
// where the area cannot scroll sideways. (What lies above or below a view scrolls into it; a text
// cut in height is its own check.)
inline QRect shownPart(const QWidget* w)
{
    QRect part = w->rect();
    QPoint at; // the widget's origin in the holder's coordinates
    const QWidget* child = w;
    for (const QWidget* holder = w->parentWidget(); holder && !child->isWindow();
         child = holder, holder = holder->parentWidget()) {
        at += child->pos();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(holder->parentWidget());
        if (area && area->viewport() == holder && area->horizontalScrollBar()->isVisible())
            continue;
        const QRect clip = holder->rect().translated(-at);
        part.setLeft(std::max(part.left(), clip.left()));
        part.setRight(std::min(part.right(), clip.right()));
    }
    return part;
}

// Where a widget draws what it shows, in its own coordinates: a label its text where its alignment
// puts it, a sidebar entry its title and shortcut pill, any other control the whole of itself.
inline QRect shownTextRect(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        // The size hint holds the label's margins and its style's padding around the text.
        const QRect room = label->contentsRect();
        const QSize text = (label->sizeHint() - (label->size() - room.size())).boundedTo(room.size());
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, room);
    }
    if (const auto* item = qobject_cast<const SidebarNavItem*>(w))
        return QRect(QPoint(0, 0), QPoint(item->width() - 10, item->height() - 1));
    return w->rect();
}

// A control cut by the widgets that hold it: what it draws reaches past what shows of it (a label or
// sidebar entry wider than the panel it sits in, a cell's control hidden past its view's edge).
inline bool clippedByHolders(const QWidget* w)
{
    const QRect needed = shownTextRect(w);
    const QRect part = shownPart(w);
    // Wholly out of view is scrolled away, not cut.
    return !part.isEmpty() && !part.contains(needed);
}

// A view's cell control that reaches past its cell, over its neighbours: its shown text, else empty.
inline QString firstCellWidgetPastItsCell(const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return QString();
    const int rows = std::min(model->rowCount(view->rootIndex()), 400);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
            const QModelIndex index = model->index(r, c, view->rootIndex());
            const QWidget* cellWidget = view->indexWidget(index);
            if (!cellWidget || !cellWidget->isVisible())
                continue;
            const QRect cell = view->visualRect(index);
            if (cell.isValid() && !cell.contains(cellWidget->geometry()))
                return QStringLiteral("(cell of %1) ").arg(model->headerData(c, Qt::Horizontal).toString())
                       + shownName(cellWidget);
        }
    return QString();
}

// An editable list box's choice wider than its text room: the closed box shows it cut at its end.
inline bool editableChoiceCut(const QComboBox* combo)
{
    const QLineEdit* edit = combo->lineEdit();
    return edit && !edit->text().isEmpty() && edit->fontMetrics().horizontalAdvance(edit->text()) > editRoom(edit);
}

// What a shown control shows cut short (see firstCutControl), else empty.
inline QString cutOf(const QWidget* w)
{
    if (const QString clipped = clippedByHolders(w) && (qobject_cast<const QLabel*>(w) || qobject_cast<const SidebarNavItem*>(w)
                                                        || qobject_cast<const QAbstractButton*>(w)
                                                        || qobject_cast<const QComboBox*>(w))
                                    ? shownName(w)
                                    : QString();
        !clipped.isEmpty())
        return clipped;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return QString();
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (label->height() < needed)
            return label->text();
        if (labelCutInWidth(label) && !titleMayElide(label, label->text()))
            return label->text();
        return QString();
    }
    if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
        QString title = firstCutTitle(header);
        if (title.isEmpty())
            title = firstTitleCutInHeight(header);
        return title;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        return editCut(edit);
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
        // A figure shows every digit (its height is its line edit's).
        const auto* edit = spin->findChild<const QLineEdit*>();
        if (edit && edit->fontMetrics().horizontalAdvance(edit->text()) > editRoom(edit))
            return edit->text();
        return QString();
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
        QString cell = fewRowsShown(view);
        if (cell.isEmpty())
            cell = firstCutCell(view);
        if (cell.isEmpty())
            cell = firstCellWidgetPastItsCell(view);
        return cell;
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        // A button without text is cut when its icon is; it is named by its tool tip.
        if (b->text().isEmpty()) {
            if (!b->icon().isNull()
                && (b->width() < b->iconSize().width() + 2 || b->height() < b->iconSize().height() + 2))
                return QStringLiteral("(icon) ") + b->toolTip();
        } else if (b->width() < b->sizeHint().width() || lowerThanLines(b, b->text())
                   || (shortenedBesideTip(b->text(), b->toolTip()) && !titleMayElide(b, b->text()))) {
            return b->text();
        }
        return QString();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        const QString shown =
            combo->currentText().isEmpty() ? QStringLiteral("(empty list box)") : combo->currentText();
        if (combo->width() < combo->sizeHint().width() || lowerThanLines(combo, QStringLiteral("X"))
            || comboTextCut(combo) || editableChoiceCut(combo))
            return shown;
        return QString();
    }
    if (const auto* item = qobject_cast<const SidebarNavItem*>(w)) {
        // Shortened by its owner or as painted: once at most, and only a title that may elide.
        const bool painted = item->displayedTitle() != item->label();
        const bool owned = item->label().contains(QChar(0x2026));
        if ((painted || owned) && (painted == owned || !titleMayElide(item, item->label())))
            return item->label();
        return QString();
    }
    if (const auto* bar = qobject_cast<const SegmentedBar*>(w)) {
        return bar->firstCutSegment();
    }
    return QString();
}

// The widgets a layout places, in its inner layouts too; none where a widget is placed by hand (an
// overlay, a toast).
inline void widgetsPlaced(const QLayout* layout, QList<const QWidget*>* placed)
{
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget())
            placed->append(item->widget());
        widgetsPlaced(item->layout(), placed);
    }
}


// A control that runs into a neighbour its parent's layout places: a layout gives no control less
// than its least size, so where a row holds less than its controls' least sizes together, they are
// drawn over one another (and over the next cell's) and off its end. Named as
// "<control> over <neighbour>".
inline QString overlapOf(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow())
        return QString();
    QList<const QWidget*> placed;
    widgetsPlaced(parent->layout(), &placed);
    if (!placed.contains(w))
        return QString();
    for (const QWidget* other : placed) {
        if (other != w && other->isVisible() && other->geometry().intersects(w->geometry()))
            return shownName(w) + QStringLiteral(" over ") + shownName(other);
    }
    return QString();
}

} // namespace shots

// The text of the first shown control whose text is cut short, in width or in height: a label
// lower than its text needs or narrower than it (clipped, or shortened with "…"); a button or list
// box narrower than its own size hint, or lower than its text's lines, or a button shortened with
// "…" where its tool tip holds it longer; a list box whose choice shows shortened; a line edit
// lower than its text's line, or too narrow for the hint it shows while empty; a number box too
// narrow for its figure; a column title narrower or lower than it asks; a table that shows fewer
// than five of its rows (all of them when it has fewer), or a cell in view whose text does not fit
// it; a sidebar entry or a segmented bar's segment shortened or overlapping its neighbour. Only a
// table cell, and a title marked as one that may elide (ElidedTitle), may shorten its text, and only
// where its tool tip holds it whole; a sidebar entry whose owner shortened its title shows the rest
// whole; a control drawn over a neighbour its layout places, in a row with less room than they need
// ("<control> over <neighbour>"). Empty when everything shows whole.
inline QString firstCutControl(const QWidget* window)
{
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (const QString cut = shots::cutOf(w); !cut.isEmpty())
            return cut;
        if (const QString over = shots::overlapOf(w); !over.isEmpty())
            return over;
    }
    return QString();
}

namespace shots {

// Whether a line edit shows its text scrolled past its start: a text longer than its box may run
// past its end, but where it starts stays in view. The text starts where the cursor is drawn less
// the width of the text before it; the cursor's rectangle reaches a few pixels before its place,
// so a start more than that out of view counts. A number box's own text sits at its right.
inline bool startOutOfView(const QLineEdit* edit)
{
    const QFontMetrics fm = edit->fontMetrics();
    const QRect room = LineEditRoom::textRect(edit);
    if (edit->echoMode() != QLineEdit::Normal || !(edit->alignment() & Qt::AlignLeft)
        || qobject_cast<const QAbstractSpinBox*>(edit->parentWidget())
        || fm.horizontalAdvance(edit->text()) <= room.width())
        return false;
    const int cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    return cursor - fm.horizontalAdvance(edit->text().left(edit->cursorPosition())) < room.left() - 8;
}

} // namespace shots

// The first shown control its parent's layout places past the parent's edge, where the parent
// clips it ("<control> past <parent>"): a row whose controls together need more than its width
// runs off its end.
inline QString firstControlPastItsParent(const QWidget* window)
{
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QWidget* parent = w->parentWidget();
        if (!w->isVisible() || !parent || w->isWindow())
            continue;
        QList<const QWidget*> placed;
        shots::widgetsPlaced(parent->layout(), &placed);
        if (placed.contains(w) && !parent->rect().contains(w->geometry()))
            return shots::shownName(w) + QStringLiteral(" past ") + shots::shownName(parent);
    }
    return QString();
}

// The text of the first shown line edit (a list box's own too) that shows its text from past its
// start, else empty: what a window shows as it opens, before anything is typed (a typed text
// follows its cursor).
inline QString firstTextShownFromPastItsStart(const QWidget* window)
{
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisible() && shots::startOutOfView(edit))
            return edit->text();
    return QString();
}

// The first shown button that reaches outside the window (off its screen), named by its text or
// tool tip; buttons inside a scrolling view (a table's row buttons) may scroll out of it. Empty
// when every one is inside.
inline QString firstButtonOutside(const QWidget* window)
{
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible())
            continue;
        bool scrolls = false;
        for (const QWidget* p = b->parentWidget(); p && p != window && !scrolls; p = p->parentWidget())
            scrolls = qobject_cast<const QAbstractScrollArea*>(p) != nullptr;
        if (scrolls)
            continue;
        const QRect at(b->mapTo(window, QPoint(0, 0)), b->size());
        if (!window->rect().contains(at))
            return b->text().isEmpty() ? QStringLiteral("(icon) ") + b->toolTip() : b->text();
    }
    return QString();
}

// The title of the first column of a shown table that does not lie whole in the table's view: cut
// at its right edge, or scrolled out of it sideways. Empty when every shown column is in view.
inline QString firstColumnOutside(const QWidget* window)
{
    for (const QTableView* table : window->findChildren<const QTableView*>()) {
        if (!table->isVisible() || !table->model())
            continue;
        const QHeaderView* header = table->horizontalHeader();
        const int room = table->viewport()->width();
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
                continue;
            const int left = header->sectionViewportPosition(c);
            if (left < 0 || left + header->sectionSize(c) > room)
                return table->model()->headerData(c, Qt::Horizontal).toString();
        }
    }
    return QString();
}

// Whether the whole widget shows in the window: on screen inside it, not clipped by a parent (so
// not scrolled out of a scroll area's view).
inline bool shownWhole(const QWidget* w, const QWidget* window)
{
    const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
    return w->isVisible() && window->rect().contains(at) && w->visibleRegion().boundingRect() == w->rect();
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

inline bool saveShotIfAsked(const ShownPicture& shot, const QString& fileName)
{
    return qEnvironmentVariable("ZUVENIKA_SHOTS_OUT").isEmpty() || saveShotIfAsked(shot.take(), fileName);
}

// Where everything in the window stands: each shown widget's place and size and whether it shows,
// and each header's section sizes after their count. Figures, not text: it is taken every turn of
// the loop while a window settles.
inline QList<int> layoutSignature(const QWidget* window)
{
    QList<int> out;
    const auto add = [&](const QWidget* w) {
        const QRect r = w->geometry();
        out << r.x() << r.y() << r.width() << r.height() << int(w->isVisible());
        if (const auto* h = qobject_cast<const QHeaderView*>(w)) {
            out << h->count();
            for (int i = 0; i < h->count(); ++i)
                out << h->sectionSize(i);
        }
    };
    add(window);
    for (const QWidget* w : window->findChildren<QWidget*>())
        add(w);
    return out;
}

// Lets a window settle after it was shown or resized, for at most ms. Under a real display the
// window manager's repaint comes in its own time, told by no event: the whole time. Offscreen
// nothing but the window's own posted events moves it: until its layout has held still for three
// turns of the event loop.
inline void settleShown(const QWidget* window, int ms)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QTest::qWait(ms);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    QList<int> last;
    for (int still = 0; still < 3 && clock.elapsed() < ms;) {
        QTest::qWait(10);
        const QList<int> now = layoutSignature(window);
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

} // namespace zuvenika::test

#include "ui/tables/InputRowsTable.h"

#include "ui/widgets/HeightCachedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace zuvenika {

namespace {

// As high as the column titles of the suite's tables.
constexpr int kHeaderHeight = 40;
// Each row and the titles share these, so the titles stand over their cells.
constexpr int kSideMargin = 6;
constexpr int kSpacing = 6;

QHBoxLayout* lineOf(QWidget* owner)
{
    auto* line = new QHBoxLayout(owner);
    line->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    line->setSpacing(kSpacing);
    return line;
}

} // namespace

InputRowsTable::InputRowsTable(const QList<Column>& columns, int rowHeight, QWidget* parent)
    : QScrollArea(parent)
    , columns(columns)
    , rowHeight(rowHeight)
{
    setObjectName(QStringLiteral("InputRowsTable"));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    header = new QWidget(this);
    header->setObjectName(QStringLiteral("InputRowsHeader"));
    header->setAttribute(Qt::WA_StyledBackground, true);
    QHBoxLayout* titleLine = lineOf(header);
    for (const Column& c : columns) {
        auto* title = new HeightCachedLabel(c.title, header); // measured at every fit
        title->setObjectName(QStringLiteral("InputRowsTitle"));
        titleLine->addWidget(title, c.fit == Fit::Stretch ? 1 : 0);
        titles.append(title);
    }
    widths = QList<int>(columns.size(), 0);

    body = new QWidget;
    body->setObjectName(QStringLiteral("InputRowsBody"));
    bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addStretch(1); // rows from the top
    setWidget(body);
    setViewportMargins(0, kHeaderHeight, 0, 0);
}

QWidget* InputRowsTable::appendRow()
{
    auto* row = new QWidget(body);
    row->setObjectName(QStringLiteral("InputRow"));
    row->setAttribute(Qt::WA_StyledBackground, true);
    row->setFixedHeight(rowHeight);
    rows.append(Row{row, {}});
    return row;
}

void InputRowsTable::setCells(int row, const QList<QWidget*>& cells)
{
    if (row < 0 || row >= rows.size())
        return;
    Row& r = rows[row];
    QHBoxLayout* line = lineOf(r.widget);
    r.cells = cells.mid(0, columns.size());
    for (int c = 0; c < r.cells.size(); ++c) {
        line->addWidget(r.cells[c], columns[c].fit == Fit::Stretch ? 1 : 0);
        if (widths[c] > 0)
            r.cells[c]->setFixedWidth(widths[c]);
    }
    bodyLayout->insertWidget(bodyLayout->count() - 1, r.widget);
    if (body->isVisible())
        r.widget->show();
    fitColumns();
}

QWidget* InputRowsTable::cellWidget(int row, int column) const
{
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].cells.size())
        return nullptr;
    return rows[row].cells[column];
}

int InputRowsTable::rowOf(const QWidget* widget) const
{
    for (int r = 0; r < rows.size(); ++r)
        if (widget && (widget == rows[r].widget || rows[r].widget->isAncestorOf(widget)))
            return r;
    return -1;
}

void InputRowsTable::removeRow(int row)
{
    if (row < 0 || row >= rows.size())
        return;
    // Later: the row's own remove button may be the one asking.
    QWidget* gone = rows.takeAt(row).widget;
    bodyLayout->removeWidget(gone);
    gone->hide();
    gone->deleteLater();
    fitColumns();
}

void InputRowsTable::clearRows()
{
    for (const Row& r : std::as_const(rows)) {
        bodyLayout->removeWidget(r.widget);
        r.widget->hide();
        r.widget->deleteLater();
    }
    rows.clear();
    fitColumns();
}

QLabel* InputRowsTable::titleLabel(int column) const
{
    return titles.value(column);
}

int InputRowsTable::widthOf(int column) const
{
    const Column& c = columns[column];
    if (c.fit == Fit::Stretch)
        return 0;
    QLabel* title = titles[column];
    title->ensurePolished(); // measured in the look the style sheet gives it
    int width = std::max(c.width, title->sizeHint().width());
    if (c.fit == Fit::Contents)
        for (const Row& r : rows)
            if (QWidget* cell = r.cells.value(column))
                width = std::max(width, cell->sizeHint().width());
    return width;
}

void InputRowsTable::applyWidth(int column, int width)
{
    if (widths[column] == width)
        return;
    widths[column] = width;
    titles[column]->setFixedWidth(width);
    for (const Row& r : rows)
        if (QWidget* cell = r.cells.value(column))
            cell->setFixedWidth(width);
}

void InputRowsTable::fitColumns()
{
    // Titles and cells are measured in the style sheet's look, so not before it is given: the
    // polish fits them, with the rows made by then.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].fit != Fit::Stretch)
            applyWidth(c, widthOf(c));
}

void InputRowsTable::placeHeader()
{
    // In the margin above the rows, as wide as they are (less a scroll bar when one shows).
    const QRect rowsArea = viewport()->geometry();
    header->setGeometry(rowsArea.x(), rowsArea.y() - kHeaderHeight, rowsArea.width(), kHeaderHeight);
}

bool InputRowsTable::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        placeHeader();
    return QScrollArea::viewportEvent(event);
}

bool InputRowsTable::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        fitColumns(); // the titles' font and padding come with the style
        break;
    default:
        break;
    }
    return handled;
}

} // namespace zuvenika

#include "ui/registers/RegisterRowWidgets.h"

#include "ui/UiKit.h"
#include "ui/registers/RegisterCellDelegate.h"
#include "ui/registers/RegisterTableModel.h"
#include "ui/registers/RegisterTableView.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>

namespace zuvenika {

namespace {

// Rows made beyond the bottom of the view, so a short scroll finds them ready.
constexpr int kRowsAhead = 6;
// Content-fitted columns look at this many rows at most.
constexpr int kMeasuredRows = 40;

} // namespace

RegisterRowWidgets::RegisterRowWidgets(std::span<const RegisterColumn> columns, int rowHeight, QWidget* parent)
    : QObject(parent)
{
    QStringList titles;
    for (const RegisterColumn& c : columns)
        titles << QString::fromUtf8(c.title);
    rows = new RegisterTableModel(titles, this);
    table = new RegisterTableView(parent);
    table->setModel(rows);
    UiKit::styleTable(table, rowHeight, new RegisterCellDelegate(rows, table));
    // The cells are measured in the register's padding, so they are drawn in it too: a column
    // fitted to its texts then shows them whole.
    table->setStyleSheet(
        QStringLiteral("QTableView::item { padding: 8px %1px; } QHeaderView::section { padding: 4px %1px; }")
            .arg(RegisterCellDelegate::kCellPadding));
    table->ensurePolished();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setIconSize(QSize(30, 30));
    // Every row keeps its height: measuring rows would describe them all.
    QHeaderView* vertical = table->verticalHeader();
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setDefaultSectionSize(rowHeight);
    QHeaderView* header = table->horizontalHeader();
    header->setResizeContentsPrecision(kMeasuredRows);
    header->setMinimumSectionSize(40);
    for (int c = 0; c < int(columns.size()); ++c) {
        const RegisterColumn& column = columns[std::size_t(c)];
        switch (column.fit) {
        case RegisterColumn::Fit::Stretch:
            header->setSectionResizeMode(c, QHeaderView::Stretch);
            if (column.width > 0)
                floors.emplace_back(c, column.width);
            break;
        case RegisterColumn::Fit::Buttons:
        case RegisterColumn::Fit::Width:
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            table->setColumnWidth(c, std::max(column.width, header->sectionSizeHint(c)));
            break;
        default:
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            fitted.push_back(c);
            break;
        }
    }
    table->viewport()->installEventFilter(this);
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { prepareRowsInView(); });
}

void RegisterRowWidgets::setRows(int count, std::function<void(int, RegisterRow&)> describe)
{
    rows->setRows(count, std::move(describe));
    made.assign(std::size_t(rows->rowCount()), false);
    prepareRowsInView();
    fitColumns();
}

void RegisterRowWidgets::fitColumns()
{
    QHeaderView* header = table->horizontalHeader();
    for (int c : fitted) {
        if (header->isSectionHidden(c))
            continue;
        // Through the base, where it is public: the rows in view (or the first ones), widgets too.
        const int cells = static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(c);
        header->resizeSection(c, std::max(header->sectionSizeHint(c), cells));
    }
    keepStretchFloors();
}

void RegisterRowWidgets::keepStretchFloors()
{
    if (floors.empty() || keepingFloors)
        return;
    keepingFloors = true;
    QHeaderView* header = table->horizontalHeader();
    int fixed = 0;
    int least = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const auto floor = std::find_if(floors.cbegin(), floors.cend(), [c](const auto& f) { return f.first == c; });
        if (floor != floors.cend())
            least += floor->second;
        else
            fixed += header->sectionSize(c);
    }
    const bool room = fixed + least <= table->viewport()->width();
    for (const auto& [c, width] : floors) {
        header->setSectionResizeMode(c, room ? QHeaderView::Stretch : QHeaderView::Interactive);
        if (!room)
            header->resizeSection(c, width);
    }
    table->setHorizontalScrollBarPolicy(room ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    keepingFloors = false;
}

void RegisterRowWidgets::prepareAllRows()
{
    for (int r = 0; r < rows->rowCount(); ++r)
        prepareRow(r);
    fitColumns();
}

void RegisterRowWidgets::prepareRowsInView()
{
    if (made.empty() || !table->isVisible())
        return;
    const int first = std::max(0, table->rowAt(0));
    int last = table->rowAt(table->viewport()->height() - 1);
    if (last < 0)
        last = rows->rowCount() - 1;
    last = std::min(rows->rowCount() - 1, last + kRowsAhead);
    bool any = false;
    for (int r = first; r <= last; ++r) {
        any = any || !made[std::size_t(r)];
        prepareRow(r);
    }
    if (any)
        fitColumns();
}

void RegisterRowWidgets::prepareRow(int row)
{
    if (made[std::size_t(row)])
        return;
    made[std::size_t(row)] = true;
    for (const auto& [column, make] : rows->row(row).widgets())
        if (QWidget* widget = make())
            table->setIndexWidget(rows->index(row, column), widget);
}

bool RegisterRowWidgets::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table->viewport() && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        prepareRowsInView();
        keepStretchFloors();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zuvenika

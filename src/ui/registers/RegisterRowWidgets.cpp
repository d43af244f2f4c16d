#include "ui/registers/RegisterRowWidgets.h"

#include "ui/UiKit.h"
#include "ui/registers/RegisterCellDelegate.h"
#include "ui/registers/RegisterColumnShare.h"
#include "ui/registers/RegisterTableModel.h"
#include "ui/registers/RegisterTableView.h"
#include "ui/tables/MeasuredHeaderView.h"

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
    // Its columns may give way, shortening texts in rows of one height.
    rows->setTextTips(true);
    table = new RegisterTableView(parent);
    // The cells are measured in the register's padding, so they are drawn in it too (the
    // application's style sheet gives it to register tables): a column fitted to its texts then
    // shows them whole.
    table->setProperty("registerTable", true);
    // A title goes onto two lines where its column gives way.
    auto* header = new MeasuredHeaderView(table);
    table->setHorizontalHeader(header);
    table->setModel(rows);
    UiKit::styleTable(table, rowHeight, new RegisterCellDelegate(rows, table));
    table->ensurePolished();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setIconSize(QSize(30, 30));
    // Every row keeps its height: measuring rows would describe them all.
    QHeaderView* vertical = table->verticalHeader();
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setDefaultSectionSize(rowHeight);
    header->setTitlesWrap(true);
    header->setResizeContentsPrecision(kMeasuredRows);
    header->setMinimumSectionSize(40);
    const std::size_t count = columns.size();
    natural.assign(count, 0);
    stretching.assign(count, false);
    keeps.assign(count, false);
    words.assign(count, -1);
    for (int c = 0; c < int(count); ++c) {
        const RegisterColumn& column = columns[std::size_t(c)];
        switch (column.fit) {
        case RegisterColumn::Fit::Stretch:
            header->setSectionResizeMode(c, QHeaderView::Stretch);
            stretching[std::size_t(c)] = true;
            natural[std::size_t(c)] = column.width;
            break;
        case RegisterColumn::Fit::Buttons:
            keeps[std::size_t(c)] = true;
            [[fallthrough]];
        case RegisterColumn::Fit::Width:
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            natural[std::size_t(c)] = std::max(column.width, header->sectionSizeHint(c));
            table->setColumnWidth(c, natural[std::size_t(c)]);
            break;
        case RegisterColumn::Fit::Widgets:
        case RegisterColumn::Fit::Actions:
        case RegisterColumn::Fit::Painted:
            keeps[std::size_t(c)] = true;
            [[fallthrough]];
        case RegisterColumn::Fit::Contents:
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            fitted.push_back(c);
            break;
        }
    }
    viewport = table->viewport();
    viewport->installEventFilter(this);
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
        natural[std::size_t(c)] = std::max(header->sectionSizeHint(c), cells);
    }
    words.assign(natural.size(), -1); // the rows' texts are new
    shareWidth();
}

void RegisterRowWidgets::shareWidth()
{
    if (sharing)
        return;
    sharing = true;
    auto* header = static_cast<MeasuredHeaderView*>(table->horizontalHeader());
    std::vector<RegisterColumnShare::Column> giving;
    int used = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const std::size_t i = std::size_t(c);
        // A stretching column needs its least width and its title on one line; a column not
        // fitted yet keeps the width it has.
        const int width = stretching[i] ? std::max(natural[i], header->sectionSizeHint(c))
            : natural[i] > 0            ? natural[i]
                                        : header->sectionSize(c);
        used += width;
        if (!keeps[i])
            giving.push_back({c, width, width});
        else if (header->sectionSize(c) != width)
            header->resizeSection(c, width);
    }
    int excess = used - table->viewport()->width();
    const bool gives = excess > 0;
    if (gives) {
        // First down to their widest words, so their texts wrap whole; then down to their titles
        // (never below the header's least section), the stretching columns (the table's main
        // texts, a name beside its picture) only after the others.
        const int least = header->minimumSectionSize();
        for (RegisterColumnShare::Column& g : giving)
            g.floor = std::min(g.width, std::max({least, header->twoLineWidth(g.column), wordFloor(g.column)}));
        excess = RegisterColumnShare::giveWay(giving, excess);
        for (const bool main : {false, true}) {
            for (RegisterColumnShare::Column& g : giving)
                if (stretching[std::size_t(g.column)] == main)
                    g.floor = std::min(g.width, std::max(least, header->twoLineWidth(g.column)));
            excess = RegisterColumnShare::giveWay(giving, excess);
        }
    }
    for (const RegisterColumnShare::Column& g : giving) {
        const bool stretches = stretching[std::size_t(g.column)] && !gives;
        const QHeaderView::ResizeMode mode = stretches ? QHeaderView::Stretch : QHeaderView::Interactive;
        if (header->sectionResizeMode(g.column) != mode)
            header->setSectionResizeMode(g.column, mode);
        if (!stretches && header->sectionSize(g.column) != g.width)
            header->resizeSection(g.column, g.width);
    }
    table->setHorizontalScrollBarPolicy(excess > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    sharing = false;
}

int RegisterRowWidgets::wordFloor(int column)
{
    int& known = words[std::size_t(column)];
    if (known < 0)
        known = RegisterColumnShare::widestWord(table, column, kMeasuredRows, true);
    return known;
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
    // The viewport kept, not asked of the table: its events come also while the table is torn down.
    if (watched == viewport && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        prepareRowsInView();
        shareWidth();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zuvenika

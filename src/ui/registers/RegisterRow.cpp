/*
 * Holds one table row as plain data until a view asks for it. The setters fill cells by column and
 * widen the row when needed, while the getters answer any column outside it with an empty value.
 * Widget makers and painted actions are kept apart from the cells, as short lists searched by
 * column.
 */
#include "ui/registers/RegisterRow.h"

namespace zuvenika {

RegisterRow::RegisterRow(int columns)
    : cells(std::size_t(std::max(columns, 0)))
{
}

// Grows the row to reach the column: a row of 3 asked for column 5 becomes 6 wide. A negative
// column must be stopped by the caller, as the setters do. The reference holds until the next
// growth.
RegisterRow::Cell& RegisterRow::at(int column)
{
    // A register may describe a column the frame did not name; the cell is kept, never dropped.
    if (column >= int(cells.size()))
        cells.resize(std::size_t(column) + 1);
    return cells[std::size_t(column)];
}

void RegisterRow::setRecordNumber(const QString& number)
{
    Cell& cell = at(0);
    cell.text = number;
    cell.bold = true;
}

void RegisterRow::setCell(int column, const QString& text)
{
    if (column >= 0)
        at(column).text = text;
}

void RegisterRow::setStatusCell(int column, const QString& text, const QString& colour)
{
    if (column < 0)
        return;
    Cell& cell = at(column);
    cell.text = text;
    cell.bold = true;
    cell.colour = QColor(colour);
}

void RegisterRow::setColouredCell(int column, const QString& text, const QString& colour)
{
    if (column < 0)
        return;
    Cell& cell = at(column);
    cell.text = text;
    cell.colour = QColor(colour);
}

void RegisterRow::setIcon(int column, const QIcon& icon)
{
    if (column >= 0)
        at(column).icon = icon;
}

void RegisterRow::setToolTip(int column, const QString& tip)
{
    if (column >= 0)
        at(column).tip = tip;
}

void RegisterRow::setWidget(int column, WidgetMaker make)
{
    if (column < 0 || !make)
        return;
    // One maker a column: a second call replaces the first, so the cell never gets two widgets.
    for (auto& [c, maker] : makers)
        if (c == column) {
            maker = std::move(make);
            return;
        }
    makers.emplace_back(column, std::move(make));
}

void RegisterRow::addAction(int column, const RegisterAction& action, std::function<void()> onClick)
{
    if (column < 0)
        return;
    for (auto& [c, list] : painted)
        if (c == column) {
            // Only the action's address is stored, so the RegisterAction must outlive the row.
            list.push_back({&action, std::move(onClick)});
            return;
        }
    painted.emplace_back(column, std::vector<Action>{{&action, std::move(onClick)}});
}

const std::vector<RegisterRow::Action>& RegisterRow::actions(int column) const
{
    // Shared by all rows, so that a reference can be returned for a column without actions.
    static const std::vector<Action> none;
    for (const auto& [c, list] : painted)
        if (c == column)
            return list;
    return none;
}

const QString& RegisterRow::text(int column) const
{
    static const QString none;
    return column >= 0 && column < int(cells.size()) ? cells[std::size_t(column)].text : none;
}

bool RegisterRow::bold(int column) const
{
    return column >= 0 && column < int(cells.size()) && cells[std::size_t(column)].bold;
}

QColor RegisterRow::colour(int column) const
{
    return column >= 0 && column < int(cells.size()) ? cells[std::size_t(column)].colour : QColor();
}

QIcon RegisterRow::icon(int column) const
{
    return column >= 0 && column < int(cells.size()) ? cells[std::size_t(column)].icon : QIcon();
}

QString RegisterRow::toolTip(int column) const
{
    return column >= 0 && column < int(cells.size()) ? cells[std::size_t(column)].tip : QString();
}

} // namespace zuvenika

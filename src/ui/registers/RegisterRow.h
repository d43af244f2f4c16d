#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace zuvenika {

struct RegisterAction;

// One record's row as a register describes it: each cell's text, the cells shown bold or in a
// colour of their own, and the widgets (row buttons) it carries. The widgets are made only once
// the row comes into view, so a description is cheap to keep for rows never shown.
class RegisterRow
{
public:
    using WidgetMaker = std::function<QWidget*()>;

    explicit RegisterRow(int columns = 0);

    // The record number (column 0, bold), plain text, and a bold status in its own colour.
    void setRecordNumber(const QString& number);
    void setCell(int column, const QString& text);
    void setStatusCell(int column, const QString& text, const QString& colour);
    // A cell in its own colour at the plain weight; a cell's glyph before its text; its tool tip.
    void setColouredCell(int column, const QString& text, const QString& colour);
    void setIcon(int column, const QIcon& icon);
    void setToolTip(int column, const QString& tip);
    // The widget the cell carries, made when the row first shows.
    void setWidget(int column, WidgetMaker make);
    // A button the cell shows without a widget of its own (a painted action column), left to
    // right in the order added; `onClick` runs when it is clicked or pressed from the keyboard.
    struct Action
    {
        const RegisterAction* action = nullptr;
        std::function<void()> onClick;
    };
    void addAction(int column, const RegisterAction& action, std::function<void()> onClick);

    int columns() const { return int(cells.size()); }
    // Empty, not bold and without a colour of its own beyond the last column.
    const QString& text(int column) const;
    bool bold(int column) const;
    QColor colour(int column) const;
    QIcon icon(int column) const;
    QString toolTip(int column) const;
    const std::vector<std::pair<int, WidgetMaker>>& widgets() const { return makers; }
    // The cell's painted actions (none: empty).
    const std::vector<Action>& actions(int column) const;
    bool hasActions() const { return !painted.empty(); }

private:
    struct Cell
    {
        QString text;
        QColor colour;
        bool bold = false;
        QIcon icon;
        QString tip;
    };
    Cell& at(int column);

    std::vector<Cell> cells;
    std::vector<std::pair<int, WidgetMaker>> makers;
    std::vector<std::pair<int, std::vector<Action>>> painted;
};

} // namespace zuvenika

#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

class QGridLayout;

namespace zuvenika {

// Label-above-field cells laid out in as many columns as the width allows (up to a maximum), so
// forms reflow when their dialog is resized. Spanning entries take a whole row.
class ResponsiveFormGrid : public QWidget {
    Q_OBJECT
public:
    ResponsiveFormGrid(int minColumnWidth = 220, int maxColumns = 3, QWidget* parent = nullptr);

    void addField(const QString& label, QWidget* field, bool spanning = false);
    void addSpanningWidget(QWidget* widget);
    void relayout();

    int columns() const { return columnCount; }
    int minimumColumnWidth() const { return minColumnWidth; }
    int maximumColumns() const { return maxColumns; }
    QGridLayout* gridLayout() const { return grid; }
    // Cell widgets in the order they were added (for a field, the cell that wraps label and field).
    QList<QWidget*> cellWidgets() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int minColumnWidth = 160;
    int maxColumns = 1;
    int columnCount = 0;
    QGridLayout* grid = nullptr;
    QList<QPair<QWidget*, bool>> cells;
};

} // namespace zuvenika

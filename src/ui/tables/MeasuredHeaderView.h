#pragma once

#include <QHeaderView>
#include <QSize>

#include <vector>

namespace zuvenika {

// A column header that measures each title once, and keeps the size until the titles, the
// columns or the looks change. A plain header measures every title again each time the table's
// geometry changes (each column fitted or resized), which is much of what opening a dialog with
// a table costs.
class MeasuredHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit MeasuredHeaderView(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent* event) override;

private:
    void forget() { measured.clear(); }

    mutable std::vector<QSize> measured; // by section; invalid: not measured yet
};

} // namespace zuvenika

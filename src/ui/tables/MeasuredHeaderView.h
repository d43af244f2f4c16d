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

    // Titles narrower than their section on one line are drawn on two, broken at the blank
    // nearest their middle (the header must be tall enough for two lines).
    void setTitlesWrap(bool on);
    bool titlesWrap() const { return wrap; }
    // The width a section's title needs on two lines (on one, when it has no blank).
    int twoLineWidth(int logicalIndex) const;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    bool event(QEvent* event) override;

private:
    void forget()
    {
        measured.clear();
        measuredTwoLines.clear();
    }
    static QString twoLines(const QString& title);
    int widthFor(int logicalIndex, const QString& text) const;

    mutable std::vector<QSize> measured; // by section; invalid: not measured yet
    mutable std::vector<int> measuredTwoLines; // by section; 0: not measured yet
    bool wrap = false;
};

} // namespace zuvenika

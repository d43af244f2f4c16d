#pragma once

#include <QLayout>
#include <QList>

namespace zuvenika {

// Lays its items out in lines, left to right, starting a new line where the next item would pass
// the right edge: a row of chips, badges or form fields that wraps instead of being cut at the edge
// or pushing its window wider than the screen. On each line the spare width goes to the items
// given a stretch, in proportion, or else to those that expand sideways. Its height follows its
// width.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = 6, int verticalSpacing = 6);
    ~FlowLayout() override;

    void addWidget(QWidget* widget, int stretch);
    using QLayout::addWidget;
    void addLayout(QLayout* layout, int stretch = 0);
    void addStretch(int stretch);
    int horizontalSpacing() const { return across; }
    void setHorizontalSpacing(int spacing);
    void setVerticalSpacing(int spacing);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry
    {
        QLayoutItem* item;
        int stretch;
    };
    void add(QLayoutItem* item, int stretch);
    // Places the items in rect (only measures when place is false) and returns the height used.
    int arrange(const QRect& rect, bool place) const;

    QList<Entry> entries;
    int across;
    int down;
};

} // namespace zuvenika

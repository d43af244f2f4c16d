#include "ui/tables/MeasuredHeaderView.h"

#include <QEvent>

namespace zuvenika {

MeasuredHeaderView::MeasuredHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

void MeasuredHeaderView::setModel(QAbstractItemModel* newModel)
{
    if (QAbstractItemModel* old = model())
        disconnect(old, nullptr, this, nullptr);
    forget();
    QHeaderView::setModel(newModel);
    if (!newModel)
        return;
    connect(newModel, &QAbstractItemModel::headerDataChanged, this, &MeasuredHeaderView::forget);
    connect(newModel, &QAbstractItemModel::modelReset, this, &MeasuredHeaderView::forget);
    connect(newModel, &QAbstractItemModel::columnsInserted, this, &MeasuredHeaderView::forget);
    connect(newModel, &QAbstractItemModel::columnsRemoved, this, &MeasuredHeaderView::forget);
    connect(newModel, &QAbstractItemModel::layoutChanged, this, &MeasuredHeaderView::forget);
}

QSize MeasuredHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (logicalIndex < 0)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    if (std::size_t(logicalIndex) >= measured.size())
        measured.resize(std::size_t(logicalIndex) + 1);
    QSize& size = measured[std::size_t(logicalIndex)];
    if (!size.isValid())
        size = QHeaderView::sectionSizeFromContents(logicalIndex);
    return size;
}

bool MeasuredHeaderView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
        forget(); // the titles' font and padding come with the style
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}

} // namespace zuvenika

#include "ui/tables/CellWidgets.h"

#include <QAbstractItemView>
#include <QWidget>

namespace zuvenika {

void CellWidgets::giveBack(QAbstractItemView* view, const QModelIndex& index)
{
    if (QWidget* shown = view->indexWidget(index))
        shown->hide();
    view->setIndexWidget(index, nullptr);
}

} // namespace zuvenika

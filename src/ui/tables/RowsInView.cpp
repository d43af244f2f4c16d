#include "ui/tables/RowsInView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace zuvenika {

void RowsInView::keep(QTableView* table, int rows)
{
    table->ensurePolished();
    const QHeaderView* titles = table->horizontalHeader();
    const int header = titles->isHidden() ? 0
                       : titles->maximumHeight() == titles->minimumHeight() ? titles->maximumHeight()
                                                                              : titles->sizeHint().height();
    const int scrollBar =
        table->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? table->horizontalScrollBar()->sizeHint().height() : 0;
    table->setMinimumHeight(2 * table->frameWidth() + header + rows * table->verticalHeader()->defaultSectionSize()
                            + scrollBar);
}

} // namespace zuvenika

#pragma once

#include "services/reports/ReportTableColumn.h"
#include "services/reports/ReportTableRow.h"

#include <QList>
#include <QString>

namespace zuvenika {

// One table of a report, flowing over as many pages as it needs.
struct ReportTable
{
    QString section; // such as "§ 1"; printed before the title when not empty
    QString title;
    QString description; // under the title on the table's first page
    QList<ReportTableColumn> columns;
    QList<ReportTableRow> rows;
};

} // namespace zuvenika

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// One worksheet of an exported workbook: its name and its rows of cell texts, the header row first.
struct WorkbookSheet
{
    QString name;
    QList<QStringList> rows;
};

} // namespace zuvenika

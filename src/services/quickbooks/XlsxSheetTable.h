#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// One worksheet as the workbook reader gives it: its label (the sheet's name, or the file and the
// worksheet's own name when the workbook names none for it) and its non-empty rows of cell texts.
struct XlsxSheetTable
{
    QString label;
    QList<QStringList> rows;
};

} // namespace zuvenika

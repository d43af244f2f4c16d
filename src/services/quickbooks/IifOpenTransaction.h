#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace zuvenika {

// The TRNS block an IIF file is in the middle of: its TRNS line and its SPL lines so far, each as
// column name to trimmed value. Closing it imports it and leaves it closed and empty.
struct IifOpenTransaction
{
    bool isOpen = false;
    QMap<QString, QString> trnsRow;
    QList<QMap<QString, QString>> splRows;
};

} // namespace zuvenika

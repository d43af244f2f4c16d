#pragma once

#include <QByteArray>
#include <QString>

namespace zuvenika {

// One file of an archive being written: its path inside the package (ASCII) and its bytes.
struct ZipEntry
{
    QString name;
    QByteArray content;
};

} // namespace zuvenika

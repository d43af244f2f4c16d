#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace zuvenika {

// What a backup holds, read before anything is written, so the owner can decide on it.
struct BackupSummary
{
    QString version;
    QString tenantId;
    QString exportedAt;
    QString appVersion;
    // Each record section in the order of restore, with its number of elements.
    QList<QPair<QString, int>> sections;
    int familyStores = 0; // family stores with a non-empty text
    int settings = 0;     // settings entries
};

} // namespace zuvenika

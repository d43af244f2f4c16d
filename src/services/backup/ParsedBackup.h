#pragma once

#include "services/backup/BackupSummary.h"

#include <QJsonObject>

namespace zuvenika {

// A backup opened, decompressed, parsed and checked, ready to be applied.
struct ParsedBackup
{
    QJsonObject document;
    BackupSummary summary;
};

} // namespace zuvenika

#pragma once

#include "services/backup/BackupSummary.h"

#include <memory>

namespace zuvenika {

class BackupSpool;

// A backup opened, decompressed, parsed and checked, ready to be applied: its summary, and its
// members kept in a sealed working copy on disk (never in memory) until it is applied or let go.
struct ParsedBackup
{
    std::shared_ptr<const BackupSpool> members;
    BackupSummary summary;
};

} // namespace zuvenika

#pragma once

#include <QString>

struct sqlite3;

namespace zuvenika {

// Keeps the Z sequence of a tenant unique in the file itself. Sealed reports are fiscal records
// and are never renumbered, so a store that already holds a repeated sequence keeps it; triggers
// then refuse any new repeat until the unique index can be made.
class ZReportSequence
{
public:
    // Makes the unique index on (tenant_id, z_seq), or the guarding triggers where older rows
    // prevent it. Never fails the open: false only tells that neither could be made.
    static bool ensureUnique(sqlite3* db, QString* error = nullptr);
};

} // namespace zuvenika

#pragma once

#include <QMap>
#include <QString>

struct sqlite3;

namespace zuvenika {

// Keeps document numbers unique per tenant and type in the file itself, a step of the schema.
class DocumentNumberIndex
{
public:
    // Creates the unique index on (tenant_id, doc_type, doc_number). Numbers that an older store
    // holds more than once are first made unique: the oldest document keeps its number, each later
    // one gets "-2", "-3", ... appended. renamedPerTenant receives how many documents of each
    // tenant were renamed.
    static bool ensureUnique(sqlite3* db, QMap<QString, int>* renamedPerTenant, QString* error);
};

} // namespace zuvenika

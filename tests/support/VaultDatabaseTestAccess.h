#pragma once

#include "store/VaultCore.h"
#include "store/engine/FamilyCache.h"

#include <functional>
#include <memory>

struct sqlite3;

namespace zuvenika {

// Reaches the store's private transaction frame and connection from tests.
class VaultDatabaseTestAccess
{
public:
    static sqlite3* connection(VaultCore& db) { return db.db; }
    static bool writeTransaction(VaultCore& db, const std::function<bool()>& body, QString* error = nullptr)
    {
        return db.writeTransaction(body, error);
    }
    // Whether the record families' cache holds a parsed value for the key.
    static bool familyCached(VaultCore& db, const QString& key) { return db.familyCache->entries.contains(key); }
};

} // namespace zuvenika

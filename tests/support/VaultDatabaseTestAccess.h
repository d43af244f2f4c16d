#pragma once

#include "store/VaultDatabase.h"

#include <functional>

struct sqlite3;

namespace zuvenika {

// Reaches the store's private transaction frame and connection from tests.
class VaultDatabaseTestAccess
{
public:
    static sqlite3* connection(VaultDatabase& db) { return db.db; }
    static bool writeTransaction(VaultDatabase& db, const std::function<bool()>& body, QString* error = nullptr)
    {
        return db.writeTransaction(body, error);
    }
};

} // namespace zuvenika

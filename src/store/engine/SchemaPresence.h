#pragma once

#include <QByteArray>
#include <QSet>

struct sqlite3;

namespace zuvenika {

// What the store's schema already holds, looked up in the schema SQLite has loaded (tables and
// columns) or read once when first asked (indexes and triggers). Lets an open tell that a run of
// schema statements would change nothing, so that they need not be parsed and run again.
class SchemaPresence
{
public:
    explicit SchemaPresence(sqlite3* db);

    // True only when every statement of sql is one of the forms below and finds its work done:
    //   CREATE [UNIQUE] TABLE|INDEX|TRIGGER IF NOT EXISTS name ...   (an object of that type and name)
    //   ALTER TABLE table ADD COLUMN column ...                       (the column is there)
    //   DROP TRIGGER IF EXISTS name                                   (no such trigger)
    // Anything else, or a schema that could not be read, answers false: the caller runs them.
    bool covers(const char* sql) const;

private:
    bool hasTableOrColumn(const QByteArray& table, const QByteArray& column) const;
    bool readObjects() const;

    sqlite3* db = nullptr;
    mutable bool objectsRead = false;
    mutable bool objectsReadable = false;
    mutable QSet<QByteArray> objects; // "type name" of the indexes and triggers, lower case
};

} // namespace zuvenika

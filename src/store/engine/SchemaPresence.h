#pragma once

#include <QSet>
#include <QString>

struct sqlite3;

namespace zuvenika {

// What the store's schema already holds, read once: the objects by type and name and, when first
// asked, the columns of every table. Lets an open tell that a run of schema statements would change
// nothing, so that they need not be parsed and run again on every open.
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
    bool readColumns() const;

    sqlite3* db = nullptr;
    bool readable = false;
    QSet<QString> objects; // "type name", lower case
    mutable bool columnsRead = false;
    mutable bool columnsReadable = false;
    mutable QSet<QString> columns; // "table.column", lower case
};

} // namespace zuvenika

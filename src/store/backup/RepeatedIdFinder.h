#pragma once

#include <QString>
#include <QTemporaryFile>

struct sqlite3;
struct sqlite3_stmt;

namespace zuvenika {

// Finds an id given twice within one list, however long the lists: what it has seen lives in a
// scratch database in the temporary folder, read through a small cache, so memory stays the same
// for a thousand ids or ten million. Ids are kept as keyed 128-bit hashes under keys made for
// this object alone, never as their text. The file goes with the object.
class RepeatedIdFinder
{
public:
    RepeatedIdFinder();
    ~RepeatedIdFinder();
    RepeatedIdFinder(const RepeatedIdFinder&) = delete;
    RepeatedIdFinder& operator=(const RepeatedIdFinder&) = delete;

    // False when the scratch database could not be made or written.
    bool good() const { return ok; }
    // True when list had not been given id before; false when it had (or on failure).
    bool add(int list, const QString& id);
    // Forgets what list was given.
    bool forget(int list);

private:
    QTemporaryFile file;
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    size_t seeds[2] = {};
    bool ok = false;
};

} // namespace zuvenika

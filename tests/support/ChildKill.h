#pragma once

#include <QStringList>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace zuvenika::test {

// What became of a child process killed while it wrote.
enum class ChildKill { KilledWhileWriting, FinishedFirst, NeverWrote };

// Starts this test area again as a child with childArgs (its own mode), waits until it prints
// "WRITING", lets it run for waitMs more and kills it. A child that printed "DONE" before the kill
// had finished; one that never printed "WRITING" never got to its writes (out holds what it said).
ChildKill killChildWhileWriting(const QStringList& childArgs, int waitMs, QByteArray* out = nullptr);

// Runs fn once per row that the connection inserts into the table of its main database (a
// temporary trigger; one such watch per connection at a time).
void onEachInsert(sqlite3* connection, const char* table, void (*fn)(sqlite3_context*, int, sqlite3_value**));

} // namespace zuvenika::test

#pragma once

#include <QString>

struct sqlite3;

namespace zuvenika {

// After a writer's upsert of one row by id (its update limited to the row's own tenant): true when
// the statement ran and changed the row; else the store's text for `what` (its `name` shown) in
// error, when one is asked for.
bool rowWritten(sqlite3* db, bool executed, const char* what, const QString& name, QString* error);

// The writer's outbox entry: queued passes through, a failure leaves the text in error.
bool queuedOrFail(bool queued, const char* what, QString* error);

} // namespace zuvenika

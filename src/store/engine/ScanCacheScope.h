#pragma once

struct sqlite3;

namespace zuvenika {

// While it lives, the connection keeps up to 64 MiB of the pages it reads (its usual cache is a
// few MiB), so that a pass over the whole file (the integrity check, then the snapshot's copy of
// the same pages) reads no page from the file twice. The usual size comes back at the end, which
// gives the extra pages up. Holds the store's handle by reference: once that connection is closed,
// nothing is set back.
class ScanCacheScope
{
public:
    explicit ScanCacheScope(sqlite3* const& db);
    ~ScanCacheScope();
    ScanCacheScope(const ScanCacheScope&) = delete;
    ScanCacheScope& operator=(const ScanCacheScope&) = delete;

private:
    sqlite3* const& db;
    sqlite3* const widened;
    int previous = 0;
    bool changed = false;
};

} // namespace zuvenika

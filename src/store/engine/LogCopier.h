#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace zuvenika {

// Copies the store's write-ahead log into the database file on a thread of its own. A family list
// of megabytes is rewritten whole on every change; the commit syncs its frames to the log and
// returns, and the copy of those megabytes into the file runs beside the next operation instead
// of inside the commit that crossed the limit. The copy never blocks the writer: it reads what
// earlier commits left in the log. Should it fall behind, the writer copies the log itself once it
// holds twice the limit, so the log stays bounded as before.
//
// One copier a writing connection, started after the connection is set up and stopped before it
// is closed. Any other checkpoint of the writer goes through truncate(), which waits for a copy
// under way instead of failing busy.
class LogCopier
{
public:
    static constexpr int kFramesPerCopy = 8192;

    // False when the copier's own connection cannot be opened: the writer then copies in its
    // commits as SQLite does by itself.
    static bool start(sqlite3* writer, const char* path);
    static void stop(sqlite3* writer);
    // Copies the whole log into the file and empties it; the result is SQLite's.
    static int truncate(sqlite3* writer);

    LogCopier(const LogCopier&) = delete;
    LogCopier& operator=(const LogCopier&) = delete;
    ~LogCopier();

private:
    explicit LogCopier(sqlite3* own);
    static int onCommit(void* self, sqlite3* writer, const char* schema, int frames);
    void run();

    sqlite3* own;
    std::mutex copying; // held across one copy, by the thread or by the writer's own checkpoint
    std::mutex signal;
    std::condition_variable wake;
    bool wanted = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace zuvenika

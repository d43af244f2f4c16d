#include "LogCopier.h"

#include <sqlite3.h>

#include <map>
#include <memory>

namespace zuvenika {

namespace {

// Never destroyed: a store held by a static object is closed after the statics made later.
std::mutex& registryMutex()
{
    static auto* m = new std::mutex;
    return *m;
}

std::map<sqlite3*, std::unique_ptr<LogCopier>>& registry()
{
    static auto* copiers = new std::map<sqlite3*, std::unique_ptr<LogCopier>>;
    return *copiers;
}

} // namespace

LogCopier::LogCopier(sqlite3* own)
    : own(own)
{
    worker = std::thread([this] { run(); });
}

LogCopier::~LogCopier()
{
    {
        std::lock_guard<std::mutex> lock(signal);
        stopping = true;
    }
    wake.notify_one();
    worker.join();
    sqlite3_close_v2(own);
}

bool LogCopier::start(sqlite3* writer, const char* path)
{
    if (!writer)
        return false;
    stop(writer);
    sqlite3* own = nullptr;
    if (sqlite3_open_v2(path, &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(own);
        return false;
    }
    // A first read opens the log, which a checkpoint alone would not; the copy syncs the log
    // before it and the file after it, as the writer's own copy did.
    if (sqlite3_exec(own, "SELECT 1 FROM sqlite_master LIMIT 1; PRAGMA synchronous = FULL;", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        sqlite3_close_v2(own);
        return false;
    }
    sqlite3_wal_autocheckpoint(own, 0);
    std::unique_ptr<LogCopier> copier(new LogCopier(own));
    sqlite3_wal_hook(writer, &LogCopier::onCommit, copier.get());
    std::lock_guard<std::mutex> lock(registryMutex());
    registry()[writer] = std::move(copier);
    return true;
}

void LogCopier::stop(sqlite3* writer)
{
    std::unique_ptr<LogCopier> copier;
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        const auto it = registry().find(writer);
        if (it == registry().end())
            return;
        copier = std::move(it->second);
        registry().erase(it);
    }
    // Back to SQLite's own copying in the commit, for whatever the connection still writes.
    sqlite3_wal_autocheckpoint(writer, kFramesPerCopy);
}

int LogCopier::truncate(sqlite3* writer)
{
    LogCopier* copier = nullptr;
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        const auto it = registry().find(writer);
        if (it != registry().end())
            copier = it->second.get();
    }
    // Every caller holds the store's lock, under which the copier is also stopped, so the
    // pointer outlives this call.
    std::unique_lock<std::mutex> hold;
    if (copier)
        hold = std::unique_lock<std::mutex>(copier->copying);
    return sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

int LogCopier::onCommit(void* self, sqlite3* writer, const char* schema, int frames)
{
    auto* copier = static_cast<LogCopier*>(self);
    if (frames >= 2 * kFramesPerCopy) {
        // Fallen behind (a long reader, a slow disk): copy here, after any copy under way.
        std::lock_guard<std::mutex> hold(copier->copying);
        sqlite3_wal_checkpoint_v2(writer, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (frames >= kFramesPerCopy) {
        {
            std::lock_guard<std::mutex> lock(copier->signal);
            copier->wanted = true;
        }
        copier->wake.notify_one();
    }
    return SQLITE_OK;
}

void LogCopier::run()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(signal);
            wake.wait(lock, [this] { return wanted || stopping; });
            if (stopping)
                return;
            wanted = false;
        }
        std::lock_guard<std::mutex> hold(copying);
        // Passive: copies what no reader still needs and never waits on the writer; the next
        // commit starts the log afresh once all of it is in the file.
        sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

} // namespace zuvenika

#pragma once

#include "services/backup/BackupSpool.h"

#include <QJsonValue>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zuvenika {

// The elements of one array member of a backup's working copy, read back, walked and parsed on a
// thread of its own a little ahead of whoever takes them, so that a restore parses one record
// while it writes the one before. At most about kAheadBytes of text are held parsed ahead (always
// at least one batch), so memory stays within the largest records and fixed buffers. The working
// copy must not be read otherwise while this object lives.
class ParsedElements
{
public:
    static constexpr qsizetype kBatchBytes = 64 * 1024;
    static constexpr qsizetype kBatchElements = 64;
    static constexpr qsizetype kAheadBytes = 1024 * 1024;

    ParsedElements(const BackupSpool& spool, const BackupSpool::Member& member);
    // Stops the reading thread (when the elements were not all taken) and waits for it.
    ~ParsedElements();
    ParsedElements(const ParsedElements&) = delete;
    ParsedElements& operator=(const ParsedElements&) = delete;

    // The next element; false after the last one, or when the member is no array of JSON values or
    // the working copy could not be read back (then failed()).
    bool next(QJsonValue* value);
    bool failed() const;

private:
    struct Batch
    {
        std::vector<QJsonValue> values;
        qsizetype bytes = 0;
    };

    void read(const BackupSpool& spool, const BackupSpool::Member& member);
    // Hands a batch over, waiting while enough is held ahead; false once the taker has gone.
    bool handOver(Batch&& batch);

    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<Batch> ready;
    qsizetype readyBytes = 0;
    bool ended = false;    // the reader handed over its last batch
    bool broken = false;   // ... and the member could not be read whole
    bool stopping = false; // the taker wants no more

    // Taken by the caller's thread only.
    Batch taking;
    size_t taken = 0;

    std::thread reader;
};

} // namespace zuvenika

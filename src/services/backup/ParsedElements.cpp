/*
 * Turns one array member of a working copy into parsed JSON values, with a reader thread producing
 * them and the caller consuming them. read() walks the array, gathers elements into batches and
 * gives them to handOver(), which queues them; next() takes a batch off the queue and then hands
 * out its values one by one. The queue, its byte count and the flags are shared under one mutex,
 * and one condition variable wakes both sides.
 */
#include "services/backup/ParsedElements.h"

#include "services/backup/BackupJsonReader.h"

#include <utility>

namespace zuvenika {

ParsedElements::ParsedElements(const BackupSpool& spool, const BackupSpool::Member& member)
{
    // The thread holds a reference to the spool, which must therefore outlive this object; the
    // member is copied.
    reader = std::thread([this, &spool, member] { read(spool, member); });
}

ParsedElements::~ParsedElements()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    changed.notify_all();
    reader.join();
}

void ParsedElements::read(const BackupSpool& spool, const BackupSpool::Member& member)
{
    BackupSpool::Reader in(spool, member);
    BackupJsonReader walk([&](QByteArray* piece) { return in.next(piece); });
    bool whole = walk.beginArray();
    Batch batch;
    QByteArray text;
    QJsonValue value;
    while (whole && walk.nextElement(&text)) {
        if (!BackupJsonReader::parseValue(text, &value)) {
            whole = false;
            break;
        }
        batch.values.push_back(value);
        batch.bytes += text.size();
        if ((batch.bytes >= kBatchBytes || qsizetype(batch.values.size()) >= kBatchElements)
            && !handOver(std::exchange(batch, Batch())))
            return;
    }
    whole = whole && !walk.failed() && !in.failed();
    if (!batch.values.empty() && !handOver(std::move(batch)))
        return;
    {
        std::lock_guard<std::mutex> guard(lock);
        ended = true;
        broken = !whole;
    }
    changed.notify_all();
}

bool ParsedElements::handOver(Batch&& batch)
{
    std::unique_lock<std::mutex> guard(lock);
    // An empty queue admits a batch of whatever size, so one larger than kAheadBytes cannot leave
    // both sides waiting.
    changed.wait(guard, [&] { return stopping || ready.empty() || readyBytes < kAheadBytes; });
    if (stopping)
        return false;
    readyBytes += batch.bytes;
    ready.push_back(std::move(batch));
    guard.unlock();
    changed.notify_all();
    return true;
}

bool ParsedElements::next(QJsonValue* value)
{
    if (taken == taking.values.size()) {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return !ready.empty() || ended; });
        // The wait ends with an empty queue only once ended is set, so batches read before a
        // failure are still given out first.
        if (ready.empty())
            return false;
        taking = std::move(ready.front());
        ready.pop_front();
        readyBytes -= taking.bytes;
        taken = 0;
        guard.unlock();
        changed.notify_all();
    }
    *value = std::move(taking.values[taken++]);
    return true;
}

bool ParsedElements::failed() const
{
    std::lock_guard<std::mutex> guard(lock);
    return ended && broken;
}

} // namespace zuvenika

#include "store/backup/RepeatedIdFinder.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <tuple>

namespace zuvenika {

RepeatedIdFinder::RepeatedIdFinder()
    : file(QDir(QDir::tempPath()).filePath(QStringLiteral("zuvenika-ids-XXXXXX.work")))
    , pending(size_t(kParts * kBlockEntries))
    , pendingCount(kParts, 0)
    , blocks(kParts)
{
    QRandomGenerator* random = QRandomGenerator::system();
    seeds[0] = size_t(random->generate64());
    seeds[1] = size_t(random->generate64());
    ok = !QDir::tempPath().isEmpty() && file.open();
}

RepeatedIdFinder::~RepeatedIdFinder() = default;

bool RepeatedIdFinder::add(int list, qint64 place, const QString& id)
{
    if (!ok)
        return false;
    const Entry e{{quint64(qHash(QStringView(id), seeds[0])), quint64(qHash(QStringView(id), seeds[1]))},
                  place,
                  list,
                  generations.value(list)};
    const int part = int(e.hash[0] >> 56);
    pending[size_t(part * kBlockEntries + pendingCount[part]++)] = e;
    return pendingCount[part] < kBlockEntries || flush(part);
}

void RepeatedIdFinder::forget(int list)
{
    ++generations[list];
}

bool RepeatedIdFinder::flush(int part)
{
    const qsizetype n = pendingCount[part];
    if (n == 0 || !ok)
        return ok;
    const qint64 bytes = n * qint64(sizeof(Entry));
    ok = (file.pos() == fileEnd || file.seek(fileEnd))
         && file.write(reinterpret_cast<const char*>(&pending[size_t(part * kBlockEntries)]), bytes) == bytes;
    if (ok) {
        blocks[size_t(part)].push_back({fileEnd, n});
        fileEnd += bytes;
    }
    pendingCount[part] = 0;
    return ok;
}

bool RepeatedIdFinder::firstRepeats(QHash<int, qint64>* out)
{
    out->clear();
    for (int part = 0; part < kParts; ++part)
        if (!flush(part))
            return false;
    if (!file.flush())
        return ok = false;
    const auto key = [](const Entry& e) { return std::tie(e.list, e.hash[0], e.hash[1], e.place); };
    std::vector<Entry> entries;
    for (int part = 0; part < kParts; ++part) {
        entries.clear();
        for (const Block& b : blocks[size_t(part)]) {
            const size_t at = entries.size();
            entries.resize(at + size_t(b.count));
            const qint64 bytes = b.count * qint64(sizeof(Entry));
            if (!file.seek(b.offset) || file.read(reinterpret_cast<char*>(&entries[at]), bytes) != bytes)
                return ok = false;
        }
        // What a list was given before it was forgotten counts no more.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const Entry& e) { return e.generation != generations.value(e.list); }),
                      entries.end());
        std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
        // Within an id's run, sorted by place, the second is where it was first given again.
        for (size_t i = 1; i < entries.size(); ++i) {
            const Entry& a = entries[i - 1];
            const Entry& e = entries[i];
            if (a.list != e.list || a.hash[0] != e.hash[0] || a.hash[1] != e.hash[1])
                continue;
            const auto found = out->constFind(e.list);
            if (found == out->constEnd() || e.place < *found)
                out->insert(e.list, e.place);
            while (i + 1 < entries.size() && entries[i + 1].list == e.list && entries[i + 1].hash[0] == e.hash[0]
                   && entries[i + 1].hash[1] == e.hash[1])
                ++i;
        }
    }
    return true;
}

} // namespace zuvenika

#pragma once

#include <QHash>
#include <QString>
#include <QTemporaryFile>

#include <vector>

namespace zuvenika {

// Finds, in each of several lists, the first element whose id an earlier element of the list gave,
// however long the lists. Each id is kept as a keyed 128-bit hash (under keys made for this object
// alone, never as its text) with its place, written to a scratch file in the temporary folder in
// one of 256 parts chosen by the hash; at the end the parts are read back one at a time and
// sorted. So adding costs the same for the millionth id as for the first, and memory stays the
// same for a thousand ids or ten million (a part of ten million is under a megabyte). The file
// goes with the object.
class RepeatedIdFinder
{
public:
    RepeatedIdFinder();
    ~RepeatedIdFinder();
    RepeatedIdFinder(const RepeatedIdFinder&) = delete;
    RepeatedIdFinder& operator=(const RepeatedIdFinder&) = delete;

    // False when the scratch file could not be made or written.
    bool good() const { return ok; }
    // Notes that the element at place of list gave id; places rise within a list.
    bool add(int list, qint64 place, const QString& id);
    // Forgets what list was given so far.
    void forget(int list);
    // Once all is added: for each list that gave an id twice, the place of its first element
    // whose id an earlier element gave. False when the scratch file could not be read back.
    bool firstRepeats(QHash<int, qint64>* out);

private:
    struct Entry
    {
        quint64 hash[2];
        qint64 place;
        qint32 list;
        quint32 generation;
    };
    struct Block
    {
        qint64 offset;
        qsizetype count;
    };
    static constexpr int kParts = 256;
    static constexpr qsizetype kBlockEntries = 256;

    bool flush(int part);

    QTemporaryFile file;
    size_t seeds[2] = {};
    bool ok = false;
    qint64 fileEnd = 0;
    std::vector<Entry> pending;                     // kBlockEntries a part
    std::vector<qsizetype> pendingCount;            // a part
    std::vector<std::vector<Block>> blocks;         // a part
    QHash<int, quint32> generations;                // a list, raised by forget
};

} // namespace zuvenika

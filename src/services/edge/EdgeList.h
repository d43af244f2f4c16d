#pragma once

#include "store/settings/DeviceJsonList.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace zuvenika {

class VaultCore;

// One list of the edge store: a constant naming its device-wide key, its record's reader and
// writer and, for the lists whose entries need one, the id member. The reading and writing rules
// are the same for every edge list: DeviceJsonList keeps those of the stored text (an unreadable
// text reads as no list, an element that is no object reads with the record's defaults, a null or
// closed store reads empty and is never written); here an entry without its id is dropped.
//
// A change reads with loadForChange and writes with save, both under the edge store's lock, which
// guards what the list keeps between them: the object each entry was read from, when that object
// was exactly its stored form. Saving passes on every entry still equal to what was read as that
// very object, so a change writes out as objects only the entries it touched.
template <typename T>
class EdgeList
{
public:
    using Read = T (*)(const QJsonObject&, bool* exact);
    using Write = QJsonObject (*)(const T&);

    EdgeList(const char* key, Read read, Write write, QString T::*id = nullptr)
        : list(key)
        , read(read)
        , write(write)
        , id(id)
    {
    }

    static bool usable(const VaultCore* db) { return DeviceJsonList::usable(db); }

    // The entries as stored. Takes no lock.
    std::vector<T> load(const VaultCore* db) const { return readEntries(list.read(db), nullptr); }

    // The stored objects themselves, no record read from them (none filled in, none dropped).
    std::vector<QJsonObject> storedObjects(const VaultCore* db) const { return list.read(db); }
    // The same, shared with the store's cache: the pointer stays the same until the list is
    // written again, so a reader can keep what it made of them. Null for a null or closed store.
    SharedRecords<QJsonObject> sharedObjects(const VaultCore* db) const { return list.readShared(db); }
    // The entries that load reads from these stored objects.
    std::vector<T> entriesOf(const std::vector<QJsonObject>& elements) const { return readEntries(elements, nullptr); }

    std::vector<T> loadForChange(const VaultCore* db) const
    {
        readForChange.clear();
        return readEntries(list.read(db), id ? &readForChange : nullptr);
    }

    void save(VaultCore* db, const std::vector<T>& records) const
    {
        if (usable(db)) {
            std::vector<QJsonObject> elements;
            elements.reserve(records.size());
            for (const T& record : records) {
                const auto stored = id ? readForChange.constFind(record.*id) : readForChange.cend();
                if (stored != readForChange.cend() && stored->record == record)
                    elements.push_back(stored->element);
                else
                    elements.push_back(write(record));
            }
            list.write(db, elements);
        }
        readForChange.clear();
    }

private:
    struct ReadEntry
    {
        T record;
        QJsonObject element;
    };

    std::vector<T> readEntries(const std::vector<QJsonObject>& elements, QHash<QString, ReadEntry>* readEntriesOut) const
    {
        std::vector<T> out;
        out.reserve(elements.size());
        for (const QJsonObject& element : elements) {
            bool exact = false;
            T record = read(element, &exact);
            if (id && (record.*id).isEmpty())
                continue;
            if (readEntriesOut && exact)
                readEntriesOut->insert(record.*id, ReadEntry{record, element});
            out.push_back(std::move(record));
        }
        return out;
    }

    DeviceJsonList list;
    Read read;
    Write write;
    QString T::*id;
    mutable QHash<QString, ReadEntry> readForChange; // guarded by the edge store's lock
};

} // namespace zuvenika

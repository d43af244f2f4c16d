#pragma once

#include "store/VaultDatabase.h"
#include "store/common/JsonListSetting.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zuvenika {

// One list of the edge store: a JSON array under a fixed device-wide key of the settings table,
// rewritten whole as compact JSON on every change. Each list is a constant of this type naming
// its key and its record's reader and writer; the reading and writing rules are the same for all
// of them and live here alone:
// - the trimmed stored text that is empty, not JSON or not an array reads as an empty list; an
//   element that is no object reads as an empty object, so it gets the record's defaults; an
//   entry that `kept` refuses (one without its id) is dropped;
// - a null or closed store reads as empty and is never written.
template <typename T>
class EdgeList
{
public:
    using Read = T (*)(const QJsonObject&);
    using Write = QJsonObject (*)(const T&);
    using Kept = bool (*)(const T&);

    EdgeList(const char* key, Read read, Write write, Kept kept = nullptr)
        : key(QString::fromLatin1(key))
        , read(read)
        , write(write)
        , kept(kept)
    {
    }

    static bool usable(const VaultDatabase* db) { return db && db->isOpen(); }

    std::vector<T> load(const VaultDatabase* db) const
    {
        std::vector<T> out;
        if (!usable(db))
            return out;
        QList<T> list = setting(*db).load();
        out.reserve(std::size_t(list.size()));
        for (T& record : list)
            out.push_back(std::move(record));
        return out;
    }

    void save(VaultDatabase* db, const std::vector<T>& records) const
    {
        if (!usable(db))
            return;
        setting(*db).save(*db, QList<T>(records.begin(), records.end()));
    }

private:
    JsonListSetting<T> setting(const VaultDatabase& db) const
    {
        const Read r = read;
        const Kept k = kept;
        return JsonListSetting<T>(
            db, key,
            [r, k](const QJsonObject& obj) -> std::optional<T> {
                T record = r(obj);
                if (k && !k(record))
                    return std::nullopt;
                return record;
            },
            write);
    }

    QString key;
    Read read;
    Write write;
    Kept kept;
};

} // namespace zuvenika

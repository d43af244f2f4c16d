#pragma once

#include "store/VaultDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace zuvenika {

// A list of records kept as one JSON array under one key of the encrypted settings table (held
// carts, hospitality tabs, stock transfers). Each list brings its own codec: the reader may refuse
// an entry (nullopt), which is then skipped and not written back. Saving goes through setSecret, so
// inside a writer's transaction it stands or falls with the rest of that writer.
template <typename T>
class JsonListSetting
{
public:
    using Reader = std::function<std::optional<T>(const QJsonObject&)>;
    using Writer = std::function<QJsonObject(const T&)>;

    JsonListSetting(const VaultDatabase& store, QString key, Reader read, Writer write)
        : store(store)
        , key(std::move(key))
        , read(std::move(read))
        , write(std::move(write))
    {
    }

    // False while nothing (or only blanks) is stored under the key.
    bool isStored() const { return !storedText().isEmpty(); }

    QList<T> load() const
    {
        QList<T> out;
        const QString text = storedText();
        if (text.isEmpty())
            return out;
        const QJsonArray arr = QJsonDocument::fromJson(text.toUtf8()).array();
        for (const QJsonValue& v : arr)
            if (std::optional<T> record = read(v.toObject()))
                out.append(std::move(*record));
        return out;
    }

    bool save(VaultDatabase& writable, const QList<T>& list) const
    {
        QJsonArray arr;
        for (const T& record : list)
            arr.append(write(record));
        return writable.setSecret(key, QString::fromUtf8(QJsonDocument(arr).toJson(QJsonDocument::Compact)));
    }

private:
    QString storedText() const { return store.getSecret(key).trimmed(); }

    const VaultDatabase& store;
    QString key;
    Reader read;
    Writer write;
};

} // namespace zuvenika

#pragma once

#include "store/frame/FamilyFrame.h"
#include "store/frame/SharedRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace zuvenika {

// A record type's reader and writer (from its field table) and the members the frame looks at.
template <typename R>
struct FamilyCodec
{
    R (*read)(const QJsonObject&);
    QJsonObject (*write)(const R&);
    QString R::*id = nullptr;     // exact-id lookup
    QString R::*number = nullptr; // the record number, when the family numbers its records
};

// A list family's records as parsed, with each record's compact JSON as last written, so that a
// change re-encodes only the records it touched.
template <typename R>
struct FamilyRecords final : FamilyCached
{
    using FamilyCached::FamilyCached;
    std::vector<R> records;
    std::vector<QByteArray> encoded; // beside records; empty: not encoded yet
};

// The records of one list family and tenant, read once (from the cache when it holds them) and
// changed in place: insert at the front, edit, remove, number; save writes the array whole.
template <typename R>
class FamilyList
{
public:
    FamilyList(const VaultDatabase& store, const FamilyDescriptor& family, const FamilyCodec<R>& codec,
               const QString& tenantId, const QString& month = QString())
        : frame(store, family, tenantId, month)
        , codec(codec)
    {
        load();
    }

    // The getter: the records in stored order; empty when absent or unreadable.
    static std::vector<R> get(const VaultDatabase& store, const FamilyDescriptor& family, const FamilyCodec<R>& codec,
                              const QString& tenantId)
    {
        return FamilyList(store, family, codec, tenantId).records();
    }
    // The getter's records as the cache keeps them, shared rather than copied: they never change
    // afterwards (a change works on a copy while anyone shares them), so a reader that only shows
    // thousands of records does not pay for copying them.
    static SharedRecords<R> shared(const VaultDatabase& store, const FamilyDescriptor& family,
                                   const FamilyCodec<R>& codec, const QString& tenantId)
    {
        FamilyList list(store, family, codec, tenantId);
        return SharedRecords<R>(list.data, &list.data->records);
    }

    FamilyFrame& scope() { return frame; }
    const QString& tenant() const { return frame.tenant(); }
    bool unreadable() const { return frame.state() == FamilyFrame::State::Unreadable; }
    bool refuseUnreadable(QString* error) const { return frame.refuseUnreadable(error); }
    const std::vector<R>& records() const { return data->records; }

    // The position of the first record that pred accepts, or -1.
    template <typename Pred>
    int indexWhere(Pred pred) const
    {
        for (std::size_t i = 0; i < data->records.size(); ++i)
            if (pred(data->records[i]))
                return int(i);
        return -1;
    }
    // The position of the record with exactly this id, or -1.
    int indexOf(const QString& id) const
    {
        return indexWhere([&](const R& r) { return r.*(codec.id) == id; });
    }
    // indexOf, failing with the family's " not found." text; a list that cannot be read is not
    // searched but refused with the frame's text.
    int find(const QString& id, const QString& notFound, QString* error) const
    {
        if (unreadable()) {
            frame.refuseUnreadable(error);
            return -1;
        }
        const int at = indexOf(id);
        if (at < 0 && error)
            *error = notFound;
        return at;
    }

    R& edit(std::size_t i)
    {
        own();
        data->encoded[i].clear();
        return data->records[i];
    }
    void insertFront(R record)
    {
        own();
        data->records.insert(data->records.begin(), std::move(record));
        data->encoded.insert(data->encoded.begin(), QByteArray());
    }
    // The record over the stored one with the same id, where it stands, else at the front.
    void put(R record)
    {
        const int at = indexOf(record.*(codec.id));
        if (at >= 0)
            edit(std::size_t(at)) = std::move(record);
        else
            insertFront(std::move(record));
    }
    // For the families kept oldest first.
    void append(R record)
    {
        own();
        data->records.push_back(std::move(record));
        data->encoded.emplace_back();
    }
    template <typename Pred>
    int removeIf(Pred pred)
    {
        own();
        int removed = 0;
        for (std::size_t i = data->records.size(); i-- > 0;)
            if (pred(data->records[i])) {
                data->records.erase(data->records.begin() + qsizetype(i));
                data->encoded.erase(data->encoded.begin() + qsizetype(i));
                ++removed;
            }
        return removed;
    }

    // The next record number of the code: never one the family has issued or holds.
    QString nextNumber(const QString& code)
    {
        qint64 held = 0;
        for (const R& r : data->records)
            held = std::max(held, frame.counterOf(r.*(codec.number)));
        issued = frame.nextCounter(std::max(held, issued));
        return frame.number(code, issued);
    }

    // A new record's id and number, each when the caller left it empty.
    void stamp(R& record, const QString& code)
    {
        if ((record.*(codec.id)).isEmpty())
            record.*(codec.id) = VaultDatabase::newUuid();
        if ((record.*(codec.number)).isEmpty())
            record.*(codec.number) = nextNumber(code);
    }

    // Writes the list (and the counter a new number advanced) inside the caller's writer.
    bool save(VaultDatabase& writable, QString* error = nullptr)
    {
        if (unreadable())
            return frame.refuseUnreadable(error);
        own();
        qsizetype size = 2;
        for (std::size_t i = 0; i < data->records.size(); ++i) {
            if (data->encoded[i].isEmpty()) {
                const QJsonObject obj = codec.write(data->records[i]);
                data->encoded[i] = QJsonDocument(obj).toJson(QJsonDocument::Compact);
                // What is cached must be what a reader of the text gets (counts raised, ranges held).
                data->records[i] = codec.read(obj);
            }
            size += data->encoded[i].size() + 1;
        }
        QByteArray json;
        json.reserve(size);
        json += '[';
        for (std::size_t i = 0; i < data->encoded.size(); ++i) {
            if (i)
                json += ',';
            json += data->encoded[i];
        }
        json += ']';
        if (issued > 0 && !frame.keepCounter(writable, issued, error))
            return false;
        return frame.write(writable, json, data, error);
    }

private:
    void load()
    {
        frame.read();
        if (frame.cached()) {
            data = std::const_pointer_cast<FamilyRecords<R>>(std::static_pointer_cast<const FamilyRecords<R>>(frame.cached()));
            return;
        }
        data = std::make_shared<FamilyRecords<R>>(&frame.family());
        if (frame.state() != FamilyFrame::State::Present)
            return;
        const QJsonArray array = frame.document().array();
        const bool skip = frame.family().elements == FamilyDescriptor::Elements::Skipped;
        data->records.reserve(std::size_t(array.size()));
        for (const QJsonValue& v : array) {
            if (v.isObject())
                data->records.push_back(codec.read(v.toObject()));
            else if (!skip)
                data->records.push_back(R());
        }
        data->encoded.resize(data->records.size());
        frame.keep(data);
    }
    // A change works on a value no one else reads: the cached one is taken out of the cache (the
    // write caches the new one) and copied only while a getter's copy still shares it.
    void own()
    {
        if (owned)
            return;
        frame.detach();
        if (data.use_count() > 1)
            data = std::make_shared<FamilyRecords<R>>(*data);
        owned = true;
    }

    FamilyFrame frame;
    const FamilyCodec<R>& codec;
    std::shared_ptr<FamilyRecords<R>> data;
    qint64 issued = 0;
    bool owned = false;
};

} // namespace zuvenika

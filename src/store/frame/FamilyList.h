#pragma once

#include "core/Clock.h"
#include "store/frame/FamilyFrame.h"
#include "store/frame/FamilyListBase.h"
#include "store/frame/FamilySpec.h"
#include "store/frame/SharedRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace zuvenika {

// A posting an operation makes once the family's step has run, described as data by the families
// (a document: FamilyDocument, FamilyPostings.h); saved runs once the operation is saved.
template <typename R>
struct FamilyPosting
{
    std::function<bool(VaultCore&, const FamilySpec<R>&, const QString& tenant, R&, QString* error)> post = {};
    std::function<void()> saved = {};
};

// A list family's records as parsed, beside each one's compact JSON as last written.
template <typename R>
struct FamilyRecords final : FamilyRecordsBase
{
    using FamilyRecordsBase::FamilyRecordsBase;
    std::vector<R> records;
};

// The records of one list family and tenant, read once (from the cache when it holds them) and
// changed in place: insert at the front, edit, remove, number; save writes the array whole. The
// create and update tails run a whole family operation around the family's own step.
template <typename R>
class FamilyList : public FamilyListBase
{
public:
    FamilyList(const VaultCore& store, const FamilyDescriptor& family, const FamilyCodec<R>& codec,
               const QString& tenantId, const QString& month = QString())
        : FamilyListBase(store, family, tenantId, month, kKind)
        , codec(codec)
    {
        load();
    }
    FamilyList(const VaultCore& store, const FamilySpec<R>& spec, const QString& tenantId)
        : FamilyList(store, spec.family, spec.codec, tenantId)
    {
    }

    // The getter: the records in stored order; empty when absent or unreadable.
    static std::vector<R> get(const VaultCore& store, const FamilyDescriptor& family, const FamilyCodec<R>& codec,
                              const QString& tenantId)
    {
        return FamilyList(store, family, codec, tenantId).records();
    }
    static std::vector<R> get(const VaultCore& store, const FamilySpec<R>& spec, const QString& tenantId)
    {
        return get(store, spec.family, spec.codec, tenantId);
    }
    // The getter's records as the cache keeps them, shared rather than copied: they never change
    // afterwards (a change works on a copy while anyone shares them), so a reader that only shows
    // thousands of records does not pay for copying them.
    static SharedRecords<R> shared(const VaultCore& store, const FamilyDescriptor& family, const FamilyCodec<R>& codec,
                                   const QString& tenantId)
    {
        FamilyList list(store, family, codec, tenantId);
        return SharedRecords<R>(list.base, &list.data().records);
    }
    static SharedRecords<R> shared(const VaultCore& store, const FamilySpec<R>& spec, const QString& tenantId)
    {
        return shared(store, spec.family, spec.codec, tenantId);
    }

    // A family's own part of an operation, given the list and the record being made or changed.
    // It may post (documents, journals, stock, audit events: each joins the operation) and must not
    // insert into or remove from the list; false (its refusal written to the error) undoes it all.
    using Step = std::function<bool(FamilyList&, R&)>;
    enum class Place {
        Front,   // always a new record, at the front
        Put,     // over the stored record with the same id, else at the front
        PutLast, // over the stored record with the same id, else at the end (families kept oldest first)
    };
    struct Create
    {
        Step check = {};                              // refusals of the input before the list's own refusal
        Step step = {};                               // after the stamp and the default fill
        FamilyPosting<R> document = {};               // posted after the step, before the spec's audit event
        Place place = Place::Front;
        std::function<QString(const R&)> notice = {}; // the operation's own notice, when it has one
    };
    struct Update
    {
        Step step = {};                               // on a copy of the record found, written back after it
        FamilyPosting<R> document = {};               // posted after the step
        FamilyAudit<R> audit = {};                    // written after the document
        std::function<bool(const R&)> match = {};     // a record with the id that this refuses is not found
        std::function<QString(const R&)> notice = {};
        FamilyGuard<R> guard = {};                    // a state this change refuses too, after the spec's
        // A step already done to the record (it holds `done` in `member`) is refused with `message`,
        // its %1 the record's number, before the step runs.
        struct Repeat
        {
            QString R::*member = nullptr;
            const char* done = nullptr;
            const char* message = nullptr;
        } repeat = {};
    };

    // The create tail, in one operation: the spec's requirements refuse the input first (before
    // anything is read); a list that cannot be read is refused; the record gets its id and number
    // (from the descriptor's first code) and the spec's default fill; the family's step runs, then
    // the described document is posted and the spec's audit event written; the record is placed and
    // the list saved; the caller's record is completed on success only.
    static bool create(VaultCore& store, const FamilySpec<R>& spec, const QString& tenantId, R& record, QString* error,
                       const Create& parts)
    {
        if (!required(spec, record, error))
            return false;
        R done = record;
        const bool saved = FamilyFrame::operation(
            store,
            [&] {
                FamilyList list(store, spec, tenantId);
                if (parts.check && !parts.check(list, done))
                    return false;
                if (list.unreadable())
                    return list.refuseUnreadable(error);
                list.stamp(done, spec.codeOf ? spec.codeOf(done) : QString());
                fill(store, spec, list.tenant(), done);
                if (parts.step && !parts.step(list, done))
                    return false;
                if ((parts.document.post && !parts.document.post(store, spec, list.tenant(), done, error))
                    || !list.audit(store, spec.audit, done, error))
                    return false;
                list.place(done, parts.place);
                return list.finish(store, done, parts.notice, error);
            },
            error);
        if (saved)
            record = done;
        if (saved && parts.document.saved)
            parts.document.saved();
        return saved;
    }

    // The update tail, in one operation: the record with the id (an unreadable list refused with the
    // frame's text, an unknown id with the spec's notFound, a record in the spec's or the change's
    // guarded state with that guard's text) is copied, changed by the family's step, the described document posted
    // and audit event written, and written back; out receives it on success only.
    static bool update(VaultCore& store, const FamilySpec<R>& spec, const QString& tenantId, const QString& id, R* out,
                       QString* error, const Update& parts)
    {
        R done;
        const bool saved = FamilyFrame::operation(
            store,
            [&] {
                FamilyList list(store, spec, tenantId);
                const int at = list.find(id, QString::fromUtf8(spec.notFound ? spec.notFound : ""), error, parts.match);
                if (at < 0)
                    return false;
                done = list.records()[std::size_t(at)];
                for (const FamilyGuard<R>* guard : {&spec.guard, &parts.guard})
                    if (guard->refuses(done))
                        return refuse(error, guard->message);
                if (parts.repeat.member && done.*(parts.repeat.member) == QLatin1String(parts.repeat.done))
                    return refuseRepeat(error, parts.repeat.message,
                                        spec.codec.number ? &(done.*(spec.codec.number)) : nullptr);
                if (parts.step && !parts.step(list, done))
                    return false;
                if ((parts.document.post && !parts.document.post(store, spec, list.tenant(), done, error))
                    || !list.audit(store, parts.audit, done, error))
                    return false;
                list.edit(std::size_t(at)) = done;
                return list.finish(store, done, parts.notice, error);
            },
            error);
        if (saved && out)
            *out = done;
        if (saved && parts.document.saved)
            parts.document.saved();
        return saved;
    }

    // The delete tail, in one operation: every record with exactly the id is removed and the list
    // saved; false, with nothing changed, when the list cannot be read or holds no such record.
    static bool remove(VaultCore& store, const FamilySpec<R>& spec, const QString& tenantId, const QString& id)
    {
        return FamilyFrame::operation(store, [&] {
            FamilyList list(store, spec, tenantId);
            return !list.unreadable() && list.removeIf([&](const R& r) { return r.*(spec.codec.id) == id; }) > 0
                && list.save(store);
        });
    }

    // Whether the record has what the spec's create requires, else false with the first refusal.
    static bool required(const FamilySpec<R>& spec, const R& record, QString* error)
    {
        for (const FamilyRequire<R>& rule : spec.require) {
            bool met = true;
            for (QString R::*text : rule.texts)
                met = met && (!text || !(record.*text).trimmed().isEmpty());
            for (const auto& above : rule.above)
                met = met && (!above.amount || record.*(above.amount) > above.threshold);
            if (!met)
                return refuse(error, rule.message);
        }
        return true;
    }

    // The spec's default fill of a new record.
    static void fill(const VaultCore& store, const FamilySpec<R>& spec, const QString& tenant, R& record)
    {
        const QString now = nowText();
        if (spec.tenant)
            record.*(spec.tenant) = tenant;
        if (spec.currency)
            record.*(spec.currency) = FamilyFrame::currency(store, record.*(spec.currency));
        if (spec.created && (spec.createdNow || (record.*(spec.created)).isEmpty()))
            record.*(spec.created) = now;
        if (spec.updated)
            record.*(spec.updated) = now;
        if (spec.status && spec.initialStatus)
            record.*(spec.status) = QString::fromUtf8(spec.initialStatus);
        for (const FamilyBlank<R>& b : spec.blank)
            if (b.blank(record))
                record.*(b.member) = b.text ? QString::fromUtf8(b.text)
                                            : Clock::today().addDays(b.days).toString(Qt::ISODate);
        if (spec.operatorName && (record.*(spec.operatorName)).trimmed().isEmpty())
            record.*(spec.operatorName) = operatorName(store);
    }

    const std::vector<R>& records() const { return data().records; }

    // The position of the first record that pred accepts, or -1.
    template <typename Pred>
    int indexWhere(Pred pred) const
    {
        const std::vector<R>& all = records();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (pred(all[i]))
                return int(i);
        return -1;
    }
    // The position of the record with exactly this id, or -1.
    int indexOf(const QString& id) const
    {
        return indexWhere([&](const R& r) { return r.*(codec.id) == id; });
    }
    // indexOf, failing with the family's " not found." text; a list that cannot be read is not
    // searched but refused with the frame's text. With match, the first record with the id that
    // match accepts.
    int find(const QString& id, const QString& notFound, QString* error,
             const std::function<bool(const R&)>& match = {}) const
    {
        if (unreadable()) {
            frame.refuseUnreadable(error);
            return -1;
        }
        const int at = match ? indexWhere([&](const R& r) { return r.*(codec.id) == id && match(r); }) : indexOf(id);
        if (at < 0 && error && !notFound.isEmpty())
            *error = notFound;
        return at;
    }

    R& edit(std::size_t i)
    {
        own();
        base->encoded[i].clear();
        base->highestHeld = -1; // the number may change
        return data().records[i];
    }
    void insertFront(R record)
    {
        own();
        hold(numberOf(record));
        data().records.insert(data().records.begin(), std::move(record));
        base->encoded.insert(base->encoded.begin(), QByteArray());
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
        hold(numberOf(record));
        data().records.push_back(std::move(record));
        base->encoded.emplace_back();
    }
    template <typename Pred>
    int removeIf(Pred pred)
    {
        own();
        std::vector<R>& all = data().records;
        int removed = 0;
        for (std::size_t i = all.size(); i-- > 0;)
            if (pred(all[i])) {
                all.erase(all.begin() + qsizetype(i));
                base->encoded.erase(base->encoded.begin() + qsizetype(i));
                ++removed;
            }
        if (removed > 0)
            base->highestHeld = -1;
        return removed;
    }

    // Every record replaced by these, in this order. A record equal to one held near where the
    // match before it stood keeps that one's stored text, so a list rewritten whole with a few
    // changes (an entry added and the oldest dropped, one record edited) encodes only those.
    void assign(std::vector<R> records)
    {
        own();
        std::vector<R>& held = data().records;
        std::vector<QByteArray> texts(records.size());
        constexpr std::size_t kLookAhead = 4;
        std::size_t next = 0;
        for (std::size_t j = 0; j < records.size(); ++j) {
            const std::size_t end = std::min(held.size(), next + kLookAhead);
            std::size_t q = next;
            while (q < end && !(held[q] == records[j]))
                ++q;
            if (q < end) {
                texts[j] = std::move(base->encoded[q]);
                next = q + 1;
            } else if (next < held.size()) {
                ++next; // taken as the record changed in its place
            }
        }
        held = std::move(records);
        base->encoded = std::move(texts);
        base->highestHeld = -1;
    }

    // A new record's id and number, each when the caller left it empty; the number takes the code
    // given, else the descriptor's first.
    void stamp(R& record, const QString& code = QString())
    {
        if ((record.*(codec.id)).isEmpty())
            record.*(codec.id) = newId();
        if (codec.number && (record.*(codec.number)).isEmpty())
            record.*(codec.number) = nextNumber(code.isEmpty() ? frame.firstCode() : code);
    }

    void place(const R& record, Place where)
    {
        const int at = where == Place::Front ? -1 : indexOf(record.*(codec.id));
        if (at >= 0)
            edit(std::size_t(at)) = record;
        else if (where == Place::PutLast)
            append(record);
        else
            insertFront(record);
    }

private:
    FamilyRecords<R>& data() { return static_cast<FamilyRecords<R>&>(*base); }
    const FamilyRecords<R>& data() const { return static_cast<const FamilyRecords<R>&>(*base); }
    const QString* numberOf(const R& record) const { return codec.number ? &(record.*(codec.number)) : nullptr; }

    bool audit(VaultCore& store, const FamilyAudit<R>& a, const R& record, QString* error)
    {
        return !a.type
            || FamilyListBase::audit(store, a.type, a.severityOf ? a.severityOf(record) : a.severity,
                                     a.summary ? a.summary(record) : QString(), error);
    }

    bool finish(VaultCore& store, const R& record, const std::function<QString(const R&)>& notice, QString* error)
    {
        if (!save(store, error))
            return false;
        if (notice)
            FamilyFrame::notice(store, notice(record));
        return true;
    }

    R readOne(const QJsonObject& obj) const
    {
        R record = codec.read(obj);
        // A list of plain JSON objects has no members to point at (its tenant, if any, is a key).
        if constexpr (!std::is_same_v<R, QJsonObject>) {
            if (codec.readsTenant && (record.*(codec.readsTenant)).isEmpty())
                record.*(codec.readsTenant) = frame.tenant();
        }
        return record;
    }

    void load()
    {
        frame.read();
        if (frame.cached()) {
            base = std::const_pointer_cast<FamilyRecordsBase>(
                std::static_pointer_cast<const FamilyRecordsBase>(frame.cached()));
            return;
        }
        auto parsed = std::make_shared<FamilyRecords<R>>(&frame.family());
        base = parsed;
        if (frame.state() != FamilyFrame::State::Present)
            return;
        const QJsonArray array = frame.document().array();
        const bool skip = frame.family().elements == FamilyDescriptor::Elements::Skipped;
        parsed->records.reserve(std::size_t(array.size()));
        for (const QJsonValue& v : array) {
            if (v.isObject()) {
                R record = readOne(v.toObject());
                if (!codec.accepts || codec.accepts(record))
                    parsed->records.push_back(std::move(record));
            } else if (!skip) {
                parsed->records.push_back(R());
            }
        }
        parsed->encoded.resize(parsed->records.size());
        frame.keep(base);
    }

    static std::size_t countOf(const FamilyRecordsBase& b) { return static_cast<const FamilyRecords<R>&>(b).records.size(); }
    static const QString* numberAt(const FamilyListBase& b, std::size_t i)
    {
        const auto& list = static_cast<const FamilyList&>(b);
        return list.numberOf(list.records()[i]);
    }
    static QByteArray encodeAt(FamilyListBase& b, std::size_t i, bool* renumbered)
    {
        auto& list = static_cast<FamilyList&>(b);
        R& record = list.data().records[i];
        const QJsonObject obj = list.codec.write(record);
        const QString number = list.codec.number ? record.*(list.codec.number) : QString();
        record = list.readOne(obj);
        *renumbered = list.codec.number && record.*(list.codec.number) != number;
        return QJsonDocument(obj).toJson(QJsonDocument::Compact);
    }
    static std::shared_ptr<FamilyRecordsBase> copyOf(const FamilyRecordsBase& b)
    {
        return std::make_shared<FamilyRecords<R>>(static_cast<const FamilyRecords<R>&>(b));
    }
    static constexpr Kind kKind{&countOf, &numberAt, &encodeAt, &copyOf};

    const FamilyCodec<R>& codec;
};

} // namespace zuvenika

// The getters of a list family, VaultCore members declared in src/store/vault/, each handed its
// whole name so that a search finds it here: the records in stored order (empty when absent or
// unreadable), and the same shared with the cache.
//
//     ZUVENIKA_FAMILY_GETTERS(VaultCore::getSupplierQcLots, VaultCore::sharedSupplierQcLots, kSupplierQcLots);
#define ZUVENIKA_FAMILY_GET(getter, spec) \
    std::vector<std::remove_cvref_t<decltype(spec)>::Record> getter(const QString& tenantId) const \
    { \
        return FamilyList<std::remove_cvref_t<decltype(spec)>::Record>::get(core(), spec, tenantId); \
    } \
    ZUVENIKA_STATEMENT_END
#define ZUVENIKA_FAMILY_SHARED(sharedGetter, spec) \
    SharedRecords<std::remove_cvref_t<decltype(spec)>::Record> sharedGetter(const QString& tenantId) const \
    { \
        return FamilyList<std::remove_cvref_t<decltype(spec)>::Record>::shared(core(), spec, tenantId); \
    } \
    ZUVENIKA_STATEMENT_END
#define ZUVENIKA_FAMILY_GETTERS(getter, sharedGetter, spec) \
    ZUVENIKA_FAMILY_GET(getter, spec); \
    ZUVENIKA_FAMILY_SHARED(sharedGetter, spec)

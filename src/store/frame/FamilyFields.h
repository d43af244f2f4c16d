#pragma once

#include "store/frame/FamilyRecord.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace zuvenika {

// One member of a record: its JSON key, its kind, its default and the range the reader holds it
// to. A record's table gives its default constructor (setDefaults), its reader and its writer, so
// the three cannot disagree; a family's record has its table from its field list (FamilyRecord.h).
// Every record the store keeps as JSON (family records, held carts, hospitality tabs, Z report
// payloads) is read and written so.
template <typename R>
struct RecordField
{
    enum Kind : unsigned char { Text, Number, Whole, Flag, Nested };
    const char* key = nullptr;
    Kind kind = Text;
    QString R::*text = nullptr;
    double R::*number = nullptr;
    int R::*whole = nullptr;
    bool R::*flag = nullptr;
    const char* textDefault = "";
    double numberDefault = 0; // the default of numbers, whole numbers and flags (non-zero: true)
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    // Nested lists (document lines, components, a table of their own): the whole member at once.
    void (*readNested)(const QJsonValue&, R&) = nullptr;
    QJsonValue (*writeNested)(const R&) = nullptr;
    void (*clearNested)(R&) = nullptr;
    // What the reader gives a missing key or one of another JSON kind, where that differs from the
    // default a new record starts with (a text, or a number, whole number or flag as above).
    bool readsOwnDefault = false;
    const char* textReadDefault = "";
    double numberReadDefault = 0;
};

} // namespace zuvenika

namespace zuvenika::json {

template <typename R>
using FieldRow = RecordField<R>;
template <typename R>
using FieldTable = std::span<const FieldRow<R>>;

template <typename R>
constexpr FieldRow<R> text(const char* key, QString R::*m, const char* def = "")
{
    FieldRow<R> f;
    f.key = key, f.kind = FieldRow<R>::Text, f.text = m, f.textDefault = def;
    return f;
}

template <typename R>
constexpr FieldRow<R> number(const char* key, double R::*m, double def = 0,
                             double low = -std::numeric_limits<double>::infinity(),
                             double high = std::numeric_limits<double>::infinity())
{
    FieldRow<R> f;
    f.key = key, f.kind = FieldRow<R>::Number, f.number = m, f.numberDefault = def, f.low = low, f.high = high;
    return f;
}

template <typename R>
constexpr FieldRow<R> whole(const char* key, int R::*m, int def = 0, double low = std::numeric_limits<int>::min(),
                            double high = std::numeric_limits<int>::max())
{
    FieldRow<R> f;
    f.key = key, f.kind = FieldRow<R>::Whole, f.whole = m, f.numberDefault = def, f.low = low, f.high = high;
    return f;
}

template <typename R>
constexpr FieldRow<R> flag(const char* key, bool R::*m, bool def = false)
{
    FieldRow<R> f;
    f.key = key, f.kind = FieldRow<R>::Flag, f.flag = m, f.numberDefault = def ? 1 : 0;
    return f;
}

// A nested list read element by element with the element's own reader (a missing key or a
// non-array reads as empty; non-object elements are skipped).
template <typename R, typename T, QList<T> R::*M, T (*Read)(const QJsonObject&), QJsonObject (*Write)(const T&)>
constexpr FieldRow<R> nested(const char* key)
{
    FieldRow<R> f;
    f.key = key, f.kind = FieldRow<R>::Nested;
    f.readNested = [](const QJsonValue& v, R& r) {
        (r.*M).clear();
        for (const QJsonValue& e : v.toArray())
            if (e.isObject())
                (r.*M).append(Read(e.toObject()));
    };
    f.writeNested = [](const R& r) -> QJsonValue {
        QJsonArray out;
        for (const T& e : r.*M)
            out.append(Write(e));
        return out;
    };
    f.clearNested = [](R& r) { (r.*M).clear(); };
    return f;
}

// The same, except that an element that is not an object is kept as an element of defaults, so the
// positions of the elements never shift.
template <typename R, typename T, QList<T> R::*M, T (*Read)(const QJsonObject&), QJsonObject (*Write)(const T&)>
constexpr FieldRow<R> nestedInPlace(const char* key)
{
    FieldRow<R> f = nested<R, T, M, Read, Write>(key);
    f.readNested = [](const QJsonValue& v, R& r) {
        (r.*M).clear();
        for (const QJsonValue& e : v.toArray())
            (r.*M).append(e.isObject() ? Read(e.toObject()) : T());
    };
    return f;
}

template <typename R>
void setDefaults(R& record, FieldTable<R> table)
{
    for (const FieldRow<R>& f : table) {
        switch (f.kind) {
        case FieldRow<R>::Text: record.*(f.text) = QString::fromUtf8(f.textDefault); break;
        case FieldRow<R>::Number: record.*(f.number) = f.numberDefault; break;
        case FieldRow<R>::Whole: record.*(f.whole) = int(f.numberDefault); break;
        case FieldRow<R>::Flag: record.*(f.flag) = f.numberDefault != 0; break;
        case FieldRow<R>::Nested: f.clearNested(record); break;
        }
    }
}

// A row with its own reader default.
template <typename R>
constexpr FieldRow<R> readingAs(FieldRow<R> f, const char* text)
{
    f.readsOwnDefault = true, f.textReadDefault = text;
    return f;
}
template <typename R>
constexpr FieldRow<R> readingAs(FieldRow<R> f, double value)
{
    f.readsOwnDefault = true, f.numberReadDefault = value;
    return f;
}

template <typename R>
void readDefault(R& record, const FieldRow<R>& f)
{
    switch (f.kind) {
    case FieldRow<R>::Text: record.*(f.text) = QString::fromUtf8(f.textReadDefault); break;
    case FieldRow<R>::Number: record.*(f.number) = f.numberReadDefault; break;
    case FieldRow<R>::Whole: record.*(f.whole) = int(f.numberReadDefault); break;
    case FieldRow<R>::Flag: record.*(f.flag) = f.numberReadDefault != 0; break;
    case FieldRow<R>::Nested: break;
    }
}

// Over a default record: a missing key, or one of another JSON kind, keeps the member's default
// (the row's reader default, when it has one); numbers are held to the row's range, and a number
// stored as null (written so when it was no number) reads as no number.
template <typename R>
void readRecord(const QJsonObject& obj, R& record, FieldTable<R> table)
{
    for (const FieldRow<R>& f : table) {
        const QJsonValue v = obj.value(QLatin1String(f.key));
        if (f.readsOwnDefault)
            readDefault(record, f);
        switch (f.kind) {
        case FieldRow<R>::Text:
            if (v.isString())
                record.*(f.text) = v.toString();
            break;
        case FieldRow<R>::Number:
            if (v.isDouble())
                record.*(f.number) = std::clamp(v.toDouble(), f.low, f.high);
            else if (v.isNull())
                record.*(f.number) = std::numeric_limits<double>::quiet_NaN();
            break;
        case FieldRow<R>::Whole:
            if (v.isDouble()) {
                const double d = v.toDouble();
                if (d == std::floor(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
                    record.*(f.whole) = int(std::clamp(d, f.low, f.high));
            }
            break;
        case FieldRow<R>::Flag:
            if (v.isBool())
                record.*(f.flag) = v.toBool();
            break;
        case FieldRow<R>::Nested: f.readNested(v, record); break;
        }
    }
}

// A number as stored: a value that is no number (a measurement never taken) is null, which
// reads back as no number again, never as the member's default.
inline QJsonValue numberValue(double value)
{
    return std::isnan(value) ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

// Every member, under its key.
template <typename R>
QJsonObject writeRecord(const R& record, FieldTable<R> table)
{
    QJsonObject obj;
    for (const FieldRow<R>& f : table) {
        const QLatin1String key(f.key);
        switch (f.kind) {
        case FieldRow<R>::Text: obj.insert(key, record.*(f.text)); break;
        case FieldRow<R>::Number: obj.insert(key, numberValue(record.*(f.number))); break;
        case FieldRow<R>::Whole: obj.insert(key, record.*(f.whole)); break;
        case FieldRow<R>::Flag: obj.insert(key, record.*(f.flag)); break;
        case FieldRow<R>::Nested: obj.insert(key, f.writeNested(record)); break;
        }
    }
    return obj;
}

// A record of defaults read over from the object.
template <typename R>
R readAs(const QJsonObject& obj)
{
    R record;
    readRecord<R>(obj, record, R::fieldTable());
    return record;
}

} // namespace zuvenika::json

// The rows of a field list (FamilyRecord.h), for the record type Self.
#define ZUVENIKA_RECORD_ROW_Text(m, ...) zuvenika::json::text<Self>(#m, &Self::m __VA_OPT__(, ) __VA_ARGS__),
#define ZUVENIKA_RECORD_ROW_Ref(m) zuvenika::json::text<Self>(#m, &Self::m),
#define ZUVENIKA_RECORD_ROW_Number(m, ...) zuvenika::json::number<Self>(#m, &Self::m __VA_OPT__(, ) __VA_ARGS__),
#define ZUVENIKA_RECORD_ROW_ReadNumber(m, def, read) \
    zuvenika::json::readingAs<Self>(zuvenika::json::number<Self>(#m, &Self::m, def), double(read)),
#define ZUVENIKA_RECORD_ROW_Whole(m, ...) zuvenika::json::whole<Self>(#m, &Self::m __VA_OPT__(, ) __VA_ARGS__),
#define ZUVENIKA_RECORD_ROW_Flag(m, ...) zuvenika::json::flag<Self>(#m, &Self::m __VA_OPT__(, ) __VA_ARGS__),
#define ZUVENIKA_RECORD_ROW_List(m, T, read, write) zuvenika::json::nested<Self, T, &Self::m, read, write>(#m),
#define ZUVENIKA_RECORD_ROW_Slots(m, T, read, write) zuvenika::json::nestedInPlace<Self, T, &Self::m, read, write>(#m),
#define ZUVENIKA_RECORD_ROW(kind, ...) ZUVENIKA_RECORD_ROW_##kind(__VA_ARGS__)

// In one source file: the record's field table, default constructor and writer, and its reader
// (the named forms of the two are defined where the record is declared, ZUVENIKA_RECORD_CODEC).
// ZUVENIKA_RECORD_DEFINE gives both; a record whose reader does more than read over its defaults
// gives the first and defines Type::fromJson itself. The _AS forms put `linkage` before each
// definition: `inline` defines them in the record's header.
#define ZUVENIKA_RECORD_DEFINE_FIELDS(Type, FIELDS) ZUVENIKA_RECORD_DEFINE_FIELDS_AS(, Type, FIELDS)
#define ZUVENIKA_RECORD_DEFINE_FIELDS_AS(linkage, Type, FIELDS) \
    linkage zuvenika::json::FieldTable<Type> Type::fieldTable() \
    { \
        using Self = Type; \
        static constexpr zuvenika::json::FieldRow<Self> rows[] = {FIELDS(ZUVENIKA_RECORD_ROW)}; \
        return rows; \
    } \
    linkage Type::Type() { zuvenika::json::setDefaults<Type>(*this, fieldTable()); } \
    linkage QJsonObject Type::toJson(const Type& record) \
    { \
        return zuvenika::json::writeRecord<Type>(record, fieldTable()); \
    } \
    ZUVENIKA_STATEMENT_END
#define ZUVENIKA_RECORD_DEFINE(Type, FIELDS) ZUVENIKA_RECORD_DEFINE_AS(, Type, FIELDS)
#define ZUVENIKA_RECORD_DEFINE_AS(linkage, Type, FIELDS) \
    ZUVENIKA_RECORD_DEFINE_FIELDS_AS(linkage, Type, FIELDS); \
    linkage Type Type::fromJson(const QJsonObject& obj) { return zuvenika::json::readAs<Type>(obj); } \
    ZUVENIKA_STATEMENT_END

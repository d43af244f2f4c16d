#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <type_traits>

namespace zuvenika::json {

// A record member named by its JSON key. A record's writer and reader walk one table of these
// instead of two hand-written lists that could drift apart.
template <typename Record, typename Member>
struct Field
{
    const char* key;
    Member Record::*member;
};

template <typename Record>
using TextField = Field<Record, QString>;
template <typename Record>
using NumberField = Field<Record, double>;
template <typename Record>
using IntField = Field<Record, int>;
template <typename Record>
using FlagField = Field<Record, bool>;

template <typename Record, typename Member, std::size_t N>
void writeFields(QJsonObject& obj, const Record& record, const Field<Record, Member> (&fields)[N])
{
    for (const auto& f : fields)
        obj.insert(QLatin1String(f.key), record.*(f.member));
}

// A member whose key is missing or holds another JSON type keeps the value it has (its default,
// for a record that was just made). Integers must be whole numbers within range.
template <typename Record, typename Member, std::size_t N>
void readFields(const QJsonObject& obj, Record& record, const Field<Record, Member> (&fields)[N])
{
    for (const auto& f : fields) {
        const QJsonValue v = obj.value(QLatin1String(f.key));
        Member& m = record.*(f.member);
        if constexpr (std::is_same_v<Member, QString>) {
            if (v.isString())
                m = v.toString();
        } else if constexpr (std::is_same_v<Member, bool>) {
            if (v.isBool())
                m = v.toBool();
        } else if constexpr (std::is_same_v<Member, int>) {
            m = v.toInt(m);
        } else {
            static_assert(std::is_same_v<Member, double>);
            m = v.toDouble(m);
        }
    }
}

} // namespace zuvenika::json

#include "core/CompactJsonObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zuvenika {

namespace {

void appendInteger(QByteArray& out, qint64 value)
{
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end - digits);
}

char hexDigit(unsigned v)
{
    return char(v < 10 ? '0' + v : 'a' + v - 10);
}

// Byte order of two keys, as QLatin1String's own operator< has it. A length is never negative;
// said so, the compiler no longer takes the shorter one for a count past 2^63 bytes.
bool keyBefore(QLatin1String a, QLatin1String b)
{
    const qsizetype common = std::min(a.size(), b.size());
    if (common < 0)
        __builtin_unreachable();
    const int order = common ? std::memcmp(a.data(), b.data(), size_t(common)) : 0;
    return order < 0 || (order == 0 && a.size() < b.size());
}

} // namespace

void CompactJsonObject::begin(QLatin1String key)
{
    if (members.isEmpty())
        values.reserve(256);
    members.append(Member{key, values.size(), 0});
}

void CompactJsonObject::end()
{
    members.back().end = values.size();
}

void CompactJsonObject::insert(QLatin1String key, const QString& value)
{
    begin(key);
    appendString(values, value);
    end();
}

void CompactJsonObject::insert(QLatin1String key, const char* utf8)
{
    insert(key, QString::fromUtf8(utf8));
}

void CompactJsonObject::insert(QLatin1String key, double value)
{
    begin(key);
    appendNumber(values, value);
    end();
}

void CompactJsonObject::insert(QLatin1String key, int value)
{
    begin(key);
    appendInteger(values, value);
    end();
}

void CompactJsonObject::insert(QLatin1String key, bool value)
{
    begin(key);
    values.append(value ? "true" : "false");
    end();
}

void CompactJsonObject::insert(QLatin1String key, const QJsonArray& value)
{
    insertText(key, QJsonDocument(value).toJson(QJsonDocument::Compact));
}

void CompactJsonObject::insertText(QLatin1String key, QByteArrayView json)
{
    begin(key);
    values.append(json);
    end();
}

void CompactJsonObject::appendTo(QByteArray& out) const
{
    // Insertion sort, stable: a record's score of members needs nothing more (nor an allocation).
    QVarLengthArray<const Member*, 24> order;
    for (const Member& m : members) {
        qsizetype at = order.size();
        order.append(&m);
        for (; at > 0 && keyBefore(m.key, order[at - 1]->key); --at)
            order[at] = order[at - 1];
        order[at] = &m;
    }
    // A key given twice keeps its later value, as QJsonObject::insert does.
    const auto replaced = [&](qsizetype i) { return i + 1 < order.size() && order[i + 1]->key == order[i]->key; };
    const auto plainKey = [](QLatin1String key) {
        return std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    };
    qsizetype length = 2;
    bool plain = true;
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (replaced(i))
            continue;
        length += order[i]->key.size() + 4 + (order[i]->end - order[i]->begin);
        plain = plain && plainKey(order[i]->key);
    }
    if (!plain) {
        // Keys that need escapes (none of the records' own): written piece by piece.
        out.append('{');
        bool first = true;
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (replaced(i))
                continue;
            if (!first)
                out.append(',');
            first = false;
            appendString(out, QString(order[i]->key));
            out.append(':').append(values.constData() + order[i]->begin, order[i]->end - order[i]->begin);
        }
        out.append('}');
        return;
    }
    // Written in place: one resize, then copies.
    const qsizetype at = out.size();
    out.resize(at + length);
    char* o = out.data() + at;
    *o++ = '{';
    bool first = true;
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (replaced(i))
            continue;
        const Member& m = *order[i];
        if (!first)
            *o++ = ',';
        first = false;
        *o++ = '"';
        std::memcpy(o, m.key.data(), size_t(m.key.size()));
        o += m.key.size();
        *o++ = '"';
        *o++ = ':';
        std::memcpy(o, values.constData() + m.begin, size_t(m.end - m.begin));
        o += m.end - m.begin;
    }
    *o++ = '}';
    out.truncate(o - out.constData());
}

void CompactJsonObject::appendString(QByteArray& out, QStringView s)
{
    // Written in place into room for the longest form (six bytes a unit), then cut to size.
    const qsizetype at = out.size();
    out.resize(at + 2 + 6 * s.size());
    char* o = out.data() + at;
    *o++ = '"';
    const char16_t* p = s.utf16();
    const char16_t* const stop = p + s.size();
    const auto escape4 = [&o](char16_t u) {
        *o++ = '\\';
        *o++ = 'u';
        *o++ = hexDigit(u >> 12);
        *o++ = hexDigit((u >> 8) & 0xf);
        *o++ = hexDigit((u >> 4) & 0xf);
        *o++ = hexDigit(u & 0xf);
    };
    while (p != stop) {
        const char16_t u = *p++;
        if (u < 0x80) {
            if (u >= 0x20 && u != '"' && u != '\\') {
                *o++ = char(u);
                continue;
            }
            switch (u) {
            case '"': *o++ = '\\', *o++ = '"'; break;
            case '\\': *o++ = '\\', *o++ = '\\'; break;
            case 0x8: *o++ = '\\', *o++ = 'b'; break;
            case 0xc: *o++ = '\\', *o++ = 'f'; break;
            case 0xa: *o++ = '\\', *o++ = 'n'; break;
            case 0xd: *o++ = '\\', *o++ = 'r'; break;
            case 0x9: *o++ = '\\', *o++ = 't'; break;
            default: escape4(u);
            }
        } else if (u < 0x800) {
            *o++ = char(0xc0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && p != stop && QChar::isLowSurrogate(*p)) {
            const char32_t c = QChar::surrogateToUcs4(u, *p++);
            *o++ = char(0xf0 | (c >> 18));
            *o++ = char(0x80 | ((c >> 12) & 0x3f));
            *o++ = char(0x80 | ((c >> 6) & 0x3f));
            *o++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isSurrogate(u)) {
            escape4(u); // a lone half of a pair has no UTF-8 form: the toolkit writes an escape
        } else {
            *o++ = char(0xe0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3f));
            *o++ = char(0x80 | (u & 0x3f));
        }
    }
    *o++ = '"';
    out.truncate(o - out.constData());
}

void CompactJsonObject::appendNumber(QByteArray& out, double value)
{
    // QJsonValue keeps a whole number as an integer; within 2^53 every whole double is one.
    if (std::isfinite(value) && std::trunc(value) == value && std::abs(value) < 9007199254740992.0) {
        appendInteger(out, qint64(value));
        return;
    }
    if (std::isfinite(value) && std::trunc(value) != value) {
        out.append(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
        return;
    }
    // Large whole numbers and what is not finite: the toolkit's own rules.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    out.append(wrapped.constData() + 1, wrapped.size() - 2);
}

} // namespace zuvenika

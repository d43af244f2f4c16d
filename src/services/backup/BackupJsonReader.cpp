/*
 * Pulls JSON text from a source in pieces and hands out one member value or array element at a
 * time, checking the punctuation between them. The state in at decides which call may come next:
 * beginObject or beginArray, then nextMember followed by value or by enterArray and nextElement,
 * and endOfText after the closing brace. Bytes arrive through fill, so a token may span several
 * pieces of the source. Once broken is set nothing clears it, and the walking calls answer false
 * from then on.
 */
#include "services/backup/BackupJsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cstring>

namespace zuvenika {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Ends a scalar (a number, true, false, null) or stands between values.
bool isDelimiter(char c)
{
    return isSpace(c) || c == ',' || c == ']' || c == '}' || c == ':';
}

} // namespace

BackupJsonReader::BackupJsonReader(Source source)
    : source(std::move(source))
{
}

bool BackupJsonReader::fail()
{
    broken = true;
    return false;
}

// At least one byte at pos; false at the end of the text.
bool BackupJsonReader::fill()
{
    // A loop, since the source may give an empty piece without having ended. The old piece is
    // dropped here, so pointers into buffer do not outlive a call of fill().
    while (pos >= buffer.size()) {
        if (sourceEnded)
            return false;
        buffer.clear();
        pos = 0;
        if (!source(&buffer)) {
            sourceEnded = true;
            buffer.clear();
            return false;
        }
    }
    return true;
}

int BackupJsonReader::peekPastSpace()
{
    while (fill()) {
        const char c = buffer.at(pos);
        if (!isSpace(c))
            return static_cast<unsigned char>(c);
        ++pos;
    }
    return -1;
}

bool BackupJsonReader::captureString(QByteArray* out)
{
    out->append(buffer.at(pos++)); // the opening quote
    while (true) {
        if (!fill())
            return fail();
        const char* begin = buffer.constData() + pos;
        const char* end = buffer.constData() + buffer.size();
        const char* p = begin;
        while (p < end && *p != '"' && *p != '\\')
            ++p;
        out->append(begin, p - begin);
        pos += p - begin;
        // The piece ended inside the string: its bytes are already in out, and the next piece
        // continues it.
        if (p == end)
            continue;
        out->append(buffer.at(pos++));
        if (*p == '"')
            return true;
        // An escape: the character after the backslash belongs to it.
        if (!fill())
            return fail();
        out->append(buffer.at(pos++));
    }
}

// Expects pos at an opening brace or bracket. Both kinds share one counter, so [1} is captured
// whole and it is parseValue that refuses it. For {"a":[1]} the depth runs 1, 2, 1, 0.
bool BackupJsonReader::captureNested(QByteArray* out)
{
    int depth = 0;
    while (fill()) {
        const char c = buffer.at(pos);
        if (c == '"') {
            // Strings are passed whole, so that a bracket inside one does not change the depth.
            if (!captureString(out))
                return false;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else {
            // A run of plain bytes at once.
            const char* begin = buffer.constData() + pos;
            const char* end = buffer.constData() + buffer.size();
            const char* p = begin;
            while (p < end && *p != '"' && *p != '{' && *p != '[' && *p != '}' && *p != ']')
                ++p;
            out->append(begin, p - begin);
            pos += p - begin;
            continue;
        }
        out->append(c);
        ++pos;
        if (depth == 0)
            return true;
    }
    return fail();
}

bool BackupJsonReader::captureScalar(QByteArray* out)
{
    const qsizetype start = out->size();
    while (fill()) {
        const char c = buffer.at(pos);
        if (isDelimiter(c) || c == '"' || c == '{' || c == '[')
            break;
        out->append(c);
        ++pos;
    }
    // Nothing captured means the value is missing, as in {"a":,}. Whether the word is a real
    // literal or number is left to parseValue.
    return out->size() > start || fail();
}

bool BackupJsonReader::capture(QByteArray* out)
{
    out->clear();
    const int c = peekPastSpace();
    if (c < 0)
        return fail();
    if (c == '"')
        return captureString(out);
    if (c == '{' || c == '[')
        return captureNested(out);
    return captureScalar(out);
}

bool BackupJsonReader::beginObject()
{
    if (broken || at != At::Start)
        return fail();
    // A byte order mark before the text is passed over, as the toolkit's parser does.
    if (fill() && buffer.at(pos) == '\xEF') {
        // The mark is compared byte by byte with fill() before each, because a piece may end
        // inside it.
        for (const char b : {'\xEF', '\xBB', '\xBF'}) {
            if (!fill() || buffer.at(pos) != b)
                return fail();
            ++pos;
        }
    }
    if (peekPastSpace() != '{')
        return fail();
    ++pos;
    at = At::BetweenMembers;
    return true;
}

bool BackupJsonReader::beginArray()
{
    if (broken || at != At::Start)
        return fail();
    // The array poses as a member's value, which is the state enterArray asks for. enterArray
    // itself does not set broken on another value, so fail() does it here.
    at = At::MemberValue;
    return enterArray() || fail();
}

bool BackupJsonReader::skipPendingValue()
{
    if (at == At::MemberValue) {
        QByteArray ignored;
        if (!value(&ignored))
            return false;
    }
    // nextElement leaves InArray at the closing bracket, which ends this loop; a bad element ends
    // it through broken.
    while (at == At::InArray) {
        QByteArray ignored;
        if (!nextElement(&ignored) && broken)
            return false;
    }
    return !broken;
}

bool BackupJsonReader::nextMember(QString* key)
{
    if (broken || !skipPendingValue() || at != At::BetweenMembers)
        return false;
    int c = peekPastSpace();
    if (c == '}') {
        ++pos;
        at = At::End;
        return false;
    }
    // Each member after the first needs its comma. In {"a":1,} the byte after the comma is a
    // brace, not a quote, and the check below fails.
    if (!firstMember) {
        if (c != ',')
            return fail();
        ++pos;
        c = peekPastSpace();
    }
    if (c != '"')
        return fail();
    QByteArray text;
    if (!captureString(&text))
        return false;
    bool plain = true;
    // The text still has its quotes: "items" is 7 bytes and gives a key of 5. Escapes, control
    // bytes and anything beyond ASCII go to the parser instead of the Latin-1 shortcut.
    for (const char b : text)
        plain = plain && b >= 0x20 && b < 0x7f && b != '\\';
    if (plain) {
        *key = QString::fromLatin1(text.mid(1, text.size() - 2));
    } else {
        QJsonValue decoded;
        if (!parseValue(text, &decoded) || !decoded.isString())
            return fail();
        *key = decoded.toString();
    }
    if (peekPastSpace() != ':')
        return fail();
    ++pos;
    firstMember = false;
    at = At::MemberValue;
    return true;
}

bool BackupJsonReader::enterArray()
{
    if (broken || at != At::MemberValue)
        return false;
    // The value's first byte stays in the buffer and broken stays unset, so the caller can still
    // take the value with value().
    if (peekPastSpace() != '[')
        return false;
    ++pos;
    at = At::InArray;
    firstElement = true;
    return true;
}

bool BackupJsonReader::nextElement(QByteArray* text)
{
    text->clear();
    if (broken || at != At::InArray)
        return false;
    int c = peekPastSpace();
    if (c == ']') {
        ++pos;
        // The array was itself the member's value, so the next thing due is a comma or the
        // object's end.
        at = At::BetweenMembers;
        return false;
    }
    if (!firstElement) {
        if (c != ',')
            return fail();
        ++pos;
        c = peekPastSpace();
        if (c == ']')
            return fail(); // a comma before the end
    }
    firstElement = false;
    return capture(text);
}

bool BackupJsonReader::value(QByteArray* text)
{
    if (broken || at != At::MemberValue)
        return false;
    if (!capture(text))
        return false;
    at = At::BetweenMembers;
    return true;
}

bool BackupJsonReader::endOfText()
{
    // End is reached when nextMember passes the closing brace, so it has to be called until it
    // answers false.
    if (broken || at != At::End)
        return fail();
    return peekPastSpace() < 0 || fail();
}

bool BackupJsonReader::parseValue(const QByteArray& text, QJsonValue* out)
{
    QJsonParseError error{};
    if (text.startsWith('{') || text.startsWith('[')) {
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError)
            return false;
        *out = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        return true;
    }
    // The toolkit parses a whole document only: a lone value is read as an array's one element.
    QByteArray wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped.append('[').append(text).append(']');
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
    // The count catches text that is no single value: 1,2 becomes [1,2] with two elements, and an
    // empty text becomes [] with none.
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        return false;
    *out = doc.array().at(0);
    return true;
}

} // namespace zuvenika

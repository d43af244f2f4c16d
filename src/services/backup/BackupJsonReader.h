#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace zuvenika {

// Walks the one JSON object of a backup, or one array of it, taken from a source piece by piece,
// and never holds more than one value of it at once: the top-level members in the order they
// stand, each member's value as its text, an array's elements one by one. It checks what stands
// between the values (braces, brackets, commas, colons, the keys and the end); the values are
// left to the toolkit's parser (parseValue), so that they read exactly as a whole document
// parsed at once reads.
class BackupJsonReader
{
public:
    // The next piece of text into the buffer; false at the end.
    using Source = std::function<bool(QByteArray*)>;

    explicit BackupJsonReader(Source source);

    // The object's opening brace.
    bool beginObject();
    // For a text that is one array instead: its opening bracket (then nextElement).
    bool beginArray();
    // The next member's key; false at the object's end (or once failed()). The member's value
    // that was not read is passed over.
    bool nextMember(QString* key);
    // The current value is an array: true once past its opening bracket; false, with nothing
    // taken, when it is some other value.
    bool enterArray();
    // The next element of the array entered; false at its end (or once failed()).
    bool nextElement(QByteArray* text);
    // The current member's value, whole.
    bool value(QByteArray* text);
    // After the object: nothing but white space to the end of the text.
    bool endOfText();

    bool failed() const { return broken; }

    // A value's text as the toolkit's parser reads it; false when it is no JSON value.
    static bool parseValue(const QByteArray& text, class QJsonValue* out);

private:
    enum class At { Start, MemberValue, InArray, BetweenMembers, End };

    bool fail();
    bool fill();
    int peekPastSpace();
    bool capture(QByteArray* out);
    bool captureString(QByteArray* out);
    bool captureNested(QByteArray* out);
    bool captureScalar(QByteArray* out);
    bool skipPendingValue();

    Source source;
    QByteArray buffer;
    qsizetype pos = 0;
    bool sourceEnded = false;
    bool broken = false;
    At at = At::Start;
    bool firstMember = true;
    bool firstElement = true;
};

} // namespace zuvenika

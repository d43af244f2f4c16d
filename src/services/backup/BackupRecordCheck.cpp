#include "services/backup/BackupRecordCheck.h"

#include "services/backup/BackupJsonReader.h"

#include <QJsonObject>
#include <QJsonValue>

namespace zuvenika {

namespace {

// A JSON reader that builds nothing. Every step is true when what it passed is text the toolkit's
// parser surely reads, false when it could not tell (the text may still be good): the caller then
// asks the parser. It never says that text is bad.
class Scan
{
public:
    explicit Scan(const QByteArray& text)
        : p(text.constData())
        , end(text.constData() + text.size())
    {
    }

    // One object and nothing after it; its "id" when that is a text.
    bool record(QString* id)
    {
        if (p == end || *p != '{' || !object(0))
            return false;
        if (p != end || idCount > 1)
            return false;
        *id = idText;
        return true;
    }

private:
    // Deep enough for any record; the parser's own limit lies far beyond.
    static constexpr int kMaxDepth = 32;

    void space()
    {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
    }

    bool at(char c)
    {
        space();
        if (p < end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }

    bool object(int depth)
    {
        if (depth >= kMaxDepth)
            return false;
        ++p; // the brace
        if (at('}'))
            return true;
        do {
            space();
            const char* keyStart = p + 1;
            bool plain = false;
            if (!string(&plain))
                return false;
            const bool isId = depth == 0 && plain && p - keyStart == 3 && keyStart[0] == 'i' && keyStart[1] == 'd';
            if (!at(':'))
                return false;
            space();
            if (isId) {
                ++idCount;
                idText.clear();
                if (p < end && *p == '"') {
                    const char* valueStart = p + 1;
                    bool plainValue = false;
                    if (!string(&plainValue))
                        return false;
                    // A text with escapes is left to the parser, which knows what they stand for.
                    if (!plainValue)
                        return false;
                    idText = QString::fromUtf8(valueStart, p - 1 - valueStart);
                    continue;
                }
            }
            if (!value(depth))
                return false;
        } while (at(','));
        return at('}');
    }

    bool array(int depth)
    {
        if (depth >= kMaxDepth)
            return false;
        ++p; // the bracket
        if (at(']'))
            return true;
        do {
            space();
            if (!value(depth))
                return false;
        } while (at(','));
        return at(']');
    }

    bool value(int depth)
    {
        if (p >= end)
            return false;
        switch (*p) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"': {
            bool plain = false;
            return string(&plain);
        }
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }

    bool word(const char* w)
    {
        for (; *w; ++w, ++p)
            if (p >= end || *p != *w)
                return false;
        return true;
    }

    // An integer or a decimal without an exponent, short enough that it neither overflows nor
    // needs rounding questions settled: what the shop's own amounts and counts are.
    bool number()
    {
        if (p < end && *p == '-')
            ++p;
        int digits = 0;
        if (p < end && *p == '0') {
            ++p;
            ++digits;
        } else {
            while (p < end && *p >= '0' && *p <= '9') {
                ++p;
                ++digits;
            }
            if (digits == 0)
                return false;
        }
        if (p < end && *p == '.') {
            ++p;
            int fraction = 0;
            while (p < end && *p >= '0' && *p <= '9') {
                ++p;
                ++fraction;
            }
            if (fraction == 0)
                return false;
            digits += fraction;
        }
        if (p < end && (*p == 'e' || *p == 'E'))
            return false;
        return digits <= 40;
    }

    // A quoted text; *plain when it holds no escape. Printable ASCII, the common escapes and
    // well-formed UTF-8 of characters that are no surrogates and no noncharacters; control
    // bytes, \u escapes and anything else are left to the parser.
    bool string(bool* plain)
    {
        if (p >= end || *p != '"')
            return false;
        ++p;
        *plain = true;
        while (p < end) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                ++p;
                return true;
            }
            if (c == '\\') {
                if (end - p < 2)
                    return false;
                switch (p[1]) {
                case '"':
                case '\\':
                case '/':
                case 'b':
                case 'f':
                case 'n':
                case 'r':
                case 't':
                    break;
                default:
                    return false;
                }
                *plain = false;
                p += 2;
                continue;
            }
            if (c >= 0x20 && c < 0x7f) {
                ++p;
                continue;
            }
            if (!utf8Character())
                return false;
        }
        return false;
    }

    bool utf8Character()
    {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        const auto* e = reinterpret_cast<const unsigned char*>(end);
        const auto cont = [&](qsizetype i) { return u + i < e && (u[i] & 0xC0) == 0x80; };
        char32_t cp = 0;
        int length = 0;
        if (u[0] >= 0xC2 && u[0] <= 0xDF) {
            length = 2;
            cp = u[0] & 0x1F;
        } else if (u[0] >= 0xE0 && u[0] <= 0xEF) {
            length = 3;
            cp = u[0] & 0x0F;
        } else if (u[0] >= 0xF0 && u[0] <= 0xF4) {
            length = 4;
            cp = u[0] & 0x07;
        } else {
            return false;
        }
        for (int i = 1; i < length; ++i) {
            if (!cont(i))
                return false;
            cp = (cp << 6) | (u[i] & 0x3F);
        }
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if ((cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE)
            return false;
        p += length;
        return true;
    }

    const char* p;
    const char* end;
    int idCount = 0;
    QString idText;
};

} // namespace

bool BackupRecordCheck::scan(const QByteArray& text, QString* id)
{
    QString found;
    if (!Scan(text).record(&found))
        return false;
    *id = found;
    return true;
}

bool BackupRecordCheck::check(const QByteArray& text, QString* id)
{
    if (scan(text, id))
        return true;
    QJsonValue v;
    if (!BackupJsonReader::parseValue(text, &v))
        return false;
    *id = v.toObject().value(QLatin1String("id")).toString();
    return true;
}

} // namespace zuvenika

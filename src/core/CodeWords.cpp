#include "core/CodeWords.h"

#include <QStringList>

#include <algorithm>

namespace zuvenika {

namespace {

// Lower-case letters and digits joined by underscores, at least one underscore: "in_bay".
bool isSnakeCode(const QString& text)
{
    if (!text.contains(u'_') || text.startsWith(u'_') || text.endsWith(u'_') || text.contains(QLatin1String("__")))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

// Whether a new word starts at i of a run of letters: an upper-case letter after a lower-case one
// ("MobileMoney"), or the last capital of a run that a lower-case letter follows ("VATReturn").
bool startsWord(const QString& text, qsizetype i)
{
    const QChar c = text[i];
    return i > 0 && c.isUpper()
        && (text[i - 1].isLower() || (i + 1 < text.size() && text[i + 1].isLower() && text[i - 1].isUpper()));
}

// Letters only, an upper-case first letter and a later word joined on: "MobileMoney" (not "Cash",
// "VAT" or "iPhone").
bool isCamelCode(const QString& text)
{
    if (text.size() < 3 || !text.front().isUpper())
        return false;
    bool joined = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
        joined = joined || startsWord(text, i);
    }
    return joined;
}

// The small words a heading keeps in lower case.
bool isSmallWord(const QString& word)
{
    static const QStringList small{QStringLiteral("of"), QStringLiteral("and"), QStringLiteral("on"),
                                   QStringLiteral("in"), QStringLiteral("to"),  QStringLiteral("for"),
                                   QStringLiteral("the"), QStringLiteral("at")};
    return small.contains(word);
}

} // namespace

bool CodeWords::isStateCode(const QString& text)
{
    return isSnakeCode(text);
}

QString CodeWords::of(const QString& code)
{
    if (isSnakeCode(code)) {
        QString words = code;
        words.replace(u'_', u' ');
        words[0] = words[0].toUpper();
        return words;
    }
    if (!isCamelCode(code))
        return code;
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (startsWord(code, i)) {
            words << word;
            word.clear();
        }
        word += code[i];
    }
    words << word;
    for (qsizetype i = 1; i < words.size(); ++i)
        if (isSmallWord(words[i].toLower()))
            words[i] = words[i].toLower();
    return words.join(u' ');
}

} // namespace zuvenika

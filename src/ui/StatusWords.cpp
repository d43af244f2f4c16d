/*
 * Tries the joined-code rule first, then gives a word made purely of a to z its capital.
 */
#include "ui/StatusWords.h"

#include "core/CodeWords.h"

#include <algorithm>

namespace zuvenika {

QString StatusWords::of(const QString& state)
{
    if (CodeWords::isStateCode(state))
        return CodeWords::of(state);
    // all_of is true for an empty text, so the empty check keeps words[0] valid.
    const bool oneWord = !state.isEmpty()
        && std::all_of(state.begin(), state.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    if (!oneWord)
        return state;
    QString words = state;
    words[0] = words[0].toUpper();
    return words;
}

} // namespace zuvenika

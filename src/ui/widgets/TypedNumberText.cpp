/*
 * Strips a number box's prefix and suffix from the typed text, then has NumberGrouping judge the
 * locale's separators in what is left.
 */
#include "ui/widgets/TypedNumberText.h"

#include "core/NumberGrouping.h"

namespace zuvenika {

bool TypedNumberText::groupedAsTyped(const QString& text, const QString& prefix, const QString& suffix,
                                     const QLocale& locale)
{
    QStringView number(text);
    if (!prefix.isEmpty() && number.startsWith(prefix))
        number = number.mid(prefix.size());
    if (!suffix.isEmpty() && number.endsWith(suffix))
        number.chop(suffix.size());
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    // The check compares single characters; a locale with a longer or empty separator passes
    // unchecked.
    if (group.size() != 1 || decimal.size() != 1)
        return true;
    return NumberGrouping::wellPlaced(number, group.at(0), decimal.at(0));
}

} // namespace zuvenika

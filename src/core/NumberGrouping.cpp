#include "core/NumberGrouping.h"

namespace zuvenika {

bool NumberGrouping::wellPlaced(QStringView number, QChar group, QChar decimal)
{
    QStringView text = number.trimmed();
    if (!text.contains(group))
        return true;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+'))
        text = text.mid(1);
    const qsizetype point = text.indexOf(decimal);
    // Only the whole part is grouped.
    if (point >= 0 && text.mid(point + 1).contains(group))
        return false;
    const QStringView whole = point >= 0 ? text.left(point) : text;
    qsizetype digits = 0;
    bool first = true;
    for (const QChar c : whole) {
        if (c == group) {
            // The first group holds one to three digits, every later one three.
            if (digits == 0 || digits > 3 || (!first && digits != 3))
                return false;
            first = false;
            digits = 0;
        } else if (c.isDigit()) {
            ++digits;
        } else {
            return false;
        }
    }
    return !first && digits == 3;
}

} // namespace zuvenika

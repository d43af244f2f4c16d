#include "store/common/StoredDate.h"

namespace zuvenika {

namespace {

// The value of n ASCII digits starting at pos, or -1 when any of them is not one.
int storedDateDigits(const QString& text, int pos, int n)
{
    int value = 0;
    for (int i = pos; i < pos + n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

QDate storedIsoDate(const QString& text)
{
    const QString head = text.trimmed().left(10);
    if (head.size() != 10 || head.at(4) != u'-' || head.at(7) != u'-')
        return {};
    const int year = storedDateDigits(head, 0, 4);
    const int month = storedDateDigits(head, 5, 2);
    const int day = storedDateDigits(head, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day); // invalid for month 13, 30 February and the like
}

int daysUntilStoredDate(const QString& text, const QDate& from, int unreadable)
{
    const QDate date = storedIsoDate(text);
    if (!date.isValid())
        return unreadable;
    return int(from.daysTo(date));
}

} // namespace zuvenika

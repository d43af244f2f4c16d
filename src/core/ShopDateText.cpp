#include "core/ShopDateText.h"

#include <QLocale>
#include <QRegularExpression>

namespace zuvenika {

QDate ShopDateText::read(const QString& text)
{
    const QString typed = text.simplified();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression slashed(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    // The month in words takes a four-digit year as the other forms do: the locale's reader would
    // take a sign before it too, and "3 Dec -2027" would be a day before the calendar began.
    static const QRegularExpression words(QStringLiteral("^\\d{1,2} \\p{L}+ \\d{4}$"));
    if (const QRegularExpressionMatch m = iso.match(typed); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const QRegularExpressionMatch m = slashed.match(typed); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // The month in words, whole or short, read in English whatever the interface language.
    if (!words.match(typed).hasMatch())
        return {};
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    for (const char* form : {"d MMMM yyyy", "d MMM yyyy"}) {
        const QDate date = english.toDate(typed, QString::fromLatin1(form));
        if (date.isValid())
            return date;
    }
    return {};
}

QString ShopDateText::forms()
{
    return QStringLiteral("2027-12-31, 31/12/2027 or 31 December 2027");
}

} // namespace zuvenika

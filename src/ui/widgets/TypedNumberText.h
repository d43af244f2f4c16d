#pragma once

#include <QLocale>
#include <QString>

namespace zuvenika {

// The number part of a number box's text (its prefix and suffix taken off) checked for group
// separators out of place, in the box's locale.
class TypedNumberText
{
public:
    TypedNumberText() = delete;

    static bool groupedAsTyped(const QString& text, const QString& prefix, const QString& suffix, const QLocale& locale);
};

} // namespace zuvenika

#pragma once

#include <QDate>
#include <QString>

namespace zuvenika {

// The calendar date at the start of a stored date text: the text trimmed, its first ten characters
// in the form yyyy-MM-dd (so a full time stamp reads as its date). Invalid when they are not a real
// date in that form: empty text, a month 13, "2026-3-5", words.
QDate storedIsoDate(const QString& text);

// Days from `from` to the stored date (negative once it has passed); `unreadable` when the text
// holds no date.
int daysUntilStoredDate(const QString& text, const QDate& from, int unreadable);

} // namespace zuvenika

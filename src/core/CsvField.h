#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// Fields of a CSV file that a spreadsheet will open. A text a spreadsheet would run as a formula
// (one that begins with "=", "@", a tab or a carriage return, or with "+" or "-" without being a
// number such as "-1,234.50" or "+12.5%") gets a leading apostrophe, so a customer named
// "=HYPERLINK(...)" stays a name. A field holding a comma, a double quote, a line feed or a
// carriage return is enclosed in double quotes with its inner quotes doubled, so each record
// stays on its own row.
class CsvField
{
public:
    CsvField() = delete;

    static QString escape(const QString& value);
    // The fields escaped and joined with commas, ending with one line feed.
    static QString line(const QStringList& values);
    // Whether the text is a plain signed number: digits (thousands commas allowed), at most one
    // decimal point, optionally a trailing "%".
    static bool isSignedNumber(const QString& value);
};

} // namespace zuvenika

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zuvenika {

// An import file's bytes as text, in the charset the file is written in: valid UTF-8 (with or
// without its byte-order mark) as UTF-8, a UTF-16 file by its byte-order mark; anything else by
// the charset the file declares (an OFX header's CHARSET, an XML declaration's encoding) or, with
// none, as Windows-1252, the charset of desktop accounting exports and spreadsheet CSV.
class ImportTextDecoder
{
public:
    ImportTextDecoder() = delete;

    // The text; bytes the chosen charset cannot read become U+FFFD and are named in a warning
    // (with the file's name) appended to warnings.
    static QString decode(const QByteArray& bytes, const QString& fileName, QStringList& warnings);
    // The charset a file declares in its first bytes, upper case ("1252", "WINDOWS-1252",
    // "ISO-8859-1", "UTF-8"), or empty when it declares none.
    static QString declaredCharset(const QByteArray& bytes);
};

} // namespace zuvenika

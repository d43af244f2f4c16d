#pragma once

#include <QByteArray>
#include <QString>

namespace zuvenika {

struct TypesetDocument;

// The seal of a report: the first 24 hexadecimal characters, upper case, of the SHA-256 of a fixed
// serialisation of everything the document prints (letterhead, identity and period, generation time
// and preparer, tiles, chart, every table cell with its style and indent, notes, signature block).
// The digest, the QR text and the page count are not part of it; nor is the colour theme, which
// changes how the pages look, not what they say.
class ReportDigest
{
public:
    ReportDigest() = delete;

    static QString of(const TypesetDocument& document);
    // The bytes the digest is taken over: each text as its UTF-8 length, ":" and its bytes; each list
    // as its count first; so no two different documents give the same bytes.
    static QByteArray serialised(const TypesetDocument& document);
};

} // namespace zuvenika

#pragma once

#include <QByteArray>
#include <QString>

namespace zuvenika {

// Checks one element of a backup's record list before a restore writes anything: whether its text
// is a JSON value the toolkit's parser reads (parseValue), and the id the restore checks for
// repeats (its "id" member when it is an object whose id is a text). Most records are checked by
// a scan that builds nothing: plain objects of texts without rare escapes, numbers without an
// exponent, literals. The scan says yes only to text that the toolkit's parser also reads, with
// the same id; anything else it leaves to that parser, so the verdict and the id are always the
// parser's own. The restore parses each record once, when it writes it.
class BackupRecordCheck
{
public:
    static bool check(const QByteArray& text, QString* id);

    // The scan alone: true when the text is surely one the toolkit's parser reads (then *id holds
    // its id), false when it leaves the text to that parser. For the tests.
    static bool scan(const QByteArray& text, QString* id);
};

} // namespace zuvenika

#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// A text of labelled values ("Survey %1 (%2 · ISK %3)") filled so that it reads right whatever the
// values hold: every %1..%n at once (a value that itself holds "%2" is written as it is); a value
// that is empty drops its segment (" · ISK %3", " · %4", or "(Cert %2)" standing alone) instead of
// printing a label or a join before nothing; and a value that starts with its label's last word, written
// alike ("KEBS KEBS-SM-…", "Crew Crew Commander"), is written without the label's copy of it.
class LabelledText
{
public:
    LabelledText() = delete;

    static QString fill(const QString& format, const QStringList& values);
};

} // namespace zuvenika

#pragma once

#include <QString>

namespace zuvenika {

// Sets the caller's error text (when it asked for one) and returns false, so a refusal reads
// as one line: `return failWith(error, tr("..."));`.
inline bool failWith(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace zuvenika

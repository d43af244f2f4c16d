#pragma once

#include <QString>

namespace zuvenika {

// Gives the caller the text (when it asked for one) and false.
inline bool backupFailed(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace zuvenika

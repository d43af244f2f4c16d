#pragma once

#include <QLoggingCategory>

namespace zuvenika {

// What the sync engine leaves aside or refuses (never a token, key or payload).
Q_DECLARE_LOGGING_CATEGORY(lcSync)

} // namespace zuvenika

#pragma once

#include <QLoggingCategory>

namespace zuvenika {

// What the printing system said of a job that did not print or a drawer pulse that was withdrawn,
// in its own words (the cashier sees plain ones).
Q_DECLARE_LOGGING_CATEGORY(lcPrinting)

} // namespace zuvenika

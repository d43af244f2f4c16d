#pragma once

#include <QString>

namespace zuvenika {

// One summary tile of a report's first page.
struct ReportSummaryTile
{
    QString caption;       // upper case
    QString valueText;     // the figure, formatted
    QString note;          // short line under the figure
    bool positive = false; // good news: green accent
    bool alert = false;    // needs attention: red accent, over positive
};

} // namespace zuvenika

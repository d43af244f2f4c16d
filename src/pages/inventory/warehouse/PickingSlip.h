#pragma once

#include "store/reports/PickingListEntry.h"

#include <QString>

#include <vector>

namespace zuvenika {

// The bin-sorted picking slip as HTML for the PDF writer: one numbered row per line in the order
// given, every value taken from records escaped.
class PickingSlip
{
public:
    PickingSlip() = delete;
    static QString html(const QString& businessName, const QString& generated,
                        const std::vector<PickingListEntry>& lines);
};

} // namespace zuvenika

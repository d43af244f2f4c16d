#pragma once

#include "store/stock/StockTransferRecord.h"

#include <QString>

namespace zuvenika {

// The printable A4 note of a stock transfer, as HTML for the rich-text engine: the header with
// the business and the number, the two locations, one row per line valued at its unit cost, the
// total, the notes and the two signature lines. Every value is escaped.
class StockTransferNote
{
public:
    static QString html(const StockTransferRecord& record, const QString& businessName, const QString& currency);
};

} // namespace zuvenika

#pragma once

#include <QString>

namespace zuvenika {

// The import dialog's built-in sample: a small company's books as the desktop accounting package
// exports them (accounts, customers, suppliers, products, two invoices and a supplier bill), for
// trying the import without a file of one's own. The dialog reads it with the real IIF reader.
class QuickBooksSampleBatch
{
public:
    QuickBooksSampleBatch() = delete;

    static constexpr const char* kSourceName = "Sample QuickBooks Company (built in)";

    // The sample as an IIF file's text, its transactions dated shortly before today.
    static QString iifText();
};

} // namespace zuvenika

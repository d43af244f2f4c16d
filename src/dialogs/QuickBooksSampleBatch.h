#pragma once

#include "services/quickbooks/QuickBooksImporter.h"

namespace zuvenika {

// The import dialog's built-in sample: a small company's books as an accounting package would
// export them (accounts, customers, suppliers, products, two invoices and a supplier bill), for
// trying the import without a file of one's own.
class QuickBooksSampleBatch
{
public:
    QuickBooksSampleBatch() = delete;

    static constexpr const char* kSourceName = "Sample QuickBooks Company (built in)";
    static constexpr const char* kFormat = "QuickBooks Desktop (.IIF)";

    // A new batch each call, every record with a new id, amounts in currency.
    static QuickBooksImportBatch make(const QString& currency);
};

} // namespace zuvenika

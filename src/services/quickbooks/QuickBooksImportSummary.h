#pragma once

namespace zuvenika {

// What a commit stored, in this order.
struct QuickBooksImportSummary
{
    int accounts = 0;
    int customers = 0;
    int vendors = 0;
    int items = 0;
    int documents = 0;
    int bills = 0;
    int journalEntries = 0;
};

} // namespace zuvenika

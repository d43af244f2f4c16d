#pragma once

#include <QString>

namespace zuvenika {

// What a commit writes, in this order, and the account goods are paid from.
struct QuickBooksImportOptions
{
    bool importAccounts = false;
    bool importCustomers = false;
    bool importVendors = false;
    bool importItems = false;
    bool importTransactions = false;
    QString paidFromAccountCode;
};

} // namespace zuvenika

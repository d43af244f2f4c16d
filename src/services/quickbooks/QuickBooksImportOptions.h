#pragma once

#include <QString>

namespace zuvenika {

// Which kinds of a batch a commit writes, and the account that the bank-statement payments of the
// batch (bills numbered "QBO-...") are paid from when it is not empty.
struct QuickBooksImportOptions
{
    bool importAccounts = true;
    bool importCustomers = true;
    bool importVendors = true;
    bool importItems = true;
    bool importTransactions = true; // documents, bills and journal entries
    QString statementAccount = QStringLiteral("1010");
};

} // namespace zuvenika

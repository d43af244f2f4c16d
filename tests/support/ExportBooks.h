#pragma once

#include <QString>

namespace zuvenika {
class VaultCore;
}

namespace zuvenika::test {

// Books that show what the accounting-package exports must get right: accounts of every type (one
// "Asset" account with the payable sub type, one inactive, one with an opening balance), customers
// with commas, quotes, a line break and a formula in their names, suppliers, items active,
// inactive and without a SKU, invoices paid, partly paid and unpaid (one with a discount), a
// receipt without a customer, a credit note, documents that are no sale (a quotation, an order,
// a draft, a void invoice, a debt repayment), bills paid, partly paid, with tax, with a date not
// in ISO form and without a due date, an expense and a void bill. Created times are UTC; one
// falls at 23:30 on 1 May 2025. False when the store refused a record.
bool seedExportBooks(VaultCore& db, QString* failed = nullptr);

} // namespace zuvenika::test

#pragma once

#include <QString>

namespace zuvenika {
class VaultCore;
}

namespace zuvenika::test {

// Books that show each case the workbook export must get right: a void invoice, a void bill and a
// financial statement (left out), a quotation, a receipt and a payment voucher, a document without
// a customer, one created at 23:30 UTC on 1 May 2025, bills paid, overpaid and part paid, an
// inactive item and an inactive account, a service item, markup characters and "%2" in texts, a
// negative balance and a whole stock count. False when the store refused a record.
bool seedWorkbookBooks(VaultCore& db, QString* failed = nullptr);

// The customer named with a formula, which a spreadsheet program must show as that text.
inline constexpr char kFormulaCustomer[] = "=1+2";
inline constexpr char kMarkupCustomer[] = "Otieno & Sons <Hardware>";

} // namespace zuvenika::test

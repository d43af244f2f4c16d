#pragma once

namespace zuvenika {

struct FinancialDocument;

// How much of a document is paid and how much is still owed. Every caller (documents, statements,
// repayments, dashboards, reports, exports) must get the same answer, so the rules are exact and
// case-sensitive. A draft is not debt: nothing is due on it.
double documentAmountPaid(const FinancialDocument& doc);
double documentBalanceDue(const FinancialDocument& doc);

// A receipt that repays a customer's opening debt: money received against what was owed before,
// not a sale.
bool isDebtRepaymentReceipt(const FinancialDocument& doc);
// A receipt for money paid into a customer's prepayment wallet: owed to the customer until it is
// spent, so no sale.
bool isWalletTopUpReceipt(const FinancialDocument& doc);

} // namespace zuvenika

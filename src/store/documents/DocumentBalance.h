#pragma once

#include <QString>

namespace zuvenika {

struct FinancialDocument;

// How much of a document is paid and how much is still owed. Every caller (documents, statements,
// repayments, dashboards, reports, exports) must get the same answer, so the rules are exact and
// case-sensitive. A draft is not debt: nothing is due on it.
double documentAmountPaid(const FinancialDocument& doc);
double documentBalanceDue(const FinancialDocument& doc);

// The upper-case word that names a document type on lists and banners (LPO for "purchase_order");
// a key without a word of its own reads as typeKeyHeading gives it.
QString documentTypeBanner(const QString& docType);
// A type key as a heading: upper case, each underscore a space ("job_card" reads JOB CARD).
QString typeKeyHeading(const QString& docType);

// A receipt that repays a customer's opening debt: money received against what was owed before,
// not a sale.
bool isDebtRepaymentReceipt(const FinancialDocument& doc);
// A receipt for money paid into a customer's prepayment wallet: owed to the customer until it is
// spent, so no sale.
bool isWalletTopUpReceipt(const FinancialDocument& doc);

} // namespace zuvenika

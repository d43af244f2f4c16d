#pragma once

#include <QString>

class QDate;

namespace zuvenika {

struct FinancialDocument;

// How much of a document is paid and how much is still owed. Every caller (documents, statements,
// repayments, dashboards, reports, exports) must get the same answer, so the rules are exact and
// case-sensitive. A draft is not debt: nothing is due on it.
double documentAmountPaid(const FinancialDocument& doc);
// The balance due also leaves out what credit notes took off the document ("credit_applied"), so
// paid, due and credited make up the grand total.
double documentBalanceDue(const FinancialDocument& doc);
// Credit notes' offsets on the document (metadata "credit_applied", never below 0).
double documentCreditApplied(const FinancialDocument& doc);
// The money actually received: a document settled partly or wholly by credit notes is "paid"
// without the money, so its "amount_paid" counts, not its total.
double documentMoneyReceived(const FinancialDocument& doc);

// The money a document brought in on the local day: a sale paid at the counter on the day it was
// made, and each payment on an invoice on the day it was received ("payments" of its metadata;
// without them, all it received on the day of its last payment, or of the invoice). An unpaid
// invoice, a draft, a void, a repayment, a top-up or a retainer brings nothing.
double documentMoneyReceivedOn(const FinancialDocument& doc, const QDate& day);

// The word the document list shows for a document's state, which its printed copy shows too: a
// converted quotation reads "Invoiced" and a converted order "Converted", never "Paid".
QString documentStatusWord(const FinancialDocument& doc);
// A quotation or a purchase order: a document whose settled state is its conversion, not a payment.
bool isConvertibleOffer(const QString& docType);

// The upper-case word that names a document type on lists and banners (LPO for "purchase_order");
// a key without a word of its own reads as typeKeyHeading gives it.
QString documentTypeBanner(const QString& docType);
// A type key as a heading: upper case, each underscore a space ("job_card" reads JOB CARD).
QString typeKeyHeading(const QString& docType);

// The types that record sales and their returns: receipts, invoices, debit notes and credit notes.
// Orders, goods received, quotations, pro-formas, delivery notes, vouchers and statements never are.
bool isSalesDocumentType(const QString& docType);

// A receipt that repays a customer's opening debt: money received against what was owed before,
// not a sale.
bool isDebtRepaymentReceipt(const FinancialDocument& doc);
// A receipt for money paid into a customer's prepayment wallet: owed to the customer until it is
// spent, so no sale.
bool isWalletTopUpReceipt(const FinancialDocument& doc);
// A credit note whose credit went into the customer's wallet: it offsets no debt, the wallet owes it.
bool isWalletCreditNote(const FinancialDocument& doc);
// A credit note refunded in money (it records a "refund_method") by the given method: the money
// paid back settled it, so it stands against that method's money account and owes the customer
// nothing. A method that names the customer's account ("Credit", "On Credit", "Deni", "Credit
// Account ...") keeps the credit on the account, as does a credit note without a refund method.
bool isMoneyRefundCreditNote(const FinancialDocument& doc, const QString& method);
// The same, with the method the credit note's "refund_method" records.
bool isMoneyRefundCreditNote(const FinancialDocument& doc);

} // namespace zuvenika

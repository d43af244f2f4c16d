// Customer debt, derived each time from the documents and the opening debt: the statement, the
// current debt, debt repayments (opening debt first, then the oldest unpaid documents) and the
// payment of one document.
#include "store/VaultCore.h"

#include "core/AppConstants.h"
#include "store/customers/Customer.h"
#include "store/customers/CustomerRows.h"
#include "store/documents/DocumentBalance.h"
#include "store/common/FieldContexts.h"
#include "store/documents/FinancialDocument.h"
#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/common/StatementGuard.h"
#include "store/ledger/StatementLine.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// Types that are never part of a customer's account.
bool outsideTheAccount(const QString& type)
{
    return type == QLatin1String("quote") || type == QLatin1String("proforma_invoice")
        || type == QLatin1String("purchase_order") || type == QLatin1String("delivery_note")
        || type == QLatin1String("grn");
}

// Drafts are not debt and void documents never count.
bool onTheAccount(const FinancialDocument& doc)
{
    return doc.status != QLatin1String("void") && doc.status != QLatin1String("draft")
        && !outsideTheAccount(doc.doc_type);
}

// The customer id a document's metadata names (empty when none).
QString documentCustomerId(const FinancialDocument& doc)
{
    return json::stringMember(json::parseObject(doc.metadata), QStringLiteral("customer_id")).value_or(QString());
}

// A document that carries a customer id belongs to that customer only; phone and name decide
// for documents without one.
bool belongsTo(const FinancialDocument& doc, const Customer& customer, bool trimIds)
{
    const QString docCustomer = documentCustomerId(doc);
    if (!docCustomer.trimmed().isEmpty())
        return trimIds ? docCustomer.trimmed() == customer.id.trimmed() : docCustomer == customer.id;
    const QString key = customerPhoneMatchKey(customer.phone);
    if (key.size() >= 7 && key == customerPhoneMatchKey(doc.customer_phone))
        return true;
    const QString name = customer.name.trimmed().toLower();
    return !name.isEmpty() && name == doc.customer_name.trimmed().toLower();
}

void oldestFirst(QList<FinancialDocument>& docs)
{
    std::stable_sort(docs.begin(), docs.end(),
                     [](const FinancialDocument& a, const FinancialDocument& b) { return a.created_at < b.created_at; });
}

// Credit held in the wallet is owed by the wallet, and a refund paid back in money settled its
// credit note: neither is set against the account.
bool settledOffTheAccount(const FinancialDocument& doc)
{
    return isWalletCreditNote(doc) || isMoneyRefundCreditNote(doc);
}

// What a document on the account does to what the customer owes: a credit note or a repayment
// takes its total off, a paid receipt leaves it, anything else adds what is still unpaid.
double owedChange(const FinancialDocument& doc)
{
    if (settledOffTheAccount(doc))
        return 0.0;
    if (doc.doc_type == QLatin1String("credit_note") || isDebtRepaymentReceipt(doc))
        return -doc.grand_total;
    if (doc.doc_type == QLatin1String("receipt"))
        return 0.0;
    // What a credit note offset stays owed here: the credit note itself takes it off, once.
    return doc.grand_total - documentMoneyReceived(doc);
}

// What a debt repayment paid of the opening debt: what it did not offset on invoices (a cleared
// cheque's receipt lists those under "invoices_repaid"; they are paid already).
double openingDebtPaidBy(const FinancialDocument& receipt)
{
    double onInvoices = 0.0;
    for (const QJsonValue& part : json::parseObject(receipt.metadata).value(QLatin1String("invoices_repaid")).toArray())
        onInvoices += part.toObject().value(QLatin1String("amount")).toDouble();
    return std::max(receipt.grand_total - onInvoices, 0.0);
}

// The debt after the opening debt and the customer's documents, oldest first (the order the
// statement adds them in, so both give the same figure to the last bit).
double debtAfter(const Customer& customer, QList<FinancialDocument>& docs)
{
    oldestFirst(docs);
    double running = std::max(customer.opening_debt, 0.0);
    for (const FinancialDocument& doc : std::as_const(docs))
        running += owedChange(doc);
    return std::max(running, 0.0);
}

} // namespace

QList<StatementLine> VaultCore::buildCustomerStatement(const QString& tenantId, const Customer& customer,
                                                       double* totalBilled, double* totalPaid, double* balanceDue) const
{
    const QString tenant = tenantOr(tenantId);
    QList<FinancialDocument> docs;
    for (const FinancialDocument& doc : getDocuments(tenant, QString())) {
        if (onTheAccount(doc) && !settledOffTheAccount(doc) && belongsTo(doc, customer, true))
            docs.append(doc);
    }
    oldestFirst(docs);

    QList<StatementLine> lines;
    double running = std::max(customer.opening_debt, 0.0);
    double billed = running;
    double paid = 0.0;
    if (customer.opening_debt > 0.005) {
        StatementLine open;
        open.date = QStringLiteral("Opening");
        open.reference = QStringLiteral("BAL-B/F");
        open.description = QStringLiteral("Brought-Forward Credit Balance (Opening Debt)");
        open.debit = customer.opening_debt;
        open.balance = running;
        open.kind = QStringLiteral("OPENING");
        lines.append(open);
    }
    for (const FinancialDocument& doc : std::as_const(docs)) {
        StatementLine line;
        line.date = doc.created_at.left(10);
        line.reference = doc.doc_number;
        if (doc.doc_type == QLatin1String("credit_note")) {
            line.description = QStringLiteral("Credit Note / Return Adjustment");
            line.credit = doc.grand_total;
            paid += doc.grand_total;
            line.kind = QStringLiteral("CREDIT");
        } else if (isDebtRepaymentReceipt(doc)) {
            line.description = QStringLiteral("Debt Repayment (%1)").arg(doc.payment_method);
            line.credit = doc.grand_total;
            paid += doc.grand_total;
            line.kind = QStringLiteral("PAID");
        } else if (doc.doc_type == QLatin1String("receipt")) {
            line.description = QStringLiteral("POS Cash/Mobile Sale (%1)").arg(doc.payment_method);
            line.debit = doc.grand_total;
            line.credit = doc.grand_total;
            billed += doc.grand_total;
            paid += doc.grand_total;
            line.kind = QStringLiteral("PAID");
        } else {
            const double docPaid = documentMoneyReceived(doc);
            const QString method = doc.payment_method.trimmed();
            line.description = method.compare(QLatin1String("Credit"), Qt::CaseInsensitive) == 0
                    || method.compare(QLatin1String("On Credit"), Qt::CaseInsensitive) == 0
                ? QStringLiteral("POS Credit ('Deni') Sale (%1 item(s))").arg(doc.line_items.size())
                : QStringLiteral("Invoice (%1)").arg(doc.status.toUpper());
            line.debit = doc.grand_total;
            line.credit = docPaid;
            billed += doc.grand_total;
            paid += docPaid;
            line.kind = doc.status.toUpper();
        }
        running += owedChange(doc);
        // An overpayment carries forward to later lines but is never shown as a negative balance.
        line.balance = std::max(running, 0.0);
        lines.append(line);
    }
    if (totalBilled)
        *totalBilled = billed;
    if (totalPaid)
        *totalPaid = paid;
    if (balanceDue)
        *balanceDue = std::max(running, 0.0);
    return lines;
}

double VaultCore::computeCustomerDebtBalance(const QString& tenantId, const Customer& customer) const
{
    return computeCustomerDebtBalances(tenantId, {customer}).front();
}

std::vector<double> VaultCore::computeCustomerDebtBalances(const QString& tenantId,
                                                           const QList<Customer>& customers) const
{
    // Each document is read once and handed to the customers it belongs to, found through maps of
    // their ids, phone keys and names (belongsTo's rules): the cost grows with documents plus
    // customers, not with both multiplied. Only the fields the account needs are read, and a
    // document's name and phone are decrypted only when it names no customer id.
    QHash<QString, QList<int>> byId, byPhone, byName;
    for (int i = 0; i < customers.size(); ++i) {
        const Customer& c = customers.at(i);
        byId[c.id.trimmed()].append(i);
        const QString key = customerPhoneMatchKey(c.phone);
        if (key.size() >= 7)
            byPhone[key].append(i);
        const QString name = c.name.trimmed().toLower();
        if (!name.isEmpty())
            byName[name].append(i);
    }
    std::vector<QList<FinancialDocument>> docsOf(size_t(customers.size()));
    {
        QMutexLocker lock(&mutex);
        if (db) {
            // Newest first, as getDocuments reads them; debtAfter puts each customer's oldest first.
            StatementGuard q(db, "SELECT id, doc_type, status, grand_total, metadata_enc, customer_name_enc, "
                                 "customer_phone_enc, created_at FROM documents WHERE tenant_id = ? "
                                 "ORDER BY created_at DESC;");
            q.bind(1, tenantOr(tenantId));
            QList<int> owners;
            while (q.next()) {
                FinancialDocument doc;
                doc.id = q.text(0);
                doc.doc_type = q.text(1);
                doc.status = q.text(2);
                if (!onTheAccount(doc))
                    continue;
                doc.grand_total = q.real(3);
                doc.metadata = dec(kDoc, doc.id, q.text(4));
                doc.created_at = q.text(7);
                if (settledOffTheAccount(doc))
                    continue;
                const QString docCustomer = documentCustomerId(doc).trimmed();
                if (!docCustomer.isEmpty()) {
                    owners = byId.value(docCustomer);
                } else {
                    owners = byPhone.value(customerPhoneMatchKey(dec(kDoc, doc.id, q.text(6))));
                    for (int i : byName.value(dec(kDoc, doc.id, q.text(5)).trimmed().toLower())) {
                        if (!owners.contains(i))
                            owners.append(i);
                    }
                }
                for (int i : std::as_const(owners))
                    docsOf[size_t(i)].append(doc);
            }
        }
    }
    std::vector<double> debts;
    debts.reserve(docsOf.size());
    for (int i = 0; i < customers.size(); ++i)
        debts.push_back(debtAfter(customers.at(i), docsOf[size_t(i)]));
    return debts;
}

bool VaultCore::recordCustomerDebtPayment(const QString& tenantId, const QString& customerId, double amount,
                                          const QString& paymentMethod, const QString& reference, double* unapplied)
{
    if (unapplied)
        *unapplied = std::max(amount, 0.0);
    if (!(amount > 0.005))
        return false;
    const QString tenant = tenantOr(tenantId);
    Customer customer;
    if (!findCustomerById(tenant, customerId, &customer))
        return false;
    bool rateOk = false;
    double rate = getSecret(QStringLiteral("loyalty_spend_per_point"), QStringLiteral("100")).toDouble(&rateOk);
    if (!rateOk || rate < 1.0)
        rate = 1.0;

    double applied = 0.0;
    double remaining = amount;
    // One transaction: the receipt, the document payments and the customer's points commit together.
    const bool committed = writeTransaction([&] {
        const QList<FinancialDocument> docs = getDocuments(tenant, QString());
        double repaid = 0.0;
        for (const FinancialDocument& doc : docs) {
            if (doc.status != QLatin1String("void") && isDebtRepaymentReceipt(doc) && belongsTo(doc, customer, false))
                repaid += openingDebtPaidBy(doc);
        }
        const double openingLeft = std::max(customer.opening_debt - repaid, 0.0);
        if (remaining > 0.005 && openingLeft > 0.005) {
            const double part = std::min(remaining, openingLeft);
            FinancialDocument receipt;
            receipt.id = newUuid();
            receipt.local_uuid = receipt.id;
            receipt.tenant_id = tenant;
            receipt.doc_type = QStringLiteral("receipt");
            receipt.status = QStringLiteral("paid");
            receipt.doc_number = nextDocumentNumber(tenant, QStringLiteral("receipt"));
            receipt.currency = tenantConfig().base_currency;
            if (receipt.currency.isEmpty())
                receipt.currency = AppConstants::defaultCurrency();
            receipt.subtotal = part;
            receipt.grand_total = part;
            receipt.customer_name = customer.name;
            receipt.customer_phone = customer.phone;
            receipt.customer_email = customer.email;
            receipt.payment_method = paymentMethod.isEmpty() ? QStringLiteral("Cash") : paymentMethod;
            receipt.notes = QStringLiteral("Opening Debt ('Deni') Repayment");
            DocumentLineItem line;
            line.name = QStringLiteral("Customer Account Opening Debt Settlement");
            line.unit = QStringLiteral("pmt");
            line.quantity = 1;
            line.unit_price = part;
            line.tax_rate = 0;
            receipt.line_items = {line};
            receipt.metadata = json::compact(QJsonObject{{QStringLiteral("customer_id"), customer.id},
                                                         {QStringLiteral("is_debt_repayment"), true},
                                                         {QStringLiteral("payment_reference"), reference}});
            if (saveDocument(receipt, true)) {
                applied += part;
                remaining -= part;
            }
        }
        if (remaining > 0.005) {
            QList<FinancialDocument> owed;
            for (const FinancialDocument& doc : docs) {
                // Only what the statement bills can be paid off; a credit note is owed to the customer.
                if (onTheAccount(doc) && doc.doc_type != QLatin1String("credit_note")
                    && documentBalanceDue(doc) > 0.005 && belongsTo(doc, customer, false))
                    owed.append(doc);
            }
            oldestFirst(owed);
            for (const FinancialDocument& doc : std::as_const(owed)) {
                if (!(remaining > 0.005))
                    break;
                const double pay = std::min(remaining, documentBalanceDue(doc));
                if (recordInvoicePayment(tenant, doc.id, pay, paymentMethod, reference)) {
                    applied += pay;
                    remaining -= pay;
                }
            }
        }
        customer.loyalty_points += int(std::floor(applied / rate));
        return upsertCustomer(customer, true);
    });
    if (!committed)
        return false;
    if (unapplied)
        *unapplied = std::max(amount - applied, 0.0);
    return applied > 0.005;
}

bool VaultCore::recordInvoicePayment(const QString& tenantId, const QString& documentRef, double amount,
                                     const QString& paymentMethod, const QString& reference, const QString& payerPhone,
                                     QString* error)
{
    if (!(amount > 0.0))
        return failWith(error, QStringLiteral("The amount must be above 0; nothing was recorded."));
    const QString tenant = tenantOr(tenantId);
    FinancialDocument doc;
    if (!findDocument(tenant, documentRef, &doc))
        return failWith(error, QStringLiteral("The document was not found; nothing was recorded."));
    if (doc.status == QLatin1String("void"))
        return failWith(error, QStringLiteral("The document %1 is void; nothing was recorded.").arg(doc.doc_number));
    // What credit notes offset is settled already: money is taken only up to what is still owed.
    const double credited = documentCreditApplied(doc);
    const double newPaid = std::min(documentAmountPaid(doc) + amount, std::max(doc.grand_total - credited, 0.0));
    QJsonObject meta = json::parseObject(doc.metadata);
    const double before = documentAmountPaid(doc);
    const QString at = nowIsoUtc();
    // Each payment is kept with its own method, so each lands on its own money account; what was
    // paid before payments were listed stays with the method the document carried then.
    QJsonArray payments = meta.value(QLatin1String("payments")).toArray();
    if (!meta.value(QLatin1String("payments")).isArray() && before > 0.001) {
        const QString earlier = json::anyToText(meta.value(QLatin1String("last_payment_at")));
        payments.append(QJsonObject{{QStringLiteral("method"), doc.payment_method},
                                    {QStringLiteral("amount"), before},
                                    {QStringLiteral("at"), earlier.isEmpty() ? doc.created_at : earlier}});
    }
    if (newPaid - before > 0.0) {
        QJsonObject payment{{QStringLiteral("method"), paymentMethod.trimmed().isEmpty() ? doc.payment_method
                                                                                       : paymentMethod.trimmed()},
                            {QStringLiteral("amount"), newPaid - before},
                            {QStringLiteral("at"), at}};
        if (!reference.trimmed().isEmpty())
            payment.insert(QStringLiteral("reference"), reference.trimmed());
        payments.append(payment);
    }
    meta.insert(QStringLiteral("payments"), payments);
    meta.insert(QStringLiteral("amount_paid"), newPaid);
    meta.insert(QStringLiteral("last_payment_at"), at);
    if (!reference.trimmed().isEmpty())
        meta.insert(QStringLiteral("payment_reference"), reference.trimmed());
    doc.metadata = json::compact(meta);
    if (!paymentMethod.trimmed().isEmpty())
        doc.payment_method = paymentMethod.trimmed();
    // The payer's number goes with the payment in the one save, or not at all.
    if (!payerPhone.trimmed().isEmpty())
        doc.customer_phone = payerPhone.trimmed();
    doc.status = newPaid + credited + 0.01 >= doc.grand_total ? QStringLiteral("paid") : QStringLiteral("partial");
    return saveDocument(doc, true, error);
}

} // namespace zuvenika

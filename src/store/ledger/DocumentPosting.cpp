#include "store/ledger/DocumentPosting.h"

#include "store/common/JsonFields.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"

#include <QStringList>

#include <algorithm>

namespace zuvenika {

namespace {

// Documents that are not (or not yet) a sale, a payment or a credit.
bool outsideTheBooks(const FinancialDocument& doc)
{
    static const QStringList kNotPosted = {
        QStringLiteral("quote"),         QStringLiteral("delivery_note"),       QStringLiteral("purchase_order"),
        QStringLiteral("proforma_invoice"), QStringLiteral("financial_statement"), QStringLiteral("grn")};
    if (doc.status == QLatin1String("void") || doc.status == QLatin1String("draft") || kNotPosted.contains(doc.doc_type))
        return true;
    // Revenue spread over a schedule is posted by that schedule, not by the document.
    return !doc.metadata.isEmpty()
        && !json::stringMember(json::parseObject(doc.metadata), QStringLiteral("deferred_schedule_id"))
                .value_or(QString())
                .isEmpty();
}

double& moneyIn(DocumentPosting& p, const QString& paymentMethod)
{
    const QString m = paymentMethod.trimmed().toLower();
    if (m.contains(QLatin1String("mpesa")) || m.contains(QLatin1String("m-pesa")) || m.contains(QLatin1String("mobile")))
        return p.mobile;
    for (const char* word : {"bank", "card", "cheque", "check", "eft"}) {
        if (m.contains(QLatin1String(word)))
            return p.bank;
    }
    return p.cash;
}

} // namespace

DocumentPosting DocumentPosting::of(const FinancialDocument& doc)
{
    DocumentPosting p;
    if (outsideTheBooks(doc))
        return p;
    const double net = doc.grand_total - doc.tax_total;
    if (doc.doc_type == QLatin1String("credit_note")) {
        p.sales = -net;
        p.salesTax = -doc.tax_total;
        // A credit put into the wallet is owed to the customer there, not taken off receivables; a
        // refund paid out in money leaves the money account it was paid from.
        if (isWalletCreditNote(doc))
            p.unearned = doc.grand_total;
        else if (isMoneyRefundCreditNote(doc, doc.payment_method))
            moneyIn(p, doc.payment_method) = -doc.grand_total;
        else
            p.receivables = -doc.grand_total;
    } else if (isDebtRepaymentReceipt(doc)) {
        // Money in against an opening debt: the receivable falls, nothing is sold.
        moneyIn(p, doc.payment_method) = doc.grand_total;
        p.receivables = -doc.grand_total;
    } else if (isWalletTopUpReceipt(doc)) {
        // A prepayment is owed to the customer until it is spent: money in, nothing sold yet.
        moneyIn(p, doc.payment_method) = doc.grand_total;
        p.unearned = doc.grand_total;
    } else if ((doc.status == QLatin1String("paid") && documentCreditApplied(doc) <= 0.0)
               || doc.doc_type == QLatin1String("receipt")) {
        // A sale paid from the wallet spends the prepayment instead of bringing money in.
        if (doc.payment_method.compare(QLatin1String("Wallet"), Qt::CaseInsensitive) == 0)
            p.unearned = -doc.grand_total;
        else
            moneyIn(p, doc.payment_method) = doc.grand_total;
        p.sales = net;
        p.salesTax = doc.tax_total;
    } else if (doc.doc_type == QLatin1String("invoice") || doc.doc_type == QLatin1String("debit_note")) {
        // Only the money received; what credit notes offset stays receivable until their own posting.
        const double paid = documentMoneyReceived(doc);
        if (paid > 0.001)
            moneyIn(p, doc.payment_method) = paid;
        const double rest = std::max(doc.grand_total - paid, 0.0);
        if (rest > 0.001)
            p.receivables = rest;
        p.sales = net;
        p.salesTax = doc.tax_total;
    }
    return p;
}

bool DocumentPosting::isZero() const
{
    return cash == 0 && bank == 0 && mobile == 0 && receivables == 0 && sales == 0 && salesTax == 0 && unearned == 0;
}

} // namespace zuvenika

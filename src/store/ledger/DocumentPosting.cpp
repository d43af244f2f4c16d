#include "store/ledger/DocumentPosting.h"

#include "store/common/JsonFields.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/BooksCurrency.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// Documents that are not (or not yet) a sale, a payment or a credit: orders, quotations and
// goods received are purchases or offers, a voucher is money paid out.
bool outsideTheBooks(const FinancialDocument& doc, const QJsonObject& meta)
{
    static const QStringList kNotPosted = {
        QStringLiteral("quote"),           QStringLiteral("delivery_note"),       QStringLiteral("purchase_order"),
        QStringLiteral("proforma_invoice"), QStringLiteral("financial_statement"), QStringLiteral("grn"),
        QStringLiteral("payment_voucher")};
    if (doc.status == QLatin1String("void") || doc.status == QLatin1String("draft") || kNotPosted.contains(doc.doc_type))
        return true;
    // Revenue spread over a schedule is posted by that schedule, not by the document.
    return !json::stringMember(meta, QStringLiteral("deferred_schedule_id")).value_or(QString()).isEmpty();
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

bool isWalletMethod(const QString& method)
{
    return method.trimmed().compare(QLatin1String("Wallet"), Qt::CaseInsensitive) == 0;
}

// A deposit held for the payer, applied to what they owe: no money comes in.
bool isDepositMethod(const QString& method)
{
    return method.trimmed().compare(QLatin1String("Deposit"), Qt::CaseInsensitive) == 0;
}

// Money received by one method: a wallet spends the prepayment, a deposit the money held for the
// payer, instead of bringing money in.
void receive(DocumentPosting& p, const QString& method, double amount)
{
    if (isWalletMethod(method) || isDepositMethod(method))
        p.unearned -= amount;
    else
        moneyIn(p, method) += amount;
}

// Each leg of the list to its own method's account, up to the amount; what the legs do not cover
// to the fallback method. Legs are objects with "method" and "amount".
void receiveByLegs(DocumentPosting& p, const QJsonArray& legs, double amount, const QString& fallbackMethod)
{
    double left = amount;
    for (const QJsonValue& element : legs) {
        if (left <= 0.001)
            break;
        const QJsonObject leg = element.toObject();
        const double part = std::min(leg.value(QLatin1String("amount")).toDouble(0), left);
        if (!(part > 0.001))
            continue;
        const QString method = leg.value(QLatin1String("method")).toString();
        receive(p, method.trimmed().isEmpty() ? fallbackMethod : method, part);
        left -= part;
    }
    if (left > 0.001)
        receive(p, fallbackMethod, left);
}

bool isRestockedReturn(const FinancialDocument& doc, const QJsonObject& meta)
{
    if (doc.doc_type != QLatin1String("credit_note"))
        return false;
    if (json::boolMember(meta, QStringLiteral("restocked")).value_or(false))
        return true;
    // The counter's returns, from before they said so: raised against a sale with a refund method.
    return !json::anyToText(meta.value(QLatin1String("original_doc_id"))).isEmpty()
        && meta.contains(QLatin1String("refund_method"));
}

QJsonObject metadataOf(const FinancialDocument& doc)
{
    return doc.metadata.isEmpty() ? QJsonObject() : json::parseObject(doc.metadata);
}

// A deposit amount the metadata names (held for the payer, or held earlier and applied), at least 0.
double depositPart(const QJsonObject& meta, const char* key)
{
    return std::max(meta.value(QLatin1String(key)).toDouble(0), 0.0);
}

// The share of the sales that a service document credits to service revenue: all of it but its
// lines of catalogue items, which are goods.
double serviceShare(const FinancialDocument& doc, const QJsonObject& meta, double sales)
{
    if (meta.value(QLatin1String(DocumentPosting::kRevenueKey)).toString() != QLatin1String(DocumentPosting::kServiceRevenue))
        return 0;
    double goods = 0;
    for (const DocumentLineItem& line : doc.line_items)
        if (!line.item_id.isEmpty())
            goods += line.net();
    const double sign = sales < 0 ? -1 : 1;
    const double share = std::abs(sales) - goods;
    return share > 0.000001 ? sign * share : 0;
}

// The posting, and (when asked) which way the document's goods moved: +1 sold, -1 put back on the
// shelf by a return, 0 neither.
DocumentPosting postingOf(const FinancialDocument& doc, const QJsonObject& meta, int* costDirection)
{
    DocumentPosting p;
    int direction = 0;
    if (outsideTheBooks(doc, meta)) {
        if (costDirection)
            *costDirection = 0;
        return p;
    }
    const double net = doc.grand_total - doc.tax_total;
    const bool invoiceLike = doc.doc_type == QLatin1String("invoice") || doc.doc_type == QLatin1String("debit_note");
    const QJsonValue payments = meta.value(QLatin1String("payments"));
    if (doc.doc_type == QLatin1String("credit_note")) {
        // A deposit paid back was never revenue: it leaves what is owed to the payer.
        const double held = std::min(depositPart(meta, DocumentPosting::kDepositHeldKey), std::max(net, 0.0));
        p.sales = -(net - held);
        p.unearned = -held;
        p.salesTax = -doc.tax_total;
        // A credit put into the wallet is owed to the customer there, not taken off receivables; a
        // refund paid out in money leaves the money account it was paid from.
        if (isWalletCreditNote(doc))
            p.unearned += doc.grand_total;
        else if (isMoneyRefundCreditNote(doc, doc.payment_method))
            moneyIn(p, doc.payment_method) = -doc.grand_total;
        else
            p.receivables = -doc.grand_total;
        direction = isRestockedReturn(doc, meta) ? -1 : 0;
    } else if (isDebtRepaymentReceipt(doc)) {
        // Money in against an opening debt: the receivable falls, nothing is sold.
        moneyIn(p, doc.payment_method) = doc.grand_total;
        p.receivables = -doc.grand_total;
    } else if (isWalletTopUpReceipt(doc)) {
        // A prepayment is owed to the customer until it is spent: money in, nothing sold yet.
        moneyIn(p, doc.payment_method) = doc.grand_total;
        p.unearned = doc.grand_total;
    } else if ((doc.status == QLatin1String("paid") && documentCreditApplied(doc) <= 0.0
                && !(invoiceLike && payments.isArray()))
               || doc.doc_type == QLatin1String("receipt")) {
        // A split payment puts each part on its own method's account. A deposit taken is owed to
        // the payer, not earned; one held earlier and applied here is earned now.
        receiveByLegs(p, meta.value(QLatin1String("split_tenders")).toArray(), doc.grand_total, doc.payment_method);
        const double held = std::min(depositPart(meta, DocumentPosting::kDepositHeldKey), std::max(net, 0.0));
        const double applied = depositPart(meta, DocumentPosting::kDepositAppliedKey);
        p.unearned += held - applied;
        p.sales = net - held + applied;
        p.salesTax = doc.tax_total;
        direction = 1;
    } else if (invoiceLike) {
        // Only the money received, each payment to its own method's account; what credit notes
        // offset stays receivable until their own posting.
        const double paid = documentMoneyReceived(doc);
        if (paid > 0.001)
            receiveByLegs(p,
                          payments.isArray() ? payments.toArray()
                                             : meta.value(QLatin1String("split_tenders")).toArray(),
                          paid, doc.payment_method);
        const double rest = std::max(doc.grand_total - paid, 0.0);
        if (rest > 0.001)
            p.receivables = rest;
        p.sales = net;
        p.salesTax = doc.tax_total;
        direction = 1;
    }
    p.services = serviceShare(doc, meta, p.sales);
    if (direction != 0)
        for (const DocumentLineItem& line : doc.line_items)
            if (line.unit_cost)
                p.costOfSales += direction * line.quantity * *line.unit_cost;
    if (costDirection)
        *costDirection = direction;
    return p;
}

} // namespace

void DocumentPosting::forEachUncostedLine(const FinancialDocument& doc, int costDirection,
                                          const std::function<void(const QString&, double)>& take)
{
    if (costDirection == 0)
        return;
    for (const DocumentLineItem& line : doc.line_items)
        if (!line.unit_cost && !line.item_id.isEmpty())
            take(line.item_id, costDirection * line.quantity);
}

DocumentPosting DocumentPosting::of(const FinancialDocument& doc, int* costDirection)
{
    const QJsonObject meta = metadataOf(doc);
    DocumentPosting p = postingOf(doc, meta, costDirection);
    const double rate = BooksCurrency::storedRate(meta);
    if (rate > 0) {
        // Every money figure at the rate; the cost of goods is the shop's cost already.
        for (double* figure : {&p.cash, &p.bank, &p.mobile, &p.receivables, &p.sales, &p.services, &p.salesTax,
                               &p.unearned})
            *figure = BooksCurrency::toBooks(*figure, rate);
        p.rated = true;
    }
    return p;
}

DocumentPosting DocumentPosting::received(const QString& paymentMethod, double amount)
{
    DocumentPosting p;
    receive(p, paymentMethod, amount);
    return p;
}

bool DocumentPosting::isZero() const
{
    return cash == 0 && bank == 0 && mobile == 0 && receivables == 0 && sales == 0 && salesTax == 0 && unearned == 0
        && costOfSales == 0 && services == 0;
}

} // namespace zuvenika

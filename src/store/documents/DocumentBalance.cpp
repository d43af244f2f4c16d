/*
 * Works out what a document has been paid, what it still owes and how it is labelled, from its
 * type, status, total and metadata JSON alone. Nothing is stored or changed, so each call parses
 * the metadata afresh. Two figures must be kept apart: the amount paid, which treats a settled
 * document as paid in full, and the money received, which leaves out what credit notes covered.
 * The credit note tests at the end tell refunds made in money or to the wallet from those left on
 * the customer's account.
 */
#include "store/documents/DocumentBalance.h"

#include "store/documents/FinancialDocument.h"
#include "store/common/JsonFields.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>

#include <optional>

#include <algorithm>

namespace zuvenika {

// Status and type decide first; the metadata's "amount_paid" counts only for documents they leave
// open.
double documentAmountPaid(const FinancialDocument& doc)
{
    if (doc.status == QLatin1String("paid") || doc.doc_type == QLatin1String("receipt"))
        return doc.grand_total;
    if (doc.status == QLatin1String("void") || doc.doc_type == QLatin1String("quote")
        || doc.doc_type == QLatin1String("delivery_note") || doc.metadata.isEmpty())
        return 0.0;
    const QJsonObject meta = json::parseObject(doc.metadata);
    const auto it = meta.constFind(QLatin1String("amount_paid"));
    if (it == meta.constEnd())
        return 0.0;
    // A value that is not a number reads as 0, and the result is kept between 0 and the total:
    // 1500 recorded on a total of 1000 gives 1000.
    const double v = it->toDouble(0.0);
    return v < 0.0 ? 0.0 : std::min(v, doc.grand_total);
}

double documentBalanceDue(const FinancialDocument& doc)
{
    if (doc.status == QLatin1String("paid") || doc.status == QLatin1String("void")
        || doc.status == QLatin1String("draft") || doc.doc_type == QLatin1String("receipt")
        || doc.doc_type == QLatin1String("quote") || doc.doc_type == QLatin1String("delivery_note"))
        return 0.0;
    // A total of 1000 with 300 paid and 200 credited leaves 500. With 900 paid and 200 credited
    // the sum would be -100, so it stops at 0.
    return std::max(doc.grand_total - documentAmountPaid(doc) - documentCreditApplied(doc), 0.0);
}

// Negative values read as 0, but there is no upper limit: callers that subtract this from a total
// must floor the result themselves.
double documentCreditApplied(const FinancialDocument& doc)
{
    if (doc.metadata.isEmpty())
        return 0.0;
    return std::max(json::parseObject(doc.metadata).value(QLatin1String("credit_applied")).toDouble(0.0), 0.0);
}

// Differs from documentAmountPaid once a credit note has covered part. An invoice of 1000 marked
// "paid" with 200 credited and 800 in "amount_paid" gives 800 here and 1000 there. The customer's
// debt relies on the 800, because the credit note takes off the other 200 itself.
double documentMoneyReceived(const FinancialDocument& doc)
{
    if (documentCreditApplied(doc) <= 0.0 || doc.doc_type == QLatin1String("receipt"))
        return documentAmountPaid(doc);
    const double v = json::parseObject(doc.metadata).value(QLatin1String("amount_paid")).toDouble(0.0);
    // std::clamp requires its lower bound not to exceed the upper, hence the floor of 0 on the
    // total.
    return std::clamp(v, 0.0, std::max(doc.grand_total, 0.0));
}

namespace {

// The day is the local one: 22:30 UTC falls on the next day at UTC+3. Unreadable text gives a null
// date, which equals no valid day.
QDate localDayOf(const QString& iso)
{
    const QDateTime at = QDateTime::fromString(iso, Qt::ISODateWithMs);
    return at.isValid() ? at.toLocalTime().date() : QDate();
}

} // namespace

double documentMoneyReceivedOn(const FinancialDocument& doc, const QDate& day)
{
    if (doc.status == QLatin1String("draft") || doc.status == QLatin1String("void"))
        return 0.0;
    const QJsonObject meta = doc.metadata.isEmpty() ? QJsonObject() : json::parseObject(doc.metadata);
    if (doc.doc_type == QLatin1String("receipt")) {
        // These receipts count as 0 here, although documentAmountPaid gives their full total.
        if (json::boolMember(meta, QStringLiteral("is_debt_repayment")).value_or(false)
            || json::boolMember(meta, QStringLiteral("is_wallet_topup")).value_or(false)
            || !json::anyToText(meta.value(QLatin1String("deferred_schedule_id"))).isEmpty())
            return 0.0;
        return localDayOf(doc.created_at) == day ? doc.grand_total : 0.0;
    }
    if (doc.doc_type != QLatin1String("invoice"))
        return 0.0;
    const QJsonValue payments = meta.value(QLatin1String("payments"));
    // Once a list exists it alone decides, even when empty. With 300 paid on Monday and 200 on
    // Tuesday, asking for Tuesday gives 200.
    if (payments.isArray()) {
        double sum = 0;
        for (const QJsonValue& p : payments.toArray()) {
            const QJsonObject payment = p.toObject();
            if (localDayOf(payment.value(QLatin1String("at")).toString()) == day)
                sum += std::max(payment.value(QLatin1String("amount")).toDouble(0), 0.0);
        }
        return sum;
    }
    // Without a list the split over days is unknown, so all money received lands on the day of the
    // last payment, or of creation when none is recorded.
    const QString last = json::anyToText(meta.value(QLatin1String("last_payment_at")));
    return localDayOf(last.isEmpty() ? doc.created_at : last) == day ? documentMoneyReceived(doc) : 0.0;
}

bool isConvertibleOffer(const QString& docType)
{
    return docType == QLatin1String("quote") || docType == QLatin1String("purchase_order");
}

// Type is looked at before status, so a paid quote reads "Invoiced" and a paid purchase order
// "Converted", never "Paid".
QString documentStatusWord(const FinancialDocument& d)
{
    const bool settled = d.status == QLatin1String("paid") || d.doc_type == QLatin1String("financial_statement");
    if (d.doc_type == QLatin1String("financial_statement"))
        return QStringLiteral("Balanced");
    if (d.doc_type == QLatin1String("purchase_order"))
        return settled ? QStringLiteral("Converted") : QStringLiteral("Issued LPO");
    if (d.doc_type == QLatin1String("quote"))
        return settled ? QStringLiteral("Invoiced") : QStringLiteral("Open Quote");
    if (settled)
        return QStringLiteral("Paid");
    if (d.status == QLatin1String("partial"))
        return QStringLiteral("Part Paid");
    if (d.status == QLatin1String("void"))
        return QStringLiteral("Cancelled");
    return QStringLiteral("Unpaid");
}

QString documentTypeBanner(const QString& docType)
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("invoice"), QStringLiteral("INVOICE")},
        {QStringLiteral("proforma_invoice"), QStringLiteral("PROFORMA")},
        {QStringLiteral("receipt"), QStringLiteral("RECEIPT")},
        {QStringLiteral("payment_voucher"), QStringLiteral("VOUCHER")},
        {QStringLiteral("purchase_order"), QStringLiteral("LPO")},
        {QStringLiteral("quote"), QStringLiteral("QUOTATION")},
        {QStringLiteral("delivery_note"), QStringLiteral("DELIVERY")},
        {QStringLiteral("grn"), QStringLiteral("GRN")},
        {QStringLiteral("credit_note"), QStringLiteral("CREDIT")},
        {QStringLiteral("debit_note"), QStringLiteral("DEBIT")},
        {QStringLiteral("financial_statement"), QStringLiteral("STATEMENT")},
    };
    const auto it = words.constFind(docType);
    // A type missing from the table still gets a heading: "stock_take" would show as "STOCK TAKE".
    return it != words.constEnd() ? *it : typeKeyHeading(docType);
}

QString typeKeyHeading(const QString& docType)
{
    return docType.toUpper().replace(QLatin1Char('_'), QLatin1Char(' '));
}

bool isSalesDocumentType(const QString& docType)
{
    return docType == QLatin1String("receipt") || docType == QLatin1String("invoice")
        || docType == QLatin1String("debit_note") || docType == QLatin1String("credit_note");
}

bool isDebtRepaymentReceipt(const FinancialDocument& doc)
{
    return doc.doc_type == QLatin1String("receipt")
        && json::boolMember(json::parseObject(doc.metadata), QStringLiteral("is_debt_repayment")).value_or(false);
}

bool isWalletTopUpReceipt(const FinancialDocument& doc)
{
    return doc.doc_type == QLatin1String("receipt")
        && json::boolMember(json::parseObject(doc.metadata), QStringLiteral("is_wallet_topup")).value_or(false);
}

// The mode is compared exactly, so a note with no mode or a differently cased one does not count
// as wallet credit.
bool isWalletCreditNote(const FinancialDocument& doc)
{
    return doc.doc_type == QLatin1String("credit_note")
        && json::stringMember(json::parseObject(doc.metadata), QStringLiteral("settlement_mode")).value_or(QString())
        == QLatin1String("credit_wallet");
}

namespace {

std::optional<QString> recordedRefundMethod(const FinancialDocument& doc)
{
    if (doc.doc_type != QLatin1String("credit_note") || doc.metadata.isEmpty())
        return std::nullopt;
    return json::stringMember(json::parseObject(doc.metadata), QStringLiteral("refund_method"));
}

// "deni" and "credit account" match anywhere in the text, but plain "credit" must be the whole of
// it, so "Credit Card" is not taken for the account.
bool namesTheCustomersAccount(const QString& method)
{
    const QString m = method.trimmed().toLower();
    return m.contains(QLatin1String("deni")) || m.contains(QLatin1String("credit account"))
        || m == QLatin1String("credit") || m == QLatin1String("on credit");
}

} // namespace

// The method passed in is judged instead of the recorded one, yet the note must still have one
// recorded: without it the answer is false.
bool isMoneyRefundCreditNote(const FinancialDocument& doc, const QString& method)
{
    return recordedRefundMethod(doc).has_value() && !namesTheCustomersAccount(method);
}

// A note with no recorded refund method is not a money refund, so it still lowers the customer's
// debt unless it went to the wallet.
bool isMoneyRefundCreditNote(const FinancialDocument& doc)
{
    const std::optional<QString> method = recordedRefundMethod(doc);
    return method.has_value() && !namesTheCustomersAccount(*method);
}

} // namespace zuvenika

/*
 * Decides which financial documents count as sales, settled sales or cash refunds, and when
 * invoice money came in. The functions keep no state: the caller parses the metadata once with
 * metadataOf() and passes the same object to the rest. isSettledSale() narrows isSale(), which in
 * turn excludes what isMoneyOnAccount() recognises.
 */
#include "services/reports/ReportSaleRules.h"

#include "store/common/JsonFields.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zuvenika {

bool ReportSaleRules::isMoneyOnAccount(const FinancialDocument& doc, const QJsonObject& metadata)
{
    // The metadata is read once by the caller: these are the store's own repayment and top-up
    // tests on the object already parsed.
    if (doc.doc_type == QLatin1String("receipt")
        && (json::boolMember(metadata, QStringLiteral("is_debt_repayment")).value_or(false)
            || json::boolMember(metadata, QStringLiteral("is_wallet_topup")).value_or(false)))
        return true;
    // Unlike the two flags above, a deferred schedule id counts on a document of any type.
    return !json::anyToText(metadata.value(QLatin1String("deferred_schedule_id"))).isEmpty();
}

bool ReportSaleRules::isSale(const FinancialDocument& doc, const QJsonObject& metadata)
{
    if (doc.doc_type != QLatin1String("receipt") && doc.doc_type != QLatin1String("invoice"))
        return false;
    return doc.status != QLatin1String("void") && !isMoneyOnAccount(doc, metadata);
}

bool ReportSaleRules::isSettledSale(const FinancialDocument& doc, const QJsonObject& metadata)
{
    // A receipt counts as settled whatever its status, an invoice only once "paid"; isSale() then
    // drops void receipts.
    const bool settled = doc.doc_type == QLatin1String("receipt") || doc.status == QLatin1String("paid");
    return settled && isSale(doc, metadata);
}

bool ReportSaleRules::isCashRefund(const FinancialDocument& creditNote)
{
    // The method is compared trimmed and without case, so " Cash " matches and a blank method does
    // not.
    return creditNote.doc_type == QLatin1String("credit_note") && creditNote.status != QLatin1String("void")
        && isMoneyRefundCreditNote(creditNote, creditNote.payment_method)
        && creditNote.payment_method.trimmed().compare(QLatin1String("cash"), Qt::CaseInsensitive) == 0;
}

QList<ReportSaleRules::Payment> ReportSaleRules::invoicePayments(const FinancialDocument& doc,
                                                                 const QJsonObject& metadata)
{
    QList<Payment> out;
    const QDateTime made = QDateTime::fromString(doc.created_at.trimmed(), Qt::ISODateWithMs);
    // Missing payments, or a value that is not an array, read as an empty array and give an empty
    // list.
    for (const QJsonValue& element : metadata.value(QLatin1String("payments")).toArray()) {
        const QJsonObject leg = element.toObject();
        const double amount = leg.value(QLatin1String("amount")).toDouble(0);
        // An amount that is missing or not a JSON number reads as 0 and is skipped, as are
        // negative ones; 0.01 is kept.
        if (!(amount > 0.005))
            continue;
        const QDateTime at = QDateTime::fromString(leg.value(QLatin1String("at")).toString().trimmed(),
                                                   Qt::ISODateWithMs);
        // A leg without a readable time takes the document's creation time, which is itself
        // invalid if created_at cannot be parsed.
        out.append({.method = leg.value(QLatin1String("method")).toString(QStringLiteral("Cash")),
                    .amount = amount,
                    .at = at.isValid() ? at : made});
    }
    return out;
}

QDateTime ReportSaleRules::settledAt(const FinancialDocument& doc, const QJsonObject& metadata)
{
    // Any other status, even on a receipt, gives a null time, so callers must check isValid().
    if (doc.status != QLatin1String("paid"))
        return {};
    const QDateTime last = QDateTime::fromString(
        json::anyToText(metadata.value(QLatin1String("last_payment_at"))).trimmed(), Qt::ISODateWithMs);
    return last.isValid() ? last : QDateTime::fromString(doc.created_at.trimmed(), Qt::ISODateWithMs);
}

QJsonObject ReportSaleRules::metadataOf(const FinancialDocument& doc)
{
    // Empty metadata is not handed to the parser; it means no members.
    return doc.metadata.isEmpty() ? QJsonObject() : json::parseObject(doc.metadata);
}

} // namespace zuvenika

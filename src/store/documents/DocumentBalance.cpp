#include "store/documents/DocumentBalance.h"

#include "store/documents/FinancialDocument.h"
#include "store/common/JsonFields.h"

#include <QHash>

#include <optional>

#include <algorithm>

namespace zuvenika {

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
    const double v = it->toDouble(0.0);
    return v < 0.0 ? 0.0 : std::min(v, doc.grand_total);
}

double documentBalanceDue(const FinancialDocument& doc)
{
    if (doc.status == QLatin1String("paid") || doc.status == QLatin1String("void")
        || doc.status == QLatin1String("draft") || doc.doc_type == QLatin1String("receipt")
        || doc.doc_type == QLatin1String("quote") || doc.doc_type == QLatin1String("delivery_note"))
        return 0.0;
    return std::max(doc.grand_total - documentAmountPaid(doc) - documentCreditApplied(doc), 0.0);
}

double documentCreditApplied(const FinancialDocument& doc)
{
    if (doc.metadata.isEmpty())
        return 0.0;
    return std::max(json::parseObject(doc.metadata).value(QLatin1String("credit_applied")).toDouble(0.0), 0.0);
}

double documentMoneyReceived(const FinancialDocument& doc)
{
    if (documentCreditApplied(doc) <= 0.0 || doc.doc_type == QLatin1String("receipt"))
        return documentAmountPaid(doc);
    const double v = json::parseObject(doc.metadata).value(QLatin1String("amount_paid")).toDouble(0.0);
    return std::clamp(v, 0.0, std::max(doc.grand_total, 0.0));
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
    return it != words.constEnd() ? *it : typeKeyHeading(docType);
}

QString typeKeyHeading(const QString& docType)
{
    return docType.toUpper().replace(QLatin1Char('_'), QLatin1Char(' '));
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

bool namesTheCustomersAccount(const QString& method)
{
    const QString m = method.trimmed().toLower();
    return m.contains(QLatin1String("deni")) || m.contains(QLatin1String("credit account"))
        || m == QLatin1String("credit") || m == QLatin1String("on credit");
}

} // namespace

bool isMoneyRefundCreditNote(const FinancialDocument& doc, const QString& method)
{
    return recordedRefundMethod(doc).has_value() && !namesTheCustomersAccount(method);
}

bool isMoneyRefundCreditNote(const FinancialDocument& doc)
{
    const std::optional<QString> method = recordedRefundMethod(doc);
    return method.has_value() && !namesTheCustomersAccount(*method);
}

} // namespace zuvenika

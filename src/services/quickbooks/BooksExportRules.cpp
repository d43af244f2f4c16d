/*
 * Decides whether and as what a document goes into the books export, and supplies the account
 * names, amounts and dates written there. Amounts pass through whole cents on their way to text,
 * so the sign and the two decimals come from integer arithmetic.
 */
#include "services/quickbooks/BooksExportRules.h"

#include "store/common/JsonFields.h"
#include "store/documents/FinancialDocument.h"

#include <QDateTime>
#include <QJsonObject>

#include <cmath>

namespace zuvenika {

BooksExportRules::DocumentExport BooksExportRules::documentExport(const FinancialDocument& doc)
{
    // Status comes before type, so a void credit note is left out too.
    if (doc.status == QLatin1String("void") || doc.status == QLatin1String("draft"))
        return DocumentExport::Left;
    if (doc.doc_type == QLatin1String("credit_note"))
        return DocumentExport::Credit;
    if (doc.doc_type == QLatin1String("debit_note"))
        return DocumentExport::VendorCredit;
    if (doc.doc_type != QLatin1String("invoice") && doc.doc_type != QLatin1String("receipt"))
        return DocumentExport::Left;
    if (doc.metadata.isEmpty())
        return DocumentExport::Sale;
    const QJsonObject meta = json::parseObject(doc.metadata);
    // One of these marks is enough to keep an invoice or receipt out.
    const bool onAccount = json::boolMember(meta, QStringLiteral("is_debt_repayment")).value_or(false)
        || json::boolMember(meta, QStringLiteral("is_wallet_topup")).value_or(false)
        || !json::anyToText(meta.value(QLatin1String("deferred_schedule_id"))).isEmpty();
    return onAccount ? DocumentExport::Left : DocumentExport::Sale;
}

QString BooksExportRules::payablesAccount()
{
    return QStringLiteral("Accounts Payable (Suppliers)");
}

QString BooksExportRules::stockAccount()
{
    return QStringLiteral("Merchandise Inventory Asset");
}

qint64 BooksExportRules::cents(double amount)
{
    // Rounds instead of cutting: 19.99 * 100 is slightly below 1999 in binary, and a plain cast
    // would give 1998.
    return std::llround(amount * 100.0);
}

QString BooksExportRules::centsText(qint64 cents)
{
    // The sign is taken off first because -5 / 100 is 0 and would lose it; -5 gives "-0.05".
    const qint64 whole = cents < 0 ? -cents : cents;
    QString text = QString::number(whole / 100) + u'.' + QString::number(whole % 100).rightJustified(2, u'0');
    if (cents < 0)
        text.prepend(u'-');
    return text;
}

QString BooksExportRules::amount(double value)
{
    return centsText(cents(value));
}

QString BooksExportRules::localDate(const QString& isoTime, const QString& format)
{
    const QDateTime at = QDateTime::fromString(isoTime, Qt::ISODateWithMs);
    // A time that does not parse gives an empty text, not today's date.
    return at.isValid() ? at.toLocalTime().toString(format) : QString();
}

} // namespace zuvenika

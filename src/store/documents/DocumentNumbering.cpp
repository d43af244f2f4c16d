#include "store/documents/DocumentNumbering.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace zuvenika {

QString DocumentNumbering::prefixForType(const QString& docType)
{
    static const QHash<QString, QString> prefixes{
        {"invoice", "INV"},      {"receipt", "RCP"},     {"proforma_invoice", "PRF"}, {"payment_voucher", "PV"},
        {"quote", "QUO"},        {"credit_note", "CRN"}, {"debit_note", "DBN"},       {"purchase_order", "LPO"},
        {"delivery_note", "DLV"}, {"grn", "GRN"},        {"financial_statement", "FIN"},
    };
    return prefixes.value(docType, QStringLiteral("INV"));
}

QString DocumentNumbering::format(const QString& docType, const QDate& date, qint64 sequence)
{
    return QStringLiteral("%1-%2-%3")
        .arg(prefixForType(docType), date.toString(QStringLiteral("yyyyMM")))
        .arg(sequence, 4, 10, QChar(u'0'));
}

qint64 DocumentNumbering::sequenceOf(const QString& docType, const QString& docNumber)
{
    // Statements carry the prefix of their kind, all counted in the one series of the type.
    static const QStringList statementPrefixes{"FIN-", "TB-", "BS-", "PNL-", "AP-", "AR-", "VAT-"};
    QString prefix = prefixForType(docType) + u'-';
    if (docType == QLatin1String("financial_statement")) {
        const auto it = std::find_if(statementPrefixes.begin(), statementPrefixes.end(),
                                     [&](const QString& p) { return docNumber.startsWith(p); });
        if (it == statementPrefixes.end())
            return 0;
        prefix = *it;
    }
    if (!docNumber.startsWith(prefix))
        return 0;
    const QStringView rest = QStringView(docNumber).mid(prefix.size());
    // yyyyMM, '-', then the count in digits only
    if (rest.size() < 8 || rest[6] != u'-')
        return 0;
    for (int i = 0; i < 6; ++i)
        if (!rest[i].isDigit())
            return 0;
    const QStringView digits = rest.mid(7);
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return 0;
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

QString DocumentNumbering::counterKey(const QString& tenantId, const QString& docType)
{
    return QStringLiteral("document_number_counter:%1:%2").arg(docType, tenantId);
}

} // namespace zuvenika

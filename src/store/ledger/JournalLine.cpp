/*
 * Turns a journal line into a JSON object and back; both functions must use the same five keys, or
 * stored lines read back as empty text or 0.
 */
#include "store/ledger/JournalLine.h"

#include "store/common/JsonFields.h"

namespace zuvenika {

QJsonObject journalLineToJson(const JournalLine& line)
{
    return QJsonObject{{QStringLiteral("account_code"), line.account_code},
                       {QStringLiteral("account_name"), line.account_name},
                       {QStringLiteral("debit"), line.debit},
                       {QStringLiteral("credit"), line.credit},
                       {QStringLiteral("memo"), line.memo}};
}

JournalLine journalLineFromJson(const QJsonObject& obj)
{
    JournalLine line;
    // Trimmed here because the writer stores the code as given, and balances look accounts up by
    // exact code.
    line.account_code = json::stringMember(obj, QStringLiteral("account_code")).value_or(QString()).trimmed();
    line.account_name = json::stringMember(obj, QStringLiteral("account_name")).value_or(QString());
    // A number stored as text is not parsed: "12.5" reads as 0.
    line.debit = obj.value(QStringLiteral("debit")).toDouble(0.0);
    line.credit = obj.value(QStringLiteral("credit")).toDouble(0.0);
    line.memo = json::stringMember(obj, QStringLiteral("memo")).value_or(QString());
    return line;
}

} // namespace zuvenika

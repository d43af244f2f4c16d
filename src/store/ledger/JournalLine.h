#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One posting of a journal entry; stored inside the entry's encrypted lines array.
struct JournalLine
{
    QString account_code;
    QString account_name;
    double debit = 0.0;
    double credit = 0.0;
    QString memo;
};

QJsonObject journalLineToJson(const JournalLine& line);
// Missing or mistyped members read as empty text or 0.
JournalLine journalLineFromJson(const QJsonObject& obj);

} // namespace zuvenika

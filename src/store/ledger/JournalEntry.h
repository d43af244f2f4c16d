#pragma once

#include "store/ledger/JournalLine.h"

#include <QList>
#include <QString>

namespace zuvenika {

// A journal entry with its postings; memo and lines are stored encrypted.
struct JournalEntry
{
    QString id;
    QString tenant_id;
    QString entry_number;
    QString entry_date;
    QString memo;
    QString source = QStringLiteral("manual");
    QList<JournalLine> lines;
    double total_debit = 0.0;
    double total_credit = 0.0;
    bool is_reconciled = false;
    QString created_at;
};

} // namespace zuvenika

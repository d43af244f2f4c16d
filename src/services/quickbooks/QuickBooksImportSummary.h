#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// What a commit stored, kind by kind, and what it did not. A commit goes in whole or not at all:
// when errorText is not empty nothing was stored and every count is 0.
struct QuickBooksImportSummary
{
    int accountsImported = 0;
    int customersImported = 0;
    int vendorsImported = 0;
    int itemsImported = 0;
    int documentsImported = 0;
    int billsImported = 0;
    int journalEntriesImported = 0;
    // Documents, bills and journal entries the store held already (from an earlier import), left
    // as they are stored.
    int recordsAlreadyPresent = 0;
    // Records left out because the store would refuse them, one text each: kind, number or name,
    // and the reason.
    int recordsRefused = 0;
    QStringList refusalTexts;
    QString errorText;

    int recordsImported() const
    {
        return accountsImported + customersImported + vendorsImported + itemsImported + documentsImported
            + billsImported + journalEntriesImported;
    }
};

} // namespace zuvenika

#pragma once

#include "services/quickbooks/ImportTableChoice.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/Vendor.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// Everything one import read from its files, before anything reaches the store. A plain value:
// it holds no reference into the store, so it can be kept, copied and previewed freely. Readers
// only append, so the records of several files stand in file order and, within a file, in the
// order they were met; every record carries a new id of its own, and the tenant is set only when
// the batch is committed.
struct QuickBooksImportBatch
{
    QStringList sourceFiles;     // file names without their folder, in the order read
    QStringList detectedFormats; // format labels, each once, in the order first met
    QStringList warnings;        // one message per file that could not be read, and per row left out
    QList<LedgerAccount> ledgerAccounts;
    QList<Customer> customers;
    QList<Vendor> vendors;
    QList<InventoryItem> inventoryItems;
    QList<FinancialDocument> documents;
    QList<ExpenseBill> expenseBills;
    QList<JournalEntry> journalEntries;
    // The bank's whole transaction id (an OFX FITID) of each statement record that came with one,
    // by the record's id. Such a record is the same transaction as any other of its account with
    // that id; its reference carries the id too, so the stored record keeps it.
    QHash<QString, QString> bankIdRecords;
    // The currency of each record read from a file in another currency than the shop's, by the
    // record's id. Such a record goes in only when the shop holds a rate for that currency.
    QHash<QString, QString> otherCurrencyRecords;
    // Each table read, as the review shows it: its kind and the column each field read.
    QList<ImportTableChoice> tables;
    // What the user set in the review for tables of these names; the readers take it over what
    // the headers say.
    QList<ImportTableChoice> chosen;

    // Adds a format label unless the batch already lists exactly that text.
    void addDetectedFormat(const QString& label)
    {
        if (!detectedFormats.contains(label))
            detectedFormats.append(label);
    }
    // The currency a record was read in, marked for the commit when it names one other than the
    // shop's (compared ignoring case and blanks); nothing for the shop's own or none named.
    void markCurrency(const QString& recordId, const QString& recordCurrency, const QString& shopCurrency)
    {
        const QString own = recordCurrency.trimmed().toUpper();
        if (!own.isEmpty() && own.compare(shopCurrency.trimmed(), Qt::CaseInsensitive) != 0)
            otherCurrencyRecords.insert(recordId, own);
    }
};

} // namespace zuvenika

#pragma once

#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/Vendor.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace zuvenika {

class VaultDatabase;

// The tenant's records as they stood before a commit, read once and keyed so that each imported
// record finds its stored counterpart in constant time: ids; account codes, customer, supplier and
// item names and SKUs, document and journal numbers (all folded to lower case); money to the cent.
// Where several stored records share a key the first in the store's order answers, unless a later
// one already holds everything the import would give it: that one is the record imported before.
class ImportMatcher
{
public:
    // Reads the kinds a commit of these flags needs. Called inside the commit's operation.
    void readAccounts(const VaultDatabase& store, const QString& tenantId);
    void readCustomers(const VaultDatabase& store, const QString& tenantId);
    void readVendors(const VaultDatabase& store, const QString& tenantId);
    void readItems(const VaultDatabase& store, const QString& tenantId);
    void readTransactions(const VaultDatabase& store, const QString& tenantId);

    // The stored master record an imported one merges into, or null when it is new. Each stored
    // customer, supplier or item takes one imported record of a commit: a second of the same name
    // (or SKU) is a record of its own, so two of one name are both kept, and committing the batch
    // again finds each in its own stored record.
    // While `exactOnly`, only a stored record that holds just what the import carries (or has its
    // id) answers: a commit matches every import so first, then the rest, so that an import that
    // carries less never takes the record that a later one of the batch repeats exactly.
    bool exactOnly = false;
    const LedgerAccount* account(const LedgerAccount& imported) const;
    const Customer* customer(const Customer& imported);
    const Vendor* vendor(const Vendor& imported);
    const InventoryItem* item(const InventoryItem& imported);

    // The stored record an imported one repeats (matched by id, or by its number and contents).
    bool documentPresent(const FinancialDocument& imported) const;
    bool billPresent(const ExpenseBill& imported) const;
    bool journalPresent(const JournalEntry& imported) const;
    // Whether a stored document of the type holds the number (in any letter case).
    bool storedDocumentNumber(const QString& docType, const QString& number) const;

    // A stored record with only what the import carries taken over; the flag tells whether that
    // changed anything, so a record already as imported is not written again.
    static LedgerAccount merged(const LedgerAccount& stored, const LedgerAccount& imported, bool* changed);
    static Customer merged(const Customer& stored, const Customer& imported, bool* changed);
    static Vendor merged(const Vendor& stored, const Vendor& imported, bool* changed);
    static InventoryItem merged(const InventoryItem& stored, const InventoryItem& imported, bool* changed);

    // The key parts.
    static QString folded(const QString& text);
    static qint64 cents(double amount);
    static QString documentNumberKey(const QString& docType, const QString& number);
    // "QBO-INV-" of "QBO-INV-1001": the prefix of a number the readers make, empty for any other.
    static QString madeNumberPrefix(const QString& number);
    static double journalDebits(const JournalEntry& entry);

private:
    // Keys that several stored records may share: every index, in the store's order.
    using Candidates = QHash<QString, QList<int>>;
    // The first candidate not taken yet that holds just what the import carries, else the first
    // that holds it among more, else the first not taken; it is marked taken (claimed null: nothing
    // is marked, as for accounts). A record that carries less than another of its name takes the
    // stored one that is its own before one the other would need, so a second import writes nothing.
    template <typename Record>
    static const Record* chosen(const QList<Record>& stored, const QList<int>& candidates, const Record& imported,
                                QSet<int>* claimed, bool exactOnly);

    QList<LedgerAccount> accounts;
    QHash<QString, int> accountById;
    Candidates accountByCode;
    QList<Customer> customers;
    QSet<int> customersTaken;
    QHash<QString, int> customerById;
    Candidates customerByName;
    QList<Vendor> vendors;
    QSet<int> vendorsTaken;
    QHash<QString, int> vendorById;
    Candidates vendorByName;
    QList<InventoryItem> items;
    QSet<int> itemsTaken;
    QHash<QString, int> itemById;
    Candidates itemBySku;
    Candidates itemByName;

    QSet<QString> documentIds;
    QSet<QString> documentNumbers;   // type and number
    QSet<QString> documentContents;  // type, number and contents
    QSet<QString> madeNumberContents; // type, made-number prefix and contents
    QSet<QString> billIds;
    QSet<QString> billContents;
    QSet<QString> journalIds;
    QSet<QString> journalContents;
};

} // namespace zuvenika

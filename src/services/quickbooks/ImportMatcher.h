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

class VaultCore;

// The tenant's records as they stood before a commit, read once and keyed so that each imported
// record finds its stored counterpart in constant time: ids; account codes, customer, supplier and
// item names and SKUs, document and journal numbers (all folded to lower case); money to the cent.
// Where several stored records share a key, one that already holds everything the import would
// give it answers before the others: that one is the record imported before.
class ImportMatcher
{
public:
    // Reads the kinds a commit of these flags needs. Called inside the commit's operation.
    void readAccounts(const VaultCore& store, const QString& tenantId);
    void readCustomers(const VaultCore& store, const QString& tenantId);
    void readVendors(const VaultCore& store, const QString& tenantId);
    void readItems(const VaultCore& store, const QString& tenantId);
    void readTransactions(const VaultCore& store, const QString& tenantId);

    // The stored account an imported one merges into (its id, else its code), or null when new.
    const LedgerAccount* account(const LedgerAccount& imported) const;
    // The stored record each import of a commit merges into, in the batch's order, or null where
    // it is new. Each stored customer, supplier or item takes one import: a second of the same name
    // (or SKU) is a record of its own, so two of one name are both kept. The imports are matched
    // together: by id first; then every one a stored record repeats exactly; then as many as can be
    // to a stored record that already holds all they carry, an import moving to another such record
    // when that frees one for the next; the rest to the first record of their name not taken. So a
    // commit of a batch the store already holds writes nothing, whatever order the store lists
    // records of one name in.
    QList<const Customer*> matchedCustomers(const QList<Customer>& imported) const;
    QList<const Vendor*> matchedVendors(const QList<Vendor>& imported) const;
    QList<const InventoryItem*> matchedItems(const QList<InventoryItem>& imported) const;

    // The stored record an imported one repeats (matched by id, or by its number and contents).
    bool documentPresent(const FinancialDocument& imported) const;
    bool billPresent(const ExpenseBill& imported) const;
    bool journalPresent(const JournalEntry& imported) const;
    // Whether a stored document of the type holds the number (in any letter case).
    bool storedDocumentNumber(const QString& docType, const QString& number) const;
    // A statement record that came with the bank's id: whether the account holds a record of that
    // id (its reference), stored or planned. Legacy references, which kept only the id's last
    // eight characters, are matched by their contents as before.
    bool statementBillPresent(const ExpenseBill& imported, const QString& bankId) const;
    bool statementJournalPresent(const JournalEntry& imported, const QString& bankId) const;

    // A record the commit will write, matched from then on as if stored, so that a batch that
    // holds a record twice (the same file picked twice) writes it once.
    void addPlanned(const FinancialDocument& doc);
    void addPlanned(const ExpenseBill& bill);
    void addPlanned(const JournalEntry& entry);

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
    // The first candidate that holds just what the import carries, else the first that holds it
    // among more, else the first (accounts: no record is taken by one import alone).
    template <typename Record>
    static const Record* chosen(const QList<Record>& stored, const QList<int>& candidates, const Record& imported);
    // The matching of a commit's imports (see matchedItems); `candidates` gives an import's stored
    // records of its name or SKU, in the store's order.
    template <typename Record, typename CandidatesOf>
    static QList<const Record*> matchedAll(const QList<Record>& stored, const QHash<QString, int>& byId,
                                           const QList<Record>& imported, CandidatesOf candidates);
    QList<int> itemCandidates(const InventoryItem& imported) const;

    QList<LedgerAccount> accounts;
    QHash<QString, int> accountById;
    Candidates accountByCode;
    QList<Customer> customers;
    QHash<QString, int> customerById;
    Candidates customerByName;
    QList<Vendor> vendors;
    QHash<QString, int> vendorById;
    Candidates vendorByName;
    QList<InventoryItem> items;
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
    // Statement records by account and reference. Stored journals are read without their lines,
    // so a deposit's account is looked up in the entry itself, only for a number that matches.
    QSet<QString> statementBills;
    QSet<QString> plannedStatementJournals;
    QHash<QString, QList<QString>> journalIdsByNumber;
    const VaultCore* store = nullptr;
    QString tenant;
};

} // namespace zuvenika

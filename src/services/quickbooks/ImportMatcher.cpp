#include "services/quickbooks/ImportMatcher.h"

#include "core/Clock.h"
#include "store/VaultDatabase.h"

#include <QLatin1String>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zuvenika {

namespace {

// A date as the writers store it when none is given: a bill's or a journal's the local calendar
// date, a document's creation time the current UTC time.
QString dateOrToday(const QString& date)
{
    return date.isEmpty() ? Clock::today().toString(QStringLiteral("yyyy-MM-dd")) : date.left(10);
}

QString createdDate(const QString& createdAt)
{
    return createdAt.isEmpty() ? Clock::nowUtc().date().toString(QStringLiteral("yyyy-MM-dd")) : createdAt.left(10);
}

QString joinedKey(std::initializer_list<QString> parts)
{
    QString key;
    for (const QString& part : parts) {
        key += part;
        key += QChar(0x1f); // a separator no imported text holds
    }
    return key;
}

// The document's contents as its match compares them: total, customer and, but for an opening
// balance (dated on the day of its import), the day it was made.
QString documentContentsKey(const FinancialDocument& doc)
{
    const bool openingBalance = doc.doc_number.startsWith(QLatin1String("QBO-BAL-"));
    return joinedKey({QString::number(ImportMatcher::cents(doc.grand_total)), ImportMatcher::folded(doc.customer_name),
                      openingBalance ? QString() : createdDate(doc.created_at)});
}

QString documentKey(const FinancialDocument& doc)
{
    return ImportMatcher::documentNumberKey(doc.doc_type, doc.doc_number) + documentContentsKey(doc);
}

QString madeNumberKey(const FinancialDocument& doc)
{
    const QString prefix = ImportMatcher::madeNumberPrefix(doc.doc_number);
    return prefix.isEmpty() ? QString() : joinedKey({doc.doc_type, prefix}) + documentContentsKey(doc);
}

QString billKey(const ExpenseBill& bill)
{
    return joinedKey({bill.record_type, ImportMatcher::folded(bill.ref_number), dateOrToday(bill.expense_date),
                      QString::number(ImportMatcher::cents(bill.total_amount)), ImportMatcher::folded(bill.vendor_name)});
}

// debit: the entry's debit total (the store keeps it as its lines' sum).
QString journalKey(const JournalEntry& entry, double debit)
{
    return joinedKey({ImportMatcher::folded(entry.entry_number), dateOrToday(entry.entry_date),
                      QString::number(ImportMatcher::cents(debit))});
}

bool takesText(const QString& imported)
{
    return !imported.trimmed().isEmpty();
}

bool takesAmount(double imported)
{
    return std::abs(imported) > 0.005;
}

// Takes the imported value over the merged one when the import carries it, noting a change.
void takeText(QString& field, const QString& imported, bool* changed)
{
    if (takesText(imported) && field != imported) {
        field = imported;
        *changed = true;
    }
}

void takeAmount(double& field, double imported, bool* changed)
{
    if (takesAmount(imported) && field != imported) {
        field = imported;
        *changed = true;
    }
}

// The unit price the item writer stores: an item with variants sells at its lowest variant price.
double storedUnitPrice(const InventoryItem& item)
{
    double lowest = 0;
    for (const ProductVariant& v : item.variants)
        if (v.unit_price > 0 && (lowest <= 0 || v.unit_price < lowest))
            lowest = v.unit_price;
    return lowest > 0 ? lowest : item.unit_price;
}

template <typename Record>
void indexById(const QList<Record>& records, QHash<QString, int>& byId)
{
    byId.reserve(records.size());
    for (int i = 0; i < records.size(); ++i)
        byId.insert(records[i].id, i);
}

void addCandidate(QHash<QString, QList<int>>& index, const QString& key, int i)
{
    index[key].append(i);
}

} // namespace

QString ImportMatcher::folded(const QString& text)
{
    return text.toCaseFolded();
}

qint64 ImportMatcher::cents(double amount)
{
    return std::llround(amount * 100.0);
}

QString ImportMatcher::documentNumberKey(const QString& docType, const QString& number)
{
    return joinedKey({docType, folded(number)});
}

QString ImportMatcher::madeNumberPrefix(const QString& number)
{
    static const QRegularExpression made(QStringLiteral("^(QBO-BAL-|QBO-INV-|QBO-RCP-|QBO-LPO-|QB-INV-|QB-RCP-)[0-9]+$"));
    const QRegularExpressionMatch m = made.match(number);
    return m.hasMatch() ? m.captured(1) : QString();
}

double ImportMatcher::journalDebits(const JournalEntry& entry)
{
    double debit = 0;
    for (const JournalLine& line : entry.lines)
        debit += line.debit;
    return debit;
}

void ImportMatcher::readAccounts(const VaultDatabase& store, const QString& tenantId)
{
    accounts = store.getLedgerAccounts(tenantId, false);
    indexById(accounts, accountById);
    for (int i = 0; i < accounts.size(); ++i)
        addCandidate(accountByCode, folded(accounts[i].code), i);
}

void ImportMatcher::readCustomers(const VaultDatabase& store, const QString& tenantId)
{
    customers = store.getCustomers(tenantId);
    indexById(customers, customerById);
    for (int i = 0; i < customers.size(); ++i)
        addCandidate(customerByName, folded(customers[i].name), i);
}

void ImportMatcher::readVendors(const VaultDatabase& store, const QString& tenantId)
{
    vendors = store.getVendors(tenantId);
    indexById(vendors, vendorById);
    for (int i = 0; i < vendors.size(); ++i)
        addCandidate(vendorByName, folded(vendors[i].name), i);
}

void ImportMatcher::readItems(const VaultDatabase& store, const QString& tenantId)
{
    items = store.getInventoryItems(tenantId, false);
    indexById(items, itemById);
    for (int i = 0; i < items.size(); ++i) {
        if (!items[i].sku.isEmpty())
            addCandidate(itemBySku, folded(items[i].sku), i);
        addCandidate(itemByName, folded(items[i].name), i);
    }
}

void ImportMatcher::readTransactions(const VaultDatabase& store, const QString& tenantId)
{
    const QList<FinancialDocument> documents = store.getDocumentHeads(tenantId);
    documentIds.reserve(documents.size());
    documentNumbers.reserve(documents.size());
    documentContents.reserve(documents.size());
    for (const FinancialDocument& d : documents) {
        documentIds.insert(d.id);
        documentNumbers.insert(documentNumberKey(d.doc_type, d.doc_number));
        documentContents.insert(documentKey(d));
        if (const QString made = madeNumberKey(d); !made.isEmpty())
            madeNumberContents.insert(made);
    }
    const QList<ExpenseBill> bills = store.getExpenseBillHeads(tenantId);
    billIds.reserve(bills.size());
    billContents.reserve(bills.size());
    for (const ExpenseBill& b : bills) {
        billIds.insert(b.id);
        billContents.insert(billKey(b));
    }
    const QList<JournalEntry> journals = store.getJournalEntryHeads(tenantId);
    journalIds.reserve(journals.size());
    journalContents.reserve(journals.size());
    for (const JournalEntry& j : journals) {
        journalIds.insert(j.id);
        journalContents.insert(journalKey(j, j.total_debit));
    }
}

template <typename Record>
const Record* ImportMatcher::chosen(const QList<Record>& stored, const QList<int>& candidates, const Record& imported,
                                    QSet<int>* claimed, bool exactOnly)
{
    int exact = -1;   // holds just what the import carries
    int holding = -1; // holds it among more
    int first = -1;
    for (int i : candidates) {
        if (claimed && claimed->contains(i))
            continue;
        if (first < 0)
            first = i;
        bool changed = false;
        merged(stored[i], imported, &changed);
        if (changed)
            continue;
        bool more = false;
        merged(imported, stored[i], &more);
        if (!more) {
            exact = i;
            break;
        }
        if (holding < 0)
            holding = i;
    }
    const int pick = exact >= 0 ? exact : exactOnly ? -1 : holding >= 0 ? holding : first;
    if (pick < 0)
        return nullptr;
    if (claimed)
        claimed->insert(pick);
    return &stored[pick];
}

const LedgerAccount* ImportMatcher::account(const LedgerAccount& imported) const
{
    if (const auto id = accountById.constFind(imported.id); id != accountById.cend())
        return &accounts[*id];
    return chosen(accounts, accountByCode.value(folded(imported.code)), imported, nullptr, exactOnly);
}

const Customer* ImportMatcher::customer(const Customer& imported)
{
    if (const auto id = customerById.constFind(imported.id); id != customerById.cend()) {
        customersTaken.insert(*id);
        return &customers[*id];
    }
    return chosen(customers, customerByName.value(folded(imported.name)), imported, &customersTaken, exactOnly);
}

const Vendor* ImportMatcher::vendor(const Vendor& imported)
{
    if (const auto id = vendorById.constFind(imported.id); id != vendorById.cend()) {
        vendorsTaken.insert(*id);
        return &vendors[*id];
    }
    return chosen(vendors, vendorByName.value(folded(imported.name)), imported, &vendorsTaken, exactOnly);
}

const InventoryItem* ImportMatcher::item(const InventoryItem& imported)
{
    if (const auto id = itemById.constFind(imported.id); id != itemById.cend()) {
        itemsTaken.insert(*id);
        return &items[*id];
    }
    // Every stored item whose SKU (when the import has one) or name is the import's, in name order.
    QList<int> candidates = itemByName.value(folded(imported.name));
    if (!imported.sku.isEmpty()) {
        candidates += itemBySku.value(folded(imported.sku));
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    }
    return chosen(items, candidates, imported, &itemsTaken, exactOnly);
}

bool ImportMatcher::documentPresent(const FinancialDocument& imported) const
{
    if (documentIds.contains(imported.id) || documentContents.contains(documentKey(imported)))
        return true;
    // A made number that another document held when it was first imported took the next free one.
    const QString made = madeNumberKey(imported);
    return !made.isEmpty() && storedDocumentNumber(imported.doc_type, imported.doc_number)
        && madeNumberContents.contains(made);
}

bool ImportMatcher::billPresent(const ExpenseBill& imported) const
{
    return billIds.contains(imported.id) || billContents.contains(billKey(imported));
}

bool ImportMatcher::journalPresent(const JournalEntry& imported) const
{
    return journalIds.contains(imported.id) || journalContents.contains(journalKey(imported, journalDebits(imported)));
}

bool ImportMatcher::storedDocumentNumber(const QString& docType, const QString& number) const
{
    return documentNumbers.contains(documentNumberKey(docType, number));
}

LedgerAccount ImportMatcher::merged(const LedgerAccount& stored, const LedgerAccount& imported, bool* changed)
{
    LedgerAccount out = stored;
    *changed = false;
    takeAmount(out.opening_balance, imported.opening_balance, changed);
    return out;
}

Customer ImportMatcher::merged(const Customer& stored, const Customer& imported, bool* changed)
{
    Customer out = stored;
    *changed = false;
    takeText(out.phone, imported.phone, changed);
    takeText(out.email, imported.email, changed);
    takeText(out.tax_id, imported.tax_id, changed);
    return out;
}

Vendor ImportMatcher::merged(const Vendor& stored, const Vendor& imported, bool* changed)
{
    Vendor out = stored;
    *changed = false;
    takeText(out.contact_person, imported.contact_person, changed);
    takeText(out.phone, imported.phone, changed);
    takeText(out.email, imported.email, changed);
    takeText(out.tax_id, imported.tax_id, changed);
    return out;
}

InventoryItem ImportMatcher::merged(const InventoryItem& stored, const InventoryItem& imported, bool* changed)
{
    InventoryItem out = stored;
    *changed = false;
    takeText(out.name, imported.name, changed);
    takeAmount(out.cost_price, imported.cost_price, changed);
    if (takesAmount(imported.unit_price)) {
        out.unit_price = imported.unit_price;
        // What the writer would store: a price its variants decide anyway is no change.
        if (storedUnitPrice(out) != stored.unit_price)
            *changed = true;
    }
    return out;
}

} // namespace zuvenika

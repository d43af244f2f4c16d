/*
 * Decides whether records read from an import already stand in the store, and which stored record
 * each one belongs to. The read methods load a tenant's records and index them by id, folded text
 * and contents key, so they must run before the questions that use those indexes. Accounts,
 * customers, vendors and items are paired with a stored record, and merged() works out what the
 * import would change in it. Bills, journals and documents are only tested for presence. The
 * addPlanned overloads add records about to be written to the same sets, so a later row of the
 * same import is compared with them too.
 */
#include "services/quickbooks/ImportMatcher.h"

#include "core/Clock.h"
#include "store/VaultCore.h"

#include <QLatin1String>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <cmath>
#include <initializer_list>

namespace zuvenika {

namespace {

// A date as the writers store it when none is given: a bill's or a journal's the local calendar
// date, a document's creation time the current UTC time.
QString dateOrToday(const QString& date)
{
    // The first ten characters of an ISO time are its date, so a stored time and a bare date give
    // the same key.
    return date.isEmpty() ? Clock::today().toString(QStringLiteral("yyyy-MM-dd")) : date.left(10);
}

QString createdDate(const QString& createdAt)
{
    return createdAt.isEmpty() ? Clock::nowUtc().date().toString(QStringLiteral("yyyy-MM-dd")) : createdAt.left(10);
}

QString joinedKey(std::initializer_list<QString> parts)
{
    // Each part ends with the separator, the last one included. So "ab", "c" and "a", "bc" give
    // different keys, and two joined keys can be put one after the other, as documentKey does, and
    // still not run together.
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
    // The day is left empty for an opening balance, or the same balance imported again tomorrow
    // would count as a new document.
    const bool openingBalance = doc.doc_number.startsWith(QLatin1String("QBO-BAL-"));
    return joinedKey({QString::number(ImportMatcher::cents(doc.grand_total)), ImportMatcher::folded(doc.customer_name),
                      openingBalance ? QString() : createdDate(doc.created_at)});
}

QString documentKey(const FinancialDocument& doc)
{
    return ImportMatcher::documentNumberKey(doc.doc_type, doc.doc_number) + documentContentsKey(doc);
}

// Like documentKey, but with the number cut to its prefix: QBO-INV-12 and QBO-INV-15 give one key
// when type, total, customer and day agree. Empty when the number was not a made one, which
// callers must test before using it.
QString madeNumberKey(const FinancialDocument& doc)
{
    const QString prefix = ImportMatcher::madeNumberPrefix(doc.doc_number);
    return prefix.isEmpty() ? QString() : joinedKey({doc.doc_type, prefix}) + documentContentsKey(doc);
}

// The amount goes in as whole cents, so 10.004 and 10.00 are the same bill. The number and vendor
// ignore case, while the record type must be identical.
QString billKey(const ExpenseBill& bill)
{
    return joinedKey({bill.record_type, ImportMatcher::folded(bill.ref_number), dateOrToday(bill.expense_date),
                      QString::number(ImportMatcher::cents(bill.total_amount)), ImportMatcher::folded(bill.vendor_name)});
}

// The account is part of the key because the same reference in two accounts means two different
// records.
QString statementKey(const QString& account, const QString& reference)
{
    return joinedKey({ImportMatcher::folded(account), ImportMatcher::folded(reference)});
}

// The account a statement deposit puts its money in: its first debited line.
QString depositAccount(const JournalEntry& entry)
{
    // Half a cent is the threshold, so rounding dust in a line does not count as a debit. An entry
    // with no debited line gives an empty account, and is then compared under that.
    for (const JournalLine& line : entry.lines) {
        if (line.debit > 0.005)
            return line.account_code;
    }
    return QString();
}

// What a statement record's reference read before it kept the bank's whole id.
QString legacyReference(const QString& bankId)
{
    return QStringLiteral("QBO-") + bankId.right(8);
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

// Zero means the import does not carry the amount, so an import can never reset a stored amount to
// zero. Negative amounts are carried.
bool takesAmount(double imported)
{
    return std::abs(imported) > 0.005;
}

// Takes the imported value over the merged one when the import carries it, noting a change.
void takeText(QString& field, const QString& imported, bool* changed)
{
    // Blank text never clears a stored value. The comparison is exact, so a difference in case
    // alone counts as a change.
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
    // Variants without a price are passed over: with prices 0, 12 and 9 the result is 9. When no
    // variant has a price above zero, the item's own price stands.
    double lowest = 0;
    for (const ProductVariant& v : item.variants)
        if (v.unit_price > 0 && (lowest <= 0 || v.unit_price < lowest))
            lowest = v.unit_price;
    return lowest > 0 ? lowest : item.unit_price;
}

// Holds positions in the list, not records, so the list must not be reordered or shortened once it
// is indexed.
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

// Only case is evened out; spaces at the ends still make two texts different.
QString ImportMatcher::folded(const QString& text)
{
    return text.toCaseFolded();
}

// Rounds to the nearest cent, since products such as 19.99 * 100 can land just under the whole
// number and truncation would give 1998 instead of 1999.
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
    // The whole number has to fit: QBO-INV-17 gives "QBO-INV-", while QBO-INV-17A or a lower-case
    // prefix gives an empty string and is treated as a number someone chose.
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

// Meant to run once per matcher, like the other read methods: the indexes are added to and not
// cleared, so positions from an earlier list would remain.
void ImportMatcher::readAccounts(const VaultCore& store, const QString& tenantId)
{
    accounts = store.getLedgerAccounts(tenantId, false);
    indexById(accounts, accountById);
    for (int i = 0; i < accounts.size(); ++i)
        addCandidate(accountByCode, folded(accounts[i].code), i);
}

void ImportMatcher::readCustomers(const VaultCore& store, const QString& tenantId)
{
    customers = store.getCustomers(tenantId);
    indexById(customers, customerById);
    for (int i = 0; i < customers.size(); ++i)
        addCandidate(customerByName, folded(customers[i].name), i);
}

void ImportMatcher::readVendors(const VaultCore& store, const QString& tenantId)
{
    vendors = store.getVendors(tenantId);
    indexById(vendors, vendorById);
    for (int i = 0; i < vendors.size(); ++i)
        addCandidate(vendorByName, folded(vendors[i].name), i);
}

void ImportMatcher::readItems(const VaultCore& store, const QString& tenantId)
{
    items = store.getInventoryItems(tenantId, false);
    indexById(items, itemById);
    for (int i = 0; i < items.size(); ++i) {
        // Items without a SKU stay out of this index; otherwise they would all share the empty
        // key. They can still be found by name.
        if (!items[i].sku.isEmpty())
            addCandidate(itemBySku, folded(items[i].sku), i);
        addCandidate(itemByName, folded(items[i].name), i);
    }
}

void ImportMatcher::readTransactions(const VaultCore& store, const QString& tenantId)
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
        statementBills.insert(statementKey(b.paid_from_account_code, b.ref_number));
    }
    const QList<JournalEntry> journals = store.getJournalEntryHeads(tenantId);
    journalIds.reserve(journals.size());
    journalContents.reserve(journals.size());
    for (const JournalEntry& j : journals) {
        journalIds.insert(j.id);
        journalContents.insert(journalKey(j, j.total_debit));
        journalIdsByNumber[folded(j.entry_number)].append(j.id);
    }
    // Kept so that statementJournalPresent can load single entries later, so the store must
    // outlive the use of this matcher.
    this->store = &store;
    tenant = tenantId;
}

bool ImportMatcher::statementBillPresent(const ExpenseBill& imported, const QString& bankId) const
{
    if (billIds.contains(imported.id) || statementBills.contains(statementKey(imported.paid_from_account_code, imported.ref_number)))
        return true;
    // For an id of up to eight characters the short reference already holds the whole id, so there
    // is no cut form to look for.
    if (bankId.size() <= 8)
        return false;
    // The last eight characters may be shared by different bank ids ("1234567890" and "9934567890"
    // both end in "34567890"), so the short reference counts only when date, amount, vendor and
    // record type agree as well.
    ExpenseBill legacy = imported;
    legacy.ref_number = legacyReference(bankId);
    return billContents.contains(billKey(legacy));
}

bool ImportMatcher::statementJournalPresent(const JournalEntry& imported, const QString& bankId) const
{
    const QString account = depositAccount(imported);
    if (journalIds.contains(imported.id) || plannedStatementJournals.contains(statementKey(account, imported.entry_number)))
        return true;
    // The account comes from an entry's lines, so each stored entry with this number is loaded in
    // full to compare it. Grouping ids by number keeps these loads few. An entry that cannot be
    // loaded does not count as a match.
    for (const QString& id : journalIdsByNumber.value(folded(imported.entry_number))) {
        JournalEntry stored;
        if (store && store->findJournalEntry(tenant, id, &stored) && folded(depositAccount(stored)) == folded(account))
            return true;
    }
    if (bankId.size() <= 8)
        return false;
    JournalEntry legacy = imported;
    legacy.entry_number = legacyReference(bankId);
    return journalContents.contains(journalKey(legacy, journalDebits(legacy)));
}

// madeNumberContents is left alone on purpose of the count: two documents in one import with equal
// customer, total and day but different made numbers remain two documents.
void ImportMatcher::addPlanned(const FinancialDocument& doc)
{
    documentIds.insert(doc.id);
    documentNumbers.insert(documentNumberKey(doc.doc_type, doc.doc_number));
    documentContents.insert(documentKey(doc));
}

void ImportMatcher::addPlanned(const ExpenseBill& bill)
{
    billIds.insert(bill.id);
    billContents.insert(billKey(bill));
    statementBills.insert(statementKey(bill.paid_from_account_code, bill.ref_number));
}

// Planned entries are not in the store to be loaded, so their account and number are keyed here,
// while the lines are at hand.
void ImportMatcher::addPlanned(const JournalEntry& entry)
{
    journalIds.insert(entry.id);
    journalContents.insert(journalKey(entry, journalDebits(entry)));
    plannedStatementJournals.insert(statementKey(depositAccount(entry), entry.entry_number));
}

namespace {

// How a stored record stands to an import: it holds just what the import carries, it holds that
// among more, or the import would change it.
enum class StoredHolds { Exactly, AmongMore, No };

template <typename Record>
StoredHolds storedHolds(const Record& stored, const Record& imported)
{
    // Merges both ways. If the import changes the stored record, the answer is No. If not, the
    // stored record is merged into the import: a change there means it holds more. With a stored
    // phone and email, an import of the same phone alone gives AmongMore; an import with a
    // different phone gives No.
    bool changed = false;
    ImportMatcher::merged(stored, imported, &changed);
    if (changed)
        return StoredHolds::No;
    bool more = false;
    ImportMatcher::merged(imported, stored, &more);
    return more ? StoredHolds::AmongMore : StoredHolds::Exactly;
}

} // namespace

template <typename Record>
const Record* ImportMatcher::chosen(const QList<Record>& stored, const QList<int>& candidates, const Record& imported)
{
    // An exact record wins at once, then the first that holds the import among more, then simply
    // the first candidate, which the import would change. Null only when there are no candidates.
    int holding = -1;
    for (int i : candidates) {
        const StoredHolds h = storedHolds(stored[i], imported);
        if (h == StoredHolds::Exactly)
            return &stored[i];
        if (h == StoredHolds::AmongMore && holding < 0)
            holding = i;
    }
    if (holding >= 0)
        return &stored[holding];
    return candidates.isEmpty() ? nullptr : &stored[candidates.first()];
}

template <typename Record, typename CandidatesOf>
QList<const Record*> ImportMatcher::matchedAll(const QList<Record>& stored, const QHash<QString, int>& byId,
                                               const QList<Record>& imported, CandidatesOf candidates)
{
    // Works in passes from the surest match to the weakest: by id, exact contents, records that
    // hold the import, then whatever candidate is still free. A weaker pass run earlier could take
    // a record that a surer one needs.
    const qsizetype n = imported.size();
    QList<int> pick(n, -1);
    QList<bool> fixed(n, false);           // matched by id or exactly: not moved again
    QList<qsizetype> owner(stored.size(), -1); // the import each stored record went to
    QList<QList<int>> of(n);
    const auto give = [&](qsizetype i, int record) {
        pick[i] = record;
        owner[record] = i;
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (const auto id = byId.constFind(imported[i].id); id != byId.cend()) {
            give(i, *id);
            fixed[i] = true;
        }
    }
    for (qsizetype i = 0; i < n; ++i)
        if (pick[i] < 0)
            of[i] = candidates(imported[i]);
    // The first record of the import's not yet taken that the test accepts, taken.
    const auto takeFirst = [&](qsizetype i, const auto& accepts) {
        for (int c : std::as_const(of[i])) {
            if (owner[c] < 0 && accepts(c)) {
                give(i, c);
                return true;
            }
        }
        return false;
    };
    for (qsizetype i = 0; i < n; ++i)
        if (pick[i] < 0)
            fixed[i] = takeFirst(i, [&](int c) { return storedHolds(stored[c], imported[i]) == StoredHolds::Exactly; });
    // Each import left takes a free record that holds it, or one that another import holds it in
    // and can leave for a record of its own that holds it (a path of such moves ending at a free
    // record, searched depth first with each record tried once).
    QList<qsizetype> seen(stored.size(), -1);
    // Say import 0 carries a phone, and records 0 and 1 both hold it among more; import 0 took
    // record 0. Import 1 carries that phone and an email only record 0 holds. It asks for record
    // 0, import 0 moves to record 1, and both end up with a record that needs no change.
    const std::function<bool(qsizetype, qsizetype)> place = [&](qsizetype i, qsizetype round) {
        for (int c : std::as_const(of[i])) {
            const qsizetype held = owner[c];
            if (seen[c] == round || (held >= 0 && fixed[held])
                || storedHolds(stored[c], imported[i]) == StoredHolds::No)
                continue;
            // Marked before the recursive call, so a chain of moves cannot come back to this
            // record and loop. Using the import's index as the round spares clearing the list
            // between searches.
            seen[c] = round;
            if (held < 0 || place(held, round)) {
                give(i, c);
                return true;
            }
        }
        return false;
    };
    for (qsizetype i = 0; i < n; ++i)
        if (pick[i] < 0)
            place(i, i);
    // What is left takes a free candidate although the import would change it. This waits until
    // the end so that no import is updated into a record that already fits another.
    for (qsizetype i = 0; i < n; ++i)
        if (pick[i] < 0)
            takeFirst(i, [](int) { return true; });
    QList<const Record*> out;
    out.reserve(n);
    // The result is in import order, with null for a record that is new. The pointers lead into
    // the stored list and hold only while it is unchanged.
    for (int p : std::as_const(pick))
        out.append(p >= 0 ? &stored[p] : nullptr);
    return out;
}

const LedgerAccount* ImportMatcher::account(const LedgerAccount& imported) const
{
    if (const auto id = accountById.constFind(imported.id); id != accountById.cend())
        return &accounts[*id];
    // Each account is matched on its own, with no note of what others took, so two imported rows
    // with one code can get the same stored account.
    return chosen(accounts, accountByCode.value(folded(imported.code)), imported);
}

QList<const Customer*> ImportMatcher::matchedCustomers(const QList<Customer>& imported) const
{
    return matchedAll(customers, customerById, imported,
                      [this](const Customer& c) { return customerByName.value(folded(c.name)); });
}

QList<const Vendor*> ImportMatcher::matchedVendors(const QList<Vendor>& imported) const
{
    return matchedAll(vendors, vendorById, imported,
                      [this](const Vendor& v) { return vendorByName.value(folded(v.name)); });
}

// Every stored item whose SKU (when the import has one) or name is the import's, in the store's order.
QList<int> ImportMatcher::itemCandidates(const InventoryItem& imported) const
{
    QList<int> candidates = itemByName.value(folded(imported.name));
    if (!imported.sku.isEmpty()) {
        // An item that matches by both name and SKU is in both lists. Sorting the positions
        // restores store order, which decides ties, and puts the duplicates side by side for
        // unique to drop.
        candidates += itemBySku.value(folded(imported.sku));
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    }
    return candidates;
}

QList<const InventoryItem*> ImportMatcher::matchedItems(const QList<InventoryItem>& imported) const
{
    return matchedAll(items, itemById, imported, [this](const InventoryItem& i) { return itemCandidates(i); });
}

bool ImportMatcher::documentPresent(const FinancialDocument& imported) const
{
    if (documentIds.contains(imported.id) || documentContents.contains(documentKey(imported)))
        return true;
    // A made number that another document held when it was first imported took the next free one.
    const QString made = madeNumberKey(imported);
    // Example: the import makes QBO-INV-3, which another document holds, and the same sale was
    // stored earlier as QBO-INV-7. Prefix, type, total, customer and day agree, so it is present.
    // If QBO-INV-3 were free, the likeness alone would not count.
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
    // Planned documents count too, so a number given out earlier in the same import is also taken.
    return documentNumbers.contains(documentNumberKey(docType, number));
}

LedgerAccount ImportMatcher::merged(const LedgerAccount& stored, const LedgerAccount& imported, bool* changed)
{
    LedgerAccount out = stored;
    *changed = false;
    // Only the opening balance is taken from the import; the stored code and the other fields
    // stay.
    takeAmount(out.opening_balance, imported.opening_balance, changed);
    return out;
}

Customer ImportMatcher::merged(const Customer& stored, const Customer& imported, bool* changed)
{
    Customer out = stored;
    *changed = false;
    // The name is not merged, so a customer matched by id keeps the stored name even when the
    // import spells it differently.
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
    // With variants at 9 and 12 and a stored price of 9, an imported 15 is no change, because the
    // variants still give 9. Without variants the same 15 is one.
    if (takesAmount(imported.unit_price)) {
        out.unit_price = imported.unit_price;
        // What the writer would store: a price its variants decide anyway is no change.
        if (storedUnitPrice(out) != stored.unit_price)
            *changed = true;
    }
    return out;
}

} // namespace zuvenika

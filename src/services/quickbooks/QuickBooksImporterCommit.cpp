// The commit of an import batch: one operation of the store, in which the tenant's records are read
// once and keyed before anything is written, so that each imported record is matched in constant
// time and nothing is imported twice.
#include "services/quickbooks/QuickBooksImporter.h"
#include "store/staff/ActionRights.h"

#include "services/quickbooks/ImportMatcher.h"
#include "store/VaultCore.h"
#include "store/ledger/BooksCurrency.h"

#include <QHash>
#include <QLatin1String>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zuvenika {

namespace {

// "Invoice", "Purchase order": a document's kind as a refusal names it.
QString documentKindLabel(const QString& docType)
{
    QString label = docType;
    label.replace(u'_', u' ');
    if (label.isEmpty())
        return QStringLiteral("Document");
    label[0] = label[0].toUpper();
    return label;
}

// The transactions of a batch as they will be written: those the store holds already and those it
// would refuse taken out, bills given the statement account, documents whose made number another
// document holds given the next free one.
struct PlannedTransactions
{
    QList<FinancialDocument> documents;
    QList<ExpenseBill> bills;
    QList<JournalEntry> journals;
};

// One record left out, with the text that names it and says why.
void refuse(QuickBooksImportSummary& summary, const QString& text)
{
    ++summary.recordsRefused;
    summary.refusalTexts << text;
}

// "it is in CAD and no exchange rate from CAD to KES is held; ..." for a record of a file in a
// currency the shop holds no rate for, or nothing when it may go in.
QString currencyRefusal(const VaultCore& store, const QuickBooksImportBatch& batch, const QString& recordId)
{
    const QString currency = batch.otherCurrencyRecords.value(recordId);
    if (currency.isEmpty())
        return QString();
    if (BooksCurrency::rateForIssue(store, currency, nullptr, nullptr))
        return QString();
    const QString base = BooksCurrency::shopCurrency(store);
    return QStringLiteral("it is in %1 and no exchange rate from %1 to %2 is held; set one under Reports & Currency "
                          "(Update Exchange Rate), then import the file again")
        .arg(currency, base);
}

// Whether a record of the batch is left out for want of a rate for its currency: then refused,
// named by the label.
bool refusedForCurrency(const VaultCore& store, const QuickBooksImportBatch& batch, const QString& recordId,
                        const QString& label, QuickBooksImportSummary& summary)
{
    const QString refusal = currencyRefusal(store, batch, recordId);
    if (!refusal.isEmpty())
        refuse(summary, QStringLiteral("%1: %2.").arg(label, refusal));
    return !refusal.isEmpty();
}

// A deposit journal of a statement in another currency, written in the shop's currency at the rate
// held (journals carry no currency of their own); its memo keeps the file's amount and currency.
bool journalInBooks(const VaultCore& store, const QString& currency, JournalEntry& entry, QString* refusal)
{
    double rate = 1;
    if (!BooksCurrency::rateForIssue(store, currency, &rate, refusal))
        return false;
    const QString written = QStringLiteral("%1 %2 at %3")
                                .arg(QString::number(entry.total_debit, 'f', 2), currency, QString::number(rate, 'g', 10));
    entry.memo = entry.memo.isEmpty() ? written : entry.memo + QStringLiteral(" (") + written + u')';
    for (JournalLine& line : entry.lines) {
        line.debit = BooksCurrency::toBooks(line.debit, rate);
        line.credit = BooksCurrency::toBooks(line.credit, rate);
    }
    entry.total_debit = BooksCurrency::toBooks(entry.total_debit, rate);
    entry.total_credit = BooksCurrency::toBooks(entry.total_credit, rate);
    return true;
}

// The next number of the made-number form (prefix and digits, at least as many as before) that no
// key in taken holds; the key is added to taken.
QString nextFreeNumber(const FinancialDocument& doc, const QString& prefix, QSet<QString>& taken,
                       const ImportMatcher& stored)
{
    const QString digits = doc.doc_number.mid(prefix.size());
    bool ok = false;
    qulonglong n = digits.toULongLong(&ok);
    if (!ok)
        n = 0;
    for (;;) {
        ++n;
        const QString number = prefix + QString::number(n).rightJustified(digits.size(), u'0');
        const QString key = ImportMatcher::documentNumberKey(doc.doc_type, number);
        if (!taken.contains(key) && !stored.storedDocumentNumber(doc.doc_type, number)) {
            taken.insert(key);
            return number;
        }
    }
}

PlannedTransactions planTransactions(const VaultCore& store, const QuickBooksImportBatch& batch,
                                     const QString& tenant, const QuickBooksImportOptions& options,
                                     ImportMatcher& stored, QuickBooksImportSummary& summary)
{
    PlannedTransactions plan;
    QSet<QString> taken; // every number of the batch, and every number given out here
    taken.reserve(batch.documents.size());
    for (const FinancialDocument& doc : batch.documents)
        taken.insert(ImportMatcher::documentNumberKey(doc.doc_type, doc.doc_number));
    QSet<QString> written; // the numbers of the documents this commit writes
    written.reserve(batch.documents.size());
    for (const FinancialDocument& original : batch.documents) {
        FinancialDocument doc = original;
        doc.tenant_id = tenant;
        if (refusedForCurrency(store, batch, doc.id, documentKindLabel(doc.doc_type) + u' ' + doc.doc_number, summary))
            continue;
        if (stored.documentPresent(doc)) {
            ++summary.recordsAlreadyPresent;
            continue;
        }
        if (stored.storedDocumentNumber(doc.doc_type, doc.doc_number)
            || written.contains(ImportMatcher::documentNumberKey(doc.doc_type, doc.doc_number))) {
            const QString prefix = ImportMatcher::madeNumberPrefix(doc.doc_number);
            if (prefix.isEmpty()) {
                refuse(summary,
                       QStringLiteral("%1 %2: The number %2 is already used by another document of this type.")
                           .arg(documentKindLabel(doc.doc_type), doc.doc_number));
                continue;
            }
            doc.doc_number = nextFreeNumber(doc, prefix, taken, stored);
        }
        written.insert(ImportMatcher::documentNumberKey(doc.doc_type, doc.doc_number));
        stored.addPlanned(doc);
        plan.documents.append(doc);
    }
    for (const ExpenseBill& original : batch.expenseBills) {
        ExpenseBill bill = original;
        bill.tenant_id = tenant;
        if (!options.statementAccount.isEmpty() && bill.ref_number.startsWith(QLatin1String("QBO-")))
            bill.paid_from_account_code = options.statementAccount;
        const QString kind =
            bill.record_type == QLatin1String("bill") ? QStringLiteral("Bill ") : QStringLiteral("Expense ");
        if (refusedForCurrency(store, batch, bill.id, kind + bill.ref_number, summary))
            continue;
        const QString bankId = batch.bankIdRecords.value(bill.id);
        if (bankId.isEmpty() ? stored.billPresent(bill) : stored.statementBillPresent(bill, bankId)) {
            ++summary.recordsAlreadyPresent;
            continue;
        }
        stored.addPlanned(bill);
        plan.bills.append(bill);
    }
    for (const JournalEntry& original : batch.journalEntries) {
        JournalEntry entry = original;
        entry.tenant_id = tenant;
        QString refusal = currencyRefusal(store, batch, entry.id);
        if (const QString currency = batch.otherCurrencyRecords.value(entry.id);
            refusal.isEmpty() && !currency.isEmpty())
            journalInBooks(store, currency, entry, &refusal);
        if (refusal.isEmpty())
            refusal = VaultCore::journalRefusal(entry);
        if (!refusal.isEmpty()) {
            refuse(summary,
                   QStringLiteral("Journal entry %1: %2.")
                       .arg(entry.entry_number.isEmpty() ? QStringLiteral("without a number") : entry.entry_number,
                            refusal));
            continue;
        }
        const QString bankId = batch.bankIdRecords.value(entry.id);
        if (bankId.isEmpty() ? stored.journalPresent(entry) : stored.statementJournalPresent(entry, bankId)) {
            ++summary.recordsAlreadyPresent;
            continue;
        }
        stored.addPlanned(entry);
        plan.journals.append(entry);
    }
    return plan;
}

// What names a record in its refusal: an account's code, any other record's name.
template <typename Record>
QString recordLabel(const Record& r)
{
    return r.name;
}
template <>
QString recordLabel(const LedgerAccount& a)
{
    return a.code;
}

// The lists of a batch as they go into the books: a record of another currency with each of its
// figures at the rate held and the shop's currency, or, when none is held, left out and refused.
struct MastersInBooks
{
    QList<LedgerAccount> accounts;
    QList<Customer> customers;
    QList<Vendor> vendors;
    QList<InventoryItem> items;
};

template <typename Record, typename Convert>
QList<Record> recordsInBooks(const VaultCore& store, const QuickBooksImportBatch& batch,
                             const QList<Record>& records, const QString& kind, Convert convert,
                             QuickBooksImportSummary& summary)
{
    if (batch.otherCurrencyRecords.isEmpty())
        return records; // shared, not copied
    QList<Record> out;
    out.reserve(records.size());
    for (const Record& original : records) {
        const QString currency = batch.otherCurrencyRecords.value(original.id);
        if (currency.isEmpty()) {
            out.append(original);
            continue;
        }
        double rate = 1;
        if (refusedForCurrency(store, batch, original.id, kind + u' ' + recordLabel(original), summary)
            || !BooksCurrency::rateForIssue(store, currency, &rate, nullptr))
            continue;
        Record record = original;
        convert(record, rate);
        out.append(record);
    }
    return out;
}

// Only the kinds the options import are converted or refused; the others are not written anyway.
MastersInBooks mastersInBooks(const VaultCore& store, const QuickBooksImportBatch& batch,
                              const QuickBooksImportOptions& options, QuickBooksImportSummary& summary)
{
    MastersInBooks m;
    const QString shop = BooksCurrency::shopCurrency(store);
    if (options.importAccounts)
        m.accounts = recordsInBooks(
            store, batch, batch.ledgerAccounts, QStringLiteral("Account"),
            [&](LedgerAccount& a, double rate) {
                a.opening_balance = BooksCurrency::toBooks(a.opening_balance, rate);
                a.currency = shop;
            },
            summary);
    if (options.importCustomers)
        m.customers = recordsInBooks(
            store, batch, batch.customers, QStringLiteral("Customer"), [](Customer&, double) {}, summary);
    if (options.importVendors)
        m.vendors = recordsInBooks(
            store, batch, batch.vendors, QStringLiteral("Supplier"),
            [](Vendor& v, double rate) { v.opening_balance = BooksCurrency::toBooks(v.opening_balance, rate); },
            summary);
    if (options.importItems)
        m.items = recordsInBooks(
            store, batch, batch.inventoryItems, QStringLiteral("Product"),
            [&](InventoryItem& i, double rate) {
                i.unit_price = BooksCurrency::toBooks(i.unit_price, rate);
                i.wholesale_price = BooksCurrency::toBooks(i.wholesale_price, rate);
                i.cost_price = BooksCurrency::toBooks(i.cost_price, rate);
                i.currency = shop;
            },
            summary);
    return m;
}

// One account for each code of the batch (codes compared ignoring case): the first of the code, with
// the opening balance of the last that carries one, so that the chart never holds a code twice.
QList<LedgerAccount> accountsByCode(const QList<LedgerAccount>& imported)
{
    QList<LedgerAccount> out;
    QHash<QString, qsizetype> byCode;
    for (const LedgerAccount& a : imported) {
        const QString code = ImportMatcher::folded(a.code);
        const auto seen = byCode.constFind(code);
        if (seen == byCode.cend()) {
            byCode.insert(code, out.size());
            out.append(a);
        } else if (std::abs(a.opening_balance) > 0.005) {
            out[*seen].opening_balance = a.opening_balance;
        }
    }
    return out;
}

// Writes each imported master record: merged into the stored one found for it (not written when
// that already holds what the import carries), else as the reader made it. Counts what was written.
template <typename Record, typename Write>
bool writeMasters(const QList<Record>& imported, const QList<const Record*>& found, const QString& tenant, Write write,
                  int& count)
{
    for (qsizetype i = 0; i < imported.size(); ++i) {
        Record record = imported[i];
        record.tenant_id = tenant;
        if (const Record* stored = found[i]) {
            bool changed = false;
            record = ImportMatcher::merged(*stored, record, &changed);
            if (!changed)
                continue;
            record.tenant_id = tenant;
        }
        if (!write(record))
            return false;
        ++count;
    }
    return true;
}

// Writes the lists the options import, each merged into what the store holds; false, with the
// store's error, when the store does not take one.
bool writeAllMasters(VaultCore& store, const MastersInBooks& masters, ImportMatcher& stored, const QString& tenant,
                     const QuickBooksImportOptions& options, QuickBooksImportSummary& summary, QString& storeError)
{
    if (options.importAccounts) {
        const QList<LedgerAccount> accounts = accountsByCode(masters.accounts);
        QList<const LedgerAccount*> found;
        for (const LedgerAccount& a : accounts)
            found.append(stored.account(a));
        if (!writeMasters(
                accounts, found, tenant,
                [&](LedgerAccount& a) {
                    if (a.id.isEmpty())
                        a.id = VaultCore::newUuid();
                    a.updated_at.clear();
                    return store.upsertLedgerAccount(a, true, &storeError);
                },
                summary.accountsImported))
            return false;
    }
    if (options.importCustomers
        && !writeMasters(
            masters.customers, stored.matchedCustomers(masters.customers), tenant,
            [&](const Customer& c) { return store.upsertCustomer(c, true, &storeError); }, summary.customersImported))
        return false;
    if (options.importVendors
        && !writeMasters(
            masters.vendors, stored.matchedVendors(masters.vendors), tenant,
            [&](Vendor& v) {
                v.updated_at.clear();
                return store.upsertVendor(v, true, &storeError);
            },
            summary.vendorsImported))
        return false;
    if (options.importItems
        && !writeMasters(
            masters.items, stored.matchedItems(masters.items), tenant,
            [&](InventoryItem& i) {
                i.updated_at.clear();
                // As the item editor saves: a new item's quantity comes in as its opening
                // stock, moved with its audit event; a stored one's stock is never touched.
                return store.saveEditedInventoryItem(i, nullptr, &storeError);
            },
            summary.itemsImported))
        return false;
    return true;
}

} // namespace

QStringList QuickBooksImporter::currencyRefusals(const VaultCore& store, const QuickBooksImportBatch& batch)
{
    QStringList out;
    QSet<QString> said;
    for (auto it = batch.otherCurrencyRecords.cbegin(); it != batch.otherCurrencyRecords.cend(); ++it) {
        if (said.contains(it.value()))
            continue;
        said.insert(it.value());
        if (QString refusal = currencyRefusal(store, batch, it.key()); !refusal.isEmpty()) {
            const int records = int(std::count(batch.otherCurrencyRecords.cbegin(), batch.otherCurrencyRecords.cend(),
                                                it.value()));
            out << QStringLiteral("%1 %2 will not be imported: %3.")
                       .arg(QString::number(records), records == 1 ? QStringLiteral("record") : QStringLiteral("records"),
                            refusal.replace(QLatin1String("it is in"), records == 1 ? QLatin1String("it is in")
                                                                                    : QLatin1String("they are in")));
        }
    }
    out.sort();
    return out;
}

QuickBooksImportSummary QuickBooksImporter::commitBatch(VaultCore& store, const QuickBooksImportBatch& batch,
                                                        const QuickBooksImportOptions& options)
{
    QuickBooksImportSummary summary;
    // Products alone are the catalogue's; anything more is the books.
    const bool books = options.importAccounts || options.importCustomers || options.importVendors
        || options.importTransactions;
    if (const QString refused =
            ActionRights::refusal(store, books ? QStringLiteral("books.import") : QStringLiteral("items.import"));
        !refused.isEmpty()) {
        summary.errorText = refused;
        return summary;
    }
    const QString tenant = store.currentTenantId();
    QString storeError;
    bool chartMade = false; // the tenant had no account, so the default chart is written
    bool nothingToWrite = false;
    const auto body = [&] {
        ImportMatcher stored;
        chartMade = store.getLedgerAccounts(tenant, false).isEmpty();
        if (!store.ensureDefaultChartOfAccounts(tenant, &storeError))
            return false;
        if (options.importAccounts)
            stored.readAccounts(store, tenant);
        if (options.importCustomers)
            stored.readCustomers(store, tenant);
        if (options.importVendors)
            stored.readVendors(store, tenant);
        if (options.importItems)
            stored.readItems(store, tenant);
        const MastersInBooks masters = mastersInBooks(store, batch, options, summary);
        PlannedTransactions plan;
        if (options.importTransactions) {
            stored.readTransactions(store, tenant);
            plan = planTransactions(store, batch, tenant, options, stored, summary);
        }
        if (!writeAllMasters(store, masters, stored, tenant, options, summary, storeError))
            return false;
        for (const FinancialDocument& doc : std::as_const(plan.documents)) {
            if (!store.saveDocument(doc, true, &storeError))
                return false;
            ++summary.documentsImported;
        }
        for (const ExpenseBill& bill : std::as_const(plan.bills)) {
            if (!store.upsertExpenseBill(bill, true, &storeError))
                return false;
            ++summary.billsImported;
        }
        for (const JournalEntry& entry : std::as_const(plan.journals)) {
            if (!store.upsertJournalEntry(entry, true, &storeError))
                return false;
            ++summary.journalEntriesImported;
        }
        // Nothing to write: the operation is let go, so it announces nothing.
        nothingToWrite = !chartMade && summary.recordsImported() == 0;
        return !nothingToWrite;
    };
    QString operationError;
    if (store.runAsOneOperation(QStringLiteral("Import saved"), body, &operationError))
        return summary;
    if (nothingToWrite)
        return summary;
    QuickBooksImportSummary failed;
    const QString reason = !storeError.isEmpty() ? storeError
        : !operationError.isEmpty()              ? operationError
                                                 : QStringLiteral("the store did not take the records.");
    failed.errorText = QStringLiteral("Nothing was imported: ") + reason;
    return failed;
}

} // namespace zuvenika

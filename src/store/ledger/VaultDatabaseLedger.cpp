// Ledger accounts, journals, the default chart of accounts and the accounting number series.
#include "store/VaultCore.h"
#include "core/AppConstants.h"
#include "store/common/FieldContexts.h"

#include "core/Clock.h"
#include "store/ledger/AccountingNumbering.h"
#include "store/ledger/ChartCodes.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/common/OperationHelpers.h"
#include "store/common/RowById.h"
#include "store/common/RowWritten.h"
#include "store/common/StatementGuard.h"

#include <algorithm>
#include "store/common/SyncedDelete.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace zuvenika {

namespace {


// Seeds, saves, reads, deletes and reconciles one tenant's ledger accounts and journal entries in
// SQLite. Writes fill in blank fields and check the data first, then run as a lambda given to
// writeAndAnnounce; the lambda returns false to give the write up. Saves made with queueSync also
// put an outbox entry in that same write. Readers lock the mutex, select a fixed column list and
// let journalFromRow or accountFromRow pick the fields out by position. Journal memo and lines are
// stored encrypted under the entry's id, so that id must be settled before saving.
struct ChartRow
{
    const char* code;
    const char* name;
    const char* type;
    const char* subType;
};

// The chart every tenant starts with; other parts of the system post to these codes by number.
constexpr ChartRow kDefaultChart[] = {
    {"1000", "Cash Drawer & Petty Cash", "Asset", "Cash"},
    {"1010", "Business Bank Account (Checking)", "Asset", "Bank"},
    {"1020", "M-Pesa / Mobile Money Till", "Asset", "MobileMoney"},
    {"1100", "Accounts Receivable (Customers)", "Asset", "AccountsReceivable"},
    {"1200", "Merchandise Inventory Asset", "Asset", "Inventory"},
    {"1500", "Property, Equipment & Fixed Assets", "Asset", "FixedAsset"},
    {"2000", "Accounts Payable (Suppliers)", "Liability", "AccountsPayable"},
    {"2100", "VAT / Sales Tax Payable", "Liability", "TaxPayable"},
    {"2200", "Payroll & Statutory Liabilities", "Liability", "PayrollPayable"},
    {"2400", "Unearned Revenue & Retainers", "Liability", "DeferredRevenue"},
    {"2500", "Bank & Asset-Finance Loans", "Liability", "LoanPayable"},
    {"3000", "Owner's Capital & Opening Equity", "Equity", "Equity"},
    {"3100", "Owner's Drawings / Distributions", "Equity", "Equity"},
    {"4000", "Product & Retail Sales Revenue", "Income", "Sales"},
    {"4100", "Service & Consulting Income", "Income", "Sales"},
    {"5000", "Cost of Goods Sold (Purchases)", "COGS", "CostOfGoodsSold"},
    {"6000", "Rent & Lease", "Expense", "OperatingExpense"},
    {"6100", "Utilities, Power & Internet", "Expense", "OperatingExpense"},
    {"6200", "Staff Salaries & Wages", "Expense", "OperatingExpense"},
    {"6300", "Transport, Delivery & Fuel", "Expense", "OperatingExpense"},
    {"6400", "Office Supplies & Marketing", "Expense", "OperatingExpense"},
    {"6500", "Bank & Mobile Money Charges", "Expense", "OperatingExpense"},
    {"6600", "Repairs, Maintenance & Misc", "Expense", "OperatingExpense"},
    {"6700", "Depreciation Expense", "Expense", "OperatingExpense"},
    {"6900", "Loan Interest & Finance Charges", "Expense", "OperatingExpense"},
};

// Writes one account. An id held by another tenant is refused (no row changes).
bool writeAccountRow(sqlite3* db, const LedgerAccount& a, QString* error)
{
    // On a conflict the update leaves tenant_id and is_system out, so an existing account keeps
    // its owner and its system flag whatever the caller passes. The other listed columns are
    // overwritten, balances included: an account passed with opening_balance 0 resets the stored
    // figure to 0.
    StatementGuard q(db,
                     "INSERT INTO ledger_accounts (id, tenant_id, code, name, account_type, sub_type, currency, "
                     "opening_balance, reconciled_balance, last_reconciled_date, is_system, is_active, updated_at) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET code=excluded.code, "
                     "name=excluded.name, account_type=excluded.account_type, sub_type=excluded.sub_type, "
                     "currency=excluded.currency, opening_balance=excluded.opening_balance, "
                     "reconciled_balance=excluded.reconciled_balance, last_reconciled_date=excluded.last_reconciled_date, "
                     "is_active=excluded.is_active, updated_at=excluded.updated_at "
                     "WHERE ledger_accounts.tenant_id = excluded.tenant_id;");
    // The values are bound by position, so their order must follow the column list in the INSERT.
    // A new column needs its name, its placeholder and its value at the same place in all three.
    q.bindAll(a.id, a.tenant_id, a.code, a.name, a.account_type, a.sub_type, a.currency, a.opening_balance,
              a.reconciled_balance, a.last_reconciled_date, a.is_system, a.is_active, a.updated_at);
    return rowWritten(db, q.exec(), "account", a.code, error);
}

// The sql must select a single count and take the tenant id as its one placeholder. This takes no
// lock, so the caller has to hold the mutex already.
qint64 countRows(sqlite3* db, const char* sql, const QString& tenantId)
{
    StatementGuard q(db, sql);
    q.bind(1, tenantId);
    return q.next() ? q.int64(0) : 0;
}

} // namespace

// Returns true both when the chart was written and when the tenant already had accounts, so it can
// be called repeatedly. A tenant with just one account of its own gets none of the default rows
// added.
bool VaultCore::ensureDefaultChartOfAccounts(const QString& tenantId, QString* error)
{
    if (tenantId.trimmed().isEmpty())
        return failWith(error, QStringLiteral("No business is signed in; the chart of accounts was not made."));
    {
        // The mutex is held for the check alone and is released at the end of this block, before
        // tenantConfig() and writeAndAnnounce() are called.
        QMutexLocker lock(&mutex);
        if (!db)
            return failWith(error, QStringLiteral("The store is not open."));
        // Any account at all, inactive ones included, means the tenant keeps its own chart.
        if (countRows(db, "SELECT COUNT(*) FROM ledger_accounts WHERE tenant_id = ?;", tenantId) > 0)
            return true;
    }
    // Accounts take the tenant's base currency, and the application default stands in when none is
    // set, so no seeded account is left without a currency through a blank setting.
    QString currency = tenantConfig().base_currency;
    if (currency.isEmpty())
        currency = AppConstants::defaultCurrency();
    const QString now = nowIsoUtc();
    // One transaction: a chart is never left half-made, since a partial one would never be completed.
    return writeAndAnnounce(
        [&] {
            for (const ChartRow& row : kDefaultChart) {
                LedgerAccount a;
                // Each row gets a fresh id, so the insert path of writeAccountRow is taken and
                // is_system is stored as true. The update path would leave that flag as it was.
                a.id = newUuid();
                a.tenant_id = tenantId;
                a.code = QLatin1String(row.code);
                // Names are decoded as UTF-8, so a name with accented letters could be added to
                // the table; codes and types go through Latin-1 and should stay plain ASCII.
                a.name = QString::fromUtf8(row.name);
                a.account_type = QLatin1String(row.type);
                a.sub_type = QLatin1String(row.subType);
                a.currency = currency;
                a.is_system = true;
                a.is_active = true;
                a.updated_at = now;
                if (!writeAccountRow(db, a, error))
                    return false;
            }
            return true;
        },
        DataChanged, QString(), error);
}

// Builds the list from the constant table without reading the store. Id, tenant, currency,
// timestamp and active flag keep the struct's defaults, so these are templates and not rows that
// were saved.
QList<LedgerAccount> VaultCore::defaultChartAccounts()
{
    QList<LedgerAccount> out;
    for (const ChartRow& row : kDefaultChart) {
        LedgerAccount a;
        a.code = QLatin1String(row.code);
        a.name = QString::fromUtf8(row.name);
        a.account_type = QLatin1String(row.type);
        a.sub_type = QLatin1String(row.subType);
        a.is_system = true;
        out.append(a);
    }
    return out;
}

// Takes the mutex itself and only asks for a number. For journals the number is recorded later, by
// AccountingNumbering::keep inside the write in upsertJournalEntry.
QString VaultCore::nextAccountingNumber(const QString& tenantId, const QString& prefix) const
{
    QMutexLocker lock(&mutex);
    return AccountingNumbering::next(*this, tenantId, prefix);
}

// True when journalRefusal finds nothing to object to. That covers the line count and the sums
// only; whether the account codes exist is checked separately in upsertJournalEntry.
bool VaultCore::isPostableJournal(const JournalEntry& entry)
{
    return journalRefusal(entry).isEmpty();
}

// Returns an empty string for a journal that may be posted, otherwise a phrase to be placed after
// "was not posted:". The sums come from the lines, not from total_debit and total_credit, so stale
// totals on the entry do not affect the result.
QString VaultCore::journalRefusal(const JournalEntry& entry)
{
    double debit = 0.0;
    double credit = 0.0;
    for (const JournalLine& line : entry.lines) {
        debit += line.debit;
        credit += line.credit;
    }
    // Checked before the sums, so an entry with no lines is reported as too short and not as
    // having nothing debited.
    if (entry.lines.size() < 2)
        return QStringLiteral("a journal needs two lines or more");
    // Debits and credits must agree to the cent.
    if (std::abs(debit - credit) >= 0.005)
        return QStringLiteral("its debits (%1) and credits (%2) differ")
            .arg(QString::number(debit, 'f', 2), QString::number(credit, 'f', 2));
    // Two lines of zero balance perfectly and would pass the checks above, so an entry that moves
    // no money is stopped here.
    if (!(debit > 0.0))
        return QStringLiteral("nothing is debited");
    return QString();
}

// Inserts a journal or, when the id already exists for the tenant, replaces it. Blank id, tenant,
// number, date and creation time are filled in on a local copy, so the caller's entry is unchanged
// and does not learn the generated id or number.
bool VaultCore::upsertJournalEntry(const JournalEntry& entry, bool queueSync, QString* error)
{
    JournalEntry e = entry;
    if (e.tenant_id.isEmpty())
        e.tenant_id = currentTenantId();
    if (e.id.isEmpty())
        e.id = newUuid();
    // The tenant must be settled before this step, because the number is asked for per tenant.
    if (e.entry_number.isEmpty())
        e.entry_number = nextAccountingNumber(e.tenant_id, QStringLiteral("JRN"));
    if (e.entry_date.isEmpty())
        e.entry_date = Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    if (e.created_at.isEmpty())
        e.created_at = nowIsoUtc();

    // Codes are trimmed before they are checked and stored, so " 1000 " is looked up and saved as
    // "1000".
    for (JournalLine& line : e.lines)
        line.account_code = line.account_code.trimmed();
    // Account codes are checked only for entries that will be queued. With queueSync false an
    // entry is accepted even if its codes are not in this store's chart, though it must still
    // balance.
    if (queueSync) {
        for (qsizetype i = 0; i < e.lines.size(); ++i)
            if (const QString why = ChartCodes::refusal(*this, e.tenant_id, e.lines.at(i).account_code); !why.isEmpty())
                return failWith(error, QStringLiteral("The journal %1 was not posted: on its line %2, %3.")
                                           .arg(e.entry_number)
                                           .arg(i + 1)
                                           .arg(why));
    }

    QJsonArray lines;
    double debit = 0.0;
    double credit = 0.0;
    for (const JournalLine& line : std::as_const(e.lines)) {
        lines.append(journalLineToJson(line));
        debit += line.debit;
        credit += line.credit;
    }
    // Totals passed in by the caller are discarded for the sums of the lines, which keeps the
    // stored total columns in step with the encrypted lines. Readers of heads have only those
    // columns to go by.
    e.total_debit = debit;
    e.total_credit = credit;
    if (const QString refusal = journalRefusal(e); !refusal.isEmpty())
        return failWith(error, QStringLiteral("The journal %1 was not posted: %2.").arg(e.entry_number, refusal));

    const QString linesJson = QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact));
    return writeAndAnnounce(
        [&] {
            const QString memoEnc = enc(kJrn, e.id, e.memo);
            const QString linesEnc = enc(kJrn, e.id, linesJson);
            // An empty result from enc is treated as failure. An empty memo may rightly give an
            // empty result, hence the extra test; the lines text cannot be empty, since an
            // accepted journal has at least two lines.
            if ((memoEnc.isEmpty() && !e.memo.isEmpty()) || linesEnc.isEmpty())
                return failWith(error, QStringLiteral("The journal could not be encrypted; nothing was saved."));
            // Updating an existing entry keeps its created_at, which is not in the update list. An
            // id that belongs to another tenant matches no row because of the final WHERE.
            StatementGuard q(
                db,
                "INSERT INTO journal_entries (id, tenant_id, entry_number, entry_date, memo_enc, source, "
                "lines_enc, total_debit, total_credit, is_reconciled, created_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                "entry_number=excluded.entry_number, entry_date=excluded.entry_date, "
                "memo_enc=excluded.memo_enc, source=excluded.source, lines_enc=excluded.lines_enc, "
                "total_debit=excluded.total_debit, total_credit=excluded.total_credit, "
                "is_reconciled=excluded.is_reconciled WHERE journal_entries.tenant_id = excluded.tenant_id;");
            q.bindAll(e.id, e.tenant_id, e.entry_number, e.entry_date, memoEnc, e.source, linesEnc, e.total_debit,
                      e.total_credit, e.is_reconciled, e.created_at);
            if (!rowWritten(db, q.exec(), "journal", e.entry_number, error))
                return false;
            // The counter is saved in the same write as the journal, so a failure here gives up
            // both and the journal is not kept without its number being recorded.
            if (!AccountingNumbering::keep(*this, e.tenant_id, true, e.entry_number))
                return failWith(error, QStringLiteral("The journal number counter could not be saved; nothing was posted."));
            if (!queueSync)
                return true;
            const QJsonObject payload{{QStringLiteral("id"), e.id},
                                      {QStringLiteral("entry_number"), e.entry_number},
                                      {QStringLiteral("entry_date"), e.entry_date},
                                      {QStringLiteral("total_debit"), e.total_debit},
                                      {QStringLiteral("total_credit"), e.total_credit},
                                      {QStringLiteral("lines"), lines}};
            // Returning the outcome of the queueing makes it part of the write: if the outbox
            // entry fails, the lambda fails and the journal is not posted either.
            return queuedOrFail(enqueueOutboxUnlocked(e.tenant_id, QStringLiteral("journal_entry"), e.id, e.id,
                                                      QStringLiteral("upsert"), payload),
                                "journal", error);
        },
        DataChanged, QStringLiteral("Posted journal ") + e.entry_number, error);
}

namespace {

// journalFromRow reads these columns by index, so this list, the head list below and that function
// must change together. Memo is index 4 and lines are index 6.
constexpr char kJournalColumns[] = "SELECT id, tenant_id, entry_number, entry_date, memo_enc, source, lines_enc, "
                                   "total_debit, total_credit, is_reconciled, created_at FROM journal_entries";
// The same columns with memo and lines selected as NULL, in their positions: heads leave them
// unread, and so no entry's lines are copied out of the file.
constexpr char kJournalHeadColumns[] = "SELECT id, tenant_id, entry_number, entry_date, NULL, source, NULL, "
                                       "total_debit, total_credit, is_reconciled, created_at FROM journal_entries";
// The order here is the order accountFromRow reads, from id at 0 to updated_at at 12.
constexpr char kAccountColumns[] = "SELECT id, tenant_id, code, name, account_type, sub_type, currency, "
                                   "opening_balance, reconciled_balance, last_reconciled_date, is_system, is_active, "
                                   "updated_at FROM ledger_accounts";

// open(id, stored) gives the plain text of one of the entry's encrypted fields.
template <typename Open>
JournalEntry journalFromRow(const StatementGuard& q, const Open& open)
{
    // The id is read first because open needs it for both encrypted fields.
    JournalEntry e;
    e.id = q.text(0);
    e.tenant_id = q.text(1);
    e.entry_number = q.text(2);
    e.entry_date = q.text(3);
    e.memo = open(e.id, q.text(4));
    e.source = q.text(5);
    // Empty text, or text that is not a JSON array, yields an empty array here and so an entry
    // without lines. Head reads rely on this: their open returns an empty string for both fields.
    const QJsonDocument doc = QJsonDocument::fromJson(open(e.id, q.text(6)).toUtf8());
    const QJsonArray arr = doc.array();
    for (const QJsonValue& v : arr)
        e.lines.append(journalLineFromJson(v.toObject()));
    e.total_debit = q.real(7);
    e.total_credit = q.real(8);
    e.is_reconciled = q.boolean(9);
    e.created_at = q.text(10);
    return e;
}

LedgerAccount accountFromRow(const StatementGuard& q)
{
    LedgerAccount a;
    a.id = q.text(0);
    a.tenant_id = q.text(1);
    a.code = q.text(2);
    a.name = q.text(3);
    a.account_type = q.text(4);
    a.sub_type = q.text(5);
    a.currency = q.text(6);
    a.opening_balance = q.real(7);
    // The balance starts at the opening balance. No journal amounts are added here, so a caller
    // wanting the current balance has to apply the postings itself.
    a.balance = a.opening_balance;
    a.reconciled_balance = q.real(8);
    a.last_reconciled_date = q.text(9);
    a.is_system = q.boolean(10);
    a.is_active = q.boolean(11);
    a.updated_at = q.text(12);
    return a;
}

} // namespace

// Holds the tenant's entire journal, decrypted, in memory. visitJournalEntries gives the same
// entries in the same order one at a time.
QList<JournalEntry> VaultCore::getJournalEntries(const QString& tenantId) const
{
    QList<JournalEntry> out;
    visitJournalEntries(tenantId, [&](JournalEntry&& r) { out.append(std::move(r)); });
    return out;
}

// Calls visit once per entry, latest entry_date first and, within a date, latest created_at first.
// The mutex stays locked and the statement open during each call, so a slow visitor holds up other
// users of the store. If the store is not open, visit is not called.
void VaultCore::visitJournalEntries(const QString& tenantId, const std::function<void(JournalEntry&&)>& visit) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    const auto open = [this](const QString& id, const QString& stored) { return dec(kJrn, id, stored); };
    StatementGuard q(db,
                     QLatin1String(kJournalColumns)
                         + QLatin1String(" WHERE tenant_id = ? ORDER BY entry_date DESC, created_at DESC;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        visit(journalFromRow(q, open));
}

// Lists entries without decrypting anything. Memo and lines come back empty while the totals are
// filled from their columns, and the rows have no set order. A head must not be saved back: with
// no lines, upsertJournalEntry refuses it.
QList<JournalEntry> VaultCore::getJournalEntryHeads(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    QList<JournalEntry> out;
    if (!db)
        return out;
    const auto unread = [](const QString&, const QString&) { return QString(); }; // no memo, no lines
    StatementGuard q(db, QLatin1String(kJournalHeadColumns) + QLatin1String(" WHERE tenant_id = ?;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        out.append(journalFromRow(q, unread));
    return out;
}

// Decrypts with the same context and entry id that upsertJournalEntry encrypted with. Changing
// either on one side would leave stored entries unreadable.
bool VaultCore::findJournalEntry(const QString& tenantId, const QString& entryId, JournalEntry* out) const
{
    QMutexLocker lock(&mutex);
    const auto open = [this](const QString& id, const QString& stored) { return dec(kJrn, id, stored); };
    return readRowById(db, QLatin1String(kJournalColumns), tenantId, entryId, out,
                       [&](const StatementGuard& q) { return journalFromRow(q, open); });
}

// The tenant is part of the DELETE condition, so an entry id from another tenant removes nothing.
// The row is removed by deleteSyncedRow inside one write, which is also told whether to queue the
// deletion.
bool VaultCore::deleteJournalEntry(const QString& tenantId, const QString& entryId, bool queueSync)
{
    return writeAndAnnounce(
        [&] {
            return deleteSyncedRow(*this, db, "DELETE FROM journal_entries WHERE tenant_id = ? AND id = ?;", tenantId,
                                   entryId, QStringLiteral("journal_entry"), queueSync);
        },
        DataChanged);
}

// Saves an account on a local copy. With an id, that row is written and its code may change;
// without one, an account with the same code is updated if there is one, otherwise a new account
// is made.
bool VaultCore::upsertLedgerAccount(const LedgerAccount& account, bool queueSync, QString* error)
{
    LedgerAccount a = account;
    if (a.tenant_id.isEmpty())
        a.tenant_id = currentTenantId();
    // Inactive accounts are searched too, so saving code "6100" with no id updates a switched-off
    // 6100 instead of adding a second one. The comparison is exact: "6100 " with a trailing space
    // would not match.
    if (a.id.isEmpty()) {
        // Matched by code only: a name match must never re-code an existing account.
        const QList<LedgerAccount> existing = getLedgerAccounts(a.tenant_id, false);
        for (const LedgerAccount& other : existing) {
            if (other.code == a.code) {
                a.id = other.id;
                break;
            }
        }
        if (a.id.isEmpty())
            a.id = newUuid();
    }
    // A timestamp supplied by the caller is kept; only a blank one becomes the current time.
    if (a.updated_at.isEmpty())
        a.updated_at = nowIsoUtc();
    return writeAndAnnounce(
        [&] {
            if (!writeAccountRow(db, a, error))
                return false;
            if (!queueSync)
                return true;
            const QJsonObject payload{{QStringLiteral("id"), a.id},
                                      {QStringLiteral("code"), a.code},
                                      {QStringLiteral("name"), a.name},
                                      {QStringLiteral("account_type"), a.account_type},
                                      {QStringLiteral("sub_type"), a.sub_type},
                                      {QStringLiteral("opening_balance"), a.opening_balance}};
            return queuedOrFail(enqueueOutboxUnlocked(a.tenant_id, QStringLiteral("ledger_account"), a.id, a.id,
                                                      QStringLiteral("upsert"), payload),
                                "account", error);
        },
        DataChanged, QString(), error);
}

// Accounts come back ordered by code. An empty list can mean that the tenant has no accounts or
// that the store is not open.
QList<LedgerAccount> VaultCore::getLedgerAccounts(const QString& tenantId, bool activeOnly) const
{
    QMutexLocker lock(&mutex);
    QList<LedgerAccount> out;
    if (!db)
        return out;
    StatementGuard q(db,
                     QLatin1String(kAccountColumns)
                         + (activeOnly ? QLatin1String(" WHERE tenant_id = ? AND is_active = 1 ORDER BY code ASC;")
                                       : QLatin1String(" WHERE tenant_id = ? ORDER BY code ASC;")),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        out.append(accountFromRow(q));
    return out;
}

bool VaultCore::findLedgerAccount(const QString& tenantId, const QString& accountId, LedgerAccount* out) const
{
    QMutexLocker lock(&mutex);
    return readRowById(db, QLatin1String(kAccountColumns), tenantId, accountId, out, accountFromRow);
}

// Records the statement balance on the account and flags the given bills and journals as
// reconciled, in one write. The account is found by code, while bills and journals are found by
// id. A failed statement ends the lambda with false, so the account is not marked while its items
// are left behind.
bool VaultCore::markAccountReconciled(const QString& tenantId, const QString& accountCode, double statementBalance,
                                      const QString& reconciledDate, const QList<QString>& billIds,
                                      const QList<QString>& journalIds)
{
    return writeAndAnnounce(
        [&] {
            StatementGuard acct(db,
                                "UPDATE ledger_accounts SET reconciled_balance = ?, last_reconciled_date = ?, "
                                "updated_at = ? WHERE tenant_id = ? AND code = ?;");
            if (!acct.bindAll(statementBalance, reconciledDate, nowIsoUtc(), tenantId, accountCode).exec())
                return false;
            StatementGuard bill(
                db, "UPDATE expenses_bills SET is_reconciled = 1, updated_at = ? WHERE tenant_id = ? AND id = ?;");
            for (const QString& id : billIds) {
                // One prepared statement serves the whole list. SQLite refuses new bindings on a
                // statement that has been stepped until it is reset, so the reset must come before
                // bindAll. With an empty list the loop does nothing and the write goes on.
                bill.reset();
                if (!bill.bindAll(nowIsoUtc(), tenantId, id).exec())
                    return false;
            }
            // Only the flag is set, so the encrypted memo and lines are left untouched and need no
            // decrypting.
            StatementGuard jrn(db, "UPDATE journal_entries SET is_reconciled = 1 WHERE tenant_id = ? AND id = ?;");
            for (const QString& id : journalIds) {
                jrn.reset();
                if (!jrn.bindAll(tenantId, id).exec())
                    return false;
            }
            return true;
        },
        DataChanged, QStringLiteral("Account ") + accountCode + QStringLiteral(" reconciled"));
}

} // namespace zuvenika

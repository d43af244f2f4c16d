// Suppliers, expenses and supplier bills, bill payments and the supplier statement.
#include "store/VaultCore.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/AccountingNumbering.h"
#include "store/ledger/ChartCodes.h"
#include "core/AppConstants.h"
#include "store/common/FieldContexts.h"

#include "core/Clock.h"
#include "store/ledger/ExpenseBill.h"
#include "store/common/OperationHelpers.h"
#include "store/common/RowById.h"
#include "store/common/RowWritten.h"
#include "store/common/StatementGuard.h"
#include "store/ledger/StatementLine.h"
#include "store/common/SyncedDelete.h"
#include "store/ledger/Vendor.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {


// The position of each column is a contract with billFromRow, which reads by index from 0 (id) to
// 22 (exchange_rate). A column that is added, dropped or moved must change here, in the heads list
// and in that reader together. The text ends in a space, so a caller can append its WHERE
// directly.
constexpr char kBillColumns[] =
    "SELECT id, tenant_id, record_type, ref_number, vendor_id, vendor_name, expense_account_code, "
    "expense_account_name, paid_from_account_code, payment_method, status, currency, subtotal, tax_amount, "
    "total_amount, amount_paid, expense_date, due_date, notes_enc, is_reconciled, updated_at, credit_offset, "
    "exchange_rate FROM expenses_bills ";
// The same columns with the notes selected as NULL, in the same position: heads leave them unread,
// and so they are not copied out of the file.
constexpr char kBillHeadColumns[] =
    "SELECT id, tenant_id, record_type, ref_number, vendor_id, vendor_name, expense_account_code, "
    "expense_account_name, paid_from_account_code, payment_method, status, currency, subtotal, tax_amount, "
    "total_amount, amount_paid, expense_date, due_date, NULL, is_reconciled, updated_at, credit_offset, "
    "exchange_rate FROM expenses_bills ";

// vendorFromRow reads these twelve columns by position, 0 to 11. Unlike the bill lists, this one
// has no trailing space, so visitVendors starts its own clause with one.
constexpr char kVendorColumns[] =
    "SELECT id, tenant_id, name, contact_person, phone_enc, email_enc, tax_id_enc, payment_terms, "
    "default_expense_code, opening_balance, notes_enc, updated_at FROM vendors";

// Bills keep their dates as text in this same form, so the result can be tested for equality with
// an expense_date, and text order is date order.
QString today()
{
    return Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
}

// open(id, stored) gives the plain text of one of the row's encrypted fields.
template <typename Open>
Vendor vendorFromRow(const StatementGuard& q, const Open& open)
{
    Vendor v;
    // The id has to be read before the encrypted fields, because open needs it to decrypt each of
    // them.
    v.id = q.text(0);
    v.tenant_id = q.text(1);
    v.name = q.text(2);
    v.contact_person = q.text(3);
    v.phone = open(v.id, q.text(4));
    v.email = open(v.id, q.text(5));
    v.tax_id = open(v.id, q.text(6));
    v.payment_terms = q.text(7);
    v.default_expense_code = q.text(8);
    v.opening_balance = q.real(9);
    v.notes = open(v.id, q.text(10));
    v.updated_at = q.text(11);
    return v;
}

// Works for both bill column lists, since the notes sit at position 18 in each. The caller decides
// through open whether they are decrypted or dropped.
template <typename Open>
ExpenseBill billFromRow(const StatementGuard& q, const Open& open)
{
    ExpenseBill b;
    b.id = q.text(0);
    b.tenant_id = q.text(1);
    b.record_type = q.text(2);
    b.ref_number = q.text(3);
    b.vendor_id = q.text(4);
    b.vendor_name = q.text(5);
    // Account codes are trimmed on reading, so a stored " 1000 " still equals the 1000 that
    // drawerCashPaidBy compares with and still matches in its chart lookup.
    b.expense_account_code = q.text(6).trimmed();
    b.expense_account_name = q.text(7);
    b.paid_from_account_code = q.text(8).trimmed();
    b.payment_method = q.text(9);
    b.status = q.text(10);
    b.currency = q.text(11);
    b.subtotal = q.real(12);
    b.tax_amount = q.real(13);
    b.total_amount = q.real(14);
    b.amount_paid = q.real(15);
    b.expense_date = q.text(16);
    b.due_date = q.text(17);
    b.notes = open(b.id, q.text(18));
    b.is_reconciled = q.boolean(19);
    b.updated_at = q.text(20);
    b.credit_offset = q.real(21);
    b.exchange_rate = q.real(22);
    return b;
}

// The money a bill has taken out of the cash drawer's account: what was paid in money (not by
// debit notes), when the account it was paid from, as the books resolve it, is 1000.
double drawerCashPaidBy(sqlite3* db, const ExpenseBill& b)
{
    if (b.status == QLatin1String("void"))
        return 0.0;
    // A paid bill counts in full whatever amount_paid holds; any other status counts what was
    // paid, held between zero and the total.
    const double paid = b.status == QLatin1String("paid") ? b.total_amount
                                                           : std::min(std::max(b.amount_paid, 0.0), b.total_amount);
    // Debit notes settle a bill without money leaving the drawer, so their share comes off. With a
    // total of 500, amount_paid 300 and credit_offset 100, paid is 300 and money is 200.
    const double money = std::max(paid - std::max(b.credit_offset, 0.0), 0.0);
    if (money <= 0.001)
        return 0.0;
    // Gives an empty string both for a code that is not in the tenant's chart and for one that is
    // inactive, so the fallbacks below treat the two alike.
    const auto activeType = [&](const QString& code) {
        StatementGuard q(db, "SELECT account_type FROM ledger_accounts WHERE tenant_id = ? AND code = ? "
                             "AND is_active = 1 ORDER BY code DESC LIMIT 1;");
        return q.bindAll(b.tenant_id, code).next() ? q.text(0) : QString();
    };
    const QString fromType = activeType(b.paid_from_account_code);
    // An active account of one of these types settles the question by itself and the payment
    // method is not looked at: 1000 gives the full money, another code gives zero. A code that is
    // unknown, inactive or of another type falls through to the method.
    if (fromType == QLatin1String("Asset") || fromType == QLatin1String("COGS") || fromType == QLatin1String("Expense"))
        return b.paid_from_account_code == QLatin1String("1000") ? money : 0.0;
    // Paid from no money account of the chart: the method names it, as the books settle it.
    const QString m = b.payment_method.trimmed().toLower();
    // Mobile money counts against the drawer only when the chart has no active 1020 to take it.
    // With no usable account on the bill, 200 paid by "M-Pesa" gives 0 while 1020 is active and
    // 200 when it is not.
    if (m.contains(QLatin1String("mpesa")) || m.contains(QLatin1String("m-pesa")) || m.contains(QLatin1String("mobile")))
        return activeType(QStringLiteral("1020")).isEmpty() ? money : 0.0;
    // The same rule for bank-like methods with account 1010. The words are matched anywhere in the
    // lowercased method, so "Bank transfer" and "Debit card" both land here.
    for (const char* word : {"bank", "card", "cheque", "check", "eft"})
        if (m.contains(QLatin1String(word)))
            return activeType(QStringLiteral("1010")).isEmpty() ? money : 0.0;
    // Whatever names neither mobile money nor a bank, a blank method included, is taken as drawer
    // cash.
    return money;
}

} // namespace

// Settles the id, timestamp and tenant first, then encrypts, writes the row and queues the sync
// entry inside one write. A false from any of those steps makes the whole save fail.
bool VaultCore::upsertVendor(const Vendor& vendor, bool queueSync, QString* error)
{
    Vendor v = vendor;
    if (v.tenant_id.isEmpty())
        v.tenant_id = currentTenantId();
    // A supplier that comes without an id takes over the id of one with the same name, ignoring
    // case, so saving "ACME" when "Acme" exists updates that row instead of adding a second. The
    // update replaces the other columns too, so blanks in the new record overwrite what was
    // stored. A nameless supplier skips the search and gets a new id.
    if (v.id.isEmpty()) {
        if (!v.name.isEmpty()) {
            const QList<Vendor> existing = getVendors(v.tenant_id);
            for (const Vendor& other : existing) {
                if (other.name.compare(v.name, Qt::CaseInsensitive) == 0) {
                    v.id = other.id;
                    break;
                }
            }
        }
        if (v.id.isEmpty())
            v.id = newUuid();
    }
    // A timestamp given by the caller is kept; only a missing one is filled in. upsertExpenseBill
    // differs here and stamps its own time on each save.
    if (v.updated_at.isEmpty())
        v.updated_at = nowIsoUtc();
    return writeAndAnnounce(
        [&] {
            QString encrypted[4];
            const QString plain[4] = {v.phone, v.email, v.tax_id, v.notes};
            for (int i = 0; i < 4; ++i) {
                // The supplier's id goes into the encryption and is needed again to decrypt, so it
                // must be final by now. An empty result for a non-empty field means encryption
                // failed, and stopping here keeps an existing value from being overwritten with
                // nothing.
                encrypted[i] = enc(kVendor, v.id, plain[i]);
                if (encrypted[i].isEmpty() && !plain[i].isEmpty())
                    return failWith(error, QStringLiteral("The supplier could not be encrypted; nothing was saved."));
            }
            // The closing WHERE keeps tenants apart: if the id already belongs to a row of another
            // tenant, the conflict updates no row at all. The tenant itself is not in the update
            // list, so a supplier cannot move between tenants.
            StatementGuard q(
                db,
                "INSERT INTO vendors (id, tenant_id, name, contact_person, phone_enc, email_enc, tax_id_enc, "
                "payment_terms, default_expense_code, opening_balance, notes_enc, updated_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                "name=excluded.name, contact_person=excluded.contact_person, phone_enc=excluded.phone_enc, "
                "email_enc=excluded.email_enc, tax_id_enc=excluded.tax_id_enc, "
                "payment_terms=excluded.payment_terms, default_expense_code=excluded.default_expense_code, "
                "opening_balance=excluded.opening_balance, notes_enc=excluded.notes_enc, "
                "updated_at=excluded.updated_at WHERE vendors.tenant_id = excluded.tenant_id;");
            // Terms and expense code have these defaults in the struct as well; they are repeated
            // for a caller that has cleared the fields.
            q.bindAll(v.id, v.tenant_id, v.name, v.contact_person, encrypted[0], encrypted[1], encrypted[2],
                      v.payment_terms.isEmpty() ? QStringLiteral("Net 30") : v.payment_terms,
                      v.default_expense_code.isEmpty() ? QStringLiteral("5000") : v.default_expense_code,
                      v.opening_balance, encrypted[3], v.updated_at);
            if (!rowWritten(db, q.exec(), "supplier", v.name, error))
                return false;
            if (!queueSync)
                return true;
            // The payload leaves out the contact person and the fields that are stored encrypted:
            // phone, e-mail, tax id and notes.
            const QJsonObject payload{{QStringLiteral("id"), v.id},
                                      {QStringLiteral("name"), v.name},
                                      {QStringLiteral("payment_terms"), v.payment_terms},
                                      {QStringLiteral("default_expense_code"), v.default_expense_code},
                                      {QStringLiteral("opening_balance"), v.opening_balance}};
            // Queued within the same write as the row, so a supplier that cannot be queued is
            // reported as not saved.
            return queuedOrFail(enqueueOutboxUnlocked(v.tenant_id, QStringLiteral("vendor"), v.id, v.id,
                                                      QStringLiteral("upsert"), payload),
                                "supplier", error);
        },
        DataChanged, QStringLiteral("Saved supplier ") + v.name, error);
}

QList<Vendor> VaultCore::getVendors(const QString& tenantId) const
{
    QList<Vendor> out;
    visitVendors(tenantId, [&](Vendor&& r) { out.append(std::move(r)); });
    return out;
}

// Hands over one decrypted supplier at a time, so a caller need not hold the whole list. The
// callback runs with the mutex held and the query still open, so it should be brief. Without an
// open database it is simply never called.
void VaultCore::visitVendors(const QString& tenantId, const std::function<void(Vendor&&)>& visit) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    const auto open = [this](const QString& id, const QString& stored) { return dec(kVendor, id, stored); };
    StatementGuard q(
        db, QLatin1String(kVendorColumns) + QLatin1String(" WHERE tenant_id = ? ORDER BY name COLLATE NOCASE ASC;"),
        StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        visit(vendorFromRow(q, open));
}

// Uses the same column list and row reader as visitVendors, so a supplier found by id has the same
// fields as one from the list.
bool VaultCore::findVendor(const QString& tenantId, const QString& vendorId, Vendor* out) const
{
    QMutexLocker lock(&mutex);
    const auto open = [this](const QString& id, const QString& stored) { return dec(kVendor, id, stored); };
    return readRowById(db, QLatin1String(kVendorColumns), tenantId, vendorId, out,
                       [&](const StatementGuard& q) { return vendorFromRow(q, open); });
}

// The statement removes only the vendors row. Bills carry their own copy of the supplier's name,
// and buildVendorStatement can still match them by it.
bool VaultCore::deleteVendor(const QString& tenantId, const QString& vendorId, bool queueSync)
{
    return writeAndAnnounce(
        [&] {
            return deleteSyncedRow(*this, db, "DELETE FROM vendors WHERE tenant_id = ? AND id = ?;", tenantId, vendorId,
                                   QStringLiteral("vendor"), queueSync);
        },
        DataChanged);
}

// Fills the gaps in the record, checks it, then writes the row, the number counter, the drawer
// note and the sync entry in one write. queueSync also switches on the chart check and the drawer
// note, so a call without it only stores the row and keeps the counter. paidNow says that money
// moves at this moment, whatever date the bill bears.
bool VaultCore::upsertExpenseBill(const ExpenseBill& bill, bool queueSync, QString* error, bool paidNow)
{
    ExpenseBill b = bill;
    if (b.tenant_id.isEmpty())
        b.tenant_id = currentTenantId();
    if (b.id.isEmpty())
        b.id = newUuid();
    // Bills and other records draw from separate number series. The number is only proposed here;
    // the counter is kept further down, after the row is written.
    if (b.ref_number.isEmpty())
        b.ref_number = nextAccountingNumber(
            b.tenant_id, b.record_type == QLatin1String("bill") ? QStringLiteral("BILL") : QStringLiteral("EXP"));
    if (b.expense_date.isEmpty())
        b.expense_date = today();
    // Has to follow the step above, which makes sure there is an expense date to copy.
    if (b.due_date.isEmpty())
        b.due_date = b.expense_date;
    if (b.currency.isEmpty()) {
        b.currency = tenantConfig().base_currency;
        if (b.currency.isEmpty())
            b.currency = AppConstants::defaultCurrency();
    }
    b.expense_account_code = b.expense_account_code.trimmed();
    b.paid_from_account_code = b.paid_from_account_code.trimmed();
    // The account must be acceptable to the chart only when the change is to be queued; an empty
    // answer from refusal means it is.
    if (queueSync) {
        if (const QString why = ChartCodes::refusal(*this, b.tenant_id, b.expense_account_code); !why.isEmpty())
            return failWith(error, QStringLiteral("The %1 %2 was not saved: %3.")
                                       .arg(b.record_type == QLatin1String("bill") ? QStringLiteral("bill")
                                                                                    : QStringLiteral("expense"),
                                            b.ref_number, why));
    }
    // A bill in another currency keeps the rate it is issued at; without a rate held, a new one
    // is refused (one stored before rates were kept stays as written until one is set).
    if (QString refusal; !BooksCurrency::stampBill(*this, b, &refusal)) {
        // Only an id that is already stored gets past a refusal; a new record always fails here.
        ExpenseBill before;
        if (!findExpenseBill(b.tenant_id, b.id, &before))
            return failWith(error, refusal);
    }
    // Keeps status and amount in step: a bill saved as paid is paid in full, even if the caller
    // left amount_paid lower.
    if (b.status == QLatin1String("paid"))
        b.amount_paid = b.total_amount;
    // Debit notes can never account for more than was paid: with amount_paid 300, an offset of 450
    // becomes 300. It must run after amount_paid is settled above. The inner max keeps the upper
    // bound from falling below zero, which std::clamp requires.
    b.credit_offset = std::clamp(b.credit_offset, 0.0, std::max(b.amount_paid, 0.0));
    b.updated_at = nowIsoUtc();

    return writeAndAnnounce(
        [&] {
            // What the drawer's account paid for this record before the change, for the register.
            ExpenseBill stored;
            // This must be read before the INSERT, which overwrites the old amounts on a conflict.
            // For a new record the cash before is zero, so its whole cash payment counts as
            // change.
            const bool existed = queueSync && findExpenseBill(b.tenant_id, b.id, &stored);
            const double cashBefore = existed ? drawerCashPaidBy(db, stored) : 0.0;
            const QString notesEnc = enc(kExp, b.id, b.notes);
            if (notesEnc.isEmpty() && !b.notes.isEmpty())
                return failWith(error, QStringLiteral("The bill could not be encrypted; nothing was saved."));
            // An existing id updates every column but id and tenant_id, and only within its own
            // tenant, as for suppliers. The order of the columns, the placeholders and the bound
            // values below has to stay the same.
            StatementGuard q(
                db,
                "INSERT INTO expenses_bills (id, tenant_id, record_type, ref_number, vendor_id, vendor_name, "
                "expense_account_code, expense_account_name, paid_from_account_code, payment_method, status, "
                "currency, subtotal, tax_amount, total_amount, amount_paid, expense_date, due_date, notes_enc, "
                "is_reconciled, updated_at, credit_offset, exchange_rate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                "ON CONFLICT(id) DO UPDATE SET record_type=excluded.record_type, "
                "ref_number=excluded.ref_number, vendor_id=excluded.vendor_id, vendor_name=excluded.vendor_name, "
                "expense_account_code=excluded.expense_account_code, "
                "expense_account_name=excluded.expense_account_name, "
                "paid_from_account_code=excluded.paid_from_account_code, payment_method=excluded.payment_method, "
                "status=excluded.status, currency=excluded.currency, subtotal=excluded.subtotal, "
                "tax_amount=excluded.tax_amount, total_amount=excluded.total_amount, "
                "amount_paid=excluded.amount_paid, expense_date=excluded.expense_date, "
                "due_date=excluded.due_date, notes_enc=excluded.notes_enc, "
                "is_reconciled=excluded.is_reconciled, updated_at=excluded.updated_at, "
                "credit_offset=excluded.credit_offset, exchange_rate=excluded.exchange_rate WHERE expenses_bills.tenant_id = excluded.tenant_id;");
            q.bindAll(b.id, b.tenant_id, b.record_type, b.ref_number, b.vendor_id, b.vendor_name,
                      b.expense_account_code, b.expense_account_name, b.paid_from_account_code, b.payment_method,
                      b.status, b.currency, b.subtotal, b.tax_amount, b.total_amount, b.amount_paid, b.expense_date,
                      b.due_date, notesEnc, b.is_reconciled, b.updated_at, b.credit_offset, b.exchange_rate);
            if (!rowWritten(db, q.exec(), "bill", b.ref_number, error))
                return false;
            // Kept in the same write as the row, so a number is not recorded as used when its bill
            // failed to save.
            if (!AccountingNumbering::keep(*this, b.tenant_id, false, b.ref_number))
                return failWith(error, QStringLiteral("The bill number counter could not be saved; nothing was saved."));
            if (!queueSync)
                return true;
            // Only the change is noted, so saving an unaltered bill again takes nothing from the
            // drawer. If 200 in cash was paid before and 500 now, 300 goes out; if a bill with 500
            // paid in cash becomes void, the result is -500 and the cash returns.
            const double cashPaid = drawerCashPaidBy(db, b) - cashBefore;
            // The register hears of the change if it is paid now or if the old or new expense date
            // is today. An edit that only concerns a bill of an earlier day leaves the current
            // drawer alone. Differences up to 0.001 are treated as rounding.
            if (std::abs(cashPaid) > 0.001 && (paidNow || b.expense_date == today() || stored.expense_date == today())
                && !noteDrawerCashPaidOut(b, cashPaid, error))
                return false;
            const QJsonObject payload{{QStringLiteral("id"), b.id},
                                      {QStringLiteral("record_type"), b.record_type},
                                      {QStringLiteral("ref_number"), b.ref_number},
                                      {QStringLiteral("vendor_name"), b.vendor_name},
                                      {QStringLiteral("expense_account_code"), b.expense_account_code},
                                      {QStringLiteral("status"), b.status},
                                      {QStringLiteral("subtotal"), b.subtotal},
                                      {QStringLiteral("tax_amount"), b.tax_amount},
                                      {QStringLiteral("total_amount"), b.total_amount},
                                      {QStringLiteral("amount_paid"), b.amount_paid},
                                      {QStringLiteral("credit_offset"), b.credit_offset},
                                      {QStringLiteral("expense_date"), b.expense_date},
                                      {QStringLiteral("due_date"), b.due_date}};
            return queuedOrFail(enqueueOutboxUnlocked(b.tenant_id, QStringLiteral("expense_bill"), b.id, b.id,
                                                      QStringLiteral("upsert"), payload),
                                "bill", error);
        },
        DataChanged, QStringLiteral("Saved ") + b.ref_number, error);
}

QList<ExpenseBill> VaultCore::getExpensesAndBills(const QString& tenantId, const QString& recordType) const
{
    QList<ExpenseBill> out;
    visitExpensesAndBills(tenantId, recordType, [&](ExpenseBill&& r) { out.append(std::move(r)); });
    return out;
}

// Visits newest first, decrypting the notes of each row as it goes. A blank recordType means all
// records, not none. As with visitVendors, the callback runs under the mutex with the query open.
void VaultCore::visitExpensesAndBills(const QString& tenantId, const QString& recordType,
                                      const std::function<void(ExpenseBill&&)>& visit) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    const QString type = recordType.trimmed();
    StatementGuard q(db,
                     QLatin1String(kBillColumns)
                         + (type.isEmpty()
                                ? QLatin1String("WHERE tenant_id = ? ORDER BY expense_date DESC, updated_at DESC;")
                                : QLatin1String("WHERE tenant_id = ? AND record_type = ? "
                                                "ORDER BY expense_date DESC, updated_at DESC;")),
                     StatementGuard::Fixed);
    // The second placeholder exists only in the query with a type filter, so it is bound under the
    // same condition that chose that query.
    q.bind(1, tenantId);
    if (!type.isEmpty())
        q.bind(2, type);
    const auto open = [this](const QString& id, const QString& stored) { return dec(kExp, id, stored); };
    while (q.next())
        visit(billFromRow(q, open));
}

// The cheap way to read all bills when the notes do not matter, as nothing is decrypted. The query
// has no ORDER BY, so a caller that needs an order must sort the result.
QList<ExpenseBill> VaultCore::getExpenseBillHeads(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    QList<ExpenseBill> out;
    if (!db)
        return out;
    StatementGuard q(db, QLatin1String(kBillHeadColumns) + QLatin1String("WHERE tenant_id = ?;"), StatementGuard::Fixed);
    q.bind(1, tenantId);
    const auto unread = [](const QString&, const QString&) { return QString(); }; // the notes are not needed
    while (q.next())
        out.append(billFromRow(q, unread));
    return out;
}

// An id is looked up together with its tenant. The notes are decrypted here, unlike in the heads,
// so the result can be saved back without losing them.
bool VaultCore::findExpenseBill(const QString& tenantId, const QString& billId, ExpenseBill* out) const
{
    QMutexLocker lock(&mutex);
    const auto open = [this](const QString& id, const QString& stored) { return dec(kExp, id, stored); };
    return readRowById(db, QLatin1String(kBillColumns), tenantId, billId, out,
                       [&](const StatementGuard& q) { return billFromRow(q, open); });
}

// Adds a row on each call and never changes an earlier one, so the sum of a bill's rows is its net
// effect on the drawer: positive for cash out, negative for cash returned. Callers run it inside
// their own write and give up when it fails.
bool VaultCore::noteDrawerCashPaidOut(const ExpenseBill& bill, double amount, QString* error)
{
    StatementGuard q(db, "INSERT INTO drawer_cash_paid_out(id, tenant_id, bill_id, amount, paid_at) "
                         "VALUES(?, ?, ?, ?, ?);");
    // The time noted is that of recording, not the bill's expense_date, so a payment made today on
    // last month's bill falls in the current register period.
    if (q.bindAll(newUuid(), bill.tenant_id, bill.id, amount, nowIsoUtc()).exec())
        return true;
    return failWith(error, QStringLiteral("The cash paid out could not be noted for the register; nothing was saved."));
}

// Gives the net cash paid out after sinceIso; returned cash lowers it, and the result can be
// negative.
double VaultCore::computeBackOfficeCashPaidSince(const QString& tenantId, const QString& sinceIso) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return 0.0;
    const QDateTime since = QDateTime::fromString(sinceIso.trimmed(), Qt::ISODateWithMs);
    StatementGuard q(db, "SELECT amount, paid_at FROM drawer_cash_paid_out WHERE tenant_id = ? AND paid_at >= ?;");
    // The query only narrows the rows roughly, since paid_at is compared as text. For a start of
    // 2024-05-10T08:00Z the bound is "2024-05-09", a day early, and the loop then makes the exact
    // comparison on parsed times.
    q.bindAll(tenantOr(tenantId),
              since.isValid() ? since.toUTC().addDays(-1).toString(QStringLiteral("yyyy-MM-dd")) : QString());
    double sum = 0.0;
    while (q.next()) {
        const QDateTime at = QDateTime::fromString(q.text(1), Qt::ISODateWithMs);
        // A payment at exactly the start time belongs to the period before and is left out. A row
        // whose time cannot be parsed is counted rather than silently lost.
        if (!since.isValid() || !at.isValid() || at > since)
            sum += q.real(0);
    }
    return sum;
}

// The open period begins at the tenant's last Z closure, so each closure starts this figure
// afresh.
double VaultCore::computeOpenPeriodBackOfficeCashPaid(const QString& tenantId) const
{
    const QString tenant = tenantOr(tenantId);
    return computeBackOfficeCashPaidSince(tenant, lastZClosureIso(tenant));
}

bool VaultCore::deleteExpenseBill(const QString& tenantId, const QString& billId, bool queueSync)
{
    return writeAndAnnounce(
        [&] {
            // A cash expense of today taken back: its cash is the drawer's again.
            ExpenseBill stored;
            // The bill must be read before it is deleted, as its amounts decide how much goes
            // back. One dated on another day is removed without touching the drawer, and so is one
            // deleted without queueSync.
            if (queueSync && findExpenseBill(tenantId, billId, &stored) && stored.expense_date == today()) {
                const double cash = drawerCashPaidBy(db, stored);
                // The amount is negated to cancel what was noted as paid: deleting an expense with
                // 150 paid from the drawer adds a row of -150. If that row cannot be written, the
                // bill is not deleted.
                if (std::abs(cash) > 0.001 && !noteDrawerCashPaidOut(stored, -cash, nullptr))
                    return false;
            }
            return deleteSyncedRow(*this, db, "DELETE FROM expenses_bills WHERE tenant_id = ? AND id = ?;", tenantId,
                                   billId, QStringLiteral("expense_bill"), queueSync);
        },
        DataChanged);
}

// Adds one payment to a stored expense or bill and saves it through upsertExpenseBill, which works
// out the drawer cash from the difference. An unknown or void bill is refused.
bool VaultCore::recordBillPayment(const QString& tenantId, const QString& billId, double amount,
                                  const QString& paymentMethod, const QString& paidFromAccountCode)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    if (!(amount > 0.0))
        return false;
    const QList<ExpenseBill> all = getExpensesAndBills(tenantId, QString());
    const auto it = std::find_if(all.begin(), all.end(), [&](const ExpenseBill& b) { return b.id == billId; });
    if (it == all.end() || it->status == QLatin1String("void"))
        return false;
    ExpenseBill bill = *it;
    // An overpayment is cut to the total: 900 paid plus 200 on a bill of 1000 gives 1000, and the
    // extra 100 is not kept anywhere.
    bill.amount_paid = std::min(bill.amount_paid + amount, bill.total_amount);
    // A blank method or account keeps the one stored on the bill; a given one replaces it for the
    // bill as a whole.
    if (!paymentMethod.trimmed().isEmpty())
        bill.payment_method = paymentMethod;
    if (!paidFromAccountCode.trimmed().isEmpty())
        bill.paid_from_account_code = paidFromAccountCode;
    // A remainder of up to a cent counts as settled. With a total of 100 and 99.995 paid the
    // status becomes paid, and upsertExpenseBill then raises amount_paid to 100.
    bill.status = bill.total_amount <= bill.amount_paid + 0.01 ? QStringLiteral("paid") : QStringLiteral("partial");
    // The final true marks the money as moving now, so the drawer is charged even when the bill is
    // dated on an earlier day.
    return upsertExpenseBill(bill, true, nullptr, true);
}

// Lists the opening balance and then the supplier's bills, oldest first, with a running balance.
// Billed less paid equals the closing balance, because the opening amount is counted as billed. An
// opening of 100 and a bill of 500 with 200 paid give billed 600, paid 200 and closing 400.
QList<StatementLine> VaultCore::buildVendorStatement(const QString& tenantId, const Vendor& vendor, double* totalBilled,
                                                     double* totalPaid, double* closingBalance) const
{
    const QString tenant = tenantOr(tenantId);
    QList<StatementLine> lines;
    // A negative opening balance is taken as zero, so it does not reduce what the bills add up to.
    double running = std::max(vendor.opening_balance, 0.0);
    double billed = 0.0;
    double paid = 0.0;
    if (running > 0.005) {
        StatementLine open;
        // The opening line is dated by the supplier's last change, cut to its first ten
        // characters, the date part.
        open.date = vendor.updated_at.isEmpty() ? today() : vendor.updated_at.left(10);
        open.reference = QStringLiteral("BAL-B/F");
        open.description = QStringLiteral("Opening Supplier Payable Balance Brought Forward");
        open.debit = running;
        open.balance = running;
        open.kind = QStringLiteral("OPENING");
        lines.append(open);
        billed = running;
    } else {
        // Half a cent or less has no line of its own, so it is no part of the balance either.
        running = 0.0;
    }

    const QString vendorName = vendor.name.trimmed();
    QList<ExpenseBill> bills;
    for (const ExpenseBill& b : getExpensesAndBills(tenant, QString())) {
        if (b.status == QLatin1String("void"))
            continue;
        // Either match is enough, and a bill that meets both is still added once. The name catches
        // bills that hold no vendor id; the tests for emptiness stop a blank id or name from
        // matching every bill that lacks one.
        const bool byId = !vendor.id.isEmpty() && b.vendor_id == vendor.id;
        const bool byName = !vendorName.isEmpty() && b.vendor_name.trimmed().compare(vendorName, Qt::CaseInsensitive) == 0;
        if (byId || byName)
            bills.append(b);
    }
    // The bills arrive newest first, but a running balance has to be built from the oldest. Equal
    // dates are ordered by number, compared as text.
    std::stable_sort(bills.begin(), bills.end(), [](const ExpenseBill& a, const ExpenseBill& b) {
        if (a.expense_date != b.expense_date)
            return a.expense_date < b.expense_date;
        return a.ref_number < b.ref_number;
    });

    for (const ExpenseBill& b : std::as_const(bills)) {
        StatementLine line;
        line.date = b.expense_date.isEmpty() ? today() : b.expense_date;
        line.reference = b.ref_number;
        const QString notes = b.notes.trimmed();
        if (!notes.isEmpty())
            line.description = notes;
        else if (b.record_type == QLatin1String("bill"))
            line.description = QStringLiteral("Supplier Bill (%1)").arg(b.expense_account_name);
        else
            line.description = QStringLiteral("Direct Supplier Purchase (%1)").arg(b.payment_method);
        const double lineBilled = b.total_amount;
        // The same reading of paid as in drawerCashPaidBy, but debit notes stay in, since they
        // reduce the debt just as money does. The payment never exceeds the bill, so no line
        // lowers the running balance.
        const double linePaid = b.status == QLatin1String("paid")
            ? b.total_amount
            : std::min(std::max(b.amount_paid, 0.0), b.total_amount);
        running += lineBilled - linePaid;
        line.debit = lineBilled;
        line.credit = linePaid;
        line.balance = std::max(running, 0.0);
        line.kind = b.status.toUpper();
        billed += lineBilled;
        paid += linePaid;
        lines.append(line);
    }

    // Each total is optional; a caller passes null for those it does not want.
    if (totalBilled)
        *totalBilled = billed;
    if (totalPaid)
        *totalPaid = paid;
    if (closingBalance)
        *closingBalance = std::max(running, 0.0);
    return lines;
}

// Takes the closing figure from the statement itself, so the balance shown for a supplier cannot
// differ from the one its statement ends with.
double VaultCore::computeVendorPayableBalance(const QString& tenantId, const Vendor& vendor) const
{
    double closing = 0.0;
    buildVendorStatement(tenantId, vendor, nullptr, nullptr, &closing);
    return closing;
}

} // namespace zuvenika

// Ledger accounts, suppliers, expenses and bills, and journal entries as the cloud sends them.
#include "services/sync/PulledRecords.h"

#include "core/AppConstants.h"
#include "services/sync/PulledValue.h"
#include "store/ledger/JournalLine.h"
#include "store/VaultCore.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zuvenika {

namespace {

// The lines of an entry: a JSON array, or a text holding one.
QList<JournalLine> pulledJournalLines(const QJsonValue& value)
{
    QJsonArray entries;
    if (value.isArray())
        entries = value.toArray();
    else if (value.isString())
        entries = QJsonDocument::fromJson(value.toString().toUtf8()).array(); // not an array: no lines
    QList<JournalLine> lines;
    for (const QJsonValue& entry : std::as_const(entries))
        lines.append(journalLineFromJson(entry.toObject()));
    return lines;
}

void fillPulledBill(const PulledFields& f, ExpenseBill& b)
{
    f.string("record_type", b.record_type, QStringLiteral("expense"));
    f.string("ref_number", b.ref_number);
    f.text("vendor_id", b.vendor_id);
    f.string("vendor_name", b.vendor_name);
    f.string("expense_account_code", b.expense_account_code, QStringLiteral("6000"));
    // Empty when the cloud names none, not the default of a bill made here.
    f.string("expense_account_name", b.expense_account_name);
    f.string("paid_from_account_code", b.paid_from_account_code, QStringLiteral("1000"));
    f.string("payment_method", b.payment_method, QStringLiteral("Cash"));
    f.string("status", b.status, QStringLiteral("paid"));
    f.string("currency", b.currency, AppConstants::defaultCurrency());
    f.number("subtotal", b.subtotal, 0);
    f.number("tax_amount", b.tax_amount, 0);
    f.number("total_amount", b.total_amount, 0);
    f.number("amount_paid", b.amount_paid, 0);
    // Settled by debit notes, not money; the save holds it within the amount paid.
    f.number("credit_offset", b.credit_offset, 0);
    f.string("expense_date", b.expense_date);
    f.string("due_date", b.due_date);
    f.string("notes", b.notes);
    // The cloud says nothing of reconciliation: a bill reconciled here stays reconciled.
}

} // namespace

void PulledRecords::addFinance(PullMappings& m)
{
    m.ledgerAccounts.find = storedRow(&VaultCore::findLedgerAccount);
    // An account sent without an id is the one with its code (never matched by name, which could
    // give an account another code).
    m.ledgerAccounts.match = [](const VaultCore& store, const QString& tenantId, const QJsonObject& element,
                                LedgerAccount* out) {
        const QString code = PulledValue::string(element.value(QLatin1String("code")));
        if (code.isEmpty())
            return false;
        for (const LedgerAccount& a : store.getLedgerAccounts(tenantId, false)) {
            if (a.code == code) {
                *out = a;
                return true;
            }
        }
        return false;
    };
    m.ledgerAccounts.fill = [](const PulledFields& f, LedgerAccount& a) {
        f.string("code", a.code);
        f.string("name", a.name);
        f.string("account_type", a.account_type, QStringLiteral("Expense"));
        f.string("sub_type", a.sub_type, QStringLiteral("OperatingExpense"));
        f.string("currency", a.currency, AppConstants::defaultCurrency());
        f.number("opening_balance", a.opening_balance, 0);
        f.number("reconciled_balance", a.reconciled_balance, 0);
        f.string("last_reconciled_date", a.last_reconciled_date);
        f.flag("is_system", a.is_system, false);
        f.flag("is_active", a.is_active, true);
        a.updated_at.clear(); // stamped by the store
    };

    m.vendors.find = storedRow(&VaultCore::findVendor);
    m.vendors.match = [](const VaultCore& store, const QString& tenantId, const QJsonObject& element, Vendor* out) {
        const QString name = PulledValue::string(element.value(QLatin1String("name")));
        if (name.isEmpty())
            return false;
        for (const Vendor& v : store.getVendors(tenantId)) {
            if (v.name.compare(name, Qt::CaseInsensitive) == 0) {
                *out = v;
                return true;
            }
        }
        return false;
    };
    m.vendors.fill = [](const PulledFields& f, Vendor& v) {
        f.string("name", v.name);
        f.string("contact_person", v.contact_person);
        f.string("phone", v.phone);
        f.string("email", v.email);
        f.string("tax_id", v.tax_id);
        f.string("payment_terms", v.payment_terms, QStringLiteral("Net 30"));
        f.string("default_expense_code", v.default_expense_code, QStringLiteral("5000"));
        f.number("opening_balance", v.opening_balance, 0);
        f.string("notes", v.notes);
        v.updated_at.clear();
    };

    m.bills.find = storedRow(&VaultCore::findExpenseBill);
    m.bills.fill = fillPulledBill;

    m.journals.find = storedRow(&VaultCore::findJournalEntry);
    m.journals.fill = [](const PulledFields& f, JournalEntry& e) {
        f.string("entry_number", e.entry_number);
        f.string("entry_date", e.entry_date);
        f.string("memo", e.memo);
        f.string("source", e.source, QStringLiteral("manual"));
        // The push sends the lines as "lines": an entry that comes back as it went keeps them.
        const char* linesKey = f.has("lines_json") ? "lines_json" : "lines";
        if (!f.existingRow() || f.has(linesKey))
            e.lines = pulledJournalLines(f.element().value(QLatin1String(linesKey)));
        // The reconciled flag and the creation time stay as they are here.
    };
}

} // namespace zuvenika

/*
 * Writes one small, fixed set of books into the store through its own save calls, so that an
 * export has records of each kind to read. The two builders in the unnamed namespace turn a few
 * arguments into a full document or bill, and the seeding function adds the tenant where it sets
 * one and saves the records in turn: chart and accounts, customers, vendor, items, documents,
 * bills. The first refusal ends the run and is reported by name; what was saved before it stays in
 * the store.
 */
#include "WorkbookBooks.h"

#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/Vendor.h"

#include <QList>
#include <QUuid>

#include <array>

namespace zuvenika::test {

namespace {

// A new random id per call, as 36 characters without braces, so seeding twice never reuses an id.
QString freshId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Builds a document with a single line of quantity 1 at the whole total, so the line, the subtotal
// and the grand total agree: 1500 gives 1 x 1500 = 1500. The tenant is left for the caller to set
// before saving.
FinancialDocument document(const QString& type, const QString& number, const QString& status, const QString& customer,
                           double total, const QString& createdAt, const QString& notes = {})
{
    FinancialDocument d;
    d.id = freshId();
    d.local_uuid = d.id;
    d.doc_type = type;
    d.doc_number = number;
    d.status = status;
    d.customer_name = customer;
    d.subtotal = total;
    d.grand_total = total;
    d.created_at = createdAt;
    d.notes = notes;
    DocumentLineItem line;
    line.name = QStringLiteral("Maize flour 2kg");
    line.quantity = 1;
    line.unit_price = total;
    d.line_items = {line};
    return d;
}

// Builds a bill whose paid amount is taken as given, not held to the total, so a caller can ask
// for an overpaid one: total 100 with 120 paid leaves a balance of -20.
ExpenseBill bill(const QString& number, const QString& status, const QString& vendor, double total, double paid,
                 const QString& date)
{
    ExpenseBill b;
    b.id = freshId();
    b.record_type = QStringLiteral("bill");
    b.ref_number = number;
    b.status = status;
    b.vendor_name = vendor;
    b.subtotal = total;
    b.total_amount = total;
    b.amount_paid = paid;
    b.expense_date = date;
    // The first eight characters are the year and month with their dashes, so "2025-04-20" becomes
    // "2025-04-28". This needs a date written as yyyy-MM-dd.
    b.due_date = date.left(8) + QStringLiteral("28");
    b.expense_account_code = QStringLiteral("5000");
    b.expense_account_name = QStringLiteral("Cost of Goods Sold (Purchases)");
    b.notes = QStringLiteral("Flour restock");
    return b;
}

} // namespace

// Callers may pass nullptr for `failed`; on success it is left as it was, so only the return value
// tells the outcome.
bool seedWorkbookBooks(VaultCore& db, QString* failed)
{
    const QString tenant = db.currentTenantId();
    // Hands the result through and notes the name only on a refusal. Each caller returns at once
    // on false, so the name kept is that of the first refused record.
    const auto check = [failed](bool ok, const QString& what) {
        if (!ok && failed)
            *failed = what;
        return ok;
    };
    if (!check(db.ensureDefaultChartOfAccounts(tenant), QStringLiteral("chart")))
        return false;
    LedgerAccount old;
    old.id = freshId();
    old.tenant_id = tenant;
    old.code = QStringLiteral("1090");
    old.name = QStringLiteral("Old Till Float");
    old.account_type = QStringLiteral("Asset");
    old.sub_type = QStringLiteral("Cash");
    old.is_active = false;
    if (!check(db.upsertLedgerAccount(old, false), old.name))
        return false;

    // Each row is name, phone, email, tax id. The blanks give the export customers with some or
    // all contact fields empty.
    const QList<std::array<QString, 4>> customers = {
        {QString::fromLatin1(kMarkupCustomer), "0712 000111", "otieno@example.com", "P051234567X"},
        {QString::fromLatin1(kFormulaCustomer), "0733 222333", "", ""},
        {"Jane Wanjiku", "", "jane@example.com", ""},
    };
    for (const auto& [name, phone, email, tax] : customers) {
        Customer c;
        c.id = freshId();
        c.tenant_id = tenant;
        c.name = name;
        c.phone = phone;
        c.email = email;
        c.tax_id = tax;
        if (!check(db.upsertCustomer(c, false), name))
            return false;
    }

    Vendor v;
    v.tenant_id = tenant;
    v.name = QStringLiteral("Rift Valley Millers");
    v.contact_person = QStringLiteral("Grace Chebet");
    v.phone = QStringLiteral("0720 444555");
    v.email = QStringLiteral("orders@riftmillers.example");
    v.tax_id = QStringLiteral("P000111222Z");
    v.payment_terms = QStringLiteral("Net 30");
    v.opening_balance = -12.5;
    if (!check(db.upsertVendor(v, false), v.name))
        return false;

    // The items share prices and a low-stock threshold of 10 and differ in the flags and the
    // count: 3 tracked and active is under the threshold, 7 is under it too but inactive, and the
    // service has no tracked stock.
    const auto item = [&](const QString& name, const QString& sku, bool active, bool tracked, double stock) {
        InventoryItem i;
        i.id = freshId();
        i.tenant_id = tenant;
        i.name = name;
        i.sku = sku;
        i.category_id = QStringLiteral("Groceries");
        i.is_active = active;
        i.track_inventory = tracked;
        i.stock_qty = stock;
        i.unit_price = 120;
        i.cost_price = 80.5;
        i.low_stock_threshold = 10;
        return check(db.upsertInventoryItem(i, false), name);
    };
    // The `||` stops at the first refused item, so later ones are not tried and cannot overwrite
    // the reported name.
    if (!item("Maize Flour 2kg", "MF-2", true, true, 3) || !item("Candles (old stock)", "CN-1", false, true, 7)
        || !item("Delivery", "SRV-DEL", true, false, 0))
        return false;

    // The first creation time falls on different days by time zone: 23:30 UTC on 1 May is 02:30 on
    // 2 May at UTC+3. The others are at 08:00 UTC on earlier days, each one day before the last.
    const QList<FinancialDocument> documents = {
        document("invoice", "INV-0001", "sent", QString::fromLatin1(kMarkupCustomer), 1500, "2025-05-01T23:30:00.000Z",
                 "Balance %2 due on delivery"),
        document("invoice", "INV-0002", "void", "Jane Wanjiku", 999, "2025-04-30T08:00:00.000Z"),
        document("financial_statement", "FS-0001", "sent", "Jane Wanjiku", 0, "2025-04-29T08:00:00.000Z"),
        document("quote", "QT-0001", "sent", "Jane Wanjiku", 800, "2025-04-28T08:00:00.000Z"),
        document("receipt", "RCP-0001", "paid", "Jane Wanjiku", 450, "2025-04-27T08:00:00.000Z"),
        document("payment_voucher", "PV-0001", "sent", "Jane Wanjiku", 300, "2025-04-26T08:00:00.000Z"),
        document("invoice", "INV-0003", "sent", QString(), 250, "2025-04-25T08:00:00.000Z"),
    };
    // Taken by value because the list is const and the tenant still has to be filled in.
    for (FinancialDocument d : documents) {
        d.tenant_id = tenant;
        if (!check(db.saveDocument(d, false), d.doc_number))
            return false;
    }

    // Total less paid gives 0, -20 and 70 for the first three; the void one would add 555 to any
    // sum that failed to leave it out.
    const QList<ExpenseBill> bills = {
        bill("BILL-0001", "paid", "Rift Valley Millers", 100, 100, "2025-04-20"),
        bill("BILL-0002", "unpaid", "Rift Valley Millers", 100, 120, "2025-04-19"),
        bill("BILL-0003", "unpaid", QString(), 100, 30, "2025-04-18"),
        bill("BILL-0004", "void", "Rift Valley Millers", 555, 0, "2025-04-17"),
    };
    for (const ExpenseBill& b : bills)
        if (!check(db.upsertExpenseBill(b, false), b.ref_number))
            return false;
    return true;
}

} // namespace zuvenika::test

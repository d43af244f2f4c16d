/*
 * Fills an open store with a fixed set of books: the default chart, then extra accounts,
 * customers, vendors, items, documents and bills. The data sits in tables of plain rows, and a
 * loop per table copies the fields into store records and saves them under the current tenant. The
 * first refused save ends the run, and what was saved before it stays in the store. Documents and
 * bills refer to customers and vendors by name, so those tables have to change together.
 */
#include "ExportBooks.h"

#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/Vendor.h"

#include <QList>
#include <QUuid>

namespace zuvenika::test {

namespace {

// The ids are random and differ from run to run, so a test has to find a record by its number,
// code or name.
QString exportBooksId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Rows fill these fields by position. Subtotal, tax and discount are neighbouring doubles, so
// swapping two of them in a row compiles unnoticed.
struct DocumentSeed
{
    const char* type;
    const char* number;
    const char* status;
    QString customer;
    double subtotal;
    double tax;
    double discount;
    const char* createdAt;
    QString notes;
    const char* metadata;
};

// Unlike a document row, a bill row carries its own total and paid amount, so it can hold figures
// that do not add up.
struct BillSeed
{
    const char* recordType;
    const char* number;
    const char* status;
    const char* vendor;
    double subtotal;
    double tax;
    double total;
    double paid;
    const char* date;
    const char* due;
    const char* accountCode;
    const char* accountName;
    QString notes;
};

} // namespace

bool seedExportBooks(VaultCore& db, QString* failed)
{
    const QString tenant = db.currentTenantId();
    // Hands `ok` back so that the caller can stop on it, and names the refused record on the way.
    // `failed` may be null, and it keeps its old value when nothing is refused.
    const auto check = [failed](bool ok, const QString& what) {
        if (!ok && failed)
            *failed = what;
        return ok;
    };
    // The extra accounts below do not include 5000, 6000 and 6100, which the bills name; those are
    // left to the default chart.
    if (!check(db.ensureDefaultChartOfAccounts(tenant), QStringLiteral("chart")))
        return false;
    struct AccountSeed
    {
        const char* code;
        const char* name;
        const char* type;
        const char* sub;
        double opening;
        bool active;
    };
    const AccountSeed accounts[] = {
        {"1030", "Supplier Advances", "Asset", "AccountsPayable", 0, true},
        {"1090", "Old Till Float", "Asset", "Cash", 0, false},
        {"1510", "Shop Fittings", "Asset", "FixedAsset", 2500, true},
        {"3900", "Suspense", "Memo", "", 0, true},
    };
    for (const AccountSeed& s : accounts) {
        LedgerAccount a;
        a.id = exportBooksId();
        a.tenant_id = tenant;
        a.code = QString::fromLatin1(s.code);
        a.name = QString::fromLatin1(s.name);
        a.account_type = QString::fromLatin1(s.type);
        a.sub_type = QString::fromLatin1(s.sub);
        a.opening_balance = s.opening;
        a.is_active = s.active;
        if (!check(db.upsertLedgerAccount(a, false), a.name))
            return false;
    }

    // Columns are name, phone, email and tax id. The second and the last row hold the same phone
    // number once the spaces are taken out, so matching by phone alone would join two customers.
    // Documents pick rows 0, 1, 2 and 4 by index, so new rows belong at the end.
    const QList<QStringList> customers = {
        {"Otieno & Sons, Hardware", "0712 000111", "otieno@example.com", "P051234567X"},
        {"Mama \"Mboga\" Stores", "+254 722 000 111", "", ""},
        {"Kamau\nTraders", "0733 222333", "kamau@example.com", ""},
        {"=HYPERLINK(\"x\")", "", "", ""},
        {"Jane Wanjiku", "+254722000111", "jane@example.com", "A001"},
    };
    for (const QStringList& s : customers) {
        Customer c;
        c.id = exportBooksId();
        c.tenant_id = tenant;
        c.name = s.at(0);
        c.phone = s.at(1);
        c.email = s.at(2);
        c.tax_id = s.at(3);
        if (!check(db.upsertCustomer(c, false), c.name))
            return false;
    }

    const QList<QStringList> vendors = {
        {"Rift Valley Millers", "Grace Chebet", "0720 444555", "orders@riftmillers.example", "P000111222Z", "Net 30"},
        {"Coast Oil, Ltd", "Ali Hassan", "0741 555666", "", "", "Net 15"},
    };
    for (const QStringList& s : vendors) {
        Vendor v;
        v.tenant_id = tenant;
        v.name = s.at(0);
        v.contact_person = s.at(1);
        v.phone = s.at(2);
        v.email = s.at(3);
        v.tax_id = s.at(4);
        v.payment_terms = s.at(5);
        // Chosen by first letter: Rift Valley Millers opens with 1250.5, Coast Oil with 0. A
        // further vendor beginning with R would get the balance as well.
        v.opening_balance = s.at(0).startsWith(u'R') ? 1250.5 : 0;
        if (!check(db.upsertVendor(v, false), v.name))
            return false;
    }

    struct ItemSeed
    {
        const char* name;
        const char* sku;
        bool active;
        bool tracked;
        bool taxable;
        double stock;
        double price;
        double cost;
    };
    const ItemSeed items[] = {
        {"Maize Flour 2kg", "MF-2", true, true, true, 40, 210, 165.5},
        {"Candles (old stock)", "CN-1", false, true, true, 7, 15, 9},
        {"Delivery", "", true, false, false, 0, 300, 0},
        {"Cooking Oil 1L", "OIL-1", true, true, true, 12.5, 340, 290},
    };
    for (const ItemSeed& s : items) {
        InventoryItem i;
        i.id = exportBooksId();
        i.tenant_id = tenant;
        i.name = QString::fromLatin1(s.name);
        i.sku = QString::fromLatin1(s.sku);
        i.category_id = QStringLiteral("Groceries");
        i.is_active = s.active;
        i.track_inventory = s.tracked;
        i.is_taxable = s.taxable;
        i.stock_qty = s.stock;
        i.unit_price = s.price;
        i.cost_price = s.cost;
        // The tracked items hold 40, 7 and 12.5, so none of them is at or below the threshold;
        // Delivery has 0 but is not tracked.
        i.low_stock_threshold = 5;
        if (!check(db.upsertInventoryItem(i, false), i.name))
            return false;
    }

    const QString otieno = customers.at(0).at(0);
    const QString jane = customers.at(4).at(0);
    // INV-1001 is created at 23:30 UTC on 1 May, which is 02:30 on 2 May three hours ahead, so a
    // date cut from the text without conversion is a day early. INV-1002 comes to 1160 with 500
    // paid in its metadata, leaving 660. The notes hold a tab, a line break, a trailing space and
    // a literal %1, which QString::arg would replace if the note became part of a pattern.
    // RCP-2003 has a created time that cannot be parsed.
    const QList<DocumentSeed> documents = {
        {"invoice", "INV-1001", "paid", otieno, 1000, 160, 0, "2025-05-01T23:30:00.000Z", "Paid in full", ""},
        {"invoice", "INV-1002", "partial", jane, 1000, 160, 0, "2025-04-30T09:00:00.000Z", "Half now",
         "{\"amount_paid\":500}"},
        {"invoice", "INV-1003", "sent", customers.at(2).at(0), 1000, 160, 100, "2025-04-29T09:00:00.000Z",
         "Loyal\tcustomer\r\ndiscount ", ""},
        {"receipt", "RCP-2001", "paid", QString(), 450, 0, 0, "2025-04-28T09:00:00.000Z", "", ""},
        {"credit_note", "CN-3001", "sent", otieno, 100, 16, 0, "2025-04-27T09:00:00.000Z", "Returned %1 bag", ""},
        {"quote", "QT-0001", "sent", jane, 800, 0, 0, "2025-04-26T09:00:00.000Z", "", ""},
        {"purchase_order", "LPO-0001", "sent", "Rift Valley Millers", 900, 0, 0, "2025-04-25T09:00:00.000Z", "", ""},
        {"invoice", "INV-1004", "draft", jane, 700, 0, 0, "2025-04-24T09:00:00.000Z", "", ""},
        {"invoice", "INV-1005", "void", jane, 999, 0, 0, "2025-04-23T09:00:00.000Z", "", ""},
        {"receipt", "RCP-2002", "paid", jane, 2000, 0, 0, "2025-04-22T09:00:00.000Z", "", "{\"is_debt_repayment\":true}"},
        {"receipt", "RCP-2003", "paid", customers.at(1).at(0), 232, 32, 0, "not a time", "", ""},
    };
    for (const DocumentSeed& s : documents) {
        FinancialDocument d;
        d.id = exportBooksId();
        d.local_uuid = d.id;
        d.tenant_id = tenant;
        d.doc_type = QString::fromLatin1(s.type);
        d.doc_number = QString::fromLatin1(s.number);
        d.status = QString::fromLatin1(s.status);
        d.customer_name = s.customer;
        d.subtotal = s.subtotal;
        d.tax_total = s.tax;
        d.discount_amt = s.discount;
        // INV-1003 gives 1000 + 160 - 100 = 1060: the discount comes off after tax, and the tax
        // stays as the row has it.
        d.grand_total = s.subtotal + s.tax - s.discount;
        d.created_at = QString::fromLatin1(s.createdAt);
        d.notes = s.notes;
        d.metadata = QString::fromLatin1(s.metadata);
        // One line of quantity 1 priced at the subtotal makes the lines add up to the document's
        // subtotal; tax and discount stand only on the document.
        DocumentLineItem line;
        line.name = QStringLiteral("Maize Flour 2kg");
        line.quantity = 1;
        line.unit_price = s.subtotal;
        d.line_items = {line};
        if (!check(db.saveDocument(d, false), d.doc_number))
            return false;
    }

    // BILL-02 is 84 + 16 = 100 with 30 paid, so 70 is open; BILL-03 has 130 paid on 100, so total
    // less paid is -30. BILL-04 has a total of 110 over an untaxed subtotal of 100, which shows
    // whether an export reads the stored total or adds it up; it also has no vendor.
    const QList<BillSeed> bills = {
        {"bill", "BILL-01", "paid", "Rift Valley Millers", 100, 0, 100, 100, "2025-04-20", "2025-05-20", "5000",
         "Cost of Goods Sold (Purchases)", "Flour restock"},
        {"bill", "BILL-02", "partial", "Rift Valley Millers", 84, 16, 100, 30, "2025-04-19", "2025-05-19", "5000",
         "Cost of Goods Sold (Purchases)", "Part paid"},
        {"bill", "BILL-03", "partial", "Coast Oil, Ltd", 100, 0, 100, 130, "2025-04-18", "2025-04-18", "5000",
         "Cost of Goods Sold (Purchases)", "Overpaid"},
        {"bill", "BILL-04", "unpaid", "", 100, 0, 110, 0, "19/04/2025", "", "6100", "Electricity & Water",
         "Date as typed"},
        {"expense", "EXP-01", "paid", "Landlord", 500, 0, 500, 500, "2025-04-17", "2025-04-17", "6000",
         "Rent & Lease", "April rent"},
        {"bill", "BILL-05", "void", "Rift Valley Millers", 555, 0, 555, 0, "2025-04-16", "", "5000",
         "Cost of Goods Sold (Purchases)", ""},
    };
    for (const BillSeed& s : bills) {
        ExpenseBill b;
        b.id = exportBooksId();
        b.tenant_id = tenant;
        b.record_type = QString::fromLatin1(s.recordType);
        b.ref_number = QString::fromLatin1(s.number);
        b.status = QString::fromLatin1(s.status);
        b.vendor_name = QString::fromLatin1(s.vendor);
        b.subtotal = s.subtotal;
        b.tax_amount = s.tax;
        b.total_amount = s.total;
        b.amount_paid = s.paid;
        b.expense_date = QString::fromLatin1(s.date);
        b.due_date = QString::fromLatin1(s.due);
        b.expense_account_code = QString::fromLatin1(s.accountCode);
        b.expense_account_name = QString::fromLatin1(s.accountName);
        b.notes = s.notes;
        if (!check(db.upsertExpenseBill(b, false), b.ref_number))
            return false;
    }
    return true;
}

} // namespace zuvenika::test

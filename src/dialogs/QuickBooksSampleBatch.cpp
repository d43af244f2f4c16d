/*
 * Builds a fixed demonstration batch in memory, with no file read and nothing stored here. Small
 * helpers each fill one record and give it a fresh id, and make() assembles them in dependency
 * order: accounts, customers, vendors and items first, then the invoices and the bill that copy
 * ids, names and prices from them. Later records pick earlier ones by list position, so reordering
 * a list changes what the invoices and the bill refer to. Ids differ on each call, while codes,
 * SKUs and document numbers stay the same.
 */
#include "dialogs/QuickBooksSampleBatch.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

namespace {

// The name is read as Latin-1 here, unlike the names of customers, vendors and items, so a UTF-8
// literal with non-ASCII characters would come out garbled.
LedgerAccount account(const char* code, const char* name, const char* type, const char* subType, double opening,
                      const QString& currency)
{
    LedgerAccount a;
    a.id = VaultDatabase::newUuid();
    a.code = QString::fromLatin1(code);
    a.name = QString::fromLatin1(name);
    a.account_type = QString::fromLatin1(type);
    a.sub_type = QString::fromLatin1(subType);
    a.currency = currency;
    a.opening_balance = opening;
    return a;
}

Customer customer(const char* name, const char* phone, const char* email)
{
    Customer c;
    c.id = VaultDatabase::newUuid();
    c.name = QString::fromUtf8(name);
    c.phone = QString::fromLatin1(phone);
    c.email = QString::fromLatin1(email);
    return c;
}

Vendor vendor(const char* name, const char* contact, const char* phone, const char* expenseCode)
{
    Vendor v;
    v.id = VaultDatabase::newUuid();
    v.name = QString::fromUtf8(name);
    v.contact_person = QString::fromUtf8(contact);
    v.phone = QString::fromLatin1(phone);
    v.default_expense_code = QString::fromLatin1(expenseCode);
    return v;
}

InventoryItem item(const char* sku, const char* name, double price, double cost, double stock, const QString& currency)
{
    InventoryItem i;
    i.id = VaultDatabase::newUuid();
    i.sku = QString::fromLatin1(sku);
    i.name = QString::fromUtf8(name);
    i.unit_price = price;
    i.cost_price = cost;
    i.stock_qty = stock;
    i.currency = currency;
    return i;
}

// Copies the item's id, name and price as they stand now, so the item must be complete before this
// is called; a later change to it does not reach the line. Every line gets a tax rate of 16,
// services included.
DocumentLineItem line(const InventoryItem& of, double quantity)
{
    DocumentLineItem l;
    l.item_id = of.id;
    l.name = of.name;
    l.quantity = quantity;
    l.unit_price = of.unit_price;
    l.tax_rate = 16;
    return l;
}

// The customer is carried as copied name, phone and email; no customer id is set. Totals are
// summed from the lines, so they agree with what the lines report.
FinancialDocument invoice(const char* number, const Customer& to, const QList<DocumentLineItem>& lines,
                          const QString& date, const QString& status, const QString& currency)
{
    FinancialDocument d;
    d.id = VaultDatabase::newUuid();
    d.doc_type = QStringLiteral("invoice");
    d.doc_number = QString::fromLatin1(number);
    d.status = status;
    d.currency = currency;
    d.customer_name = to.name;
    d.customer_phone = to.phone;
    d.customer_email = to.email;
    d.payment_method = QStringLiteral("Credit");
    d.line_items = lines;
    for (const DocumentLineItem& l : lines) {
        d.subtotal += l.net();
        d.tax_total += l.taxAmount();
    }
    d.grand_total = d.subtotal + d.tax_total;
    // The date must already be yyyy-MM-dd, since the time is simply appended to form an ISO 8601
    // UTC timestamp.
    d.created_at = date + QStringLiteral("T10:00:00.000Z");
    d.updated_at = d.created_at;
    d.local_uuid = d.id;
    return d;
}

} // namespace

QuickBooksImportBatch QuickBooksSampleBatch::make(const QString& currency)
{
    // A blank or whitespace-only currency falls back to the application's default; the result is
    // used for accounts, items, invoices and the bill alike.
    const QString money = currency.trimmed().isEmpty() ? AppConstants::defaultCurrency() : currency.trimmed();
    // Read once, so all dates in the batch hang on the same day even if midnight passes meanwhile.
    const QDate today = Clock::today();
    const QString earlier = today.addDays(-12).toString(QStringLiteral("yyyy-MM-dd"));
    const QString recent = today.addDays(-3).toString(QStringLiteral("yyyy-MM-dd"));

    QuickBooksImportBatch batch;
    batch.sourceFiles << QString::fromLatin1(kSourceName);
    batch.detectedFormats << QString::fromLatin1(kFormat);
    batch.ledgerAccounts = {
        account("1030", "Equity Bank Savings Account", "Asset", "Bank", 250000, money),
        account("4200", "Installation & Repair Income", "Income", "Sales", 0, money),
        account("6450", "Printing & Stationery", "Expense", "OperatingExpense", 0, money),
    };
    batch.customers = {
        customer("Baraka Hardware Ltd", "0722 410 233", "accounts@barakahardware.example"),
        customer("Wanjiku Njoroge", "0711 908 112", "wanjiku.njoroge@example.com"),
        customer("Lakeview Primary School", "0733 250 600", "bursar@lakeview.example"),
    };
    batch.vendors = {
        vendor("Nairobi Paper Mills", "Peter Mwangi", "0720 300 455", "6450"),
        vendor("Coastline Distributors", "Fatma Hassan", "0741 555 019", "5000"),
    };
    batch.inventoryItems = {
        item("QB-CEM-50", "Cement 50kg Bag", 850, 720, 120, money),
        item("QB-PNT-4L", "Emulsion Paint 4L (White)", 2400, 1900, 36, money),
        item("QB-NAIL-1K", "Roofing Nails 1kg", 320, 240, 80, money),
        item("QB-SRV-INST", "Installation Service (per hour)", 1500, 0, 0, money),
    };
    // Position 3 is the installation service, which has no stock to count and is sold by the hour.
    batch.inventoryItems[3].track_inventory = false;
    batch.inventoryItems[3].unit = QStringLiteral("hr");

    const auto& items = batch.inventoryItems;
    batch.documents = {
        invoice("QB-INV-1001", batch.customers[0], {line(items[0], 40), line(items[2], 10)}, earlier,
                QStringLiteral("unpaid"), money),
        invoice("QB-INV-1002", batch.customers[2], {line(items[1], 6), line(items[3], 4)}, recent,
                QStringLiteral("unpaid"), money),
    };

    ExpenseBill bill;
    bill.id = VaultDatabase::newUuid();
    bill.record_type = QStringLiteral("bill");
    bill.ref_number = QStringLiteral("QB-BILL-2001");
    // Taken from the vendor built above, so the id matches within this batch; its default expense
    // code, 6450, is also the bill's account.
    bill.vendor_id = batch.vendors[0].id;
    bill.vendor_name = batch.vendors[0].name;
    bill.expense_account_code = QStringLiteral("6450");
    bill.expense_account_name = QStringLiteral("Printing & Stationery");
    bill.paid_from_account_code = QStringLiteral("1010");
    bill.payment_method = QStringLiteral("Bank Transfer");
    bill.status = QStringLiteral("unpaid");
    bill.currency = money;
    bill.subtotal = 15000;
    // Entered by hand rather than summed as on the invoices: 16% of 15000 is 2400, giving 17400.
    // Change the three amounts together.
    bill.tax_amount = 2400;
    bill.total_amount = 17400;
    bill.expense_date = earlier;
    // The bill is dated 12 days back and due 18 days ahead, a 30-day term that is not yet overdue.
    bill.due_date = today.addDays(18).toString(QStringLiteral("yyyy-MM-dd"));
    bill.notes = QStringLiteral("Receipt books and letterheads");
    batch.expenseBills = {bill};
    return batch;
}

} // namespace zuvenika

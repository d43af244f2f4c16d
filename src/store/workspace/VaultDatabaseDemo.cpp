// The offline demo workspace: a complete sample business under the nil tenant id, signed in with a
// demo session that the cloud client, the sync engine and the session launcher all recognise.
// Every record goes through the ordinary writers, never queued for sync. The sample rows are
// written once: while the demo tenant has any item, a new run only renews the session.
#include "store/VaultCore.h"

#include "core/AppConstants.h"
#include "store/workspace/DemoTenant.h"

#include "BuildConfig.h"
#include "core/Clock.h"
#include "core/RoleDefinition.h"
#include "store/items/Category.h"
#include "store/customers/Customer.h"
#include "store/customers/CustomerFeedback.h"
#include "store/ledger/ExpenseBill.h"
#include "store/documents/FinancialDocument.h"
#include "store/counter/FxRate.h"
#include "store/items/InventoryItem.h"
#include "store/common/JsonFields.h"
#include "store/ledger/LedgerAccount.h"
#include "store/staff/Position.h"
#include "store/staff/StaffMember.h"
#include "store/ledger/Vendor.h"

#include <QJsonObject>

#include <array>
#include <utility>

namespace zuvenika {

namespace {

// Shared by the demo profile and the demo staff rows, so the signed-in user and the staff sit at
// the same branch.
const QString kBranch = QStringLiteral("Nairobi CBD Flagship");
const QString kCurrency = AppConstants::defaultCurrency();
// A percentage, put on items and document lines. The expense rows carry their tax as typed amounts
// at the same rate (2400 on 15000), so a change here has to be repeated in kExpenses.
constexpr double kTaxRate = 16;

// ---- Sample rows ------------------------------------------------------------------------------

struct CategoryRow { const char* name; const char* color; };
// The order matters: seedItems picks a category by its position here, 0 for SKUs starting with B,
// 1 for E and 2 for the rest.
constexpr CategoryRow kCategories[] = {
    {"Beverages & Groceries", "#10B981"},
    {"Electronics & POS Hardware", "#4F46E5"},
    {"Office Supplies", "#F59E0B"},
};

// The rows are referred to by position: the receipts sell the first one, and DocumentRow::item
// counts from 1. Inserting or moving a row changes what the sample documents sell.
struct ItemRow { const char* sku; const char* barcode; const char* name; double stock, threshold, price, cost; };
constexpr ItemRow kItems[] = {
    {"BEV-001", "616110001001", "Kenyan AA Roasted Coffee 500g", 48, 12, 1250, 820},
    {"BEV-002", "616110001002", "Pure Black Tea 100s", 85, 20, 480, 310},
    {"BEV-003", "616110001003", "Organic Highland Honey 1kg", 7, 15, 1650, 1100},
    {"ELC-101", "616110002001", "USB Laser Barcode Scanner", 14, 5, 4500, 2900},
    {"ELC-102", "616110002002", "80mm Thermal Receipt Printer", 4, 5, 14800, 9800},
    {"OFF-201", "616110003001", "Thermal Paper Rolls 80x80 (Box)", 6, 10, 3200, 2100},
    {"OFF-202", "616110003002", "Executive A4 Copy Paper Ream", 62, 15, 850, 600},
};

// Customer A (a restaurant) and customer B (an office company).
struct CustomerRow { const char* name; const char* phone; const char* email; const char* taxId; const char* lpo; };
// DemoParties::contact reads the first row as customer A and the second as customer B, so both
// have to be present and in this order.
constexpr CustomerRow kCustomers[] = {
    {"Jikoni Bistro & Grill Ltd", "+254700100201", "orders@jikonibistro.example", "P051000201A", "LPO-8841"},
    {"Mwangaza Office Solutions Ltd", "+254700100202", "accounts@mwangazaoffice.example", "P051000202B", "LPO-9012"},
};

constexpr const char* kPositions[] = {"Store Manager", "Senior Cashier"};

struct StaffRow
{
    // roleSlug is matched against the tenant's stored roles to find the role id, while roleName is
    // copied as shown text. The pin is plain text here and is hashed before the member is stored.
    const char* name; const char* employeeId; const char* roleSlug; const char* roleName; const char* position;
    const char* department; const char* phone; const char* email; const char* bloodGroup;
    const char* emergencyContact; double salary; const char* pin;
};
constexpr StaffRow kDemoStaff[] = {
    {"Brian Otieno", "EMP-0001", "manager", "General Manager", "Head of Store Operations", "Operations & Logistics",
     "+254 700 100 401", "brian.otieno@savannacrest.example", "O+", "Grace Otieno (+254 700 100 402)", 85000,
     build::demo::managerPin},
    {"Faith Njeri", "EMP-0002", "cashier", "Cashier", "Senior POS & Customer Executive", "Sales & Point of Sale",
     "+254 700 100 403", "faith.njeri@savannacrest.example", "A+", "Peter Njeri (+254 700 100 404)", 48000,
     build::demo::cashierPin},
};

// The rates are fixed figures but are stored against kCurrency, so they have to be replaced
// together if the default currency changes.
struct FxRow { const char* target; double rate; };
constexpr FxRow kFxRates[] = {{"USD", 0.00775}, {"EUR", 0.00715}, {"GBP", 0.0061}, {"UGX", 28.6}, {"TZS", 20.4}};

// Quantities of item 1 on the seven sales receipts, six days ago first.
constexpr std::array<int, 7> kReceiptQuantities = {3, 5, 4, 7, 6, 9, 4};

// Supplier 1 (roasting and packaging) and supplier 2 (utilities).
struct VendorRow
{
    const char* name; const char* contact; const char* phone; const char* email; const char* taxId;
    const char* terms; const char* expenseCode;
};
// The first row is supplier 1 and the second supplier 2, by position. Their expense codes agree
// with the accounts the supplier rows of kExpenses are booked to (5000 and 6100).
constexpr VendorRow kVendors[] = {
    {"Kilima Roasters & Packaging Ltd", "Wanjiku Kamau", "+254700100301", "sales@kilimaroasters.example",
     "P051000301C", "Net 30", "5000"},
    {"Nuru Power & Fibre Ltd", "Corporate Desk", "+254700100302", "billing@nurupower.example", "P051000302D",
     "Due on Receipt", "6100"},
};

// None stands for no stored party: contact() then gives blank details, and an expense takes the
// vendor name written in its own row.
enum class Party { None, CustomerA, CustomerB, Supplier1, Supplier2 };

// The documents besides the receipts and statements. dayOffset 0 is "now" (with milliseconds).
struct DocumentRow
{
    // phone and email say whether that contact detail is copied onto the document. item is the
    // position in kItems counted from 1, and atCost prices the line at the item's cost instead of
    // its selling price.
    const char* type; const char* number; const char* status; Party party; bool phone; bool email;
    const char* notes; int dayOffset; int item; double quantity; bool atCost;
};
// The delivery note repeats the item and quantity of the invoice named in its notes (item 5, two
// units), so the two rows have to be changed together.
constexpr DocumentRow kDocuments[] = {
    {"invoice", "INV-DEMO-1001", "sent", Party::CustomerB, false, true, "", 0, 5, 2, false},
    {"purchase_order", "LPO-DEMO-0001", "sent", Party::Supplier1, true, true,
     "Delivery within 5 working days · Payment Terms: Net 30", -2, 1, 25, true},
    {"quote", "QUO-DEMO-0001", "sent", Party::CustomerA, true, true, "Valid for 14 days from issue date", -1, 4, 3,
     false},
    {"delivery_note", "DLV-DEMO-0001", "paid", Party::CustomerB, true, false, "Dispatched via rider · Ref INV-DEMO-1001",
     0, 5, 2, false},
};

struct ExpenseRow
{
    // vendorName is read only when vendor is None. dayOffset and dueOffset both count days from
    // today, not from each other: the bill at -4 and 26 falls due 30 days after its date, which
    // fits the supplier's "Net 30" terms. Subtotal, tax and total are copied without being
    // recomputed, so they must add up in the row.
    const char* type; const char* reference; Party vendor; const char* vendorName; const char* accountCode;
    const char* accountName; const char* paidFrom; const char* method; const char* status;
    double subtotal, tax, total, paid; int dayOffset, dueOffset; const char* notes;
};
constexpr ExpenseRow kExpenses[] = {
    {"expense", "EXP-DEMO-001", Party::None, "Upper Hill Properties Ltd", "6000", "Rent & Lease", "1010",
     "Bank Transfer", "paid", 15000, 2400, 17400, 17400, -5, -5, "Monthly shop rent"},
    {"expense", "EXP-DEMO-002", Party::Supplier2, "", "6100", "Utilities & Internet", "1020", "M-Pesa", "paid", 4000,
     640, 4640, 4640, -2, -2, "Electricity & fiber internet"},
    {"bill", "BILL-DEMO-101", Party::Supplier1, "", "5000", "Cost of Goods Sold (Purchases)", "1010", "Bank Transfer",
     "unpaid", 18000, 2880, 20880, 0, -4, 26, "Coffee & honey restock batch (Net 30)"},
};

struct StatementRow { const char* number; const char* title; const char* notes; const char* kind; };
// The title ends up as the document's customer name, and the kind goes into its metadata, where it
// tells the two statements apart.
constexpr StatementRow kTrialBalance = {"TB-DEMO-0001", "Trial Balance (Balanced · Debits = Credits)",
                                        "Official General Ledger Trial Balance Snapshot", "trial_balance"};
constexpr StatementRow kBalanceSheet = {"BS-DEMO-0001", "Balance Sheet (Statement of Financial Position)",
                                        "Assets = Liabilities + Equity (Balanced)", "balance_sheet"};

// ---- Builders ---------------------------------------------------------------------------------

QString text(const char* utf8)
{
    // The tables hold UTF-8 text, including the middle dot in some notes, which a Latin-1
    // conversion would garble.
    return QString::fromUtf8(utf8);
}

// A role other than "cashier" or "manager", an empty one included, is shown as Owner; the stored
// role itself is not changed by this.
QString displayRoleWord(const QString& role)
{
    if (role == QLatin1String("cashier"))
        return QStringLiteral("Cashier");
    if (role == QLatin1String("manager"))
        return QStringLiteral("Manager");
    return QStringLiteral("Owner");
}

// Now, or now shifted by whole days (written without milliseconds).
QString createdAt(int dayOffset)
{
    if (dayOffset == 0)
        return Clock::nowIsoUtc();
    // A negative offset goes back in time and keeps the time of day: -2 is this same time two days
    // ago.
    return Clock::nowUtc().addDays(dayOffset).toString(Qt::ISODate);
}

// Gives the fields the sample documents share, with a fresh id used for local_uuid as well. The
// caller still has to set the customer, the creation time and the amounts.
FinancialDocument document(const QString& type, const QString& number, const QString& status)
{
    FinancialDocument doc;
    doc.id = VaultCore::newUuid();
    doc.local_uuid = doc.id;
    doc.tenant_id = kDemoTenantId;
    doc.currency = kCurrency;
    doc.doc_type = type;
    doc.doc_number = number;
    doc.status = status;
    return doc;
}

// Makes this the document's single line and sets the totals from it; a second call would replace
// the first line, not add to it. Tax comes on top of the price: 3 units at 1250 give a subtotal of
// 3750, 16% tax of 600 and a grand total of 4350.
void addLine(FinancialDocument& doc, const InventoryItem& item, double quantity, double unitPrice)
{
    DocumentLineItem line;
    line.item_id = item.id;
    line.name = item.name;
    line.unit = QStringLiteral("pcs");
    line.quantity = quantity;
    line.unit_price = unitPrice;
    line.discount_percent = 0;
    line.tax_rate = kTaxRate;
    doc.line_items = {line};
    doc.subtotal = line.net();
    doc.tax_total = line.taxAmount();
    doc.discount_amt = 0;
    doc.grand_total = doc.subtotal + doc.tax_total;
}

struct PartyContact { QString name, phone, email; };

// The customers and suppliers the documents name.
struct DemoParties
{
    // Both lists keep the order of their tables, since the parties are found by index. A list has
    // to be filled before one of its parties is looked up, as at() requires a valid index.
    QList<Customer> customers;
    QList<Vendor> vendors;

    // Brings customers and suppliers to one shape, so that a document can name either without
    // knowing which it is.
    PartyContact contact(Party party) const
    {
        switch (party) {
        case Party::CustomerA:
        case Party::CustomerB: {
            const Customer& c = customers.at(party == Party::CustomerA ? 0 : 1);
            return {c.name, c.phone, c.email};
        }
        case Party::Supplier1:
        case Party::Supplier2: {
            const Vendor& v = vendors.at(party == Party::Supplier1 ? 0 : 1);
            return {v.name, v.phone, v.email};
        }
        case Party::None:
            break;
        }
        return {};
    }
    // For supplier parties only: whatever is not Supplier1 yields the second supplier, None and
    // the customers included, so callers check the party first. The reference stays valid while
    // the vendors list is left unchanged.
    const Vendor& vendor(Party party) const { return vendors.at(party == Party::Supplier1 ? 0 : 1); }
};

// ---- Steps of the seeding, in the order the rows are written -----------------------------------

TenantConfig demoTenantConfig()
{
    TenantConfig config;
    config.id = kDemoTenantId;
    config.name = QStringLiteral("Savanna Crest Traders Ltd");
    config.business_type = QStringLiteral("retail");
    config.country_code = QStringLiteral("KE");
    // The same currency as on the seeded items, documents and expenses, so the dashboard, whose
    // totals start from the tenant's base currency, has one currency to count in.
    config.base_currency = kCurrency;
    config.timezone = QStringLiteral("Africa/Nairobi");
    config.is_demo = true;
    return config;
}

UserProfile demoProfile(const QString& role)
{
    UserProfile profile;
    // Built from the role, so signing in again with the same role gives the same user id, for
    // example "demo-cashier".
    profile.id = QStringLiteral("demo-") + role;
    profile.tenant_id = kDemoTenantId;
    profile.name = QStringLiteral("Amani Wanjiru (%1)").arg(displayRoleWord(role));
    profile.email = role + u'@' + QString::fromLatin1(build::demo::mailDomain);
    profile.role = role;
    profile.branch_name = kBranch;
    // The same for each role; the role shows in the id, name, email and role fields.
    profile.permissions = {QStringLiteral("*")};
    return profile;
}

QList<Category> seedCategories(VaultCore& store)
{
    QList<Category> categories;
    for (const CategoryRow& row : kCategories) {
        Category c;
        c.id = VaultCore::newUuid();
        c.tenant_id = kDemoTenantId;
        c.name = text(row.name);
        c.color = text(row.color);
        store.upsertCategory(c, false);
        // The local copy is kept whatever the write returned, because the items need the category
        // ids.
        categories.append(c);
    }
    return categories;
}

// Items 1 to 7; the documents refer to them whether or not each write succeeded.
QList<InventoryItem> seedItems(VaultCore& store, const QList<Category>& categories)
{
    QList<InventoryItem> items;
    for (const ItemRow& row : kItems) {
        InventoryItem it;
        it.id = VaultCore::newUuid();
        it.tenant_id = kDemoTenantId;
        it.sku = text(row.sku);
        it.barcode = text(row.barcode);
        it.name = text(row.name);
        // The first letter of the SKU decides the category: "BEV-001" goes to the first, "ELC-101"
        // to the second, and "OFF-201" falls through to the third. A new row needs a non-empty
        // SKU, and a new prefix lands in the third category unless it is added here.
        const QChar group = it.sku.at(0);
        it.category_id = categories.at(group == u'B' ? 0 : group == u'E' ? 1 : 2).id;
        it.stock_qty = row.stock;
        // Three rows start below their threshold: the honey (7 against 15), the receipt printer (4
        // against 5) and the paper rolls (6 against 10).
        it.low_stock_threshold = row.threshold;
        it.unit_price = row.price;
        it.cost_price = row.cost;
        it.currency = kCurrency;
        it.tax_rate = kTaxRate;
        store.upsertInventoryItem(it, false);
        items.append(it);
    }
    return items;
}

QList<Customer> seedCustomers(VaultCore& store)
{
    // Returned in table order, which DemoParties relies on to tell customer A from customer B.
    QList<Customer> customers;
    for (const CustomerRow& row : kCustomers) {
        Customer c;
        c.id = VaultCore::newUuid();
        c.tenant_id = kDemoTenantId;
        c.name = text(row.name);
        c.phone = text(row.phone);
        c.email = text(row.email);
        c.tax_id = text(row.taxId);
        c.lpo_no = text(row.lpo);
        store.upsertCustomer(c, false);
        customers.append(c);
    }
    return customers;
}

void seedPositions(VaultCore& store)
{
    for (const char* name : kPositions) {
        Position p;
        p.id = VaultCore::newUuid();
        p.tenant_id = kDemoTenantId;
        p.name = text(name);
        store.upsertPosition(p, false);
    }
}

void seedStaff(VaultCore& store)
{
    // The roles must already be stored for the tenant, which is why the default roles are ensured
    // before the seeding starts.
    const QList<RoleDefinition> roles = store.getRoles(kDemoTenantId);
    QList<StaffMember> staff;
    for (const StaffRow& row : kDemoStaff) {
        StaffMember m;
        m.id = VaultCore::newUuid();
        m.tenant_id = kDemoTenantId;
        m.name = text(row.name);
        m.employee_id = text(row.employeeId);
        // Links the member to the stored role with the row's slug. Without a match role_id keeps
        // its initial value, while the role name is still filled in from the row.
        for (const RoleDefinition& r : roles)
            if (r.slug == QLatin1String(row.roleSlug))
                m.role_id = r.id;
        m.role_name = text(row.roleName);
        m.position = text(row.position);
        m.department = text(row.department);
        m.phone = text(row.phone);
        m.email = text(row.email);
        m.blood_group = text(row.bloodGroup);
        m.emergency_contact = text(row.emergencyContact);
        m.branch_location = kBranch;
        m.basic_salary = row.salary;
        m.salary_currency = kCurrency;
        m.status = QStringLiteral("active");
        m.login_pin_hash = VaultCore::hashStaffCredential(text(row.pin)); // the PIN itself is never stored
        staff.append(m);
    }
    for (const StaffMember& m : staff)
        store.upsertStaffMember(m, false);
}

void seedFxRates(VaultCore& store)
{
    // Read once, so that all the rates carry the same time.
    const QString cachedAt = VaultCore::nowIsoUtc();
    for (const FxRow& row : kFxRates)
        store.upsertFxRate(FxRate{kCurrency, text(row.target), row.rate, cachedAt});
}

// Made here, stored after the documents that name them.
QList<Vendor> demoVendors()
{
    QList<Vendor> vendors;
    for (const VendorRow& row : kVendors) {
        Vendor v;
        // The id is fixed here, before the vendor is stored, so the expenses can refer to it later
        // through the same list.
        v.id = VaultCore::newUuid();
        v.tenant_id = kDemoTenantId;
        v.name = text(row.name);
        v.contact_person = text(row.contact);
        v.phone = text(row.phone);
        v.email = text(row.email);
        v.tax_id = text(row.taxId);
        v.payment_terms = text(row.terms);
        v.default_expense_code = text(row.expenseCode);
        vendors.append(v);
    }
    return vendors;
}

// A week of sales: receipt n is dated n - 7 days from now, cash sales to customer A on even n.
void seedReceipts(VaultCore& store, const InventoryItem& item, const DemoParties& parties)
{
    // n runs from 1 to 7, giving offsets of -6 to 0 days: one receipt for each day of the
    // dashboard's seven-day series, the last one today. Together they sell 38 units.
    for (int n = 1; n <= int(kReceiptQuantities.size()); ++n) {
        // The number has two fixed zeros before n, which gives three digits only while n stays
        // below 10.
        FinancialDocument doc = document(QStringLiteral("receipt"), QStringLiteral("RCP-DEMO-00%1").arg(n),
                                         QStringLiteral("paid"));
        // Receipts 2, 4 and 6 are cash sales to customer A; 1, 3, 5 and 7 are M-Pesa sales to a
        // walk-in customer.
        const bool cashSale = n % 2 == 0;
        doc.customer_name = cashSale ? parties.contact(Party::CustomerA).name : QStringLiteral("Walk-in Customer");
        doc.payment_method = cashSale ? QStringLiteral("Cash") : QStringLiteral("M-Pesa");
        // Marks the receipt as already synced, in keeping with the false passed to saveDocument
        // below, which keeps it out of the sync queue.
        doc.is_synced = true;
        doc.created_at = Clock::nowUtc().addDays(n - 7).toString(Qt::ISODate);
        addLine(doc, item, kReceiptQuantities[std::size_t(n - 1)], item.unit_price);
        store.saveDocument(doc, false);
    }
}

void seedDocuments(VaultCore& store, const QList<InventoryItem>& items, const DemoParties& parties)
{
    for (const DocumentRow& row : kDocuments) {
        FinancialDocument doc = document(text(row.type), text(row.number), text(row.status));
        const PartyContact party = parties.contact(row.party);
        // The customer fields hold the other party whichever side it is on: for the purchase order
        // that is supplier 1.
        doc.customer_name = party.name;
        if (row.phone)
            doc.customer_phone = party.phone;
        if (row.email)
            doc.customer_email = party.email;
        doc.notes = text(row.notes);
        doc.created_at = createdAt(row.dayOffset);
        // The row counts items from 1 and the list from 0, so item 5 is at index 4. An item number
        // of 0 or above the number of items would be out of range.
        const InventoryItem& it = items.at(row.item - 1);
        // The purchase order is priced at cost, 25 units at 820 for a net 20500; the quote uses
        // the selling price, 3 units at 4500 for a net 13500.
        addLine(doc, it, row.quantity, row.atCost ? it.cost_price : it.unit_price);
        store.saveDocument(doc, false);
    }
}

void seedFeedback(VaultCore& store, const DemoParties& parties)
{
    CustomerFeedback feedback;
    feedback.id = VaultCore::newUuid();
    feedback.tenant_id = kDemoTenantId;
    // The feedback is tied to customer A by name; no customer id is set here, and the phone number
    // is written separately from the customer's own.
    feedback.customer_name = parties.contact(Party::CustomerA).name;
    feedback.customer_phone = QStringLiteral("+254700100205");
    feedback.channel = QStringLiteral("sms");
    feedback.direction = QStringLiteral("inbound");
    feedback.sentiment = QStringLiteral("positive");
    feedback.rating = 5;
    feedback.message =
        QStringLiteral("Asante! Coffee beans arrived right on time this morning. Will order 5 more bags on Friday.");
    feedback.created_at = VaultCore::nowIsoUtc();
    store.upsertCustomerFeedback(feedback);
}

void seedExpenses(VaultCore& store, const DemoParties& parties)
{
    // Read once, so the dates of all the rows count from the same day even if midnight passes
    // during the loop.
    const QDate today = Clock::today();
    for (const ExpenseRow& row : kExpenses) {
        ExpenseBill e;
        e.id = VaultCore::newUuid();
        e.tenant_id = kDemoTenantId;
        e.currency = kCurrency;
        e.record_type = text(row.type);
        e.ref_number = text(row.reference);
        // Has to be checked before vendor() is called, which would answer None with supplier 2.
        // Without a stored supplier the vendor id is left unset and only the name is written.
        if (row.vendor != Party::None) {
            const Vendor& v = parties.vendor(row.vendor);
            e.vendor_id = v.id;
            e.vendor_name = v.name;
        } else {
            e.vendor_name = text(row.vendorName);
        }
        e.expense_account_code = text(row.accountCode);
        e.expense_account_name = text(row.accountName);
        e.paid_from_account_code = text(row.paidFrom);
        e.payment_method = text(row.method);
        e.status = text(row.status);
        e.subtotal = row.subtotal;
        e.tax_amount = row.tax;
        e.total_amount = row.total;
        // Status and amount paid both come from the row and neither is derived from the other, so
        // a "paid" row must carry its full total here and the unpaid bill 0.
        e.amount_paid = row.paid;
        e.expense_date = today.addDays(row.dayOffset).toString(QStringLiteral("yyyy-MM-dd"));
        e.due_date = today.addDays(row.dueOffset).toString(QStringLiteral("yyyy-MM-dd"));
        e.notes = text(row.notes);
        store.upsertExpenseBill(e, false);
    }
}

// Statement snapshots: the debit column of the trial balance, and the total of the assets.
void seedStatements(VaultCore& store)
{
    double trialBalance = 0;
    double assets = 0;
    // The balances are read once, before either statement is saved, so both figures describe the
    // same state of the books. They are snapshots: later changes in the demo books do not alter
    // them.
    for (const LedgerAccount& a : store.computeChartOfAccountsWithBalances(kDemoTenantId)) {
        // Account types other than these three are treated as credit-natured.
        const bool debitNatured = a.account_type == QLatin1String("Asset") || a.account_type == QLatin1String("COGS")
                                  || a.account_type == QLatin1String("Expense");
        // Adds up the debit column. A debit-natured account counts when its balance is positive; a
        // credit-natured one counts when its balance is negative, and subtracting that balance
        // adds its size. For example, an asset of 5000, an expense of 1000 and a liability of -200
        // give 6200.
        if (debitNatured && a.balance > 0)
            trialBalance += a.balance;
        else if (!debitNatured && a.balance < 0)
            trialBalance -= a.balance;
        // Assets are summed with their sign, unlike in the debit column: with one asset at 5000
        // and another at -300 the total is 4700, while the debit column takes 5000.
        if (a.account_type == QLatin1String("Asset"))
            assets += a.balance;
    }
    for (const auto& [row, figure] : {std::pair{kTrialBalance, trialBalance}, std::pair{kBalanceSheet, assets}}) {
        FinancialDocument doc =
            document(QStringLiteral("financial_statement"), text(row.number), QStringLiteral("paid"));
        doc.customer_name = text(row.title);
        doc.notes = text(row.notes);
        // Both snapshots have the document type "financial_statement", so this key is what
        // identifies which statement it is.
        doc.metadata = json::compact(QJsonObject{{QStringLiteral("statement_kind"), text(row.kind)}});
        doc.created_at = VaultCore::nowIsoUtc();
        // A statement has no lines and no tax, so the one figure serves as both subtotal and grand
        // total.
        doc.subtotal = figure;
        doc.grand_total = figure;
        store.saveDocument(doc, false);
    }
}

} // namespace

// Renews the session on each call, then writes the sample rows only if the tenant has no items.
// The session part comes first so that an existing demo can be opened again under another role
// with its data left as it is.
void VaultCore::seedOfflineDemoWorkspace(const QString& role)
{
    const QString T = kDemoTenantId;
    saveTenantConfig(demoTenantConfig());
    saveUserProfile(demoProfile(role));
    setAuthToken(QStringLiteral("offline-demo-session-") + role);
    // Clears the role override and the active operator, so that choices left from an earlier
    // session do not carry over into this one.
    setRoleOverrideId(QString());
    setActiveOperatorStaffId(QString());

    // Also done on each call, ahead of the item check. The staff rows look up their role among
    // these roles, and the statements total the balances of these accounts.
    ensureDefaultRolesAndDepartments(T);
    ensureDefaultChartOfAccounts(T);

    // The sample rows get new ids on each run, so without this check a second run would write the
    // whole set again beside the first.
    if (!getInventoryItems(T, false).isEmpty()) {
        // No sample row is written on this path, so the change is announced here; the permissions
        // signal is sent because the role may differ from the last session's.
        emit dataChanged();
        emit permissionsChanged();
        return;
    }

    // Categories come before items because each item stores the id of its category.
    const QList<Category> categories = seedCategories(*this);
    const QList<InventoryItem> items = seedItems(*this, categories);
    DemoParties parties;
    parties.customers = seedCustomers(*this);
    seedPositions(*this);
    seedStaff(*this);
    seedFxRates(*this);
    // Filled before the documents are written, as the purchase order takes its contact details
    // from supplier 1; an empty list would fail there.
    parties.vendors = demoVendors();
    seedReceipts(*this, items.at(0), parties);
    seedDocuments(*this, items, parties);
    seedFeedback(*this, parties);
    // Stored before the expenses, which carry the ids of these vendors.
    for (const Vendor& v : parties.vendors)
        upsertVendor(v, false);
    seedExpenses(*this, parties);
    // Has to stay last: it totals the account balances, and whatever was written after it would be
    // missing from the snapshots.
    seedStatements(*this);
}

} // namespace zuvenika

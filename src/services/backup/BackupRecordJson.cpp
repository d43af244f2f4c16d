/*
 * Turns store records into the JSON objects of a backup and back again, driven by constexpr tables
 * that pair a backup key with a pointer to a record's member. put walks a table to write and take
 * walks the same table to read, so an entry added to a shared table covers both directions. What a
 * flat table cannot express is done by hand in the from functions and the read overloads: nested
 * lists, payload objects, the tenant id and a few defaults. The read overloads fill a record the
 * caller has made, and whatever it held before stays where the backup has no usable value. No
 * state is kept between calls.
 */
#include "services/backup/BackupRecordJson.h"

#include "core/CompactJsonObject.h"
#include "core/RoleDefinition.h"
#include "store/counter/FxRate.h"
#include "store/counter/ZReportRecord.h"
#include "store/customers/CampaignRecord.h"
#include "store/customers/Customer.h"
#include "store/customers/CustomerFeedback.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/Vendor.h"
#include "store/payroll/LeaveRequest.h"
#include "store/payroll/PayrollRecord.h"
#include "store/payroll/TaskItem.h"
#include "store/sales/SerialUnitRecord.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/Department.h"
#include "store/staff/Position.h"
#include "store/staff/StaffMember.h"

#include <QJsonArray>

namespace zuvenika::backupjson {

namespace {

// A record member named by its backup key; exactly one of the member pointers is set.
template <typename Record>
struct Field
{
    // The key is part of the backup's format: after a rename, take no longer finds the value in
    // backups written under the old key and leaves the record's default. It is read as Latin-1.
    const char* key;
    // The kind of the value follows from which pointer is set. put depends on one being set, since
    // its last branch uses flag without testing it.
    QString Record::*text = nullptr;
    double Record::*number = nullptr;
    int Record::*integer = nullptr;
    bool Record::*flag = nullptr;
};

// Object is a template parameter so that one table can fill a QJsonObject as well as a
// CompactJsonObject; it needs an insert that takes a key with a text, a double, an int or a bool.
template <typename Object, typename Record, std::size_t N>
void put(Object& o, const Record& r, const Field<Record> (&fields)[N])
{
    // The array is taken by reference, so its length N is deduced and a table can grow without a
    // count to keep in step.
    for (const Field<Record>& f : fields) {
        const QLatin1String key(f.key);
        if (f.text)
            o.insert(key, r.*f.text);
        else if (f.number)
            o.insert(key, r.*f.number);
        else if (f.integer)
            o.insert(key, r.*f.integer);
        else
            o.insert(key, r.*f.flag);
    }
}

// A key that is missing or of another type leaves the member as it is (the record's default);
// an integer must be a whole number.
template <typename Record, std::size_t N>
void take(const QJsonObject& o, Record& r, const Field<Record> (&fields)[N])
{
    for (const Field<Record>& f : fields) {
        const QJsonValue v = o.value(QLatin1String(f.key));
        // Text and flags need a type test, because the default of toString and toBool would
        // overwrite the member with an empty text or false. Numbers pass their present value as
        // the default instead: for warranty_months, 12 is taken, while 12.5 or "12" leaves the
        // member as it was.
        if (f.text && v.isString())
            r.*f.text = v.toString();
        else if (f.number)
            r.*f.number = v.toDouble(r.*f.number);
        else if (f.integer)
            r.*f.integer = v.toInt(r.*f.integer);
        else if (f.flag && v.isBool())
            r.*f.flag = v.toBool();
    }
}

// tenant_id has no entry here: objectWithTenant writes it, and reading leaves the record's tenant
// as the caller set it. The same holds for items, documents, customers, roles and staff.
constexpr Field<Category> kCategoryFields[] = {
    {.key = "id", .text = &Category::id},
    {.key = "name", .text = &Category::name},
    {.key = "color", .text = &Category::color},
    {.key = "parent_id", .text = &Category::parent_id}};

// The lists variants and bom_components have no entry, as Field knows single values only; fromItem
// and the matching read handle them. Entries are grouped by kind of value, and their order has no
// effect on reading, which looks each key up by name.
constexpr Field<InventoryItem> kInventoryItemFields[] = {
    {.key = "id", .text = &InventoryItem::id},
    {.key = "category_id", .text = &InventoryItem::category_id},
    {.key = "sku", .text = &InventoryItem::sku},
    {.key = "barcode", .text = &InventoryItem::barcode},
    {.key = "name", .text = &InventoryItem::name},
    {.key = "unit", .text = &InventoryItem::unit},
    {.key = "currency", .text = &InventoryItem::currency},
    {.key = "image_data", .text = &InventoryItem::image_data},
    {.key = "batch_number", .text = &InventoryItem::batch_number},
    {.key = "expiry_date", .text = &InventoryItem::expiry_date},
    {.key = "stock_qty", .number = &InventoryItem::stock_qty},
    {.key = "low_stock_threshold", .number = &InventoryItem::low_stock_threshold},
    {.key = "unit_price", .number = &InventoryItem::unit_price},
    {.key = "wholesale_price", .number = &InventoryItem::wholesale_price},
    {.key = "wholesale_min_qty", .number = &InventoryItem::wholesale_min_qty},
    {.key = "cost_price", .number = &InventoryItem::cost_price},
    {.key = "tax_rate", .number = &InventoryItem::tax_rate},
    {.key = "is_taxable", .flag = &InventoryItem::is_taxable},
    {.key = "track_inventory", .flag = &InventoryItem::track_inventory},
    {.key = "is_active", .flag = &InventoryItem::is_active},
    {.key = "track_serials", .flag = &InventoryItem::track_serials},
    {.key = "warranty_months", .integer = &InventoryItem::warranty_months}};

// Here tenant_id is an ordinary entry, so reading a serial unit takes the tenant from the backup,
// unlike the records that get theirs through objectWithTenant.
constexpr Field<SerialUnitRecord> kSerialUnitRecordFields[] = {
    {.key = "id", .text = &SerialUnitRecord::id},
    {.key = "tenant_id", .text = &SerialUnitRecord::tenant_id},
    {.key = "item_id", .text = &SerialUnitRecord::item_id},
    {.key = "variant_id", .text = &SerialUnitRecord::variant_id},
    {.key = "item_name", .text = &SerialUnitRecord::item_name},
    {.key = "serial_number", .text = &SerialUnitRecord::serial_number},
    {.key = "status", .text = &SerialUnitRecord::status},
    {.key = "sold_doc_id", .text = &SerialUnitRecord::sold_doc_id},
    {.key = "sold_doc_number", .text = &SerialUnitRecord::sold_doc_number},
    {.key = "customer_name", .text = &SerialUnitRecord::customer_name},
    {.key = "customer_phone", .text = &SerialUnitRecord::customer_phone},
    {.key = "received_at", .text = &SerialUnitRecord::received_at},
    {.key = "sold_at", .text = &SerialUnitRecord::sold_at},
    {.key = "warranty_expires_at", .text = &SerialUnitRecord::warranty_expires_at},
    {.key = "warranty_months", .integer = &SerialUnitRecord::warranty_months}};

// Used by fromDocument and appendDocumentText alike, so both write the same plain members. The key
// metadata_json differs from its member metadata, and as a text member it is written as one JSON
// string, not as a nested object.
constexpr Field<FinancialDocument> kFinancialDocumentFields[] = {
    {.key = "id", .text = &FinancialDocument::id},
    {.key = "doc_type", .text = &FinancialDocument::doc_type},
    {.key = "doc_number", .text = &FinancialDocument::doc_number},
    {.key = "status", .text = &FinancialDocument::status},
    {.key = "currency", .text = &FinancialDocument::currency},
    {.key = "customer_name", .text = &FinancialDocument::customer_name},
    {.key = "customer_phone", .text = &FinancialDocument::customer_phone},
    {.key = "customer_email", .text = &FinancialDocument::customer_email},
    {.key = "payment_method", .text = &FinancialDocument::payment_method},
    {.key = "notes", .text = &FinancialDocument::notes},
    {.key = "created_at", .text = &FinancialDocument::created_at},
    {.key = "local_uuid", .text = &FinancialDocument::local_uuid},
    {.key = "metadata_json", .text = &FinancialDocument::metadata},
    {.key = "subtotal", .number = &FinancialDocument::subtotal},
    {.key = "tax_total", .number = &FinancialDocument::tax_total},
    {.key = "discount_amt", .number = &FinancialDocument::discount_amt},
    {.key = "grand_total", .number = &FinancialDocument::grand_total}};

constexpr Field<Customer> kCustomerFields[] = {
    {.key = "id", .text = &Customer::id},
    {.key = "name", .text = &Customer::name},
    {.key = "phone", .text = &Customer::phone},
    {.key = "email", .text = &Customer::email},
    {.key = "tax_id", .text = &Customer::tax_id},
    {.key = "bank_account", .text = &Customer::bank_account},
    {.key = "vehicle_no", .text = &Customer::vehicle_no},
    {.key = "lpo_no", .text = &Customer::lpo_no},
    {.key = "credit_limit", .number = &Customer::credit_limit},
    {.key = "opening_debt", .number = &Customer::opening_debt},
    {.key = "loyalty_points", .integer = &Customer::loyalty_points}};

// permissions_json is a text member too: its content travels as a quoted string and comes back
// unparsed.
constexpr Field<RoleDefinition> kRoleDefinitionFields[] = {
    {.key = "id", .text = &RoleDefinition::id},
    {.key = "slug", .text = &RoleDefinition::slug},
    {.key = "name", .text = &RoleDefinition::name},
    {.key = "description", .text = &RoleDefinition::description},
    {.key = "permissions_json", .text = &RoleDefinition::permissions_json},
    {.key = "is_system", .flag = &RoleDefinition::is_system}};

// The photo travels inside the record as text, so the JSON of one staff member grows with the size
// of the picture.
constexpr Field<StaffMember> kStaffMemberFields[] = {
    {.key = "id", .text = &StaffMember::id},
    {.key = "name", .text = &StaffMember::name},
    {.key = "employee_id", .text = &StaffMember::employee_id},
    {.key = "position", .text = &StaffMember::position},
    {.key = "department", .text = &StaffMember::department},
    {.key = "phone", .text = &StaffMember::phone},
    {.key = "salary_currency", .text = &StaffMember::salary_currency},
    {.key = "status", .text = &StaffMember::status},
    {.key = "role_id", .text = &StaffMember::role_id},
    {.key = "role_name", .text = &StaffMember::role_name},
    {.key = "email", .text = &StaffMember::email},
    {.key = "national_id", .text = &StaffMember::national_id},
    {.key = "blood_group", .text = &StaffMember::blood_group},
    {.key = "emergency_contact", .text = &StaffMember::emergency_contact},
    {.key = "branch_location", .text = &StaffMember::branch_location},
    {.key = "join_date", .text = &StaffMember::join_date},
    {.key = "card_expiry_date", .text = &StaffMember::card_expiry_date},
    {.key = "photo_base64", .text = &StaffMember::photo_base64},
    {.key = "card_serial", .text = &StaffMember::card_serial},
    {.key = "login_pin_hash", .text = &StaffMember::login_pin_hash},
    {.key = "basic_salary", .number = &StaffMember::basic_salary},
    {.key = "commission_rate", .number = &StaffMember::commission_rate},
    {.key = "card_version", .integer = &StaffMember::card_version},
    {.key = "card_revoked", .flag = &StaffMember::card_revoked}};

// When account_type is missing, the value that stays is the one read sets before it walks this
// table.
constexpr Field<LedgerAccount> kLedgerAccountFields[] = {
    {.key = "id", .text = &LedgerAccount::id},
    {.key = "code", .text = &LedgerAccount::code},
    {.key = "name", .text = &LedgerAccount::name},
    {.key = "account_type", .text = &LedgerAccount::account_type},
    {.key = "sub_type", .text = &LedgerAccount::sub_type},
    {.key = "currency", .text = &LedgerAccount::currency},
    {.key = "last_reconciled_date", .text = &LedgerAccount::last_reconciled_date},
    {.key = "opening_balance", .number = &LedgerAccount::opening_balance},
    {.key = "reconciled_balance", .number = &LedgerAccount::reconciled_balance},
    {.key = "is_system", .flag = &LedgerAccount::is_system},
    {.key = "is_active", .flag = &LedgerAccount::is_active}};

constexpr Field<Vendor> kVendorFields[] = {
    {.key = "id", .text = &Vendor::id},
    {.key = "name", .text = &Vendor::name},
    {.key = "contact_person", .text = &Vendor::contact_person},
    {.key = "phone", .text = &Vendor::phone},
    {.key = "email", .text = &Vendor::email},
    {.key = "tax_id", .text = &Vendor::tax_id},
    {.key = "payment_terms", .text = &Vendor::payment_terms},
    {.key = "default_expense_code", .text = &Vendor::default_expense_code},
    {.key = "notes", .text = &Vendor::notes},
    {.key = "opening_balance", .number = &Vendor::opening_balance}};

// A backup without exchange_rate leaves the record's own starting rate and does not put 0 in its
// place, because take passes the present value as the default.
constexpr Field<ExpenseBill> kExpenseBillFields[] = {
    {.key = "id", .text = &ExpenseBill::id},
    {.key = "record_type", .text = &ExpenseBill::record_type},
    {.key = "ref_number", .text = &ExpenseBill::ref_number},
    {.key = "vendor_id", .text = &ExpenseBill::vendor_id},
    {.key = "vendor_name", .text = &ExpenseBill::vendor_name},
    {.key = "expense_account_code", .text = &ExpenseBill::expense_account_code},
    {.key = "expense_account_name", .text = &ExpenseBill::expense_account_name},
    {.key = "paid_from_account_code", .text = &ExpenseBill::paid_from_account_code},
    {.key = "payment_method", .text = &ExpenseBill::payment_method},
    {.key = "status", .text = &ExpenseBill::status},
    {.key = "currency", .text = &ExpenseBill::currency},
    {.key = "expense_date", .text = &ExpenseBill::expense_date},
    {.key = "due_date", .text = &ExpenseBill::due_date},
    {.key = "notes", .text = &ExpenseBill::notes},
    {.key = "subtotal", .number = &ExpenseBill::subtotal},
    {.key = "tax_amount", .number = &ExpenseBill::tax_amount},
    {.key = "total_amount", .number = &ExpenseBill::total_amount},
    {.key = "amount_paid", .number = &ExpenseBill::amount_paid},
    {.key = "credit_offset", .number = &ExpenseBill::credit_offset},
    {.key = "exchange_rate", .number = &ExpenseBill::exchange_rate},
    {.key = "is_reconciled", .flag = &ExpenseBill::is_reconciled}};

// The entry's total_debit and total_credit are not in the table. They are not written either: read
// adds them up from the lines.
constexpr Field<JournalEntry> kJournalEntryFields[] = {
    {.key = "id", .text = &JournalEntry::id},
    {.key = "entry_number", .text = &JournalEntry::entry_number},
    {.key = "entry_date", .text = &JournalEntry::entry_date},
    {.key = "memo", .text = &JournalEntry::memo},
    {.key = "source", .text = &JournalEntry::source},
    {.key = "created_at", .text = &JournalEntry::created_at},
    {.key = "is_reconciled", .flag = &JournalEntry::is_reconciled}};

// The report's figures are not listed here; they go into a nested payload object through
// zReportPayload and come back through readZReportFigures.
constexpr Field<ZReportRecord> kZReportRecordFields[] = {
    {.key = "id", .text = &ZReportRecord::id},
    {.key = "z_number", .text = &ZReportRecord::z_number},
    {.key = "period_start", .text = &ZReportRecord::period_start},
    {.key = "period_end", .text = &ZReportRecord::period_end},
    {.key = "closed_by", .text = &ZReportRecord::closed_by},
    {.key = "currency", .text = &ZReportRecord::currency},
    {.key = "created_at", .text = &ZReportRecord::created_at},
    {.key = "z_seq", .integer = &ZReportRecord::z_seq}};

constexpr Field<AttendanceRecord> kAttendanceRecordFields[] = {
    {.key = "id", .text = &AttendanceRecord::id},
    {.key = "staff_member_id", .text = &AttendanceRecord::staff_member_id},
    {.key = "staff_name", .text = &AttendanceRecord::staff_name},
    {.key = "check_in", .text = &AttendanceRecord::check_in},
    {.key = "check_out", .text = &AttendanceRecord::check_out},
    {.key = "status", .text = &AttendanceRecord::status},
    {.key = "approval_status", .text = &AttendanceRecord::approval_status}};

constexpr Field<PayrollRecord> kPayrollRecordFields[] = {
    {.key = "id", .text = &PayrollRecord::id},
    {.key = "staff_member_id", .text = &PayrollRecord::staff_member_id},
    {.key = "staff_name", .text = &PayrollRecord::staff_name},
    {.key = "pay_period", .text = &PayrollRecord::pay_period},
    {.key = "status", .text = &PayrollRecord::status},
    {.key = "paid_at", .text = &PayrollRecord::paid_at}};
// A table of its own, because these four figures stand one level deeper, in the record's payload
// object. Moving an entry to the table above would change where it is written and where it is
// looked for.
constexpr Field<PayrollRecord> kPayrollFigures[] = {
    {.key = "basic_salary", .number = &PayrollRecord::basic_salary},
    {.key = "allowances", .number = &PayrollRecord::allowances},
    {.key = "deductions", .number = &PayrollRecord::deductions},
    {.key = "net_pay", .number = &PayrollRecord::net_pay}};

constexpr Field<Department> kDepartmentFields[] = {
    {.key = "id", .text = &Department::id},
    {.key = "name", .text = &Department::name}};
constexpr Field<Position> kPositionFields[] = {
    {.key = "id", .text = &Position::id},
    {.key = "name", .text = &Position::name}};

constexpr Field<TaskItem> kTaskItemFields[] = {
    {.key = "id", .text = &TaskItem::id},
    {.key = "staff_member_id", .text = &TaskItem::staff_member_id},
    {.key = "staff_name", .text = &TaskItem::staff_name},
    {.key = "title", .text = &TaskItem::title},
    {.key = "description", .text = &TaskItem::description},
    {.key = "due_date", .text = &TaskItem::due_date},
    {.key = "priority", .text = &TaskItem::priority},
    {.key = "status", .text = &TaskItem::status},
    {.key = "created_at", .text = &TaskItem::created_at},
    {.key = "completed_at", .text = &TaskItem::completed_at},
    {.key = "sla_hours", .integer = &TaskItem::sla_hours}};

constexpr Field<LeaveRequest> kLeaveRequestFields[] = {
    {.key = "id", .text = &LeaveRequest::id},
    {.key = "staff_member_id", .text = &LeaveRequest::staff_member_id},
    {.key = "staff_name", .text = &LeaveRequest::staff_name},
    {.key = "leave_type", .text = &LeaveRequest::leave_type},
    {.key = "start_date", .text = &LeaveRequest::start_date},
    {.key = "end_date", .text = &LeaveRequest::end_date},
    {.key = "reason", .text = &LeaveRequest::reason},
    {.key = "status", .text = &LeaveRequest::status}};

// The three counts are integers, so a fraction in the backup is not rounded: the member keeps its
// value.
constexpr Field<CampaignRecord> kCampaignRecordFields[] = {
    {.key = "id", .text = &CampaignRecord::id},
    {.key = "title", .text = &CampaignRecord::title},
    {.key = "channel", .text = &CampaignRecord::channel},
    {.key = "audience", .text = &CampaignRecord::audience},
    {.key = "message", .text = &CampaignRecord::message},
    {.key = "status", .text = &CampaignRecord::status},
    {.key = "created_at", .text = &CampaignRecord::created_at},
    {.key = "total_recipients", .integer = &CampaignRecord::total_recipients},
    {.key = "delivered_count", .integer = &CampaignRecord::delivered_count},
    {.key = "failed_count", .integer = &CampaignRecord::failed_count}};

// The customer's id and the time of creation stand at the top level, while the name, the contact
// details, both texts and replied_at belong to the payload table below.
constexpr Field<CustomerFeedback> kCustomerFeedbackFields[] = {
    {.key = "id", .text = &CustomerFeedback::id},
    {.key = "customer_id", .text = &CustomerFeedback::customer_id},
    {.key = "channel", .text = &CustomerFeedback::channel},
    {.key = "direction", .text = &CustomerFeedback::direction},
    {.key = "sentiment", .text = &CustomerFeedback::sentiment},
    {.key = "created_at", .text = &CustomerFeedback::created_at},
    {.key = "rating", .integer = &CustomerFeedback::rating}};
// The encrypted payload of the row, written decrypted.
constexpr Field<CustomerFeedback> kFeedbackPayload[] = {
    {.key = "customer_name", .text = &CustomerFeedback::customer_name},
    {.key = "customer_phone", .text = &CustomerFeedback::customer_phone},
    {.key = "customer_email", .text = &CustomerFeedback::customer_email},
    {.key = "message", .text = &CustomerFeedback::message},
    {.key = "reply_text", .text = &CustomerFeedback::reply_text},
    {.key = "replied_at", .text = &CustomerFeedback::replied_at}};

// A rate has no id entry, so BackupRecordCheck finds an empty id for such a record. The pair of
// currencies is what tells one rate from another here.
constexpr Field<FxRate> kFxRateFields[] = {
    {.key = "base_currency", .text = &FxRate::base_currency},
    {.key = "target_currency", .text = &FxRate::target_currency},
    {.key = "cached_at", .text = &FxRate::cached_at},
    {.key = "rate", .number = &FxRate::rate}};

template <typename Record, std::size_t N>
QJsonObject objectOf(const Record& r, const Field<Record> (&fields)[N])
{
    QJsonObject o;
    put(o, r, fields);
    return o;
}

// The record's object with its tenant id, for the sections that carry it.
template <typename Record, std::size_t N>
QJsonObject objectWithTenant(const Record& r, const Field<Record> (&fields)[N])
{
    QJsonObject o = objectOf(r, fields);
    // Needs a record type with a tenant_id member. The value is written but not read back for
    // these sections, since their tables have no such key.
    o.insert(QLatin1String("tenant_id"), r.tenant_id);
    return o;
}

// Keeps the list's order, and an empty list gives an empty array, so the key is present in the
// backup even then. A converter passed by name must not be overloaded, or Convert could not be
// deduced.
template <typename List, typename Convert>
QJsonArray arrayOf(const List& list, Convert convert)
{
    QJsonArray out;
    for (const auto& element : list)
        out.append(convert(element));
    return out;
}

QJsonArray arrayMember(const QJsonObject& o, const char* key)
{
    // A missing key or a value of another type gives an empty array, so the loops over it simply
    // do not run and the record's list stays as it was.
    return o.value(QLatin1String(key)).toArray();
}

} // namespace

QJsonObject fromCategory(const Category& c)
{
    return objectWithTenant(c, kCategoryFields);
}

QJsonObject fromItem(const InventoryItem& item)
{
    QJsonObject o = objectWithTenant(item, kInventoryItemFields);
    // The table has already filled the plain members; the two lists are added to the same object
    // under the keys that read looks for.
    o.insert(QLatin1String("variants"), arrayOf(item.variants, productVariantToJson));
    o.insert(QLatin1String("bom_components"), arrayOf(item.bom_components, bomComponentToJson));
    return o;
}

QJsonObject fromDocument(const FinancialDocument& doc)
{
    QJsonObject o = objectWithTenant(doc, kFinancialDocumentFields);
    o.insert(QLatin1String("line_items"), arrayOf(doc.line_items, documentLineToJson));
    return o;
}

// Gives the members of fromDocument as text, without building a tree of JSON values for the
// document and its lines. The plain members come from the shared table, but the tenant id and the
// line items are added by hand in both functions, so a change to that part has to be made in both.
// The text is added to the end of out, whose earlier content stays.
void appendDocumentText(QByteArray& out, const FinancialDocument& doc)
{
    CompactJsonObject o;
    put(o, doc, kFinancialDocumentFields);
    o.insert(QLatin1String("tenant_id"), doc.tenant_id);
    // The array is put together by hand: two lines give [a,b], with the comma before each line but
    // the first, and a document without lines gives [].
    QByteArray lines("[");
    for (qsizetype i = 0; i < doc.line_items.size(); ++i) {
        if (i > 0)
            lines.append(',');
        appendDocumentLineText(lines, doc.line_items.at(i));
    }
    lines.append(']');
    // lines already holds JSON text, so it goes in through insertText; insert is for plain values.
    o.insertText(QLatin1String("line_items"), lines);
    o.appendTo(out);
}

QJsonObject fromCustomer(const Customer& c)
{
    return objectWithTenant(c, kCustomerFields);
}

QJsonObject fromRole(const RoleDefinition& role)
{
    return objectWithTenant(role, kRoleDefinitionFields);
}

QJsonObject fromStaff(const StaffMember& s)
{
    return objectWithTenant(s, kStaffMemberFields);
}

// From here on the objects carry no tenant id, so these sections go through objectOf alone.
QJsonObject fromLedgerAccount(const LedgerAccount& a)
{
    return objectOf(a, kLedgerAccountFields);
}

QJsonObject fromVendor(const Vendor& v)
{
    return objectOf(v, kVendorFields);
}

QJsonObject fromExpense(const ExpenseBill& b)
{
    return objectOf(b, kExpenseBillFields);
}

QJsonObject fromJournal(const JournalEntry& e)
{
    QJsonObject o = objectOf(e, kJournalEntryFields);
    // The totals of the entry are left out, as they follow from these lines when the entry is
    // read.
    o.insert(QLatin1String("lines"), arrayOf(e.lines, journalLineToJson));
    return o;
}

QJsonObject fromZReport(const ZReportRecord& z)
{
    QJsonObject o = objectOf(z, kZReportRecordFields);
    o.insert(QLatin1String("payload"), zReportPayload(z));
    return o;
}

QJsonObject fromAttendance(const AttendanceRecord& a)
{
    return objectOf(a, kAttendanceRecordFields);
}

QJsonObject fromPayroll(const PayrollRecord& p)
{
    QJsonObject o = objectOf(p, kPayrollRecordFields);
    // The figures are nested under payload, where the matching read looks for them; one that
    // stands at the top level would not be found.
    o.insert(QLatin1String("payload"), objectOf(p, kPayrollFigures));
    return o;
}

QJsonObject fromDepartment(const Department& d)
{
    return objectOf(d, kDepartmentFields);
}

QJsonObject fromPosition(const Position& p)
{
    return objectOf(p, kPositionFields);
}

QJsonObject fromTask(const TaskItem& t)
{
    return objectOf(t, kTaskItemFields);
}

QJsonObject fromLeave(const LeaveRequest& l)
{
    return objectOf(l, kLeaveRequestFields);
}

QJsonObject fromCampaign(const CampaignRecord& c)
{
    return objectOf(c, kCampaignRecordFields);
}

QJsonObject fromFeedback(const CustomerFeedback& f)
{
    QJsonObject o = objectOf(f, kCustomerFeedbackFields);
    // Both objects come from the same record through two tables, so each feedback field has to
    // stand in the table of the level where it belongs.
    o.insert(QLatin1String("payload"), objectOf(f, kFeedbackPayload));
    return o;
}

QJsonObject fromFxRate(const FxRate& r)
{
    return objectOf(r, kFxRateFields);
}

// The read functions are one overload set, chosen by the record's type. Each expects a newly made
// record: a member without a usable value in the backup is left alone, so a record used twice
// would keep values of the one before.
void read(const QJsonObject& o, Category& c)
{
    take(o, c, kCategoryFields);
}

void read(const QJsonObject& o, InventoryItem& item)
{
    // The table does not touch the two lists, and the loops below append to them without clearing,
    // so reading into an item that already has variants would add to those.
    take(o, item, kInventoryItemFields);
    // A variant without a name and a component without an item are dropped, as the editor does.
    for (const QJsonValue& v : arrayMember(o, "variants")) {
        const ProductVariant variant = productVariantFromJson(v.toObject());
        // Trimming serves the test only. A name of nothing but spaces drops the variant, while one
        // with spaces around it is kept with them.
        if (!variant.name.trimmed().isEmpty())
            item.variants.append(variant);
    }
    for (const QJsonValue& v : arrayMember(o, "bom_components")) {
        const BomComponent component = bomComponentFromJson(v.toObject());
        // The same test on the id of the component's item: a blank id drops the component, any
        // other is kept untrimmed.
        if (!component.component_item_id.trimmed().isEmpty())
            item.bom_components.append(component);
    }
}

void read(const QJsonObject& o, SerialUnitRecord& unit)
{
    // This replaces unit.tenant_id when the object has it as text, so a caller that wants another
    // tenant has to set it after this call.
    take(o, unit, kSerialUnitRecordFields);
}

void read(const QJsonObject& o, FinancialDocument& doc)
{
    take(o, doc, kFinancialDocumentFields);
    // Has to follow take, which fills doc.id. The test looks at the backup's value and not at the
    // member, so {"id":"d1"} gives a local_uuid of d1, while an empty text in the backup is kept
    // as empty.
    if (!o.value(QLatin1String("local_uuid")).isString())
        doc.local_uuid = doc.id;
    // Lines are appended without a filter, unlike an item's variants: an element that is no object
    // is read as an empty one and still gives a line, so the count of lines matches the backup's.
    for (const QJsonValue& v : arrayMember(o, "line_items"))
        doc.line_items.append(documentLineFromJson(v.toObject()));
}

void read(const QJsonObject& o, Customer& c)
{
    take(o, c, kCustomerFields);
}

void read(const QJsonObject& o, RoleDefinition& role)
{
    take(o, role, kRoleDefinitionFields);
}

void read(const QJsonObject& o, StaffMember& s)
{
    take(o, s, kStaffMemberFields);
}

void read(const QJsonObject& o, LedgerAccount& a)
{
    // Set before take so that it acts as the default: a text in the backup replaces it, and a
    // missing key or another type leaves Expense. In the reverse order it would overwrite what the
    // backup says.
    a.account_type = QStringLiteral("Expense");
    take(o, a, kLedgerAccountFields);
}

void read(const QJsonObject& o, Vendor& v)
{
    take(o, v, kVendorFields);
}

void read(const QJsonObject& o, ExpenseBill& b)
{
    // take leaves a member alone when its key is missing, so a starting name would otherwise pass
    // for the backup's. Clearing after take would wipe the name just read.
    b.expense_account_name.clear(); // no default name: the backup's own text or none
    take(o, b, kExpenseBillFields);
}

void read(const QJsonObject& o, JournalEntry& e)
{
    // Any totals in the object are ignored, as the table has no key for them.
    take(o, e, kJournalEntryFields);
    for (const QJsonValue& v : arrayMember(o, "lines")) {
        const JournalLine line = journalLineFromJson(v.toObject());
        e.lines.append(line);
        // The totals are summed as the lines are read: a line with debit 100 and one with credit
        // 100 give 100 on each side. They add to what the record holds, so both have to start at
        // zero.
        e.total_debit += line.debit;
        e.total_credit += line.credit;
    }
}

void read(const QJsonObject& o, ZReportRecord& z)
{
    take(o, z, kZReportRecordFields);
    // Without a payload, or with one that is no object, readZReportFigures gets an empty object.
    readZReportFigures(o.value(QLatin1String("payload")).toObject(), z);
}

void read(const QJsonObject& o, AttendanceRecord& a)
{
    take(o, a, kAttendanceRecordFields);
}

void read(const QJsonObject& o, PayrollRecord& p)
{
    take(o, p, kPayrollRecordFields);
    // The second pass looks in the nested object. Without a payload that object is empty and the
    // four figures keep the record's values; a net_pay at the top level is not taken.
    take(o.value(QLatin1String("payload")).toObject(), p, kPayrollFigures);
}

void read(const QJsonObject& o, Department& d)
{
    take(o, d, kDepartmentFields);
}

void read(const QJsonObject& o, Position& p)
{
    take(o, p, kPositionFields);
}

void read(const QJsonObject& o, TaskItem& t)
{
    // Dates are taken as plain text and not checked here, so completed_at holds whatever text the
    // backup has.
    take(o, t, kTaskItemFields);
}

void read(const QJsonObject& o, LeaveRequest& l)
{
    take(o, l, kLeaveRequestFields);
}

void read(const QJsonObject& o, CampaignRecord& c)
{
    take(o, c, kCampaignRecordFields);
}

void read(const QJsonObject& o, CustomerFeedback& f)
{
    take(o, f, kCustomerFeedbackFields);
    // The counterpart of the nested object fromFeedback writes: the fields are plain text at this
    // point, and a missing payload leaves them as the record had them.
    take(o.value(QLatin1String("payload")).toObject(), f, kFeedbackPayload);
}

void read(const QJsonObject& o, FxRate& r)
{
    // A rate that is missing or is no number leaves the record's starting value, with no sign to
    // the caller, since take reports nothing.
    take(o, r, kFxRateFields);
}

} // namespace zuvenika::backupjson

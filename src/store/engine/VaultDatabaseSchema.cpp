// Schema and column migrations. There is no version number: every statement is safe to run on
// every open (IF NOT EXISTS; a migration that finds its column already there fails and is ignored).
// A store that already holds every table, index and column they make skips them: they would change
// nothing, and parsing them again was much of an open's cost.
#include "store/VaultCore.h"

#include "store/common/StatementGuard.h"
#include "store/common/TransactionGuard.h"
#include "store/engine/DocumentNumberIndex.h"
#include "store/engine/SchemaPresence.h"
#include "store/engine/ZReportSequence.h"

#include <algorithm>
#include <iterator>

namespace zuvenika {

namespace {

const char* const kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS secure_kv (
  k TEXT PRIMARY KEY NOT NULL, v_enc TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS inventory_categories (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, name TEXT NOT NULL,
  color TEXT NOT NULL DEFAULT '#4F46E5', parent_id TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS inventory_items (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, category_id TEXT, sku TEXT, barcode TEXT,
  name TEXT NOT NULL, unit TEXT NOT NULL DEFAULT 'pcs', stock_qty REAL NOT NULL DEFAULT 0,
  low_stock_threshold REAL NOT NULL DEFAULT 10, unit_price REAL NOT NULL DEFAULT 0,
  wholesale_price REAL NOT NULL DEFAULT 0, wholesale_min_qty REAL NOT NULL DEFAULT 0,
  cost_price REAL NOT NULL DEFAULT 0, currency TEXT NOT NULL DEFAULT 'KES', tax_rate REAL NOT NULL DEFAULT 16,
  is_taxable INTEGER NOT NULL DEFAULT 1, track_inventory INTEGER NOT NULL DEFAULT 1,
  is_active INTEGER NOT NULL DEFAULT 1, image_data TEXT DEFAULT '', batch_number TEXT NOT NULL DEFAULT '',
  expiry_date TEXT NOT NULL DEFAULT '', variants_json TEXT NOT NULL DEFAULT '[]',
  track_serials INTEGER NOT NULL DEFAULT 0, warranty_months INTEGER NOT NULL DEFAULT 0,
  bom_json TEXT NOT NULL DEFAULT '[]', updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS product_serials (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, item_id TEXT NOT NULL,
  variant_id TEXT NOT NULL DEFAULT '', item_name TEXT NOT NULL DEFAULT '', serial_number TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'in_stock', warranty_months INTEGER NOT NULL DEFAULT 0,
  sold_doc_id TEXT NOT NULL DEFAULT '', sold_doc_number TEXT NOT NULL DEFAULT '',
  customer_name_enc TEXT DEFAULT '', customer_phone_enc TEXT DEFAULT '', received_at TEXT NOT NULL,
  sold_at TEXT NOT NULL DEFAULT '', warranty_expires_at TEXT NOT NULL DEFAULT '',
  UNIQUE(tenant_id, serial_number));
CREATE TABLE IF NOT EXISTS documents (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, doc_type TEXT NOT NULL, doc_number TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'draft', currency TEXT NOT NULL DEFAULT 'KES',
  subtotal REAL NOT NULL DEFAULT 0, tax_total REAL NOT NULL DEFAULT 0, discount_amt REAL NOT NULL DEFAULT 0,
  grand_total REAL NOT NULL DEFAULT 0, customer_name_enc TEXT, customer_phone_enc TEXT,
  customer_email_enc TEXT, payment_method TEXT DEFAULT 'Cash', notes_enc TEXT, line_items_enc TEXT,
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL, is_synced INTEGER NOT NULL DEFAULT 0,
  local_uuid TEXT, metadata_enc TEXT);
CREATE TABLE IF NOT EXISTS customers (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, name_enc TEXT NOT NULL, phone_enc TEXT,
  email_enc TEXT, tax_id_enc TEXT, bank_account_enc TEXT, vehicle_no TEXT, lpo_no TEXT,
  credit_limit REAL NOT NULL DEFAULT 0, loyalty_points INTEGER NOT NULL DEFAULT 0,
  opening_debt REAL NOT NULL DEFAULT 0, phone_lookup TEXT, name_lookup TEXT);
CREATE TABLE IF NOT EXISTS staff_members (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, name TEXT NOT NULL, employee_id TEXT,
  position TEXT, department TEXT, phone_enc TEXT, salary_enc TEXT NOT NULL,
  salary_currency TEXT NOT NULL DEFAULT 'KES', status TEXT NOT NULL DEFAULT 'active',
  role_id TEXT DEFAULT '', role_name TEXT DEFAULT '', email_enc TEXT DEFAULT '',
  national_id_enc TEXT DEFAULT '', blood_group TEXT DEFAULT '', emergency_contact_enc TEXT DEFAULT '',
  branch_location TEXT DEFAULT '', join_date TEXT DEFAULT '', card_expiry_date TEXT DEFAULT '',
  photo_b64 TEXT DEFAULT '', card_serial TEXT DEFAULT '', card_version INTEGER NOT NULL DEFAULT 1,
  card_revoked INTEGER NOT NULL DEFAULT 0, login_pin_hash TEXT DEFAULT '',
  commission_rate REAL NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS security_audit_log (
  id INTEGER PRIMARY KEY AUTOINCREMENT, tenant_id TEXT NOT NULL, event_type TEXT NOT NULL,
  severity TEXT NOT NULL DEFAULT 'info', actor_name TEXT NOT NULL DEFAULT '',
  summary_enc TEXT NOT NULL DEFAULT '', prev_hash TEXT NOT NULL DEFAULT '',
  chain_hash TEXT NOT NULL DEFAULT '', created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS roles (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, name TEXT NOT NULL, slug TEXT NOT NULL,
  description TEXT, is_system INTEGER NOT NULL DEFAULT 0, permissions_json TEXT NOT NULL,
  updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS departments (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS positions (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS attendances (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, staff_member_id TEXT NOT NULL,
  staff_name TEXT NOT NULL, check_in TEXT NOT NULL, check_out TEXT,
  status TEXT NOT NULL DEFAULT 'present', approval_status TEXT NOT NULL DEFAULT 'approved');
CREATE TABLE IF NOT EXISTS tasks (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, staff_member_id TEXT NOT NULL,
  staff_name TEXT NOT NULL, title TEXT NOT NULL, description TEXT, due_date TEXT NOT NULL,
  priority TEXT NOT NULL DEFAULT 'medium', status TEXT NOT NULL DEFAULT 'pending',
  sla_hours INTEGER NOT NULL DEFAULT 24, created_at TEXT NOT NULL, completed_at TEXT);
CREATE TABLE IF NOT EXISTS leave_requests (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, staff_member_id TEXT NOT NULL,
  staff_name TEXT NOT NULL, leave_type TEXT NOT NULL, start_date TEXT NOT NULL, end_date TEXT NOT NULL,
  reason TEXT, status TEXT NOT NULL DEFAULT 'pending');
CREATE TABLE IF NOT EXISTS payroll_payments (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, staff_member_id TEXT NOT NULL,
  staff_name TEXT NOT NULL, pay_period TEXT NOT NULL, payload_enc TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'draft', paid_at TEXT);
CREATE TABLE IF NOT EXISTS fx_rates (
  base_currency TEXT NOT NULL, target_currency TEXT NOT NULL, rate REAL NOT NULL, cached_at TEXT NOT NULL,
  PRIMARY KEY (base_currency, target_currency));
CREATE TABLE IF NOT EXISTS sync_outbox (
  id INTEGER PRIMARY KEY AUTOINCREMENT, tenant_id TEXT NOT NULL, entity_type TEXT NOT NULL,
  entity_id TEXT, local_uuid TEXT, operation TEXT NOT NULL, payload_enc TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'pending', retry_count INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL, synced_at TEXT);
CREATE TABLE IF NOT EXISTS z_reports (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, z_seq INTEGER NOT NULL, z_number TEXT NOT NULL,
  period_start TEXT NOT NULL, period_end TEXT NOT NULL, closed_by TEXT NOT NULL,
  currency TEXT NOT NULL DEFAULT 'KES', payload_enc TEXT NOT NULL, created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS campaigns (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, title TEXT NOT NULL,
  channel TEXT NOT NULL DEFAULT 'sms', audience TEXT NOT NULL DEFAULT 'all', message_enc TEXT NOT NULL,
  total_recipients INTEGER NOT NULL DEFAULT 0, delivered_count INTEGER NOT NULL DEFAULT 0,
  failed_count INTEGER NOT NULL DEFAULT 0, status TEXT NOT NULL DEFAULT 'sent', created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS customer_feedback (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, customer_id TEXT DEFAULT '',
  channel TEXT NOT NULL DEFAULT 'sms', direction TEXT NOT NULL DEFAULT 'inbound',
  sentiment TEXT NOT NULL DEFAULT 'neutral', rating INTEGER NOT NULL DEFAULT 5, payload_enc TEXT NOT NULL,
  created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ledger_accounts (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, code TEXT NOT NULL, name TEXT NOT NULL,
  account_type TEXT NOT NULL, sub_type TEXT NOT NULL DEFAULT '', currency TEXT NOT NULL DEFAULT 'KES',
  opening_balance REAL NOT NULL DEFAULT 0, reconciled_balance REAL NOT NULL DEFAULT 0,
  last_reconciled_date TEXT DEFAULT '', is_system INTEGER NOT NULL DEFAULT 0,
  is_active INTEGER NOT NULL DEFAULT 1, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS vendors (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, name TEXT NOT NULL, contact_person TEXT DEFAULT '',
  phone_enc TEXT DEFAULT '', email_enc TEXT DEFAULT '', tax_id_enc TEXT DEFAULT '',
  payment_terms TEXT NOT NULL DEFAULT 'Net 30', default_expense_code TEXT NOT NULL DEFAULT '5000',
  opening_balance REAL NOT NULL DEFAULT 0, notes_enc TEXT DEFAULT '', updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS expenses_bills (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, record_type TEXT NOT NULL DEFAULT 'expense',
  ref_number TEXT NOT NULL, vendor_id TEXT DEFAULT '', vendor_name TEXT DEFAULT '',
  expense_account_code TEXT NOT NULL DEFAULT '6000', expense_account_name TEXT DEFAULT '',
  paid_from_account_code TEXT NOT NULL DEFAULT '1000', payment_method TEXT NOT NULL DEFAULT 'Cash',
  status TEXT NOT NULL DEFAULT 'paid', currency TEXT NOT NULL DEFAULT 'KES', subtotal REAL NOT NULL DEFAULT 0,
  tax_amount REAL NOT NULL DEFAULT 0, total_amount REAL NOT NULL DEFAULT 0, amount_paid REAL NOT NULL DEFAULT 0,
  credit_offset REAL NOT NULL DEFAULT 0, expense_date TEXT NOT NULL, due_date TEXT DEFAULT '', notes_enc TEXT DEFAULT '',
  is_reconciled INTEGER NOT NULL DEFAULT 0, updated_at TEXT NOT NULL, exchange_rate REAL NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS journal_entries (
  id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, entry_number TEXT NOT NULL, entry_date TEXT NOT NULL,
  memo_enc TEXT DEFAULT '', source TEXT NOT NULL DEFAULT 'manual', lines_enc TEXT NOT NULL,
  total_debit REAL NOT NULL DEFAULT 0, total_credit REAL NOT NULL DEFAULT 0,
  is_reconciled INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS idx_cat_tenant ON inventory_categories(tenant_id);
CREATE INDEX IF NOT EXISTS idx_items_tenant ON inventory_items(tenant_id);
CREATE INDEX IF NOT EXISTS idx_items_barcode ON inventory_items(tenant_id, barcode);
CREATE INDEX IF NOT EXISTS idx_serials_item ON product_serials(tenant_id, item_id, status);
CREATE INDEX IF NOT EXISTS idx_serials_lookup ON product_serials(tenant_id, serial_number);
CREATE INDEX IF NOT EXISTS idx_docs_tenant_date ON documents(tenant_id, created_at DESC);
CREATE INDEX IF NOT EXISTS idx_cust_tenant ON customers(tenant_id);
CREATE INDEX IF NOT EXISTS idx_sec_audit_tenant ON security_audit_log(tenant_id, id DESC);
CREATE INDEX IF NOT EXISTS idx_staff_tenant ON staff_members(tenant_id);
CREATE INDEX IF NOT EXISTS idx_staff_employee_id ON staff_members(tenant_id, upper(trim(employee_id)));
CREATE INDEX IF NOT EXISTS idx_staff_employee_id_other ON staff_members(tenant_id) WHERE employee_id GLOB '*[^ -~]*';
CREATE INDEX IF NOT EXISTS idx_roles_tenant ON roles(tenant_id);
CREATE INDEX IF NOT EXISTS idx_outbox_pending ON sync_outbox(tenant_id, status);
CREATE INDEX IF NOT EXISTS idx_outbox_tenant_id ON sync_outbox(tenant_id, id DESC);
CREATE INDEX IF NOT EXISTS idx_z_reports_tenant ON z_reports(tenant_id, z_seq DESC);
CREATE INDEX IF NOT EXISTS idx_campaigns_tenant ON campaigns(tenant_id, created_at DESC);
CREATE INDEX IF NOT EXISTS idx_feedback_tenant ON customer_feedback(tenant_id, created_at DESC);
CREATE INDEX IF NOT EXISTS idx_coa_tenant ON ledger_accounts(tenant_id, code ASC);
CREATE INDEX IF NOT EXISTS idx_vendors_tenant ON vendors(tenant_id);
CREATE INDEX IF NOT EXISTS idx_exp_tenant_date ON expenses_bills(tenant_id, expense_date DESC);
CREATE INDEX IF NOT EXISTS idx_jrn_tenant_date ON journal_entries(tenant_id, entry_date DESC);
)SQL";

const char* const kMigrations[] = {
    "ALTER TABLE expenses_bills ADD COLUMN credit_offset REAL NOT NULL DEFAULT 0;",
    "ALTER TABLE expenses_bills ADD COLUMN exchange_rate REAL NOT NULL DEFAULT 0;",
    "ALTER TABLE staff_members ADD COLUMN role_id TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN role_name TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN email_enc TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN national_id_enc TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN blood_group TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN emergency_contact_enc TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN branch_location TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN join_date TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN card_expiry_date TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN photo_b64 TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN card_serial TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN card_version INTEGER NOT NULL DEFAULT 1;",
    "ALTER TABLE staff_members ADD COLUMN card_revoked INTEGER NOT NULL DEFAULT 0;",
    "ALTER TABLE staff_members ADD COLUMN login_pin_hash TEXT DEFAULT '';",
    "ALTER TABLE staff_members ADD COLUMN commission_rate REAL NOT NULL DEFAULT 0;",
    "ALTER TABLE inventory_items ADD COLUMN image_data TEXT DEFAULT '';",
    "ALTER TABLE inventory_items ADD COLUMN wholesale_price REAL NOT NULL DEFAULT 0;",
    "ALTER TABLE inventory_items ADD COLUMN wholesale_min_qty REAL NOT NULL DEFAULT 0;",
    "ALTER TABLE inventory_items ADD COLUMN batch_number TEXT NOT NULL DEFAULT '';",
    "ALTER TABLE inventory_items ADD COLUMN expiry_date TEXT NOT NULL DEFAULT '';",
    "ALTER TABLE inventory_items ADD COLUMN variants_json TEXT NOT NULL DEFAULT '[]';",
    "ALTER TABLE inventory_items ADD COLUMN track_serials INTEGER NOT NULL DEFAULT 0;",
    "ALTER TABLE inventory_items ADD COLUMN warranty_months INTEGER NOT NULL DEFAULT 0;",
    "ALTER TABLE inventory_items ADD COLUMN bom_json TEXT NOT NULL DEFAULT '[]';",
    "ALTER TABLE inventory_categories ADD COLUMN parent_id TEXT NOT NULL DEFAULT '';",
    "ALTER TABLE customers ADD COLUMN credit_limit REAL NOT NULL DEFAULT 0;",
    "ALTER TABLE customers ADD COLUMN loyalty_points INTEGER NOT NULL DEFAULT 0;",
    "ALTER TABLE customers ADD COLUMN opening_debt REAL NOT NULL DEFAULT 0;",
};

// Added after the schema above, each on its own: lookup columns beside encrypted customer fields
// (keyed hashes kept by the customer writer; NULL until computed) and the indexes that keep a
// sale's cost independent of the history and of the customer list. A new store has the columns
// from the schema: adding a column makes SQLite read its whole schema again.
const char* const kLookupAdditions[] = {
    "ALTER TABLE customers ADD COLUMN phone_lookup TEXT;",
    "ALTER TABLE customers ADD COLUMN name_lookup TEXT;",
    "CREATE INDEX IF NOT EXISTS idx_cust_phone_lookup ON customers(tenant_id, phone_lookup);",
    "CREATE INDEX IF NOT EXISTS idx_cust_name_lookup ON customers(tenant_id, name_lookup);",
    "CREATE INDEX IF NOT EXISTS idx_docs_local_uuid ON documents(local_uuid);",
    // The documents of one type (a return's earlier credit notes) without walking the whole history.
    "CREATE INDEX IF NOT EXISTS idx_docs_tenant_type ON documents(tenant_id, doc_type);",
    // Whether a business holds documents in more than one currency, told from the index alone.
    "CREATE INDEX IF NOT EXISTS idx_docs_tenant_currency ON documents(tenant_id, currency);",
    "CREATE INDEX IF NOT EXISTS idx_serials_normalised ON product_serials(tenant_id, UPPER(TRIM(serial_number)));",
    // Cash the back office paid out of the drawer's account (expenses, bills, supplier payments),
    // with when: the register's expected cash takes out what was paid since its last closure.
    "CREATE TABLE IF NOT EXISTS drawer_cash_paid_out (id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, "
    "bill_id TEXT NOT NULL, amount REAL NOT NULL, paid_at TEXT NOT NULL);",
    "CREATE INDEX IF NOT EXISTS idx_drawer_cash_paid_out ON drawer_cash_paid_out(tenant_id, paid_at);",
    // The batches of changes phones sent, by the id the phone gave, with how many were applied: a
    // batch sent again is answered from this instead of being applied twice.
    "CREATE TABLE IF NOT EXISTS lan_mutation_batches (batch_id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, "
    "applied INTEGER NOT NULL, applied_at TEXT NOT NULL);",
    // When each item's stock last rose, by whatever path (a receipt, an intake, an edit, a count), so
    // stock that has only just arrived is never reported as stock that stopped selling. The row is
    // deleted and written again: inside an upsert a trigger's OR REPLACE gives way to the upsert's
    // abort, and the item's save would fail on the second arrival.
    "CREATE TABLE IF NOT EXISTS stock_arrivals (item_id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, "
    "arrived_at TEXT NOT NULL);",
    "CREATE TRIGGER IF NOT EXISTS trg_stock_arrival_insert AFTER INSERT ON inventory_items "
    "WHEN NEW.stock_qty > 0 BEGIN DELETE FROM stock_arrivals WHERE item_id = NEW.id; "
    "INSERT INTO stock_arrivals(item_id, tenant_id, arrived_at) VALUES(NEW.id, NEW.tenant_id, NEW.updated_at); END;",
    "CREATE TRIGGER IF NOT EXISTS trg_stock_arrival_update AFTER UPDATE OF stock_qty ON inventory_items "
    "WHEN NEW.stock_qty > OLD.stock_qty + 0.0001 BEGIN DELETE FROM stock_arrivals WHERE item_id = NEW.id; "
    "INSERT INTO stock_arrivals(item_id, tenant_id, arrived_at) VALUES(NEW.id, NEW.tenant_id, NEW.updated_at); END;",
};

} // namespace

bool VaultCore::initSchema(QString* error)
{
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    const SchemaPresence present(db);
    const auto allPresent = [&](const auto& statements) {
        return std::all_of(std::begin(statements), std::end(statements),
                           [&](const char* sql) { return present.covers(sql); });
    };
    if (!present.covers(kSchema) || !allPresent(kMigrations) || !allPresent(kLookupAdditions)) {
        // In one transaction: a store is never left with part of its schema, and the statements
        // commit once rather than once each (a new store's first open spent most of its time so).
        // A migration that finds its column there fails alone and undoes nothing else.
        TransactionGuard txn(db);
        if (!execSql(db, kSchema, error))
            return false;
        // Looked at again once the schema is made: a new store has the migrated columns already,
        // and each refused ALTER was parsed and run for nothing.
        const SchemaPresence made(db);
        const auto runUnlessMade = [&](const char* m) {
            if (made.covers(m))
                return;
            char* msg = nullptr;
            sqlite3_exec(db, m, nullptr, nullptr, &msg);
            sqlite3_free(msg);
        };
        std::for_each(std::begin(kMigrations), std::end(kMigrations), runUnlessMade);
        std::for_each(std::begin(kLookupAdditions), std::end(kLookupAdditions), runUnlessMade);
        if (txn.usable() && !txn.commit(error))
            return false;
    }
    // Document numbers are unique per tenant and type. An older store may hold repeats: those are
    // renamed (never dropped) and the owner is told through the audit log. When even that cannot
    // be done the store still opens; numbering keeps skipping taken numbers, and the next open
    // tries again.
    QMap<QString, int> renamed;
    QString uniqueError;
    DocumentNumberIndex::ensureUnique(db, &renamed, &uniqueError);
    for (auto it = renamed.cbegin(); it != renamed.cend(); ++it)
        appendSecurityAuditEvent(it.key(), QStringLiteral("document_numbers_deduplicated"), QStringLiteral("warning"),
                                 QStringLiteral("%1 document(s) shared a number with an older document and were "
                                                "renamed with a \"-2\", \"-3\", ... suffix.")
                                     .arg(it.value()),
                                 QStringLiteral("System"));
    // Z sequences are unique per tenant; sealed repeats of an older store stay as they are.
    ZReportSequence::ensureUnique(db);
    // Documents and bills in another currency stored before they kept their rate take the one held.
    return ensurePaymentReferenceIndex(error) && ensureDocumentPostings(error) && rateUnratedRecords(error);
}

} // namespace zuvenika

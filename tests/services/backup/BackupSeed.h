/*
 * Fills a VaultCore store with one tenant's records, seals and opens passphrase backups through
 * OpenSSL and zlib directly, and takes digests that show whether a store or its recovery points
 * changed. seedWholeBusiness runs seedBusiness first and then adds rows that name its staff member
 * and customer by fixed id, so those ids must stay in step. Both seeders carry on after a failed
 * write and report it in one final bool. sealWithPassphrase and openWithPassphrase mirror each
 * other over derive and gcm, so a change to the byte layout, key size or associated data has to
 * reach both.
 */
#pragma once

// A tenant with something in every part a backup carries, and helpers the backup tests share.

#include "core/RoleDefinition.h"
#include "services/backup/BackupService.h"
#include "store/VaultCore.h"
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
#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/payroll/LeaveRequest.h"
#include "store/payroll/PayrollRecord.h"
#include "store/payroll/TaskItem.h"
#include "store/sales/PosCartItem.h"
#include "store/sales/SerialUnitRecord.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/Department.h"
#include "store/staff/Position.h"
#include "store/staff/StaffMember.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <openssl/evp.h>
#include <zlib.h>

namespace zuvenika::backuptest {

// Texts that a careless writer would break.
inline QString trickyText()
{
    // The space after \x01 is needed: a hex escape takes in as many hex digits as follow, so
    // "\x01control" would be read as \x01c and then "ontrol". The layaway setting below passes
    // this text through HTML escaping, which turns the quote into &quot; but leaves the backslash,
    // tab, newline and \x01 as they are.
    return QStringLiteral("Quote \" back\\slash \t tab \n line \x01 control, Jämsä Ñandú 日本 €");
}

// Writes the core records of tenant t and returns true only if the writes and the lookup
// succeeded. The store call stands to the left of "&& ok" throughout, so it still runs after an
// earlier failure; with the operands swapped, the first failure would skip what follows.
inline bool seedBusiness(VaultCore& db, const QString& t)
{
    bool ok = true;
    Category parent;
    parent.id = QStringLiteral("cat-drinks");
    parent.tenant_id = t;
    parent.name = QStringLiteral("Drinks");
    parent.color = QStringLiteral("#112233");
    ok = db.upsertCategory(parent, false) && ok;
    // The copy keeps the tenant and colour, so the two categories differ in id, name and parent
    // link only.
    Category child = parent;
    child.id = QStringLiteral("cat-soda");
    child.name = QStringLiteral("Soda");
    child.parent_id = parent.id;
    ok = db.upsertCategory(child, false) && ok;

    InventoryItem soda;
    soda.id = QStringLiteral("item-soda");
    soda.tenant_id = t;
    soda.category_id = child.id;
    soda.sku = QStringLiteral("SODA-1");
    soda.barcode = QStringLiteral("5901234123457");
    // The awkward text goes into a name here and into the invoice's customer name below, so it has
    // to survive in a plain column of two different kinds of record.
    soda.name = trickyText();
    soda.stock_qty = 40;
    soda.unit_price = 60;
    soda.wholesale_price = 50;
    soda.wholesale_min_qty = 12;
    soda.cost_price = 35.5;
    soda.batch_number = QStringLiteral("B-7");
    soda.expiry_date = QStringLiteral("2027-01-31");
    soda.image_data = QStringLiteral("iVBORw0KGgo=");
    ProductVariant small;
    small.id = QStringLiteral("var-small");
    small.name = QStringLiteral("330 ml");
    small.sku = QStringLiteral("SODA-330");
    small.unit_price = 55;
    small.stock_qty = 10;
    // The variant has its own SKU, price and stock (55 and 10) beside the item's 60 and 40, so a
    // mix-up of the two levels shows in the values.
    soda.variants = {small};
    BomComponent syrup;
    syrup.component_item_id = QStringLiteral("item-syrup");
    syrup.component_name = QStringLiteral("Syrup");
    syrup.qty_per_unit = 0.25;
    syrup.unit_cost = 12;
    // Quantity and unit cost are left at their defaults here, while syrup sets both. The list thus
    // holds a full and a sparse component. Neither component id is stored as an item by these
    // seeders.
    BomComponent water;
    water.component_item_id = QStringLiteral("item-water");
    water.component_name = QStringLiteral("Water");
    soda.bom_components = {syrup, water};
    ok = db.upsertInventoryItem(soda, false) && ok;

    InventoryItem phone;
    phone.id = QStringLiteral("item-phone");
    phone.tenant_id = t;
    phone.name = QStringLiteral("Phone X");
    phone.unit_price = 20000;
    phone.track_serials = true;
    phone.warranty_months = 12;
    // The phone is stored as inactive, so the seed also holds an item that a reader of active
    // items alone would miss.
    phone.is_active = false;
    ok = db.upsertInventoryItem(phone, false) && ok;
    ok = db.registerSerialUnits(t, phone.id, QString(), {QStringLiteral("IMEI-1"), QStringLiteral("IMEI-2"),
                                                          QStringLiteral("IMEI-3")},
                                0, true)
            == 3
        && ok;
    // The phone is read back after its serials are registered, so the cart line carries the stored
    // item and not the local one from before. Only this copy is made active for the sale; it is
    // not upserted again here.
    InventoryItem stocked;
    ok = db.findInventoryItem(t, phone.id, &stocked) && ok;
    stocked.is_active = true;
    PosCartItem line;
    line.item = stocked;
    // One of the three registered serials goes into the sale and the other two do not, which gives
    // the serial records two different histories.
    line.serial_numbers = {QStringLiteral("IMEI-3")};
    FinancialDocument sale;
    sale.id = QStringLiteral("doc-sale");
    sale.tenant_id = t;
    sale.customer_name = QStringLiteral("Walk-in");
    QString error;
    // The sale document has no line items or totals of its own at this point; what is sold is
    // passed separately as the cart line.
    ok = db.completePosSale(sale, {line}, &error) && ok;

    FinancialDocument invoice;
    invoice.id = QStringLiteral("doc-invoice");
    invoice.tenant_id = t;
    invoice.doc_type = QStringLiteral("invoice");
    invoice.doc_number = QStringLiteral("INV-0042");
    invoice.status = QStringLiteral("sent");
    invoice.customer_name = trickyText();
    invoice.customer_phone = QStringLiteral("0712345678");
    invoice.customer_email = QStringLiteral("a@example.com");
    // The note is a plain string that happens to look like JSON: {"note":"x"}. A writer that
    // parsed it and nested it as an object would change its type.
    invoice.notes = QStringLiteral("{\"note\":\"") + QStringLiteral("x") + QStringLiteral("\"}");
    invoice.metadata = QStringLiteral("{\"po\":\"LPO-9\"}");
    invoice.created_at = QStringLiteral("2026-03-02T09:00:00.000Z");
    DocumentLineItem full;
    full.item_id = soda.id;
    full.variant_id = small.id;
    full.name = QStringLiteral("Soda 330");
    full.quantity = 3;
    full.unit_price = 55;
    full.discount_percent = 10;
    full.serial_numbers = {QStringLiteral("S-1")};
    full.warranty_months = 6;
    // Six months after the invoice date of 2026-03-02, in step with warranty_months above.
    full.warranty_expires_at = QStringLiteral("2026-09-02");
    // This line has no item id, variant, serials or warranty, so the invoice carries a free-text
    // line next to a fully filled one.
    DocumentLineItem bare;
    bare.name = QStringLiteral("Delivery");
    bare.unit_price = 200;
    bare.tax_rate = 0;
    invoice.line_items = {full, bare};
    // 3 x 55 = 165, less 10 percent is 148.5, and the 200 for delivery makes 348.5. Change the
    // totals together with the lines.
    invoice.subtotal = 348.5;
    invoice.grand_total = 348.5;
    ok = db.saveDocument(invoice, false, &error) && ok;

    Customer c;
    c.id = QStringLiteral("cust-1");
    c.tenant_id = t;
    c.name = QStringLiteral("Mama Njeri");
    c.phone = QStringLiteral("0722000111");
    c.email = QStringLiteral("njeri@example.com");
    c.tax_id = QStringLiteral("P051");
    c.bank_account = QStringLiteral("ACC-1");
    c.vehicle_no = QStringLiteral("KDA 1");
    c.lpo_no = QStringLiteral("LPO-1");
    c.credit_limit = 5000;
    c.loyalty_points = 17;
    c.opening_debt = 250;
    c.price_tier = QStringLiteral("wholesale");
    c.tier_discount_percent = 5;
    ok = db.upsertCustomer(c, false) && ok;

    // The role comes before the staff member because the latter copies its id and name.
    RoleDefinition role;
    role.id = QStringLiteral("role-baker");
    role.tenant_id = t;
    role.name = QStringLiteral("Baker");
    role.slug = QStringLiteral("baker");
    role.description = QStringLiteral("Bakes");
    // Permissions are JSON held as text, so the inner quotes are part of the stored value.
    role.permissions_json = QStringLiteral("{\"pos.checkout\":\"full\"}");
    ok = db.upsertRole(role, false) && ok;

    StaffMember s;
    s.id = QStringLiteral("staff-1");
    s.tenant_id = t;
    s.name = QStringLiteral("Achieng");
    s.employee_id = QStringLiteral("EMP-0001");
    s.position = QStringLiteral("Cashier");
    s.department = QStringLiteral("Front");
    s.phone = QStringLiteral("0733");
    s.basic_salary = 30000;
    s.role_id = role.id;
    s.role_name = role.name;
    s.email = QStringLiteral("achieng@example.com");
    s.national_id = QStringLiteral("ID-9");
    s.blood_group = QStringLiteral("O+");
    s.emergency_contact = QStringLiteral("Mum 0700");
    s.branch_location = QStringLiteral("Main");
    s.join_date = QStringLiteral("2025-01-01");
    s.card_expiry_date = QStringLiteral("2027-01-01");
    s.photo_base64 = QStringLiteral("AAAA");
    s.card_serial = QStringLiteral("CARD-1");
    s.card_version = 3;
    s.login_password = QStringLiteral("4321");
    s.commission_rate = 2.5;
    ok = db.upsertStaffMember(s, false) && ok;

    LedgerAccount a;
    a.id = QStringLiteral("acct-9100");
    a.tenant_id = t;
    a.code = QStringLiteral("9100");
    a.name = QStringLiteral("Suspense");
    a.account_type = QStringLiteral("Asset");
    a.sub_type = QStringLiteral("Current");
    a.opening_balance = 10;
    a.reconciled_balance = 5;
    a.last_reconciled_date = QStringLiteral("2026-02-28");
    ok = db.upsertLedgerAccount(a, false) && ok;

    Vendor v;
    v.id = QStringLiteral("vendor-1");
    v.tenant_id = t;
    v.name = QStringLiteral("Unga Ltd");
    v.contact_person = QStringLiteral("Otieno");
    v.phone = QStringLiteral("0711");
    v.email = QStringLiteral("unga@example.com");
    v.tax_id = QStringLiteral("P99");
    v.opening_balance = 100;
    v.notes = QStringLiteral("Net 15 agreed");
    ok = db.upsertVendor(v, false) && ok;

    ExpenseBill bill;
    bill.id = QStringLiteral("bill-1");
    bill.tenant_id = t;
    bill.record_type = QStringLiteral("bill");
    bill.ref_number = QStringLiteral("BILL-202603-0001");
    bill.vendor_id = v.id;
    bill.vendor_name = v.name;
    bill.expense_account_code = QStringLiteral("5000");
    bill.expense_account_name = QStringLiteral("Purchases");
    bill.status = QStringLiteral("partial");
    bill.subtotal = 1000;
    bill.tax_amount = 160;
    // 1000 + 160 = 1160. With 400 paid and 150 offset by credit, 610 is still open, which fits the
    // status "partial".
    bill.total_amount = 1160;
    bill.amount_paid = 400;
    bill.credit_offset = 150;
    bill.expense_date = QStringLiteral("2026-03-01");
    bill.due_date = QStringLiteral("2026-03-31");
    bill.notes = QStringLiteral("settled in part by a debit note");
    ok = db.upsertExpenseBill(bill, false) && ok;

    JournalEntry je;
    je.id = QStringLiteral("jrn-1");
    je.tenant_id = t;
    je.entry_number = QStringLiteral("JRN-0001");
    je.entry_date = QStringLiteral("2026-03-03");
    je.memo = QStringLiteral("Owner's capital");
    je.created_at = QStringLiteral("2026-03-03T08:00:00.000Z");
    // The values are given by position, with the debit amount before the credit amount. The two
    // lines balance at 500 each; the second also has an empty description.
    JournalLine dr{QStringLiteral("1000"), QStringLiteral("Cash"), 500, 0, QStringLiteral("in")};
    JournalLine cr{QStringLiteral("3000"), QStringLiteral("Capital"), 0, 500, QString()};
    je.lines = {dr, cr};
    ok = db.upsertJournalEntry(je, false) && ok;

    // The family stores: lists, a map and a number, and texts a family would not write.
    ok = db.setSecret(QStringLiteral("layaway_plans_") + t, QStringLiteral("[{\"id\":\"LPP-0001\",\"note\":\"")
                                                              + trickyText().toHtmlEscaped() + QStringLiteral("\"}]"))
        && ok;
    ok = db.setSecret(QStringLiteral("customer_wallets_") + t, QStringLiteral("{\"cust-1\":{\"balance\":12.5}}")) && ok;
    // A bare number as text, where the wallets above are a JSON object. Code that expects an
    // object or array in a family setting gets neither here.
    ok = db.setSecret(QStringLiteral("petty_cash_balance_") + t, QStringLiteral("1250.5")) && ok;
    return ok;
}

// The further tables and settings of the business.
inline bool seedWholeBusiness(VaultCore& db, const QString& t)
{
    // The result is kept and not returned early, so the rows below are written even if part of the
    // core seed failed.
    bool ok = seedBusiness(db, t);
    QString error;
    for (int i = 0; i < 3; ++i) {
        ZReportRecord z;
        z.tenant_id = t;
        z.closed_by = QStringLiteral("Owner");
        // The literal 0 before %1 makes a two-digit day, which holds for days 1 to 9. The loop
        // gives 01, 02 and 03, with gross sales of 1000, 2000 and 3000 and 10, 11 and 12
        // transactions.
        z.period_start = QStringLiteral("2026-03-0%1T05:00:00Z").arg(i + 1);
        z.period_end = QStringLiteral("2026-03-0%1T20:00:00Z").arg(i + 1);
        z.gross_sales = 1000.0 * (i + 1);
        z.cash_sales = 600.0 * (i + 1);
        z.tx_count = 10 + i;
        z.notes = QStringLiteral("day %1").arg(i + 1);
        ok = db.saveZReport(z, false, &error) && ok;
    }
    AttendanceRecord closed;
    closed.id = QStringLiteral("att-closed");
    closed.tenant_id = t;
    closed.staff_member_id = QStringLiteral("staff-1");
    closed.staff_name = QStringLiteral("Achieng");
    closed.check_in = QStringLiteral("2026-03-01T05:00:00Z");
    closed.check_out = QStringLiteral("2026-03-01T14:00:00Z");
    ok = db.upsertAttendance(closed, false) && ok;
    AttendanceRecord open = closed;
    open.id = QStringLiteral("att-open");
    open.check_in = QStringLiteral("2026-03-02T05:00:00Z");
    // The copy brings the closed record's check-out with it; it must be cleared for this one to
    // stand for a shift still running.
    open.check_out.clear();
    ok = db.upsertAttendance(open, false) && ok;
    PayrollRecord paid;
    paid.id = QStringLiteral("pay-paid");
    paid.tenant_id = t;
    paid.staff_member_id = QStringLiteral("staff-1");
    paid.staff_name = QStringLiteral("Achieng");
    paid.pay_period = QStringLiteral("2026-02");
    paid.basic_salary = 30000;
    paid.allowances = 2000;
    paid.deductions = 4500;
    // 30000 + 2000 - 4500 = 27500.
    paid.net_pay = 27500;
    paid.status = QStringLiteral("paid");
    paid.paid_at = QStringLiteral("2026-02-28T10:00:00Z");
    ok = db.upsertPayrollRecord(paid, false, &error) && ok;
    PayrollRecord draft = paid;
    draft.id = QStringLiteral("pay-draft");
    draft.pay_period = QStringLiteral("2026-03");
    draft.status = QStringLiteral("draft");
    // Cleared because the copy carries the payment time of the paid record, which a draft must not
    // have. The amounts stay the same in both.
    draft.paid_at.clear();
    ok = db.upsertPayrollRecord(draft, false, &error) && ok;
    // Each pay's statutory breakdown, kept under a key of its own.
    ok = db.savePayrollStatutoryMeta(t, paid.id, VaultCore::computeStatutoryPayroll(30000, 2000, 0, "KE_STATUTORY"))
        && db.savePayrollStatutoryMeta(t, draft.id, VaultCore::computeStatutoryPayroll(30000, 0, 0, "FLAT_10")) && ok;
    Department d;
    d.id = QStringLiteral("dept-bakery");
    d.tenant_id = t;
    d.name = QStringLiteral("Bakery");
    ok = db.upsertDepartment(d, false) && ok;
    Position p;
    p.id = QStringLiteral("pos-baker");
    p.tenant_id = t;
    p.name = QStringLiteral("Head Baker");
    ok = db.upsertPosition(p, false) && ok;
    TaskItem task;
    task.id = QStringLiteral("task-1");
    task.tenant_id = t;
    task.staff_member_id = QStringLiteral("staff-1");
    task.staff_name = QStringLiteral("Achieng");
    task.title = QStringLiteral("Count the float");
    task.description = trickyText();
    task.due_date = QStringLiteral("2026-03-05");
    task.priority = QStringLiteral("high");
    task.sla_hours = 4;
    task.created_at = QStringLiteral("2026-03-01T06:00:00Z");
    ok = db.upsertTask(task, false, &error) && ok;
    LeaveRequest leave;
    leave.id = QStringLiteral("leave-1");
    leave.tenant_id = t;
    leave.staff_member_id = QStringLiteral("staff-1");
    leave.staff_name = QStringLiteral("Achieng");
    leave.leave_type = QStringLiteral("annual");
    leave.start_date = QStringLiteral("2026-04-01");
    leave.end_date = QStringLiteral("2026-04-05");
    leave.reason = QStringLiteral("Travel");
    ok = db.upsertLeaveRequest(leave, false, &error) && ok;
    CampaignRecord camp;
    camp.id = QStringLiteral("camp-1");
    camp.tenant_id = t;
    camp.title = QStringLiteral("Easter");
    camp.message = QStringLiteral("10% off buns");
    // 38 delivered and 2 failed add up to the 40 recipients.
    camp.total_recipients = 40;
    camp.delivered_count = 38;
    camp.failed_count = 2;
    camp.created_at = QStringLiteral("2026-03-01T07:00:00.000Z");
    ok = db.upsertCampaign(camp, nullptr, &error) && ok;
    CustomerFeedback fb;
    fb.id = QStringLiteral("fb-1");
    fb.tenant_id = t;
    // Matches the id, name and phone of the customer that seedBusiness stores.
    fb.customer_id = QStringLiteral("cust-1");
    fb.customer_name = QStringLiteral("Mama Njeri");
    fb.customer_phone = QStringLiteral("0722000111");
    fb.message = QStringLiteral("Great bread");
    fb.reply_text = QStringLiteral("Thank you");
    fb.replied_at = QStringLiteral("2026-03-02T07:00:00Z");
    fb.rating = 4;
    fb.sentiment = QStringLiteral("positive");
    fb.created_at = QStringLiteral("2026-03-01T08:00:00.000Z");
    ok = db.upsertCustomerFeedback(fb, nullptr, &error) && ok;
    FxRate usd{QStringLiteral("USD"), QStringLiteral("KES"), 129.5, QStringLiteral("2026-03-01T00:00:00Z")};
    ok = db.upsertFxRate(usd) && ok;

    // The logo and footer keys carry no tenant id, unlike the budget, counter and industry keys
    // below, so the settings come in both forms.
    ok = db.setSecret(QStringLiteral("business_logo_base64"), QStringLiteral("TE9HTw==")) && ok;
    ok = db.setSecret(QStringLiteral("receipt_footer"), QStringLiteral("Karibu tena")) && ok;
    ok = db.setSecret(QStringLiteral("monthly_budgets_") + t + QStringLiteral("_2026-03"),
                      QStringLiteral("{\"6000\":1500}"))
        && ok;
    // This key starts with "layaway_plans_" just as the plan list does, but holds a plain counter.
    // Code that picks settings by that prefix meets both and has to tell them apart.
    ok = db.setSecret(QStringLiteral("layaway_plans_#counter_") + t, QStringLiteral("7")) && ok;
    ok = db.setSecret(QStringLiteral("industry_code_key_") + t, QStringLiteral("k3y-of-the-tenant")) && ok;
    ok = db.setOpeningFloatAmount(750) && ok;
    return ok;
}

// What must never leave this computer, and where it is kept.
inline QList<QPair<QString, QString>> privateSettings(const QString& t)
{
    // Each pair is a setting key and its value; nothing is written here, so a caller has to store
    // them first. When searching an exported JSON text, look for the inner key of the JSON-valued
    // entry: its quotes would be escaped inside a string, and the whole value would not match.
    return {{QStringLiteral("auth_token"), QStringLiteral("session-token-XYZ")},
            {QStringLiteral("integration_paystack"), QStringLiteral("{\"secret_key\":\"sk_live_SECRETKEY\"}")},
            {QStringLiteral("monitor_pairing_token_") + t, QStringLiteral("PAIRINGKEY0123456789012345678901234567")},
            {QStringLiteral("backup_passphrase"), QStringLiteral("BACKUPPASSWORD")},
            {QStringLiteral("vault_pin_hash"), QStringLiteral("LOCKPINHASH")},
            {QStringLiteral("device_id"), QStringLiteral("desktop-DEVICEID")},
            {QStringLiteral("backup_safe_dir"), QStringLiteral("/home/shop/SAFEFOLDER")}};
}

// AES-256-GCM with the magic as associated data, through OpenSSL's EVP calls: encrypts (filling
// tag) or decrypts (checking it); false when a step or the tag check fails.
inline bool gcm(bool encrypt, const unsigned char* key, const QByteArray& nonce, const QByteArray& in, QByteArray* out,
                QByteArray* tag)
{
    // Expects a 32-byte key, a 12-byte nonce and, for decryption, a 16-byte tag; the lengths are
    // not checked here.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    const auto* iv = reinterpret_cast<const unsigned char*>(nonce.constData());
    // Only the seven magic bytes are fed in, without the P that follows them in the header.
    // Sealing and opening must use the same bytes or the tag check fails.
    const auto* aad = reinterpret_cast<const unsigned char*>("ZSBKP01");
    // GCM adds no padding, so output and input have the same length.
    out->resize(in.size());
    auto* o = reinterpret_cast<unsigned char*>(out->data());
    const auto* i = reinterpret_cast<const unsigned char*>(in.constData());
    int len = 0;
    // The order matters: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce loaded. The update with a null output passes associated data, which is
    // authenticated but not encrypted, and must come before the text.
    bool ok = EVP_CipherInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt ? 1 : 0) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) == 1
        && EVP_CipherInit_ex(ctx, nullptr, nullptr, key, iv, encrypt ? 1 : 0) == 1
        && EVP_CipherUpdate(ctx, nullptr, &len, aad, 7) == 1 && EVP_CipherUpdate(ctx, o, &len, i, int(in.size())) == 1;
    // The expected tag has to be in place before the final call, which does the comparison.
    if (ok && !encrypt)
        ok = EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag->data()) == 1;
    // On decryption the output already holds bytes before this check, so a caller must ignore it
    // when the result is false.
    ok = ok && EVP_CipherFinal_ex(ctx, o + len, &len) == 1;
    // The tag exists only after the final call, so it is fetched here.
    if (ok && encrypt) {
        tag->resize(16);
        ok = EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag->data()) == 1;
    }
    EVP_CIPHER_CTX_free(ctx);
    return ok;
}

// Stretches the passphrase into 32 bytes, the AES-256 key size, so key must have room for that
// many. The iteration count is not stored in the backup; opening needs the same count as sealing.
inline bool derive(const QByteArray& passphraseUtf8, const QByteArray& salt, int iterations, unsigned char* key)
{
    return PKCS5_PBKDF2_HMAC(passphraseUtf8.constData(), int(passphraseUtf8.size()),
                             reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
                             EVP_sha256(), 32, key)
        == 1;
}

// Opens a passphrase backup with OpenSSL and zlib alone; the JSON text, or empty on failure.
inline QByteArray openWithPassphrase(const QByteArray& backup, const QByteArray& passphraseUtf8, int iterations)
{
    // The fixed parts take 8 + 16 + 12 + 16 = 52 bytes for header, salt, nonce and tag. A backup
    // of exactly 52 passes here with no ciphertext and is turned away below, where the plain text
    // must have at least 4 bytes.
    if (backup.size() < 52 || !backup.startsWith("ZSBKP01P"))
        return QByteArray();
    unsigned char key[32];
    // The salt lies at 8, the nonce at 24, the ciphertext at 36 and the tag in the last 16 bytes.
    // In a 100-byte backup the ciphertext is 100 - 52 = 48 bytes, at 36 to 83, and the tag starts
    // at 84.
    QByteArray tag = backup.right(16);
    QByteArray plain;
    if (!derive(passphraseUtf8, backup.mid(8, 16), iterations, key)
        || !gcm(false, key, backup.mid(24, 12), backup.mid(36, backup.size() - 52), &plain, &tag) || plain.size() < 4)
        return QByteArray();
    // The JSON length comes first, highest byte first: 0, 0, 1, 44 reads as 256 + 44 = 300. It is
    // used only after the tag check has passed.
    const uLongf expected = (uchar(plain[0]) << 24) | (uchar(plain[1]) << 16) | (uchar(plain[2]) << 8) | uchar(plain[3]);
    QByteArray json(qsizetype(expected), Qt::Uninitialized);
    // Goes in as the room available and comes back as the bytes written, so a stream that unpacks
    // to less than the stated length is caught too.
    uLongf produced = expected;
    if (uncompress(reinterpret_cast<Bytef*>(json.data()), &produced,
                   reinterpret_cast<const Bytef*>(plain.constData() + 4), uLong(plain.size() - 4))
            != Z_OK
        || produced != expected)
        return QByteArray();
    return json;
}

// Seals a JSON text as a passphrase backup with OpenSSL and zlib alone.
inline QByteArray sealWithPassphrase(const QByteArray& json, const QByteArray& passphraseUtf8, int iterations)
{
    // The worst-case compressed size, used to allocate; compress2 then replaces it with the real
    // size, to which the payload is cut below.
    uLongf bound = compressBound(uLong(json.size()));
    QByteArray payload(4 + qsizetype(bound), Qt::Uninitialized);
    // Writes the length highest byte first, as the opener reads it: for 300 the shifts by 24, 16,
    // 8 and 0 leave 0, 0, 1 and 44.
    for (int i = 0; i < 4; ++i)
        payload[i] = char(quint32(json.size()) >> (24 - 8 * i));
    if (compress2(reinterpret_cast<Bytef*>(payload.data() + 4), &bound, reinterpret_cast<const Bytef*>(json.constData()),
                  uLong(json.size()), 9)
        != Z_OK)
        return QByteArray();
    // Without this cut the unused tail of the buffer, which was never initialised, would be
    // encrypted along with the data.
    payload.resize(4 + qsizetype(bound));
    // Salt and nonce are constant, so the same input gives the same backup on the same zlib. Their
    // sizes of 16 and 12 must match the offsets used when opening.
    const QByteArray salt(16, '\x5a');
    const QByteArray nonce(12, '\x11');
    unsigned char key[32];
    QByteArray cipher;
    QByteArray tag;
    if (!derive(passphraseUtf8, salt, iterations, key) || !gcm(true, key, nonce, payload, &cipher, &tag))
        return QByteArray();
    // The result is 52 bytes longer than the payload. The opener finds the parts by position
    // alone, so this order is the format.
    return QByteArray("ZSBKP01P") + salt + nonce + cipher + tag;
}

// Text that is not valid JSON, or whose top level is an array, gives an empty object and no error.
inline QJsonObject parseObject(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace zuvenika::backuptest

#include "VaultDatabaseTestAccess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace zuvenika::backuptest {

// Every row of every table of the store, as bytes: equal digests mean nothing was written.
inline QByteArray storeDigest(VaultCore& db, QMap<QString, QByteArray>* perTable = nullptr)
{
    // The connection belongs to the store and is only borrowed, so it is not closed here.
    sqlite3* c = VaultDatabaseTestAccess::connection(db);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QStringList tables;
    sqlite3_stmt* list = nullptr;
    // Sorting by name keeps the digest independent of the order in which the tables were created.
    sqlite3_prepare_v2(c, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;", -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const QString& table : tables) {
        QCryptographicHash own(QCryptographicHash::Sha256);
        hash.addData(table.toUtf8());
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(c, QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1, 2;").arg(table).toUtf8().constData(), -1,
                           &q, nullptr);
        while (q && sqlite3_step(q) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(q); ++i) {
                // The blob call comes before the byte count because it may convert the value: a
                // number becomes text first, so 40 is hashed as the two characters "40". The
                // pointer lasts only until the next step or conversion, so the bytes are hashed at
                // once.
                const void* bytes = sqlite3_column_blob(q, i);
                const int n = sqlite3_column_bytes(q, i);
                hash.addData(QByteArrayView(static_cast<const char*>(bytes), n));
                // Marks the end of a column, as \x1e below marks the end of a row. Without it the
                // columns "ab", "c" and "a", "bc" would feed the same bytes into the store digest.
                hash.addData(QByteArrayView("\x1f", 1));
                own.addData(QByteArrayView(static_cast<const char*>(bytes), n));
            }
            hash.addData(QByteArrayView("\x1e", 1));
        }
        sqlite3_finalize(q);
        // The per-table digests let a test name the table that changed. Entries already in the map
        // under other names are left there.
        if (perTable)
            perTable->insert(table, own.result());
    }
    return hash.result();
}

// What the recovery points of the store are now: their files and digests.
inline QStringList snapshotState(const QString& dataDir)
{
    QStringList out;
    const QDir dir(QDir(dataDir).filePath(QStringLiteral("snapshots")));
    // Names are sorted so that two lists can be compared directly. A missing snapshots folder
    // gives an empty list, the same as an empty one.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        const QString modified = QString::number(QFileInfo(f).lastModified().toMSecsSinceEpoch());
        // An entry reads name@milliseconds=, followed by the content for .sha256 files only. Other
        // files are not read; a change to them shows through the name, the modification time or
        // their digest file.
        out << name + QLatin1Char('@') + modified + QLatin1Char('=')
                + (name.endsWith(QLatin1String(".sha256")) && f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll())
                                                                                          : QString());
    }
    return out;
}

} // namespace zuvenika::backuptest

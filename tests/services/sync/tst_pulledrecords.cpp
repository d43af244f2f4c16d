// The records the pull stores, section by section, against a stand-in cloud: which key fills which
// field with which reading, the defaults of a new row, and for a row that exists here the values
// the cloud leaves out (kept), the rows with changes waiting to be sent (untouched) and the outbox
// (nothing queued back).
#include "SyncFixture.h"
#include "TestRegistry.h"

#include "TempStore.h"
#include "core/Clock.h"
#include "core/RoleDefinition.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/ledger/Vendor.h"
#include "store/outbox/SyncOutboxEntry.h"
#include "store/payroll/LeaveRequest.h"
#include "store/payroll/PayrollRecord.h"
#include "store/payroll/TaskItem.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/Department.h"
#include "store/staff/Position.h"
#include "store/staff/StaffMember.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

#include <tuple>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Fields = QMap<QString, QString>;

// Gives doubles one spelling to compare by: at most 12 significant digits and no trailing zeros,
// so 120.50 reads "120.5" and 100.0 reads "100". From 1e12 upward the format turns to an exponent.
QString num(double d)
{
    return QString::number(d, 'g', 12);
}

QString yes(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// A JSON object written with single quotes, which read as double quotes.
QJsonObject obj(const char* json)
{
    // The replacement is blind, so a value written this way can't hold an apostrophe. Double
    // quotes inside a value need a JSON escape, written \\\" in the C++ literal, as the
    // permissions_json rows do.
    const QJsonObject o = QJsonDocument::fromJson(QByteArray(json).replace('\'', '"')).object();
    // A text that fails to parse gives an empty object too, so a typo would otherwise pass as an
    // element without keys. It only warns because the file's constants call this before any test
    // is running, where a QVERIFY has nothing to fail.
    if (o.isEmpty())
        qWarning("not a JSON object: %s", json);
    return o;
}

// A stored record of a section as field name -> text; "" when the record is not stored.
Fields storedFields(const VaultCore& s, const QString& section, const QString& id)
{
    const QString t = SyncFixture::kTenant;
    Fields f;
    // Section names are the keys of the cloud's reply. A name without a branch here falls through
    // to an empty map, which reads the same as a record that isn't stored, so a new section needs
    // its branch before rows can expect nothing to be stored.
    if (section == "inventory_categories") {
        Category c;
        if (s.findCategory(t, id, &c))
            f = {{"name", c.name}, {"color", c.color}, {"parent_id", c.parent_id}};
    } else if (section == "inventory_items") {
        InventoryItem i;
        if (s.findInventoryItem(t, id, &i)) {
            // Lists are folded into one text each, in stored order: a variant as name=price x
            // quantity, for example "Red=120x3", and a component as id*quantity, for example
            // "flour*2".
            QStringList variants, components;
            for (const ProductVariant& v : i.variants)
                variants << v.name + "=" + num(v.unit_price) + "x" + num(v.stock_qty);
            for (const BomComponent& b : i.bom_components)
                components << b.component_item_id + "*" + num(b.qty_per_unit);
            // The bin isn't among these fields, so localOnlyValuesStay() reads it from the record
            // itself.
            f = {{"category_id", i.category_id}, {"sku", i.sku}, {"barcode", i.barcode}, {"name", i.name},
                 {"unit", i.unit}, {"stock_qty", num(i.stock_qty)}, {"low_stock_threshold", num(i.low_stock_threshold)},
                 {"unit_price", num(i.unit_price)}, {"wholesale_price", num(i.wholesale_price)},
                 {"wholesale_min_qty", num(i.wholesale_min_qty)}, {"batch_number", i.batch_number},
                 {"expiry_date", i.expiry_date}, {"cost_price", num(i.cost_price)}, {"currency", i.currency},
                 {"tax_rate", num(i.tax_rate)}, {"is_active", yes(i.is_active)}, {"is_taxable", yes(i.is_taxable)},
                 {"track_inventory", yes(i.track_inventory)}, {"image_data", i.image_data},
                 {"track_serials", yes(i.track_serials)}, {"warranty_months", QString::number(i.warranty_months)},
                 {"variants", variants.join(",")}, {"bom_components", components.join(",")},
                 {"updated_at", i.updated_at}};
        }
    } else if (section == "departments") {
        Department d;
        if (s.findDepartment(t, id, &d))
            f = {{"name", d.name}, {"tenant_id", d.tenant_id}};
    } else if (section == "positions") {
        Position p;
        if (s.findPosition(t, id, &p))
            f = {{"name", p.name}};
    } else if (section == "roles") {
        RoleDefinition r;
        if (s.findRole(t, id, &r))
            f = {{"name", r.name}, {"slug", r.slug}, {"description", r.description}, {"is_system", yes(r.is_system)},
                 {"permissions_json", r.permissions_json}, {"updated_at", r.updated_at}, {"tenant_id", r.tenant_id}};
    } else if (section == "staff") {
        StaffMember m;
        // The sign-in hash is shown only as "set" or empty, because the tests need to know that
        // one is there and not what it is.
        if (s.findStaffMember(t, id, &m))
            f = {{"name", m.name}, {"employee_id", m.employee_id}, {"position", m.position},
                 {"department", m.department}, {"phone", m.phone}, {"basic_salary", num(m.basic_salary)},
                 {"salary_currency", m.salary_currency}, {"status", m.status}, {"role_id", m.role_id},
                 {"role_name", m.role_name}, {"email", m.email}, {"national_id", m.national_id},
                 {"blood_group", m.blood_group}, {"emergency_contact", m.emergency_contact},
                 {"branch_location", m.branch_location}, {"join_date", m.join_date},
                 {"card_expiry_date", m.card_expiry_date}, {"photo_base64", m.photo_base64},
                 {"card_serial", m.card_serial}, {"card_version", QString::number(m.card_version)},
                 {"card_revoked", yes(m.card_revoked)}, {"commission_rate", num(m.commission_rate)},
                 {"login_pin_hash", m.login_pin_hash.isEmpty() ? "" : "set"}};
    } else if (section == "attendances") {
        AttendanceRecord a;
        if (s.findAttendance(t, id, &a))
            f = {{"staff_member_id", a.staff_member_id}, {"staff_name", a.staff_name}, {"check_in", a.check_in},
                 {"check_out", a.check_out}, {"status", a.status}, {"approval_status", a.approval_status}};
    } else if (section == "tasks") {
        TaskItem k;
        if (s.findTask(t, id, &k))
            f = {{"staff_member_id", k.staff_member_id}, {"staff_name", k.staff_name}, {"title", k.title},
                 {"description", k.description}, {"due_date", k.due_date}, {"priority", k.priority},
                 {"status", k.status}, {"sla_hours", QString::number(k.sla_hours)}, {"created_at", k.created_at},
                 {"completed_at", k.completed_at}};
    } else if (section == "leave_requests") {
        LeaveRequest l;
        if (s.findLeaveRequest(t, id, &l))
            f = {{"staff_member_id", l.staff_member_id}, {"staff_name", l.staff_name}, {"leave_type", l.leave_type},
                 {"start_date", l.start_date}, {"end_date", l.end_date}, {"reason", l.reason}, {"status", l.status}};
    } else if (section == "payroll_payments") {
        PayrollRecord p;
        if (s.findPayrollRecord(t, id, &p))
            f = {{"staff_member_id", p.staff_member_id}, {"pay_period", p.pay_period},
                 {"basic_salary", num(p.basic_salary)}, {"allowances", num(p.allowances)},
                 {"deductions", num(p.deductions)}, {"net_pay", num(p.net_pay)}, {"status", p.status},
                 {"paid_at", p.paid_at}};
    } else if (section == "ledger_accounts") {
        // Goes through the list instead of finding by id, because an account pulled without an id
        // gets one the test can't know in advance. Such a row is looked up as "code:6160", where
        // mid(5) cuts the prefix off. The false makes inactive accounts part of the list, which
        // the "inactive as 0" row relies on. "count" is the size of the whole list and shows
        // whether a pull updated an account or added another.
        for (const LedgerAccount& a : s.getLedgerAccounts(t, false))
            if (a.id == id || (id.startsWith("code:") && a.code == id.mid(5)))
                f = {{"id", a.id}, {"code", a.code}, {"name", a.name}, {"account_type", a.account_type},
                     {"sub_type", a.sub_type}, {"currency", a.currency}, {"opening_balance", num(a.opening_balance)},
                     {"reconciled_balance", num(a.reconciled_balance)},
                     {"last_reconciled_date", a.last_reconciled_date}, {"is_system", yes(a.is_system)},
                     {"is_active", yes(a.is_active)}, {"count", QString::number(s.getLedgerAccounts(t, false).size())}};
    } else if (section == "vendors") {
        // "count" serves the same purpose as for accounts: 1 after a second pull means the record
        // found the supplier already stored.
        for (const Vendor& v : s.getVendors(t))
            if (v.id == id || (id.startsWith("name:") && v.name == id.mid(5)))
                f = {{"id", v.id}, {"name", v.name}, {"contact_person", v.contact_person}, {"phone", v.phone},
                     {"email", v.email}, {"tax_id", v.tax_id}, {"payment_terms", v.payment_terms},
                     {"default_expense_code", v.default_expense_code}, {"opening_balance", num(v.opening_balance)},
                     {"notes", v.notes}, {"count", QString::number(s.getVendors(t).size())}};
    } else if (section == "expenses_bills") {
        ExpenseBill b;
        if (s.findExpenseBill(t, id, &b))
            f = {{"record_type", b.record_type}, {"ref_number", b.ref_number}, {"vendor_id", b.vendor_id},
                 {"vendor_name", b.vendor_name}, {"expense_account_code", b.expense_account_code},
                 {"expense_account_name", b.expense_account_name}, {"paid_from_account_code", b.paid_from_account_code},
                 {"payment_method", b.payment_method}, {"status", b.status}, {"currency", b.currency},
                 {"subtotal", num(b.subtotal)}, {"tax_amount", num(b.tax_amount)},
                 {"total_amount", num(b.total_amount)}, {"amount_paid", num(b.amount_paid)},
                 {"credit_offset", num(b.credit_offset)},
                 {"expense_date", b.expense_date}, {"due_date", b.due_date}, {"notes", b.notes},
                 {"is_reconciled", yes(b.is_reconciled)}};
    } else if (section == "journal_entries") {
        JournalEntry e;
        if (s.findJournalEntry(t, id, &e)) {
            QStringList lines;
            // A line reads account:debit/credit, so a debit of 100 on 6000 is "6000:100/0". The
            // order is the stored one, and a reordered entry would compare as different.
            for (const JournalLine& l : e.lines)
                lines << l.account_code + ":" + num(l.debit) + "/" + num(l.credit);
            f = {{"entry_number", e.entry_number}, {"entry_date", e.entry_date}, {"memo", e.memo},
                 {"source", e.source}, {"lines", lines.join(",")}, {"total_debit", num(e.total_debit)},
                 {"is_reconciled", yes(e.is_reconciled)}, {"created_at", e.created_at}};
        }
    }
    return f;
}

// A record of the test's business with this id, as a writer here starts one.
template <typename Record>
Record ownRecord(const QString& id)
{
    // Works for record types that have id and tenant_id. Everything else keeps the type's own
    // defaults, and the caller fills in what its test is about before storing it.
    Record r;
    r.id = id;
    r.tenant_id = SyncFixture::kTenant;
    return r;
}

// These two balance each other at 100. Each names only its own side and leaves the other to read
// as 0. The journal rows copy them and change one amount when they need an entry that doesn't
// balance or has other figures.
const QJsonObject kDebit100 = obj("{'account_code': '6000', 'debit': 100}");
const QJsonObject kCredit100 = obj("{'account_code': '1000', 'credit': 100}");

} // namespace

// Most tests come in pairs: name_data() fills a table and name() passes the section's key to
// checkSection(). Qt Test pairs them by name and runs the test once for each row, with init() and
// cleanup() around each run. Every row therefore starts from an empty store of its own and can use
// ids such as 'i1' again. The last tests write to the store themselves, for what a single pulled
// element can't set up.
class TstPulledRecords : public QObject
{
    Q_OBJECT

    std::unique_ptr<SyncFixture> f;

    SyncFixture::Reported pull(const QString& section, const QJsonArray& elements)
    {
        f->cloud.pullReply = QJsonObject{{section, elements}, {"server_time", "2026-04-01T08:00:00Z"}};
        return f->runToEnd([&] { f->engine->runPullStep(SyncFixture::kTenant); });
    }

    // The table of one section: local elements pulled first (an existing row), then the element,
    // and the fields of the stored record that must read so ("*": any non-empty text). No
    // expected fields: nothing is stored under that id.
    static void columns()
    {
        // The names must match the QFETCH calls in checkSection(), and their order is the order of
        // the << values in each row. Qt Test checks the types at run time, which is why the rows
        // spell out QJsonArray() and Fields{...}.
        QTest::addColumn<QJsonArray>("before");
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QString>("id");
        QTest::addColumn<Fields>("expected");
    }

    // A failed check returns from this helper only and not from the test that called it, so
    // callers must have nothing after the call. QFETCH works here because it reads from the row
    // being run, whichever function asks.
    void checkSection(const QString& section)
    {
        QFETCH(QJsonArray, before);
        QFETCH(QJsonObject, element);
        QFETCH(QString, id);
        QFETCH(Fields, expected);
        // The existing row is made by a pull rather than a direct write, so nothing is waiting in
        // the outbox and the second pull is free to change it.
        if (!before.isEmpty())
            QCOMPARE(pull(section, before).state, SyncEngine::State::Synced);
        // Synced is required for rows whose element is turned down as well. One record without a
        // name or with unbalanced lines is passed over and doesn't end the pull in an error.
        QCOMPARE(pull(section, QJsonArray{element}).state, SyncEngine::State::Synced);
        const Fields stored = storedFields(f->store(), section, id);
        // An empty table means the id must not exist, so a row can't ask for "stored, fields don't
        // matter" by leaving the table empty.
        if (expected.isEmpty()) {
            QVERIFY2(stored.isEmpty(), qPrintable(section + " " + id + " was stored"));
            return;
        }
        QVERIFY2(!stored.isEmpty(), qPrintable(section + " " + id + " was not stored"));
        // Only the fields a row lists are compared; the others may hold anything. A row about
        // keeping values must therefore name each value it wants kept.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // Tells a misspelt field name from a wrong value, since value() would give an empty
            // text for both a missing key and an empty field.
            QVERIFY2(stored.contains(it.key()), qPrintable(it.key()));
            if (it.value() == "*")
                QVERIFY2(!stored.value(it.key()).isEmpty(), qPrintable(it.key()));
            else
                QCOMPARE(stored.value(it.key()) + " (" + it.key() + ")", it.value() + " (" + it.key() + ")");
        }
        // What the cloud sent is never queued to be sent back.
        QVERIFY(f->store().getOutboxEntries(SyncFixture::kTenant, false).isEmpty());
    }

private slots:
    void init()
    {
        f = std::make_unique<SyncFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    void categories_data()
    {
        columns();
        // An element with nothing but an id is enough for a category: the name stays empty and the
        // colour takes its default.
        QTest::newRow("new, defaults") << QJsonArray() << obj("{'id': 'c1'}") << "c1"
                                       << Fields{{"name", ""}, {"color", "#4F46E5"}, {"parent_id", ""}};
        // Ids may come as numbers. The reference 42 is stored as the text "42", the form the
        // store's ids have.
        QTest::newRow("all keys") << QJsonArray() << obj("{'id': 'c1', 'name': 'Drinks', 'color': '#0EA5E9',"
" 'parent_id': 42}")
                                  << "c1" << Fields{{"name", "Drinks"}, {"color", "#0EA5E9"}, {"parent_id", "42"}};
        // A category naming itself as parent would be a loop in the tree, so the parent is dropped
        // while the category itself is stored.
        QTest::newRow("own parent cleared") << QJsonArray() << obj("{'id': 'c1', 'parent_id': 'c1'}") << "c1"
                                            << Fields{{"parent_id", ""}};
        // Shows the difference between a key sent as null and a key left out: parent_id is sent as
        // null and clears "top", while color isn't sent and keeps its value.
        QTest::newRow("stored: only what is sent")
            << QJsonArray{obj("{'id': 'c1', 'name': 'Drinks', 'color': '#0EA5E9', 'parent_id': 'top'}")}
            << obj("{'id': 'c1', 'name': 'Vinywaji', 'parent_id': null}") << "c1"
            << Fields{{"name", "Vinywaji"}, {"color", "#0EA5E9"}, {"parent_id", ""}};
    }
    void categories() { checkSection("inventory_categories"); }

    void items_data()
    {
        columns();
        // The defaults apply because the row is new. updated_at isn't sent and is stamped on
        // storing, so the row can only ask that it isn't empty.
        QTest::newRow("new, defaults")
            << QJsonArray() << obj("{'id': 'i1', 'name': 'Unga'}") << "i1"
            << Fields{{"unit", "pcs"},        {"low_stock_threshold", "10"}, {"tax_rate", "0"},
                      {"currency", "KES"},    {"is_active", "true"},         {"is_taxable", "true"},
                      {"track_inventory", "true"}, {"wholesale_price", "0"}, {"warranty_months", "0"},
                      {"track_serials", "false"},  {"variants", ""},         {"updated_at", "*"}};
        // Numbers written as texts are read as numbers: '12.5' becomes 12.5 and '120.50' becomes
        // 120.5. The number 0 switches is_active off. A unit sent empty stays empty, because "pcs"
        // is only for a unit that is left out. The numeric id 7 is found again under "7".
        QTest::newRow("readings")
            << QJsonArray()
            << obj("{'id': 7, 'category_id': 3, 'sku': 'U-2', 'barcode': '6161', 'name': 'Unga 2kg',"
" 'unit': '', 'stock_qty': '12.5', 'low_stock_threshold': 4, 'unit_price': 180,"
" 'wholesale_price': '120.50', 'cost_price': 150, 'currency': 'UGX', 'tax_rate': 8,"
" 'is_active': 0, 'track_serials': true, 'warranty_months': 12}")
            << "7"
            << Fields{{"category_id", "3"},     {"sku", "U-2"},          {"unit", ""},
                      {"stock_qty", "12.5"},    {"low_stock_threshold", "4"}, {"wholesale_price", "120.5"},
                      {"currency", "UGX"},      {"tax_rate", "8"},       {"is_active", "false"},
                      {"track_serials", "true"}, {"warranty_months", "12"}};
        // Only the text differs from the row above: the number 0 means inactive, but the text
        // 'false' isn't read as a false value and leaves the item active.
        QTest::newRow("active as a text is active")
            << QJsonArray() << obj("{'id': 'i1', 'is_active': 'false'}") << "i1" << Fields{{"is_active", "true"}};
        // 'n/a' can't be read as a number, so the price counts as lacking and the 80 in meta is
        // used. The same step fills the fields the element doesn't name at all. image_url stands
        // in for image_data when no image data is sent.
        QTest::newRow("meta fills what the element lacks")
            << QJsonArray()
            << obj("{'id': 'i1', 'wholesale_price': 'n/a', 'image_url': 'http://img/u.png',"
" 'meta': {'wholesale_price': 80, 'wholesale_min_qty': 6, 'batch_number': 'B-9',"
" 'expiry_date': '2027-01-31', 'track_serials': true, 'warranty_months': 3}}")
            << "i1"
            << Fields{{"wholesale_price", "80"}, {"wholesale_min_qty", "6"}, {"batch_number", "B-9"},
                      {"expiry_date", "2027-01-31"}, {"track_serials", "true"}, {"warranty_months", "3"},
                      {"image_data", "http://img/u.png"}};
        // The counterpart of the row above: with a usable value in both places, meta is ignored,
        // so the price is 95 and not 80.
        QTest::newRow("the element wins over meta")
            << QJsonArray() << obj("{'id': 'i1', 'wholesale_price': 95, 'image_data': 'AAA',"
" 'meta': {'wholesale_price': 80, 'image_data': 'BBB'}}")
            << "i1" << Fields{{"wholesale_price", "95"}, {"image_data", "AAA"}};
        // The element's own variants are an object and not a list, so the list in meta is read.
        // label, price and qty are accepted in place of name, unit_price and stock_qty. The
        // variant with a blank name goes first, so its price of 10 has no effect. Stock is then 3
        // + 2 = 5 instead of the 99 sent, and the price is Blue's 110 instead of 500.
        QTest::newRow("variants from meta, unnamed dropped, stock and price from them")
            << QJsonArray()
            << obj("{'id': 'i1', 'stock_qty': 99, 'unit_price': 500, 'variants': {'not': 'a list'},"
" 'meta': {'variants': [{'label': 'Red', 'price': 120, 'qty': 3},"
" {'name': '  ', 'unit_price': 10},"
" {'name': 'Blue', 'unit_price': 110, 'stock_qty': 2}]}}")
            << "i1" << Fields{{"variants", "Red=120x3,Blue=110x2"}, {"stock_qty", "5"}, {"unit_price", "110"}};
        // item_id is taken as another name for component_item_id, and a quantity left out counts
        // as 1, which gives "salt*1". An id of blanks counts as no id and drops the component.
        QTest::newRow("components without an item dropped")
            << QJsonArray()
            << obj("{'id': 'i1', 'bom_components': [{'component_item_id': 'flour', 'qty_per_unit': 2},"
" {'component_item_id': ' ', 'qty_per_unit': 1},"
" {'item_id': 'salt'}]}")
            << "i1" << Fields{{"bom_components", "flour*2,salt*1"}};
        // Several kept values differ from a new row's defaults: "kg" against "pcs", inactive
        // against active, 16 against 0. If an update ran through the defaults of a new row, this
        // is where it would show. The batch number came from meta the first time and survives an
        // element without meta.
        QTest::newRow("stored: tax rate, prices, lists kept when left out")
            << QJsonArray{obj("{'id': 'i1', 'name': 'Unga', 'tax_rate': 16, 'wholesale_price': 90, 'unit': 'kg',"
" 'is_active': false, 'bom_components': [{'component_item_id': 'flour'}],"
" 'meta': {'batch_number': 'B-1'}}")}
            << obj("{'id': 'i1', 'name': 'Unga 2kg', 'unit_price': 185}") << "i1"
            << Fields{{"name", "Unga 2kg"}, {"unit_price", "185"},        {"tax_rate", "16"},
                      {"wholesale_price", "90"}, {"unit", "kg"},          {"is_active", "false"},
                      {"batch_number", "B-1"},   {"bom_components", "flour*1"}};
        // An empty list is a value and clears the components, where leaving the key out keeps
        // them, as in the row above.
        QTest::newRow("stored: a list sent empty is emptied")
            << QJsonArray{obj("{'id': 'i1', 'bom_components': [{'component_item_id': 'flour'}]}")}
            << obj("{'id': 'i1', 'bom_components': []}") << "i1" << Fields{{"bom_components", ""}};
    }
    void items() { checkSection("inventory_items"); }

    void departments_data()
    {
        columns();
        QTest::newRow("new") << QJsonArray() << obj("{'id': 'd1', 'name': 'Stores'}") << "d1"
                             << Fields{{"name", "Stores"}, {"tenant_id", SyncFixture::kTenant}};
        // Names are stricter than ids: a number isn't turned into a text, so 5 is read as no name.
        // The department is stored all the same, with its name empty.
        QTest::newRow("name not a text") << QJsonArray() << obj("{'id': 'd1', 'name': 5}") << "d1"
                                         << Fields{{"name", ""}};
        // The second element holds only the id, so nothing may change. Here an absent name must
        // not be read as an empty one.
        QTest::newRow("stored: name kept when left out") << QJsonArray{obj("{'id': 'd1', 'name': 'Stores'}")}
                                                         << obj("{'id': 'd1'}") << "d1"
                                                         << Fields{{"name", "Stores"}};
    }
    void departments() { checkSection("departments"); }

    void positions_data()
    {
        columns();
        // The numeric id 12 is stored as the text "12", which is the key the lookup uses.
        QTest::newRow("new") << QJsonArray() << obj("{'id': 12, 'name': 'Cashier'}") << "12"
                             << Fields{{"name", "Cashier"}};
        // The id decides which row is meant, so a new name changes the stored position instead of
        // adding a second one.
        QTest::newRow("stored: renamed") << QJsonArray{obj("{'id': 'p1', 'name': 'Cashier'}")}
                                         << obj("{'id': 'p1', 'name': 'Senior cashier'}") << "p1"
                                         << Fields{{"name", "Senior cashier"}};
    }
    void positions() { checkSection("positions"); }

    void roles_data()
    {
        columns();
        // The slug is made from the name when none is sent: lower case, with the space as an
        // underscore, so "Shift Lead" gives "shift_lead". permissions_json is a text that happens
        // to hold JSON, and it must come through with its inner quotes intact.
        QTest::newRow("new, slug from the name, stamped")
            << QJsonArray() << obj("{'id': 'r1', 'name': 'Shift Lead', 'permissions_json': '{\\\"pos\\\":2}'}")
            << "r1"
            << Fields{{"slug", "shift_lead"}, {"is_system", "false"}, {"permissions_json", "{\"pos\":2}"},
                      {"updated_at", "*"}, {"tenant_id", SyncFixture::kTenant}};
        // The flag is read from the number 1 here but not from the text '1' in the next row, which
        // stays false. A role doesn't become a system role through a value of the wrong type.
        QTest::newRow("system flag 1") << QJsonArray() << obj("{'id': 'r1', 'name': 'Owner', 'is_system': 1}")
                                       << "r1" << Fields{{"is_system", "true"}};
        QTest::newRow("system flag as a text") << QJsonArray()
                                               << obj("{'id': 'r1', 'name': 'Owner', 'is_system': '1'}") << "r1"
                                               << Fields{{"is_system", "false"}};
        // A slug doesn't make up for the name. Without a name there is no role, and the pull still
        // ends as Synced.
        QTest::newRow("no name: not stored") << QJsonArray() << obj("{'id': 'r1', 'slug': 'x'}") << "r1"
                                             << Fields();
        // The slug stays "lead" although the name changes, because deriving it is only for a new
        // role. updated_at is taken as sent and not stamped over.
        QTest::newRow("stored: permissions kept when left out")
            << QJsonArray{obj("{'id': 'r1', 'name': 'Lead', 'slug': 'lead', 'description': 'Runs the shift',"
" 'permissions_json': '{\\\"pos\\\":2}', 'updated_at': '2026-01-01T00:00:00Z'}")}
            << obj("{'id': 'r1', 'name': 'Shift lead', 'updated_at': '2026-02-01T00:00:00Z'}") << "r1"
            << Fields{{"name", "Shift lead"}, {"slug", "lead"}, {"description", "Runs the shift"},
                      {"permissions_json", "{\"pos\":2}"}, {"updated_at", "2026-02-01T00:00:00Z"}};
    }
    void roles() { checkSection("roles"); }

    void staff_data()
    {
        columns();
        // Worked out from the same Clock the code uses, so the expected join and expiry dates move
        // with the day the test runs. A new card is valid for two years.
        const QString today = Clock::today().toString("yyyy-MM-dd");
        const QString expiry = Clock::today().addYears(2).toString("yyyy-MM-dd");
        // A new member gets a card at once: version 1, not revoked and a generated serial, which
        // can only be checked for not being empty. The position isn't sent and is taken from
        // role_name.
        QTest::newRow("new, defaults and a card issued")
            << QJsonArray() << obj("{'id': 's1', 'name': 'Amina', 'role_name': 'Cashier'}") << "s1"
            << Fields{{"salary_currency", "KES"}, {"status", "active"}, {"card_version", "1"},
                      {"card_revoked", "false"}, {"card_serial", "*"},  {"join_date", today},
                      {"card_expiry_date", expiry}, {"position", "Cashier"}};
        // Reading depends on the field. The salary text '25000' becomes a number, but role_id 44
        // isn't a text and is read as none. card_version 2.5 isn't a whole number and falls back
        // to 1. card_revoked takes only a real true or false, so the number 1 doesn't revoke the
        // card, unlike an item's is_active, which accepts 0.
        QTest::newRow("readings")
            << QJsonArray()
            << obj("{'id': 's1', 'name': 'Amina', 'employee_id': 'EMP-7', 'phone': '0712', 'basic_salary': '25000',"
" 'status': 'on_leave', 'role_id': 44, 'email': 'a@duka.example', 'national_id': '1234',"
" 'blood_group': 'O+', 'emergency_contact': 'Baba', 'branch_location': 'Kisumu',"
" 'join_date': '2024-02-01', 'card_expiry_date': '2026-02-01', 'card_serial': 'ZR-1',"
" 'card_version': 2.5, 'card_revoked': 1}")
            << "s1"
            << Fields{{"employee_id", "EMP-7"}, {"phone", "0712"},          {"basic_salary", "25000"},
                      {"status", "on_leave"},   {"role_id", ""},            {"email", "a@duka.example"},
                      {"national_id", "1234"},  {"emergency_contact", "Baba"}, {"branch_location", "Kisumu"},
                      {"join_date", "2024-02-01"}, {"card_serial", "ZR-1"}, {"card_version", "1"},
                      {"card_revoked", "false"}};
        // Pulled first in both rows below. Its status, card version and dates all differ from what
        // a new member would be given, so a default that slips into an update can't go unnoticed.
        const QJsonObject local = obj("{'id': 's1', 'name': 'Amina', 'status': 'suspended', 'email': 'a@duka.example',"
" 'role_id': 'r-cash', 'role_name': 'Cashier', 'card_serial': 'ZR-1',"
" 'card_version': 3, 'join_date': '2024-02-01',"
" 'card_expiry_date': '2026-02-01'}");
        // Only the phone may change. A status falling back to "active" would lift the suspension,
        // and a card version falling back to 1 would undo two later issues of the card.
        QTest::newRow("stored: status, card and dates kept when left out")
            << QJsonArray{local} << obj("{'id': 's1', 'phone': '0799'}") << "s1"
            << Fields{{"name", "Amina"},       {"phone", "0799"},         {"status", "suspended"},
                      {"email", "a@duka.example"}, {"role_id", "r-cash"}, {"card_serial", "ZR-1"},
                      {"card_version", "3"},   {"join_date", "2024-02-01"}, {"card_expiry_date", "2026-02-01"}};
        // For these fields an empty text counts as nothing sent, unlike an item's unit, which may
        // be emptied. If the empty serial were stored, the member would look like one without a
        // card, and a new card would be issued. The role_id 9 isn't a text and leaves the stored
        // one. The status is a proper value and is taken.
        QTest::newRow("stored: an empty card serial or date issues no new card")
            << QJsonArray{local}
            << obj("{'id': 's1', 'card_serial': '', 'join_date': '', 'card_expiry_date': '', 'email': '',"
" 'role_id': 9, 'status': 'active'}")
            << "s1"
            << Fields{{"card_serial", "ZR-1"}, {"join_date", "2024-02-01"}, {"card_expiry_date", "2026-02-01"},
                      {"email", "a@duka.example"}, {"role_id", "r-cash"}, {"status", "active"}};
    }
    void staff() { checkSection("staff"); }

    void attendances_data()
    {
        columns();
        // staff_member_id is a reference and follows the rule for ids: 5 becomes "5". An empty
        // check_out means the shift is still open.
        QTest::newRow("new, defaults") << QJsonArray()
                                       << obj("{'id': 'a1', 'staff_member_id': 5, 'check_in': '2026-03-01T07:00:00Z'}")
                                       << "a1"
                                       << Fields{{"staff_member_id", "5"}, {"check_out", ""}, {"status", "present"},
                                                 {"approval_status", "approved"}};
        // The check-in is fixed once the record exists: 09:00 is sent but 07:00 stays. Only what
        // closes or judges the shift is taken over, and the member it belongs to is kept because
        // it isn't sent.
        QTest::newRow("stored: check-in stays, closing fields taken")
            << QJsonArray{obj("{'id': 'a1', 'staff_member_id': 's1', 'check_in': '2026-03-01T07:00:00Z'}")}
            << obj("{'id': 'a1', 'check_in': '2026-03-01T09:00:00Z', 'check_out': '2026-03-01T17:00:00Z',"
" 'status': 'late', 'approval_status': 'pending'}")
            << "a1"
            << Fields{{"check_in", "2026-03-01T07:00:00Z"}, {"check_out", "2026-03-01T17:00:00Z"},
                      {"status", "late"}, {"approval_status", "pending"}, {"staff_member_id", "s1"}};
    }
    void attendances() { checkSection("attendances"); }

    void tasks_data()
    {
        columns();
        // created_at isn't sent, so it is stamped on storing and can only be checked for being
        // there.
        QTest::newRow("new, defaults") << QJsonArray() << obj("{'id': 't1', 'title': 'Count shelf 4'}") << "t1"
                                       << Fields{{"priority", "medium"}, {"status", "pending"}, {"sla_hours", "24"},
                                                 {"created_at", "*"}};
        // The hours follow the strict reading: '4' as a text isn't a number and gives the default
        // of 24, although a salary or price in a text would be read. A created_at that is sent is
        // used unchanged.
        QTest::newRow("readings") << QJsonArray()
                                  << obj("{'id': 't1', 'staff_name': 'Amina', 'priority': 'high', 'sla_hours': '4',"
" 'due_date': '2026-03-09', 'created_at': '2026-03-01T08:00:00Z'}")
                                  << "t1"
                                  << Fields{{"staff_name", "Amina"}, {"priority", "high"}, {"sla_hours", "24"},
                                            {"due_date", "2026-03-09"}, {"created_at", "2026-03-01T08:00:00Z"}};
        // Here the 4 hours came as a number, so they are stored and then outlast an update that
        // only reports the task as done. Falling back to the defaults would give "medium" and 24.
        QTest::newRow("stored: done, priority kept")
            << QJsonArray{obj("{'id': 't1', 'title': 'Count', 'priority': 'high', 'sla_hours': 4}")}
            << obj("{'id': 't1', 'status': 'completed', 'completed_at': '2026-03-02T10:00:00Z'}") << "t1"
            << Fields{{"title", "Count"}, {"priority", "high"}, {"sla_hours", "4"}, {"status", "completed"},
                      {"completed_at", "2026-03-02T10:00:00Z"}};
    }
    void tasks() { checkSection("tasks"); }

    void leaveRequests_data()
    {
        columns();
        // A request without a status is pending, so nothing counts as approved unless the cloud
        // says so.
        QTest::newRow("new, defaults") << QJsonArray()
                                       << obj("{'id': 'l1', 'leave_type': 'annual', 'start_date': '2026-04-01',"
" 'end_date': '2026-04-10'}")
                                       << "l1"
                                       << Fields{{"leave_type", "annual"}, {"end_date", "2026-04-10"},
                                                 {"status", "pending"}, {"reason", ""}};
        // What was asked for is fixed once stored. The other leave type and start date are sent
        // and ignored, while the status and the reason are taken. The cloud can decide on a
        // request but can't turn it into a different one.
        QTest::newRow("stored: decision and reason only")
            << QJsonArray{obj("{'id': 'l1', 'leave_type': 'annual', 'start_date': '2026-04-01'}")}
            << obj("{'id': 'l1', 'leave_type': 'sick', 'start_date': '2026-05-01', 'status': 'approved',"
" 'reason': 'Family'}")
            << "l1"
            << Fields{{"leave_type", "annual"}, {"start_date", "2026-04-01"}, {"status", "approved"},
                      {"reason", "Family"}};
    }
    void leaveRequests() { checkSection("leave_requests"); }

    void payroll_data()
    {
        columns();
        // The parts would come to 20000 + 2500 - 1500 = 21000, yet net pay stays 0, because the
        // pull stores what it is sent and does no payroll sums. The allowances in a text are read
        // as a number.
        QTest::newRow("figures as sent, net pay not worked out")
            << QJsonArray()
            << obj("{'id': 'p1', 'staff_member_id': 's1', 'pay_period': '2026-03', 'basic_salary': 20000,"
" 'allowances': '2500', 'deductions': 1500}")
            << "p1"
            << Fields{{"basic_salary", "20000"}, {"allowances", "2500"}, {"deductions", "1500"}, {"net_pay", "0"},
                      {"status", "draft"}, {"paid_at", ""}};
        // Net pay is also read from a text when it is sent.
        QTest::newRow("net pay in a text") << QJsonArray() << obj("{'id': 'p1', 'net_pay': '15000'}") << "p1"
                                           << Fields{{"net_pay", "15000"}};
        // Marking a record as paid sends no figures, and those stored must not fall back to 0.
        QTest::newRow("stored: paid, figures kept")
            << QJsonArray{obj("{'id': 'p1', 'pay_period': '2026-03', 'basic_salary': 20000, 'net_pay': 18000}")}
            << obj("{'id': 'p1', 'status': 'paid', 'paid_at': '2026-03-31T12:00:00Z'}") << "p1"
            << Fields{{"pay_period", "2026-03"}, {"basic_salary", "20000"}, {"net_pay", "18000"},
                      {"status", "paid"}, {"paid_at", "2026-03-31T12:00:00Z"}};
    }
    void payroll() { checkSection("payroll_payments"); }

    void ledgerAccounts_data()
    {
        columns();
        // An account that names no type is filed as an operating expense, in KES and active.
        QTest::newRow("new, defaults") << QJsonArray() << obj("{'id': 'la1', 'code': '6150', 'name': 'Security'}")
                                       << "la1"
                                       << Fields{{"account_type", "Expense"}, {"sub_type", "OperatingExpense"},
                                                 {"currency", "KES"}, {"opening_balance", "0"},
                                                 {"is_system", "false"}, {"is_active", "true"}};
        // The number 0 makes the account inactive, and it has to stay visible to the lookup, which
        // asks for inactive accounts too. The opening balance is read from a text.
        QTest::newRow("inactive as 0") << QJsonArray()
                                       << obj("{'id': 'la1', 'code': '6150', 'name': 'Security', 'is_active': 0,"
" 'opening_balance': '250.5'}")
                                       << "la1" << Fields{{"is_active", "false"}, {"opening_balance", "250.5"}};
        // Code and name are both required, as this row and the next show one at a time. An id
        // alone doesn't save the record.
        QTest::newRow("no code: not stored") << QJsonArray() << obj("{'id': 'la1', 'name': 'Security'}") << "la1"
                                             << Fields();
        QTest::newRow("no name: not stored") << QJsonArray() << obj("{'id': 'la1', 'code': '6150'}") << "la1"
                                             << Fields();
        // Without an id, the code decides which account is meant. It has to land on la1 and keep
        // that id and the reconciled balance of 40. The count of 1 shows that no second account
        // with code 6150 was made.
        QTest::newRow("no id: the account with that code")
            << QJsonArray{obj("{'id': 'la1', 'code': '6150', 'name': 'Security', 'account_type': 'Expense',"
" 'reconciled_balance': 40}")}
            << obj("{'code': '6150', 'name': 'Guards & Security'}") << "code:6150"
            << Fields{{"id", "la1"}, {"name", "Guards & Security"}, {"reconciled_balance", "40"}, {"count", "1"}};
        // No stored account has the code 6160, so one is made with a generated id, and la1 stays
        // beside it, hence the count of 2.
        QTest::newRow("no id, new code: a new account")
            << QJsonArray{obj("{'id': 'la1', 'code': '6150', 'name': 'Security'}")}
            << obj("{'code': '6160', 'name': 'Cleaning'}") << "code:6160"
            << Fields{{"id", "*"}, {"name", "Cleaning"}, {"count", "2"}};
    }
    void ledgerAccounts() { checkSection("ledger_accounts"); }

    void vendors_data()
    {
        columns();
        // Only a name is sent. The terms and the expense code are filled in, while the phone stays
        // empty.
        QTest::newRow("new, defaults") << QJsonArray() << obj("{'id': 'v1', 'name': 'Unga Millers'}") << "v1"
                                       << Fields{{"payment_terms", "Net 30"}, {"default_expense_code", "5000"},
                                                 {"opening_balance", "0"}, {"phone", ""}};
        // Terms and notes both speak of "Net 7", and each must end up in its own field, with the
        // terms replacing the "Net 30" default. The opening balance is read from a text.
        QTest::newRow("readings") << QJsonArray()
                                  << obj("{'id': 'v1', 'name': 'Unga Millers', 'phone': '0722', 'email': 'u@m.example',"
" 'tax_id': 'P051', 'notes': 'Net 7 for us', 'payment_terms': 'Net 7',"
" 'opening_balance': '1200'}")
                                  << "v1"
                                  << Fields{{"phone", "0722"}, {"email", "u@m.example"}, {"tax_id", "P051"},
                                            {"notes", "Net 7 for us"}, {"payment_terms", "Net 7"},
                                            {"opening_balance", "1200"}};
        // An empty name is treated like a missing one, even though the record has an id.
        QTest::newRow("empty name: not stored") << QJsonArray() << obj("{'id': 'v1', 'name': ''}") << "v1"
                                                << Fields();
        // The match ignores case, so "UNGA MILLERS" finds v1. The spelling that was sent replaces
        // the stored one, the new contact is added, and the phone and terms that weren't sent
        // stay. The count of 1 rules out a second supplier.
        QTest::newRow("no id: the supplier of that name, any case")
            << QJsonArray{obj("{'id': 'v1', 'name': 'Unga Millers', 'phone': '0722', 'payment_terms': 'Net 7'}")}
            << obj("{'name': 'UNGA MILLERS', 'contact_person': 'Otieno'}") << "v1"
            << Fields{{"name", "UNGA MILLERS"}, {"contact_person", "Otieno"}, {"phone", "0722"},
                      {"payment_terms", "Net 7"}, {"count", "1"}};
    }
    void vendors() { checkSection("vendors"); }

    void bills_data()
    {
        columns();
        // The status defaults to "paid", and a paid record counts as settled in full. The amount
        // paid therefore becomes the total of 500, although 0 was sent. The reference number is
        // generated, so only its presence is checked.
        QTest::newRow("new, defaults; paid in full")
            << QJsonArray() << obj("{'id': 'b1', 'total_amount': 500, 'amount_paid': 0}") << "b1"
            << Fields{{"record_type", "expense"},      {"expense_account_code", "6000"},
                      {"expense_account_name", ""},    {"paid_from_account_code", "1000"},
                      {"payment_method", "Cash"},      {"status", "paid"},
                      {"currency", "KES"},             {"amount_paid", "500"},
                      {"ref_number", "*"},             {"expense_date", Clock::today().toString("yyyy-MM-dd")},
                      {"is_reconciled", "false"}};
        // With status "unpaid" the amount paid stays as sent, 100 of 800, unlike the paid record
        // above. The numeric vendor_id becomes the text "3".
        QTest::newRow("a bill owed") << QJsonArray()
                                     << obj("{'id': 'b1', 'record_type': 'bill', 'status': 'unpaid',"
" 'vendor_id': 3, 'total_amount': '800', 'amount_paid': 100,"
" 'expense_date': '2026-03-01', 'due_date': '2026-03-31'}")
                                     << "b1"
                                     << Fields{{"record_type", "bill"}, {"status", "unpaid"}, {"vendor_id", "3"},
                                               {"total_amount", "800"}, {"amount_paid", "100"},
                                               {"due_date", "2026-03-31"}};
        // Recording a payment sends only the status and the amount. The type has to stay "bill",
        // because the default for a new record is "expense".
        QTest::newRow("stored: account name and notes kept when left out")
            << QJsonArray{obj("{'id': 'b1', 'record_type': 'bill', 'status': 'unpaid', 'total_amount': 800,"
" 'expense_account_name': 'Rent & Lease', 'notes': 'March rent',"
" 'ref_number': 'BILL-7'}")}
            << obj("{'id': 'b1', 'status': 'partial', 'amount_paid': 300}") << "b1"
            << Fields{{"record_type", "bill"}, {"status", "partial"}, {"amount_paid", "300"},
                      {"total_amount", "800"}, {"expense_account_name", "Rent & Lease"}, {"notes", "March rent"},
                      {"ref_number", "BILL-7"}};
        // Debit-note offsets are no money paid: they travel with the bill, and a record that leaves
        // them out keeps what the store holds.
        QTest::newRow("a pulled bill's credit offset")
            << QJsonArray()
            << obj("{'id': 'b1', 'record_type': 'bill', 'status': 'partial', 'total_amount': 1000,"
                   " 'amount_paid': 600, 'credit_offset': 400}")
            << "b1" << Fields{{"amount_paid", "600"}, {"credit_offset", "400"}};
        // amount_paid includes the offset. Before the update 1500 was paid and all of it was
        // offset; afterwards 2000 less 1500 leaves 500 in money. Losing the offset would make the
        // whole 2000 look like money.
        QTest::newRow("stored: credit offset kept when left out")
            << QJsonArray{obj("{'id': 'b1', 'record_type': 'bill', 'status': 'partial', 'total_amount': 5000,"
                              " 'amount_paid': 1500, 'credit_offset': 1500}")}
            << obj("{'id': 'b1', 'status': 'partial', 'amount_paid': 2000}") << "b1"
            << Fields{{"amount_paid", "2000"}, {"credit_offset", "1500"}};
        // The offset is a part of the amount paid and can't exceed it. The 500 is cut to 300,
        // which leaves no money paid instead of minus 200.
        QTest::newRow("a credit offset above the amount paid is held to it")
            << QJsonArray()
            << obj("{'id': 'b1', 'record_type': 'bill', 'status': 'partial', 'total_amount': 1000,"
                   " 'amount_paid': 300, 'credit_offset': 500}")
            << "b1" << Fields{{"amount_paid", "300"}, {"credit_offset", "300"}};
    }
    void bills() { checkSection("expenses_bills"); }

    // A supplier return offset against two bills on one desktop, its bills and journal pulled into
    // another: the offsets come along, so the second store reads no money paid for them.
    void anOffsetReturnInASecondStore()
    {
        // A store of its own with no engine attached. It stands for the first desktop, and the
        // fixture's store is the second.
        TempStore first;
        QVERIFY(first.open());
        TenantConfig tenant;
        tenant.id = SyncFixture::kTenant;
        QVERIFY(first->saveTenantConfig(tenant));
        // The bills and the return refer to accounts by code, such as 1200 and 2000, so the chart
        // has to exist first.
        QVERIFY(first->ensureDefaultChartOfAccounts(SyncFixture::kTenant));
        // 24 in stock leaves enough for the 10 sent back, and the cost of 250 gives the return its
        // value of 2500.
        InventoryItem oil;
        oil.id = "oil";
        oil.tenant_id = SyncFixture::kTenant;
        oil.name = "Cooking Oil";
        oil.stock_qty = 24;
        oil.cost_price = 250;
        QVERIFY(first->upsertInventoryItem(oil, false));
        // The two differ in date and size so that the split of the return shows which bill is
        // served first.
        for (const auto& [id, date, total] : {std::tuple{"older", "2026-03-01", 5000.0}, {"newer", "2026-03-10", 1000.0}}) {
            ExpenseBill b;
            b.id = id;
            b.tenant_id = SyncFixture::kTenant;
            b.record_type = "bill";
            b.vendor_name = "Bidco";
            b.expense_account_code = "1200";
            b.paid_from_account_code = "2000";
            b.status = "unpaid";
            b.total_amount = total;
            b.subtotal = total;
            b.expense_date = date;
            // Queued for the cloud, because the outbox is where the test later takes its payloads
            // from.
            QVERIFY(first->upsertExpenseBill(b, true));
        }
        // Names no price and no bill. 10 units at the item's cost of 250 make 2500, to be spread
        // over the open bills of the vendor with this name.
        SupplierPurchaseReturn r;
        r.vendor_name = "Bidco";
        r.item_id = "oil";
        r.qty_returned = 10;
        QVERIFY(first->recordSupplierPurchaseReturn(SyncFixture::kTenant, r, nullptr));

        // The newest payload of each record, as the push sends it.
        QMap<QString, QJsonObject> bills;
        // A bill is queued when it is written and again when the return is offset against it, so
        // several payloads can share one entity_id. Keeping the one with the highest entry id
        // gives the bill after the offset, whatever order the entries are returned in. value()
        // gives 0 for a bill not met yet, so its first entry is taken.
        QMap<QString, qint64> newest;
        QJsonArray journals;
        for (const SyncOutboxEntry& e : first->getOutboxEntries(SyncFixture::kTenant, false)) {
            QJsonObject payload = QJsonDocument::fromJson(e.payload.toUtf8()).object();
            if (e.entity_type == "expense_bill" && e.id > newest.value(e.entity_id)) {
                newest[e.entity_id] = e.id;
                bills[e.entity_id] = payload;
            }
            if (e.entity_type == "journal_entry")
                journals.append(payload); // sent back as it was pushed, its lines under "lines"
        }
        // The newer bill is covered first and in full with 1000, and the remaining 1500 of the
        // 2500 goes to the older one.
        QCOMPARE(bills.value("newer").value("credit_offset").toDouble(), 1000.0);
        QCOMPARE(bills.value("older").value("credit_offset").toDouble(), 1500.0);
        // The return posts a single entry. The bills themselves queue none, so what the second
        // store knows of them comes from their own records.
        QCOMPARE(journals.size(), 1);

        QVERIFY(f->store().ensureDefaultChartOfAccounts(SyncFixture::kTenant));
        // Two pulls, since pull() sends one section at a time. The balances are computed only
        // after both, as they draw on bills and journal together.
        QCOMPARE(pull("expenses_bills", QJsonArray{bills.value("newer"), bills.value("older")}).state,
                 SyncEngine::State::Synced);
        QCOMPARE(pull("journal_entries", journals).state, SyncEngine::State::Synced);
        const QList<LedgerAccount> accounts = f->store().computeChartOfAccountsWithBalances(SyncFixture::kTenant, nullptr);
        // Gives -1 for a code that isn't in the chart, so that a missing account can't pass for
        // one with a balance of 0.
        const auto balance = [&](const QString& code) {
            for (const LedgerAccount& a : accounts)
                if (a.code == code)
                    return a.balance;
            return -1.0;
        };
        // What is still owed: 5000 + 1000 - 2500 = 3500.
        QCOMPARE(balance("2000"), 3500.0);
        // Had the offsets been lost on the way, the 2500 marked as paid on the bills would count
        // as money spent and show up in one of these accounts.
        for (const char* money : {"1000", "1010", "1020"})
            QCOMPARE(balance(money), 0.0);

        // A later record of the older bill that says nothing of its offset keeps the one stored.
        QJsonObject withoutOffset = bills.value("older");
        // Removes the key instead of setting it to 0, because a 0 would be a value sent and not a
        // silence about the offset. The changed note makes the record differ from the one already
        // pulled.
        withoutOffset.remove("credit_offset");
        withoutOffset["notes"] = "Checked";
        QCOMPARE(pull("expenses_bills", QJsonArray{withoutOffset}).state, SyncEngine::State::Synced);
        ExpenseBill older;
        QVERIFY(f->store().findExpenseBill(SyncFixture::kTenant, "older", &older));
        QCOMPARE(older.credit_offset, 1500.0);
    }

    void journals_data()
    {
        columns();
        // The entry names no source, number or total. The source defaults to "manual", the number
        // is generated, and the total is summed from the lines.
        QTest::newRow("lines as an array")
            << QJsonArray() << QJsonObject{{"id", "j1"}, {"memo", "Rent"}, {"lines_json", QJsonArray{kDebit100, kCredit100}}}
            << "j1"
            << Fields{{"lines", "6000:100/0,1000:0/100"}, {"source", "manual"}, {"total_debit", "100"},
                      {"memo", "Rent"}, {"entry_number", "*"}};
        // The same two lines, written out as JSON text. lines_json is accepted as a list and as a
        // text that holds one.
        const QString linesText = QString::fromUtf8(QJsonDocument(QJsonArray{kDebit100, kCredit100}).toJson());
        QTest::newRow("lines as a text") << QJsonArray()
                                         << QJsonObject{{"id", "j1"}, {"source", "pos"}, {"lines_json", linesText}}
                                         << "j1" << Fields{{"lines", "6000:100/0,1000:0/100"}, {"source", "pos"}};
        // The text is valid JSON and contains the lines, but its top level is an object. Only a
        // list is accepted there, so the entry ends up without lines and isn't stored.
        QTest::newRow("lines text of an object: not stored")
            << QJsonArray()
            << QJsonObject{{"id", "j1"},
                           {"lines_json", QString::fromUtf8(QJsonDocument(QJsonObject{{"lines", QJsonArray{kDebit100, kCredit100}}}).toJson())}}
            << "j1" << Fields();
        // Double entry needs at least two lines, and a single debit also has nothing to balance
        // it.
        QTest::newRow("one line: not stored") << QJsonArray() << QJsonObject{{"id", "j1"}, {"lines_json", QJsonArray{kDebit100}}}
                                              << "j1" << Fields();
        // Debits of 100 against credits of 99.99. The difference of 0.01 is the smallest an amount
        // in cents can have, so this row holds the limit where it is.
        QJsonObject cent = kCredit100;
        cent.insert("credit", 99.99);
        // The books must agree to the cent here.
        QTest::newRow("a cent apart: refused")
            << QJsonArray() << QJsonObject{{"id", "j1"}, {"lines_json", QJsonArray{kDebit100, cent}}} << "j1"
            << Fields();
        // Amounts in lines must be real numbers. The text "100" reads as 0, which leaves 0 against
        // 100, and the entry is turned down as unbalanced instead of being stored with a guessed
        // amount.
        QJsonObject textDebit = kDebit100;
        textDebit.insert("debit", "100");
        QTest::newRow("a debit in a text reads 0") << QJsonArray()
                                                   << QJsonObject{{"id", "j1"}, {"lines_json", QJsonArray{textDebit, kCredit100}}}
                                                   << "j1" << Fields();
        // Without either key for lines, the update concerns the heading only. Taking the absence
        // for an empty list would leave the entry with no lines and get it refused.
        QTest::newRow("stored: lines kept when left out")
            << QJsonArray{QJsonObject{{"id", "j1"}, {"memo", "Rent"}, {"entry_date", "2026-03-01"},
                                      {"lines_json", QJsonArray{kDebit100, kCredit100}}}}
            << QJsonObject{{"id", "j1"}, {"memo", "Rent, March"}} << "j1"
            << Fields{{"memo", "Rent, March"}, {"entry_date", "2026-03-01"}, {"lines", "6000:100/0,1000:0/100"}};
        // The push names the lines "lines": an entry sent back as it was pushed keeps them.
        QTest::newRow("lines as the push sends them")
            << QJsonArray() << QJsonObject{{"id", "j1"}, {"memo", "Rent"}, {"lines", QJsonArray{kDebit100, kCredit100}}}
            << "j1" << Fields{{"lines", "6000:100/0,1000:0/100"}, {"total_debit", "100"}, {"memo", "Rent"}};
        // Both sides are changed together, because an entry at 250 against 100 would be refused
        // and the old lines would stay.
        QJsonObject debit250 = kDebit100, credit250 = kCredit100;
        debit250.insert("debit", 250);
        credit250.insert("credit", 250);
        // Lines that are sent replace the stored ones as a whole and aren't added to them: two
        // lines remain and the total is worked out anew as 250.
        QTest::newRow("stored: lines replaced by the pushed ones")
            << QJsonArray{QJsonObject{{"id", "j1"}, {"lines_json", QJsonArray{kDebit100, kCredit100}}}}
            << QJsonObject{{"id", "j1"}, {"lines", QJsonArray{debit250, credit250}}} << "j1"
            << Fields{{"lines", "6000:250/0,1000:0/250"}, {"total_debit", "250"}};
    }
    void journals() { checkSection("journal_entries"); }

    // Values only this computer keeps (the cloud's records do not carry them) survive a pull of
    // the row: an item's taxable and stock flags and its bin, a member's commission and sign-in
    // credential, a reconciled bill and journal.
    void localOnlyValuesStay()
    {
        VaultCore& s = f->store();
        const QString t = SyncFixture::kTenant;
        // The values are chosen to differ from what a new row would get, such as not taxable and
        // not tracked. If the pull rebuilt the row from defaults, they would turn back to true.
        InventoryItem item = ownRecord<InventoryItem>("i1");
        item.name = "Unga";
        item.is_taxable = false;
        item.track_inventory = false;
        item.bin_location = "A-3";
        // The false keeps this write and the others below out of the outbox. A row waiting to be
        // sent is left alone by the pull, and the test would then pass without having tried
        // anything.
        QVERIFY(s.upsertInventoryItem(item, false));
        StaffMember member = ownRecord<StaffMember>("s1");
        member.name = "Amina";
        member.commission_rate = 2.5;
        // Set as a password and kept by the store as login_pin_hash, which is the field looked at
        // after the pull.
        member.login_password = "4821";
        QVERIFY(s.upsertStaffMember(member, false));
        ExpenseBill bill = ownRecord<ExpenseBill>("b1");
        bill.total_amount = 400;
        QVERIFY(s.upsertExpenseBill(bill, false));
        JournalEntry entry = ownRecord<JournalEntry>("j1");
        // Both accounts and amounts come from the shared pair, so the entry balances. The bill
        // above and this entry are then marked as reconciled, a flag that the pulled records don't
        // mention.
        entry.lines = {journalLineFromJson(kDebit100), journalLineFromJson(kCredit100)};
        QVERIFY(s.upsertJournalEntry(entry, false));
        QVERIFY(s.markAccountReconciled(t, "1000", 0, "2026-03-31", {"b1"}, {"j1"}));
        // Stamped by the store, so it has to be read before the pull to have something to compare
        // with afterwards.
        const QString createdAt = storedFields(s, "journal_entries", "j1").value("created_at");

        // Built by hand because pull() carries only one section, and here four arrive in one
        // reply. Each element changes one plain field and says nothing of the values that are to
        // stay.
        f->cloud.pullReply = QJsonObject{
            {"inventory_items", QJsonArray{obj("{'id': 'i1', 'name': 'Unga 2kg'}")}},
            {"staff", QJsonArray{obj("{'id': 's1', 'name': 'Amina W.'}")}},
            {"expenses_bills", QJsonArray{obj("{'id': 'b1', 'notes': 'Paid cash'}")}},
            {"journal_entries", QJsonArray{obj("{'id': 'j1', 'memo': 'Float'}")}},
            {"server_time", "S1"}};
        QCOMPARE(f->runToEnd([&] { f->engine->runPullStep(t); }).state, SyncEngine::State::Synced);

        // The new name is checked first. It proves that the cloud's record was applied, without
        // which the surviving flags would mean nothing. The member, the bill and the journal are
        // checked the same way.
        const Fields i = storedFields(s, "inventory_items", "i1");
        QCOMPARE(i.value("name"), QStringLiteral("Unga 2kg"));
        QCOMPARE(i.value("is_taxable"), QStringLiteral("false"));
        QCOMPARE(i.value("track_inventory"), QStringLiteral("false"));
        // Read from the record directly, because storedFields() doesn't list the bin.
        InventoryItem stored;
        QVERIFY(s.findInventoryItem(t, "i1", &stored));
        QCOMPARE(stored.bin_location, QStringLiteral("A-3"));
        const Fields m = storedFields(s, "staff", "s1");
        QCOMPARE(m.value("name"), QStringLiteral("Amina W."));
        QCOMPARE(m.value("commission_rate"), QStringLiteral("2.5"));
        QCOMPARE(m.value("login_pin_hash"), QStringLiteral("set"));
        QCOMPARE(storedFields(s, "expenses_bills", "b1").value("notes"), QStringLiteral("Paid cash"));
        QCOMPARE(storedFields(s, "expenses_bills", "b1").value("is_reconciled"), QStringLiteral("true"));
        const Fields j = storedFields(s, "journal_entries", "j1");
        QCOMPARE(j.value("memo"), QStringLiteral("Float"));
        QCOMPARE(j.value("is_reconciled"), QStringLiteral("true"));
        QCOMPARE(j.value("created_at"), createdAt);
    }

    // A row with a local change waiting to be sent is not touched by the cloud's record, in any
    // section, also when the record names it by its code or name instead of its id.
    void rowsWithChangesWaitingAreUntouched_data()
    {
        // "field" is one field the element tries to change. "id" is that of the stored row, which
        // the element itself may leave out.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("field");
        QTest::newRow("item") << "inventory_items" << obj("{'id': 'i1', 'name': 'Cloud', 'tax_rate': 0}") << "i1"
                              << "tax_rate";
        QTest::newRow("staff") << "staff" << obj("{'id': 's1', 'status': 'inactive'}") << "s1" << "status";
        // This row and the next send no id. The engine has to find the stored row by code, or by
        // name in another case, before it can see that the row has a change waiting. Checking only
        // the id sent would let these two through.
        QTest::newRow("account by code") << "ledger_accounts" << obj("{'code': '6150', 'name': 'Cloud'}") << "la1"
                                         << "name";
        QTest::newRow("supplier by name") << "vendors" << obj("{'name': 'unga millers', 'phone': '0700'}") << "v1"
                                          << "phone";
    }
    void rowsWithChangesWaitingAreUntouched()
    {
        QFETCH(QString, section);
        QFETCH(QJsonObject, element);
        QFETCH(QString, id);
        QFETCH(QString, field);
        VaultCore& s = f->store();
        const QString t = SyncFixture::kTenant;
        // Written here, queued for the cloud.
        InventoryItem item = ownRecord<InventoryItem>("i1");
        item.name = "Unga";
        // The true queues the change for the cloud, and that waiting entry is what protects the
        // row. The same holds for the three writes below. All four are made for each table row,
        // though each pulls only one section.
        QVERIFY(s.upsertInventoryItem(item, true));
        StaffMember member = ownRecord<StaffMember>("s1");
        member.name = "Amina";
        member.status = "suspended";
        QVERIFY(s.upsertStaffMember(member, true));
        LedgerAccount account = ownRecord<LedgerAccount>("la1");
        account.code = "6150";
        account.name = "Security";
        QVERIFY(s.upsertLedgerAccount(account, true));
        Vendor vendor = ownRecord<Vendor>("v1");
        vendor.name = "Unga Millers";
        vendor.phone = "0722";
        QVERIFY(s.upsertVendor(vendor, true));
        // Read back from the store instead of taken from the records above, so that anything the
        // store fills in on writing is part of the comparison.
        const Fields before = storedFields(s, section, id);
        const int waiting = s.pendingOutboxCount(t);

        // Passing over a protected row is an ordinary outcome and must not turn the pull into an
        // error.
        QCOMPARE(pull(section, QJsonArray{element}).state, SyncEngine::State::Synced);
        QCOMPARE(storedFields(s, section, id).value(field), before.value(field));
        // The local change has to stay queued, and the pull must not queue one of its own. A
        // different count in either direction is wrong.
        QCOMPARE(s.pendingOutboxCount(t), waiting);
        // An unchanged v1 isn't enough: the record without an id could also have been stored as a
        // second supplier beside it. The account check below guards against the same thing.
        if (section == "vendors")
            QCOMPARE(s.getVendors(t).size(), 1);
        if (section == "ledger_accounts")
            QCOMPARE(s.getLedgerAccounts(t, false).size(), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPulledRecords)
#include "tst_pulledrecords.moc"

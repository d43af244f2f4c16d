// The offline demo workspace: the sample business it seeds (once), the demo markers of its
// session, and the sample staff sign-in that works only inside a demo session.
#include "TestRegistry.h"
#include "StoreFixture.h"

#include "BuildConfig.h"
#include "core/Clock.h"
#include "core/RoleDefinition.h"
#include "store/items/Category.h"
#include "store/customers/Customer.h"
#include "store/customers/CustomerFeedback.h"
#include "store/workspace/DashboardMetrics.h"
#include "store/ledger/ExpenseBill.h"
#include "store/documents/FinancialDocument.h"
#include "store/counter/FxRate.h"
#include "store/items/InventoryItem.h"
#include "store/staff/Position.h"
#include "store/staff/StaffMember.h"
#include "store/ledger/Vendor.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Seeds the offline demo workspace into a newly opened store and reads the result back through the
// store's own getters, which take this tenant id. Each test calls seedOfflineDemoWorkspace itself;
// init() opens the store at a fixed time but does not seed it. The free helpers count the seeded
// records, find a document by number and turn a timestamp into a local day. The expected counts,
// stock list, receipts and dashboard sums describe the same sample records, so a change to the
// seed can affect several tests at once.
const QString kDemoWorkspaceTenant = QStringLiteral("00000000-0000-0000-0000-000000000000");

// Everything the seed writes, counted.
struct Counts
{
    // The order matters: countsOf() and the expected literal in the first test fill these fields
    // by position, and as they share one type, a swap would still compile.
    qsizetype categories, items, customers, positions, staff, fxRates, documents, feedback, vendors, expenses, bills,
        outbox;
    bool operator==(const Counts&) const = default;
};

Counts countsOf(VaultCore& db)
{
    const QString T = kDemoWorkspaceTenant;
    // Same order as the fields of Counts. FX rates are asked for by currency and not by tenant;
    // expenses and bills come from one getter and are told apart by its second argument.
    return {db.getCategories(T).size(),
            db.getInventoryItems(T, false).size(),
            db.getCustomers(T).size(),
            db.getPositions(T).size(),
            db.getStaffMembers(T).size(),
            qsizetype(db.getFxRates("KES").size()),
            db.getDocuments(T, QString()).size(),
            db.getCustomerFeedback(T).size(),
            db.getVendors(T).size(),
            db.getExpensesAndBills(T, "expense").size(),
            db.getExpensesAndBills(T, "bill").size(),
            db.getOutboxEntries(T, false).size()};
}

// Returns the first match as a pointer into the caller's list, or null if no number matches. The
// pointer holds only while that list lives unchanged.
const FinancialDocument* byNumber(const QList<FinancialDocument>& docs, const QString& number)
{
    for (const FinancialDocument& d : docs)
        if (d.doc_number == number)
            return &d;
    return nullptr;
}

// The date is taken after the conversion to local time, because the two can differ: 22:30 UTC on
// the 15th is already 01:30 on the 16th in a UTC+3 zone. Text that does not parse gives an invalid
// date, which equals no expected day.
QDate localDay(const QString& createdAt)
{
    return QDateTime::fromString(createdAt, Qt::ISODateWithMs).toLocalTime().date();
}

} // namespace

class TstDemoWorkspace : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    // Usable only between init() and cleanup(); outside them the fixture pointer is null.
    VaultCore& db() { return t->store(); }

private slots:
    // QtTest calls this before each test and each data row, so every role in sessionMarkers starts
    // with its own fixture.
    void init()
    {
        // Wednesday 16 December 2026, 12:00 in Nairobi.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup()
    {
        t.reset();
    }

    void seedsTheSampleBusinessOnce()
    {
        db().seedOfflineDemoWorkspace("owner");
        QCOMPARE(db().currentTenantId(), kDemoWorkspaceTenant);
        const Counts seeded = countsOf(db());
        // Read by position: 3 categories, 7 items, 2 customers, 2 positions, 2 staff, 5 rates, 13
        // documents, 1 feedback, 2 vendors, 2 expenses, 1 bill and an empty outbox. The outer
        // parentheses keep the commas from splitting the macro's arguments.
        QCOMPARE(seeded, (Counts{3, 7, 2, 2, 2, 5, 13, 1, 2, 2, 1, 0}));

        const QList<FinancialDocument> docs = db().getDocuments(kDemoWorkspaceTenant, QString());
        QMap<QString, int> types;
        for (const FinancialDocument& d : docs) {
            ++types[d.doc_type];
            // Only receipts are marked as synced. The other six documents are not, yet the outbox
            // count above is 0, so seeding queues nothing for sending.
            QCOMPARE(d.is_synced, d.doc_type == QLatin1String("receipt"));
        }
        // The numbers add up to the 13 documents counted above. Comparing whole maps also catches
        // a document type that is not expected at all.
        QCOMPARE(types, (QMap<QString, int>{{"receipt", 7}, {"invoice", 1}, {"purchase_order", 1}, {"quote", 1},
                                            {"delivery_note", 1}, {"financial_statement", 2}}));

        // A second run, in another role, renews the session and adds nothing.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // Both spies are created after the first seeding, so they record only what the second run
        // emits.
        QSignalSpy permissions(&db(), &VaultCore::permissionsChanged);
        db().seedOfflineDemoWorkspace("cashier");
        QCOMPARE(countsOf(db()), seeded);
        QVERIFY(changed.count() >= 1);
        QVERIFY(permissions.count() >= 1);
        QCOMPARE(db().userProfile().id, QStringLiteral("demo-cashier"));
    }

    void sessionMarkers_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("roleWord");
        QTest::newRow("owner") << "owner" << "(Owner)";
        QTest::newRow("manager") << "manager" << "(Manager)";
        QTest::newRow("cashier") << "cashier" << "(Cashier)";
        // An unknown role is kept as given in the id, role, e-mail and token; only the word shown
        // in the name falls back to Owner.
        QTest::newRow("any other role") << "auditor" << "(Owner)";
    }
    void sessionMarkers()
    {
        QFETCH(QString, role);
        QFETCH(QString, roleWord);
        db().seedOfflineDemoWorkspace(role);
        const UserProfile p = db().userProfile();
        QCOMPARE(p.id, "demo-" + role);
        QCOMPARE(p.tenant_id, kDemoWorkspaceTenant);
        QCOMPARE(p.role, role);
        // The added space makes the bracketed word a separate ending, as in "... (Manager)".
        QVERIFY2(p.name.endsWith(u' ' + roleWord), qPrintable(p.name));
        QCOMPARE(p.email, role + u'@' + QLatin1String(build::demo::mailDomain));
        QVERIFY(QLatin1String(build::demo::mailDomain).startsWith(QLatin1String("demo.")));
        // The wildcard is expected for every row, the cashier included; the demo session does not
        // narrow permissions by role.
        QCOMPARE(p.permissions, QStringList{"*"});
        QCOMPARE(p.branch_name, QStringLiteral("Nairobi CBD Flagship"));
        QCOMPARE(db().authToken(), "offline-demo-session-" + role);
        QVERIFY(db().tenantConfig().is_demo);
        QCOMPARE(db().tenantConfig().base_currency, QStringLiteral("KES"));
        // The session belongs to the demo profile itself: no staff member is signed in as operator
        // and no role override is active.
        QVERIFY(db().activeOperatorStaffId().isEmpty());
        QVERIFY(db().roleOverrideId().isEmpty());
        QCOMPARE(db().getStaffMembers(kDemoWorkspaceTenant).size(), 2);
    }

    // What the pages rely on: stock below threshold, a week of sales, an open invoice, a bill due.
    void samplesAreConsistent()
    {
        db().seedOfflineDemoWorkspace("owner");
        QStringList low;
        for (const InventoryItem& it : db().getLowStockItems(kDemoWorkspaceTenant))
            low << it.sku;
        // Sorted so that the comparison does not depend on the order in which the store returns
        // the items.
        low.sort();
        QCOMPARE(low, (QStringList{"BEV-003", "ELC-102", "OFF-201"}));

        const QList<Category> categories = db().getCategories(kDemoWorkspaceTenant);
        for (const InventoryItem& it : db().getInventoryItems(kDemoWorkspaceTenant, false)) {
            const auto cat = std::find_if(categories.begin(), categories.end(),
                                          [&](const Category& c) { return c.id == it.category_id; });
            // Must come before the category is read below: an item whose category id matches
            // nothing would leave an end iterator.
            QVERIFY2(cat != categories.end(), qPrintable(it.sku));
            // The first letter of the SKU decides the expected category: BEV-003 belongs to
            // beverages, ELC-102 to electronics, and anything else, such as OFF-201, to office
            // supplies.
            const QString expected = it.sku.startsWith(u'B') ? "Beverages & Groceries"
                                     : it.sku.startsWith(u'E') ? "Electronics & POS Hardware"
                                                               : "Office Supplies";
            QCOMPARE(cat->name, expected);
        }

        const QList<FinancialDocument> docs = db().getDocuments(kDemoWorkspaceTenant, QString());
        // The names are looked up through another seeded field and not written out here, so the
        // checks below test that documents refer to the seeded customer and vendor, whatever these
        // are called.
        QString customerA;
        for (const Customer& c : db().getCustomers(kDemoWorkspaceTenant))
            if (c.lpo_no == QLatin1String("LPO-8841"))
                customerA = c.name;
        QVERIFY(!customerA.isEmpty());
        QString supplier1;
        for (const Vendor& v : db().getVendors(kDemoWorkspaceTenant))
            if (v.default_expense_code == QLatin1String("5000"))
                supplier1 = v.name;
        QVERIFY(!supplier1.isEmpty());
        const QDate today = Clock::today();
        for (int n = 1; n <= 7; ++n) {
            const FinancialDocument* r = byNumber(docs, QStringLiteral("RCP-DEMO-00%1").arg(n));
            QVERIFY(r);
            // Receipt 1 is six days old and receipt 7 is from today: with the clock at 16 December
            // they run from the 10th to the 16th, one a day.
            QCOMPARE(localDay(r->created_at), today.addDays(n - 7));
            QCOMPARE(r->status, QStringLiteral("paid"));
            // Even receipts are cash sales to the named customer, odd ones are M-Pesa sales to a
            // walk-in.
            QCOMPARE(r->payment_method, n % 2 == 0 ? QStringLiteral("Cash") : QStringLiteral("M-Pesa"));
            QCOMPARE(r->customer_name, n % 2 == 0 ? customerA : QStringLiteral("Walk-in Customer"));
        }
        const FinancialDocument* second = byNumber(docs, "RCP-DEMO-002");
        QCOMPARE(second->line_items.size(), 1);
        QCOMPARE(second->line_items.first().quantity, 5.0);
        // Five units at 1250 make 6250; 16% tax adds 1000, which gives 7250.
        QCOMPARE(second->subtotal, 6250.0);
        QCOMPARE(second->tax_total, 1000.0);
        QCOMPARE(second->grand_total, 7250.0);
        const FinancialDocument* invoice = byNumber(docs, "INV-DEMO-1001");
        QCOMPARE(invoice->status, QStringLiteral("sent"));
        QCOMPARE(invoice->subtotal, 2 * 14800.0);
        // Two units at 14800 make 29600, and with 16% tax 34336. The dashboard must report the
        // same sum as outstanding.
        QCOMPARE(invoice->grand_total, 2 * 14800.0 * 1.16);
        const FinancialDocument* order = byNumber(docs, "LPO-DEMO-0001");
        QCOMPARE(order->subtotal, 25 * 820.0);
        QCOMPARE(order->customer_name, supplier1);

        const QList<ExpenseBill> bills = db().getExpensesAndBills(kDemoWorkspaceTenant, "bill");
        QCOMPARE(bills.first().status, QStringLiteral("unpaid"));
        // 26 days after 16 December 2026 is 2027-01-11, so the due date also crosses a year end.
        QCOMPARE(bills.first().due_date, today.addDays(26).toString("yyyy-MM-dd"));
        QVERIFY(!bills.first().vendor_id.isEmpty());

        // The dashboard has something on every figure; the statement snapshots are no sales.
        const DashboardMetrics m = db().computeDashboardMetrics(kDemoWorkspaceTenant);
        // Today's money: the paid receipt; the sent invoice is owed, not taken.
        QCOMPARE(m.today_revenue.amountIn(QString()), 4 * 1250 * 1.16);
        QCOMPARE(m.outstanding_amount.amountIn(QString()), 2 * 14800 * 1.16);
        // The same three items as in the sorted SKU list at the top of this test.
        QCOMPARE(m.low_stock_count, 3);
        QCOMPARE(m.pending_sync_count, 0);
        // Compared as raw text, so spacing inside the JSON counts as well.
        QCOMPARE(byNumber(docs, "TB-DEMO-0001")->metadata, QStringLiteral(R"({"statement_kind":"trial_balance"})"));
        QVERIFY(byNumber(docs, "BS-DEMO-0001")->grand_total > 0);
    }

    void staffSignInOnlyInsideTheDemoSession()
    {
        db().seedOfflineDemoWorkspace("owner");
        const QList<RoleDefinition> roles = db().getRoles(kDemoWorkspaceTenant);
        for (const StaffMember& m : db().getStaffMembers(kDemoWorkspaceTenant)) {
            // Stored as a salted hash, never as the PIN itself (the hex of a hash may hold the
            // PIN's digits by chance, so the form is checked rather than the text searched).
            QVERIFY(VaultCore::staffCredentialIsCurrent(m.login_pin_hash));
            QVERIFY(m.login_pin_hash != QLatin1String(build::demo::managerPin));
            QVERIFY(m.login_pin_hash != QLatin1String(build::demo::cashierPin));
            const auto role = std::find_if(roles.begin(), roles.end(), [&](const RoleDefinition& r) { return r.id == m.role_id; });
            QVERIFY(role != roles.end());
            // Follows role_id to the role record, so it proves both that the link resolves and
            // that each employee got the right role.
            QCOMPARE(role->slug, m.employee_id == QLatin1String("EMP-0001") ? QStringLiteral("manager") : QStringLiteral("cashier"));
        }

        StaffMember signedIn;
        QString tenant;
        QVERIFY(db().authenticateLocalStaff("EMP-0002", build::demo::cashierPin, &signedIn, &tenant));
        QCOMPARE(signedIn.employee_id, QStringLiteral("EMP-0002"));
        QCOMPARE(tenant, kDemoWorkspaceTenant);
        QVERIFY(db().authenticateLocalStaff("EMP-0001", build::demo::managerPin, &signedIn, &tenant));
        // A valid PIN is not enough; it has to be the one of the employee named.
        QVERIFY(!db().authenticateLocalStaff("EMP-0002", build::demo::managerPin, &signedIn, &tenant));

        // Outside a demo session the sample staff cannot sign in, even with the demo tenant current.
        QVERIFY(db().setAuthToken("cloud-session"));
        // The same id and PIN were accepted a few lines above. Only the session token has changed
        // since, so the refusal comes from the token.
        QVERIFY(!db().authenticateLocalStaff("EMP-0001", build::demo::managerPin, &signedIn, &tenant));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDemoWorkspace)
#include "tst_demoworkspace.moc"

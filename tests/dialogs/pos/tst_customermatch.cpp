// The customer behind the sale screen's name and phone fields: phones in international and local
// form matched by their last nine digits, names ignoring case, six digits matching nothing, the
// first of two customers sharing a number; the summary (points and their value, wallet, tier,
// pass days, debt and credit limit) from the store; and the panel shown, hidden and its redeem box.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "dialogs/pos/CustomerMatchPanel.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// Both types travel through QTest data columns in summary_data(). A column's type must be known to
// QMetaType, so without these two declarations addColumn and QFETCH would not compile for them.
Q_DECLARE_METATYPE(zuvenika::Customer)
Q_DECLARE_METATYPE(zuvenika::CustomerMatchPanel::Facts)

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The separator between the pieces of the summary line: two spaces, a middle dot and two spaces.
// The spaces are part of the compared text, so losing one fails each summary row that has a
// separator.
const QString kDot = QString::fromUtf8("  \u00B7  ");

// Builds a customer in memory only. The tenant is left unset because save() fills it in, and the
// tests of summaryText() use the record without saving it at all.
Customer customer(const QString& id, const QString& name, const QString& phone, int points = 0)
{
    Customer c;
    c.id = id;
    c.name = name;
    c.phone = phone;
    c.loyalty_points = points;
    return c;
}

} // namespace

// Three kinds of test share this class. The summary and value-per-point rows call static functions
// with ready-made input, the look-up tests fill a store first, and the panel test passes a real
// look-up result on to show(). The slots ending in _data supply the rows, and init() and cleanup()
// run around every row, so no customer saved for one row is there for the next.
class TstCustomerMatch : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    // Valid only between init() and cleanup(), because it dereferences the fixture those two
    // create and drop.
    VaultCore& db() { return t->store(); }
    // A pass without a fee (so no receipt) enrolled through the store.
    CustomerMembershipPass enrol(const QString& customerId, const QString& name, const QString& plan,
                                 const QString& cycle)
    {
        // The id is not set here, yet the visit test checks in with the id of the returned pass,
        // so the pass must be returned rather than rebuilt by the caller. A refusal is only
        // logged: QVERIFY contains a bare return, which does not compile in a function that
        // returns a value.
        CustomerMembershipPass pass;
        pass.customer_id = customerId;
        pass.customer_name = name;
        pass.plan_name = plan;
        pass.billing_cycle = cycle;
        if (!db().enrollOrRenewMembership("", pass, "Cash", nullptr))
            qWarning("enrolment refused");
        return pass;
    }
    // Takes a copy so that the tenant can be stamped on it without changing the caller's record.
    // The tenant is read from the store at the time of saving, so the customer lands where
    // lookUp() searches.
    void save(Customer c)
    {
        c.tenant_id = db().currentTenantId();
        QVERIFY(db().upsertCustomer(c, false));
    }

private slots:
    void init()
    {
        // The fixed moment is what makes the day counts below stable: 31 days to 2027-01-16 and
        // 182 days for the visit pack are both counted from 2026-12-16.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void matching_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("matchedId"); // empty: no match
        // The typed digits are 254712345678 and the stored ones 0712345678. Both end in 712345678,
        // so they are the same number.
        QTest::newRow("international form, spaces") << "+254 712 345 678" << "" << "c-wanjiku";
        QTest::newRow("local form") << "0712345678" << "" << "c-wanjiku";
        // These six digits do occur inside Wanjiku's number, so the row shows that a fragment is
        // not enough to pick a customer while the cashier is still typing.
        QTest::newRow("six digits") << "712345" << "" << "";
        QTest::newRow("00 and the country code") << "00254712345678" << "" << "c-wanjiku";
        QTest::newRow("name in other case") << "" << "  wANJIKU kamau " << "c-wanjiku";
        // Outer spaces and letter case are forgiven, as the row above shows, but the doubled space
        // inside the name is not collapsed and so the names differ.
        QTest::newRow("extra inner space") << "" << "Wanjiku  Kamau" << "";
        // The two fields point at different customers here: the number is Otieno's and the name
        // Wanjiku's. The number decides.
        QTest::newRow("phone beats name") << "0733111222" << "Wanjiku Kamau" << "c-otieno";
        // A number that nobody has does not end the search; the name is still tried after it.
        QTest::newRow("unknown phone, known name") << "0799999999" << "Wanjiku Kamau" << "c-wanjiku";
        QTest::newRow("same nine digits: first saved") << "+254 700 000 001" << "" << "c-first";
        QTest::newRow("nothing typed") << "" << "" << "";
    }
    void matching()
    {
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(QString, matchedId);
        // The order of these saves matters. "c-first" and "c-second" both end in 700000001, and
        // the row about sharing expects the one saved earlier.
        save(customer("c-wanjiku", "Wanjiku Kamau", "0712 345 678", 40));
        save(customer("c-otieno", "Otieno Ouma", "+254 733 111 222"));
        save(customer("c-first", "First Kiosk", "0700000001"));
        save(customer("c-second", "Second Kiosk", "254700000001"));
        const CustomerMatchPanel::Match m = CustomerMatchPanel::lookUp(&t->whole(), phone, name);
        QCOMPARE(m.matched, !matchedId.isEmpty());
        // An unmatched result carries a customer with an empty id, so this one comparison serves
        // the rows with a match and those without.
        QCOMPARE(m.customer.id, matchedId);
        if (matchedId.isEmpty()) {
            // The blank customer: no tier, no points, nothing to show.
            QCOMPARE(m.customer.price_tier, QStringLiteral("retail"));
            QCOMPARE(m.customer.tier_discount_percent, 0.0);
            QCOMPARE(m.customer.loyalty_points, 0);
            QVERIFY(m.summary.isEmpty());
            QVERIFY(!m.redeemOffered);
        }
    }

    void summary_data()
    {
        QTest::addColumn<Customer>("who");
        QTest::addColumn<CustomerMatchPanel::Facts>("facts");
        QTest::addColumn<QString>("text");
        const QString star = QString::fromUtf8("\u2605 ");
        // Mama Njeri's 120 points at the default value of a point, the start of most rows.
        const QString njeriHead = star + "Mama Njeri" + kDot + "120 Loyalty Pts (= KES 120)";
        // Default facts, which the expected texts show to be KES, one shilling a point, no wallet,
        // no pass and no debt. The other sets of facts below start as copies, so each row changes
        // only what it names.
        const CustomerMatchPanel::Facts plain;
        const Customer njeri = customer("c1", "Mama Njeri", "0712345678", 120);
        // Copies Mama Njeri and changes only the tier and its discount, so a difference in the
        // text can come from nothing else.
        const auto withTier = [&](const QString& tier, double discount) {
            Customer c = njeri;
            c.price_tier = tier;
            c.tier_discount_percent = discount;
            return c;
        };

        CustomerMatchPanel::Facts half = plain;
        // 120 points x 0.5 = 60, shown without decimals.
        half.valuePerPoint = 0.5;
        QTest::newRow("points at half a shilling") << njeri << half << star + "Mama Njeri" + kDot
                + "120 Loyalty Pts (= KES 60)";
        CustomerMatchPanel::Facts worthless = plain;
        // A value of zero does not give KES 0. The expected text fits a floor of 0.01 a point: 120
        // x 0.01 = 1.2, shown as 1.
        worthless.valuePerPoint = 0;
        QTest::newRow("point value below a cent") << njeri << worthless << star + "Mama Njeri" + kDot
                + "120 Loyalty Pts (= KES 1)";
        QTest::newRow("thousands in the value, points plain") << customer("c2", "Baraka", "", 2500) << plain
                << star + "Baraka" + kDot + "2500 Loyalty Pts (= KES 2,500)";

        CustomerMatchPanel::Facts wallet = plain;
        // One currency serves both pieces, but the formats differ: the points' value is whole
        // while the wallet keeps two decimals.
        wallet.wallet = 1250.5;
        wallet.currency = "UGX";
        QTest::newRow("wallet") << njeri << wallet << star + "Mama Njeri" + kDot + "120 Loyalty Pts (= UGX 120)"
                + kDot + "Wallet: UGX 1,250.50";
        CustomerMatchPanel::Facts dust = plain;
        // 0.004 would round to 0.00, so the wallet piece is left out rather than shown as an empty
        // balance.
        dust.wallet = 0.004;
        QTest::newRow("wallet of dust") << njeri << dust << njeriHead;

        QTest::newRow("vip tier") << withTier("vip", 0) << plain << njeriHead + kDot + "Tier: VIP Member";
        // The plain tier is hidden only when spelt exactly "retail" and without a discount. The
        // capital letter here, or the 5 percent two rows on, is enough to bring the label out.
        QTest::newRow("Retail with a capital") << withTier("Retail", 0) << plain
                                               << njeriHead + kDot + "Tier: Standard Retail";
        QTest::newRow("retail") << withTier("retail", 0) << plain << njeriHead;
        QTest::newRow("retail with a discount") << withTier("retail", 5) << plain
                                                << njeriHead + kDot + "Tier: Standard Retail";
        QTest::newRow("blank tier") << withTier("  ", 0) << plain << njeriHead;
        QTest::newRow("distributor") << withTier("distributor", 0) << plain
                                     << njeriHead + kDot + "Tier: Distributor (1+ Wholesale)";
        QTest::newRow("trade") << withTier("trade", 0) << plain << njeriHead + kDot + "Tier: Trade / Contractor";

        // The day is handed in as a fact, so the count does not depend on when the test runs. From
        // 16 to 26 December is 10 days, and the 23:59:59 in the expiry adds no further day.
        CustomerMatchPanel::Facts pass = plain;
        pass.hasPass = true;
        pass.pass.plan_name = "Gold Gym";
        pass.pass.expiry_date = "2026-12-26T23:59:59";
        pass.today = QDate(2026, 12, 16);
        QTest::newRow("pass") << njeri << pass << njeriHead + kDot + "Pass: Gold Gym (10d left)";
        CustomerMatchPanel::Facts badPass = pass;
        // An expiry that cannot be read as a date gives the fixed count -999, and the pass is
        // still named.
        badPass.pass.expiry_date = "soon";
        QTest::newRow("pass without a date") << njeri << badPass << njeriHead + kDot + "Pass: Gold Gym (-999d left)";

        Customer limited = customer("c3", "Kiosk", "", 0);
        // A credit limit alone brings out the debt piece, with a debt of 0.00. The row after this
        // is the reverse: a debt without a limit drops the "Limit" part.
        limited.credit_limit = 5000;
        QTest::newRow("limit without debt") << limited << plain << star + "Kiosk" + kDot + "0 Loyalty Pts (= KES 0)"
                + kDot + "Deni Owed: KES 0.00 / Limit: KES 5,000";
        CustomerMatchPanel::Facts owes = plain;
        owes.debt = 1234.5;
        QTest::newRow("debt without limit") << customer("c4", "Kiosk", "", 0) << owes << star + "Kiosk" + kDot
                + "0 Loyalty Pts (= KES 0)" + kDot + "Deni Owed: KES 1,234.50";

        // Starts from the pass facts, so plan, expiry and day are already set. The expected order
        // is points, wallet, tier, pass, debt.
        CustomerMatchPanel::Facts everything = pass;
        everything.wallet = 300;
        everything.debt = 900;
        everything.valuePerPoint = 0.5;
        Customer all = withTier("vip", 0);
        all.credit_limit = 10000;
        QTest::newRow("every piece in order") << all << everything << star + "Mama Njeri" + kDot
                + "120 Loyalty Pts (= KES 60)" + kDot + "Wallet: KES 300.00" + kDot + "Tier: VIP Member" + kDot
                + "Pass: Gold Gym (10d left)" + kDot + "Deni Owed: KES 900.00 / Limit: KES 10,000";
        // QString::arg() replaces markers like %1 wherever it finds them, so a text built by
        // chained calls would put later values into this name. The name must come through
        // untouched.
        QTest::newRow("a marker in the name stays as typed") << customer("c5", "Duka %2 %1", "", 3) << plain
                << star + "Duka %2 %1" + kDot + "3 Loyalty Pts (= KES 3)";
    }
    void summary()
    {
        QFETCH(Customer, who);
        QFETCH(CustomerMatchPanel::Facts, facts);
        // QTEST compares with the "text" column of the current row, which is why that column is
        // not fetched above.
        QTEST(CustomerMatchPanel::summaryText(who, facts), "text");
    }

    void valuePerPoint_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<double>("value");
        QTest::newRow("half") << " 0.5 " << 0.5;
        QTest::newRow("one") << "1" << 1.0;
        // Zero, negative and unreadable settings all come back as 0.01, so a point is never worth
        // nothing or less.
        QTest::newRow("zero") << "0" << 0.01;
        QTest::newRow("negative") << "-3" << 0.01;
        QTest::newRow("not a number") << "one bob" << 0.01;
    }
    void valuePerPoint()
    {
        QFETCH(QString, setting);
        QTEST(CustomerMatchPanel::valuePerPoint(setting), "value");
    }

    // Sets up every source the summary draws on except a special tier, then checks one line that
    // depends on all of them. The customer keeps the default tier, so no tier piece is expected.
    void lookUpGathersTheFactsFromTheStore()
    {
        TenantConfig tenant = db().tenantConfig();
        tenant.base_currency = "UGX";
        QVERIFY(db().saveTenantConfig(tenant));
        QVERIFY(db().setSecret("loyalty_value_per_point", "0.5"));
        Customer njeri = customer("c-njeri", "Mama Njeri", "0712345678", 120);
        njeri.credit_limit = 5000;
        // The debt shown adds two sources: this opening debt of 400 and the unpaid invoice of
        // 850.25 below, together 1,250.25.
        njeri.opening_debt = 400;
        save(njeri);
        FinancialDocument invoice;
        invoice.id = "inv-1";
        invoice.tenant_id = db().currentTenantId();
        invoice.doc_type = "invoice";
        invoice.doc_number = "INV-1";
        invoice.status = "unpaid";
        invoice.currency = "UGX";
        invoice.grand_total = 850.25;
        invoice.created_at = "2026-12-10T08:00:00.000Z";
        // The invoice has no phone or name, so this id in the metadata is its only tie to the
        // customer.
        invoice.metadata = R"({"customer_id":"c-njeri"})";
        QVERIFY(db().saveDocument(invoice, false));
        QVERIFY(db().topUpCustomerWallet("", "c-njeri", 300, "Cash", "", nullptr));
        enrol("c-njeri", "Mama Njeri", "Gold Gym", "monthly"); // through 2027-01-16, without a fee
        const CustomerMatchPanel::Match m = CustomerMatchPanel::lookUp(&t->whole(), " +254 712 345 678 ", "");
        QVERIFY(m.matched);
        QCOMPARE(m.summary,
                 QString::fromUtf8("\u2605 Mama Njeri") + kDot + "120 Loyalty Pts (= UGX 60)" + kDot
                     + "Wallet: UGX 300.00" + kDot + "Pass: Gold Gym (31d left)" + kDot
                     + "Deni Owed: UGX 1,250.25 / Limit: UGX 5,000");
        QVERIFY(m.redeemOffered);
        QCOMPARE(m.redeemText, QStringLiteral("Redeem 120 pts"));
        // No store open: nothing matches.
        t->store().close();
        QVERIFY(!CustomerMatchPanel::lookUp(&t->whole(), "0712345678", "").matched);
        QVERIFY(!CustomerMatchPanel::lookUp(nullptr, "0712345678", "").matched);
    }

    // The pass shown is the customer's own active one; a pack whose last visit was checked in shows none.
    void lookUpShowsOnlyAnActivePass()
    {
        save(customer("c-amina", "Amina", "0722000111", 0));
        save(customer("c-other", "Baraka", "0733000111", 0));
        // Another customer's pass is in the store on purpose: it must not turn up in Amina's
        // summary.
        enrol("c-other", "Baraka", "Swim Annual", "annual");
        const CustomerMembershipPass pack = enrol("c-amina", "Amina", "Car Wash 10", "10_visit_pack");
        // Checked before the visits, so that the missing pass later is known to come from using
        // the pack up. 182 days from 2026-12-16 is 2027-06-16.
        QVERIFY(CustomerMatchPanel::lookUp(&t->whole(), "0722000111", "").summary.contains("Pass: Car Wash 10 (182d left)"));
        QString error;
        for (int visit = 0; visit < 10; ++visit)
            QVERIFY2(db().checkInMembershipVisit("", pack.id, &error), qPrintable(error));
        const CustomerMatchPanel::Match m = CustomerMatchPanel::lookUp(&t->whole(), "0722000111", "");
        // An unmatched result has an empty summary and would pass the next check for the wrong
        // reason, so the match is checked first.
        QVERIFY(m.matched);
        QVERIFY2(!m.summary.contains("Pass:"), qPrintable(m.summary));
    }

    void panelShownAndHidden_data()
    {
        QTest::addColumn<bool>("matched");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<bool>("boxShown");
        QTest::newRow("no match") << false << 0 << false << false;
        QTest::newRow("no points") << true << 0 << true << false;
        QTest::newRow("120 points") << true << 120 << true << true;
    }
    void panelShownAndHidden()
    {
        QFETCH(bool, matched);
        QFETCH(int, points);
        QFETCH(bool, panelShown);
        QFETCH(bool, boxShown);
        QWidget page;
        auto* panel = new QFrame(&page);
        auto* label = new QLabel("old", panel);
        auto* box = new QCheckBox("Redeem Points", panel);
        box->setProperty("zs_orig_text", "Redeem Points");
        // Ticked before the spy is attached, so this change is not counted among the signals.
        box->setChecked(true);
        // isVisible() is false for any child of a hidden window, so without showing the page the
        // two visibility checks could never find true.
        page.show();
        QSignalSpy toggled(box, &QCheckBox::toggled);
        save(customer("c1", "Mama Njeri", "0712345678", points));
        // The unmatched row types six digits, too few to match, although the customer is saved in
        // that row as well.
        const CustomerMatchPanel::Match m = CustomerMatchPanel::lookUp(&t->whole(), matched ? "0712345678" : "071234", "");
        CustomerMatchPanel::show(m, panel, label, box);
        QCOMPARE(panel->isVisible(), panelShown);
        QCOMPARE(box->isVisible(), boxShown);
        QCOMPARE(box->isChecked(), boxShown); // a hidden box is unchecked, a shown one keeps its tick
        // Unticking the hidden box must not emit toggled(), so code listening to it does not take
        // the change for a click by the cashier.
        QCOMPARE(toggled.count(), 0);
        if (matched)
            QCOMPARE(label->text(), m.summary);
        QCOMPARE(box->text(), boxShown ? QStringLiteral("Redeem 120 pts") : QStringLiteral("Redeem Points"));
        // The property has to follow the visible text, whether show() changed the text or left it
        // as it was.
        QCOMPARE(box->property("zs_orig_text").toString(), box->text());
        // Null widgets are passed over.
        CustomerMatchPanel::show(m, nullptr, nullptr, nullptr);
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerMatch)
#include "tst_customermatch.moc"

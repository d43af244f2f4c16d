// Guard posts: a post enrolled with nothing posted (a site, a positive guard count and a rate
// required; the counts stored as given and read never below 0), and a month's invoice of its
// deployment and add-on, billed only while the post is "active".
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace zuvenika;
using namespace zuvenika::test;

// Posts are enrolled first and billed afterwards, and the tests look at both ends: what the face
// returns and the raw stored list. The two differ on purpose for negative guard counts. The
// billing run reads the stored posts, makes an invoice for each one that qualifies and writes the
// month and invoice number back to the post.
class TstGuardPosts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // A post that can be enrolled whenever day and night hold at least one guard between them;
    // 28,000 per guard and no add-on unless given.
    SecurityGuardPostContract post(int day, int night, double rate = 28000, double addon = 0)
    {
        SecurityGuardPostContract p;
        p.client_site_name = QStringLiteral("Riverside Mall Gate B");
        p.day_guards_assigned = day, p.night_guards_assigned = night;
        p.monthly_rate_per_guard = rate, p.dog_or_patrol_addon_monthly = addon;
        return p;
    }
    // Parses the stored list afresh on each call, without the corrections the face applies on
    // reading. The newest post comes first.
    QJsonArray stored() { return QJsonDocument::fromJson(db().getSecret("security_guard_post_contracts_t1").toUtf8()).array(); }

private slots:
    // The clock stands in March 2025, which is where the 2025-03 of a run without a month comes
    // from.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void enrolment_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("night");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("two and two") << "Gate B" << 2 << 2 << 28000.0 << true;
        // The -1 counts as 0 and the two night guards carry the post, so it is accepted.
        QTest::newRow("a negative day count beside two at night") << "Gate B" << -1 << 2 << 28000.0 << true;
        QTest::newRow("a blank site") << "   " << 2 << 2 << 28000.0 << false;
        QTest::newRow("no guards") << "Gate B" << 0 << 0 << 28000.0 << false;
        // Both counts become 0, which leaves no guard to deploy.
        QTest::newRow("negative counts only") << "Gate B" << -2 << -1 << 28000.0 << false;
        // With the next row this fixes the limit for the rate: 0.005 is still refused, 0.006 is
        // enough.
        QTest::newRow("a rate of 0.005") << "Gate B" << 2 << 2 << 0.005 << false;
        QTest::newRow("a rate of 0.006") << "Gate B" << 2 << 2 << 0.006 << true;
    }
    void enrolment()
    {
        QFETCH(QString, site);
        QFETCH(int, day);
        QFETCH(int, night);
        QFETCH(double, rate);
        QFETCH(bool, accepted);
        SecurityGuardPostContract p = post(day, night, rate);
        p.client_site_name = site;
        QString error;
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).enrollSecurityGuardPostContract("", p, &error), accepted);
        if (!accepted) {
            QCOMPARE(error, QStringLiteral("Enter client site name, deployed guard count, and monthly rate per guard."));
            // Not even an empty list may be written for a refused post.
            QVERIFY(db().getSecret("security_guard_post_contracts_t1").isEmpty());
            QCOMPARE(eventsOf(db(), "security_post_enrolled"), 0);
            return;
        }
        QCOMPARE(p.post_contract_number, QStringLiteral("SEC-PST-0001"));
        QCOMPARE(p.status, QStringLiteral("active"));
        // Each count is raised to 0 before adding: -1 by day and 2 by night are reported as 2
        // guards, not 1.
        const int guards = std::max(day, 0) + std::max(night, 0);
        QCOMPARE(summariesOf(db(), "security_post_enrolled"),
                 QStringList{QStringLiteral("Enrolled SEC-PST-0001 (%1 · %2 guards)").arg(site).arg(guards)});
        // The counts are stored as given and read never below 0.
        QCOMPARE(stored().at(0).toObject().value("day_guards_assigned").toInt(), day);
        // In the row with -1 the raw list above holds -1 and the face gives 0, so callers can add
        // the counts without checking them.
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).getSecurityGuardPostContracts("").front().day_guards_assigned,
                 std::max(day, 0));
        // Enrolment charges nothing; the first invoice comes with a billing run.
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    void aMonthsInvoice_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("night");
        QTest::addColumn<double>("addon");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("total");
        // 3 × 28,000 = 84,000, and the add-on of 5,000 on a line of its own makes 89,000.
        QTest::newRow("0 day and 3 night guards with an add-on") << 0 << 3 << 5000.0 << 2 << 89000.0;
        // 4 × 28,000 = 112,000. An add-on of 0 gets no line.
        QTest::newRow("two and two, no add-on") << 2 << 2 << 0.0 << 1 << 112000.0;
        // 2 × 28,000 = 56,000: a negative add-on is left out and does not work as a discount.
        QTest::newRow("a negative add-on") << 1 << 1 << -5000.0 << 1 << 56000.0;
    }
    void aMonthsInvoice()
    {
        QFETCH(int, day);
        QFETCH(int, night);
        QFETCH(double, addon);
        QFETCH(int, lines);
        QFETCH(double, total);
        SecurityGuardPostContract p = post(day, night, 28000, addon);
        QVERIFY(faceOf<WarehouseVault>(t->whole()).enrollSecurityGuardPostContract("", p, nullptr));
        int n = 0;
        double sum = 0;
        QVERIFY(faceOf<WarehouseVault>(t->whole()).billSecurityGuardPostsMonth("", "", &n, &sum)); // this month
        // The run reports how many invoices it made and their sum, which for one post equals that
        // invoice's total.
        QCOMPARE(n, 1);
        QCOMPARE(sum, total);
        const FinancialDocument invoice = db().getDocuments("t1", "invoice").front();
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Riverside Mall Gate B"));
        QCOMPARE(invoice.grand_total, total);
        // The notes keep day and night apart, while the deployment line below charges them
        // together as one quantity.
        QCOMPARE(invoice.notes, QStringLiteral("Manned Security Guarding 2025-03 — SEC-PST-0001 (%1 Day + %2 Night Guards)")
                                    .arg(day)
                                    .arg(night));
        QCOMPARE(invoice.line_items.size(), lines);
        // The deployment always comes first, and the add-on follows when there is one.
        const DocumentLineItem deployment = invoice.line_items[0];
        QCOMPARE(deployment.name, QStringLiteral("Riverside Mall Gate B — Day/Night Manned Security Deployment (2025-03)"));
        QCOMPARE(deployment.unit, QStringLiteral("guards"));
        QCOMPARE(deployment.quantity, double(day + night));
        QCOMPARE(deployment.unit_price, 28000.0);
        if (lines == 2) {
            QCOMPARE(invoice.line_items[1].name,
                     QStringLiteral("Riverside Mall Gate B — K9 Handler & Mobile Alarm Patrol Add-on (2025-03)"));
            QCOMPARE(invoice.line_items[1].unit, QStringLiteral("mo"));
            // Compares the product, so the test holds however the amount is split between quantity
            // and price.
            QCOMPARE(invoice.line_items[1].quantity * invoice.line_items[1].unit_price, addon);
        }
        // Read again from the store, because the run updates the stored post and not the object p.
        const SecurityGuardPostContract billed = faceOf<WarehouseVault>(t->whole()).getSecurityGuardPostContracts("").front();
        QCOMPARE(billed.last_billed_year_month, QStringLiteral("2025-03"));
        QCOMPARE(billed.last_invoice_doc_number, invoice.doc_number);
        QCOMPARE(summariesOf(db(), "security_posts_billed"), QStringList{"Generated 1 Security Post invoice(s) for 2025-03"});
    }

    // Only a post "active" exactly is billed; one stored without guards bills its add-on on a
    // deployment line of no guards.
    void whatTheRunBills()
    {
        // Three posts with one day guard each; only the third has an add-on.
        SecurityGuardPostContract a = post(1, 0), b = post(1, 0), c = post(1, 0, 28000, 5000);
        a.client_site_name = QStringLiteral("Site A"), b.client_site_name = QStringLiteral("Site B");
        c.client_site_name = QStringLiteral("Site C");
        QVERIFY(faceOf<WarehouseVault>(t->whole()).enrollSecurityGuardPostContract("", a, nullptr));
        QVERIFY(faceOf<WarehouseVault>(t->whole()).enrollSecurityGuardPostContract("", b, nullptr));
        QVERIFY(faceOf<WarehouseVault>(t->whole()).enrollSecurityGuardPostContract("", c, nullptr));
        // The states needed here cannot come from enrolment, which sets the status to "active" and
        // refuses a post without guards, so the stored list is edited directly.
        QJsonArray list = stored();
        // The newest is at the front, so index 2 is Site A, enrolled first, and index 0 is Site C.
        // toObject() returns copies, which is why both are put back into the list below.
        QJsonObject first = list.at(2).toObject(), third = list.at(0).toObject();
        // Differs from "active" by its capital letter alone, and that is enough to keep Site A out
        // of the run.
        first.insert("status", "Active");
        third.insert("day_guards_assigned", 0);
        list.replace(2, first), list.replace(0, third);
        QVERIFY(db().setSecret("security_guard_post_contracts_t1", QString::fromUtf8(QJsonDocument(list).toJson())));
        int n = 0;
        double sum = 0;
        QVERIFY(faceOf<WarehouseVault>(t->whole()).billSecurityGuardPostsMonth("", "2025-03", &n, &sum));
        QCOMPARE(n, 2);
        // Site B brings 1 × 28,000. Site C brings 0 × 28,000 plus its add-on of 5,000, so the run
        // totals 33,000.
        QCOMPARE(sum, 28000.0 + 5000.0);
        QStringList customers;
        for (const FinancialDocument& d : db().getDocuments("t1", "invoice"))
            customers << d.customer_name;
        // Sorted so that the check does not depend on the order in which the documents are
        // returned.
        customers.sort();
        QCOMPARE(customers, (QStringList{"Site B", "Site C"}));
        const std::vector<SecurityGuardPostContract> posts =
            faceOf<WarehouseVault>(t->whole()).getSecurityGuardPostContracts("");
        // Site A again: a post passed over must not be stamped with the month, or it would look
        // billed.
        QVERIFY(posts[2].last_billed_year_month.isEmpty());
    }
};

// Supplies main() without a GUI application, so the tests run where there is no display.
ZUVENIKA_TEST_GUILESS_MAIN(TstGuardPosts)
#include "tst_guardposts.moc"

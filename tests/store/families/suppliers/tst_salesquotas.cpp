// Monthly sales quotas: the bounds kept on saving, the trimmed key, a second setting replacing the
// first, reading without a quota, a stored value of the wrong shape left byte for byte, and the
// leaderboard's bonus on the sales above the target, with each member's figures those of the
// one-member commission.
#include "../finance/FinanceChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/suppliers/StaffQuotaLeaderboardEntry.h"
#include "store/staff/StaffMember.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Covers monthly targets for staff and the commission and bonus figures drawn from them. Quotas
// sit in one JSON secret per tenant, keyed "month:staff id", while sales come from documents that
// name a salesperson by id or by name. The leaderboard joins both with the staff records, so the
// cases save members, quotas and documents first and compute afterwards. The last case holds the
// reading for many members against the reading for one.
class TstSalesQuotas : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Saves a member of t1. A failed QVERIFY here leaves only this helper, so the calling test
    // runs on with the member missing.
    void saveStaff(const QString& id, const QString& name, double rate, const QString& currency = "KES")
    {
        StaffMember m;
        m.id = id;
        m.tenant_id = "t1";
        m.name = name;
        m.commission_rate = rate;
        m.salary_currency = currency;
        QVERIFY(db().upsertStaffMember(m, false));
    }
    // The pointer leads into the caller's vector, so the vector must outlive it, and a temporary
    // may only be used within the same expression. An id without a row gives null.
    const StaffQuotaLeaderboardEntry* rowOf(const std::vector<StaffQuotaLeaderboardEntry>& rows, const QString& id)
    {
        for (const StaffQuotaLeaderboardEntry& r : rows)
            if (r.staff_id == id)
                return &r;
        return nullptr;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void bounds_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<double>("keptTarget");
        QTest::addColumn<double>("keptBonus");
        QTest::newRow("as given") << 200000.0 << 5.0 << 200000.0 << 5.0;
        // The bonus is held between 0 and 50 and the target at 0 or more. Each row breaks at most
        // one bound, so the other value must come back unchanged.
        QTest::newRow("80 % is 50") << 1000.0 << 80.0 << 1000.0 << 50.0;
        QTest::newRow("-5 % is 0") << 1000.0 << -5.0 << 1000.0 << 0.0;
        QTest::newRow("target -100 is 0") << -100.0 << 5.0 << 0.0 << 5.0;
    }
    void bounds()
    {
        QFETCH(double, target);
        QFETCH(double, bonus);
        db().setStaffMonthlyQuota("", "s1", "2025-03", target, bonus);
        // No kept bonus can be negative, so -1 left in place would show that the getter never
        // wrote it.
        double pct = -1;
        // This call also fills pct, so it must come before the check of the bonus.
        QTEST(db().getStaffMonthlyQuota("", "s1", "2025-03", &pct), "keptTarget");
        QTEST(pct, "keptBonus");
    }

    void keys()
    {
        // Month and id are trimmed before the key is built, so this call and the next share
        // "2025-03:s1" and the later values win.
        QVERIFY(db().setStaffMonthlyQuota("", " s1 ", " 2025-03 ", 1000, 5));
        QVERIFY(db().setStaffMonthlyQuota("", "s1", "2025-03", 2000, 7));
        // The whole text is compared, so a leftover entry under an untrimmed key would fail here
        // too.
        QCOMPARE(db().getSecret("staff_sales_quotas_t1"),
                 QStringLiteral(R"({"2025-03:s1":{"accelerator_bonus_pct":7,"target_revenue":2000}})"));
        double pct = -1;
        QCOMPARE(db().getStaffMonthlyQuota("", "s1", "  2025-03", &pct), 2000.0);
        QCOMPARE(pct, 7.0);
        // A month without a quota reads as 0 and also resets pct, which still holds 7 from the
        // call above. Otherwise a caller reusing the variable would carry one month's bonus into
        // the next.
        QCOMPARE(db().getStaffMonthlyQuota("", "s1", "2025-04", &pct), 0.0);
        QCOMPARE(pct, 0.0);
        // An id or month that is blank after trimming is refused, and the stored text stays the
        // same.
        QVERIFY(!db().setStaffMonthlyQuota("", "  ", "2025-03", 1, 1));
        QVERIFY(!db().setStaffMonthlyQuota("", "s2", " ", 1, 1));
        QCOMPARE(db().getSecret("staff_sales_quotas_t1"),
                 QStringLiteral(R"({"2025-03:s1":{"accelerator_bonus_pct":7,"target_revenue":2000}})"));
    }

    void wrongShapeIsKept_data()
    {
        QTest::addColumn<QString>("stored");
        // This row parses but has an array where an object is expected; the next breaks off inside
        // the object and does not parse at all.
        QTest::newRow("an array") << R"([{"2025-03:s1":{"target_revenue":5}}])";
        QTest::newRow("not JSON") << "{\"2025-03:s1\":";
    }
    void wrongShapeIsKept()
    {
        QFETCH(QString, stored);
        QVERIFY(db().setSecret("staff_sales_quotas_t1", stored));
        int signals_ = 0;
        // Connected after the damaged value is planted, so only signals from the refused save
        // would be counted.
        connect(&db(), &VaultCore::dataChanged, this, [&] { ++signals_; });
        QVERIFY(!db().setStaffMonthlyQuota("", "s1", "2025-03", 1000, 5));
        QCOMPARE(db().getSecret("staff_sales_quotas_t1"), stored);
        // A damaged value reads as no quota, the same 0 as a missing one; familyValueUnreadable
        // below is what tells the two apart.
        QCOMPARE(db().getStaffMonthlyQuota("", "s1", "2025-03"), 0.0);
        QCOMPARE(signals_, 0);
        QVERIFY(db().familyValueUnreadable("staff_sales_quotas_", "t1"));
    }

    void leaderboard_data()
    {
        QTest::addColumn<double>("sales");
        QTest::addColumn<double>("bonusPct");
        QTest::addColumn<double>("bonus");
        // (300000 - 200000) × 5 % = 5000: only the part above the target earns the bonus.
        QTest::newRow("300,000 over 200,000 at 5 %") << 300000.0 << 5.0 << 5000.0;
        QTest::newRow("180,000 under the target") << 180000.0 << 5.0 << 0.0;
        QTest::newRow("over the target, no accelerator") << 300000.0 << 0.0 << 0.0;
    }
    void leaderboard()
    {
        QFETCH(double, sales);
        QFETCH(double, bonusPct);
        saveStaff("s1", "Achieng", 2);
        // The empty currency is there to test the fallback to the tenant's KES.
        saveStaff("s2", "Baraka", 10, "");
        saveStaff("s3", "Chebet", 1, "UGX");
        db().setStaffMonthlyQuota("", "s1", "2025-03", 200000, bonusPct);
        saveDoc(db(), "R-1", "receipt", "paid", sales, "2025-03-05T10:00:00.000Z", {{"salesperson_id", "s1"}});
        // Credited by name alone, with case ignored: "baraka" finds Baraka, and 250000 × 10 %
        // gives the base commission of 25000.
        saveDoc(db(), "R-2", "receipt", "paid", 250000, "2025-03-06T10:00:00.000Z", {{"salesperson_name", "baraka"}});
        // Dated the first of April, so it must stay out of March. If it leaked in, the sales of s1
        // would be 999999 too high.
        saveDoc(db(), "R-3", "receipt", "paid", 999999, "2025-04-01T10:00:00.000Z", {{"salesperson_id", "s1"}});
        const std::vector<StaffQuotaLeaderboardEntry> rows = db().computeStaffQuotaLeaderboard("", "2025-03");
        QCOMPARE(rows.size(), std::size_t(3));
        const StaffQuotaLeaderboardEntry* a = rowOf(rows, "s1");
        QVERIFY(a);
        QCOMPARE(a->staff_name, QStringLiteral("Achieng"));
        QCOMPARE(a->month, QStringLiteral("2025-03"));
        QCOMPARE(a->target, 200000.0);
        QCOMPARE(a->accelerator_bonus_pct, bonusPct);
        QCOMPARE(a->actual_sales, sales);
        QCOMPARE(a->commission_rate, 2.0);
        // The base commission is paid on all sales, not only those above the target: 300000 × 2 %
        // = 6000, with the bonus kept in its own field.
        QCOMPARE(a->base_commission, sales * 0.02);
        QTEST(a->accelerator_bonus, "bonus");
        // Without a quota: ranked by sales like the others, in the tenant's currency when it has none.
        const StaffQuotaLeaderboardEntry* b = rowOf(rows, "s2");
        QCOMPARE(b->target, 0.0);
        QCOMPARE(b->accelerator_bonus, 0.0);
        QCOMPARE(b->base_commission, 25000.0);
        QCOMPARE(b->currency, QStringLiteral("KES"));
        QCOMPARE(rowOf(rows, "s3")->currency, QStringLiteral("UGX"));
        // At 300000 s1 leads the 250000 of s2, and at 180000 it falls behind. s3 has no sales and
        // comes last either way.
        QCOMPARE(rows.front().staff_id, sales > 250000 ? QStringLiteral("s1") : QStringLiteral("s2"));
        QCOMPARE(rows.back().staff_id, QStringLiteral("s3"));
    }

    // The many-member reading gives each member what the one-member commission gives, a sale naming
    // a member by id and by name counted once.
    void sameFiguresAsOneMember()
    {
        saveStaff("s1", "Achieng", 2);
        saveStaff("s2", "Baraka", 10);
        saveStaff("s3", "Baraka", 5); // a namesake shares the sales named by name
        saveDoc(db(), "R-1", "receipt", "paid", 1000, "2025-03-05T10:00:00.000Z",
                {{"salesperson_id", "s1"}, {"salesperson_name", "ACHIENG"}});
        // The leading space keeps this sale from matching either Baraka, so its 300 must appear in
        // no total.
        saveDoc(db(), "R-2", "invoice", "paid", 300, "2025-03-06T10:00:00.000Z", {{"salesperson_name", " Baraka"}});
        saveDoc(db(), "R-3", "invoice", "paid", 700, "2025-03-06T10:00:00.000Z", {{"salesperson_name", "baraka"}});
        // Unpaid, so its 50 must not reach s2 although the id matches.
        saveDoc(db(), "R-4", "invoice", "unpaid", 50, "2025-03-06T10:00:00.000Z", {{"salesperson_id", "s2"}});
        saveDoc(db(), "R-5", "receipt", "paid", 20, "2025-03-07T10:00:00.000Z", {{"salesperson_id", "s2"}});
        const QList<StaffMember> members = db().getStaffMembers("t1");
        std::vector<int> counts;
        std::vector<double> sales;
        // The returned vector, counts and sales all run parallel to members: entry i belongs to
        // members[i].
        const std::vector<double> many = db().computeStaffCommissionsEarned("", members, "2025-03", &counts, &sales);
        QCOMPARE(many.size(), std::size_t(3));
        for (qsizetype i = 0; i < members.size(); ++i) {
            // Starting both at -1 shows that the call for one member writes them even for zero
            // sales.
            int count = -1;
            double total = -1;
            QCOMPARE(many[std::size_t(i)],
                     db().computeStaffCommissionEarned("", members[i], "2025-03", &count, &total));
            QCOMPARE(counts[std::size_t(i)], count);
            QCOMPARE(sales[std::size_t(i)], total);
        }
        // R-1 names s1 by id and by name. Adding it once per match would give 2000 and a count of
        // 2.
        QCOMPARE(sales[0], 1000.0);
        QCOMPARE(counts[0], 1);
        // Each namesake gets the 700 of R-3, and s2 also the 20 of R-5, so the sum is 1420.
        // Summing the two makes the order of the namesakes irrelevant.
        QCOMPARE(sales[1] + sales[2], 720.0 + 700.0); // " Baraka" names no one: names are not trimmed on the sale
        QVERIFY(db().computeStaffQuotaLeaderboard("", "2025-03").size() == 3);
        // A tenant without staff gets an empty board, not the members of the open tenant.
        QVERIFY(db().computeStaffQuotaLeaderboard("other-tenant", "2025-03").empty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSalesQuotas)
#include "tst_salesquotas.moc"

// The three contract families billed by month (guard posts, franchise royalties, fibre
// subscribers) as one table: a month is billed once (never again for the same month, however it is
// written, nor for an earlier one), a month that is no month bills nothing and answers false, and a
// record whose invoice fails stays unbilled while the others are billed, in one commit with one
// audit event and one signal.
#include "../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One family's run: a record enrolled whose month is billed `amount`, and the run itself.
struct MonthlyFamily
{
    const char* name;
    const char* key;
    const char* auditType;
    std::function<bool(VaultDatabase&, const QString& name, double amount)> enrol;
    std::function<bool(VaultDatabase&, const QString& month, int*, double*)> run;
};

const MonthlyFamily kFamilies[] = {
    {"guard posts", "security_guard_post_contracts_t1", "security_posts_billed",
     [](VaultDatabase& db, const QString& name, double amount) {
         SecurityGuardPostContract p;
         p.client_site_name = name;
         p.day_guards_assigned = 1, p.night_guards_assigned = 0, p.monthly_rate_per_guard = amount;
         return faceOf<WarehouseVault>(db).enrollSecurityGuardPostContract("", p, nullptr);
     },
     [](VaultDatabase& db, const QString& month, int* n, double* sum) {
         return faceOf<WarehouseVault>(db).billSecurityGuardPostsMonth("", month, n, sum);
     }},
    {"franchise royalties", "franchise_royalty_contracts_t1", "franchise_royalties_billed",
     [](VaultDatabase& db, const QString& name, double amount) {
         FranchiseRoyaltyContract c;
         c.franchisee_branch_name = name;
         c.reported_monthly_gross_sales = amount * 10, c.royalty_percent = 10, c.marketing_levy_percent = 0;
         return faceOf<ServicesVault>(db).enrollOrUpdateFranchiseRoyaltyContract("", c, nullptr);
     },
     [](VaultDatabase& db, const QString& month, int* n, double* sum) {
         return faceOf<ServicesVault>(db).billFranchiseRoyaltiesMonth("", month, n, sum);
     }},
    {"fibre subscribers", "isp_fiber_subscribers_t1", "isp_subscribers_updated",
     [](VaultDatabase& db, const QString& name, double amount) {
         IspFiberSubscriberAccount s;
         s.subscriber_name = name;
         s.monthly_plan_tariff = amount, s.cpe_router_deposit_held = 0;
         return faceOf<ServicesVault>(db).enrollIspFiberSubscriber("", s, "M-Pesa", nullptr, nullptr);
     },
     [](VaultDatabase& db, const QString& month, int* n, double* sum) {
         return faceOf<ServicesVault>(db).billIspSubscribersOrToggleSuspension("", month, QString(), false, n, sum);
     }},
};

} // namespace

class TstContractMonthRuns : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->whole(); }
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    qsizetype invoices() { return db().getDocuments("t1", "invoice").size(); }
    static void familyRows()
    {
        QTest::addColumn<int>("family");
        for (int i = 0; i < int(std::size(kFamilies)); ++i)
            QTest::newRow(kFamilies[i].name) << i;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // After 2025-03 has been billed: the month again, however written, or an earlier one bills
    // nothing and writes nothing; a later one bills every record again.
    void aMonthIsBilledOnce_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("count");
        for (int i = 0; i < int(std::size(kFamilies)); ++i) {
            const QString name = QString::fromLatin1(kFamilies[i].name);
            QTest::newRow(qPrintable(name + ", the same month")) << i << "2025-03" << true << 0;
            QTest::newRow(qPrintable(name + ", the same month in blanks")) << i << " 2025-03 " << true << 0;
            QTest::newRow(qPrintable(name + ", an earlier month")) << i << "2025-02" << true << 0;
            QTest::newRow(qPrintable(name + ", without its leading zero")) << i << "2025-3" << false << 0;
            QTest::newRow(qPrintable(name + ", no month at all")) << i << "March" << false << 0;
            QTest::newRow(qPrintable(name + ", the next month")) << i << "2025-04" << true << 2;
        }
    }
    void aMonthIsBilledOnce()
    {
        QFETCH(int, family);
        QFETCH(QString, second);
        QFETCH(bool, answer);
        QFETCH(int, count);
        const MonthlyFamily& f = kFamilies[family];
        QVERIFY(f.enrol(db(), "Client A", 10000));
        QVERIFY(f.enrol(db(), "Client B", 2500));
        int n = 0;
        double sum = 0;
        QVERIFY(f.run(db(), " 2025-03 ", &n, &sum));
        QCOMPARE(n, 2);
        QCOMPARE(sum, 12500.0);
        const QString before = raw(QString::fromLatin1(f.key));
        const qsizetype events = db().getSecurityAuditLog("t1", 1000).size();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        n = -1, sum = -1;
        QCOMPARE(f.run(db(), second, &n, &sum), answer);
        QCOMPARE(n, count);
        QCOMPARE(sum, count ? 12500.0 : 0.0);
        QCOMPARE(invoices(), 2 + count);
        QCOMPARE(changed.count(), count ? 1 : 0);
        QCOMPARE(db().getSecurityAuditLog("t1", 1000).size(), events + (count ? 1 : 0));
        if (!count)
            QCOMPARE(raw(QString::fromLatin1(f.key)), before);
    }

    // A record whose invoice fails is left unbilled, the others are billed in the same commit with
    // one audit event and one signal, and a later run for the month bills it.
    void aFailedInvoiceLeavesItsRecordUnbilled_data() { familyRows(); }
    void aFailedInvoiceLeavesItsRecordUnbilled()
    {
        QFETCH(int, family);
        const MonthlyFamily& f = kFamilies[family];
        QVERIFY(f.enrol(db(), "Client A", 10000));
        QVERIFY(f.enrol(db(), "Client B", 99999));
        QVERIFY(f.enrol(db(), "Client C", 12000));
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE INSERT ON documents WHEN NEW.grand_total = 99999 "
                                            "BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        const int events = eventsOf(db(), QString::fromLatin1(f.auditType));
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        int n = 0;
        double sum = 0;
        QVERIFY(f.run(db(), "2025-03", &n, &sum));
        QCOMPARE(n, 2);
        QCOMPARE(sum, 22000.0);
        QCOMPARE(invoices(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(eventsOf(db(), QString::fromLatin1(f.auditType)), events + 1);
        const QJsonArray stored = QJsonDocument::fromJson(db().getSecret(QString::fromLatin1(f.key)).toUtf8()).array();
        QCOMPARE(stored.size(), 3);
        QCOMPARE(stored.at(0).toObject().value("last_billed_year_month").toString(), QStringLiteral("2025-03"));
        QCOMPARE(stored.at(1).toObject().value("last_billed_year_month").toString(), QString());
        QCOMPARE(stored.at(1).toObject().value("last_invoice_doc_number").toString(), QString());
        QCOMPARE(stored.at(2).toObject().value("last_billed_year_month").toString(), QStringLiteral("2025-03"));
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        QVERIFY(f.run(db(), "2025-03", &n, &sum));
        QCOMPARE(n, 1);
        QCOMPARE(sum, 99999.0);
    }

    // Every invoice of a run is owed, and so listed among the unpaid ones; nothing charges tax.
    void theRunsInvoicesAreUnpaid_data() { familyRows(); }
    void theRunsInvoicesAreUnpaid()
    {
        QFETCH(int, family);
        const MonthlyFamily& f = kFamilies[family];
        QVERIFY(f.enrol(db(), "Client A", 10000));
        QVERIFY(f.run(db(), "2025-03", nullptr, nullptr));
        const QList<FinancialDocument> unpaid = db().getDocuments("t1", "invoice");
        QCOMPARE(unpaid.size(), 1);
        QCOMPARE(unpaid.front().status, QStringLiteral("unpaid"));
        QCOMPARE(unpaid.front().tax_total, 0.0);
        for (const DocumentLineItem& line : unpaid.front().line_items)
            QCOMPARE(line.tax_rate, 0.0);
    }

    // A list that cannot be read is never written over: the run bills nothing and answers false.
    void anUnreadableListIsRefused_data() { familyRows(); }
    void anUnreadableListIsRefused()
    {
        QFETCH(int, family);
        const MonthlyFamily& f = kFamilies[family];
        QVERIFY(db().setSecret(QString::fromLatin1(f.key), QStringLiteral("{bad")));
        const QString before = raw(QString::fromLatin1(f.key));
        int n = -1;
        double sum = -1;
        QVERIFY(!f.run(db(), "2025-03", &n, &sum));
        QCOMPARE(n, 0);
        QCOMPARE(sum, 0.0);
        QCOMPARE(raw(QString::fromLatin1(f.key)), before);
        QCOMPARE(invoices(), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstContractMonthRuns)
#include "tst_contractmonthruns.moc"

// Fibre subscribers: activation with a receipt of the first month and the router deposit; the
// register's toggle (an id and no month) suspends or restores a subscriber and bills nothing; a
// run bills every "active_online" subscriber once for the month, with one audit event.
#include "../../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/ServicesVault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

// Runs fibre subscriptions through the real store: enrolment, monthly billing, suspension and the
// reading of stored accounts. init() opens a fresh store for each test and each data row, and
// cleanup() drops it, so numbers such as ISP-FBR-0001 start over and no row sees another's
// records. The tests enrol through enrolled() or directly, call
// billIspSubscribersOrToggleSuspension(), then compare its outputs with the documents, audit
// summaries, balances and change signals. That one call does both jobs: an id selects the toggle,
// a month the billing run.
class TstFibreSubscribers : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid between init() and cleanup() only, as the fixture owns the store.
    VaultCore& db() { return t->store(); }
    // Reads the stored value straight from the table, past the store's own readers, so that a test
    // can tell whether the row was written at all.
    QString raw()
    {
        return RawSqlite(t->dbPath(), true)
            .scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {QStringLiteral("isp_fiber_subscribers_t1")})
            .toString();
    }
    // The enrolment call fills in the account it is given, so the returned copy carries the id the
    // store knows. A refusal is not reported here: a default account comes back, and the caller
    // notices it by its later counts.
    IspFiberSubscriberAccount enrolled(const QString& name, double tariff, double deposit = 3000)
    {
        IspFiberSubscriberAccount s;
        s.subscriber_name = name;
        s.monthly_plan_tariff = tariff, s.cpe_router_deposit_held = deposit;
        return faceOf<ServicesVault>(t->whole()).enrollIspFiberSubscriber("", s, "", nullptr, nullptr)
            ? s
            : IspFiberSubscriberAccount();
    }
    // Reads the register again instead of trusting the caller's copy, which a toggle does not
    // update. An unknown id gives an empty text, which matches no status.
    QString statusOf(const QString& id)
    {
        for (const IspFiberSubscriberAccount& s : faceOf<ServicesVault>(t->whole()).getIspFiberSubscribers(""))
            if (s.id == id)
                return s.status;
        return {};
    }

private slots:
    void init()
    {
        // A fixed clock, in March 2025, keeps the dates the store writes the same on each run.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void activation_data()
    {
        QTest::addColumn<double>("tariff");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("total");
        // The router's deposit is owed to the subscriber until the router comes back: only the
        // month is revenue.
        QTest::addColumn<QString>("books");
        // The books must balance: 7500 received on 1020 equals the deposit of 3000 on 2400 plus
        // the month's 4500 on 4100.
        QTest::newRow("the month and the router deposit") << 4500.0 << "HW-GPON-88412" << 3000.0 << 2 << 7500.0
                                                          << "1020=7500.00 2400=3000.00 4100=4500.00";
        QTest::newRow("no deposit") << 4500.0 << "HW-GPON-88412" << 0.0 << 1 << 4500.0 << "1020=4500.00 4100=4500.00";
        // 0.01 is above zero and still refused, so a tariff that is merely positive is not enough.
        QTest::newRow("a tariff of 0.01") << 0.01 << "HW-GPON-88412" << 0.0 << 0 << 0.0 << "";
        // The serial is required even with a full tariff and deposit; two spaces do not count as
        // one.
        QTest::newRow("a blank serial") << 4500.0 << "  " << 3000.0 << 0 << 0.0 << "";
    }
    void activation()
    {
        QFETCH(double, tariff);
        QFETCH(QString, serial);
        QFETCH(double, deposit);
        QFETCH(int, lines);
        QFETCH(double, total);
        QFETCH(QString, books);
        IspFiberSubscriberAccount s;
        s.subscriber_name = QStringLiteral("Amina Otieno");
        s.ont_router_serial = serial, s.monthly_plan_tariff = tariff, s.cpe_router_deposit_held = deposit;
        FinancialDocument receipt;
        QString error;
        // The row's line count doubles as the expected answer: 0 lines means the enrolment must be
        // refused.
        QCOMPARE(faceOf<ServicesVault>(t->whole()).enrollIspFiberSubscriber("", s, "", &receipt, &error), lines > 0);
        // A refusal must leave neither a subscriber nor a document. The return is needed, since
        // the checks below read receipt lines that do not exist in this case.
        if (!lines) {
            QCOMPARE(error, QStringLiteral("Enter subscriber name, ONT/router CPE serial #, and monthly bandwidth plan tariff."));
            QVERIFY(faceOf<ServicesVault>(t->whole()).getIspFiberSubscribers("").empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            return;
        }
        QCOMPARE(s.status, QStringLiteral("active_online"));
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.grand_total, total);
        QCOMPARE(receipt.notes, QStringLiteral("FTTH Activation ISP-FBR-0001 (Home Fiber 40 Mbps Unlimited · ONT HW-GPON-88412)"));
        QCOMPARE(receipt.line_items.size(), lines);
        QCOMPARE(receipt.line_items[0].name, QStringLiteral("ISP-FBR-0001 — Home Fiber 40 Mbps Unlimited (Initial Month)"));
        // Without a deposit the receipt has a single line, and index 1 would be out of range.
        if (lines == 2)
            QCOMPARE(receipt.line_items[1].name, QStringLiteral("ISP-FBR-0001 — ONT / Wi-Fi 6 Router CPE Deposit (HW-GPON-88412)"));
        // The call writes the receipt's number back into the account, which ties the subscriber to
        // the document.
        QCOMPARE(s.initial_deposit_receipt_doc, receipt.doc_number);
        // The first month paid on activation is not recorded as a billed month, so a run for the
        // month of enrolment still bills the subscriber.
        QVERIFY(s.last_billed_year_month.isEmpty());
        QCOMPARE(summariesOf(db(), "isp_subscriber_enrolled"),
                 QStringList{"Enrolled ISP-FBR-0001 (Amina Otieno · ONT HW-GPON-88412)"});
        QCOMPARE(nonZeroBalances(db(), QStringLiteral("t1")), books);
    }

    void twoSubscribersAreBilledOnceEach()
    {
        enrolled("Amina Otieno", 4500);
        enrolled("Brian Kip", 2500);
        int n = 0;
        double sum = 0;
        QVERIFY(faceOf<ServicesVault>(t->whole()).billIspSubscribersOrToggleSuspension("", "2025-03", "", false, &n, &sum));
        // Both were enrolled in March 2025 and are billed for 2025-03 as well: 4500 + 2500 = 7000.
        QCOMPARE(n, 2);
        QCOMPARE(sum, 7000.0);
        QCOMPARE(summariesOf(db(), "isp_subscribers_updated"), QStringList{"Updated ISP FTTH ledger (billed=2)"});
        const FinancialDocument invoice = db().getDocuments("t1", "invoice").front();
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        // The text stops before the last digit of the number, so either subscriber's invoice may
        // come first.
        QVERIFY(invoice.notes.startsWith(QStringLiteral("FTTH Monthly Bandwidth Cycle 2025-03 — ISP-FBR-000")));
        QCOMPARE(invoice.line_items.size(), 1);
        QVERIFY(invoice.line_items[0].name.endsWith(QStringLiteral(" — Home Fiber 40 Mbps Unlimited (2025-03)")));
    }

    // The register's toggle passes no month: it changes the status and bills nothing, even in a
    // month the subscriber has not been billed for; the next run bills it once restored.
    void aSuspendedSubscriberIsBilledOnceRestored()
    {
        const IspFiberSubscriberAccount a = enrolled("Amina Otieno", 4500);
        enrolled("Brian Kip", 2500);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // -1 is a value the call cannot mean, so the 0 found afterwards shows that the call set
        // it.
        int n = -1;
        double sum = -1;
        QVERIFY(faceOf<ServicesVault>(t->whole()).billIspSubscribersOrToggleSuspension("", "", a.id, true, &n, &sum));
        QCOMPARE(n, 0);
        QCOMPARE(sum, 0.0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(statusOf(a.id), QStringLiteral("suspended_nonpayment"));
        QVERIFY(db().getDocuments("t1", "invoice").isEmpty());
        // Suspending again still writes and audits.
        QVERIFY(faceOf<ServicesVault>(t->whole()).billIspSubscribersOrToggleSuspension("", "", a.id, true, nullptr, nullptr));
        QCOMPARE(summariesOf(db(), "isp_subscribers_updated"),
                 (QStringList{"Updated ISP FTTH ledger (billed=0)", "Updated ISP FTTH ledger (billed=0)"}));
        // Brian alone is active: one invoice of 2500, and Amina is not marked as billed for March.
        QVERIFY(faceOf<ServicesVault>(t->whole()).billIspSubscribersOrToggleSuspension("", "2025-03", "", false, &n, &sum));
        QCOMPARE(n, 1);
        QCOMPARE(sum, 2500.0);
        QVERIFY(faceOf<ServicesVault>(t->whole()).billIspSubscribersOrToggleSuspension("", "", a.id, false, &n, &sum));
        QCOMPARE(n, 0);
        QCOMPARE(statusOf(a.id), QStringLiteral("active_online"));
        // The same month again: Brian was billed by the first run and is passed over, while Amina,
        // now restored, is billed her 4500. This makes two invoices over both runs.
        QVERIFY(faceOf<ServicesVault>(t->whole()).billIspSubscribersOrToggleSuspension("", "2025-03", "", false, &n, &sum));
        QCOMPARE(n, 1);
        QCOMPARE(sum, 4500.0);
        QCOMPARE(db().getDocuments("t1", "invoice").size(), 2);
    }

    // Calls that change nothing write nothing: an unknown id (refused with the family's text, not
    // answered as a toggle done), no id and no month, and a month that is no month, which refuses
    // the toggle of the same call too.
    void callsThatChangeNothing_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("an unknown id") << "" << "no-such-subscriber" << false << "FTTH subscriber not found.";
        QTest::newRow("the id in another case") << "" << "UPPER" << false << "FTTH subscriber not found.";
        QTest::newRow("an unknown id with a month") << "2025-03" << "no-such-subscriber" << false
                                                    << "FTTH subscriber not found.";
        QTest::newRow("no id and no month") << "" << "" << true << "";
        QTest::newRow("blanks for both") << "  " << "  " << true << "";
        // The month needs two digits, 2025-03. The id is a real one here, so a status left
        // unchanged shows that the month is checked before the toggle is applied.
        QTest::newRow("a toggle with 2025-3") << "2025-3" << "known" << false << "";
    }
    void callsThatChangeNothing()
    {
        QFETCH(QString, month);
        QFETCH(QString, id);
        QFETCH(bool, answer);
        QFETCH(QString, error);
        const IspFiberSubscriberAccount a = enrolled("Amina Otieno", 4500);
        // "known" and "UPPER" stand for an id that exists only once the subscriber is enrolled.
        // The upper-case row relies on the id holding at least one lower-case letter, as the two
        // would otherwise be equal.
        const QString given = id == "known" ? a.id : id == "UPPER" ? a.id.toUpper() : id;
        // The stored text, the event count and the signal spy are all taken after the enrolment,
        // so that its own writes do not count as changes.
        const QString before = raw();
        const qsizetype events = db().getSecurityAuditLog("t1", 1000).size();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        int n = -1;
        double sum = -1;
        QString said;
        QCOMPARE(
            faceOf<ServicesVault>(t->whole()).billIspSubscribersOrToggleSuspension("", month, given, true, &n, &sum, &said),
            answer);
        QCOMPARE(said, error);
        // Both outputs are set to 0 on refusals too, so a caller never reads a leftover figure.
        QCOMPARE(n, 0);
        QCOMPARE(sum, 0.0);
        QCOMPARE(raw(), before);
        QCOMPARE(statusOf(a.id), QStringLiteral("active_online"));
        QCOMPARE(db().getSecurityAuditLog("t1", 1000).size(), events);
        QCOMPARE(changed.count(), 0);
    }

    // A new account starts with a deposit of 3000, but a stored one that lacks the field reads as
    // 0. Using the default there would show money owed to a subscriber who never paid it.
    void aStoredSubscriberWithoutADepositHeldNone()
    {
        IspFiberSubscriberAccount s;
        QCOMPARE(s.cpe_router_deposit_held, 3000.0);
        QJsonObject stored = ispFiberSubscriberAccountToJson(s);
        stored.remove("cpe_router_deposit_held");
        QCOMPARE(ispFiberSubscriberAccountFromJson(stored).cpe_router_deposit_held, 0.0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFibreSubscribers)
#include "tst_fibresubscribers.moc"

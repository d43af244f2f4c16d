// Gym and co-working passes: sold with a receipt of the fee and the locker deposit; frozen,
// unfrozen, extended and checked at the turnstile. What a call changed is stored with its audit
// event and one signal whichever way the gate decides, and a call that changes nothing writes
// nothing.
#include "../../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/GymCoworkAccessPass.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

class TstGymPasses : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    const QDate today{2025, 3, 10};
    QString raw()
    {
        return RawSqlite(t->dbPath(), true)
            .scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {QStringLiteral("gym_cowork_access_passes_t1")})
            .toString();
    }
    // A pass sold, then stored with the status and expiry given.
    QString storedPass(const QString& status, const QString& expiry)
    {
        GymCoworkAccessPass p;
        p.member_name = QStringLiteral("Wanjiru Kamau");
        if (!faceOf<HospitalityVault>(t->whole()).enrollGymCoworkAccessPass("", p, "M-Pesa", nullptr, nullptr))
            return {};
        QJsonObject o = gymCoworkAccessPassToJson(faceOf<HospitalityVault>(t->whole()).getGymCoworkAccessPasses("").front());
        o.insert("status", status);
        o.insert("expiry_date", expiry);
        db().setSecret("gym_cowork_access_passes_t1", QString::fromUtf8(QJsonDocument(QJsonArray{o}).toJson()));
        return p.id;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void sale_data()
    {
        QTest::addColumn<double>("fee");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("locker");
        QTest::addColumn<QString>("lockerLine"); // empty: none
        QTest::addColumn<bool>("accepted");
        // The locker key's deposit is owed to the member until the key comes back: only the fee is
        // revenue (empty: not looked at).
        QTest::addColumn<QString>("books");
        QTest::newRow("a fee of 0.005") << 0.005 << 1000.0 << "" << "" << false << "";
        QTest::newRow("a fee of 0.006") << 0.006 << 0.0 << "" << "" << true << "1020=0.01 4100=0.01";
        QTest::newRow("no locker number with 1,000") << 6500.0 << 1000.0 << "" << "Locker #L-01 Key & Security Deposit"
                                                     << true << "1020=7500.00 2400=1000.00 4100=6500.00";
        QTest::newRow("locker A-7") << 6500.0 << 1000.0 << "A-7" << "Locker A-7 Key & Security Deposit" << true
                                    << "1020=7500.00 2400=1000.00 4100=6500.00";
        QTest::newRow("a deposit of 0.005") << 6500.0 << 0.005 << "" << "" << true << "";
    }
    void sale()
    {
        QFETCH(double, fee);
        QFETCH(double, deposit);
        QFETCH(QString, locker);
        QFETCH(QString, lockerLine);
        QFETCH(bool, accepted);
        QFETCH(QString, books);
        GymCoworkAccessPass p;
        p.member_name = QStringLiteral("Wanjiru Kamau");
        p.membership_fee = fee, p.locker_deposit_held = deposit, p.locker_number = locker;
        FinancialDocument receipt;
        QString error;
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).enrollGymCoworkAccessPass("", p, "", &receipt, &error), accepted);
        if (!accepted) {
            QCOMPARE(error, QStringLiteral("Enter member name and membership pass fee."));
            QVERIFY(faceOf<HospitalityVault>(t->whole()).getGymCoworkAccessPasses("").empty());
            return;
        }
        QCOMPARE(p.expiry_date, QStringLiteral("2025-04-09"));
        QCOMPARE(p.status, QStringLiteral("active"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.notes, QStringLiteral("Gym / Co-Work Pass GYM-ACC-0001 (Monthly Unlimited Gym + Co-Work · Valid thru 2025-04-09)"));
        QCOMPARE(receipt.line_items[0].name, QStringLiteral("GYM-ACC-0001 — Monthly Unlimited Gym + Co-Work"));
        QCOMPARE(receipt.line_items.size(), lockerLine.isEmpty() ? 1 : 2);
        if (!lockerLine.isEmpty())
            QCOMPARE(receipt.line_items[1].name, lockerLine);
        QCOMPARE(receipt.grand_total, fee + deposit);
        QCOMPARE(p.receipt_doc_number, receipt.doc_number);
        QCOMPARE(summariesOf(db(), "gym_pass_enrolled"), QStringList{"Enrolled GYM-ACC-0001 (Wanjiru Kamau · Exp 2025-04-09)"});
        if (!books.isEmpty())
            QCOMPARE(nonZeroBalances(db(), db().currentTenantId()), books);
    }

    void aFailedReceiptKeepsNoPass()
    {
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE INSERT ON documents "
                                            "BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        GymCoworkAccessPass p;
        p.member_name = QStringLiteral("Wanjiru Kamau");
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).enrollGymCoworkAccessPass("", p, "M-Pesa", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue Gym/Co-Work access pass receipt."));
        QVERIFY(db().getSecret("gym_cowork_access_passes_t1").isEmpty());
        QCOMPARE(eventsOf(db(), "gym_pass_enrolled"), 0);
    }

    // The action, then the expiry as of the check date, then the turnstile on the pass as it stands.
    void turnstile_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("keepActive");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("statusAfter");
        QTest::addColumn<QString>("expiryAfter");
        QTest::addColumn<QString>("refusal");
        const QString expired = QStringLiteral("Turnstile Gate Blocked: Access pass GYM-ACC-0001 expired on %1.");
        const QString frozen = QStringLiteral("Turnstile Gate Blocked: Membership pass GYM-ACC-0001 is currently frozen.");
        QTest::newRow("an expiry on the check date passes")
            << "active" << "2025-03-10" << 0 << false << true << "active" << "2025-03-10" << "";
        QTest::newRow("an expiry the day before fails and expires the pass")
            << "active" << "2025-03-09" << 0 << false << false << "expired" << "2025-03-09" << expired.arg("2025-03-09");
        QTest::newRow("an expiry with a time is its date")
            << "active" << "2025-03-10T00:00:00" << 0 << false << true << "active" << "2025-03-10T00:00:00" << "";
        QTest::newRow("a freeze of an expired pass counts from its old expiry")
            << "expired" << "2025-03-01" << 7 << false << false << "frozen" << "2025-03-08" << frozen;
        QTest::newRow("a freeze of an unreadable expiry counts from today")
            << "active" << "31/12/2025" << 7 << false << false << "frozen" << "2025-03-17" << frozen;
        QTest::newRow("an unfreeze with an unreadable expiry is blocked, quoting it")
            << "frozen" << "31/12/2025" << 0 << true << false << "active" << "31/12/2025" << expired.arg("31/12/2025");
        QTest::newRow("an unfreeze of an active pass changes nothing")
            << "active" << "2025-04-01" << 0 << true << true << "active" << "2025-04-01" << "";
        QTest::newRow("an extension still short of the check date expires it again")
            << "expired" << "2025-02-01" << 7 << true << false << "expired" << "2025-02-08" << expired.arg("2025-02-08");
        QTest::newRow("an extension past the check date")
            << "expired" << "2025-03-05" << 30 << true << true << "active" << "2025-04-04" << "";
    }
    void turnstile()
    {
        QFETCH(QString, status);
        QFETCH(QString, expiry);
        QFETCH(int, days);
        QFETCH(bool, keepActive);
        QFETCH(bool, passes);
        QFETCH(QString, statusAfter);
        QFETCH(QString, expiryAfter);
        QFETCH(QString, refusal);
        const QString id = storedPass(status, expiry);
        QVERIFY(!id.isEmpty());
        const bool changes = statusAfter != status || expiryAfter != expiry;
        const QString before = raw();
        const int events = eventsOf(db(), "gym_pass_updated");
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error = QStringLiteral("untouched");
        QCOMPARE(
            faceOf<HospitalityVault>(t->whole()).freezeExtendOrCheckGymTurnstile("", id, days, keepActive, today, &error),
            passes);
        QCOMPARE(error, passes ? QStringLiteral("untouched") : refusal);
        const GymCoworkAccessPass after = faceOf<HospitalityVault>(t->whole()).getGymCoworkAccessPasses("").front();
        QCOMPARE(after.status, statusAfter);
        QCOMPARE(after.expiry_date, expiryAfter);
        QCOMPARE(changed.count(), changes ? 1 : 0);
        QCOMPARE(eventsOf(db(), "gym_pass_updated"), events + (changes ? 1 : 0));
        if (!changes)
            QCOMPARE(raw(), before);
        else
            QVERIFY(summariesOf(db(), "gym_pass_updated")
                        .contains("Updated GYM-ACC-0001 -> status=" + statusAfter + " exp=" + expiryAfter));
    }

    void anUnknownPassChangesNothing()
    {
        storedPass("active", "2025-03-01");
        const QString before = raw();
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).freezeExtendOrCheckGymTurnstile("", "no-such-pass", 7, false, today,
                                                                                &error));
        QCOMPARE(error, QStringLiteral("Access pass not found."));
        QCOMPARE(raw(), before);
    }

    void aStoredPassWithoutItsDepositHeldNone()
    {
        QCOMPARE(GymCoworkAccessPass().locker_deposit_held, 1000.0);
        QJsonObject stored = gymCoworkAccessPassToJson(GymCoworkAccessPass());
        stored.remove("locker_deposit_held");
        QCOMPARE(gymCoworkAccessPassFromJson(stored).locker_deposit_held, 0.0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGymPasses)
#include "tst_gympasses.moc"

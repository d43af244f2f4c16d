// Staff members: encrypted personal fields, the save rules, and the credential forms.
#include "TestRegistry.h"
#include "store/engine/CryptoVault.h"
#include "LegacyCredential.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "core/Clock.h"
#include "store/staff/StaffMember.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The id is left empty so that a test either sets its own or lets the save make one, as
// defaultsOfANewMember() expects.
StaffMember member(const QString& name)
{
    StaffMember m;
    m.tenant_id = "t1";
    m.name = name;
    return m;
}

} // namespace

// Qt Test calls init() and cleanup() around each test slot, and around each data row too, so a
// test finds only the members it saved itself.
class TstStaff : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Anything but exactly one row comes back as a default StaffMember, so a lost or doubled row
    // makes the caller's compare fail. A check that a field is empty would pass on that default as
    // well, so pair it with a check on a field that must be filled.
    StaffMember only(const QString& tenant = "t1")
    {
        const QList<StaffMember> all = t->store().getStaffMembers(tenant);
        return all.size() == 1 ? all[0] : StaffMember();
    }

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup()
    {
        t.reset();
        // A test that pins the clock leaves it pinned, also when a failed check ends it early.
        // Clearing it here keeps the fixed date out of the tests that follow.
        Clock::clearFixedNow();
    }

    void personalFieldsEncrypted()
    {
        StaffMember m = member("Wanjiru Kamau");
        m.phone = "+254 711 998877";
        m.email = "wanjiru.private@example.co.ke";
        m.national_id = "NID-55667788";
        m.emergency_contact = "Mother Njeri 0722123987";
        m.basic_salary = 45678.5;
        QVERIFY(t->store().upsertStaffMember(m, false));
        const StaffMember back = only();
        QCOMPARE(back.phone, m.phone);
        QCOMPARE(back.email, m.email);
        QCOMPARE(back.national_id, m.national_id);
        QCOMPARE(back.emergency_contact, m.emergency_contact);
        QCOMPARE(back.basic_salary, 45678.5);
        // The fragments are chosen to be findable: "998877" is the part of the phone number
        // without spaces, and the salary is searched as text with two decimals. The search runs
        // while the store is still open, so files it keeps only while working are covered too.
        for (const QByteArray& secret : {QByteArray("998877"), QByteArray("wanjiru.private"), QByteArray("55667788"),
                                        QByteArray("Njeri"), QByteArray("45678.50")})
            QVERIFY2(!StoreFiles::anyFileContains(t->dataDir(), secret), secret.constData());
        // Reading the columns past the store shows what is really stored, since getStaffMembers()
        // hands the values back in clear.
        RawSqlite raw(t->dbPath(), true);
        for (const char* col : {"phone_enc", "salary_enc", "email_enc", "national_id_enc", "emergency_contact_enc"})
            QVERIFY(raw.scalar(QStringLiteral("SELECT %1 FROM staff_members").arg(col)).toString().startsWith("ENC1:"));
    }

    void defaultsOfANewMember()
    {
        // The serial's "26", the join date and the expiry two years later all follow from this
        // fixed day; with the real clock the expected texts would go stale.
        Clock::setFixedNow(QDateTime(QDate(2026, 5, 10), QTime(8, 0), Qt::UTC));
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        QSignalSpy perms(&t->store(), &VaultCore::permissionsChanged);
        QVERIFY(t->store().upsertStaffMember(member("Otieno"), false));
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed[0][0].toString(), QStringLiteral("Team member saved"));
        QCOMPARE(perms.count(), 1);
        const StaffMember m = only();
        // 36 characters is the length of a UUID written with hyphens and without braces.
        QCOMPARE(m.id.size(), 36);
        QVERIFY(m.card_serial.startsWith("ZSN-26-"));
        QCOMPARE(m.card_version, 1);
        QCOMPARE(m.join_date, QStringLiteral("2026-05-10"));
        QCOMPARE(m.card_expiry_date, QStringLiteral("2028-05-10"));
        QCOMPARE(m.status, QStringLiteral("active"));
        QCOMPARE(m.salary_currency, QStringLiteral("KES"));
        QCOMPARE(m.basic_salary, 0.0);
        QVERIFY(m.login_pin_hash.isEmpty());
        RawSqlite raw(t->dbPath(), true);
        // A salary of 0 is stored encrypted as well, so the column does not give away which
        // members have no salary entered.
        QVERIFY(raw.scalar("SELECT salary_enc FROM staff_members").toString().startsWith("ENC1:"));
    }

    void saveRules()
    {
        VaultCore& db = t->store();
        StaffMember m = member("Achieng");
        m.id = "s1";
        m.role_name = "Cashier";
        m.phone = "0711000111";
        m.email = "achieng@example.com";
        // Both numbers are out of range on purpose: the save raises version 0 to 1 and a
        // commission of -5 to 0 instead of refusing the member. The position is left empty and
        // takes over the role name "Cashier".
        m.card_version = 0;
        m.commission_rate = -5;
        QVERIFY(db.upsertStaffMember(m, false));
        StaffMember back = only();
        QCOMPARE(back.position, QStringLiteral("Cashier"));
        QCOMPARE(back.card_version, 1);
        QCOMPARE(back.commission_rate, 0.0);

        // An empty e-mail or role never clears the stored one; an empty phone does.
        back.email.clear();
        back.role_name.clear();
        back.phone.clear();
        back.join_date.clear();
        QVERIFY(db.upsertStaffMember(back, false));
        back = only();
        QCOMPARE(back.email, QStringLiteral("achieng@example.com"));
        QCOMPARE(back.role_name, QStringLiteral("Cashier"));
        QVERIFY(back.phone.isEmpty());

        // A position with no role name reads as the role name.
        {
            // These values go in by SQL because a save would correct them first. The block closes
            // this second connection before the store reads again, and the statement needs no
            // WHERE because the table holds one member.
            RawSqlite raw(t->dbPath());
            QVERIFY(raw.exec("UPDATE staff_members SET role_name='', position='Driver', card_version=-3"));
        }
        back = only();
        QCOMPARE(back.role_name, QStringLiteral("Driver"));
        // The lower limit of 1 is applied on reading too, so a stored -3 reads as 1.
        QCOMPARE(back.card_version, 1);

        // A member id of another tenant is never overwritten.
        StaffMember intruder = back;
        // The id stays "s1" and only the tenant differs, so a save that matched on the id alone
        // would rename the member of t1.
        intruder.tenant_id = "t2";
        intruder.name = "Someone Else";
        QVERIFY(!db.upsertStaffMember(intruder, false));
        QCOMPARE(only().name, QStringLiteral("Achieng"));

        // Created after the saves above, the spy counts the deletion alone. Deleting an unknown id
        // succeeds and still announces one change, so a caller cannot tell from the result whether
        // a member was there.
        QSignalSpy data(&db, &VaultCore::dataChanged);
        QVERIFY(db.deleteStaffMember("t1", "unknown"));
        QCOMPARE(data.count(), 1);
        QVERIFY(db.deleteStaffMember("t1", "s1"));
        QVERIFY(db.getStaffMembers("t1").isEmpty());
    }

    void typedPinIsHashedAndNeverStoredOrSynced()
    {
        VaultCore& db = t->store();
        const QString pin = "Kx7-40219-Q";
        StaffMember m = member("Baraka");
        m.id = "s2";
        // The spaces around the PIN must be gone before it is hashed, or the check with the bare
        // PIN below would fail.
        m.login_password = "  " + pin + " ";
        QVERIFY(db.upsertStaffMember(m, true));
        const StaffMember back = only();
        QVERIFY(back.login_password.isEmpty());
        QVERIFY(VaultCore::staffCredentialIsCurrent(back.login_pin_hash));
        QVERIFY(VaultCore::verifyStaffCredential(pin, back.login_pin_hash));
        // The last letter differs in case only: a PIN is compared with its case, unlike the hex
        // parts of a stored credential in hashing().
        QVERIFY(!VaultCore::verifyStaffCredential("Kx7-40219-q", back.login_pin_hash));

        const auto outbox = db.getOutboxEntries("t1", true);
        QCOMPARE(outbox.size(), 1);
        QCOMPARE(outbox[0].entity_type, QStringLiteral("staff_member"));
        const QJsonObject payload = QJsonDocument::fromJson(outbox[0].payload.toUtf8()).object();
        QVERIFY(!payload.contains("login_password"));
        // The hash does travel with the sync entry; the typed text does not.
        QCOMPARE(payload.value("login_pin_hash").toString(), back.login_pin_hash);
        for (const char* absent : {"national_id", "emergency_contact", "photo_base64", "commission_rate"})
            QVERIFY(!payload.contains(absent));
        // The exact count makes a newly synced field fail here even when its name is not in the
        // list above. Whoever adds one has to decide that it may leave the device and then raise
        // the number.
        QCOMPARE(payload.size(), 19);
        QVERIFY(!outbox[0].payload.contains(pin));

        // A member that has a credential keeps it whatever text comes with the save.
        StaffMember again = back;
        // The stored hash wins over the typed text, so changing a PIN takes more than filling
        // login_password on a member that already has one.
        again.login_password = "99887766";
        QVERIFY(db.upsertStaffMember(again, true));
        QCOMPARE(only().login_pin_hash, back.login_pin_hash);
        for (const SyncOutboxEntry& e : db.getOutboxEntries("t1", false))
            QVERIFY(!e.payload.contains("99887766") && !e.payload.contains(pin));

        // The store is closed before the search, so whatever it writes while closing is searched
        // as well.
        db.close();
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), pin.toUtf8()));
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "99887766"));
    }

    void credentialForms_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        const QString legacy = legacyS1Credential("2580", "3f2a9c1e-4b7d-11");
        QTest::newRow("legacy s1") << legacy << " 2580 " << true;
        // The first 20 characters are "s1$", the 16 characters given above and the "$" after them.
        // Upper-casing only the rest leaves the salt as it was, since a changed salt would give
        // another digest.
        QTest::newRow("legacy s1, digest in upper case") << legacy.left(20) + legacy.mid(20).toUpper() << "2580" << true;
        QTest::newRow("legacy s1, wrong pin") << legacy << "2581" << false;
        QTest::newRow("legacy s1, two parts") << "s1$abc" << "2580" << false;
        QTest::newRow("legacy s1, four parts") << legacy + "$x" << "2580" << false;
        // Text in neither hashed form is compared directly after trimming both sides. The whole
        // text has to match, so "43210" does not pass for "4321".
        QTest::newRow("plain value") << "  4321 " << "4321" << true;
        QTest::newRow("plain value, other text") << "4321" << "43210" << false;
        // A value with the prefix of the current form but unreadable parts is refused; it does not
        // fall back to the plain comparison.
        QTest::newRow("current form, damaged") << "pbkdf2_sha256$210000$zz$00" << "4321" << false;
        // Salt and digest have the right lengths here, so the count is the only thing wrong. It
        // has to be refused before hashing starts, or one sign-in would keep the processor busy
        // for minutes.
        QTest::newRow("current form, absurd count") << "pbkdf2_sha256$999999999$" + QString(32, 'a') + "$"
                + QString(64, 'b') << "4321" << false;
        QTest::newRow("blank typed") << "4321" << "   " << false;
        QTest::newRow("blank stored") << "" << "4321" << false;
    }
    void credentialForms()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QCOMPARE(VaultCore::verifyStaffCredential(typed, stored), matches);
    }

    void hashing()
    {
        // As the program hashes, with the full count (this process otherwise uses a light one).
        CryptoVault::setStretchingForTests(CryptoVault::kPbkdf2Iterations);
        // The count holds for the whole process. The guard puts the light one back even when a
        // failed check returns early, so later tests do not slow down.
        const auto lightAgain = qScopeGuard([] { useThrowawayStretching(); });
        QVERIFY(VaultCore::hashStaffCredential("   ").isEmpty());
        const QString a = VaultCore::hashStaffCredential("1234");
        const QString b = VaultCore::hashStaffCredential(" 1234 ");
        QVERIFY(a != b); // salted
        const QStringList parts = a.split('$');
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0], QStringLiteral("pbkdf2_sha256"));
        QCOMPARE(parts[1].toInt(), CryptoVault::kPbkdf2Iterations);
        // The check above follows the constant wherever it goes; this one sets a floor, so
        // lowering the constant below 100000 fails.
        QVERIFY(parts[1].toInt() >= 100000);
        QCOMPARE(parts[2].size(), 32); // 16 random bytes
        QVERIFY(VaultCore::verifyStaffCredential("1234", b));
        // toUpper() changes the prefix as well, so it is put back. What remains different is the
        // case of the hex salt and digest, which must not matter.
        QVERIFY(VaultCore::verifyStaffCredential("1234", a.toUpper().replace("PBKDF2_SHA256", "pbkdf2_sha256")));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStaff)
#include "tst_staff.moc"

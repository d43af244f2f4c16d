// Attendance and the register's shift: who a check-in records, the open shift and today's check-in,
// a check-in that cannot be stored leaving no trace, a check-out that closes only the session's own
// shift, the record writer keeping a shift's identity, and the opening float.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "core/RoleDefinition.h"
#include "store/engine/CryptoVault.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"
#include "store/outbox/SyncOutboxEntry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The tests run against a store whose clock is fixed at 09:00 UTC on 16 December 2026, so "today"
// and each stamp are known. A check-in writes an attendance row, the remembered shift's id, the
// day's date, the opening float and an outbox entry; the tests follow these through lookup and
// check-out, and make single writes fail to see that all are undone together. Shifts planted
// directly stand for other people, other days and other tenants, and the lookup has to choose
// among them by remembered id, name and date.
const QString kStaffTenant = QStringLiteral("t1");
const QString kActiveKey = QStringLiteral("active_shift_attendance_id");
// The tenant is part of this key and the next one, spelt out as t1. A change of kStaffTenant has
// to be made here as well; the active shift's key has no such suffix.
const QString kDateKey = QStringLiteral("last_shift_checkin_date_t1");
const QString kFloatKey = QStringLiteral("register_opening_float_t1");

// Builds a shift of the test tenant. Without a check-out it is open. The member id comes from the
// shift's id, so "s1" belongs to "m-s1", which a later test relies on.
AttendanceRecord shift(const QString& id, const QString& name, const QString& checkIn, const QString& checkOut = {})
{
    AttendanceRecord r;
    r.id = id;
    r.tenant_id = kStaffTenant;
    r.staff_member_id = "m-" + id;
    r.staff_name = name;
    r.check_in = checkIn;
    r.check_out = checkOut;
    return r;
}

} // namespace

class TstAttendance : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    VaultCore& db() { return t->store(); }
    void signIn(const QString& profileName, const QString& profileId = "owner-1")
    {
        UserProfile p;
        p.id = profileId;
        p.tenant_id = kStaffTenant;
        p.name = profileName;
        QVERIFY(db().saveUserProfile(p));
    }
    // Reads through the public list, so it sees what the store saved. An unknown id gives a blank
    // record and not a failure.
    AttendanceRecord stored(const QString& id)
    {
        for (const AttendanceRecord& r : db().getAttendances(kStaffTenant))
            if (r.id == id)
                return r;
        return {};
    }
    // Makes the writes the condition names fail ("BEFORE INSERT ON attendances").
    void failOn(const QString& when)
    {
        // The trigger is part of the database file, so it also stops the store's own connection.
        // ABORT undoes only the failing statement; taking back the writes made before it in the
        // same transaction is left to the store. The trigger's name is fixed, so a second call on
        // the same store would fail.
        RawSqlite raw(t->dbPath());
        QVERIFY2(raw.exec("CREATE TRIGGER fault " + when + " BEGIN SELECT RAISE(ABORT, 'fault'); END;"),
                 qPrintable(raw.lastError()));
    }

private slots:
    void init()
    {
        // 12:00 in Nairobi, where the tests run.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs(kStaffTenant));
    }
    void cleanup()
    {
        t.reset();
    }

    void checkInRecordsWhoAndTheFloat_data()
    {
        QTest::addColumn<QString>("memberId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("profileName");
        QTest::addColumn<double>("openingFloat");
        QTest::addColumn<QString>("wantName");
        QTest::addColumn<QString>("wantMember");
        QTest::addColumn<QString>("wantFloat");
        // The blank name gives way to the profile's "Cashier One", and that finds the staff member
        // stored as "CASHIER ONE", hence staff-7.
        QTest::newRow("profile name, staff match by any case")
            << "" << "  " << "Cashier One" << 1500.0 << "Cashier One" << "staff-7" << "1500.00";
        // With no name from either source there is nobody to match among the staff, so the
        // profile's own id is recorded.
        QTest::newRow("nobody named: store operator, profile id")
            << "" << "" << "" << 0.0 << "Store Operator" << "owner-1" << "0.00";
        // Both texts are trimmed, and a given id is kept without looking for a staff match. The
        // float of -1 means "leave it", so the 250.00 stored beforehand stays.
        QTest::newRow("given id kept, negative float leaves it")
            << " m-42 " << " Peter Kamau " << "Cashier One" << -1.0 << "Peter Kamau" << "m-42" << "250.00";
    }
    void checkInRecordsWhoAndTheFloat()
    {
        QFETCH(QString, memberId);
        QFETCH(QString, name);
        QFETCH(QString, profileName);
        QFETCH(double, openingFloat);
        QFETCH(QString, wantName);
        QFETCH(QString, wantMember);
        QFETCH(QString, wantFloat);
        signIn(profileName);
        StaffMember m;
        m.id = "staff-7";
        m.tenant_id = kStaffTenant;
        m.name = "CASHIER ONE";
        // With false this write is not queued for sync, so the single outbox entry expected below
        // is the check-in's own.
        QVERIFY(db().upsertStaffMember(m, false));
        QVERIFY(db().setSecret(kFloatKey, "250.00"));
        QVERIFY(!db().activeShiftForSession(nullptr));

        // Created after the setup writes, so it counts the check-in alone: one signal for the
        // record, the keys and the float together.
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        // Starts as the opposite of the expected result, so the check passes only if the call
        // really sets it.
        bool ok = false;
        const AttendanceRecord r = db().startShiftCheckIn(memberId, name, openingFloat, &ok);
        QVERIFY(ok);
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.first().first().toString(), QStringLiteral("Attendance logged"));
        QCOMPARE(r.staff_name, wantName);
        QCOMPARE(r.staff_member_id, wantMember);
        QCOMPARE(r.tenant_id, kStaffTenant);
        QCOMPARE(r.check_in, QStringLiteral("2026-12-16T09:00:00.000Z"));
        QVERIFY(r.check_out.isEmpty());
        QCOMPARE(r.status, QStringLiteral("present"));
        QCOMPARE(r.approval_status, QStringLiteral("approved"));
        QCOMPARE(stored(r.id).staff_name, wantName);

        QCOMPARE(db().getSecret(kActiveKey), r.id);
        QCOMPARE(db().getSecret(kDateKey), QStringLiteral("2026-12-16"));
        QCOMPARE(db().getSecret(kFloatKey), wantFloat);
        AttendanceRecord open;
        QVERIFY(db().activeShiftForSession(&open));
        QCOMPARE(open.id, r.id);
        QVERIFY(db().hasCheckedInToday());

        const QList<SyncOutboxEntry> outbox = db().getOutboxEntries(kStaffTenant, true);
        QCOMPARE(outbox.size(), 1);
        QCOMPARE(outbox.first().entity_type, QStringLiteral("attendance"));
        QCOMPARE(outbox.first().operation, QStringLiteral("upsert"));
        QCOMPARE(outbox.first().entity_id, r.id);
        const QJsonObject payload = QJsonDocument::fromJson(outbox.first().payload.toUtf8()).object();
        QCOMPARE(payload.size(), 6);
        // The member must be present with a JSON null: a missing one would read as undefined, for
        // which isNull() is false. In the table an open shift has empty text in the same place.
        QVERIFY(payload.value("check_out").isNull());
        QCOMPARE(payload.value("staff_name").toString(), wantName);
    }

    void failedCheckInReportsAndSetsNothing_data()
    {
        // Each row stops the check-in at a different write, so that rows and keys written before
        // the failure would show if they were not undone.
        QTest::addColumn<QString>("trigger");
        QTest::newRow("record") << "BEFORE INSERT ON attendances";
        QTest::newRow("active key") << "BEFORE INSERT ON secure_kv WHEN NEW.k = 'active_shift_attendance_id'";
        // Fires on an update only, so it needs a float that is already stored when the check-in
        // writes its own.
        QTest::newRow("float") << "BEFORE UPDATE ON secure_kv WHEN NEW.k = 'register_opening_float_t1'";
    }
    void failedCheckInReportsAndSetsNothing()
    {
        QFETCH(QString, trigger);
        signIn("Cashier One");
        // Stored before the trigger exists. It gives the float trigger a row to update and the
        // final check an old amount, 300, to find unchanged.
        QVERIFY(db().setOpeningFloatAmount(300));
        failOn(trigger);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        bool ok = true;
        db().startShiftCheckIn("", "", 1000, &ok);
        QVERIFY(!ok);
        QCOMPARE(changed.count(), 0);
        QVERIFY(db().getAttendances(kStaffTenant).isEmpty());
        QVERIFY(db().getSecret(kActiveKey).isEmpty());
        QVERIFY(db().getSecret(kDateKey).isEmpty());
        QCOMPARE(db().openingFloatAmount(), 300.0);
        QCOMPARE(db().pendingOutboxCount(kStaffTenant), 0);
        QVERIFY(!db().activeShiftForSession(nullptr));
        QVERIFY(!db().hasCheckedInToday());
    }

    void checkOutClosesTheRememberedShiftAndForgetsIt()
    {
        signIn("Cashier One");
        // Peter's shift is open today too, so a check-out that took just any open shift would be
        // noticed.
        QVERIFY(db().upsertAttendance(shift("peter", "Peter", "2026-12-16T05:00:00.000Z"), false));
        bool ok = false;
        const AttendanceRecord mine = db().startShiftCheckIn("", "", -1, &ok);
        QVERIFY(ok);
        // Moves the clock on from 09:00, so the check-out stamp cannot be confused with the
        // check-in's.
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 16), QTime(15, 30), Qt::UTC));

        // The session's remembered shift is its own, so naming Peter's is refused and his stays
        // open.
        QVERIFY(!db().finishShiftCheckOut("peter")); // somebody else's
        QVERIFY(stored("peter").isOpen());
        QVERIFY(db().finishShiftCheckOut(""));
        QCOMPARE(stored(mine.id).check_out, QStringLiteral("2026-12-16T15:30:00.000Z"));
        // The fallback comes back, so the key was removed and not merely set to an empty value.
        QVERIFY(db().getSecret(kActiveKey, "gone") == "gone");

        // Nothing of this session is open any more; Peter's shift stays open.
        QVERIFY(!db().finishShiftCheckOut(""));
        QVERIFY(!db().finishShiftCheckOut(mine.id));
        QVERIFY(stored("peter").isOpen());
        QVERIFY(!db().activeShiftForSession(nullptr));
        QVERIFY(db().hasCheckedInToday()); // the day's check-in stays known
    }

    // The owner opened the register's shift, then a cashier took the till: the cashier cannot
    // close it alone; the owner's screen-lock PIN or a supervisor's own PIN can, and the audit
    // trail names the cashier, the shift's owner and who approved.
    void aStaffOperatorClosesOnlyTheirOwnShift_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("approver"); // named in the audit line; "" when nothing closes
        QTest::newRow("no PIN") << "" << false << "";
        QTest::newRow("the cashier's own PIN") << "4711" << false << "";
        QTest::newRow("another cashier's PIN") << "5522" << false << "";
        QTest::newRow("the owner's screen-lock PIN") << "2580" << true << "Amina Wanjiru";
        QTest::newRow("a supervisor's PIN") << "8080" << true << "Grace Achieng";
    }
    void aStaffOperatorClosesOnlyTheirOwnShift()
    {
        QFETCH(QString, pin);
        QFETCH(bool, closes);
        QFETCH(QString, approver);
        signIn("Amina Wanjiru");
        QVERIFY(db().ensureDefaultRolesAndDepartments(kStaffTenant));
        // The owner's screen-lock PIN is stored as a hash under its own key, apart from the staff
        // members' PINs.
        QVERIFY(db().setSecret("vault_pin_hash", CryptoVault::hashPin("2580")));
        QString supervisorRole;
        // Finds the id of the default role by its slug. Grace alone gets it as role_id; the two
        // cashiers have just a role name, so their PINs approve nothing.
        for (const RoleDefinition& r : db().getRoles(kStaffTenant))
            if (r.slug == "supervisor")
                supervisorRole = r.id;
        const struct { const char* id; const char* name; const char* role; const char* pin; } people[] = {
            {"s-brian", "Brian Otieno", "Cashier", "4711"},
            {"s-kevin", "Kevin Mutua", "Cashier", "5522"},
            {"s-grace", "Grace Achieng", "Store Supervisor", "8080"}};
        for (const auto& p : people) {
            StaffMember m;
            m.id = p.id;
            m.tenant_id = kStaffTenant;
            m.name = p.name;
            m.employee_id = QStringLiteral("EMP-") + p.id;
            m.role_name = p.role;
            if (m.role_name == "Store Supervisor")
                m.role_id = supervisorRole;
            m.login_password = p.pin;
            QVERIFY(db().upsertStaffMember(m, false));
        }
        bool ok = false;
        // Has to come before the operator is switched, so that the shift is opened in the owner's
        // name, taken from the profile.
        const AttendanceRecord owners = db().startShiftCheckIn("", "", 500, &ok);
        QVERIFY(ok);
        db().setActiveOperatorStaffId("s-brian");
        QVERIFY(db().activeShiftForSession(nullptr)); // the cashier's session finds the owner's shift

        QString refusal;
        // The expected result, the shift's state and the refusal text go together: a close returns
        // true with no refusal, and a refused one leaves the shift open and names its owner.
        QCOMPARE(db().finishShiftCheckOut(owners.id, pin, &refusal), closes);
        QCOMPARE(stored(owners.id).isOpen(), !closes);
        QCOMPARE(refusal.isEmpty(), closes);
        if (!closes)
            QVERIFY2(refusal.contains("Amina Wanjiru"), qPrintable(refusal));
        const QList<SecurityAuditEvent> trail = db().getSecurityAuditLog(kStaffTenant, 10);
        QString line;
        for (const SecurityAuditEvent& e : trail)
            if (e.event_type == "shift_closed_for_other")
                line = e.summary;
        // The audit line is written for a close that happened; a refused attempt leaves no event
        // of this type.
        QCOMPARE(line.isEmpty(), !closes);
        if (closes)
            QCOMPARE(line, QStringLiteral("Brian Otieno closed Amina Wanjiru's shift (since %1), approved by %2")
                               .arg(owners.check_in, approver));
    }

    // The cashier's own shift closes without any PIN.
    void aStaffOperatorsOwnShiftClosesWithoutAPin()
    {
        // No staff record and no PIN are stored here, so the shift can close only because the
        // active operator's id equals the one it was opened with.
        signIn("Amina Wanjiru");
        db().setActiveOperatorStaffId("s-brian");
        bool ok = false;
        const AttendanceRecord own = db().startShiftCheckIn("s-brian", "Brian Otieno", 0, &ok);
        QVERIFY(ok);
        QVERIFY(db().finishShiftCheckOut(own.id));
        QVERIFY(!stored(own.id).isOpen());
    }

    void theSessionsShiftWithoutARememberedOne_data()
    {
        QTest::addColumn<QString>("profileName");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("found");  // the session's shift; empty: none
        QTest::addColumn<QString>("closed"); // empty: nothing closes
        // Open: Cashier One's of yesterday, Cashier One's and Peter's (newest) of today, one with
        // an unreadable check-in.
        QTest::newRow("own shift of today") << "cashier one" << "" << "mine" << "mine";
        QTest::newRow("named own shift") << "Cashier One" << "mine" << "mine" << "mine";
        QTest::newRow("named shift of another") << "Cashier One" << "peter" << "mine" << "";
        // "old" has the right name but is from the day before, so it is not the session's shift
        // and cannot be closed by naming it.
        QTest::newRow("named shift of yesterday") << "Cashier One" << "old" << "mine" << "";
        QTest::newRow("stranger has no shift") << "Grace" << "" << "" << "";
        // Without a name to compare, the latest check-in of today is taken: Peter's at 06:00 comes
        // after the 05:00 of "mine".
        QTest::newRow("no profile name: today's newest") << "" << "" << "peter" << "peter";
    }
    void theSessionsShiftWithoutARememberedOne()
    {
        QFETCH(QString, profileName);
        QFETCH(QString, argument);
        QFETCH(QString, found);
        QFETCH(QString, closed);
        signIn(profileName);
        QVERIFY(db().upsertAttendance(shift("old", "Cashier One", "2026-12-15T06:00:00.000Z"), false));
        QVERIFY(db().upsertAttendance(shift("mine", "Cashier One", "2026-12-16T05:00:00.000Z"), false));
        QVERIFY(db().upsertAttendance(shift("peter", "Peter", "2026-12-16T06:00:00.000Z"), false));
        // Open and under the session's name, but with no readable time it cannot be placed in
        // today, so it must neither be found nor closed.
        QVERIFY(db().upsertAttendance(shift("broken", "Cashier One", "not a time"), false));
        // The remembered shift was closed elsewhere.
        QVERIFY(db().upsertAttendance(shift("phone", "Cashier One", "2026-12-16T04:00:00.000Z", "2026-12-16T04:30:00Z"),
                                      false));
        // The key points to a shift that already has a check-out, so the lookup has to go past it
        // to today's open records.
        QVERIFY(db().setSecret(kActiveKey, "phone"));

        AttendanceRecord session;
        QCOMPARE(db().activeShiftForSession(&session), !found.isEmpty());
        // When nothing is found the record stays blank, so its empty id equals the empty
        // expectation.
        QCOMPARE(session.id, found);
        QCOMPARE(db().finishShiftCheckOut(argument), !closed.isEmpty());
        // Only the expected shift may have closed. When "closed" is empty no id equals it, so all
        // four must still be open.
        for (const QString& id : QStringList{"old", "mine", "peter", "broken"})
            QCOMPARE(stored(id).isOpen(), id != closed);
    }

    void aShiftOpenSinceYesterdayIsFoundThroughTheKey()
    {
        signIn("Cashier One");
        // 18:00 UTC is 21:00 in Nairobi on the 15th, so by date this shift belongs to yesterday
        // and only the remembered id can lead to it.
        QVERIFY(db().upsertAttendance(shift("night", "Cashier One", "2026-12-15T18:00:00.000Z"), false));
        QVERIFY(!db().activeShiftForSession(nullptr));
        QVERIFY(!db().hasCheckedInToday());
        QVERIFY(db().setSecret(kActiveKey, "night"));
        AttendanceRecord found;
        QVERIFY(db().activeShiftForSession(&found));
        QCOMPARE(found.id, QStringLiteral("night"));
        // An open remembered shift counts as checked in, although it began the day before and no
        // date key was written.
        QVERIFY(db().hasCheckedInToday());
        QVERIFY(db().finishShiftCheckOut(""));
        QVERIFY(!stored("night").isOpen());
        QVERIFY(db().getSecret(kActiveKey).isEmpty());
    }

    void checkedInTodayFromTheDateOrTheDaysRecords()
    {
        // A date from yesterday must not count, which leaves the day's records to decide.
        QVERIFY(db().setSecret(kDateKey, "2026-12-15"));
        QVERIFY(db().upsertAttendance(
                    shift("done", "Cashier One", "2026-12-16T04:00:00.000Z", "2026-12-16T08:00:00.000Z"), false));
        QVERIFY(!db().hasCheckedInToday()); // no profile name: the closed shift is nobody's
        signIn("CASHIER ONE");
        QVERIFY(db().hasCheckedInToday());
        signIn("Grace");
        QVERIFY(!db().hasCheckedInToday());
        // The date alone is enough, even for Grace, who has no shift of her own: the key belongs
        // to the tenant and not to a person.
        QVERIFY(db().setSecret(kDateKey, "2026-12-16"));
        QVERIFY(db().hasCheckedInToday());
    }

    void writerChangesOnlyTheClosingFieldsOfItsOwnTenant()
    {
        QVERIFY(db().upsertAttendance(shift("s1", "Cashier One", "2026-12-16T05:00:00.000Z"), true));
        // Same id with every other field different. Only the check-out, the status and the
        // approval may get through; name, member and check-in stay as first written.
        AttendanceRecord changed = shift("s1", "Someone Else", "2020-01-01T00:00:00.000Z", "2026-12-16T09:00:00.000Z");
        changed.staff_member_id = "other";
        changed.status = "late";
        changed.approval_status = "pending";
        QVERIFY(db().upsertAttendance(changed, true));
        const AttendanceRecord back = stored("s1");
        QCOMPARE(back.staff_name, QStringLiteral("Cashier One"));
        QCOMPARE(back.staff_member_id, QStringLiteral("m-s1"));
        QCOMPARE(back.check_in, QStringLiteral("2026-12-16T05:00:00.000Z"));
        QCOMPARE(back.check_out, QStringLiteral("2026-12-16T09:00:00.000Z"));
        QCOMPARE(back.status, QStringLiteral("late"));
        QCOMPARE(back.approval_status, QStringLiteral("pending"));
        // The last entry is the one for the update just made, so it has to carry the new
        // check-out.
        const QJsonObject payload =
            QJsonDocument::fromJson(db().getOutboxEntries(kStaffTenant, true).last().payload.toUtf8()).object();
        QCOMPARE(payload.value("check_out").toString(), QStringLiteral("2026-12-16T09:00:00.000Z"));

        // The id "s1" again, but under tenant t2. The write is refused as a whole: t1's row keeps
        // its check-out, t2 gets no row and nothing is queued for it.
        AttendanceRecord intruder = changed;
        intruder.tenant_id = "t2";
        intruder.check_out = "2030-01-01T00:00:00.000Z";
        QVERIFY(!db().upsertAttendance(intruder, true));
        QCOMPARE(stored("s1").check_out, QStringLiteral("2026-12-16T09:00:00.000Z"));
        QVERIFY(db().getAttendances("t2").isEmpty());
        QCOMPARE(db().pendingOutboxCount("t2"), 0);

        // Empty members are stored as empty text, never NULL.
        RawSqlite raw(t->dbPath(), true);
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM attendances WHERE check_out IS NULL").toInt(), 0);
        QVERIFY(db().upsertAttendance(shift("s2", "", "2026-12-16T05:00:00.000Z"), false));
        // typeof() gives "text" for an empty string and "null" for NULL, so two empty members join
        // to "texttext".
        QCOMPARE(raw.scalar("SELECT typeof(check_out) || typeof(staff_name) FROM attendances WHERE id = 's2'").toString(),
                 QStringLiteral("texttext"));
    }

    // A shift log reads the tenant's shifts as the full read does, newest first, with what it shows.
    void theLogReadsTheShiftsAsTheFullReadDoes()
    {
        // The check-ins are stored in the order 15th, 16th, 14th, so the order of writing is not
        // the newest-first order expected: b, a, c.
        AttendanceRecord closed = shift("a", "Peter", "2026-12-15T06:00:00.000Z", "2026-12-15T14:00:00.000Z");
        closed.status = QStringLiteral("late");
        QVERIFY(db().upsertAttendance(closed, false));
        QVERIFY(db().upsertAttendance(shift("b", "Wanjiru", "2026-12-16T05:00:00.000Z"), false));
        QVERIFY(db().upsertAttendance(shift("c", "Amina", "2026-12-14T07:00:00.000Z", "2026-12-14T15:30:00Z"), false));
        // The latest check-in of all, but under t2: it would come first in the log if tenants were
        // mixed.
        AttendanceRecord other = shift("d", "Elsewhere", "2026-12-17T05:00:00.000Z");
        other.tenant_id = QStringLiteral("t2");
        QVERIFY(db().upsertAttendance(other, false));

        const QList<AttendanceRecord> full = db().getAttendances(kStaffTenant);
        const QList<AttendanceRecord> log = db().getAttendanceLog(kStaffTenant);
        QCOMPARE(log.size(), 3);
        QCOMPARE(full.size(), log.size());
        for (qsizetype i = 0; i < log.size(); ++i) {
            QCOMPARE(log[i].staff_name, full[i].staff_name);
            QCOMPARE(log[i].check_in, full[i].check_in);
            QCOMPARE(log[i].check_out, full[i].check_out);
            QCOMPARE(log[i].status, full[i].status);
            // The log leaves the id blank, so an entry from it cannot be used to find or close a
            // shift; that takes the full read.
            QVERIFY(log[i].id.isEmpty());
        }
        QCOMPARE(log[0].staff_name, QStringLiteral("Wanjiru"));
        QCOMPARE(log[1].status, QStringLiteral("late"));
    }

    void openingFloat_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1500.0 << "1500.00";
        // Kept as text with two decimals: 99.999 rounds to "100.00", and the amount read back is
        // 100.0, not what was passed in.
        QTest::newRow("rounded") << 99.999 << "100.00";
        // Setting a negative amount stores zero, unlike a check-in, where a negative float leaves
        // the stored one untouched.
        QTest::newRow("negative") << -20.0 << "0.00";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0.00";
    }
    void openingFloat()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(db().openingFloatAmount(), 0.0);
        QVERIFY(db().setOpeningFloatAmount(amount));
        QCOMPARE(db().getSecret(kFloatKey), text);
        QCOMPARE(db().openingFloatAmount(), text.toDouble());
        // Text that is not a number can be stored under the key directly; it reads as 0.0, the
        // same as no float at all.
        QVERIFY(db().setSecret(kFloatKey, "a lot"));
        QCOMPARE(db().openingFloatAmount(), 0.0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAttendance)
#include "tst_attendance.moc"

// Attendance records and the register's shift on this installation: who is on shift, whether
// somebody checked in today, and the opening cash float.
#include "store/VaultCore.h"

#include "core/Clock.h"
#include "store/staff/AttendanceRecord.h"
#include "store/common/RowById.h"
#include "store/staff/StaffMember.h"
#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"
#include "store/engine/CryptoVault.h"
#include "store/settings/SettingKeys.h"
#include "store/settings/UserProfile.h"
#include "store/common/StatementGuard.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// One key for the whole installation: the shift opened here and not yet closed.
const QString kActiveShiftKey = QStringLiteral("active_shift_attendance_id");

// Kept per tenant, so a check-in under one tenant does not count for another on the same
// installation.
QString checkInDateKey(const QString& tenantId)
{
    return QStringLiteral("last_shift_checkin_date_") + tenantId;
}

QString openingFloatKey(const QString& tenantId)
{
    return QStringLiteral("register_opening_float_") + tenantId;
}

QString dayText(const QDate& day)
{
    // The check-in day is written and compared in this one form; hasCheckedInToday tests the texts
    // for equality, so both sides must come from here.
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

// A check-in that does not read as a time never falls on any day.
bool checkedInOn(const AttendanceRecord& r, const QDate& day)
{
    // The day is the local one: a check-in at 22:30 UTC falls on the next day at UTC+3, where it
    // is already 01:30.
    const QDateTime at = QDateTime::fromString(r.check_in.trimmed(), Qt::ISODateWithMs);
    return at.isValid() && at.toLocalTime().date() == day;
}

// Only case is ignored. Callers trim the name they look for, but the stored name is compared as it
// stands, spaces included.
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// attendanceFromRow reads these columns by index from 0, so a column put in the middle shifts the
// index of each one after it. Change both together.
constexpr char kAttendanceColumns[] =
    "SELECT id, tenant_id, staff_member_id, staff_name, check_in, check_out, status, approval_status FROM attendances";

// What a shift log shows: fewer columns to sort and to turn into text.
constexpr char kAttendanceLogColumns[] = "SELECT staff_name, check_in, check_out, status FROM attendances";

AttendanceRecord attendanceFromRow(const StatementGuard& q)
{
    AttendanceRecord r;
    r.id = q.text(0);
    r.tenant_id = q.text(1);
    r.staff_member_id = q.text(2);
    r.staff_name = q.text(3);
    r.check_in = q.text(4);
    r.check_out = q.text(5);
    r.status = q.text(6);
    r.approval_status = q.text(7);
    return r;
}

// Leaves id, tenant_id and staff_member_id empty. Such a record is good for display but cannot be
// written back: upsertAttendance refuses a blank id.
AttendanceRecord attendanceLogFromRow(const StatementGuard& q)
{
    AttendanceRecord r;
    r.staff_name = q.text(0);
    r.check_in = q.text(1);
    r.check_out = q.text(2);
    r.status = q.text(3);
    // Without this the struct's default of "approved" would stand there as if it had been read
    // from the row.
    r.approval_status.clear(); // not read
    return r;
}

// The tenant's shifts, newest check-in first, each made by fromRow from the selected columns.
void visitTenantShifts(sqlite3* db, const char* select, const QString& tenantId,
                       AttendanceRecord (*fromRow)(const StatementGuard&),
                       const std::function<void(AttendanceRecord&&)>& visit)
{
    if (!db)
        return;
    // The order compares the stored check_in values, not parsed times, so newest first holds only
    // while the stamps share one form and one time zone.
    StatementGuard q(db, QLatin1String(select) + QLatin1String(" WHERE tenant_id = ? ORDER BY check_in DESC;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        visit(fromRow(q));
}

QList<AttendanceRecord> tenantShifts(sqlite3* db, const char* select, const QString& tenantId,
                                     AttendanceRecord (*fromRow)(const StatementGuard&))
{
    QList<AttendanceRecord> out;
    visitTenantShifts(db, select, tenantId, fromRow, [&](AttendanceRecord&& r) { out.append(std::move(r)); });
    return out;
}

} // namespace

QList<AttendanceRecord> VaultCore::getAttendances(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    return tenantShifts(db, kAttendanceColumns, tenantId, attendanceFromRow);
}

// Hands over one record at a time instead of building a list. The callback runs with the mutex
// held and the statement still stepping, so it should be quick and must not wait for another
// thread that needs the store.
void VaultCore::visitAttendances(const QString& tenantId, const std::function<void(AttendanceRecord&&)>& visit) const
{
    QMutexLocker lock(&mutex);
    visitTenantShifts(db, kAttendanceColumns, tenantId, attendanceFromRow, visit);
}

QList<AttendanceRecord> VaultCore::getAttendanceLog(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    return tenantShifts(db, kAttendanceLogColumns, tenantId, attendanceLogFromRow);
}

bool VaultCore::findAttendance(const QString& tenantId, const QString& attendanceId, AttendanceRecord* out) const
{
    QMutexLocker lock(&mutex);
    return readRowById(db, QLatin1String(kAttendanceColumns), tenantId, attendanceId, out, attendanceFromRow);
}

// Writing an id a second time changes only check_out, status and approval_status; the person, the
// name and the check-in time stay as first inserted. With queueSync, a failed outbox entry fails
// the whole write.
bool VaultCore::upsertAttendance(const AttendanceRecord& record, bool queueSync)
{
    // Stored as it comes; only a record without an id could never be addressed again.
    if (record.id.trimmed().isEmpty())
        return false;
    return writeAndAnnounce(
        [&] {
            // An id of another tenant is never taken over: the update matches no row and the write fails.
            StatementGuard q(
                db,
                "INSERT INTO attendances(id, tenant_id, staff_member_id, staff_name, check_in, check_out, "
                "status, approval_status) VALUES(?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                "check_out=excluded.check_out, status=excluded.status, "
                "approval_status=excluded.approval_status WHERE attendances.tenant_id = excluded.tenant_id;");
            q.bindAll(record.id, record.tenant_id, record.staff_member_id, record.staff_name, record.check_in,
                      record.check_out, record.status, record.approval_status);
            // SQLite reports no error when the WHERE clause shuts out the conflicting row; it only
            // counts 0 changes. An insert or an update of the tenant's own row counts 1.
            if (!q.exec() || sqlite3_changes(db) != 1)
                return false;
            if (!queueSync)
                return true;
            // An open shift is sent with a JSON null as check_out rather than an empty text.
            const QJsonObject payload{
                {"staff_member_id", record.staff_member_id},
                {"staff_name", record.staff_name},
                {"check_in", record.check_in},
                {"check_out", record.check_out.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(record.check_out)},
                {"status", record.status},
                {"approval_status", record.approval_status},
            };
            return enqueueOutboxUnlocked(record.tenant_id, QStringLiteral("attendance"), record.id, record.id,
                                         QStringLiteral("upsert"), payload);
        },
        DataChanged, QStringLiteral("Attendance logged"));
}

// Tries the shift remembered on this installation first, then the newest open one of today under
// the profile's name. The remembered one has no day limit: a shift begun at 22:00 is still found
// after midnight, while the search by name would no longer see it.
bool VaultCore::activeShiftForSession(AttendanceRecord* out) const
{
    // getAttendances locks the same mutex again on this thread, so the mutex has to be a recursive
    // one.
    QMutexLocker lock(&mutex);
    const QString remembered = getSecret(kActiveShiftKey);
    const QList<AttendanceRecord> records = getAttendances(currentTenantId());
    if (!remembered.isEmpty()) {
        for (const AttendanceRecord& r : records) {
            if (r.id != remembered)
                continue;
            if (r.isOpen()) {
                // out may be null: hasCheckedInToday asks only whether there is such a shift.
                if (out)
                    *out = r;
                return true;
            }
            // Ids are unique, so once the remembered record turns out to be closed, no other can
            // match and the search by name takes over.
            break;
        }
    }
    // The remembered shift was closed elsewhere (staff page, a phone) or never set here.
    const QString name = userProfile().name.trimmed();
    const QDate today = Clock::today();
    for (const AttendanceRecord& r : records) {
        // With no profile name, an open shift of today matches whoever holds it. The list runs
        // newest first, so the latest check-in wins.
        if (r.isOpen() && checkedInOn(r, today) && (name.isEmpty() || sameName(r.staff_name, name))) {
            if (out)
                *out = r;
            return true;
        }
    }
    return false;
}

// Goes from an open shift to the stored day to the records themselves. The last two also count
// closed shifts: somebody in at 09:00 and out at 13:00 has still checked in today.
bool VaultCore::hasCheckedInToday() const
{
    QMutexLocker lock(&mutex);
    if (activeShiftForSession(nullptr))
        return true;
    const QString tenant = currentTenantId();
    const QDate today = Clock::today();
    if (getSecret(checkInDateKey(tenant)) == dayText(today))
        return true;
    const QString name = userProfile().name.trimmed();
    // An empty name matches nobody here, unlike in activeShiftForSession, where it lets an open
    // shift of today through whatever its name.
    if (name.isEmpty())
        return false;
    const QList<AttendanceRecord> records = getAttendances(tenant);
    return std::any_of(records.begin(), records.end(), [&](const AttendanceRecord& r) {
        return checkedInOn(r, today) && sameName(r.staff_name, name);
    });
}

// Returns the filled record even when nothing was stored, so a caller has to look at *ok before
// relying on it. Name and member id each go through a chain of fallbacks, and neither ends up
// empty.
AttendanceRecord VaultCore::startShiftCheckIn(const QString& staffMemberId, const QString& staffName,
                                              double openingFloat, bool* ok)
{
    if (ok)
        *ok = false;
    const QString tenant = currentTenantId();
    const UserProfile profile = userProfile();
    QString name = staffName.trimmed();
    if (name.isEmpty())
        name = profile.name.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Store Operator");
    QString memberId = staffMemberId.trimmed();
    if (memberId.isEmpty()) {
        // The name is settled before this lookup because it is the search key. If two members
        // share it, the first in the list is taken.
        const QList<StaffMember> staff = getStaffMembers(tenant);
        const auto match = std::find_if(staff.begin(), staff.end(),
                                        [&](const StaffMember& m) { return sameName(m.name, name); });
        if (match != staff.end())
            memberId = match->id;
    }
    if (memberId.isEmpty())
        memberId = profile.id;
    if (memberId.isEmpty())
        memberId = newUuid();

    AttendanceRecord record;
    record.id = newUuid();
    record.tenant_id = tenant;
    record.staff_member_id = memberId;
    record.staff_name = name;
    record.check_in = nowIsoUtc();

    // The shift, the remembered id, the day and the float stand or fall together: a check-in that
    // could not be stored leaves no key pointing at a shift that does not exist.
    const bool stored = writeAndAnnounce(
        [&] {
            // The && chain stops at the first failure. The float test is written as a negation so
            // that NaN is skipped like a negative amount, leaving the earlier float in place; 0
            // passes and is stored as "0.00".
            return upsertAttendance(record, true) && setSecret(kActiveShiftKey, record.id)
                && setSecret(checkInDateKey(tenant), dayText(Clock::today()))
                && (!(openingFloat >= 0.0) || setOpeningFloatAmount(openingFloat));
        },
        DataChanged, QStringLiteral("Attendance logged"));
    if (ok)
        *ok = stored;
    return record;
}

namespace {

// Roles whose own PIN may close another's shift.
bool closesOthersShifts(const QString& slug)
{
    // Slugs are matched exactly, case included.
    static const QStringList slugs{QStringLiteral("owner"),      QStringLiteral("admin"),
                                   QStringLiteral("super_admin"), QStringLiteral("manager"),
                                   QStringLiteral("general_manager"), QStringLiteral("supervisor"),
                                   QStringLiteral("store_supervisor"), QStringLiteral("store_manager")};
    return slugs.contains(slug);
}

// Who the PIN belongs to among those who may close another's shift: the owner (the screen-lock
// PIN), or a supervisor or manager in good standing; empty for anybody else.
QString shiftApprover(const VaultCore& store, const QString& pin)
{
    if (pin.trimmed().isEmpty())
        return QString();
    // The owner is tried first, so a PIN shared by the owner and a supervisor is put down to the
    // owner. The stored value is used for checking only if it has the form of a PIN hash.
    const QString ownerHash = store.getSecret(SettingKeys::vaultPinHash);
    if (CryptoVault::isPinHash(ownerHash) && CryptoVault::verifyPin(pin, ownerHash)) {
        const QString owner = store.userProfile().name.trimmed();
        return owner.isEmpty() ? QStringLiteral("Owner") : owner;
    }
    const QString tenant = store.currentTenantId();
    QHash<QString, QString> slugById;
    for (const RoleDefinition& r : store.getRoles(tenant))
        slugById.insert(r.id, r.slug);
    for (const StaffMember& m : store.getStaffMembers(tenant)) {
        if (!m.isInGoodStanding() || m.login_pin_hash.isEmpty())
            continue;
        // A role_id with no stored role, a blank one for instance, falls back to a slug made from
        // the member's role name or position.
        const QString slug = slugById.value(m.role_id, PermissionMatrix::slugify(m.roleText()));
        // The role is tested before the credential, so no PIN is checked against members who could
        // not approve anyway.
        if (closesOthersShifts(slug) && VaultCore::verifyStaffCredential(pin, m.login_pin_hash))
            return m.name;
    }
    return QString();
}

} // namespace

// A blank attendanceId means the session's shift, whichever that is; an id of another shift is
// turned down. refusal gets a text only when the approval is lacking, so after any other false it
// is left as the caller passed it.
bool VaultCore::finishShiftCheckOut(const QString& attendanceId, const QString& approverPin, QString* refusal)
{
    // Only this session's own shift is ever closed here; other people's shifts are closed on the
    // staff page.
    AttendanceRecord shift;
    if (!activeShiftForSession(&shift)) {
        removeSecret(kActiveShiftKey); // whatever it names is closed or gone
        return false;
    }
    const QString target = attendanceId.trimmed();
    if (!target.isEmpty() && target != shift.id)
        return false;
    // A staff operator's own shift, or another's with the approval of who may close it.
    const QString operatorId = activeOperatorStaffId();
    // Stays empty when no staff operator is active or the shift is the operator's own. No approval
    // is asked for then, and no audit event is written below.
    QString approver;
    if (!operatorId.isEmpty() && shift.staff_member_id != operatorId) {
        approver = shiftApprover(*this, approverPin);
        if (approver.isEmpty()) {
            if (refusal)
                *refusal = approverPin.trimmed().isEmpty()
                    ? QStringLiteral("This shift is %1's. Closing another person's shift needs the owner's or a "
                                     "supervisor's PIN.")
                          .arg(shift.staff_name)
                    : QStringLiteral("That PIN is neither the owner's nor a supervisor's; %1's shift stays open.")
                          .arg(shift.staff_name);
            return false;
        }
    }
    shift.check_out = nowIsoUtc();
    return writeAndAnnounce(
        [&] {
            if (!upsertAttendance(shift, true))
                return false;
            // The audit event belongs to the same write: if it cannot be appended, closing the
            // shift fails with it.
            if (!approver.isEmpty()
                && !appendSecurityAuditEvent(currentTenantId(), QStringLiteral("shift_closed_for_other"),
                                             QStringLiteral("warning"),
                                             QStringLiteral("%1 closed %2's shift (since %3), approved by %4")
                                                 .arg(activeOperatorDisplayName(), shift.staff_name, shift.check_in,
                                                      approver)))
                return false;
            // The key goes only if it names this shift. A shift found by name leaves it alone; it
            // is then empty or names a record that is not open for this tenant, which
            // activeShiftForSession passes over.
            return getSecret(kActiveShiftKey) != shift.id || removeSecret(kActiveShiftKey);
        },
        DataChanged, QStringLiteral("Attendance logged"));
}

bool VaultCore::setOpeningFloatAmount(double amount)
{
    // NaN, infinities and negative amounts all become 0. The rest is kept as text with two
    // decimals: 125.5 is stored as "125.50", -3 as "0.00".
    const double value = std::isfinite(amount) ? std::max(amount, 0.0) : 0.0;
    return setSecret(openingFloatKey(currentTenantId()), QString::number(value, 'f', 2));
}

double VaultCore::openingFloatAmount() const
{
    bool ok = false;
    const double value = getSecret(openingFloatKey(currentTenantId()), QStringLiteral("0")).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace zuvenika

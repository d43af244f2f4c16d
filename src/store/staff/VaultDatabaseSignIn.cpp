// Who is working at the desktop and what they may do: local staff sign-in with its back-off, the
// active operator, the names shown for them, and the permissions of the moment.
#include "store/VaultCore.h"
#include "store/workspace/DemoTenant.h"

#include "core/AttemptBackoff.h"
#include "core/PermissionMatrix.h"
#include "store/common/JsonFields.h"
#include "store/common/StatementGuard.h"
#include "store/engine/VaultHotReads.h"
#include "store/staff/ActionRights.h"
#include "store/staff/StaffMember.h"

#include <QJsonObject>

#include <optional>

#include <sqlite3.h>

namespace zuvenika {

namespace {

// Settings key that holds the id of the staff member at the till. It is written and removed only
// through setActiveOperatorStaffId, and no stored value means nobody has taken over from the
// account.
const QString kOperatorKey = QStringLiteral("active_operator_staff_id");
// A profile id of the form "staff:" plus a staff row id marks a session in which a staff member is
// signed in. resolveSubject cuts the prefix off to find the row, and isOwnerAccountSession refuses
// such profiles.
const QString kStaffProfilePrefix = QStringLiteral("staff:");
const QString kDemoTokenPrefix = QStringLiteral("offline-demo-session-");

// Back-off of local sign-in per typed identifier: free attempts, then a wait that doubles.
constexpr AttemptBackoff::Policy kSignInBackoff{5, 30, 3600};

// Strips spaces, plus signs, brackets and dashes so that phone numbers compare by digits: "+44
// 7700 900123" becomes "447700900123".
QString decimalDigits(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit() && c.category() == QChar::Number_DecimalDigit)
            out.append(c);
    return out;
}

// Employee id, e-mail and name must equal the identifier in full, ignoring case; a phone number is
// compared by its last digits. The caller passes the identifier trimmed and its digits already
// extracted, so they are not worked out again for each member.
bool matchesIdentifier(const StaffMember& m, const QString& id, const QString& idDigits)
{
    for (const QString* field : {&m.employee_id, &m.email, &m.name}) {
        const QString value = field->trimmed();
        if (!value.isEmpty() && value.compare(id, Qt::CaseInsensitive) == 0)
            return true;
    }
    // Short digit runs never reach the phone comparison. Without this bound an identifier with no
    // digits would give an empty tail, and each phone number ends with an empty string.
    if (idDigits.size() < 7)
        return false;
    // With ten or more digits only the last nine count, so the country code or leading zero may
    // differ: typed "+44 7700 900123" gives the tail "700900123", which a stored "07700 900123"
    // also ends with. Seven to nine digits are compared whole.
    const QString tail = idDigits.size() >= 10 ? idDigits.right(9) : idDigits;
    return decimalDigits(m.phone).endsWith(tail);
}

// The back-off state lives in the settings table under a digest of the identifier, so the
// typed identifier itself is never a readable key.
QString backoffKey(const QString& loginId)
{
    // Lower case first, so that "Ana" and "ana" share one failure count instead of getting
    // separate free attempts.
    return QStringLiteral("staff_signin_backoff:") + CryptoVault::sha256Hex(loginId.toLower().toUtf8());
}

// The first role that the reference A or B names by id, slug or name.
const RoleDefinition* lookupRole(const QList<RoleDefinition>& roles, const QString& a, const QString& b)
{
    // The result points into the list passed in, so that list must outlive it. Both references are
    // tried on each role before the next role is looked at, so the order of the list decides, not
    // the order of A and B.
    const QString ta = a.trimmed();
    const QString tb = b.trimmed();
    const QString sa = ta.isEmpty() ? QString() : PermissionMatrix::slugify(ta);
    const QString sb = tb.isEmpty() ? QString() : PermissionMatrix::slugify(tb);
    // An empty reference matches nothing; otherwise an empty A or B could pick a role that has an
    // empty field.
    auto names = [](const RoleDefinition& r, const QString& ref, const QString& slug) {
        return !ref.isEmpty() && (r.id == ref || r.slug == slug || r.name.compare(ref, Qt::CaseInsensitive) == 0);
    };
    for (const RoleDefinition& r : roles)
        if (names(r, ta, sa) || names(r, tb, sb))
            return &r;
    return nullptr;
}

// Turns a role into rights: owner first, then the role's stored matrix, then the preset for its
// slug when no matrix is stored.
PermissionMatrix matrixOfRole(const RoleDefinition& role)
{
    // Checked before the stored JSON, so a saved matrix cannot take rights away from an owner
    // role.
    if (ActionRights::isOwnerSlug(role.slug))
        return PermissionMatrix(AccessLevel::FullAccess);
    // Unreadable JSON reads as all locked, the same as the preset of an unknown role.
    if (!role.permissions_json.trimmed().isEmpty())
        return PermissionMatrix::fromJsonString(role.permissions_json);
    return PermissionMatrix::presetForSlug(role.slug);
}

// Falls back to the reference itself when no role was found. B, which callers use for the role's
// text, goes before A, which is usually an id.
QString lookupSlug(const RoleDefinition* found, const QString& a, const QString& b)
{
    if (found)
        return found->slug;
    if (!b.trimmed().isEmpty())
        return PermissionMatrix::slugify(b.trimmed());
    if (!a.trimmed().isEmpty())
        return PermissionMatrix::slugify(a.trimmed());
    return QString();
}

// Same fallback order as lookupSlug, but for display: B is shown as written, while A gets a
// capital first letter, so "cashier" becomes "Cashier". The result is "Staff" when both are blank.
QString lookupName(const RoleDefinition* found, const QString& a, const QString& b)
{
    if (found)
        return found->name;
    if (!b.trimmed().isEmpty())
        return b.trimmed();
    const QString ta = a.trimmed();
    if (!ta.isEmpty())
        return ta.left(1).toUpper() + ta.mid(1);
    return QStringLiteral("Staff");
}

// Whose role decides, in order: an owner's role preview, the operator at the till, the staff
// member signed in, the account's own role.
struct Subject
{
    // NoRights can still carry the member, so that the role slug and name can be shown for someone
    // whose permissions are all locked. An empty member id means that no row was found.
    enum Kind { Preview, Member, NoRights, Account } kind = Account;
    QString preview;
    StaffMember member;
};

} // namespace

// Looks through the tenants in order for a member in good standing whose identifier and PIN both
// match, and reports that member and tenant through the optional pointers. A failure is counted
// under the identifier, whether the identifier or the PIN was wrong.
bool VaultCore::authenticateLocalStaff(const QString& loginId, const QString& pin, StaffMember* matchedMember,
                                       QString* matchedTenantId, int* retryAfterSeconds)
{
    // Set before the early returns, so a caller never reads a stale wait after a refusal that
    // carries none.
    if (retryAfterSeconds)
        *retryAfterSeconds = 0;
    const QString id = loginId.trimmed();
    const QString typed = pin.trimmed();
    // Blank input or a closed store is not an attempt: nothing is counted and nothing goes to the
    // audit log.
    if (id.isEmpty() || typed.isEmpty() || !isOpen())
        return false;

    const QString key = backoffKey(id);
    AttemptBackoff backoff(kSignInBackoff, getSecret(key));
    // Tested before any PIN is compared, so even the right PIN is refused during the wait. This
    // refusal is audited but not recorded as a failure, so trying again early does not lengthen
    // the wait.
    if (const int wait = backoff.secondsToWait(); wait > 0) {
        if (retryAfterSeconds)
            *retryAfterSeconds = wait;
        appendSecurityAuditEvent(QString(), QStringLiteral("staff_signin_failed"), QStringLiteral("warning"),
                                 QStringLiteral("Local staff sign-in refused for '%1': too many failed attempts, "
                                                "next attempt in %2 s")
                                     .arg(id)
                                     .arg(wait),
                                 QStringLiteral("Local sign-in"));
        return false;
    }

    const QString idDigits = decimalDigits(id);
    QStringList tenants;
    // The current tenant goes first because the first match wins: a person on the staff of two
    // businesses signs in to the one already open.
    const QString current = currentTenantId();
    if (!current.isEmpty())
        tenants << current;
    {
        // This lock covers only the tenant query and ends with the block, before the slow
        // credential checks start.
        QMutexLocker lock(&mutex);
        StatementGuard q(db, "SELECT DISTINCT tenant_id FROM staff_members;");
        while (q.next()) {
            const QString t = q.text(0).trimmed();
            if (!t.isEmpty() && !tenants.contains(t))
                tenants << t;
        }
    }
    // The sample business is searched only inside its own demo session.
    if (!authToken().startsWith(kDemoTokenPrefix))
        tenants.removeAll(kDemoTenantId);

    for (const QString& tenant : tenants) {
        // A wrong PIN moves on to the next member instead of ending the search, since two members
        // may share a name or phone number and differ only in their PIN.
        for (const StaffMember& m : getStaffMembers(tenant)) {
            // The cheap tests come before the credential check, which is slow by design. A member
            // without a stored credential cannot sign in here.
            if (!m.isInGoodStanding() || m.login_pin_hash.trimmed().isEmpty() || !matchesIdentifier(m, id, idDigits))
                continue;
            if (!verifyStaffCredential(typed, m.login_pin_hash))
                continue;
            // A good sign-in wipes the failure count for this identifier, so the next mistake
            // starts again with the free attempts.
            removeSecret(key);
            StaffMember signedIn = m;
            if (!staffCredentialIsCurrent(m.login_pin_hash)) {
                // An older credential is replaced by the salted form on its first good use; only
                // the new hash is synced.
                const QString upgraded = hashStaffCredential(typed);
                // Sign-in does not depend on this upgrade. If hashing or the write fails, the
                // member is still signed in and keeps the older credential until the next attempt
                // to replace it. Comparing the old hash in the WHERE clause keeps a credential
                // changed in the meantime from being overwritten.
                const bool stored = !upgraded.isEmpty() && writeTransaction([&] {
                    StatementGuard q(db, "UPDATE staff_members SET login_pin_hash = ? WHERE tenant_id = ? AND id = ? "
                                         "AND login_pin_hash = ?;");
                    if (!q.bindAll(upgraded, tenant, m.id, m.login_pin_hash).exec())
                        return false;
                    // Queued only when a row really changed, so other devices are not sent a hash
                    // that this store did not save.
                    if (sqlite3_changes(db) > 0) {
                        QJsonObject payload = m.toSyncJson();
                        payload.insert(QStringLiteral("login_pin_hash"), upgraded);
                        enqueueOutboxUnlocked(tenant, QStringLiteral("staff_member"), m.id, m.id,
                                              QStringLiteral("upsert"), payload);
                    }
                    return true;
                });
                if (stored)
                    signedIn.login_pin_hash = upgraded;
            }
            if (matchedMember)
                *matchedMember = signedIn;
            if (matchedTenantId)
                *matchedTenantId = tenant;
            return true;
        }
    }

    // Reached only when no member in any searched tenant matched. The new state must be saved
    // straight after counting, because each call builds its back-off from the stored text.
    const int wait = backoff.recordFailure();
    setSecret(key, backoff.toJson());
    if (retryAfterSeconds)
        *retryAfterSeconds = wait;
    QString summary = QStringLiteral("Local staff sign-in failed for '%1' (%2 failed attempts in a row)")
                          .arg(id)
                          .arg(backoff.failures());
    // The free attempts give a wait of zero, and the audit text then leaves the wait out.
    if (wait > 0)
        summary += QStringLiteral("; next attempt in %1 s").arg(wait);
    appendSecurityAuditEvent(QString(), QStringLiteral("staff_signin_failed"), QStringLiteral("warning"), summary,
                             QStringLiteral("Local sign-in"));
    return false;
}

// Empty when no operator is set; staffById treats an empty id as no member without a query.
QString VaultCore::activeOperatorStaffId() const
{
    return getSecret(kOperatorKey, QString()).trimmed();
}

// A blank id ends the operator's turn and hands the desktop back to the signed-in profile. Both
// signals are sent, since the names shown and the rights in force depend on the operator.
void VaultCore::setActiveOperatorStaffId(const QString& staffId)
{
    const QString trimmed = staffId.trimmed();
    if (trimmed.isEmpty())
        removeSecret(kOperatorKey);
    else
        setSecret(kOperatorKey, trimmed);
    emit permissionsChanged();
    emit dataChanged();
}

// Judges the account, not the operator at the till. A staff profile is refused before its role is
// read, so even a staff member whose role is called owner does not get an owner session. An
// account with no role counts as the owner.
bool VaultCore::isOwnerAccountSession() const
{
    const UserProfile profile = userProfile();
    if (profile.id.startsWith(kStaffProfilePrefix))
        return false;
    return ActionRights::isOwnerSlug(PermissionMatrix::slugify(profile.role.isEmpty() ? QStringLiteral("owner") : profile.role));
}

namespace {

// One staff row of the tenant by id: the operator functions run on every change of the window, so
// they never read the whole directory.
std::optional<StaffMember> staffById(const VaultCore& store, const QString& tenantId, const QString& staffId)
{
    StaffMember m;
    if (staffId.isEmpty() || !store.findStaffMember(tenantId, staffId, &m))
        return std::nullopt;
    return m;
}

} // namespace

// Gives a name that can be shown as it is: the operator, then the profile, then a fixed
// placeholder.
QString VaultCore::activeOperatorDisplayName() const
{
    if (const auto op = staffById(*this, currentTenantId(), activeOperatorStaffId()))
        return op->name;
    const QString name = userProfile().name.trimmed();
    return name.isEmpty() ? QStringLiteral("Business User") : name;
}

// Like activeOperatorDisplayName but without the placeholder, so an empty result tells the caller
// that no name is known.
QString VaultCore::activeOperatorName() const
{
    if (const auto op = staffById(*this, currentTenantId(), activeOperatorStaffId()))
        return op->name.trimmed();
    return userProfile().name.trimmed();
}

// The line under the name. For an operator the first filled one of employee id, e-mail and role
// name is used; without an operator it is the account's e-mail.
QString VaultCore::activeOperatorSubLabel() const
{
    if (const auto op = staffById(*this, currentTenantId(), activeOperatorStaffId())) {
        if (!op->employee_id.trimmed().isEmpty())
            return op->employee_id.trimmed();
        if (!op->email.trimmed().isEmpty())
            return op->email.trimmed();
        if (!op->role_name.isEmpty())
            return op->role_name;
        return QStringLiteral("Staff Operator");
    }
    const QString email = userProfile().email.trimmed();
    return email.isEmpty() ? QStringLiteral("Local Workspace") : email;
}

namespace {

// The subject of the three role functions. A staff member who is suspended, revoked or gone
// holds no rights at all (deny by default); an owner's preview counts only in an owner session.
Subject resolveSubject(const VaultCore& store, const QString& tenant, const QString& preview, bool ownerSession,
                       const QString& operatorId, const UserProfile& profile)
{
    Subject s;
    // Comes before the operator lookup, so an owner who previews a role gets that role even while
    // an operator is set. Outside an owner session the preview is ignored and the next cases
    // decide.
    if (!preview.isEmpty() && ownerSession) {
        s.kind = Subject::Preview;
        s.preview = preview;
        return s;
    }
    if (const auto op = staffById(store, tenant, operatorId)) {
        s.kind = op->isInGoodStanding() ? Subject::Member : Subject::NoRights;
        // Copied for suspended members too, so that their role can still be shown.
        s.member = *op;
        return s;
    }
    if (profile.id.startsWith(kStaffProfilePrefix)) {
        // "staff:42" looks up row "42". When that row is missing the kind is NoRights and the
        // member stays empty; it does not fall back to the role in the profile.
        const auto me = staffById(store, tenant, profile.id.mid(kStaffProfilePrefix.size()));
        s.kind = me && me->isInGoodStanding() ? Subject::Member : Subject::NoRights;
        if (me)
            s.member = *me;
        return s;
    }
    return s;
}

// The staff member of the current tenant with the account's e-mail and some role.
const StaffMember* memberByEmail(const QList<StaffMember>& staff, const QString& email)
{
    // A blank e-mail must stop here, or it would match the first member who has a role but no
    // e-mail. The result points into the list passed in.
    const QString e = email.trimmed();
    if (e.isEmpty())
        return nullptr;
    for (const StaffMember& m : staff)
        if (m.email.trimmed().compare(e, Qt::CaseInsensitive) == 0
            && (!m.role_id.trimmed().isEmpty() || !m.roleText().trimmed().isEmpty()))
            return &m;
    return nullptr;
}

// What the three role functions read, once per call (their answers are kept until the next write,
// see hotRead). The whole staff list is read only for an account whose rights come from a
// member with its e-mail.
struct RoleContext
{
    const VaultCore& store;
    QString tenant;
    QList<RoleDefinition> roles;
    UserProfile profile;
    Subject subject;

    // The profile has to be read before the subject is resolved, because the profile id is one of
    // the things that decide it.
    explicit RoleContext(const VaultCore& store_)
        : store(store_)
        , tenant(store_.currentTenantId())
    {
        roles = store.getRoles(tenant);
        profile = store.userProfile();
        subject = resolveSubject(store, tenant, store.roleOverrideId(), store.isOwnerAccountSession(),
                                 store.activeOperatorStaffId(), profile);
    }
    // The list is kept in the context, so a pointer that memberByEmail returns into it stays valid
    // as long as the context lives.
    const QList<StaffMember>& staff() const
    {
        if (!staffRead) {
            allStaff = store.getStaffMembers(tenant);
            staffRead = true;
        }
        return allStaff;
    }

private:
    mutable QList<StaffMember> allStaff;
    // A separate flag, so that a tenant without staff is not read again because its list is empty.
    mutable bool staffRead = false;
};

} // namespace

PermissionMatrix VaultCore::activePermissions() const
{
    // Held while the answer is computed and kept, so no write that takes this lock can slip in
    // between. The computation calls findStaffMember and getStaffMembers, which lock the same
    // mutex again, so the mutex must be recursive.
    QMutexLocker lock(&mutex);
    return readThrough(usableHotReads(), &VaultHotReads::permissions, [this] { return computeActivePermissions(); });
}

QString VaultCore::activeRoleSlug() const
{
    QMutexLocker lock(&mutex);
    return readThrough(usableHotReads(), &VaultHotReads::roleSlug, [this] { return computeActiveRoleSlug(); });
}

QString VaultCore::activeRoleDisplayName() const
{
    QMutexLocker lock(&mutex);
    return readThrough(usableHotReads(), &VaultHotReads::roleDisplayName,
                       [this] { return computeActiveRoleDisplayName(); });
}

// Picks the role that decides and turns it into a matrix. Previews, members and locked subjects
// are settled in the switch; only the account case goes on to the profile's own fields.
PermissionMatrix VaultCore::computeActivePermissions() const
{
    const RoleContext c(*this);
    const QList<RoleDefinition>& roles = c.roles;
    const UserProfile& profile = c.profile;
    const Subject& s = c.subject;

    auto ofMember = [&](const StaffMember& m) {
        const QString roleText = m.roleText().trimmed();
        // The role table goes before the preset, so rights edited for a role take effect over the
        // built-in ones.
        if (const RoleDefinition* r = lookupRole(roles, m.role_id, roleText))
            return matrixOfRole(*r);
        // A member with no role at all has no rights.
        return roleText.isEmpty() ? PermissionMatrix(AccessLevel::Locked) : PermissionMatrix::presetForSlug(roleText);
    };
    switch (s.kind) {
    case Subject::Preview:
        if (const RoleDefinition* r = lookupRole(roles, s.preview, QString()))
            return matrixOfRole(*r);
        return PermissionMatrix::presetForSlug(s.preview);
    case Subject::Member:
        return ofMember(s.member);
    case Subject::NoRights:
        return PermissionMatrix(AccessLevel::Locked);
    case Subject::Account:
        break;
    }

    const QString role = profile.role.trimmed();
    const QString slug = role.isEmpty() ? QStringLiteral("owner") : PermissionMatrix::slugify(role);
    // An owner account skips the custom role and the e-mail match, so neither can reduce its
    // rights.
    if (!ActionRights::isOwnerSlug(slug)) {
        const QString cid = profile.custom_role_id.trimmed();
        const QString cname = profile.custom_role_name.trimmed();
        // Once a custom role is named the e-mail match is no longer tried: if the role is not in
        // the table, the preset for its name decides, or for its id when there is no name.
        if (!cid.isEmpty() || !cname.isEmpty()) {
            if (const RoleDefinition* r = lookupRole(roles, cid, cname))
                return matrixOfRole(*r);
            return PermissionMatrix::presetForSlug(cname.isEmpty() ? cid : cname);
        }
        if (const StaffMember* m = memberByEmail(c.staff(), profile.email)) {
            if (const RoleDefinition* r = lookupRole(roles, m->role_id, m->roleText()))
                return matrixOfRole(*r);
            return PermissionMatrix::presetForSlug(m->roleText());
        }
    }
    if (const RoleDefinition* r = lookupRole(roles, role, QString()))
        return matrixOfRole(*r);
    return PermissionMatrix::presetForSlug(role.isEmpty() ? QStringLiteral("owner") : role);
}

QString VaultCore::computeActiveRoleSlug() const
{
    const RoleContext c(*this);
    const QList<RoleDefinition>& roles = c.roles;
    const UserProfile& profile = c.profile;
    const Subject& s = c.subject;
    if (s.kind == Subject::Preview)
        return lookupSlug(lookupRole(roles, s.preview, QString()), s.preview, QString());
    // A suspended member still reports their own role here, for example "cashier", while
    // computeActivePermissions locks everything.
    if (s.kind == Subject::Member || (s.kind == Subject::NoRights && !s.member.id.isEmpty()))
        return lookupSlug(lookupRole(roles, s.member.role_id, s.member.roleText()), s.member.role_id,
                          s.member.roleText());

    const QString role = profile.role.isEmpty() ? QStringLiteral("owner") : profile.role;
    if (PermissionMatrix::slugify(role) != QLatin1String("owner")
        && (!profile.custom_role_id.isEmpty() || !profile.custom_role_name.isEmpty()))
        return lookupSlug(lookupRole(roles, profile.custom_role_id, profile.custom_role_name),
                          profile.custom_role_id, profile.custom_role_name);
    return lookupSlug(lookupRole(roles, role, QString()), role, QString());
}

QString VaultCore::computeActiveRoleDisplayName() const
{
    const RoleContext c(*this);
    const QList<RoleDefinition>& roles = c.roles;
    const UserProfile& profile = c.profile;
    const Subject& s = c.subject;
    // The suffix marks a preview, so that it is not mistaken for the account's real role.
    if (s.kind == Subject::Preview)
        return lookupName(lookupRole(roles, s.preview, QString()), s.preview, QString())
            + QStringLiteral(" (Preview)");
    if (s.kind == Subject::Member || (s.kind == Subject::NoRights && !s.member.id.isEmpty()))
        return lookupName(lookupRole(roles, s.member.role_id, s.member.roleText()), s.member.role_id,
                          s.member.roleText());

    const QString role = profile.role.trimmed();
    const QString slug = role.isEmpty() ? QStringLiteral("owner") : PermissionMatrix::slugify(role);
    if (!ActionRights::isOwnerSlug(slug)) {
        if (!profile.custom_role_id.isEmpty() || !profile.custom_role_name.isEmpty())
            return lookupName(lookupRole(roles, profile.custom_role_id, profile.custom_role_name),
                              profile.custom_role_id, profile.custom_role_name);
        if (const StaffMember* m = memberByEmail(c.staff(), profile.email))
            return lookupName(lookupRole(roles, m->role_id, m->roleText()), m->role_id, m->roleText());
    }
    // Reached by owner accounts and by accounts with neither a custom role nor a matching staff
    // member. A blank role is the owner, as in the permissions.
    if (!role.isEmpty())
        return lookupName(lookupRole(roles, role, QString()), role, QString());
    return QStringLiteral("Owner / Administrator");
}

} // namespace zuvenika

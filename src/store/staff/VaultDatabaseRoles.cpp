// Roles, departments and positions of a tenant, the role preview and the default seeding.
#include "store/VaultCore.h"

#include "core/PermissionMatrix.h"
#include "store/staff/Department.h"
#include "store/staff/Position.h"
#include "store/common/RowById.h"
#include "store/common/StatementGuard.h"

#include <sqlite3.h>

namespace zuvenika {

namespace {

const QString kOverrideKey = QStringLiteral("active_role_override");

// While this is not "true", the seed rewrites the permissions of a tenant's standard roles, so
// losing the marker would bring that rewrite back.
QString migratedMarker(const QString& tenantId)
{
    return QStringLiteral("rbac_v3_migrated:") + tenantId;
}

QString supervisorFiguresMarker(const QString& tenantId)
{
    return QStringLiteral("supervisor_figures_locked:") + tenantId;
}

// Older versions seeded the supervisor with the Overview's figures at view, the only way they
// could keep its Overview open. A supervisor role still stored exactly so was never edited: it
// gets the preset of now (the Overview without its figures). An edited role is left as it is.
bool lockSeededSupervisorFigures(VaultCore& store, const QString& tenantId)
{
    // The former seed is rebuilt from the preset of now with a single level changed. A later
    // change to the supervisor preset therefore also changes which stored roles count as never
    // edited.
    const PermissionMatrix preset = PermissionMatrix::presetForSlug(QStringLiteral("supervisor"));
    PermissionMatrix former = preset;
    former.setLevel(QStringLiteral("dashboard.kpis"), AccessLevel::ViewOnly, false);
    bool ok = true;
    for (RoleDefinition role : store.getRoles(tenantId)) {
        // The comparison is made on parsed matrices, so a mere difference in JSON spacing does not
        // count as an edit.
        if (role.slug != QLatin1String("supervisor") || !PermissionMatrix::isOlderForm(role.permissions_json)
            || PermissionMatrix::fromJsonString(role.permissions_json) != former)
            continue;
        role.permissions_json = preset.toJsonString();
        // The write stands left of &&, so it runs even after an earlier role failed, and the
        // failure is still remembered.
        ok = store.upsertRole(role, false) && ok;
    }
    // Also set when no role matched, which makes this a one-time check. After a failed write it
    // stays unset and the next call tries again.
    return ok && store.setSecret(supervisorFiguresMarker(tenantId), QStringLiteral("true"));
}

// The upserts keep a row's tenant: a row of another tenant with the same id is never touched,
// and the write then fails instead of reporting success.
bool execOwnTenantUpsert(sqlite3* db, StatementGuard& q)
{
    // A conflict shut out by the WHERE clause is no error to SQLite, so only the change count
    // shows it. Saving a row with the values it already has still counts as a change and succeeds.
    return q.exec() && sqlite3_changes(db) > 0;
}

// roleFromRow reads by index in this order, with is_system at 5 as an integer; keep the two in
// step.
constexpr char kRoleColumns[] =
    "SELECT id, tenant_id, name, slug, description, is_system, permissions_json, updated_at FROM roles";

RoleDefinition roleFromRow(const StatementGuard& q)
{
    RoleDefinition r;
    r.id = q.text(0);
    r.tenant_id = q.text(1);
    r.name = q.text(2);
    r.slug = q.text(3);
    r.description = q.text(4);
    r.is_system = q.integer(5) != 0;
    r.permissions_json = q.text(6);
    r.updated_at = q.text(7);
    return r;
}

} // namespace

QList<RoleDefinition> VaultCore::getRoles(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    QList<RoleDefinition> out;
    if (!db)
        return out;
    StatementGuard q(
        db, QLatin1String(kRoleColumns) + QLatin1String(" WHERE tenant_id = ? ORDER BY is_system DESC, name ASC;"),
        StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        out.append(roleFromRow(q));
    return out;
}

bool VaultCore::findRole(const QString& tenantId, const QString& roleId, RoleDefinition* out) const
{
    QMutexLocker lock(&mutex);
    return readRowById(db, QLatin1String(kRoleColumns), tenantId, roleId, out, roleFromRow);
}

// Fills blanks in a copy, so a caller that passes no id gets one made but is not told which. The
// tenant is not among the updated columns, so a role cannot move to another one.
bool VaultCore::upsertRole(const RoleDefinition& role, bool queueSync)
{
    RoleDefinition r = role;
    if (r.id.isEmpty())
        r.id = newUuid();
    if (r.slug.isEmpty())
        r.slug = PermissionMatrix::slugify(r.name);
    // Only a blank stamp is filled. A role read from the store and saved again, as the seed does,
    // keeps its old updated_at unless the caller clears it.
    if (r.updated_at.isEmpty())
        r.updated_at = nowIsoUtc();
    return writeAndAnnounce(
        [&] {
            StatementGuard q(db,
                             "INSERT INTO roles(id, tenant_id, name, slug, description, is_system, permissions_json, "
                             "updated_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                             "name=excluded.name, slug=excluded.slug, description=excluded.description, "
                             "is_system=excluded.is_system, permissions_json=excluded.permissions_json, "
                             "updated_at=excluded.updated_at WHERE roles.tenant_id = excluded.tenant_id;");
            q.bindAll(r.id, r.tenant_id, r.name, r.slug, r.description, r.is_system, r.permissions_json, r.updated_at);
            if (!execOwnTenantUpsert(db, q))
                return false;
            if (queueSync)
                enqueueOutboxUnlocked(r.tenant_id, QStringLiteral("role"), r.id, r.id, QStringLiteral("upsert"),
                                      QJsonObject{{"name", r.name},
                                                  {"slug", r.slug},
                                                  {"description", r.description},
                                                  {"is_system", r.is_system},
                                                  {"permissions_json", r.permissions_json}});
            return true;
        },
        DataChanged | PermissionsChanged, QStringLiteral("Role permissions saved"));
}

// System roles are kept by the is_system condition. A delete that matches no row still succeeds,
// so true means that the statement ran, not that a role was removed.
bool VaultCore::deleteRole(const QString& tenantId, const QString& roleId)
{
    if (!writeAndAnnounce(
            [&] {
                StatementGuard q(db, "DELETE FROM roles WHERE tenant_id = ? AND id = ? AND is_system = 0;");
                return q.bindAll(tenantId, roleId).exec();
            },
            DataChanged | PermissionsChanged))
        return false;
    // Otherwise the preview would go on naming a role whose row has been deleted.
    if (roleOverrideId() == roleId)
        setRoleOverrideId(QString());
    return true;
}

namespace {

// A table name cannot be a bound parameter in SQL, so it is put into the text. Pass only fixed
// names from the code here, never input.
QString namedRowColumns(const char* table)
{
    return QStringLiteral("SELECT id, tenant_id, name FROM %1").arg(QLatin1String(table));
}

// Fits a record type that has id, tenant_id and name, and relies on the column order of
// namedRowColumns.
template <typename Record>
Record namedRowFrom(const StatementGuard& q)
{
    Record r;
    r.id = q.text(0);
    r.tenant_id = q.text(1);
    r.name = q.text(2);
    return r;
}

// Gives an empty list when the database is not open, so a caller cannot tell that from a tenant
// without rows.
template <typename Record>
QList<Record> readNamedRows(sqlite3* db, const char* table, const QString& tenantId)
{
    QList<Record> out;
    if (!db)
        return out;
    StatementGuard q(db, namedRowColumns(table) + QStringLiteral(" WHERE tenant_id = ? ORDER BY name ASC;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        out.append(namedRowFrom<Record>(q));
    return out;
}

} // namespace

QList<Department> VaultCore::getDepartments(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    return readNamedRows<Department>(db, "departments", tenantId);
}

QList<Position> VaultCore::getPositions(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    return readNamedRows<Position>(db, "positions", tenantId);
}

bool VaultCore::findDepartment(const QString& tenantId, const QString& departmentId, Department* out) const
{
    QMutexLocker lock(&mutex);
    return readRowById(db, namedRowColumns("departments"), tenantId, departmentId, out, namedRowFrom<Department>);
}

bool VaultCore::findPosition(const QString& tenantId, const QString& positionId, Position* out) const
{
    QMutexLocker lock(&mutex);
    return readRowById(db, namedRowColumns("positions"), tenantId, positionId, out, namedRowFrom<Position>);
}

namespace {

// Departments and positions share one shape: id, tenant, name.
template <typename Record>
bool writeNamedRow(sqlite3* db, VaultCore& store, const char* table, const char* entity, const Record& r,
                   bool queueSync)
{
    // arg replaces both places of %1: for "departments" the condition reads departments.tenant_id
    // = excluded.tenant_id. The name is the only thing a conflict updates.
    const QString sql = QStringLiteral("INSERT INTO %1(id, tenant_id, name) VALUES(?, ?, ?) ON CONFLICT(id) DO UPDATE "
                                       "SET name=excluded.name WHERE %1.tenant_id = excluded.tenant_id;")
                            .arg(QLatin1String(table));
    StatementGuard q(db, sql, StatementGuard::Fixed);
    q.bindAll(r.id, r.tenant_id, r.name);
    if (!execOwnTenantUpsert(db, q))
        return false;
    if (queueSync)
        store.enqueueOutboxUnlocked(r.tenant_id, QLatin1String(entity), r.id, r.id, QStringLiteral("upsert"),
                                    QJsonObject{{"name", r.name}});
    return true;
}

// Whether the tenant has any row in a table of its own: the seed checks at every sign-in read
// no more than this.
bool tenantHasRows(sqlite3* db, const char* table, const QString& tenantId)
{
    StatementGuard q(db, QStringLiteral("SELECT 1 FROM %1 WHERE tenant_id = ? LIMIT 1;").arg(QLatin1String(table)),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    return q.next();
}

} // namespace

bool VaultCore::upsertDepartment(const Department& department, bool queueSync)
{
    if (department.id.isEmpty())
        return false; // the caller supplies the id
    return writeAndAnnounce(
        [&] { return writeNamedRow(db, *this, "departments", "department", department, queueSync); }, DataChanged);
}

bool VaultCore::upsertPosition(const Position& position, bool queueSync)
{
    // No id is made up here, unlike in upsertRole.
    if (position.id.isEmpty())
        return false;
    return writeAndAnnounce([&] { return writeNamedRow(db, *this, "positions", "position", position, queueSync); },
                            DataChanged);
}

// As with roles, an id that matches nothing still gives true.
bool VaultCore::deleteDepartment(const QString& tenantId, const QString& departmentId)
{
    return writeAndAnnounce(
        [&] {
            StatementGuard q(db, "DELETE FROM departments WHERE tenant_id = ? AND id = ?;");
            return q.bindAll(tenantId, departmentId).exec();
        },
        DataChanged);
}

QString VaultCore::roleOverrideId() const
{
    return getSecret(kOverrideKey, QString());
}

// A blank id ends the preview, which any session may do; starting one takes the owner's account.
// The id is not looked up among the roles here.
bool VaultCore::setRoleOverrideId(const QString& roleId)
{
    const QString trimmed = roleId.trimmed();
    bool ok = false;
    if (trimmed.isEmpty()) {
        ok = removeSecret(kOverrideKey);
    } else {
        if (!isOwnerAccountSession())
            return false; // staff and non-owner accounts never take on another role's rights
        ok = setSecret(kOverrideKey, trimmed);
    }
    // Sent whether or not the secret was written, so listeners should read the state again; only
    // the return value tells if it worked. The refusal above leaves before this point because
    // nothing has changed.
    emit permissionsChanged();
    return ok;
}

namespace {

// The seed's writes; ensureDefaultRolesAndDepartments runs them in one transaction.
bool seedDefaultRolesAndDepartments(VaultCore& store, const QString& tenantId, bool hasRoles, bool hasDepartments)
{
    // Turns false at the first failed write, yet the loops go on, since each store call stands
    // left of its &&.
    bool ok = true;
    const QString marker = migratedMarker(tenantId);
    if (!hasRoles) {
        for (const RoleDefinition& role : PermissionMatrix::defaultSeededRoles(tenantId))
            ok = store.upsertRole(role, false) && ok;
        // A seed that did not complete is tried again on the next call.
        if (ok)
            ok = store.setSecret(marker, QStringLiteral("true"));
    } else if (store.getSecret(marker, QString()) != QLatin1String("true")) {
        // Stored permissions of these roles are replaced, edits included, which is why the marker
        // must keep this from running twice. A role with another slug keeps what it has.
        static const QStringList standard{"owner", "manager", "supervisor", "cashier", "accountant", "hr_admin",
                                          "storekeeper", "auditor"};
        // The loop walks a list already read from the store, so saving roles inside it does not
        // disturb the iteration.
        for (RoleDefinition role : store.getRoles(tenantId)) {
            if (!standard.contains(role.slug))
                continue;
            role.permissions_json = PermissionMatrix::presetForSlug(role.slug).toJsonString();
            ok = store.upsertRole(role, false) && ok;
        }
        if (ok)
            ok = store.setSecret(marker, QStringLiteral("true"));
    }
    // Comes after the block above so that it reads the supervisor role as just seeded or
    // rewritten, and it is put off when that block failed.
    if (ok && store.getSecret(supervisorFiguresMarker(tenantId), QString()) != QLatin1String("true"))
        ok = lockSeededSupervisorFigures(store, tenantId);
    // Judged apart from the roles: a tenant with roles but no departments gets just these. Each
    // row has a fresh id, so no conflict would stop a second set; this test alone does.
    if (!hasDepartments) {
        for (const QString& name : PermissionMatrix::defaultSeededDepartments()) {
            Department d;
            d.id = VaultCore::newUuid();
            d.tenant_id = tenantId;
            d.name = name;
            ok = store.upsertDepartment(d, false) && ok;
        }
    }
    return ok;
}

} // namespace

// Can be called again and again: once the rows and both markers are there, it only reads. A tenant
// that has deleted its last department gets the default ones back on the next call.
bool VaultCore::ensureDefaultRolesAndDepartments(const QString& tenantId)
{
    if (tenantId.trimmed().isEmpty() || !isOpen())
        return false;
    bool hasRoles = false;
    bool hasDepartments = false;
    {
        // Held for these two reads only and released before the seed begins to write.
        QMutexLocker lock(&mutex);
        hasRoles = db && tenantHasRows(db, "roles", tenantId);
        hasDepartments = db && tenantHasRows(db, "departments", tenantId);
    }
    if (hasRoles && hasDepartments && getSecret(migratedMarker(tenantId), QString()) == QLatin1String("true")
        && getSecret(supervisorFiguresMarker(tenantId), QString()) == QLatin1String("true"))
        return true;
    // One transaction for the whole seed: a new store's first open wrote one commit a row before.
    // A row that fails still leaves the others written, and the marker unset, as before.
    bool seeded = false;
    // The lambda returns true even if a row failed, and seeded carries the real result out.
    // Returning seeded instead would let one failed role out of eight undo the other seven.
    const bool ran = writeTransaction([&] {
        seeded = seedDefaultRolesAndDepartments(*this, tenantId, hasRoles, hasDepartments);
        return true;
    });
    // ran speaks for the transaction and seeded for the rows in it; a false from either tells the
    // caller that the seed is not complete.
    return ran && seeded;
}

} // namespace zuvenika

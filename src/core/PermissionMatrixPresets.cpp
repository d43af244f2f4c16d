// The built-in role model: one preset matrix per standard kind of role, and what a new tenant
// starts with (eight roles, eight departments).
#include "core/PermissionMatrix.h"

#include "core/Clock.h"

#include <QJsonObject>
#include <QUuid>

#include <initializer_list>

namespace zuvenika {

namespace {

struct Step
{
    const char* key;
    int level;
};

struct PresetGroup
{
    std::initializer_list<const char*> slugs;
    AccessLevel start;
    bool cascade; // steps applied as setLevel(key, level, cascade)
    std::initializer_list<Step> steps;
};

// Tested in this order; the first group holding the slug decides.
const PresetGroup kPresets[] = {
    {{"owner", "admin", "super_admin", "owner_administrator"}, AccessLevel::FullAccess, false, {}},
    {{"manager", "general_manager"},
     AccessLevel::FullAccess,
     false,
     {{"staff.roles", 0}, {"sync.monitor", 1}, {"sync.backups", 0}, {"settings.business", 0},
      {"settings.integrations", 0}, {"settings.fiscal", 0}, {"settings.numbering", 1}, {"modules.manage", 1},
      {"devices.network", 1}}},
    {{"supervisor", "store_supervisor", "store_manager"},
     AccessLevel::Locked,
     true,
     {{"dashboard", 1}, {"pos", 2}, {"inventory", 2}, {"documents", 2}, {"modules.use", 2}, {"modules.manage", 0},
      {"devices.capture", 2}, {"devices.displays", 2}, {"devices.cameras", 1}, {"devices.iot", 1},
      {"devices.network", 0}, {"accounting.expenses", 2}, {"accounting.vendors", 2}, {"accounting.coa", 0},
      {"accounting.reconcile", 0}, {"accounting.quickbooks", 0}, {"customers.directory", 2},
      {"customers.campaigns", 0}, {"staff.directory", 1}, {"staff.attendance", 2}, {"staff.tasks", 2},
      {"staff.cards", 0}, {"staff.payroll", 0}, {"staff.roles", 0}, {"reports.register_xyz", 2},
      {"reports.z_close", 2}, {"reports.operational", 1}, {"reports.financial", 0}}},
    {{"cashier", "sales_associate", "pos_cashier"},
     AccessLevel::Locked,
     true,
     {{"pos", 2}, {"documents.invoices", 1}, {"documents.payments", 0}, {"customers.directory", 2},
      {"customers.campaigns", 0}, {"modules.use", 2}, {"devices.capture", 2}, {"devices.displays", 1}}},
    {{"accountant", "finance"},
     AccessLevel::Locked,
     true,
     {{"dashboard", 1}, {"dashboard.kpis", 1}, {"inventory.catalog", 1}, {"documents", 2}, {"accounting", 2},
      {"customers.directory", 1}, {"staff.directory", 1}, {"staff.attendance", 1}, {"staff.payroll", 2},
      {"reports.register_xyz", 1}, {"reports.financial", 2}, {"reports.operational", 2}, {"analytics", 2},
      {"modules.use", 1}, {"devices.iot", 1}}},
    {{"hr_admin", "hr_operations", "hr"},
     AccessLevel::Locked,
     true,
     {{"staff.directory", 2}, {"staff.cards", 2}, {"staff.attendance", 2}, {"staff.tasks", 2}, {"staff.payroll", 2},
      {"staff.roles", 0}, {"reports.operational", 1}, {"settings.numbering", 2}}},
    {{"storekeeper", "inventory_clerk", "warehouse"},
     AccessLevel::Locked,
     true,
     {{"inventory", 2}, {"documents.invoices", 1}, {"documents.payments", 0}, {"reports.operational", 1}}},
    {{"auditor", "viewer", "read_only", "read_only_auditor"},
     AccessLevel::Locked,
     true,
     {{"dashboard", 1}, {"dashboard.kpis", 1}, {"inventory.catalog", 1}, {"documents", 1}, {"accounting", 1},
      {"staff.payroll", 1}, {"reports.register_xyz", 1}, {"reports.financial", 1}, {"reports.operational", 1},
      {"analytics", 1}, {"modules.use", 1}, {"devices.iot", 1}, {"devices.cameras", 1}}},
};

// A view-only menu is shown through its submenus: one whose submenus are all hidden would read
// back from its stored JSON as hidden. Such a menu's submenus are stored view-only instead, so
// what the preset shows is what a saved role keeps. A page that stands alone reads back open
// and keeps its submenus as the preset set them (the supervisor's Overview without its figures).
void openViewOnlyMenus(PermissionMatrix& m)
{
    const PermissionMatrix readBack = PermissionMatrix::fromJsonObject(m.toJsonObject());
    for (const PermissionCatalogEntry& menu : PermissionMatrix::catalog()) {
        if (!menu.isMenu || m.rawLevel(menu.key) != AccessLevel::ViewOnly
            || readBack.rawLevel(menu.key) == AccessLevel::ViewOnly)
            continue;
        const QList<PermissionCatalogEntry> subs = PermissionMatrix::submenusFor(menu.key);
        bool anyOpen = false;
        for (const PermissionCatalogEntry& sub : subs)
            anyOpen = anyOpen || m.rawLevel(sub.key) > AccessLevel::Locked;
        if (anyOpen)
            continue;
        for (const PermissionCatalogEntry& sub : subs)
            m.setLevel(sub.key, AccessLevel::ViewOnly, false);
    }
}

struct SeededRole
{
    const char* name;
    const char* slug;
    const char* description;
    bool isSystem;
};

const SeededRole kSeededRoles[] = {
    {"Owner / Administrator", "owner", "Unrestricted full access across every menu, submenu, and security setting",
     true},
    {"General Manager", "manager", "Full operational management across sales, stock, invoices, staff, and reports",
     false},
    {"Store Supervisor", "supervisor", "Manages POS, stock, invoices, customers, shifts, and tasks (payroll locked)",
     false},
    {"Cashier", "cashier", "Point of Sale checkout, receipt reprints, and customer directory only (7 menus locked)",
     false},
    {"Accountant", "accountant", "Full access to invoices, monthly payroll, reports, and view-only stock/directory",
     false},
    {"HR & Operations", "hr_admin", "Manages team profiles, ID/business cards, shifts, tasks, payroll, and ID rules",
     false},
    {"Storekeeper", "storekeeper", "Full product & stock control, view-only delivery notes, and shift clock-in",
     false},
    {"Read-Only Auditor", "auditor", "Strict view-only access to reports, invoices, stock, and payroll with zero edits",
     false},
};

const char* const kSeededDepartments[] = {
    "Management & Executive", "Sales & Point of Sale",   "Inventory & Warehouse",  "Finance & Accounts",
    "Human Resources & Admin", "Customer Support", "Operations & Logistics", "IT & Technical",
};

} // namespace

namespace {

// The presets are fixed data, asked for on every sign-in and every new tenant: each is built
// once and handed out as a copy (a matrix shares its map until written).
const QList<PermissionMatrix>& builtPresets()
{
    static const QList<PermissionMatrix> all = [] {
        QList<PermissionMatrix> out;
        for (const PresetGroup& group : kPresets) {
            PermissionMatrix m(group.start);
            for (const Step& step : group.steps)
                m.setLevel(QString::fromLatin1(step.key), AccessLevel(step.level), group.cascade);
            openViewOnlyMenus(m);
            out.append(m);
        }
        return out;
    }();
    return all;
}

} // namespace

PermissionMatrix PermissionMatrix::presetForSlug(const QString& text)
{
    const QString slug = slugify(text);
    qsizetype index = 0;
    for (const PresetGroup& group : kPresets) {
        for (const char* s : group.slugs) {
            if (slug == QLatin1String(s))
                return builtPresets().at(index);
        }
        ++index;
    }
    // An unknown or empty role has no rights.
    return PermissionMatrix(AccessLevel::Locked);
}

QList<RoleDefinition> PermissionMatrix::defaultSeededRoles(const QString& tenantId)
{
    static const QStringList presetJson = [] {
        QStringList out;
        for (const SeededRole& row : kSeededRoles)
            out << presetForSlug(QString::fromLatin1(row.slug)).toJsonString();
        return out;
    }();
    const QString stamp = Clock::nowUtc().toString(Qt::ISODate); // to the second, "Z"
    QList<RoleDefinition> out;
    qsizetype index = 0;
    for (const SeededRole& row : kSeededRoles) {
        RoleDefinition r;
        r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.tenant_id = tenantId;
        r.name = QString::fromUtf8(row.name);
        r.slug = QString::fromLatin1(row.slug);
        r.description = QString::fromUtf8(row.description);
        r.is_system = row.isSystem;
        r.permissions_json = presetJson.at(index++);
        r.updated_at = stamp;
        out.append(r);
    }
    return out;
}

QStringList PermissionMatrix::defaultSeededDepartments()
{
    QStringList out;
    for (const char* name : kSeededDepartments)
        out << QString::fromUtf8(name);
    return out;
}

} // namespace zuvenika

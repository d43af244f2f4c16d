// The permission catalogue, the cascade rules, the effective level and the JSON form.
#include "core/PermissionMatrix.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <iterator>

namespace zuvenika {

namespace {

// Holds only what has to be typed in. The parent key and the menu flag are left out because
// buildCatalog works both out from the dot in the key.
struct CatalogRow
{
    // Read as Latin-1, while the title and description are read as UTF-8, so text beyond ASCII
    // belongs only in those two.
    const char* key;
    const char* title;
    const char* description;
};

// Menus first in their group, each followed by its submenus ("menu.suffix"); the order is the
// display order of the role editor and the order every rule below walks.
const CatalogRow kCatalog[] = {
    {"dashboard", "Overview", "Main business dashboard, sales chart, and daily summary"},
    {"dashboard.kpis", "Sales & Stock Summary", "View daily revenue, monthly invoices, and low-stock alerts"},
    {"pos", "Point of Sale", "Checkout register and barcode scanner"},
    {"pos.catalog", "Browse Product Catalog", "Search items and check stock availability at the counter"},
    {"pos.checkout", "Ring Up Sales & Collect Payment", "Complete sales, print receipts, and deduct sold stock"},
    {"inventory", "Products & Stock", "Product catalog, barcodes, prices, and stock levels"},
    {"inventory.catalog", "Products & Selling Prices", "Add, edit, or remove products and update prices"},
    {"inventory.categories", "Categories & CSV Import/Export", "Create product categories and import/export CSV sheets"},
    {"inventory.stock_adjust", "Restock & Stock Adjustments", "Add incoming stock or adjust inventory quantities"},
    {"documents", "Documents & LPOs",
     "Invoices, receipts, LPOs, quotations, delivery notes, credit notes, and archived financial statements"},
    {"documents.invoices", "Create & Print Documents / LPOs",
     "Create new invoices, LPOs, quotes, delivery notes, credit notes, financial statements, and print PDFs"},
    {"documents.payments", "Mark Paid, Convert & Void Documents",
     "Record partial/full invoice payments, convert LPOs to bills, or cancel/void documents"},
    {"accounting", "Accounting & Bills",
     "Expenses, supplier bills (A/P), chart of accounts, bank reconciliation & QuickBooks migration"},
    {"accounting.expenses", "Expenses & Supplier Bills", "Record operating expenses, supplier bills, and bill payments"},
    {"accounting.vendors", "Suppliers & Vendors (A/P)", "Manage supplier profiles, payment terms, and vendor balances"},
    {"accounting.coa", "Chart of Accounts & Journals", "Manage general ledger accounts and post balanced journal entries"},
    {"accounting.reconcile", "Bank & M-Pesa Reconciliation",
     "Import bank/M-Pesa statements and reconcile account balances"},
    {"accounting.quickbooks", "QuickBooks Import & Export",
     "Import data from QuickBooks Online / Desktop (.IIF, .CSV, .QBO) or export books"},
    {"customers", "Customers", "Client contact directory, promotions, bulk SMS, and customer feedback"},
    {"customers.directory", "Customer Accounts", "Add, edit, or delete saved customer profiles"},
    {"customers.campaigns", "Promotions, Bulk SMS & Feedback",
     "Send promotional SMS/WhatsApp/Email broadcasts and reply to customer feedback"},
    {"staff", "Team & Payroll", "Staff directory, ID cards, shifts, daily tasks, payroll, and roles"},
    {"staff.directory", "Team Directory & Profiles", "View or manage staff profiles, photos, roles, and departments"},
    {"staff.cards", "ID Cards, Expo & Business Cards", "Design, print, verify, or reissue tamper-proof staff cards"},
    {"staff.attendance", "Shifts & Attendance", "Clock team members in and out for daily shifts"},
    {"staff.tasks", "Daily Tasks", "Assign operational tasks and mark tasks completed"},
    {"staff.payroll", "Monthly Payroll", "View salary history and record monthly salary payouts"},
    {"staff.roles", "Roles & Access Permissions", "Create custom roles and lock/unlock menus and read/write rules"},
    {"reports", "Reports Center",
     "Publication-grade X, Y & Z register reports, P&L, tax, stock, and shift ledgers"},
    {"reports.register_xyz", "X & Y Live Register Readings", "Generate mid-day X-Reports and cashier/shift Y-Reports"},
    {"reports.z_close", "End-of-Day Z-Report Closure",
     "Count drawer cash, close daily register, and issue official Z-Reports"},
    {"reports.financial", "Sales, Tax & Profit Statements",
     "View itemized sales journals, VAT schedules, and Profit & Loss statements"},
    {"reports.operational", "Stock, Shifts & Aging Reports",
     "View inventory valuation, staff check-in/payroll logs, and customer aging"},
    {"analytics", "Currency & KPIs", "Revenue KPIs, stock margin, and multi-currency exchange converter"},
    {"analytics.revenue", "Revenue & Margin Summary", "View paid sales totals, tax collected, and stock value"},
    {"analytics.fx", "Currency Converter & Rates", "Convert currencies and update exchange rates"},
    {"sync", "Cloud & Live Sync", "QR mobile pairing, LAN/Internet live monitoring, cloud sync, and backups"},
    {"sync.monitor", "Mobile QR Pairing & Live Monitor",
     "Pair mobile phones for real-time LAN & Internet business monitoring"},
    {"sync.cloud", "Cloud Sync & Recovery Points", "Sync changes to cloud and save local recovery points"},
    {"sync.backups", "Backup Export & Restore", "Save encrypted .bkp backups or restore workspace data"},
    {"modules", "Business Modules", "Industry-specific business modules (Garage, Restaurant, Pharmacy, Property, etc.)"},
    {"modules.use", "Use Active Business Modules", "Open and operate activated business module workspaces"},
    {"modules.manage", "Activate / Deactivate Modules",
     "Enable or disable business module packs in Settings & Setup Wizard"},
    {"devices", "Devices, IoT & Displays",
     "Phone camera capture, ANPR cameras, IoT sensors, Queue/Kiosk displays, and Multi-Terminal LAN Server"},
    {"devices.capture", "Phone Capture & Barcode/ID Snap",
     "Pair phone camera to snap plates, National IDs, receipts, and autofill forms"},
    {"devices.cameras", "Cameras & ANPR Plates", "Connect IP/RTSP/USB security cameras and configure ANPR plate readers"},
    {"devices.iot", "IoT Sensors & Live Telemetry", "Monitor and configure temperature, scale, tank, and gate IoT sensors"},
    {"devices.displays", "Multi-Screen, Queue TV & Kiosk",
     "Map monitors, control customer queue tickets, and launch kiosk/status displays"},
    {"devices.network", "Multi-Terminal LAN Host & Terminals",
     "Run this PC as LAN Host Server, approve/revoke connected service points"},
    {"settings", "Settings", "Business profile, POS hardware, SMS/M-Pesa keys, KRA ETR, and security"},
    {"settings.business", "Business Profile & Receipts", "Update company details, currency, and receipt layout"},
    {"settings.hardware", "POS Hardware, Printers & Scanners",
     "Auto-detect printers, cash drawers, and barcode/QR scanners and assign functions"},
    {"settings.integrations", "SMS, Email, WhatsApp & M-Pesa",
     "Configure MSpace Bulk SMS, Email, WhatsApp, and Paystack M-Pesa keys"},
    {"settings.fiscal", "KRA ETR & Global Fiscal Signing",
     "Discover KRA ETR / eTIMS devices and control what data is shared for signing"},
    {"settings.numbering", "Staff ID Numbering Format", "Configure automatic or manual employee ID generation"},
    {"settings.security", "Screen Lock & Appearance", "Set screen lock PIN, idle timer, and light/dark mode"},
};

QList<PermissionCatalogEntry> buildCatalog()
{
    QList<PermissionCatalogEntry> out;
    for (const CatalogRow& row : kCatalog) {
        PermissionCatalogEntry e;
        e.key = QString::fromLatin1(row.key);
        // The first dot decides the row's kind: "documents.payments" gets the parent "documents",
        // while "pos" has no dot, so indexOf gives -1, the parent stays empty and the row counts
        // as a menu.
        const qsizetype dot = e.key.indexOf(u'.');
        e.parentKey = dot < 0 ? QString() : e.key.left(dot);
        e.title = QString::fromUtf8(row.title);
        e.description = QString::fromUtf8(row.description);
        e.isMenu = e.parentKey.isEmpty();
        out.append(e);
    }
    return out;
}

// Walks the catalogue and returns null for a key it doesn't hold, so callers must test the result.
// The pointer leads into the static list behind catalog(), which isn't changed after it is built,
// so it stays valid once the call returns.
const PermissionCatalogEntry* findEntry(const QString& key)
{
    for (const PermissionCatalogEntry& e : PermissionMatrix::catalog())
        if (e.key == key)
            return &e;
    return nullptr;
}

// Pulls a number read from JSON to the nearest end of the range before the cast: -1 becomes 0 and
// 5 becomes 2.
AccessLevel clampLevel(int value)
{
    return AccessLevel(qBound(0, value, 2));
}

// Menus whose page shows work of its own besides its submenus' (the Overview keeps its lists
// when its figures are locked): locking their last submenu leaves the page at its level.
bool pageStandsAlone(const QString& menuKey)
{
    return menuKey == QLatin1String("dashboard");
}

// Written with every matrix. Older versions read a menu with no open submenu as hidden, and a
// matrix they stored still reads so; only one that carries this form keeps a page standing alone.
constexpr char kFormKey[] = "matrix_form";
// Compared with >=, so a higher number would count as this form too. A matrix without the key
// reads as 0 and is taken as the older form.
constexpr int kStandAloneForm = 2;

} // namespace

PermissionMatrix::PermissionMatrix()
    : PermissionMatrix(AccessLevel::Locked)
{
}

PermissionMatrix::PermissionMatrix(AccessLevel level)
{
    // A matrix starts as the whole catalogue at one level; each of the three is filled once and
    // shared, since a window, its pages and its menus make several at every sign-in.
    const auto wholeCatalogueAt = [](AccessLevel at) {
        QMap<QString, AccessLevel> whole;
        for (const PermissionCatalogEntry& e : catalog())
            whole.insert(e.key, at);
        return whole;
    };
    // The level's number is the index into this array, so the entries must stay in the numeric
    // order of the levels. Assigning one shares its data with the new matrix, and QMap copies on
    // the first write, so a later setLevel doesn't reach the map kept here.
    static const QMap<QString, AccessLevel> filled[] = {wholeCatalogueAt(AccessLevel::Locked),
                                                        wholeCatalogueAt(AccessLevel::ViewOnly),
                                                        wholeCatalogueAt(AccessLevel::FullAccess)};
    // A level cast from a number outside the array can't be used as an index, so it takes the
    // slower path and fills the map key by key.
    const int at = int(level);
    if (at >= 0 && at < int(std::size(filled)))
        levels = filled[at];
    else
        setAll(level);
}

// Built on the first call and kept for the rest of the run. The parsing happens once, and
// references or pointers to entries can be held.
const QList<PermissionCatalogEntry>& PermissionMatrix::catalog()
{
    static const QList<PermissionCatalogEntry> entries = buildCatalog();
    return entries;
}

// Gives the submenus in catalogue order. An unknown key, or the key of a submenu, matches no
// parent and gives an empty list.
QList<PermissionCatalogEntry> PermissionMatrix::submenusFor(const QString& menuKey)
{
    QList<PermissionCatalogEntry> out;
    if (menuKey.isEmpty())
        return out;
    for (const PermissionCatalogEntry& e : catalog())
        if (!e.isMenu && e.parentKey == menuKey)
            out.append(e);
    return out;
}

QString PermissionMatrix::accessLevelLabel(AccessLevel level)
{
    switch (level) {
    case AccessLevel::Locked:
        return QStringLiteral("Locked (Hidden)");
    case AccessLevel::FullAccess:
        return QStringLiteral("Full Access (Read & Write)");
    // Takes ViewOnly and also a value outside the enum, so there is text to show in either case.
    default:
        return QStringLiteral("View Only (Read)");
    }
}

// Turns a role name into the form the preset lists use. "HR & Operations" is lowered, then the run
// " & " becomes a single underscore, giving "hr_operations", which presetForSlug finds. Letters
// outside a-z count as separators too, so an accented letter turns into an underscore.
QString PermissionMatrix::slugify(const QString& name)
{
    static const QRegularExpression nonSlug(QStringLiteral("[^a-z0-9]+"));
    static const QRegularExpression edges(QStringLiteral("^_+|_+$"));
    QString s = name.trimmed().toLower();
    s.replace(nonSlug, QStringLiteral("_"));
    s.remove(edges);
    // A name with no usable character would leave an empty slug. No preset group lists the
    // fallback, so presetForSlug answers it with an all-locked matrix.
    return s.isEmpty() ? QStringLiteral("custom_role") : s;
}

// Touches catalogue keys only; a level stored under some other key stays as it was.
void PermissionMatrix::setAll(AccessLevel level)
{
    for (const PermissionCatalogEntry& e : catalog())
        levels.insert(e.key, level);
}

// The stored level alone, without the cap a menu puts on its submenus. Use effectiveLevel to
// decide what a user may do.
AccessLevel PermissionMatrix::rawLevel(const QString& key) const
{
    return levels.value(key, AccessLevel::Locked);
}

// Stores the level first, even for a key the catalogue doesn't hold, and then, with cascade on,
// brings the related menu or submenus into line. Because each call changes what the next one
// finds, the order of calls matters: a menu has to be set before the submenus that should differ
// from it.
void PermissionMatrix::setLevel(const QString& key, AccessLevel level, bool cascade)
{
    levels.insert(key, level);
    if (!cascade)
        return;
    const PermissionCatalogEntry* entry = findEntry(key);
    if (!entry)
        return;
    // A menu's new level moves its submenus only where they disagree with it. Going to full access
    // opens the locked ones, and going to view-only lowers the full ones but leaves locked ones
    // locked. So setting a menu to view-only in an all-locked matrix opens the menu and none of
    // its submenus.
    if (entry->isMenu) {
        for (const PermissionCatalogEntry& sub : catalog()) {
            if (sub.parentKey != key)
                continue;
            // Looks the key up without inserting it, which keeps a missing level apart from one
            // stored as Locked. The iterator is read only before the insert, since an insert may
            // replace the map's data.
            const auto stored = levels.constFind(sub.key);
            const bool has = stored != levels.constEnd();
            if (level == AccessLevel::Locked) {
                levels.insert(sub.key, AccessLevel::Locked); // hiding a menu hides its submenus
            } else if (level == AccessLevel::FullAccess) {
                if (!has || *stored == AccessLevel::Locked)
                    levels.insert(sub.key, AccessLevel::FullAccess); // view-only ones stay view-only
            } else if (level == AccessLevel::ViewOnly) {
                if (has && *stored == AccessLevel::FullAccess)
                    levels.insert(sub.key, AccessLevel::ViewOnly);
            }
        }
        return;
    }
    // A submenu opened above its menu raises the menu; locking the last open one hides it.
    if (level > rawLevel(entry->parentKey))
        levels.insert(entry->parentKey, level);
    // The scan includes the submenu just stored. With pos at 2 and pos.catalog at 0, setting
    // pos.checkout to 0 leaves nothing open, so pos drops to 0 as well. The dashboard keeps its
    // level in the same case, since its page stands alone.
    bool anyOpen = false;
    for (const PermissionCatalogEntry& sibling : catalog())
        if (sibling.parentKey == entry->parentKey && levels.value(sibling.key, AccessLevel::Locked) > AccessLevel::Locked)
            anyOpen = true;
    if (!anyOpen && !pageStandsAlone(entry->parentKey))
        levels.insert(entry->parentKey, AccessLevel::Locked);
}

// The level to act on: what the key stores, limited by its menu. A submenu at 2 under a menu at 1
// gives 1, and under a locked menu it gives Locked, while the stored 2 stays in place and counts
// again once the menu is raised.
AccessLevel PermissionMatrix::effectiveLevel(const QString& key) const
{
    const AccessLevel own = rawLevel(key);
    const PermissionCatalogEntry* entry = findEntry(key);
    // Menus have no parent to limit them, and a key outside the catalogue has none that is known,
    // so both answer with their own stored level.
    if (!entry || entry->isMenu)
        return own;
    const AccessLevel parent = rawLevel(entry->parentKey);
    if (parent == AccessLevel::Locked)
        return AccessLevel::Locked;
    return qMin(own, parent); // a view-only menu caps its submenus
}

// Writes the raw levels as numbers in one flat object, not the effective ones, so a submenu's own
// level survives being saved under a lower menu. The form marker goes in last; without it
// fromJsonObject would close a dashboard whose only submenu is locked.
QJsonObject PermissionMatrix::toJsonObject() const
{
    QJsonObject o;
    for (auto it = levels.constBegin(); it != levels.constEnd(); ++it)
        o.insert(it.key(), int(it.value()));
    o.insert(QLatin1String(kFormKey), kStandAloneForm);
    return o;
}

QString PermissionMatrix::toJsonString() const
{
    return QString::fromUtf8(QJsonDocument(toJsonObject()).toJson(QJsonDocument::Compact));
}

// Reads in four steps: merge the two layouts, apply menus, apply submenus, then settle each menu
// against its submenus. Only catalogue keys are taken over, so unknown keys in the JSON are
// dropped. {"pos":2} opens pos and both its submenus, but {"pos":1} opens no submenu, and the last
// step then locks pos again.
PermissionMatrix PermissionMatrix::fromJsonObject(const QJsonObject& object)
{
    PermissionMatrix m(AccessLevel::Locked);
    if (object.isEmpty())
        return m;
    // The flat form and the nested {"menus": {...}, "submenus": {...}} form are both read;
    // nested values win over flat ones, submenus over menus.
    QJsonObject merged = object;
    // The order of the names sets which group wins, because a later insert replaces an earlier
    // one: {"pos":0,"menus":{"pos":2}} reads pos as 2. A group that is absent or isn't an object
    // is skipped.
    for (const char* group : {"menus", "submenus"}) {
        const QJsonValue nested = object.value(QLatin1String(group));
        if (!nested.isObject())
            continue;
        const QJsonObject inner = nested.toObject();
        for (auto it = inner.constBegin(); it != inner.constEnd(); ++it)
            merged.insert(it.key(), it.value());
    }
    // Menus must go first, since their cascade rewrites the submenus and would wipe out levels
    // read for them. {"pos":2,"pos.checkout":0} opens both submenus and then locks only the
    // checkout.
    const QList<PermissionCatalogEntry>& cat = catalog();
    for (const PermissionCatalogEntry& e : cat)
        if (e.isMenu && merged.contains(e.key))
            m.setLevel(e.key, clampLevel(merged.value(e.key).toInt(0)), true);
    // Inserted directly, without cascade, so that a submenu doesn't move its menu while its
    // siblings are still unread. {"pos":1,"pos.catalog":2} keeps pos at 1, where setLevel with
    // cascade would raise it to 2. A value that isn't a number reads as 0, which is Locked.
    for (const PermissionCatalogEntry& e : cat)
        if (!e.isMenu && merged.contains(e.key))
            m.levels.insert(e.key, clampLevel(merged.value(e.key).toInt(0)));
    // A menu shows only with an open submenu, and an open submenu shows its menu.
    const bool standAloneKept = object.value(QLatin1String(kFormKey)).toInt(0) >= kStandAloneForm;
    // The marker is taken from the top level of the object, not from a nested group. It matters
    // only for a page that stands alone: {"dashboard":1,"dashboard.kpis":0} reads the dashboard as
    // locked, and with the marker at 2 it stays at 1.
    for (const PermissionCatalogEntry& menu : cat) {
        if (!menu.isMenu)
            continue;
        bool hasSub = false;
        AccessLevel highest = AccessLevel::Locked;
        for (const PermissionCatalogEntry& sub : cat) {
            if (sub.parentKey != menu.key)
                continue;
            hasSub = true;
            highest = qMax(highest, m.rawLevel(sub.key));
        }
        // A menu without submenus has nothing to be settled against and keeps the level it was
        // given.
        if (!hasSub)
            continue;
        // With no open submenu the menu is locked. With one open, a locked menu takes the highest
        // level among its submenus, even if the JSON stored it as 0: {"staff":0,"staff.tasks":1}
        // gives staff 1. A menu that is already open keeps its level, and effectiveLevel caps the
        // submenus above it.
        if (highest == AccessLevel::Locked) {
            if (!(standAloneKept && pageStandsAlone(menu.key)))
                m.levels.insert(menu.key, AccessLevel::Locked);
        } else if (m.rawLevel(menu.key) == AccessLevel::Locked)
            m.levels.insert(menu.key, highest);
    }
    return m;
}

// Looks at the marker alone. Blank or unreadable text parses to an empty object, so it counts as
// the older form too.
bool PermissionMatrix::isOlderForm(const QString& json)
{
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    return o.value(QLatin1String(kFormKey)).toInt(0) < kStandAloneForm;
}

// Blank text, a parse error and a top level that isn't an object all give the all-locked matrix,
// so a failed read grants no rights. The caller gets no error and can't tell this from a role
// stored with everything locked.
PermissionMatrix PermissionMatrix::fromJsonString(const QString& json)
{
    if (json.trimmed().isEmpty())
        return PermissionMatrix(AccessLevel::Locked);
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return PermissionMatrix(AccessLevel::Locked);
    return fromJsonObject(doc.object());
}

} // namespace zuvenika

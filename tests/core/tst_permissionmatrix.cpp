// The permission model: catalogue, cascade and effective-level rules, the JSON form (deny by
// default), the role presets with their save-and-read round trip, and the seeded roles.
#include "TestRegistry.h"
#include "core/Clock.h"
#include "core/PermissionMatrix.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace zuvenika;

namespace {

// The stored level of every catalogue key in each preset, columns: owner, manager, supervisor,
// cashier, accountant, hr_admin, storekeeper, auditor, unknown role.
const char* const kPresetTable = R"(
dashboard               2 2 1 0 1 0 0 1 0
dashboard.kpis          2 2 0 0 1 0 0 1 0
pos                     2 2 2 2 0 0 0 0 0
pos.catalog             2 2 2 2 0 0 0 0 0
pos.checkout            2 2 2 2 0 0 0 0 0
inventory               2 2 2 0 1 0 2 1 0
inventory.catalog       2 2 2 0 1 0 2 1 0
inventory.categories    2 2 2 0 0 0 2 0 0
inventory.stock_adjust  2 2 2 0 0 0 2 0 0
documents               2 2 2 1 2 0 1 1 0
documents.invoices      2 2 2 1 2 0 1 1 0
documents.payments      2 2 2 0 2 0 0 1 0
accounting              2 2 2 0 2 0 0 1 0
accounting.expenses     2 2 2 0 2 0 0 1 0
accounting.vendors      2 2 2 0 2 0 0 1 0
accounting.coa          2 2 0 0 2 0 0 1 0
accounting.reconcile    2 2 0 0 2 0 0 1 0
accounting.quickbooks   2 2 0 0 2 0 0 1 0
customers               2 2 2 2 1 0 0 0 0
customers.directory     2 2 2 2 1 0 0 0 0
customers.campaigns     2 2 0 0 0 0 0 0 0
staff                   2 2 2 0 2 2 0 1 0
staff.directory         2 2 1 0 1 2 0 0 0
staff.cards             2 2 0 0 0 2 0 0 0
staff.attendance        2 2 2 0 1 2 0 0 0
staff.tasks             2 2 2 0 0 2 0 0 0
staff.payroll           2 2 0 0 2 2 0 1 0
staff.roles             2 0 0 0 0 0 0 0 0
reports                 2 2 2 0 2 1 1 1 0
reports.register_xyz    2 2 2 0 1 0 0 1 0
reports.z_close         2 2 2 0 0 0 0 0 0
reports.financial       2 2 0 0 2 0 0 1 0
reports.operational     2 2 1 0 2 1 1 1 0
analytics               2 2 0 0 2 0 0 1 0
analytics.revenue       2 2 0 0 2 0 0 1 0
analytics.fx            2 2 0 0 2 0 0 1 0
sync                    2 2 0 0 0 0 0 0 0
sync.monitor            2 1 0 0 0 0 0 0 0
sync.cloud              2 2 0 0 0 0 0 0 0
sync.backups            2 0 0 0 0 0 0 0 0
modules                 2 2 2 2 1 0 0 1 0
modules.use             2 2 2 2 1 0 0 1 0
modules.manage          2 1 0 0 0 0 0 0 0
devices                 2 2 2 2 1 0 0 1 0
devices.capture         2 2 2 2 0 0 0 0 0
devices.cameras         2 2 1 0 0 0 0 1 0
devices.iot             2 2 1 0 1 0 0 1 0
devices.displays        2 2 2 1 0 0 0 0 0
devices.network         2 1 0 0 0 0 0 0 0
settings                2 2 0 0 0 2 0 0 0
settings.business       2 0 0 0 0 0 0 0 0
settings.hardware       2 2 0 0 0 0 0 0 0
settings.integrations   2 0 0 0 0 0 0 0 0
settings.fiscal         2 0 0 0 0 0 0 0 0
settings.numbering      2 1 0 0 0 2 0 0 0
settings.security       2 2 0 0 0 0 0 0 0
)";

// Reads one column of the table into a map from key to level, counting columns from 0. A repeated
// key would overwrite its earlier row and leave the map smaller, so presets() compares the size
// with 56 before it uses the levels.
QMap<QString, int> presetColumn(int column)
{
    QMap<QString, int> out;
    for (const QString& line : QString::fromLatin1(kPresetTable).split(u'\n', Qt::SkipEmptyParts)) {
        // Skipping empty parts swallows the padding between columns, so the key is cell 0 and the
        // levels follow it. For the row "documents 2 2 2 1 2 0 1 1 0", column 3 is cell 4, which
        // gives 1.
        const QStringList cells = line.split(u' ', Qt::SkipEmptyParts);
        out.insert(cells[0], cells[1 + column].toInt());
    }
    return out;
}

// "key=N" checks the stored level, "~key=N" the effective level.
void checkLevels(const PermissionMatrix& m, const QString& expect)
{
    for (const QString& item : expect.split(u' ', Qt::SkipEmptyParts)) {
        // The mark has to come off before the split, or it would become part of the key:
        // "~pos.checkout=1" turns into "pos.checkout" and "1". Keys contain dots but no equals
        // sign, so the split gives exactly two parts.
        const bool effective = item.startsWith(u'~');
        const QStringList kv = item.mid(effective ? 1 : 0).split(u'=');
        const AccessLevel got = effective ? m.effectiveLevel(kv[0]) : m.rawLevel(kv[0]);
        // A failed QVERIFY2 returns from this helper only. The failure is recorded, but the
        // calling test carries on with its next statement, so jsonReading() still runs its loop
        // over the other keys.
        QVERIFY2(int(got) == kv[1].toInt(), qPrintable(QStringLiteral("%1 is %2").arg(item).arg(int(got))));
    }
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. Each test builds its own matrices, so no
// matrix state passes from one to the next.
class TstPermissionMatrix : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        const auto& cat = PermissionMatrix::catalog();
        QCOMPARE(cat.size(), 56);
        int menus = 0;
        for (const PermissionCatalogEntry& e : cat) {
            menus += e.isMenu ? 1 : 0;
            // A menu is exactly an entry without a parent. The next check ties each submenu to its
            // menu by prefix, as "pos.checkout" to "pos"; the added dot stops a parent key from
            // matching a longer word that merely begins with it.
            QCOMPARE(e.isMenu, e.parentKey.isEmpty());
            if (!e.isMenu)
                QVERIFY(e.key.startsWith(e.parentKey + u'.'));
            QVERIFY(!e.title.isEmpty() && !e.description.isEmpty());
        }
        // With 56 entries in all, this leaves 43 submenus. A new catalogue key changes these
        // counts, needs a row in the preset table, and changes the object size expected in
        // jsonWriting().
        QCOMPARE(menus, 13);
        QStringList staff;
        // The list comparison also fixes the order in which the submenus are returned, not just
        // which ones belong to the menu.
        for (const PermissionCatalogEntry& e : PermissionMatrix::submenusFor("staff"))
            staff << e.key;
        QCOMPARE(staff, QStringList({"staff.directory", "staff.cards", "staff.attendance", "staff.tasks",
                                     "staff.payroll", "staff.roles"}));
        QVERIFY(PermissionMatrix::submenusFor("staff.roles").isEmpty());
        // Every menu has an empty parent key, so a plain comparison of parent keys would return
        // all 13 menus here. The empty key has to give an empty list instead.
        QVERIFY(PermissionMatrix::submenusFor("").isEmpty());
        QCOMPARE(PermissionMatrix::accessLevelLabel(AccessLevel::Locked), QStringLiteral("Locked (Hidden)"));
        // A value outside the enumeration gets the view-only label, so a stray number is never
        // described as full access.
        QCOMPARE(PermissionMatrix::accessLevelLabel(AccessLevel(5)), QStringLiteral("View Only (Read)"));
        QCOMPARE(PermissionMatrix::accessLevelLabel(AccessLevel::FullAccess),
                 QStringLiteral("Full Access (Read & Write)"));
    }

    // Start level for every catalogue key, then operations "key=N" (with cascade) or "key:N"
    // (stored directly), then the expected levels.
    void levelRules_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("ops");
        QTest::addColumn<QString>("expect");

        // A start of -1 picks the default constructor in levelRules(). The other rows fill the
        // matrix with their start level first.
        QTest::newRow("default matrix denies") << -1 << "" << "dashboard=0 ~dashboard=0 ~pos.checkout=0";
        // Filling the matrix with level 2 reaches the catalogue keys only, so a key outside the
        // catalogue still reads 0, both stored and effective.
        QTest::newRow("unknown key is hidden until given a level")
            << 2 << "" << "~reports.custom=0 reports.custom=0";
        QTest::newRow("unknown key stored, no cascade")
            << 2 << "reports.custom=2" << "~reports.custom=2 reports=2 reports.financial=2";
        // The effective level of a submenu is the lower of its own and its menu's, here min(2, 1)
        // = 1. The stored 2 is kept, because the colon form changes the menu without touching its
        // submenus.
        QTest::newRow("view-only menu caps a full submenu")
            << 2 << "pos:1" << "pos.checkout=2 ~pos.checkout=1 ~pos=1";
        QTest::newRow("locked menu hides a full submenu") << 2 << "pos:0" << "pos.checkout=2 ~pos.checkout=0";
        QTest::newRow("submenu raises its menu; last one locked hides it")
            << 0 << "documents.invoices=1" << "documents=1 documents.invoices=1 documents.payments=0";
        // The second operation locks a submenu that was at 0 already. The menu stays at 1 because
        // documents.invoices is still open.
        QTest::newRow("locking a hidden sibling keeps the menu")
            << 0 << "documents.invoices=1 documents.payments=0" << "documents=1";
        QTest::newRow("locking the last open submenu hides the menu")
            << 0 << "documents.invoices=1 documents.payments=0 documents.invoices=0" << "documents=0";
        QTest::newRow("view-only menu opens no hidden submenu")
            << 0 << "documents=1" << "documents=1 documents.invoices=0 documents.payments=0";
        // The two steps differ on purpose: documents=1 leaves the hidden submenus at 0, and only
        // the step to 2 opens them.
        QTest::newRow("full menu opens hidden submenus")
            << 0 << "documents=1 documents=2" << "documents=2 documents.invoices=2 documents.payments=2";
        // Setting a menu to full raises only its hidden submenus: staff.roles goes from 0 to 2,
        // while staff.payroll stays at the 1 it was given.
        QTest::newRow("full menu keeps view-only submenus")
            << 2 << "staff.payroll:1 staff.roles:0 staff=2" << "staff.payroll=1 staff.roles=2 staff=2";
        QTest::newRow("view-only menu lowers full submenus only")
            << 2 << "pos.catalog:0 pos=1" << "pos=1 pos.checkout=1 pos.catalog=0";
        QTest::newRow("locked menu locks every submenu")
            << 2 << "inventory=0" << "inventory=0 inventory.catalog=0 inventory.categories=0 inventory.stock_adjust=0";
        // Raising the menu from below does not cascade down again. pos goes from 1 to 2 to match
        // pos.checkout, yet pos.catalog stays at 1.
        QTest::newRow("submenu above its view-only menu raises it")
            << 1 << "pos.checkout=2" << "pos=2 pos.catalog=1";
        // The Overview keeps its lists with its figures locked.
        QTest::newRow("locking the Overview's figures keeps the Overview")
            << 2 << "dashboard=1 dashboard.kpis=0" << "dashboard=1 ~dashboard=1 ~dashboard.kpis=0";
        QTest::newRow("locking the Overview hides its figures")
            << 2 << "dashboard=0" << "dashboard=0 dashboard.kpis=0 ~dashboard.kpis=0";
    }
    void levelRules()
    {
        QFETCH(int, start);
        QFETCH(QString, ops);
        QFETCH(QString, expect);
        // AccessLevel(-1) is no valid level, so the negative start has to be caught before the
        // cast.
        PermissionMatrix m = start < 0 ? PermissionMatrix() : PermissionMatrix(AccessLevel(start));
        for (const QString& op : ops.split(u' ', Qt::SkipEmptyParts)) {
            const bool direct = op.contains(u':');
            const QStringList kv = op.split(direct ? u':' : u'=');
            // The operations run in the order written, each on the result of the one before. The
            // last argument turns the cascade on; the colon form passes false, which lets a row
            // build a menu and submenu that disagree.
            m.setLevel(kv[0], AccessLevel(kv[1].toInt()), !direct);
        }
        checkLevels(m, expect);
    }

    // JSON text, expected levels, and the level every other catalogue key must have (-1: any).
    void jsonReading_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expect");
        QTest::addColumn<int>("others");

        QTest::newRow("empty text") << "" << "" << 0;
        QTest::newRow("blanks") << "   \n" << "" << 0;
        QTest::newRow("empty object") << "{}" << "" << 0;
        // Text that does not parse gives the same result as no text: every key at 0 and no partial
        // reading of the "pos" it mentions.
        QTest::newRow("not JSON") << "{pos:2" << "" << 0;
        QTest::newRow("array") << "[1,2]" << "" << 0;
        QTest::newRow("only a foreign key") << R"({"not.a.key":2})" << "not.a.key=0" << 0;
        QTest::newRow("open submenu re-opens its menu")
            << R"({"pos":0,"pos.checkout":2})" << "pos=2 pos.checkout=2 pos.catalog=0" << 0;
        QTest::newRow("full menu alone opens its submenus")
            << R"({"pos":2})" << "pos=2 pos.catalog=2 pos.checkout=2" << 0;
        QTest::newRow("view-only menu alone stays hidden") << R"({"pos":1})" << "pos=0" << 0;
        // 7 is cut to 2 and -3 to 0, while the string "2" and the fraction 1.5 count as 0 and are
        // not converted. The clamped pos then acts as a full menu standing alone and opens its
        // submenus.
        QTest::newRow("values clamped, non-integers zero")
            << R"({"pos":7,"inventory":-3,"documents":"2","customers":1.5})"
            << "pos=2 pos.checkout=2 pos.catalog=2 inventory=0 documents=0 customers=0" << 0;
        // The nested pos 2 replaces the flat 0. A full menu fills only the submenus the text
        // leaves out: sync.monitor becomes 2, while sync.cloud keeps 1 and sync.backups keeps 0.
        // The others column is -1 because pos.catalog also opens without being listed, so a check
        // for 0 would fail.
        QTest::newRow("nested form wins over flat")
            << R"({"pos":0,"menus":{"pos":2,"sync":2},"submenus":{"sync.backups":0,"sync.cloud":1}})"
            << "pos=2 pos.checkout=2 sync=2 sync.monitor=2 sync.cloud=1 sync.backups=0" << -1;
        // Without a form number, a menu at 1 counts as open only if one of its submenus is. With
        // both submenus at 0 the stored 1 is read back as 0.
        QTest::newRow("view-only menu without open submenu reads hidden")
            << R"({"documents":1,"documents.invoices":0,"documents.payments":0})" << "documents=0" << 0;
        // The form number makes the difference: the same two levels without it read as hidden in
        // the row below. Dropping it when writing would close the Overview for a role that has it
        // without the figures.
        QTest::newRow("Overview without figures, written now, stays open")
            << R"({"matrix_form":2,"dashboard":1,"dashboard.kpis":0})" << "dashboard=1 ~dashboard.kpis=0" << 0;
        QTest::newRow("Overview without figures, stored before, reads hidden as it did")
            << R"({"dashboard":1,"dashboard.kpis":0})" << "dashboard=0" << 0;
        QTest::newRow("written now, other menus still need an open submenu")
            << R"({"matrix_form":2,"documents":1,"documents.invoices":0,"documents.payments":0})" << "documents=0"
            << 0;
        QTest::newRow("written now, a hidden Overview stays hidden")
            << R"({"matrix_form":2,"dashboard":0,"dashboard.kpis":0})" << "dashboard=0" << 0;
    }
    void jsonReading()
    {
        QFETCH(QString, json);
        QFETCH(QString, expect);
        QFETCH(int, others);
        const PermissionMatrix m = PermissionMatrix::fromJsonString(json);
        checkLevels(m, expect);
        if (others < 0)
            return;
        for (const PermissionCatalogEntry& e : PermissionMatrix::catalog()) {
            // The equals sign keeps "pos" from being found inside "pos.checkout=2". A key listed
            // only with the ~ mark is skipped too, so its stored level is not compared in that
            // row.
            if (expect.contains(e.key + u'='))
                continue;
            QVERIFY2(int(m.rawLevel(e.key)) == others, qPrintable(e.key));
        }
    }

    void jsonWriting()
    {
        PermissionMatrix m(AccessLevel::Locked);
        m.setLevel("pos", AccessLevel::FullAccess, true);
        m.setLevel("zz.extra", AccessLevel::ViewOnly, false);
        const QString text = m.toJsonString();
        QVERIFY(!text.contains(u' '));
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        // 56 catalogue keys, the foreign zz.extra and the matrix_form number make 58. Foreign keys
        // are therefore written out, although reading drops them.
        QCOMPARE(o.size(), 58);
        QCOMPARE(o.value("matrix_form").toInt(), 2); // the form that keeps a page standing alone
        QVERIFY(!PermissionMatrix::isOlderForm(text));
        QCOMPARE(o.value("pos.checkout").toInt(), 2);
        QCOMPARE(o.value("zz.extra").toInt(), 1);
        QCOMPARE(o.keys(), [&] { auto k = o.keys(); std::sort(k.begin(), k.end()); return k; }());
        // A matrix whose menus agree with their submenus reads back unchanged (foreign keys dropped).
        m.setLevel("zz.extra", AccessLevel::Locked, false);
        // The text was taken before zz.extra was locked in m, so it still holds the key at 1. The
        // 0 read back shows that the reader dropped it.
        PermissionMatrix back = PermissionMatrix::fromJsonString(text);
        QCOMPARE(back.rawLevel("zz.extra"), AccessLevel::Locked);
        // The level alone cannot tell a key that is absent from one stored as locked, since both
        // read as Locked; isStored() can.
        QVERIFY(!back.isStored("zz.extra"));
        PermissionMatrix withoutExtra(AccessLevel::Locked);
        withoutExtra.setLevel("pos", AccessLevel::FullAccess, true);
        QVERIFY(back == withoutExtra);
    }

    void slugs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("slug");
        // The blank, the ampersand and the blank after it become one underscore, not three.
        QTest::newRow("ampersand") << "HR & Operations" << "hr_operations";
        QTest::newRow("slash") << "Owner / Administrator" << "owner_administrator";
        QTest::newRow("hyphen") << "Read-Only Auditor" << "read_only_auditor";
        QTest::newRow("blanks around") << "  Night Shift Lead  " << "night_shift_lead";
        // When no letter or digit is left, a fixed slug is used so that the result is never empty.
        // That slug matches no preset either: presets_data() expects the unknown-role column for
        // it.
        QTest::newRow("punctuation only") << "&&/ -" << "custom_role";
        QTest::newRow("empty") << "" << "custom_role";
        QTest::newRow("accented") << QString::fromUtf8("Caf\u00e9 Lead") << "caf_lead";
        QTest::newRow("digits kept") << "Till 2" << "till_2";
    }
    void slugs()
    {
        QFETCH(QString, name);
        QFETCH(QString, slug);
        QCOMPARE(PermissionMatrix::slugify(name), slug);
    }

    // Every preset, chosen by slug, synonym or display name: its stored and effective levels of
    // every catalogue key, and a save-and-read round trip that changes nothing.
    void presets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        // The numbers are the columns of the preset table, 0 for owner up to 8 for an unknown
        // role. Case does not matter in "ADMIN", and a text that matches nothing, like "Cook",
        // falls to column 8, where every level is 0.
        const std::pair<const char*, int> rows[] = {
            {"owner", 0},           {"Owner / Administrator", 0}, {"ADMIN", 0},   {"super_admin", 0},
            {"manager", 1},         {"General Manager", 1},       {"supervisor", 2}, {"Store Manager", 2},
            {"cashier", 3},         {"Sales Associate", 3},       {"accountant", 4}, {"Finance", 4},
            {"hr_admin", 5},        {"HR & Operations", 5},       {"HR", 5},      {"storekeeper", 6},
            {"Warehouse", 6},       {"Read-Only Auditor", 7},     {"viewer", 7},  {"Cook", 8},
            {"", 8},                {"custom_role", 8},
        };
        for (const auto& [text, column] : rows)
            QTest::newRow(*text ? text : "(empty)") << QString::fromUtf8(text) << column;
    }
    void presets()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        const PermissionMatrix m = PermissionMatrix::presetForSlug(text);
        const QMap<QString, int> expected = presetColumn(column);
        QCOMPARE(expected.size(), 56);
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            QVERIFY2(int(m.rawLevel(it.key())) == it.value(), qPrintable(it.key()));
            // Stored and effective levels must both equal the same cell, so no preset may hold a
            // submenu above its menu; the cap would lower the effective level and fail here.
            QVERIFY2(int(m.effectiveLevel(it.key())) == it.value(), qPrintable(it.key()));
        }
        // The supervisor is the delicate case: dashboard is 1 and dashboard.kpis 0, which survives
        // reading only because the written text carries the form number.
        const PermissionMatrix back = PermissionMatrix::fromJsonString(m.toJsonString());
        for (const PermissionCatalogEntry& e : PermissionMatrix::catalog())
            QVERIFY2(back.rawLevel(e.key) == m.rawLevel(e.key), qPrintable(e.key));
        // The loop above names the key that differs; this comparison covers the matrices as a
        // whole.
        QVERIFY(back == m);
    }

    void ownerPresetIsFullAccess()
    {
        QVERIFY(PermissionMatrix::presetForSlug("owner") == PermissionMatrix(AccessLevel::FullAccess));
        // An unknown role equals the default matrix, so a mistyped role name grants nothing.
        QVERIFY(PermissionMatrix::presetForSlug("nobody") == PermissionMatrix());
    }

    void seededRoles()
    {
        // The fixed time carries 250 milliseconds so that the check of updated_at shows they are
        // cut off: the text ends in 09:15:00Z.
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 1), QTime(9, 15, 0, 250), Qt::UTC));
        const QList<RoleDefinition> roles = PermissionMatrix::defaultSeededRoles("tenant-a");
        // The clock is released before the first check, because a failing QCOMPARE leaves the
        // function at once and would keep the time fixed for whatever runs next.
        Clock::clearFixedNow();
        QCOMPARE(roles.size(), 8);
        const QStringList slugs{"owner", "manager", "supervisor", "cashier", "accountant", "hr_admin", "storekeeper",
                                "auditor"};
        const QStringList names{"Owner / Administrator", "General Manager", "Store Supervisor", "Cashier",
                                "Accountant", "HR & Operations", "Storekeeper", "Read-Only Auditor"};
        QSet<QString> ids;
        for (int i = 0; i < roles.size(); ++i) {
            const RoleDefinition& r = roles[i];
            QCOMPARE(r.slug, slugs[i]);
            QCOMPARE(r.name, names[i]);
            QCOMPARE(r.tenant_id, QStringLiteral("tenant-a"));
            // Only the first role, the owner, is marked as a system role.
            QCOMPARE(r.is_system, i == 0);
            // 36 characters are 32 hexadecimal digits and 4 hyphens; the form with braces would
            // have 38.
            QCOMPARE(r.id.size(), 36);
            QVERIFY(!r.id.contains(u'{'));
            ids.insert(r.id);
            QCOMPARE(r.updated_at, QStringLiteral("2026-03-01T09:15:00Z"));
            // The seeded text must match the preset character for character, so a change to a
            // preset or to the JSON form reaches the seeded roles as well.
            QCOMPARE(r.permissions_json, PermissionMatrix::presetForSlug(r.slug).toJsonString());
            QVERIFY(!r.description.isEmpty());
        }
        QCOMPARE(ids.size(), 8);
        QCOMPARE(roles[3].description,
                 QStringLiteral("Point of Sale checkout, receipt reprints, and customer directory only (7 menus locked)"));
        QCOMPARE(PermissionMatrix::defaultSeededDepartments(),
                 QStringList({"Management & Executive", "Sales & Point of Sale", "Inventory & Warehouse",
                              "Finance & Accounts", "Human Resources & Admin", "Customer Support",
                              "Operations & Logistics", "IT & Technical"}));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// here, after the class definition.
ZUVENIKA_TEST_GUILESS_MAIN(TstPermissionMatrix)
#include "tst_permissionmatrix.moc"

/*
 * Sets up a shop on disk and shows its sale page, ready for timing. Tables are created by a first
 * opening, rows are written straight into the database file, and the store is then reopened for
 * the shop, owner and session that the page is built over. The destructor takes it all down again,
 * folder included.
 */
#include "PosBench.h"

#include "BenchData.h"

#include "pages/pos/PosPage.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QDir>

namespace zuvenika::bench {

// An early return leaves ok false with db or pos possibly null, so callers check ready() before
// using store() or page(), which dereference them.
PosBench::PosBench(const QString& name, qint64 items, qint64 documents, qint64 customers)
    : count(items)
{
    dir = BenchData::workDir(name);
    const QString tenant = QStringLiteral("local-default-tenant");
    {
        VaultDatabase schema;
        if (!schema.open(dir, &err))
            return;
    }
    const QString dbPath = QDir(dir).filePath(QStringLiteral("zuvenika_vault.db"));
    if (!BenchData::fillItemsRaw(dbPath, tenant, items, nullptr, &err)
        || (documents > 0 && !BenchData::fillDocumentsRaw(dbPath, tenant, documents, &err))
        || (customers > 0 && !BenchData::fillCustomersRaw(dbPath, tenant, customers, &err)))
        return;
    db = std::make_unique<VaultDatabase>();
    if (!db->open(dir, &err))
        return;
    TenantConfig shop;
    shop.id = tenant;
    shop.name = QStringLiteral("Bench Shop");
    shop.base_currency = QStringLiteral("KES");
    UserProfile owner;
    owner.id = QStringLiteral("bench-owner");
    owner.tenant_id = tenant;
    owner.name = QStringLiteral("Bench Owner");
    owner.role = QStringLiteral("owner");
    if (!db->saveTenantConfig(shop) || !db->saveUserProfile(owner)
        || !db->setAuthToken(QStringLiteral("local-owner-session-bench")) || !db->ensureDefaultRolesAndDepartments(tenant)) {
        err = QStringLiteral("the bench shop could not be set up");
        return;
    }
    pos = std::make_unique<PosPage>(db.get(), nullptr, nullptr, nullptr, nullptr);
    pos->resize(1500, 930);
    pos->show();
    // Handles the events queued by show(), so they do not fall into the first measurement.
    QCoreApplication::processEvents();
    ok = true;
}

PosBench::~PosBench()
{
    // The page was given a plain pointer to the store, so it goes first; the folder is removed
    // once the store has let go of its files.
    pos.reset();
    db.reset();
    QDir(dir).removeRecursively();
}

} // namespace zuvenika::bench

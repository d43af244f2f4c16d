// The industry hub's stored lists as the page reads them back: the input stands as the tenant's
// pinned list, then as its active list, read and toggled on one of the ids read (a hub without
// host pages, built without its widgets). No id read may be blank, untrimmed or repeated; the active entries are registered
// ones; two toggles of one id give back the list read.
#include "FuzzEntry.h"
#include "FuzzRuntime.h"
#include "FuzzStore.h"
#include "Renewed.h"
#include "IndustryHubPageTestAccess.h"

#include "pages/hub/IndustryHubPage.h"
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

// The page's widgets need the widget application.
const bool kWidgets = (FuzzRuntime::makeApplication = [](int& argc, char** argv) -> QCoreApplication* {
    return new QApplication(argc, argv);
}, true);

// The page's registry and lists without its widgets: a rebuild of 36 cards per toggle would let a
// few dozen inputs through in the test's seconds, where the lists are what the input reaches.
struct HubHarness
{
    FuzzStore store;
    std::unique_ptr<IndustryHubPage> page = IndustryHubPageTestAccess::unbuilt(&store.whole(), nullptr, nullptr, nullptr);
};

Renewed<HubHarness> harness;

[[noreturn]] void fail(const char* what, const QStringList& ids)
{
    std::fprintf(stderr, "hub_lists: %s: %s\n", what, qPrintable(ids.join(u',')));
    std::abort();
}

void checkClean(const QStringList& ids, const char* which)
{
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (id.isEmpty() || id != id.trimmed() || seen.contains(id))
            fail(which, ids);
        seen.insert(id);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)kWidgets;
    HubHarness& h = harness.next();
    VaultDatabase& db = h.store.whole();
    IndustryHubPage& hub = *h.page;
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString tenant = db.currentTenantId();
    const QString pinsKey = QStringLiteral("pinned_industry_packs_") + tenant;
    const QString activeKey = QStringLiteral("active_hub_modules_") + tenant;
    QSet<QString> registered;
    for (const IndustryModuleEntry& e : hub.registry())
        registered.insert(e.moduleId);

    // First pass: the pinned list.
    db.setSecret(pinsKey, value);
    db.setSecret(activeKey, QString());
    const QStringList pinned = hub.pinnedModuleIds();
    checkClean(pinned, "pinned ids");
    const QString pick = pinned.isEmpty() ? QStringLiteral("pos_openLayawayDialog") : pinned.first();
    hub.togglePin(pick);
    checkClean(hub.pinnedModuleIds(), "pinned ids after a toggle");
    hub.togglePin(pick);
    if (hub.pinnedModuleIds() != pinned)
        fail("two toggles changed the pinned list", hub.pinnedModuleIds());

    // Second pass: the active list.
    db.setSecret(activeKey, value);
    const QStringList active = hub.activeHubModuleIds();
    checkClean(active, "active ids");
    for (const IndustryModuleEntry& e : hub.activeHubModules())
        if (!registered.contains(e.moduleId))
            fail("an active entry that is not registered", {e.moduleId});
    if (!active.isEmpty()) {
        hub.setHubModuleActive(active.first(), true);
        if (hub.activeHubModuleIds() != active)
            fail("switching on an active module changed the list", hub.activeHubModuleIds());
        hub.setHubModuleActive(active.first(), false);
        if (hub.activeHubModuleIds() != active.mid(1))
            fail("switching off left the module", hub.activeHubModuleIds());
    } else {
        hub.setHubModuleActive(QStringLiteral("pos_openLayawayDialog"), true);
        if (hub.activeHubModuleIds() != QStringList{QStringLiteral("pos_openLayawayDialog")})
            fail("switching on an empty list", hub.activeHubModuleIds());
    }
    checkClean(hub.activeHubModuleIds(), "active ids after a switch");
    return 0;
}

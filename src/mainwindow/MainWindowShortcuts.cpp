// The business shortcut launchers: every feature of a business-module pack opens through
// launchBusinessShortcut by its fixed key, on the point-of-sale, inventory or documents page,
// inside the module view.
#include "mainwindow/MainWindow.h"

#include "core/PermissionMatrix.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/hub/IndustryMemberRows.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "services/BusinessModuleCatalog.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"

#include <functional>

namespace zuvenika {

namespace {

// One row of the launcher table: the key and the page method it calls; exactly one is set. The
// rows are the keyed ones of the pages' opener lists (a row without a key launches nothing).
struct ShortcutLauncher
{
    const char* key;
    void (PosPage::*pos)() = nullptr;
    void (InventoryPage::*inventory)() = nullptr;
    void (DocumentsPage::*documents)() = nullptr;
};

// clang-format off
#define ZUVENIKA_MEMBER_ROW(page, opener, key, ...) {key, ZUVENIKA_MEMBER_OPENERS_##page(opener)},
constexpr ShortcutLauncher kLaunchers[] = {ZUVENIKA_MEMBER_ROWS};
#undef ZUVENIKA_MEMBER_ROW
// clang-format on

constexpr bool sameKey(const char* a, const char* b)
{
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

// A key launches one opener: no two rows of the lists share one.
constexpr bool keysOnce()
{
    for (std::size_t i = 0; i < std::size(kLaunchers); ++i)
        for (std::size_t j = i + 1; j < std::size(kLaunchers); ++j)
            if (kLaunchers[i].key && kLaunchers[j].key && sameKey(kLaunchers[i].key, kLaunchers[j].key))
                return false;
    return true;
}
static_assert(keysOnce());

} // namespace

void MainWindow::launchBusinessShortcut(const QString& key)
{
    if (!db)
        return;
    const PermissionMatrix rights = core->activePermissions();
    const AccessLevel modules = rights.effectiveLevel(QStringLiteral("modules.use"));
    if (modules < AccessLevel::ViewOnly) {
        UiKit::showToast(this, QStringLiteral("Access restricted"),
                         QStringLiteral("Business Modules are locked for your role."), true);
        return;
    }

    // Every pack counts, switched on or not; a later pack holding the key would win.
    QString title = QStringLiteral("Business Module");
    QString hostPage;
    for (const BusinessModulePack& pack : BusinessModuleCatalog::allPacks()) {
        for (const BusinessModuleShortcut& shortcut : pack.modules) {
            if (shortcut.key == key) {
                title = shortcut.title;
                hostPage = shortcut.hostPage;
                break;
            }
        }
    }
    const AccessLevel host = hostPage.isEmpty() ? AccessLevel::FullAccess : rights.effectiveLevel(hostPage);
    if (host < AccessLevel::ViewOnly) {
        UiKit::showToast(this, QStringLiteral("Access restricted"),
                         QStringLiteral("Your role does not have permission to view ") + title + QStringLiteral("."),
                         true);
        return;
    }
    const bool viewOnly = modules < AccessLevel::FullAccess || host < AccessLevel::FullAccess;

    std::function<void()> launcher;
    // Compared exactly (case-sensitive, untrimmed); the lists hold each key once.
    for (const ShortcutLauncher& row : kLaunchers) {
        if (!row.key || key != QLatin1String(row.key))
            continue;
        // The page is read when the launcher runs; the launcher never outlives this window.
        if (row.pos && posPage)
            launcher = [this, method = row.pos] { std::invoke(method, posPage); };
        else if (row.inventory && inventoryPage)
            launcher = [this, method = row.inventory] { std::invoke(method, inventoryPage); };
        else if (row.documents && documentsPage)
            launcher = [this, method = row.documents] { std::invoke(method, documentsPage); };
        break;
    }
    if (launcher)
        launchEmbeddedModule(key, title, std::move(launcher), viewOnly);
}

} // namespace zuvenika

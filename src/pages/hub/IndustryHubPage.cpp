#include "pages/hub/IndustryHubPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

IndustryHubPage::IndustryHubPage(VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage,
                                 DocumentsPage* documentsPage, QWidget* parent)
    : IndustryHubPage(Unregistered{}, store, posPage, inventoryPage, documentsPage, parent)
{
    registerAllModules();
}

IndustryHubPage::IndustryHubPage(Unregistered, VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage,
                                 DocumentsPage* documentsPage, QWidget* parent)
    : PlaceholderPage(0xF5FD, QStringLiteral("Industry Hub"), parent)
    , store(store)
    , posPage(posPage)
    , inventoryPage(inventoryPage)
    , documentsPage(documentsPage)
{
}

QList<IndustryModuleEntry> IndustryHubPage::activeHubModules()
{
    PlaceholderCalls::record(QStringLiteral("IndustryHubPage::activeHubModules()"));
    return activeHubModulesResult;
}

void IndustryHubPage::refresh()
{
    PlaceholderCalls::record(QStringLiteral("IndustryHubPage::refresh()"));
}

void IndustryHubPage::focusSearch()
{
    PlaceholderCalls::record(QStringLiteral("IndustryHubPage::focusSearch()"));
}

void IndustryHubPage::openQuickLauncherDialog(QWidget*)
{
    PlaceholderCalls::record(QStringLiteral("IndustryHubPage::openQuickLauncherDialog()"));
}

} // namespace zuvenika

#pragma once

#include "pages/hub/IndustryModuleEntry.h"
#include "pages/placeholders/PlaceholderPage.h"

#include <QList>

#include <functional>

namespace zuvenika {

class DocumentsPage;
class InventoryPage;
class PosPage;
class VaultDatabase;
struct IndustryHubPageTestAccess;

// The industry module hub: the registry of the 213 industry modules, each tied to one dialog method
// of the point-of-sale, inventory or documents page, filled once when the page is made. Its face
// (cards, chips, pins, search) is still the empty panel of a stand-in page: those calls are
// recorded in PlaceholderCalls and the menu list is empty unless a test fills it.
class IndustryHubPage : public PlaceholderPage
{
    Q_OBJECT
public:
    // Any of the three pages may be null: its modules stay registered and their launchers do nothing.
    IndustryHubPage(VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage, DocumentsPage* documentsPage,
                    QWidget* parent = nullptr);

    // Empties the registry and fills it again with the 213 rows in registry order.
    void registerAllModules();
    const QList<IndustryModuleEntry>& registry() const { return modules; }

    QList<IndustryModuleEntry> activeHubModules();
    void refresh();
    void focusSearch();
    void openQuickLauncherDialog(QWidget* parent);

    QList<IndustryModuleEntry> activeHubModulesResult;

signals:
    void moduleLaunchRequested(const QString& title, std::function<void()> launcher);
    void activeHubModulesChanged();

private:
    friend struct IndustryHubPageTestAccess;
    struct Unregistered
    {
    };
    // The page with nothing registered: what registration costs is measured against it.
    IndustryHubPage(Unregistered, VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage,
                    DocumentsPage* documentsPage, QWidget* parent);

    VaultDatabase* store = nullptr;
    // Read by each launcher when it runs, not when it is registered.
    PosPage* posPage = nullptr;
    InventoryPage* inventoryPage = nullptr;
    DocumentsPage* documentsPage = nullptr;
    QList<IndustryModuleEntry> modules;
};

} // namespace zuvenika

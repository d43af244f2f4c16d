#pragma once

#include "pages/placeholders/IndustryModuleEntry.h"
#include "pages/placeholders/PlaceholderPage.h"

#include <QList>

#include <functional>

namespace zuvenika {

class DocumentsPage;
class InventoryPage;
class PosPage;
class VaultDatabase;

// Stands in for the industry module hub (search, pins, sector chips, launch of about two hundred
// industry modules) until it is built: an empty panel naming the section, with the page's
// constructor, signals and calls. Each call is recorded in PlaceholderCalls and does nothing
// else; no module is registered, so the menu list is empty unless a test fills it.
class IndustryHubPage : public PlaceholderPage
{
    Q_OBJECT
public:
    IndustryHubPage(VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage, DocumentsPage* documentsPage,
                    QWidget* parent = nullptr);

    QList<IndustryModuleEntry> activeHubModules();
    void refresh();
    void focusSearch();
    void openQuickLauncherDialog(QWidget* parent);

    QList<IndustryModuleEntry> activeHubModulesResult;

signals:
    void moduleLaunchRequested(const QString& title, std::function<void()> launcher);
    void activeHubModulesChanged();

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika

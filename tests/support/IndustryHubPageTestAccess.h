#pragma once
// Reaches into the industry hub page: the page made with nothing registered (the baseline of what
// registration costs) and its host page pointers changed after registration.
#include "pages/hub/IndustryHubPage.h"

#include <memory>

namespace zuvenika {

struct IndustryHubPageTestAccess
{
    static std::unique_ptr<IndustryHubPage> unregistered(VaultDatabase* store, PosPage* pos, InventoryPage* inventory,
                                                         DocumentsPage* documents)
    {
        return std::unique_ptr<IndustryHubPage>(
            new IndustryHubPage(IndustryHubPage::Unregistered{}, store, pos, inventory, documents, nullptr));
    }
    static void setPages(IndustryHubPage& hub, PosPage* pos, InventoryPage* inventory, DocumentsPage* documents)
    {
        hub.posPage = pos;
        hub.inventoryPage = inventory;
        hub.documentsPage = documents;
    }
};

} // namespace zuvenika

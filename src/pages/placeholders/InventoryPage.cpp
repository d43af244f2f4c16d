#include "pages/placeholders/InventoryPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

InventoryPage::InventoryPage(VaultDatabase* store, QWidget* parent)
    : PlaceholderPage(0xF468, QStringLiteral("Products & Stock"), parent)
    , store(store)
{
}

void InventoryPage::filterToLowStock()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::filterToLowStock()"));
}

void InventoryPage::showAllStock()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::showAllStock()"));
}

} // namespace zuvenika

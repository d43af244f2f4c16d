#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class VaultDatabase;

// Stands in for the inventory page (products, stock levels, imports and labels) until it is built:
// an empty panel naming the section, with the page's constructor, signals and calls. Each call is
// recorded in PlaceholderCalls and does nothing else.
class InventoryPage : public PlaceholderPage
{
    Q_OBJECT
public:
    InventoryPage(VaultDatabase* store, QWidget* parent = nullptr);

    void filterToLowStock();
    void showAllStock();

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika

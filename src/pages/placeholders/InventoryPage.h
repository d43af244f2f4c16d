#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class VaultDatabase;

// Stands in for the inventory page (products, stock levels, imports and labels) until it is built:
// an empty panel naming the section, with the page's constructor, signals and calls. Each call is
// recorded in PlaceholderCalls; the stock-operation and register dialogs are stand-ins holding one
// label (PlaceholderModuleDialog), and nothing changes.
class InventoryPage : public PlaceholderPage
{
    Q_OBJECT
public:
    InventoryPage(VaultDatabase* store, QWidget* parent = nullptr);

    void filterToLowStock();
    void showAllStock();

    // Stock operations. The stock take needs full access to "inventory.stock_adjust" and at least
    // one item, and runs as an ordinary modal dialog; the others run as module dialogs.
    void openStockTakeDialog();
    void openProductionBatchesDialog();
    void openConsignmentLoadoutDialog();
    void openEquipmentRentalsDialog();

    // Industry registers, run as module dialogs.
    void openColdChainTempLogsDialog();
    void openDimensionalCutPricingDialog();
    void openWeighbridgeTonnageDialog();
    void openCooperativeWeighmentsDialog();
    void openVeterinaryVaccinationCardsDialog();

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika

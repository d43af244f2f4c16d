// Placeholder openers: the stock operations, catalogue tools and industry registers whose dialogs
// come with later work. Each records its call in PlaceholderCalls and shows a stand-in dialog
// naming what it stands for (PlaceholderModuleDialog); nothing changes.
#include "pages/inventory/InventoryPage.h"

#include "dialogs/placeholders/PlaceholderModuleDialog.h"
#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

namespace {

void standIn(QWidget* page, const char* call, const QString& title)
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::") + QString::fromLatin1(call));
    PlaceholderModuleDialog::runModule(page, title);
}

QString itemArgument(const InventoryItem* item)
{
    return item ? item->id : QString();
}

} // namespace

void InventoryPage::openColdChainTempLogsDialog()
{
    standIn(this, "openColdChainTempLogsDialog()", QStringLiteral("Cold-Chain Temperature Logs"));
}

void InventoryPage::openDimensionalCutPricingDialog()
{
    standIn(this, "openDimensionalCutPricingDialog()", QStringLiteral("Cut-to-Size Pricing Studio"));
}

void InventoryPage::openWeighbridgeTonnageDialog()
{
    standIn(this, "openWeighbridgeTonnageDialog()", QStringLiteral("Weighbridge Tonnage Tickets"));
}

void InventoryPage::openCooperativeWeighmentsDialog()
{
    standIn(this, "openCooperativeWeighmentsDialog()", QStringLiteral("Cooperative Weighments"));
}

void InventoryPage::openVeterinaryVaccinationCardsDialog()
{
    standIn(this, "openVeterinaryVaccinationCardsDialog()", QStringLiteral("Veterinary Vaccination Cards"));
}

void InventoryPage::openBarcodeStudioDialog(const InventoryItem* item)
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openBarcodeStudioDialog(%1)").arg(itemArgument(item)));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Barcode Sticker & Shelf Price-Tag Studio"));
}

void InventoryPage::openSerialWarrantyDialog(const InventoryItem* item)
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openSerialWarrantyDialog(%1)").arg(itemArgument(item)));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Serial / IMEI & Warranty Lookup"));
}

void InventoryPage::importCsv()
{
    standIn(this, "importCsv()", QStringLiteral("Import Excel (.XLSX) / CSV"));
}

void InventoryPage::exportCsv()
{
    standIn(this, "exportCsv()", QStringLiteral("Export Excel (.XLSX) / CSV"));
}

void InventoryPage::openToolsStandIn()
{
    standIn(this, "toolsMenu()", QStringLiteral("Inventory Tools"));
}

} // namespace zuvenika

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

#define ZUVENIKA_DEFINE_REGISTER(method, title) \
    void InventoryPage::method() { standIn(this, #method "()", QStringLiteral(title)); }
ZUVENIKA_INDUSTRY_REGISTERS(ZUVENIKA_DEFINE_REGISTER)
#undef ZUVENIKA_DEFINE_REGISTER

} // namespace zuvenika

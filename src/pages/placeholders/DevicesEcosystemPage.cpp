#include "pages/placeholders/DevicesEcosystemPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

DevicesEcosystemPage::DevicesEcosystemPage(VaultDatabase* store, LanSyncServer*, LanClusterBeacon*, HardwareManager*, QWidget* parent)
    : PlaceholderPage(0xF519, QStringLiteral("Devices & IoT"), parent)
    , store(store)
{
}

void DevicesEcosystemPage::refreshAll()
{
    PlaceholderCalls::record(QStringLiteral("DevicesEcosystemPage::refreshAll()"));
}

void DevicesEcosystemPage::applyPermissions()
{
    PlaceholderCalls::record(QStringLiteral("DevicesEcosystemPage::applyPermissions()"));
}

void DevicesEcosystemPage::closeAllExternalDisplays()
{
    PlaceholderCalls::record(QStringLiteral("DevicesEcosystemPage::closeAllExternalDisplays()"));
}

} // namespace zuvenika

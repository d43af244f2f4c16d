#include "pages/placeholders/PosPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

PosPage::PosPage(VaultDatabase* store, SyncEngine*, HardwareManager*, IntegrationGateway*, FiscalDeviceManager*, QWidget* parent)
    : PlaceholderPage(0xF788, QStringLiteral("Point of Sale"), parent)
    , store(store)
{
}

void PosPage::focusScannerInput()
{
    PlaceholderCalls::record(QStringLiteral("PosPage::focusScannerInput()"));
}

void PosPage::handleScannedCode(const QString& code)
{
    PlaceholderCalls::record(QStringLiteral("PosPage::handleScannedCode(%1)").arg(code));
}

} // namespace zuvenika

#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class FiscalDeviceManager;
class HardwareManager;
class IntegrationGateway;
class SyncEngine;
class VaultDatabase;

// Stands in for the point-of-sale page (catalogue, cart, tenders, checkout) until it is built: an
// empty panel naming the section, with the page's constructor, signals and calls. Each call is
// recorded in PlaceholderCalls and does nothing else.
class PosPage : public PlaceholderPage
{
    Q_OBJECT
public:
    PosPage(VaultDatabase* store, SyncEngine* syncEngine, HardwareManager* hardware, IntegrationGateway* gateway, FiscalDeviceManager* fiscal, QWidget* parent = nullptr);

    void focusScannerInput();
    void handleScannedCode(const QString& code);

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika

#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class ApiClient;
class FiscalDeviceManager;
class HardwareManager;
class IntegrationGateway;
class VaultDatabase;

// Stands in for the settings page (business profile, hardware, integrations, fiscal, numbering,
// security) until it is built: an empty panel naming the section, with the page's constructor,
// signals and calls. Each call is recorded in PlaceholderCalls and does nothing else.
class SettingsPage : public PlaceholderPage
{
    Q_OBJECT
public:
    SettingsPage(VaultDatabase* store, ApiClient* api, HardwareManager* hardware, IntegrationGateway* gateway, FiscalDeviceManager* fiscal, QWidget* parent = nullptr);

    void openModulesSection();
    void openIntegrationsSection();
    void openNumberingSection();
    void openFiscalSection();
    void openResetShopDialog();
    void reloadFromDatabase();
    void setDarkModeChecked(bool dark);

signals:
    void themeChanged(bool dark);
    void lockSettingsChanged();
    void logoutRequested();
    void openSetupWizardRequested();
    void checkUpdatesRequested();
    void languageOrCountryChanged();
    void businessModulesChanged();
    void shopResetCompleted();

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika

/*
 * Records each request to open a settings section, reset the shop, reload or switch theme, and
 * goes no further: no setting is read or written and none of the page's signals is emitted here.
 * Of the constructor's services, only the store is kept.
 */
#include "pages/placeholders/SettingsPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

SettingsPage::SettingsPage(VaultDatabase* store, ApiClient*, HardwareManager*, IntegrationGateway*, FiscalDeviceManager*, QWidget* parent)
    : PlaceholderPage(0xF1DE, QStringLiteral("Settings"), parent)
    , store(store)
{
}

void SettingsPage::openModulesSection()
{
    PlaceholderCalls::record(QStringLiteral("SettingsPage::openModulesSection()"));
}

void SettingsPage::openIntegrationsSection()
{
    PlaceholderCalls::record(QStringLiteral("SettingsPage::openIntegrationsSection()"));
}

void SettingsPage::openNumberingSection()
{
    PlaceholderCalls::record(QStringLiteral("SettingsPage::openNumberingSection()"));
}

void SettingsPage::openFiscalSection()
{
    PlaceholderCalls::record(QStringLiteral("SettingsPage::openFiscalSection()"));
}

void SettingsPage::openResetShopDialog()
{
    PlaceholderCalls::record(QStringLiteral("SettingsPage::openResetShopDialog()"));
}

void SettingsPage::reloadFromDatabase()
{
    PlaceholderCalls::record(QStringLiteral("SettingsPage::reloadFromDatabase()"));
}

void SettingsPage::setDarkModeChecked(bool dark)
{
    // The bool passes through PlaceholderCalls::flag to become text, the same helper the backup
    // page's records use for their flags.
    PlaceholderCalls::record(QStringLiteral("SettingsPage::setDarkModeChecked(%1)").arg(PlaceholderCalls::flag(dark)));
}

} // namespace zuvenika

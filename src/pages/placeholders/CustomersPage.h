#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class IntegrationGateway;
class VaultDatabase;

// Stands in for the customers page (directory, credit, loyalty, campaigns) until it is built: an
// empty panel naming the section, with the page's constructor, signals and calls. Each call is
// recorded in PlaceholderCalls and does nothing else.
class CustomersPage : public PlaceholderPage
{
    Q_OBJECT
public:
    CustomersPage(VaultDatabase* store, IntegrationGateway* gateway, QWidget* parent = nullptr);

signals:
    void openIntegrationsSettingsRequested();

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika

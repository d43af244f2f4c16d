#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class FiscalDeviceManager;
class HardwareManager;
class IntegrationGateway;
class SyncEngine;
class VaultDatabase;

// Stands in for the documents page (invoices, quotations, orders, notes and statements) until it
// is built: an empty panel naming the section, with the page's constructor, signals and calls.
// Each call is recorded in PlaceholderCalls; the register dialogs are stand-ins holding one label
// (PlaceholderModuleDialog), run as module dialogs, and nothing changes.
class DocumentsPage : public PlaceholderPage
{
    Q_OBJECT
public:
    DocumentsPage(VaultDatabase* store, SyncEngine* syncEngine, HardwareManager* hardware, IntegrationGateway* gateway, FiscalDeviceManager* fiscal, QWidget* parent = nullptr);

    void openNewDocumentDialog(const QString& type);
    void applyPresetFilter(const QString& type, const QString& status);
    void openProjectContractsDialog();
    void openRecurringInvoicesDialog();

    // Industry billing registers.
    void openPropertyRentRollDialog();
    void openUtilitySubMetersDialog();
    void openTenderBondGuaranteesDialog();

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika

#include "pages/placeholders/DocumentsPage.h"

#include "dialogs/placeholders/PlaceholderModuleDialog.h"
#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

DocumentsPage::DocumentsPage(VaultDatabase* store, SyncEngine*, HardwareManager*, IntegrationGateway*, FiscalDeviceManager*, QWidget* parent)
    : PlaceholderPage(0xF571, QStringLiteral("Documents & LPOs"), parent)
    , store(store)
{
}

void DocumentsPage::openNewDocumentDialog(const QString& type)
{
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::openNewDocumentDialog(%1)").arg(type));
}

void DocumentsPage::applyPresetFilter(const QString& type, const QString& status)
{
    // Both values go into one arg call, which fills the markers in a single pass, so a "%2" inside
    // type stays literal. For "Invoice" and "Open" the record ends in "applyPresetFilter(Invoice,
    // Open)".
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::applyPresetFilter(%1, %2)").arg(type, status));
}

void DocumentsPage::openProjectContractsDialog()
{
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::openProjectContractsDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Project Progress Billing & Retention"));
}

void DocumentsPage::openRecurringInvoicesDialog()
{
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::openRecurringInvoicesDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Recurring Retainer Invoices"));
}

void DocumentsPage::openPropertyRentRollDialog()
{
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::openPropertyRentRollDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Property Rent Roll"));
}

void DocumentsPage::openUtilitySubMetersDialog()
{
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::openUtilitySubMetersDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Utility Sub-Meter Billing"));
}

void DocumentsPage::openTenderBondGuaranteesDialog()
{
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::openTenderBondGuaranteesDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Tender & Bid Bonds"));
}

} // namespace zuvenika

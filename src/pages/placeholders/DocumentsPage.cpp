#include "pages/placeholders/DocumentsPage.h"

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
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::applyPresetFilter(%1, %2)").arg(type, status));
}

void DocumentsPage::openProjectContractsDialog()
{
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::openProjectContractsDialog()"));
}

void DocumentsPage::openRecurringInvoicesDialog()
{
    PlaceholderCalls::record(QStringLiteral("DocumentsPage::openRecurringInvoicesDialog()"));
}

} // namespace zuvenika

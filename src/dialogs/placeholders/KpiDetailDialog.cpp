/*
 * Records each drill-down under the name of its mode and each preview under its document number.
 * exec() then ends with the shared static result instead of waiting for a user.
 */
#include "dialogs/placeholders/KpiDetailDialog.h"

#include "services/placeholders/PlaceholderCalls.h"
#include "store/documents/FinancialDocument.h"

namespace zuvenika {

int KpiDetailDialog::nextResult = QDialog::Rejected;
std::function<void(KpiDetailDialog*)> KpiDetailDialog::onExec;

namespace {

QString modeName(KpiDetailDialog::Mode mode)
{
    switch (mode) {
    case KpiDetailDialog::Mode::PaidSales:
        return QStringLiteral("PaidSales");
    case KpiDetailDialog::Mode::LowStock:
        return QStringLiteral("LowStock");
    case KpiDetailDialog::Mode::InventoryValuation:
        return QStringLiteral("InventoryValuation");
    }
    // Reached only by a value outside the three enumerators; the recorded call then has empty
    // parentheses.
    return QString();
}

} // namespace

KpiDetailDialog::KpiDetailDialog(Mode mode, VaultDatabase* store, SyncEngine*, QWidget* parent)
    : QDialog(parent)
    , shownMode(mode)
    , store(store)
{
}

int KpiDetailDialog::exec()
{
    PlaceholderCalls::record(QStringLiteral("KpiDetailDialog::exec(%1)").arg(modeName(shownMode)));
    // The hook runs before nextResult is read, so it can also choose how this run ends.
    if (onExec)
        onExec(this);
    setResult(nextResult);
    return nextResult;
}

void KpiDetailDialog::showDocumentPreview(QWidget*, VaultDatabase*, const FinancialDocument& document)
{
    PlaceholderCalls::record(QStringLiteral("KpiDetailDialog::showDocumentPreview(%1)").arg(document.doc_number));
}

} // namespace zuvenika

/*
 * Ends exec() right after recording it, with a static result that is shared by all instances and
 * stays until it is set again.
 */
#include "dialogs/placeholders/LiveMonitorDialog.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

int LiveMonitorDialog::nextResult = QDialog::Rejected;

LiveMonitorDialog::LiveMonitorDialog(VaultDatabase* store, SyncEngine*, LanSyncServer*, QWidget* parent)
    : QDialog(parent)
    , store(store)
{
}

int LiveMonitorDialog::exec()
{
    PlaceholderCalls::record(QStringLiteral("LiveMonitorDialog::exec()"));
    setResult(nextResult);
    return nextResult;
}

} // namespace zuvenika

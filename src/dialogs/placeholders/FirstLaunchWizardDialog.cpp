/*
 * Runs the wizard's exec() without waiting for a user: the call is recorded, the hook gets the
 * dialog, and nextResult is read only after that, so the hook may still choose the result.
 */
#include "dialogs/placeholders/FirstLaunchWizardDialog.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

int FirstLaunchWizardDialog::nextResult = QDialog::Rejected;
std::function<void(FirstLaunchWizardDialog&)> FirstLaunchWizardDialog::whileRunning;

FirstLaunchWizardDialog::FirstLaunchWizardDialog(VaultDatabase* store, FiscalDeviceManager*, HardwareManager*,
                                                 QWidget* parent)
    : QDialog(parent)
    , store(store)
{
}

int FirstLaunchWizardDialog::exec()
{
    PlaceholderCalls::record(QStringLiteral("FirstLaunchWizardDialog::exec()"));
    if (whileRunning)
        whileRunning(*this);
    setResult(nextResult);
    return nextResult;
}

} // namespace zuvenika

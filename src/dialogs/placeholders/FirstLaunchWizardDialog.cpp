#include "dialogs/placeholders/FirstLaunchWizardDialog.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

int FirstLaunchWizardDialog::nextResult = QDialog::Rejected;

FirstLaunchWizardDialog::FirstLaunchWizardDialog(VaultDatabase* store, FiscalDeviceManager*, HardwareManager*,
                                                 QWidget* parent)
    : QDialog(parent)
    , store(store)
{
}

int FirstLaunchWizardDialog::exec()
{
    PlaceholderCalls::record(QStringLiteral("FirstLaunchWizardDialog::exec()"));
    setResult(nextResult);
    return nextResult;
}

} // namespace zuvenika

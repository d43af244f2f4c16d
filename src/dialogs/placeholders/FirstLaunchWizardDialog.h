#pragma once

#include <QDialog>

#include <functional>

namespace zuvenika {

class FiscalDeviceManager;
class HardwareManager;
class VaultDatabase;

// Stands in for the first-launch wizard until it is built: exec() is recorded in PlaceholderCalls
// and returns at once, without showing anything and without saving any choice, with the result a
// test set (Rejected unless set). A test may act as the user inside the run (whileRunning).
class FirstLaunchWizardDialog : public QDialog
{
    Q_OBJECT
public:
    FirstLaunchWizardDialog(VaultDatabase* store, FiscalDeviceManager* fiscal, HardwareManager* hardware,
                            QWidget* parent = nullptr);

    int exec() override;

    static int nextResult;
    // Called inside exec() with the dialog, as the user's doings while it shows (none unless set).
    static std::function<void(FirstLaunchWizardDialog&)> whileRunning;

signals:
    void customizationApplied();

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika

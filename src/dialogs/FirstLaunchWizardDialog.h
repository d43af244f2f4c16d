#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

namespace zuvenika {

class FiscalDeviceManager;
class HardwareManager;
class ModernToggle;
class VaultDatabase;

// The first-launch wizard: the business, its module packs, the devices (only when a hardware or
// fiscal manager is given) and the look. Finish stores the choices the operator may change, then
// the marker, then announces customizationApplied() once while still open; Skip stores the marker
// only; Escape stores nothing, so the wizard comes back at the next start.
//
// Split by area: FirstLaunchWizardDialog.cpp (frame, steps, finish), FirstLaunchWizardSteps.cpp
// (the pages of the steps).
class FirstLaunchWizardDialog : public QDialog
{
    Q_OBJECT
public:
    FirstLaunchWizardDialog(VaultDatabase* store, FiscalDeviceManager* fiscal, HardwareManager* hardware,
                            QWidget* parent = nullptr);

    enum Step { BusinessStep, ModulesStep, DevicesStep, AppearanceStep };
    // The step on show, and whether the wizard has the step at all.
    Step currentStep() const;
    bool hasStep(Step step) const;

    void goNext();
    void goBack();
    // Stores the choices, the marker, then announces; false (and nothing announced) when refused
    // or when a write failed: the wizard stays on the step concerned.
    bool finish();
    void skip();

signals:
    void customizationApplied();

private:
    void buildBusinessStep();
    void buildModulesStep();
    void buildDevicesStep();
    void buildAppearanceStep();
    QVBoxLayout* addStep(Step step, const QString& title, const QString& subtitle);
    void showStep(int index);
    void applyCountry();
    void applyLanguage();
    // One of the wizard's own English texts in the language picked.
    QString own(const char* english) const;
    void fillDevices();
    void fail(Step step, const QString& why);
    bool canWrite(const char* key) const;
    // The step's choice checks; an empty text when they pass.
    QString businessProblem() const;
    QString devicesProblem(QString* printer) const;

    VaultDatabase* db = nullptr;
    QPointer<FiscalDeviceManager> fiscal;
    QPointer<HardwareManager> hardware;

    QStackedWidget* pages = nullptr;
    QList<Step> steps;
    QLabel* stepLabel = nullptr;
    QLabel* error = nullptr;
    QPushButton *back = nullptr, *next = nullptr, *skipButton = nullptr;

    QLineEdit *name = nullptr, *phone = nullptr, *taxId = nullptr;
    QComboBox *country = nullptr, *currency = nullptr, *language = nullptr;
    QLabel *taxIdLabel = nullptr, *dialling = nullptr, *profileSummary = nullptr;

    QList<ModernToggle*> packs;
    ModernToggle* industry = nullptr;

    QListWidget* devices = nullptr;
    QComboBox *printer = nullptr, *paper = nullptr, *fiscalProfile = nullptr, *environment = nullptr;
    ModernToggle* fiscalOn = nullptr;
    QPushButton* scan = nullptr;

    QRadioButton *light = nullptr, *dark = nullptr;
};

} // namespace zuvenika

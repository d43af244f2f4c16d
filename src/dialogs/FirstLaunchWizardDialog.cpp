/*
 * Walks the user through a few set-up pages and writes the answers to the store together at the
 * end. addStep() appends to the page stack and to the step list at once, so an index in one is
 * valid in the other, and showStep() is the single place that changes page. Moving between pages
 * stores nothing. finish() first checks the business and device entries, then writes the areas the
 * user has full access to, and writes the completion marker last. A refused check or a failed
 * write goes through fail(), which leaves the dialog open with a message.
 */
#include "dialogs/FirstLaunchWizardDialog.h"

#include "core/AppLocale.h"
#include "core/TranslationDictionary.h"
#include "core/PermissionMatrix.h"
#include "services/BusinessModuleCatalog.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/hardware/DeviceAddress.h"
#include "services/hardware/HardwareManager.h"
#include "services/settings/BusinessProfile.h"
#include "store/VaultDatabase.h"
#include "store/settings/SettingKeys.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Permission keys, tested before each area is checked or written. They have to equal the keys the
// page builders pass to followRight(); otherwise a control could be editable without being stored,
// or stored while locked. The light or dark choice goes by the security key.
const char* const kBusinessKey = "settings.business";
const char* const kModulesKey = "modules.manage";
const char* const kHardwareKey = "settings.hardware";
const char* const kFiscalKey = "settings.fiscal";
const char* const kAppearanceKey = "settings.security";

} // namespace

FirstLaunchWizardDialog::FirstLaunchWizardDialog(VaultDatabase* store, FiscalDeviceManager* fiscal,
                                                 HardwareManager* hardware, QWidget* parent)
    : QDialog(parent)
    , db(store)
    , fiscal(fiscal)
    , hardware(hardware)
{
    setObjectName(QStringLiteral("FirstLaunchWizardDialog"));
    setWindowTitle(QStringLiteral("Set Up Your Business"));
    setModal(true);
    resize(760, 620);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(26, 22, 26, 18);
    outer->setSpacing(12);
    stepLabel = new QLabel(this);
    stepLabel->setObjectName(QStringLiteral("Eyebrow"));
    outer->addWidget(stepLabel);
    pages = new QStackedWidget(this);
    outer->addWidget(pages, 1);
    error = new QLabel(this);
    error->setObjectName(QStringLiteral("WizardError"));
    error->setTextFormat(Qt::PlainText);
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("color: #B91C1C;"));
    error->hide();
    outer->addWidget(error);
    auto* buttons = new QHBoxLayout;
    skipButton = new QPushButton(QStringLiteral("Skip"), this);
    skipButton->setObjectName(QStringLiteral("WizardSkip"));
    back = new QPushButton(QStringLiteral("Back"), this);
    back->setObjectName(QStringLiteral("WizardBack"));
    next = new QPushButton(QStringLiteral("Next"), this);
    next->setObjectName(QStringLiteral("PrimaryBtn"));
    next->setDefault(true);
    buttons->addWidget(skipButton);
    buttons->addStretch(1);
    buttons->addWidget(back);
    buttons->addWidget(next);
    outer->addLayout(buttons);
    connect(skipButton, &QPushButton::clicked, this, &FirstLaunchWizardDialog::skip);
    connect(back, &QPushButton::clicked, this, &FirstLaunchWizardDialog::goBack);
    connect(next, &QPushButton::clicked, this, [this] {
        // The last page is found by count and not by step, because the number of pages depends on
        // whether the devices page was built.
        if (pages->currentIndex() == pages->count() - 1)
            finish();
        else
            goNext();
    });

    // The build order is the page order. The devices page may be absent, so a Step value is not a
    // page index: without it, AppearanceStep has the value 3 but sits at index 2.
    buildBusinessStep();
    buildModulesStep();
    if (hardware || fiscal)
        buildDevicesStep();
    buildAppearanceStep();
    showStep(0);
    // Runs last because it needs the language box and the controls of all the pages.
    applyLanguage();
}

bool FirstLaunchWizardDialog::canWrite(const char* key) const
{
    // Anything below full access counts as no right to write, and so does a missing database.
    return db && db->activePermissions().effectiveLevel(QString::fromLatin1(key)) == AccessLevel::FullAccess;
}

QVBoxLayout* FirstLaunchWizardDialog::addStep(Step step, const QString& title, const QString& subtitle)
{
    auto* page = new QWidget(pages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* heading = new QLabel(title, page);
    heading->setObjectName(QStringLiteral("PageTitle"));
    layout->addWidget(heading);
    auto* sub = new QLabel(subtitle, page);
    sub->setObjectName(QStringLiteral("Muted"));
    sub->setWordWrap(true);
    layout->addWidget(sub);
    // The stack and the list must grow together. Callers receive only the layout and fetch the
    // page as the last widget of the stack, so the page has to be added before returning.
    pages->addWidget(page);
    steps << step;
    return layout;
}

FirstLaunchWizardDialog::Step FirstLaunchWizardDialog::currentStep() const
{
    // Falls back to the first step when the index has no entry, as with an empty stack, whose
    // index is -1.
    return steps.value(pages->currentIndex(), BusinessStep);
}

bool FirstLaunchWizardDialog::hasStep(Step step) const
{
    return steps.contains(step);
}

void FirstLaunchWizardDialog::showStep(int index)
{
    // Makes goBack() on the first page and goNext() on the last one harmless, as well as the -1
    // that fail() gets for a step that was not built.
    if (index < 0 || index >= pages->count())
        return;
    pages->setCurrentIndex(index);
    stepLabel->setText(own("Step %1 of %2").arg(index + 1).arg(pages->count()));
    back->setEnabled(index > 0);
    next->setText(own(index == pages->count() - 1 ? "Finish" : "Next"));
}

QString FirstLaunchWizardDialog::own(const char* english) const
{
    // Uses the language now picked in the box, not the stored one. The box is null until the
    // business page is built, and an empty code is passed until then.
    return TranslationDictionary::translate(QString::fromUtf8(english),
                                            language ? language->currentData().toString() : QString(),
                                            &TranslationDictionary::wizardTexts());
}

void FirstLaunchWizardDialog::goNext()
{
    // Checked only for a user who may edit the name; anyone else would be held on this page by a
    // blank name they cannot change.
    if (currentStep() == BusinessStep && canWrite(kBusinessKey) && !businessProblem().isEmpty()) {
        fail(BusinessStep, businessProblem());
        return;
    }
    error->hide();
    showStep(pages->currentIndex() + 1);
}

void FirstLaunchWizardDialog::goBack()
{
    error->hide();
    showStep(pages->currentIndex() - 1);
}

void FirstLaunchWizardDialog::fail(Step step, const QString& why)
{
    // For a step that is not in the list the page stays as it is, and the message is still shown.
    showStep(int(steps.indexOf(step)));
    error->setText(why);
    error->show();
}

QString FirstLaunchWizardDialog::businessProblem() const
{
    if (name->text().trimmed().isEmpty())
        return QStringLiteral("Enter the business name.");
    return QString();
}

QString FirstLaunchWizardDialog::devicesProblem(QString* printerUri) const
{
    if (hardware && printer && canWrite(kHardwareKey)) {
        QString why;
        // The box is editable, so its text can be an entry's label or a typed address, and the
        // current index may not belong to the text. An exact label match yields the entry's data,
        // so "Disabled" becomes "disabled"; other text goes to normalize() as typed.
        const int at = printer->findText(printer->currentText());
        const QString typed = at >= 0 && !printer->itemData(at).toString().isEmpty() ? printer->itemData(at).toString()
                                                                                   : printer->currentText();
        if (!DeviceAddress::normalize(typed, printerUri, &why))
            return QStringLiteral("Receipt printer: ") + why;
    }
    // An index of -1 means that no environment has been picked, which matters only while signing
    // is switched on.
    if (fiscal && fiscalOn && canWrite(kFiscalKey) && fiscalOn->isChecked() && environment->currentIndex() < 0)
        return QStringLiteral("Choose the fiscal environment (sandbox or live production) before switching signing on.");
    return QString();
}

bool FirstLaunchWizardDialog::finish()
{
    if (!db)
        return false;
    // Both checks come before the first write, so a refused entry leaves the stored settings
    // unchanged.
    if (canWrite(kBusinessKey) && !businessProblem().isEmpty()) {
        fail(BusinessStep, businessProblem());
        return false;
    }
    QString printerUri;
    const QString devices = hasStep(DevicesStep) ? devicesProblem(&printerUri) : QString();
    if (!devices.isEmpty()) {
        fail(DevicesStep, devices);
        return false;
    }
    const QString notSaved = QStringLiteral("Not saved: the change could not be stored.");
    if (canWrite(kBusinessKey)) {
        // Loaded first so that profile fields the wizard does not show keep their stored values.
        // The hardware and fiscal settings below are handled the same way.
        BusinessProfile p = BusinessProfile::load(db);
        p.name = name->text().trimmed();
        p.phone = phone->text();
        p.taxPin = taxId->text();
        p.countryCode = country->currentData().toString();
        p.currency = currency->currentData().toString();
        p.language = language->currentData().toString();
        if (!p.save(db).stored) {
            fail(BusinessStep, notSaved);
            return false;
        }
    }
    if (canWrite(kModulesKey)) {
        QStringList ids;
        for (ModernToggle* t : std::as_const(packs))
            if (t->isChecked())
                ids << t->property("packId").toString();
        if (ids.isEmpty())
            ids << QStringLiteral("general"); // the catalogue never runs without its core pack
        // If saving the packs fails, the industry switch is not written either, since || stops at
        // the first true operand.
        if (!BusinessModuleCatalog::saveActivePackIds(db, ids)
            || !BusinessModuleCatalog::setEnterpriseVerticalsEnabled(db, industry->isChecked())) {
            fail(ModulesStep, notSaved);
            return false;
        }
    }
    if (hardware && printer && canWrite(kHardwareKey)) {
        HardwareRoleConfig c = hardware->loadConfig();
        c.receipt_printer_uri = printerUri;
        c.receipt_paper_width = paper->currentData().toString();
        if (!hardware->saveConfig(c)) {
            fail(DevicesStep, notSaved);
            return false;
        }
    }
    if (fiscal && fiscalOn && canWrite(kFiscalKey)) {
        FiscalConfig c = fiscal->loadConfig();
        c.enabled = fiscalOn->isChecked();
        c.profileKey = fiscalProfile->currentData().toString();
        // With signing off the environment may still be unpicked; the loaded value is then kept.
        if (environment->currentIndex() >= 0)
            c.environment = environment->currentData().toString();
        if (!fiscal->saveConfig(c)) {
            fail(DevicesStep, notSaved);
            return false;
        }
    }
    if (canWrite(kAppearanceKey)
        && !db->setSecrets(
            {{SettingKeys::darkMode, dark->isChecked() ? QStringLiteral("true") : QStringLiteral("false")}})) {
        fail(AppearanceStep, notSaved);
        return false;
    }
    // Written after all the choices, so a failure above leaves the marker unset. It belongs to no
    // step, so its own failure is reported on the page in view.
    if (!db->setSecret(SettingKeys::firstLaunchWizardCompleted, QStringLiteral("true"))) {
        fail(currentStep(), notSaved);
        return false;
    }
    emit customizationApplied();
    accept();
    return true;
}

void FirstLaunchWizardDialog::skip()
{
    // The dialog stays open if the marker cannot be stored. Without a database there is nothing to
    // write and it simply closes.
    if (db && !db->setSecret(SettingKeys::firstLaunchWizardCompleted, QStringLiteral("true"))) {
        error->setText(QStringLiteral("Not saved: the change could not be stored."));
        error->show();
        return;
    }
    reject();
}

} // namespace zuvenika

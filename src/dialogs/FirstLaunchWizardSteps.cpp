// The pages of the first-launch wizard's steps, each starting from what is stored.
#include "dialogs/FirstLaunchWizardDialog.h"

#include "core/AppConstants.h"
#include "core/AppLocale.h"
#include "core/PermissionMatrix.h"
#include "core/TranslationDictionary.h"
#include "services/BusinessModuleCatalog.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/hardware/HardwareManager.h"
#include "services/settings/BusinessProfile.h"
#include "store/VaultDatabase.h"
#include "store/settings/SettingKeys.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/widgets/ModernToggle.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// A value that is not in the box leaves the selection alone. In a freshly filled, non-editable box
// that is the first entry, so a paper width other than the three offered shows as the 58 mm roll.
void pickData(QComboBox* box, const QString& value)
{
    const int at = box->findData(value);
    if (at >= 0)
        box->setCurrentIndex(at);
}

// A step's controls follow its key as on the settings page: without full access they show the
// stored choice and cannot be changed.
void followRight(VaultDatabase* db, const char* key, const QList<QWidget*>& controls)
{
    // The same test as canWrite(), which finish() uses, so a control locked here belongs to an
    // area that finish() does not store. Without a database everything is locked.
    const bool writable =
        db && db->activePermissions().effectiveLevel(QString::fromLatin1(key)) == AccessLevel::FullAccess;
    for (QWidget* w : controls)
        w->setEnabled(writable);
}

} // namespace

void FirstLaunchWizardDialog::buildBusinessStep()
{
    QVBoxLayout* layout = addStep(BusinessStep, QStringLiteral("Your Business"),
                                  QStringLiteral("Name, country and language of your receipts and screens."));
    // addStep() returns the layout only; its page is the one just added at the end of the stack.
    QWidget* page = pages->widget(pages->count() - 1);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    const BusinessProfile p = BusinessProfile::load(db);
    name = new QLineEdit(p.name, page);
    name->setObjectName(QStringLiteral("WizardName"));
    form->addRow(QStringLiteral("Business name"), name);
    country = new QComboBox(page);
    country->setObjectName(QStringLiteral("WizardCountry"));
    for (const CountryProfile& c : AppLocale::countryProfiles())
        country->addItem(c.name, c.code);
    // The code is taken from the profile that the lookup returns, not from the stored text, so the
    // value searched for is one the country table itself supplies. The language box below is set
    // in the same way.
    pickData(country, AppLocale::profileForCountry(p.countryCode).code);
    form->addRow(QStringLiteral("Country"), country);
    currency = new QComboBox(page);
    currency->setObjectName(QStringLiteral("WizardCurrency"));
    for (const QString& code : supportedCurrencyCodes())
        currency->addItem(code, code);
    pickData(currency, p.currency);
    form->addRow(QStringLiteral("Currency"), currency);
    phone = new QLineEdit(p.phone, page);
    phone->setObjectName(QStringLiteral("WizardPhone"));
    // The dialling code is only displayed beside the field. finish() stores the text of the phone
    // field alone, without this code.
    dialling = new QLabel(page);
    auto* phoneRow = new QHBoxLayout;
    phoneRow->addWidget(dialling);
    phoneRow->addWidget(phone, 1);
    form->addRow(QStringLiteral("Phone"), phoneRow);
    taxIdLabel = new QLabel(QStringLiteral("Tax ID"), page);
    taxId = new QLineEdit(p.taxPin, page);
    taxId->setObjectName(QStringLiteral("WizardTaxId"));
    form->addRow(taxIdLabel, taxId);
    language = new QComboBox(page);
    language->setObjectName(QStringLiteral("WizardLanguage"));
    for (const LanguageOption& l : AppLocale::supportedLanguages())
        language->addItem(QStringLiteral("%1 — %2").arg(l.nativeName, l.englishDescription), l.code);
    pickData(language, AppLocale::languageByCode(p.language).code);
    form->addRow(QStringLiteral("Language"), language);
    layout->addLayout(form);
    auto* card = new QFrame(page);
    card->setObjectName(QStringLiteral("SubtlePanel"));
    auto* cardLayout = new QVBoxLayout(card);
    profileSummary = new QLabel(card);
    profileSummary->setObjectName(QStringLiteral("WizardProfileSummary"));
    profileSummary->setTextFormat(Qt::PlainText);
    profileSummary->setWordWrap(true);
    cardLayout->addWidget(profileSummary);
    layout->addWidget(card);
    // "terms" is not a web address. A QLabel does not open links itself unless told to, so the
    // click arrives as linkActivated and shows the overlay.
    auto* terms = new QLabel(QStringLiteral("<a href=\"terms\">Terms</a>"), page);
    terms->setObjectName(QStringLiteral("WizardTerms"));
    connect(terms, &QLabel::linkActivated, this, [this] { AboutOverlay::showOn(this, AboutOverlay::Section::Terms); });
    layout->addWidget(terms, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // Connected after the stored values are in place. Picking a country replaces the currency, so
    // an earlier connection would fire while the boxes are being filled, before the currency box
    // even exists. As it is, a business stored with Kenya and USD opens with USD and changes only
    // when another country is picked.
    connect(country, &QComboBox::currentIndexChanged, this, [this] {
        const CountryProfile c = AppLocale::profileForCountry(country->currentData().toString());
        // A country whose currency is not among the supported codes leaves the present currency
        // selected.
        pickData(currency, c.currencyCode);
        applyCountry();
    });
    // Not called here: the constructor calls applyLanguage() itself once the remaining pages have
    // been built.
    connect(language, &QComboBox::currentIndexChanged, this, &FirstLaunchWizardDialog::applyLanguage);
    // A number written with its country code ("+254 700 ...") needs no code before it.
    connect(phone, &QLineEdit::textChanged, this,
            [this](const QString& text) { dialling->setVisible(!text.trimmed().startsWith(u'+')); });
    // Text passed to the QLineEdit constructor raised no signal that this page could hear, so the
    // first state is set by hand. The same goes for the country, hence the direct call to
    // applyCountry() that follows.
    dialling->setVisible(!phone->text().trimmed().startsWith(u'+'));
    applyCountry();
    followRight(db, "settings.business", {name, country, currency, phone, taxId, language});
}

// Refreshes only what is derived from the country: the tax label and its sample, the dialling code
// and the summary. It does not change what the user has typed, and it leaves the currency to the
// handler that reacts to a new pick.
void FirstLaunchWizardDialog::applyCountry()
{
    const CountryProfile c = AppLocale::profileForCountry(country->currentData().toString());
    taxIdLabel->setText(c.taxIdLabel.isEmpty() ? QStringLiteral("Tax ID") : c.taxIdLabel);
    taxId->setPlaceholderText(c.sampleTaxId);
    dialling->setText(c.dialCode);
    // All the values go into one arg() call, which fills the places in a single pass, so a percent
    // sign inside an inserted text is not taken for a place. The lone % after %3 is followed by a
    // line break and stays as written. A rate of 16.0 prints as "VAT 16 %" and 7.5 as "VAT 7.5 %".
    profileSummary->setText(QStringLiteral("%1\nTax authority: %2 • VAT %3 %\nPayments: %4\n%5")
                                .arg(c.currencyLabel, c.taxAuthority, QString::number(c.vatRatePercent, 'g', 4),
                                     c.paymentRails, c.complianceSummary));
}

void FirstLaunchWizardDialog::applyLanguage()
{
    // The pass over the whole wizard, with its own texts: English brings the English texts back.
    AppLocale::translateWidgetTree(this, language->currentData().toString(), &TranslationDictionary::wizardTexts());
    // What the pass does not reach: the switches, the two looks and the step line.
    const std::pair<QAbstractButton*, const char*> buttons[] = {
        {industry, "Industry modules (the industry hub)"},
        {fiscalOn, "Sign documents with a fiscal device or service"},
        {light, "Light"},
        {dark, "Dark"}};
    // Each text is translated from its English original and not from what the button shows now, so
    // changing from one foreign language to another works. A button whose page part was not built
    // is null and is skipped, such as the fiscal switch without a fiscal manager.
    for (const auto& [button, english] : buttons)
        if (button)
            button->setText(own(english));
    // Shows the same page again, which rewrites the step line and the Next or Finish text in the
    // new language.
    showStep(pages->currentIndex());
}

// Builds one switch for each pack in the catalogue, set to its stored state, inside a scroll area
// so that a long catalogue does not stretch the dialog.
void FirstLaunchWizardDialog::buildModulesStep()
{
    QVBoxLayout* layout = addStep(ModulesStep, QStringLiteral("Business Modules"),
                                  QStringLiteral("Switch on the packs you need. Change them later in Settings."));
    QWidget* page = pages->widget(pages->count() - 1);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    auto* list = new QVBoxLayout(inner);
    QList<QWidget*> controls;
    for (const BusinessModulePack& pack : BusinessModuleCatalog::allPacks()) {
        auto* toggle = new ModernToggle(pack.title, inner);
        toggle->setObjectName(QStringLiteral("WizardPack_") + pack.id);
        // Carries the pack's id to finish(), which collects the ids of the checked switches. The
        // visible title could not serve for that, as it is only display text.
        toggle->setProperty("packId", pack.id);
        toggle->setChecked(BusinessModuleCatalog::isPackActive(db, pack.id));
        list->addWidget(toggle);
        auto* text = new QLabel(pack.description, inner);
        text->setObjectName(QStringLiteral("Muted"));
        text->setWordWrap(true);
        text->setContentsMargins(58, 0, 0, 4);
        list->addWidget(text);
        // packs is kept for finish(), while controls only lives long enough to lock or unlock the
        // page. The industry switch joins controls but not packs, because it is saved by a call of
        // its own and has no packId.
        packs << toggle;
        controls << toggle;
    }
    industry = new ModernToggle(QStringLiteral("Industry modules (the industry hub)"), inner);
    industry->setObjectName(QStringLiteral("WizardIndustry"));
    industry->setChecked(BusinessModuleCatalog::isEnterpriseVerticalsEnabled(db));
    list->addWidget(industry);
    controls << industry;
    list->addStretch(1);
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
    followRight(db, "modules.manage", controls);
}

// Either manager may be missing, though not both, since the constructor then leaves this page out.
// The widgets of a missing manager stay null, which is why devicesProblem() and finish() test the
// pointers before reading them.
void FirstLaunchWizardDialog::buildDevicesStep()
{
    QVBoxLayout* layout = addStep(DevicesStep, QStringLiteral("Printer & Fiscal Device"),
                                  QStringLiteral("Where receipts print, and whether documents are signed."));
    QWidget* page = pages->widget(pages->count() - 1);
    auto* form = new QFormLayout;
    if (hardware) {
        const HardwareRoleConfig c = hardware->loadConfig();
        devices = new QListWidget(page);
        devices->setObjectName(QStringLiteral("WizardDevices"));
        devices->setMinimumHeight(110);
        scan = new QPushButton(QStringLiteral("Scan for Devices"), page);
        scan->setObjectName(QStringLiteral("WizardScan"));
        printer = new QComboBox(page);
        printer->setObjectName(QStringLiteral("WizardReceiptPrinter"));
        // Editable so that an address no scan has found can be typed. NoInsert keeps Return from
        // adding the typed text to the list as an entry.
        printer->setEditable(true);
        printer->setInsertPolicy(QComboBox::NoInsert);
        paper = new QComboBox(page);
        paper->setObjectName(QStringLiteral("WizardPaper"));
        paper->addItem(QStringLiteral("58 mm thermal roll"), QStringLiteral("58mm"));
        paper->addItem(QStringLiteral("80 mm thermal roll"), QStringLiteral("80mm"));
        paper->addItem(QStringLiteral("A4 page"), QStringLiteral("a4"));
        pickData(paper, c.receipt_paper_width);
        layout->addWidget(devices);
        layout->addWidget(scan, 0, Qt::AlignLeft);
        form->addRow(QStringLiteral("Receipt printer"), printer);
        form->addRow(QStringLiteral("Receipt paper"), paper);
        // Hands the saved address to the first fillDevices() call, which would otherwise read the
        // box's still empty text. It has to be set before that call.
        printer->setProperty("stored", c.receipt_printer_uri);
        fillDevices();
        connect(scan, &QPushButton::clicked, this, [this] {
            // Disabled until discoveryFinished arrives, so that repeated clicks do not start
            // further scans.
            scan->setEnabled(false);
            hardware->scanAllAsync(true);
        });
        // Any finished discovery refills the list, not only one started by this button. With the
        // dialog as context, the connection ends when the dialog is destroyed.
        connect(hardware, &HardwareManager::discoveryFinished, this, [this] {
            scan->setEnabled(true);
            fillDevices();
        });
        // The scan button and the device list are left out, so devices can be looked up even by a
        // user who may not change the printer.
        followRight(db, "settings.hardware", {printer, paper});
    }
    if (fiscal) {
        const FiscalConfig c = fiscal->loadConfig();
        fiscalOn = new ModernToggle(QStringLiteral("Sign documents with a fiscal device or service"), page);
        fiscalOn->setObjectName(QStringLiteral("WizardFiscalOn"));
        fiscalOn->setChecked(c.enabled);
        fiscalProfile = new QComboBox(page);
        fiscalProfile->setObjectName(QStringLiteral("WizardFiscalProfile"));
        for (const FiscalProfile& p : FiscalDeviceManager::availableProfiles())
            fiscalProfile->addItem(p.authority + QStringLiteral(" — ") + p.name, p.key);
        pickData(fiscalProfile, c.profileKey);
        environment = new QComboBox(page);
        environment->setObjectName(QStringLiteral("WizardFiscalEnvironment"));
        environment->addItem(QStringLiteral("Sandbox / Local Testing Mode"), QString::fromLatin1(FiscalConfig::kSandbox));
        environment->addItem(QStringLiteral("Live Production Authority / ETR"), QString::fromLatin1(FiscalConfig::kProduction));
        environment->setPlaceholderText(QStringLiteral("Choose the environment"));
        // Set directly and not with pickData(): adding the items has already selected the sandbox
        // entry, and pickData() would leave it there when nothing matches. findData() gives -1
        // instead, which shows the placeholder and lets devicesProblem() ask for a choice.
        environment->setCurrentIndex(environment->findData(c.environment)); // nothing chosen while none is stored
        form->addRow(fiscalOn);
        form->addRow(QStringLiteral("Fiscal profile"), fiscalProfile);
        form->addRow(QStringLiteral("Environment"), environment);
        followRight(db, "settings.fiscal", {fiscalOn, fiscalProfile, environment});
    }
    layout->addLayout(form);
    layout->addStretch(1);
}

// Rebuilds the device list and the printer box, at first from the saved address and after each
// scan from what the box shows, so that a refill keeps the user's choice.
void FirstLaunchWizardDialog::fillDevices()
{
    // Read before clear(), which also empties the edit text.
    const QVariant stored = printer->property("stored");
    const QString current = stored.isValid() ? stored.toString() : printer->currentText();
    // The saved address is used once. If it stayed, the next scan would put it back over whatever
    // the user has picked since.
    printer->setProperty("stored", QVariant());
    devices->clear();
    printer->clear();
    printer->addItem(QStringLiteral("Automatic (best printer found)"), QStringLiteral("auto"));
    printer->addItem(QStringLiteral("Disabled"), QStringLiteral("disabled"));
    for (const DiscoveredPeripheral& d : hardware->devices()) {
        devices->addItem(QStringLiteral("%1 — %2").arg(d.name, d.id));
        // The list shows every device found; the printer box takes only those whose category ends
        // in "printer", with the device id as the entry's data.
        if (d.category.endsWith(QLatin1String("printer")))
            printer->addItem(QStringLiteral("%1 (%2)").arg(d.name, d.id), d.id);
    }
    // The saved address is matched against the entries' data. After a rescan the kept text is a
    // label instead: "Disabled" does not equal the data "disabled", so it is put back as text, and
    // devicesProblem() later turns the label into its data. A typed address returns to the box in
    // the same way.
    const int at = printer->findData(current);
    if (at >= 0)
        printer->setCurrentIndex(at);
    else
        printer->setEditText(current);
}

void FirstLaunchWizardDialog::buildAppearanceStep()
{
    QVBoxLayout* layout = addStep(AppearanceStep, QStringLiteral("Appearance"),
                                  QStringLiteral("Light or dark: you can switch at any time from the top bar."));
    QWidget* page = pages->widget(pages->count() - 1);
    light = new QRadioButton(QStringLiteral("Light"), page);
    light->setObjectName(QStringLiteral("WizardLight"));
    dark = new QRadioButton(QStringLiteral("Dark"), page);
    dark->setObjectName(QStringLiteral("WizardDark"));
    // Only the exact text "true", which finish() writes for dark, selects dark. A missing or
    // different value selects light, and so does a missing database.
    const bool isDark = db && db->getSecret(SettingKeys::darkMode) == QLatin1String("true");
    (isDark ? dark : light)->setChecked(true);
    // Radio buttons with the same parent exclude each other, so exactly one look is chosen and
    // finish() needs to read only the dark one.
    layout->addWidget(light);
    layout->addWidget(dark);
    layout->addStretch(1);
    followRight(db, "settings.security", {light, dark});
}

} // namespace zuvenika

#pragma once

#include "ui/printing/SecondCopyGuard.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

namespace zuvenika {

class ApiClient;
class EmptyStateWidget;
class FiscalDeviceManager;
class HardwareManager;
class IntegrationGateway;
class ModernToggle;
class ResponsiveFormGrid;
class SegmentedBar;
class SmoothStackedWidget;
class VaultCore;
class VaultDatabase;
struct FiscalConfig;
struct HardwareRoleConfig;
struct EmpNumberConfig;
struct DarajaMpesaConfig;
struct PaystackMpesaConfig;

// The settings of the shop, one section per area, each behind its own feature key: a section shows
// from view-only on, and only full access writes. Every handler that writes, sends, charges,
// prints or opens the drawer checks the active rights when it runs, whatever enabled its control.
// A section whose service is not running here shows what is stored, read-only.
//
// Split by section: SettingsPage.cpp (frame, rights, shared helpers), SettingsPageBusiness.cpp,
// SettingsPageModules.cpp, SettingsPageIntegrations.cpp, SettingsPageFiscal.cpp,
// SettingsPageNumbering.cpp, SettingsPageHardware.cpp, SettingsPageSecurity.cpp, SettingsPageReset.cpp.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    enum Section { Business, Modules, Integrations, Fiscal, Numbering, Hardware, Security, SectionCount };

    SettingsPage(VaultDatabase* store, ApiClient* api, HardwareManager* hardware, IntegrationGateway* gateway,
                 FiscalDeviceManager* fiscal, QWidget* parent = nullptr);

    // Each selects its section while its segment is visible, and does nothing otherwise.
    void openModulesSection();
    void openIntegrationsSection();
    void openNumberingSection();
    void openFiscalSection();
    void openHardwareSection();
    void openSecuritySection();
    void openResetShopDialog();
    void setVisible(bool visible) override;
    void reloadFromDatabase();
    void setDarkModeChecked(bool dark);

    // The section shown, or -1 when the operator may see none.
    int currentSection() const;
    bool isSectionVisible(Section section) const;
    static QString featureKey(Section section);

    // Business and the integrations share one save.
    void saveBusinessAndAppSettings();
    // Loads a picture file as the logo; a file that is not a picture is refused, the logo kept.
    bool loadLogoFromFile(const QString& path);
    void verifyAndActivateMpesaStk();
    void startLiveStkTest();
    void sendTestSms();
    void checkSmsCredit();
    void sendTestWhatsApp();
    void sendTestEmail();

    void refreshFiscalPreview();
    bool saveFiscalSettings();
    void discoverFiscalDevices();

    void refreshNumberingPreview();
    bool saveNumberingSettings();

    bool saveHardwareSettings();
    void addManualDevice();
    void scanHardware();
    void testPrint();
    void testDrawer();

    void saveSecuritySettings();
    // The PIN dialog's check and store; the button asks for the two entries first.
    bool setScreenLockPin(const QString& pin, const QString& repeat);
    void setDarkMode(bool dark);

    // The reset after the dialog: the cloud's own reset first, then the store's.
    void runShopReset(const QString& scope, const QString& confirmation, const QString& password);

signals:
    void themeChanged(bool dark);
    void lockSettingsChanged();
    void logoutRequested();
    void openSetupWizardRequested();
    void checkUpdatesRequested();
    void languageOrCountryChanged();
    void businessModulesChanged();
    void shopResetCompleted();

private:
    friend class SettingsPageTestAccess; // the tests read the widgets before the page shows

    // The content is built on first show or first use, as the other pages', so that signing in
    // does not wait for the sections; every public member builds it first.
    void ensureBuilt() const;
    void buildContent();
    bool built = false;

    // A secret typed on the page: never shown back; untouched it stands for the stored value.
    struct SecretField
    {
        QLineEdit* edit = nullptr;
        QLabel* note = nullptr;
        QPushButton* clear = nullptr;
        bool stored = false;
        bool cleared = false;
    };
    struct SectionFrame
    {
        QScrollArea* scroll = nullptr;
        QVBoxLayout* body = nullptr;
        QFrame* banner = nullptr;
        QLabel* serviceNote = nullptr;
        QList<QWidget*> writeControls;          // disabled below full access
        QList<QAbstractButton*> readOnlyButtons; // change nothing: usable at view-only
        int level = 0;
        bool serviceMissing = false;
    };

    // Frame (SettingsPage.cpp)
    void buildFrame();
    QWidget* sectionWidget(Section section) const;
    QVBoxLayout* addCard(Section section, const QString& title, const QString& subtitle = QString());
    void applyPermissions();
    void openSection(Section section);
    bool writeAllowed(Section section);
    // The shop owner in person: the profile's role, and no staff member operating in their place.
    bool operatorIsOwner() const;
    // "Settings saved" when every write went in, else "Not saved" and the section shows what is stored.
    void reportSave(bool stored, Section section);
    void warnNotStored();
    QWidget* control(Section section, QWidget* widget);
    QPushButton* actionButton(Section section, const QString& text, bool primary, bool readOnly = false);
    void makeSecretField(Section section, SecretField& field, const QString& placeholder);
    static QString secretValue(const SecretField& field, const QString& storedValue);
    void showSecretState(SecretField& field, bool stored);

    // Sections, each in its own file.
    void buildBusiness();
    void buildBusinessLogo(QVBoxLayout* card); // the logo's preview, choose and remove
    void loadBusiness();
    bool saveBusiness(bool* announced);
    void buildModules();
    void loadModules();
    void setPackActive(const QString& packId, bool on);
    void setIndustryModules(bool on);
    void buildIntegrations();
    // The integrations builder's cards, in screen order.
    void buildPaymentMethodsCard();
    void buildMpesaCard();
    void buildPaystackFields(QVBoxLayout* mpesa);
    void buildDarajaFields(QVBoxLayout* mpesa);
    void buildMpesaChecks(QVBoxLayout* mpesa);
    void buildSmsCard();
    void buildWhatsAppCard();
    struct ChannelCard
    {
        QString title, toggleText;
        const char* toggleName;
        ModernToggle** on;
        QLineEdit** first;
        const char* firstName;
        QString firstLabel;
        QLineEdit** second;
        const char* secondName;
        QString secondLabel;
        SecretField* secret;
        QString secretPlaceholder;
        const char* secretName;
        QString secretLabel, testText;
        const char* testName;
        void (SettingsPage::*onTest)();
    };
    void buildChannelCard(const ChannelCard& card);
    void buildEmailCard();
    // A named line edit of the integrations section, added to the grid under its label.
    void addIntegrationLine(QLineEdit*& edit, QWidget* owner, const char* name, ResponsiveFormGrid* grid,
                            const QString& label);
    void loadIntegrations();
    bool saveIntegrations();
    // Why the integration fields on screen cannot be stored; empty when they can.
    QString integrationsProblem() const;
    void refreshVerifiedState();
    // The provider records as the fields on screen make them, over the stored ones (members not
    // shown survive; an untouched secret is the stored one).
    PaystackMpesaConfig paystackFromScreen() const;
    DarajaMpesaConfig darajaFromScreen() const;
    void buildFiscal();
    void buildFiscalSigningCard();
    ResponsiveFormGrid* buildFiscalSigningGrid();
    void buildFiscalPreviewCard();
    void buildFiscalDiscoveryCard();
    void loadFiscal();
    FiscalConfig fiscalFromScreen() const;
    void fillDiscoveredEndpoints();
    void buildNumbering();
    void loadNumbering();
    EmpNumberConfig numberingFromScreen() const;
    void buildHardware();
    void buildHardwareDevices(); // the devices card: the list, the scan and a typed address
    void loadHardware();
    // Names a chosen printer queue seen holding its printer's connection, or late because it asks
    // the printer first, with what to change; as the section shows and after its tests.
    void showQueueRemedies();
    void fillDeviceTable();
    void fillDeviceChoices();
    // unlistedQueues (may be null) receives the spool:// queues the printing system does not list.
    bool hardwareFromScreen(HardwareRoleConfig* config, QString* error, QStringList* unlistedQueues = nullptr) const;
    bool storeHardwareFromScreen(bool quietOnSuccess);
    void buildSecurity();
    void loadSecurity();
    void askForScreenLockPin();

    VaultDatabase* db = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    ApiClient* api = nullptr;
    QPointer<HardwareManager> hardware;
    QPointer<IntegrationGateway> gateway;
    QPointer<FiscalDeviceManager> fiscal;

    SegmentedBar* segments = nullptr;
    SmoothStackedWidget* stack = nullptr;
    EmptyStateWidget* emptyState = nullptr;
    QWidget* contentArea = nullptr;
    SectionFrame frames[SectionCount];
    bool loading = false;

    struct
    {
        QLineEdit *name = nullptr, *phone = nullptr, *email = nullptr, *address = nullptr, *city = nullptr,
                  *taxPin = nullptr, *footer = nullptr, *cloudUrl = nullptr;
        QComboBox *country = nullptr, *currency = nullptr, *language = nullptr;
        QLabel* logoPreview = nullptr;
        ModernToggle* hideCredit = nullptr;
        QString logoDataUri;
    } business;

    struct
    {
        QVBoxLayout* list = nullptr;
        QList<ModernToggle*> packs;
        QLabel* summary = nullptr;
        ModernToggle* industry = nullptr;
    } modules;

    struct
    {
        QList<QCheckBox*> methods;
        QLineEdit* manualHint = nullptr;
        QLabel* methodsNote = nullptr;
        QComboBox* provider = nullptr;
        QLineEdit *paystackPublic = nullptr, *darajaKey = nullptr, *darajaShortcode = nullptr,
                  *darajaCallback = nullptr, *testPhone = nullptr, *testEmail = nullptr;
        SecretField paystackSecret, darajaSecret, darajaPasskey, smsKey, whatsAppToken, emailKey;
        QCheckBox* darajaSandbox = nullptr;
        QComboBox* darajaType = nullptr;
        QWidget *paystackBox = nullptr, *darajaBox = nullptr, *managedBox = nullptr;
        QLabel *activeProvider = nullptr, *verified = nullptr, *smsCredit = nullptr, *lastResult = nullptr;
        QPushButton* verify = nullptr;
        bool verifying = false;
        ModernToggle *smsOn = nullptr, *whatsAppOn = nullptr, *emailOn = nullptr;
        QLineEdit *smsUser = nullptr, *smsSender = nullptr, *whatsAppPhoneId = nullptr, *whatsAppBusiness = nullptr,
                  *emailFromName = nullptr, *emailFrom = nullptr;
    } integrations;

    struct
    {
        ModernToggle* enabled = nullptr;
        QComboBox *profile = nullptr, *environment = nullptr, *trigger = nullptr, *disclosure = nullptr;
        QLineEdit *taxpayerPin = nullptr, *branch = nullptr, *serial = nullptr, *endpoint = nullptr;
        SecretField signingKey;
        QList<QCheckBox*> allow;
        QList<QCheckBox*> share;
        QPlainTextEdit* preview = nullptr;
        QListWidget* discovered = nullptr;
        QPushButton* discover = nullptr;
    } fiscalUi;

    struct
    {
        QComboBox* scheme = nullptr;
        QLineEdit *prefix = nullptr, *separator = nullptr, *pattern = nullptr;
        QSpinBox *padding = nullptr, *start = nullptr, *next = nullptr;
        QCheckBox* manualOverride = nullptr;
        QLabel *preview = nullptr, *error = nullptr;
    } numbering;

    struct
    {
        QComboBox *receipt = nullptr, *invoice = nullptr, *kitchen = nullptr, *paper = nullptr, *drawerMode = nullptr,
                  *drawer = nullptr, *scannerMode = nullptr, *scanner = nullptr;
        QCheckBox *autoPrint = nullptr, *autoCut = nullptr, *openOnCash = nullptr;
        QTableWidget* devices = nullptr;
        QLabel* status = nullptr;
        QLabel* queueRemedies = nullptr; // what to change on a queue seen holding or asking first
        QLineEdit* manual = nullptr;
        QPushButton* scan = nullptr;
    } hw;
    SecondCopyGuard testPrintCopies;

    struct
    {
        ModernToggle *lockOn = nullptr, *dark = nullptr;
        QSpinBox* minutes = nullptr;
        QLabel* pinState = nullptr;
        QFrame* dangerZone = nullptr;
    } security;
};

} // namespace zuvenika

// Who sees which settings section, what they may change there, and that every write handler
// refuses below full access whatever enabled its control.
#include "TestRegistry.h"
#include "SettingsFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using S = SettingsPage;

// Section letters: B business, M modules, I integrations, F fiscal, N numbering, H hardware, S security.
const char kLetters[] = "BMIFNHS";

// Builds a string of the letters whose section passes the test, in enum order: a manager who sees
// modules, numbering, hardware and security gives "MNHS". kLetters must keep the order of
// S::Section, or results name the wrong sections.
QString sectionsWhere(SettingsPage& page, const std::function<bool(S::Section)>& test)
{
    QString out;
    for (int i = 0; i < S::SectionCount; ++i)
        if (test(S::Section(i)))
            out += QLatin1Char(kLetters[i]);
    return out;
}

// The save button of each section: enabled only with full access.
const char* const kSaveButtons[S::SectionCount] = {"BusinessSave", "ModulesIndustry", "IntegrationsSave", "FiscalSave",
                                                   "NumberingSave", "HardwareSave", "SecuritySave"};

// The settings compared before and after each write handler. A handler that stores under a key
// missing from this list would change it unnoticed, so a new key belongs here too.
const QStringList kWatchedKeys = {"tenant_config", "business_tax_pin", "receipt_footer", "app_language",
                                  "pos_hardware_config", "receipt_format", "pos_manual_devices", "lock_enabled",
                                  "lock_minutes", "vault_pin_hash", "dark_mode", "fiscal_device_config",
                                  "emp_num_config", "active_business_modules", "enterprise_verticals_enabled",
                                  "pos_payment_methods", "integration_mspace_sms", "integration_paystack",
                                  "integration_daraja_mpesa", "mpesa_provider"};

// Gives one "key=value" entry per watched key, in list order. The fallback text for an absent key
// makes one that a handler newly creates show up as a difference.
QStringList storedValues(VaultCore& db)
{
    QStringList out;
    for (const QString& k : kWatchedKeys)
        out << k + QLatin1Char('=') + db.getSecret(k, QStringLiteral("<none>"));
    return out;
}

} // namespace

// Checks access on two levels: what the page shows and enables for a role, and what its handlers
// do when called directly. Each test opens its own fixture, so rights and stored values are set up
// afresh.
class TstSettingsRights : public QObject
{
    Q_OBJECT

private slots:
    // The strings hold section letters in the order sectionsWhere produces them. An empty role
    // leaves the fixture's owner in place; the manager row shows that visible and writable differ,
    // with M and N seen but not changed.
    void sectionsFollowTheRole_data()
    {
        QTest::addColumn<QString>("role"); // a seeded role's slug, or "custom": every settings key view-only
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("writable");
        QTest::newRow("owner") << "" << "BMIFNHS" << "BMIFNHS";
        QTest::newRow("manager") << "manager" << "MNHS" << "HS";
        QTest::newRow("hr admin") << "hr_admin" << "N" << "N";
        QTest::newRow("cashier") << "cashier" << "" << "";
        QTest::newRow("custom view-only") << "custom" << "BMIFNHS" << "";
    }
    void sectionsFollowTheRole()
    {
        QFETCH(QString, role);
        QFETCH(QString, visible);
        QFETCH(QString, writable);
        SettingsFixture f;
        QVERIFY(f.open());
        SettingsPage& page = f.page(); // built before the change: it follows the rights while up
        if (role == QLatin1String("custom")) {
            QMap<QString, AccessLevel> levels{{"settings", AccessLevel::ViewOnly}};
            for (int i = 0; i < S::SectionCount; ++i)
                levels.insert(S::featureKey(S::Section(i)), AccessLevel::ViewOnly);
            QVERIFY(f.operateWithLevels(levels));
        } else if (!role.isEmpty()) {
            QVERIFY(f.operateAsRole(role));
        }
        QCOMPARE(sectionsWhere(page, [&](S::Section s) { return page.isSectionVisible(s); }), visible);
        QCOMPARE(sectionsWhere(page, [&](S::Section s) { return f.find<QAbstractButton>(kSaveButtons[s])->isEnabled(); }),
                 writable);
        // The page is expected to rest on the first visible section: "MNHS" gives index 1, "N"
        // gives 4, and the cashier's empty string gives -1.
        QCOMPARE(page.currentSection(), visible.isEmpty() ? -1 : int(QByteArray(kLetters).indexOf(visible.at(0).toLatin1())));

        // Each opener selects its section while it is shown, and leaves the page as it is otherwise.
        const std::pair<void (SettingsPage::*)(), S::Section> openers[] = {
            {&SettingsPage::openModulesSection, S::Modules},     {&SettingsPage::openIntegrationsSection, S::Integrations},
            {&SettingsPage::openNumberingSection, S::Numbering}, {&SettingsPage::openFiscalSection, S::Fiscal},
            {&SettingsPage::openHardwareSection, S::Hardware},   {&SettingsPage::openSecuritySection, S::Security}};
        // The openers run one after another on the same page, so the starting section is taken
        // afresh each time. For the manager the section goes 1, 1, 4, 4, 5, 6: integrations and
        // fiscal are hidden and leave it alone.
        for (const auto& [open, section] : openers) {
            const int before = page.currentSection();
            (page.*open)();
            QCOMPARE(page.currentSection(), page.isSectionVisible(section) ? int(section) : before);
        }
        // Scanning and discovery change nothing: usable wherever their section shows.
        QCOMPARE(f.find<QAbstractButton>("HardwareScan")->isEnabled(), true);
        QCOMPARE(f.find<QAbstractButton>("FiscalDiscover")->isEnabled(), true);
    }

    // Called directly, as a control enabled by other means would: every write refuses at view-only
    // and leaves the stored settings exactly as they were.
    void writeHandlersRefuseAtViewOnly()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        // View-only rather than no access: the sections stay visible, so a refusal must come from
        // the level and not from a hidden section.
        QMap<QString, AccessLevel> levels{{"settings", AccessLevel::ViewOnly}};
        for (int i = 0; i < S::SectionCount; ++i)
            levels.insert(S::featureKey(S::Section(i)), AccessLevel::ViewOnly);
        QVERIFY(f.operateWithLevels(levels));
        SettingsPage& page = f.page();
        // Gives the save and add handlers new input, so that one that went ahead would have
        // something to write.
        f.find<QLineEdit>("BusinessName")->setText("Other Name");
        f.find<QLineEdit>("HardwareManualAddress")->setText("192.168.1.50");
        const QStringList before = storedValues(f.store());
        const std::pair<const char*, std::function<void()>> handlers[] = {
            {"save business", [&] { page.saveBusinessAndAppSettings(); }},
            {"save hardware", [&] { page.saveHardwareSettings(); }},
            {"add device", [&] { page.addManualDevice(); }},
            {"test print", [&] { page.testPrint(); }},
            {"test drawer", [&] { page.testDrawer(); }},
            {"save security", [&] { page.saveSecuritySettings(); }},
            {"set pin", [&] { page.setScreenLockPin("1234", "1234"); }},
            {"dark mode", [&] { page.setDarkMode(true); }},
            {"save fiscal", [&] { page.saveFiscalSettings(); }},
            {"save numbering", [&] { page.saveNumberingSettings(); }},
            {"verify m-pesa", [&] { page.verifyAndActivateMpesaStk(); }},
            {"live stk test", [&] { page.startLiveStkTest(); }},
            {"test sms", [&] { page.sendTestSms(); }},
            {"test whatsapp", [&] { page.sendTestWhatsApp(); }},
            {"test e-mail", [&] { page.sendTestEmail(); }},
            {"reset", [&] { page.runShopReset("full", "RESET", "secret"); }},
        };
        for (const auto& [name, run] : handlers) {
            f.clearToasts();
            run();
            const QStringList toasts = f.toasts();
            // Accepts three forms of refusal: "View-only" anywhere in the text, an entry equal to
            // "Owner Only", or "restricted" in any case. The name serves only to label a failure.
            QVERIFY2(!toasts.isEmpty() && (toasts.join(' ').contains("View-only") || toasts.contains("Owner Only")
                                           || toasts.join(' ').contains("restricted", Qt::CaseInsensitive)),
                     qPrintable(QString::fromLatin1(name) + ": " + toasts.join(" | ")));
            // Catches a handler that reports a refusal and writes all the same.
            QCOMPARE(storedValues(f.store()), before);
        }
    }

    // A section whose service does not run here shows what is stored, read-only, and says why.
    void missingServicesLeaveTheirSectionReadOnly()
    {
        SettingsFixture f;
        QVERIFY(f.open(false));
        // Stored before this test first asks for the page, so that the printer box has a saved
        // address to show.
        QVERIFY(f.store().setSecret("pos_hardware_config", "{\"receipt_printer_uri\":\"tcp://10.0.0.9:9100\"}"));
        SettingsPage& page = f.page();
        QVERIFY(page.isSectionVisible(S::Hardware));
        QVERIFY(!f.find<QAbstractButton>("HardwareSave")->isEnabled());
        QVERIFY(!f.find<QAbstractButton>("FiscalSave")->isEnabled());
        QVERIFY(!f.find<QAbstractButton>("IntegrationsSave")->isEnabled());
        // The owner's rights are untouched here, so this enabled button shows that the disabled
        // ones above are due to the services and not to access.
        QVERIFY(f.find<QAbstractButton>("BusinessSave")->isEnabled());
        QVERIFY(f.find<QComboBox>("HardwareReceiptPrinter")->currentText().contains("tcp://10.0.0.9:9100"));
        // The handler must refuse by itself too, returning false and raising a toast, even though
        // its button is disabled.
        QVERIFY(!page.saveHardwareSettings());
        QVERIFY(f.toasts().join(' ').contains("not running here"));
    }
};

ZUVENIKA_TEST_MAIN(TstSettingsRights)
#include "tst_settingsrights.moc"

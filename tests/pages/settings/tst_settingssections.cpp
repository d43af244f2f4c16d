// The business, security, modules, staff ID and fiscal sections: what their saves store, what they
// refuse, and the signals the window follows.
#include "TestRegistry.h"
#include "SettingsFixture.h"

#include "core/AppLocale.h"
#include "services/BusinessModuleCatalog.h"
#include "services/settings/BusinessProfile.h"
#include "ui/overlays/LockOverlay.h"
#include "ui/widgets/ModernToggle.h"
#include "StaffRows.h"
#include "FiscalDeviceManagerTestAccess.h"
#include "RawPrinterListener.h"

#include "services/ApiClient.h"
#include "services/EmpNumberGenerator.h"
#include "store/VaultCore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Each test function builds a SettingsFixture of its own, checks that it opens, acts on the page
// and then reads the store back. Widgets are looked up by object name, so renaming one on the page
// breaks the lookups here. A slot whose name ends in _data feeds rows to the slot of the same name
// without that ending.
class TstSettingsSections : public QObject
{
    Q_OBJECT

private slots:
    // Countries are picked by ISO code and bring their currency.
    void countryBringsItsCurrency_data()
    {
        // The test picks the code only; the currency column is what the currency box must then
        // hold by itself. Picking "TZ", for instance, has to leave "TZS" there.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("currency");
        QTest::newRow("Tanzania") << "TZ" << "TZS";
        QTest::newRow("South Sudan") << "SS" << "SSP";
        QTest::newRow("Uganda") << "UG" << "UGX";
    }
    void countryBringsItsCurrency()
    {
        QFETCH(QString, code);
        QFETCH(QString, currency);
        SettingsFixture f;
        QVERIFY(f.open());
        // Attached after open(), so signals sent while the page opens are not counted. The count
        // of 1 further down covers the pick and the save together.
        QSignalSpy changed(&f.page(), &SettingsPage::languageOrCountryChanged);
        SettingsFixture::pick(f.find<QComboBox>("BusinessCountry"), code);
        // Read before the save: the currency must follow the pick in the widget at once, not only
        // in what is stored later.
        QCOMPARE(f.find<QComboBox>("BusinessCurrency")->currentData().toString(), currency);
        f.page().saveBusinessAndAppSettings();
        QVERIFY(f.toasts().contains("Settings saved"));
        QCOMPARE(f.store().tenantConfig().country_code, code);
        QCOMPARE(f.store().tenantConfig().base_currency, currency);
        // The country is stored in two forms: the tenant config has the ISO code, while this key
        // has the name that AppLocale gives for that code. Both must change in the same save.
        QCOMPARE(f.store().getSecret("business_country"), AppLocale::profileForCountry(code).name);
        QCOMPARE(changed.count(), 1);
        // Saving again without a change announces nothing.
        f.page().saveBusinessAndAppSettings();
        QCOMPARE(changed.count(), 1);
    }

    void businessFieldsAreStored()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        QSignalSpy storeChanged(&f.store(), &VaultCore::dataChanged);
        // The outer spaces are part of the test: the profile must give the name back without them.
        f.find<QLineEdit>("BusinessName")->setText("  Mama Mboga Stores ");
        f.find<QLineEdit>("BusinessAddress")->setText("Moi Avenue 12");
        f.find<QLineEdit>("BusinessCity")->setText("Mombasa");
        f.find<QLineEdit>("BusinessTaxPin")->setText("P051234567X");
        f.find<QLineEdit>("BusinessFooter")->setText("Karibu tena!");
        SettingsFixture::pick(f.find<QComboBox>("BusinessLanguage"), "sw");
        // Two things must go before this is stored: the spaces around the address and the slash at
        // its end. What remains ends in "/api".
        f.find<QLineEdit>("BusinessCloudUrl")->setText(" https://cloud.example.com/api/ ");
        f.page().saveBusinessAndAppSettings();
        QVERIFY(f.toasts().contains("Settings saved"));
        QCOMPARE(storeChanged.count(), 1); // one announcement for the whole save
        // The name is read through BusinessProfile and the other fields by their raw keys, so both
        // the loader and the key names are pinned down.
        const BusinessProfile p = BusinessProfile::load(&f.store());
        QCOMPARE(p.name, QStringLiteral("Mama Mboga Stores"));
        QCOMPARE(f.store().getSecret("business_address"), QStringLiteral("Moi Avenue 12"));
        QCOMPARE(f.store().getSecret("business_city"), QStringLiteral("Mombasa"));
        // One input field feeds two keys. The tax PIN must appear under business_tax_id and
        // business_tax_pin alike, or code reading either key would see a different number.
        QCOMPARE(f.store().getSecret("business_tax_id"), QStringLiteral("P051234567X"));
        QCOMPARE(f.store().getSecret("business_tax_pin"), QStringLiteral("P051234567X"));
        QCOMPARE(f.store().getSecret("receipt_footer"), QStringLiteral("Karibu tena!"));
        // The language also lives in two places, this key and the tenant config, and a save must
        // keep them equal.
        QCOMPARE(f.store().getSecret("app_language"), QStringLiteral("sw"));
        QCOMPARE(f.store().tenantConfig().language, QStringLiteral("sw"));
        QCOMPARE(f.store().getSecret("api_base_url"), QStringLiteral("https://cloud.example.com/api"));
    }

    void badBusinessInputIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        // Two spaces stand for the empty name, so a name has to be judged after trimming. The
        // address is left blank to make the name the only field complained about.
        QTest::newRow("empty name") << "  " << "" << "The business name cannot be empty.";
        QString why;
        // Only the reason text is wanted here, so the result is ignored. Taking the message from
        // ApiClient means the test checks that the page passes the reason on, and stays right when
        // the wording changes.
        ApiClient::isAcceptableBaseUrl("http://cloud.example", &why);
        QTest::newRow("plain http cloud") << "Duka" << "http://cloud.example" << why;
    }
    void badBusinessInputIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(QString, message);
        SettingsFixture f;
        QVERIFY(f.open());
        // The config is kept as its raw stored string, so a change to any part of it shows up in
        // the comparison after the refused save.
        const QString before = f.store().getSecret("tenant_config");
        f.find<QLineEdit>("BusinessName")->setText(name);
        f.find<QLineEdit>("BusinessCloudUrl")->setText(url);
        // A good value entered next to the bad one. A save that stored fields one by one before
        // checking them all would leave this city behind.
        f.find<QLineEdit>("BusinessCity")->setText("Kisumu");
        f.page().saveBusinessAndAppSettings();
        // The whole list is compared, so a further toast such as "Settings saved" would fail the
        // test too.
        QCOMPARE(f.toasts(), (QStringList{"Not saved", message}));
        QCOMPARE(f.store().getSecret("tenant_config"), before);
        QVERIFY(f.store().getSecret("business_city").isEmpty());
    }

    void logoMustBeAPicture()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        QTemporaryDir dir;
        // Wider than the stored size and exactly 2:1, which makes both the scaling and the kept
        // proportions visible in the result.
        QImage image(600, 300, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString good = dir.filePath("logo.png");
        QVERIFY(image.save(good));
        QVERIFY(f.page().loadLogoFromFile(good));
        f.page().saveBusinessAndAppSettings();
        const QString stored = f.store().getSecret("business_logo_base64");
        QVERIFY(stored.startsWith("data:image/png;base64,"));
        // The prefix checked above is 22 characters long: 5 for "data:", 9 for "image/png", 1 for
        // the semicolon, 6 for "base64" and 1 for the comma. The base64 text starts right after
        // it.
        const QImage back = QImage::fromData(QByteArray::fromBase64(stored.mid(22).toLatin1()));
        // 600 x 300 shrinks by 280/600, so the height becomes 300 * 280 / 600 = 140.
        QCOMPARE(back.size(), QSize(280, 140)); // scaled down as product pictures are

        // The name ends in .png but the content is plain text, so the file can only be turned down
        // by trying to read it as a picture.
        QFile text(dir.filePath("notes.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is not a picture");
        text.close();
        f.clearToasts();
        QVERIFY(!f.page().loadLogoFromFile(text.fileName()));
        QVERIFY(f.toasts().contains("Logo not loaded"));
        f.page().saveBusinessAndAppSettings();
        // A refused file must not cost the shop its logo: the save after the failed load has to
        // leave the earlier picture exactly as it was.
        QCOMPARE(f.store().getSecret("business_logo_base64"), stored);
    }

    void screenLockPin_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("stored");
        // The entries agree here, so only the length can be the reason for refusal. In the last
        // row the length is fine and two digits are swapped, so only the mismatch can be.
        QTest::newRow("too short") << "123" << "123" << false;
        QTest::newRow("four twice") << "1234" << "1234" << true;
        QTest::newRow("entries differ") << "1234" << "1243" << false;
    }
    void screenLockPin()
    {
        QFETCH(QString, pin);
        QFETCH(QString, repeat);
        QFETCH(bool, stored);
        SettingsFixture f;
        QVERIFY(f.open());
        QSignalSpy lock(&f.page(), &SettingsPage::lockSettingsChanged);
        // The returned value, the signal, the stored hash and the lock flag must all tell the same
        // story. A refused PIN leaves no hash, no flag and no signal.
        QCOMPARE(f.page().setScreenLockPin(pin, repeat), stored);
        QCOMPARE(lock.count(), stored ? 1 : 0);
        const QString hash = f.store().getSecret("vault_pin_hash");
        QCOMPARE(hash.isEmpty(), !stored);
        // Setting a PIN also turns the lock on, without a separate save of the security section.
        // For a refused PIN the key is unset; a null QString compares equal to an empty one.
        QCOMPARE(f.store().getSecret("lock_enabled"), stored ? QStringLiteral("true") : QString());
        QVERIFY(!hash.contains(pin));
        QVERIFY(!f.store().getSecret("vault_pin_hash").contains(pin));
        if (!stored)
            return;
        // The real lock opens with it.
        QWidget window;
        // The window is declared before the overlay, so the overlay is destroyed first and never
        // outlives the window it was given.
        LockOverlay overlay(&f.whole(), &window);
        window.resize(800, 600);
        window.show();
        overlay.lockNow();
        QVERIFY(overlay.isLocked());
        // Takes the first line edit found in the overlay, which has to be the PIN field. Another
        // input added ahead of it would receive the PIN instead.
        overlay.findChild<QLineEdit*>()->setText(pin);
        overlay.tryUnlock();
        // Waits with the event loop running, because the overlay may finish unlocking only after
        // tryUnlock() has returned.
        QTRY_VERIFY(!overlay.isLocked());
        // No PIN text in the outbox or the audit log.
        for (const SyncOutboxEntry& e : f.store().getOutboxEntries(QString(), false))
            QVERIFY(!e.payload.contains(pin));
    }

    void idleLockSettings()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        QSignalSpy lock(&f.page(), &SettingsPage::lockSettingsChanged);
        f.find<ModernToggle>("SecurityLockOn")->setChecked(true);
        f.page().saveSecuritySettings(); // no PIN yet: the overlay could never lock
        QVERIFY(f.toasts().contains("Not saved"));
        QVERIFY(f.store().getSecret("lock_enabled").isEmpty());
        QVERIFY(f.page().setScreenLockPin("2580", "2580"));
        // Setting the PIN sends this signal itself, as screenLockPin checks. Without clearing, the
        // count of 0 below could not hold.
        lock.clear();
        // Saving after 0 minutes was entered must announce nothing. The save with 12 that follows
        // brings the count to 1, which shows that the spy was still listening.
        f.find<QSpinBox>("SecurityLockMinutes")->setValue(0);
        f.page().saveSecuritySettings();
        QCOMPARE(lock.count(), 0);
        f.find<QSpinBox>("SecurityLockMinutes")->setValue(12);
        f.page().saveSecuritySettings();
        QCOMPARE(f.store().getSecret("lock_minutes"), QStringLiteral("12"));
        QCOMPARE(f.store().getSecret("lock_enabled"), QStringLiteral("true"));
        QCOMPARE(lock.count(), 1);
    }

    void darkModeSwitch()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        QSignalSpy theme(&f.page(), &SettingsPage::themeChanged);
        // Setting the switch from code only moves it: no signal is sent and nothing is stored.
        // Only a user's click, further down, counts as a change of theme.
        f.page().setDarkModeChecked(true);
        QCOMPARE(theme.count(), 0);
        QCOMPARE(f.store().getSecret("dark_mode"), QString());
        // Back to off first, because a click toggles. From the on position the click would ask for
        // light mode and the expected "true" would not come.
        f.page().setDarkModeChecked(false);
        f.find<ModernToggle>("SecurityDarkMode")->click();
        QCOMPARE(theme.count(), 1);
        // The first argument of the first signal, which carries the new state of the switch.
        QCOMPARE(theme.first().first().toBool(), true);
        QCOMPARE(f.store().getSecret("dark_mode"), QStringLiteral("true"));
    }

    void modulePacks()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        QSignalSpy modules(&f.page(), &SettingsPage::businessModulesChanged);
        const QList<BusinessModulePack>& packs = BusinessModuleCatalog::allPacks();
        // Guards the at(1) on the next line, which needs at least two packs.
        QVERIFY(packs.size() > 1);
        // Takes a pack that is not the core one: the second, or the first if the second is the
        // core. The core pack would not do, since it stays active whatever is clicked.
        const QString other = packs.at(1).isCore ? packs.at(0).id : packs.at(1).id;
        f.page().findChild<ModernToggle*>("ModulePack_" + other)->click();
        QCOMPARE(modules.count(), 1);
        QVERIFY(BusinessModuleCatalog::isPackActive(&f.store(), other));
        QVERIFY(f.find<QLabel>("ModulesSummary")->text().contains(BusinessModuleCatalog::findPack(other)->title));
        // Every pack off leaves the core pack.
        for (const QString& id : BusinessModuleCatalog::activePackIds(&f.store()))
            if (ModernToggle* t = f.page().findChild<ModernToggle*>("ModulePack_" + id); t && t->isChecked())
                t->click();
        QCOMPARE(BusinessModuleCatalog::activePackIds(&f.store()), QStringList{"general"});
        // The loop above clicks the core pack's switch as well if it is on. The switch must still
        // end up checked, or the page would show something other than what is stored.
        QVERIFY(f.page().findChild<ModernToggle*>("ModulePack_general")->isChecked());
    }

    void numberingPreview_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("numbered");
        // The keys are taken from the generator's own list, so a row exists only for a scheme the
        // generator offers. Only "manual" expects no preview number, because there the ID is not
        // generated.
        for (const EmpNumberScheme& s : EmpNumberGenerator::availableSchemes())
            if (s.key == QLatin1String("prefix_seq") || s.key == QLatin1String("custom_pattern") || s.key == QLatin1String("manual"))
                QTest::newRow(qPrintable(s.key)) << s.key << (s.key != QLatin1String("manual"));
    }
    void numberingPreview()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, numbered);
        SettingsFixture f;
        QVERIFY(f.open());
        SettingsFixture::pick(f.find<QComboBox>("NumberingScheme"), scheme);
        f.find<QLineEdit>("NumberingPrefix")->setText("ZR");
        const QString preview = f.find<QLabel>("NumberingPreview")->text();
        // Only the start of the text is compared, since what follows the prefix depends on the
        // scheme. For "manual" the text must not start this way at all.
        QCOMPARE(preview.startsWith("Next staff ID: ZR"), numbered);
        QVERIFY(f.page().saveNumberingSettings());
        // The prefix must be stored along with the scheme even for "manual", where the preview
        // does not use it.
        QCOMPARE(EmpNumberGenerator::loadConfig(&f.store()).scheme, scheme);
        QCOMPARE(EmpNumberGenerator::loadConfig(&f.store()).prefix, QStringLiteral("ZR"));
    }

    // A pattern without the sequence gives one number only: once it is taken, the preview is
    // empty and says why.
    void numberingPreviewWhenEveryNumberIsTaken()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        // With prefix "T" the pattern "{PREFIX}-HQ" can only become "T-HQ". Storing a staff row
        // with that number before the fields are filled in uses up the one possible ID.
        QVERIFY(StaffRows::insert(f.store(), SettingsFixture::kTenant, {"T-HQ"}));
        SettingsFixture::pick(f.find<QComboBox>("NumberingScheme"), "custom_pattern");
        f.find<QLineEdit>("NumberingPrefix")->setText("T");
        f.find<QLineEdit>("NumberingPattern")->setText("{PREFIX}-HQ");
        QCOMPARE(f.find<QLabel>("NumberingPreview")->text(), QStringLiteral("Next staff ID: —"));
        QVERIFY(!f.find<QLabel>("NumberingError")->text().isEmpty());
    }

    void fiscalProfilesAndEnvironment()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        auto* profiles = f.find<QComboBox>("FiscalProfile");
        // The exact number of entries and the first one are fixed here, so adding, removing or
        // reordering profiles means updating these lines.
        QCOMPARE(profiles->count(), 19);
        QCOMPARE(profiles->itemText(0), QStringLiteral("Kenya (KRA) — KRA eTIMS VSCU (Local Virtual Sales Control Unit)"));
        QCOMPARE(profiles->itemData(0).toString(), QStringLiteral("kra_vscu"));
        SettingsFixture::pick(profiles, "kra_etr_tremol");
        // Nothing was typed into the endpoint: picking the profile fills it in.
        QCOMPARE(f.find<QLineEdit>("FiscalEndpoint")->text(), QStringLiteral("http://127.0.0.1:4444"));
        QCOMPARE(f.find<QComboBox>("FiscalEnvironment")->currentIndex(), -1); // nothing chosen yet
        f.find<ModernToggle>("FiscalEnabled")->setChecked(true);
        // With the switch on and no environment chosen the save is refused, and the stored config
        // must stay disabled. Choosing "sandbox" is all that is changed before the same save
        // succeeds.
        QVERIFY(!f.page().saveFiscalSettings());
        QVERIFY(!f.fiscal->loadConfig().enabled);
        SettingsFixture::pick(f.find<QComboBox>("FiscalEnvironment"), "sandbox");
        QVERIFY(f.page().saveFiscalSettings());
        QVERIFY(f.fiscal->loadConfig().enabled);
        QCOMPARE(f.fiscal->loadConfig().environment, QStringLiteral("sandbox"));
    }

    void fiscalEndpoints_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("stored");
        QTest::newRow("plain http elsewhere") << "http://192.168.1.5/sign" << false;
        QTest::newRow("ftp") << "ftp://x" << false;
        QTest::newRow("loopback middleware") << "http://127.0.0.1:8088/etims-api/saveTrnsSalesOsdc" << true;
        QTest::newRow("https") << "https://etims.example.go.ke/sign" << true;
    }
    void fiscalEndpoints()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, stored);
        SettingsFixture f;
        QVERIFY(f.open());
        f.find<QLineEdit>("FiscalEndpoint")->setText(endpoint);
        QCOMPARE(f.page().saveFiscalSettings(), stored);
        // Compares two booleans: an accepted endpoint must be stored letter for letter, and a
        // refused one must not be in the config.
        QCOMPARE(f.fiscal->loadConfig().endpointUrl == endpoint, stored);
    }

    // The signing key is never shown back; untouched it stays, typed it replaces, Clear removes it.
    void signingKeyStaysHidden()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        auto* key = f.find<QLineEdit>("FiscalSigningKey");
        key->setText("s3cret-key-1");
        QVERIFY(f.page().saveFiscalSettings());
        QCOMPARE(f.fiscal->loadConfig().signingKey, QStringLiteral("s3cret-key-1"));
        // The field is emptied by the save, so from here on an empty field has to mean
        // "unchanged". Otherwise the next save, which only adds a serial number, would wipe the
        // key.
        QVERIFY(key->text().isEmpty());
        QVERIFY(!f.find<QPlainTextEdit>("FiscalPreview")->toPlainText().contains("s3cret"));
        f.find<QLineEdit>("FiscalSerial")->setText("SN-9");
        QVERIFY(f.page().saveFiscalSettings());
        QCOMPARE(f.fiscal->loadConfig().signingKey, QStringLiteral("s3cret-key-1"));
        key->setText("s3cret-key-2");
        QVERIFY(f.page().saveFiscalSettings());
        QCOMPARE(f.fiscal->loadConfig().signingKey, QStringLiteral("s3cret-key-2"));
        QPushButton* clear = nullptr;
        // The label alone might match another button, so the right one must also share the key
        // field's parent. Moving either widget into a different container breaks this search.
        for (QPushButton* b : f.page().findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Clear") && b->parentWidget() == key->parentWidget())
                clear = b;
        QVERIFY(clear);
        clear->click();
        QVERIFY(f.page().saveFiscalSettings());
        QVERIFY(f.fiscal->loadConfig().signingKey.isEmpty());
    }

    // A middleware answering on a probe port is listed; picking it sets the profile and endpoint.
    void discoveryListsLocalMiddleware()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        QTcpServer middleware;
        // Listens on a free port chosen by the system. The server never sends a byte, so being
        // listed can rest only on the connection being accepted.
        QVERIFY(middleware.listen(QHostAddress::LocalHost));
        const quint16 nothing = quint16(QUrl(RawPrinterListener::closedPortUri()).port()); // for the other probes
        // One port per probe, all of them closed at first, so that a real service on the
        // developer's machine cannot be found by accident. Only slot 0 is then pointed at the
        // server, which is why the first probe's profile is expected at the end.
        QList<quint16> ports(int(FiscalDeviceManager::localMiddlewareProbes().size()), nothing);
        ports[0] = middleware.serverPort();
        FiscalDeviceManagerTestAccess(*f.fiscal).setProbePorts(ports);
        FiscalDeviceManagerTestAccess(*f.fiscal).setProbeRoundMs(60);
        const FiscalDeviceManager::LocalMiddlewareProbe probe = FiscalDeviceManager::localMiddlewareProbes().front();
        f.page().discoverFiscalDevices();
        auto* list = f.find<QListWidget>("FiscalDiscovered");
        QTRY_VERIFY_WITH_TIMEOUT(f.toasts().contains("Fiscal Discovery Complete"), 10000);
        // The number in the toast must match the rows on screen. The count itself is not fixed, as
        // the list may hold options besides the detected one.
        QVERIFY(f.toasts().contains(QStringLiteral("Found %1 ETR / Fiscal endpoint option(s).").arg(list->count())));
        QListWidgetItem* found = nullptr;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith("[Local Middleware (Detected)] "))
                found = list->item(i);
        QVERIFY(found);
        list->setCurrentItem(found);
        // The item's data is the profile key, a "|" and the endpoint. section('|', 1) runs to the
        // end, so "a|b|c" would split into "a" and "b|c".
        const QString data = found->data(Qt::UserRole).toString();
        QCOMPARE(f.find<QComboBox>("FiscalProfile")->currentData().toString(), data.section('|', 0, 0));
        QCOMPARE(f.find<QLineEdit>("FiscalEndpoint")->text(), data.section('|', 1));
        QCOMPARE(data.section('|', 0, 0), probe.profileKey);
    }

    // What leaves the shop follows the share flags on screen.
    void previewFollowsTheShareFlags()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        auto* preview = f.find<QPlainTextEdit>("FiscalPreview");
        QVERIFY(preview->toPlainText().contains("sellerTaxPin"));
        QVERIFY(!preview->toPlainText().contains("+254700000000"));
        // The box is found by its visible text. If that label changes, nothing gets ticked and the
        // final check fails.
        for (QCheckBox* box : f.page().findChildren<QCheckBox*>())
            if (box->text() == QLatin1String("Share the customer's phone and e-mail"))
                box->setChecked(true);
        // No save comes in between, so the preview has to be built from the boxes on screen and
        // not from the stored config.
        QVERIFY(preview->toPlainText().contains("+254700000000"));
    }
};

ZUVENIKA_TEST_MAIN(TstSettingsSections)
#include "tst_settingssections.moc"

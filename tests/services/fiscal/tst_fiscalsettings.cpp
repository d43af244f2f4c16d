// Fiscal profiles and settings: the profile table and its look-up, the stored settings record with
// its defaults, damaged and foreign values, and what a save writes.
#include "TestRegistry.h"
#include "TempStore.h"

#include "services/fiscal/FiscalDeviceManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Runs the settings code against a real temporary store that is opened once for the whole class.
// Before each test function, and before each data row, init deletes the stored record and makes a
// new manager, so no case sees what an earlier one saved. Some tests write the record directly to
// imitate damaged data, others go through saveConfig and then look at the raw text. The profile
// tests need only static functions, but later expectations build on them, since default endpoints
// come from that table.
class TstFiscalSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    // Works on the store inside t through a plain pointer, so it must go first. cleanup sees to
    // that after each test, and being declared after t it would also be destroyed before it.
    std::unique_ptr<FiscalDeviceManager> fiscal;

    // Reads the record without going through the manager. A missing or unreadable record gives an
    // empty object, not an error.
    QJsonObject storedObject() { return QJsonDocument::fromJson(t->store().getSecret("fiscal_device_config").toUtf8()).object(); }

private slots:
    // Qt runs no test function when this one fails, so a store that cannot be opened is reported
    // once and not by every test.
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanupTestCase() { t.reset(); }
    void init()
    {
        // Runs after tests that stored nothing as well, so removing an absent record has to count
        // as success.
        QVERIFY(t->store().removeSecret("fiscal_device_config"));
        fiscal = std::make_unique<FiscalDeviceManager>(&t->store(), nullptr, nullptr);
    }
    void cleanup() { fiscal.reset(); }

    // The row number is part of what is tested, because the first entry is the default and the
    // fallback. The port is a field of its own and not derived from the address: some rows expect
    // 0 although their endpoint names a port.
    void profileTable_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("authority");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("endpoint"); // a path alone: an https service of the authority
        QTest::addColumn<int>("port");
        // The key also serves as the row's tag, so a failure names the profile at once.
        const auto row = [](int n, const char* key, const char* authority, const char* name, const char* endpoint, int port) {
            QTest::newRow(key) << n << key << QString::fromUtf8(authority) << QString::fromUtf8(name) << endpoint << port;
        };
        // This must stay first: unknown keys resolve to it, and its endpoint is the one loaded
        // when no record is stored.
        row(0, "kra_vscu", "Kenya (KRA)", "KRA eTIMS VSCU (Local Virtual Sales Control Unit)", "http://127.0.0.1:8088/etims-api/saveTrnsSalesOsdc", 8088);
        row(1, "kra_oscu", "Kenya (KRA)", "KRA eTIMS OSCU (Merchant's Direct KRA Credentials)", "/api/v1/invoices/submit", 0);
        row(2, "kra_etims_lite", "Kenya / Custom", "Custom Certified Local Middleware / Webhook (BYO Endpoint)", "http://127.0.0.1:8089/fiscal/sign", 8089);
        row(3, "kra_etr_tremol", "Kenya (KRA ETR)", "Tremol G03 / S21 / M23 Type-A/B/C ETR (ZFPLab)", "http://127.0.0.1:4444", 4444);
        row(4, "kra_etr_datecs", "Kenya (KRA ETR)", "Datecs FP-700 / WP-500 / FMP-350 / DP-25 ETR", "http://127.0.0.1:4999/fiscal", 4999);
        row(5, "kra_etr_incotex", "Kenya (KRA ETR)", "Incotex 118M / 133 / Mercury 130F KRA ETR", "http://127.0.0.1:8085/etr/sign", 8085);
        row(6, "kra_etr_daisy", "Kenya (KRA ETR)", "Daisy Expert SX / Compact M KRA ETR", "http://127.0.0.1:8080/daisy/sign", 8080);
        row(7, "kra_etr_aclas", "Kenya (KRA ETR)", "Aclas CR2050 / PP7X KRA ETR", "http://127.0.0.1:9090/aclas/sign", 9090);
        row(8, "kra_etr_custom", "Kenya (KRA ETR)", "Custom KUBE II / Ace / Total Fiscal Printer", "http://127.0.0.1:8000/custom/sign", 8000);
        row(9, "tz_tra_vfd", "Tanzania (TRA)", "Tanzania TRA VFD / EFD (Virtual Fiscal Device)", "/api/vfd/sign", 0);
        row(10, "ug_ura_efris", "Uganda (URA)", "Uganda URA EFRIS (Electronic Fiscal Receipting)", "http://127.0.0.1:8081/efris/sign", 8081);
        row(11, "rw_rra_ebm", "Rwanda (RRA)", "Rwanda RRA EBM v2.1 (VSDC)", "http://127.0.0.1:8086/ebm-vsdc/sign", 8086);
        row(12, "zm_zra_rovez", "Zambia (ZRA)", "Zambia ZRA Smart Invoice (VSDC)", "http://127.0.0.1:8086/zra-vsdc/sign", 0);
        row(13, "zw_zimra_fdms", "Zimbabwe (ZIMRA)", "Zimbabwe ZIMRA FDMS Fiscal Gateway", "/api/v1/receipt", 0);
        row(14, "sa_zatca", "Saudi Arabia", "ZATCA Fatoora Phase 2 (TLV QR & XML Stamp)", "/e-invoicing/core/invoices/reporting/single", 0);
        row(15, "de_tse", "Germany (EU)", "Germany Kassensicherungsverordnung TSE", "http://127.0.0.1:8092/tse/sign", 8092);
        row(16, "it_rt_sdi", "Italy (EU)", "Italy Registratore Telematico / FatturaPA SDI", "http://127.0.0.1:8094/rt/sign", 0);
        row(17, "in_gst_irp", "India (GST)", "India GST e-Invoice IRP (IRN + Signed QR)", "/eicore/v1.03/Invoice", 0);
        row(18, "eu_peppol", "Global / Peppol", "Peppol BIS Billing 3.0 Access Point (BYO Endpoint)", "http://127.0.0.1:8095/peppol/dispatch", 8095);
    }
    void profileTable()
    {
        QFETCH(int, row);
        QFETCH(QString, key);
        QFETCH(QString, endpoint);
        const auto& profiles = FiscalDeviceManager::availableProfiles();
        // A new profile changes this count, so it cannot be added without a row in the table
        // above.
        QCOMPARE(int(profiles.size()), 19);
        QVERIFY(&profiles == &FiscalDeviceManager::availableProfiles()); // built once, shared
        const FiscalProfile& p = profiles.at(size_t(row));
        QCOMPARE(p.key, key);
        QTEST(p.authority, "authority");
        QTEST(p.name, "name");
        QTEST(int(p.defaultPort), "port");
        // Only has to exist; its wording is free to change without touching the test.
        QVERIFY(!p.description.isEmpty());
        // A full http address is a service on the local machine and is compared as a whole.
        // Anything else in the column is a path.
        if (endpoint.startsWith("http://")) {
            QCOMPARE(p.defaultEndpoint, endpoint);
        } else {
            // The authority's own service: https on a host of the build's choice, the path fixed.
            const QUrl url(p.defaultEndpoint);
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QVERIFY(!url.host().isEmpty());
            QCOMPARE(url.path(), endpoint);
        }
        // Compares names, because a look-up that failed would return the first profile, whose name
        // differs from every other row's.
        QCOMPARE(FiscalDeviceManager::profileByKey(key).name, p.name);
    }

    // Keys are compared exactly: no trimming, no folding of case and no match on a prefix. A miss
    // is not reported in any way; the caller gets the first profile, and only the key in the
    // result shows that it is not the one asked for.
    void profileByKeyFallsBackToTheFirstRow_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << "kra_oscu" << "kra_oscu";
        QTest::newRow("last row") << "eu_peppol" << "eu_peppol";
        QTest::newRow("upper case") << "KRA_OSCU" << "kra_vscu";
        QTest::newRow("leading blank") << " kra_oscu" << "kra_vscu";
        QTest::newRow("prefix only") << "kra_osc" << "kra_vscu";
        QTest::newRow("empty") << "" << "kra_vscu";
    }
    void profileByKeyFallsBackToTheFirstRow()
    {
        QFETCH(QString, key);
        QTEST(FiscalDeviceManager::profileByKey(key).key, "expected");
    }

    // A fresh installation must do nothing by itself: signing is off, the trigger is manual and no
    // key is set. The buyer's tax PIN is the only personal detail shared from the start.
    void defaultsWithoutAStoredRecord()
    {
        const FiscalConfig c = fiscal->loadConfig();
        QCOMPARE(c.enabled, false);
        QCOMPARE(c.profileKey, QStringLiteral("kra_vscu"));
        // The environment is the user's choice: nothing chosen, no silent sandbox.
        QCOMPARE(c.environment, QString());
        QCOMPARE(c.taxpayerPin, QString());
        QCOMPARE(c.branchCode, QStringLiteral("00"));
        QCOMPARE(c.deviceSerial, QString());
        QCOMPARE(c.signingKey, QString());
        // Not blank, though nothing was stored: the endpoint is filled in from the default
        // profile.
        QCOMPARE(c.endpointUrl, QStringLiteral("http://127.0.0.1:8088/etims-api/saveTrnsSalesOsdc"));
        QCOMPARE(c.triggerMode, QStringLiteral("manual_only"));
        QCOMPARE(c.allowInvoices, true);
        QCOMPARE(c.allowCreditNotes, true);
        QCOMPARE(c.allowPosReceipts, false);
        QCOMPARE(c.allowQuotations, false);
        QCOMPARE(c.itemDisclosureMode, QStringLiteral("consolidated_tax_band"));
        QCOMPARE(c.shareBuyerTaxPin, true);
        QCOMPARE(c.shareCustomerName, false);
        QCOMPARE(c.shareCustomerPhoneEmail, false);
        QCOMPARE(c.sharePaymentMethodDetail, false);
    }

    void noOpenStoreGivesDefaultsAndSavesNothing()
    {
        // The config to be saved is enabled, so the later loads can tell a refused save from one
        // whose values were still kept in memory.
        FiscalConfig c;
        c.enabled = true;
        FiscalDeviceManager detached(nullptr, nullptr, nullptr);
        QVERIFY(!detached.saveConfig(c));
        QCOMPARE(detached.loadConfig().enabled, false);

        // A store that exists but is not open must behave like no store at all: the save returns
        // false and the load gives the defaults without failing.
        TempStore closed; // never opened
        FiscalDeviceManager onClosed(&closed.store(), nullptr, nullptr);
        QVERIFY(!onClosed.saveConfig(c));
        QCOMPARE(onClosed.loadConfig().enabled, false);
    }

    // Each member is judged by itself: one that is missing or of the wrong JSON type falls back to
    // its default while the others still count. Values of the right type come back exactly as
    // stored, blanks included, because the trimming belongs to saving.
    void loadReadsOnlyValuesOfTheirOwnType_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("profileKey");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("allowInvoices");
        QTest::addColumn<QString>("branchCode");
        const QString vscu = "http://127.0.0.1:8088/etims-api/saveTrnsSalesOsdc";
        QTest::newRow("profile only: its endpoint")
            << R"({"profile_key":"kra_etr_tremol"})" << false << "kra_etr_tremol" << "" << "http://127.0.0.1:4444" << true << "00";
        // The unknown key is kept as stored, so loading does not rewrite the user's choice. Only
        // the endpoint is borrowed from the first profile.
        QTest::newRow("unknown profile kept, first row's endpoint")
            << R"({"profile_key":"xx_custom"})" << false << "xx_custom" << "" << vscu << true << "00";
        QTest::newRow("stored endpoint wins")
            << R"({"profile_key":"kra_etr_tremol","endpoint_url":" http://127.0.0.1:9/x "})" << false << "kra_etr_tremol"
            << "" << " http://127.0.0.1:9/x " << true << "00";
        // Nothing is converted: the text "false" does not switch invoices off, and the number 1
        // does not enable signing.
        QTest::newRow("text false is no boolean")
            << R"({"allow_invoices":"false","enabled":1})" << false << "kra_vscu" << "" << vscu << true << "00";
        QTest::newRow("explicit sandbox")
            << R"({"enabled":true,"environment":"sandbox","allow_invoices":false})" << true << "kra_vscu" << "sandbox" << vscu
            << false << "00";
        // A wrong type leaves the environment empty, as if it had never been chosen, and must not
        // select one.
        QTest::newRow("environment of the wrong type")
            << R"({"environment":1,"branch_code":" 07 "})" << false << "kra_vscu" << "" << vscu << true << " 07 ";
        QTest::newRow("profile key of the wrong type")
            << R"({"profile_key":4444})" << false << "kra_vscu" << "" << vscu << true << "00";
        // Text that does not parse, and the array in the next row, which does parse but is no
        // object, both count as an empty record.
        QTest::newRow("not JSON") << "{enabled: true" << false << "kra_vscu" << "" << vscu << true << "00";
        QTest::newRow("an array") << R"([{"enabled":true}])" << false << "kra_vscu" << "" << vscu << true << "00";
        QTest::newRow("empty object") << "{}" << false << "kra_vscu" << "" << vscu << true << "00";
    }
    void loadReadsOnlyValuesOfTheirOwnType()
    {
        QFETCH(QString, stored);
        // Written straight to the store, because saveConfig only writes members of the right type
        // and could not produce these records.
        QVERIFY(t->store().setSecret("fiscal_device_config", stored));
        const FiscalConfig c = fiscal->loadConfig();
        QTEST(c.enabled, "enabled");
        QTEST(c.profileKey, "profileKey");
        QTEST(c.environment, "environment");
        QTEST(c.endpointUrl, "endpoint");
        QTEST(c.allowInvoices, "allowInvoices");
        QTEST(c.branchCode, "branchCode");
    }

    // Saving is where values are cleaned: the PIN is trimmed and put in capitals, a blank branch
    // becomes "00", and the serial, key and endpoint lose their outer blanks. The signing key
    // keeps its case, since changing a letter would change every signature.
    void saveWritesTheWholeRecordCompact()
    {
        FiscalConfig c;
        c.enabled = true;
        c.profileKey = "kra_etr_datecs";
        c.environment = "production";
        c.taxpayerPin = "  p051234567x ";
        c.branchCode = "   ";
        c.deviceSerial = " KRAMW0042 ";
        c.signingKey = " cmc-key-0042 ";
        c.endpointUrl = " http://127.0.0.1:4999/fiscal ";
        c.triggerMode = "electronic_only";
        c.allowPosReceipts = true;
        c.itemDisclosureMode = "sku_codes_only";
        c.shareCustomerName = true;
        QVERIFY(fiscal->saveConfig(c));

        const QString text = t->store().getSecret("fiscal_device_config");
        // Compares the raw text, which pins the stored member names. Fields that were never set,
        // such as allow_quotations, are written too, so the record does not depend on later
        // defaults.
        QCOMPARE(text,
                 QStringLiteral(R"({"allow_credit_notes":true,"allow_invoices":true,"allow_pos_receipts":true,)"
                                R"("allow_quotations":false,"branch_code":"00","device_serial":"KRAMW0042","enabled":true,)"
                                R"("endpoint_url":"http://127.0.0.1:4999/fiscal","environment":"production",)"
                                R"("item_disclosure_mode":"sku_codes_only","profile_key":"kra_etr_datecs",)"
                                R"("share_buyer_tax_pin":true,"share_customer_name":true,"share_customer_phone_email":false,)"
                                R"("share_payment_method_detail":false,"signing_key":"cmc-key-0042",)"
                                R"("taxpayer_pin":"P051234567X","trigger_mode":"electronic_only"})"));
        // A new setting changes both the text above and this count.
        QCOMPARE(storedObject().size(), 18);

        // Loading through the manager shows that the names it writes are the names it reads; the
        // text alone would not.
        const FiscalConfig back = fiscal->loadConfig();
        QCOMPARE(back.taxpayerPin, QStringLiteral("P051234567X"));
        QCOMPARE(back.branchCode, QStringLiteral("00"));
        QCOMPARE(back.signingKey, QStringLiteral("cmc-key-0042"));
        QCOMPARE(back.environment, QStringLiteral("production"));
        QCOMPARE(back.triggerMode, QStringLiteral("electronic_only"));
        QCOMPARE(back.allowPosReceipts, true);

        // A later save replaces the record as a whole.
        FiscalConfig other;
        // Has no signing key and the default profile. Had the save merged into the old record, the
        // earlier key and profile would still be found below.
        other.environment = "sandbox";
        QVERIFY(fiscal->saveConfig(other));
        QCOMPARE(fiscal->loadConfig().signingKey, QString());
        QCOMPARE(fiscal->loadConfig().profileKey, QStringLiteral("kra_vscu"));
    }

    void constructionReadsNothingAndOffersTheOnlineService()
    {
        QVERIFY(t->store().setSecret("fiscal_device_config", "{}"));
        FiscalDeviceManager m(&t->store(), nullptr, nullptr);
        // The list is not empty before any discovery has run: it already holds the one online
        // service, marked as available.
        QCOMPARE(m.discoveredEndpoints().size(), 1);
        const DiscoveredFiscalEndpoint& e = m.discoveredEndpoints().first();
        QCOMPARE(e.profileKey, QStringLiteral("kra_oscu"));
        QCOMPARE(e.connectionKind, QStringLiteral("Cloud Gateway"));
        QCOMPARE(e.displayName, QStringLiteral("KRA eTIMS OSCU Portal (Online Real-Time Tax Signing)"));
        QVERIFY(e.available);
        const QUrl url(e.address);
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.path(), QStringLiteral("/api/v1"));
        // The host is compared with that of the matching profile and not with a literal, so the
        // two have to agree whatever host the build uses. The paths differ, because this entry
        // stops at the service's base and the profile goes on to the submit call.
        QCOMPARE(url.host(), QUrl(FiscalDeviceManager::profileByKey("kra_oscu").defaultEndpoint).host());
        QCOMPARE(m.discoveryAnnounce(), false);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFiscalSettings)
#include "tst_fiscalsettings.moc"

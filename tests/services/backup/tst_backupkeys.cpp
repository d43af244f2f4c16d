// The keys a backup carries: the family stores against the store's family registry, and the
// table that says of every key-value entry whether it travels (and under which key) or why not.
#include "TestRegistry.h"

#include "store/backup/BackupFamilyStores.h"
#include "store/backup/BackupSettingKeys.h"
#include "store/frame/FamilyRegistry.h"
#include "store/settings/SettingKeys.h"

#include <QSet>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kKeysTenant = QStringLiteral("tenant-keys");

} // namespace

class TstBackupKeys : public QObject
{
    Q_OBJECT

private slots:
    void familyStoresAgainstTheRegistry()
    {
        const QList<QLatin1String>& prefixes = BackupFamilyStores::prefixes();
        QSet<QString> carried;
        for (const QLatin1String& p : prefixes) {
            QVERIFY2(p.endsWith(u'_'), p.data());
            carried.insert(p);
        }
        QCOMPARE(carried.size(), prefixes.size()); // no store twice
        QCOMPARE(prefixes.first(), QLatin1String("pos_parked_carts_"));
        // The last of the order backups have always had; a family built later follows it.
        QCOMPARE(prefixes.at(237), QLatin1String("cleanroom_hepa_validation_jobs_"));

        // Every registered family travels: as a family store, or (kept per month or as one
        // figure beside the families) among the tenant's settings.
        QSet<QString> registered;
        QStringList asSettings;
        for (const FamilyDescriptor* d : FamilyRegistry::all()) {
            const QString prefix = QLatin1String(d->prefix);
            registered.insert(prefix);
            if (carried.contains(prefix))
                continue;
            const QString key = prefix + kKeysTenant + (d->monthKey ? QStringLiteral("_2026-03") : QString());
            QVERIFY2(!BackupSettingKeys::settingsKeyOf(key, kKeysTenant).isEmpty(), qPrintable(prefix));
            if (!asSettings.contains(prefix))
                asSettings << prefix;
        }
        asSettings.sort();
        qInfo("registered families carried among the settings: %s", qPrintable(asSettings.join(QStringLiteral(", "))));
        QCOMPARE(asSettings, (QStringList{QStringLiteral("monthly_budgets_"), QStringLiteral("register_opening_float_")}));

        // Stores the registry does not describe: the held carts and tabs, which the store keeps
        // itself, and industry families not declared there yet.
        const QSet<QString> notFrameFamilies{"pos_parked_carts_", "hospitality_tabs_"};
        QStringList unregistered;
        for (const QString& p : std::as_const(carried))
            if (!registered.contains(p))
                unregistered << p;
        unregistered.sort();
        qInfo("family stores the registry does not list: %s", qPrintable(unregistered.join(QStringLiteral(", "))));
        for (const QString& p : std::as_const(unregistered))
            QVERIFY2(notFrameFamilies.contains(p), qPrintable(p));
    }

    // A family built after the fixed order travels behind it, once, and one kept per month does not.
    void laterFamiliesFollowTheOrder()
    {
        const FamilyDescriptor added{.prefix = "kiln_ash_tickets_"};
        const FamilyDescriptor monthly{.prefix = "kiln_month_totals_", .monthKey = true};
        std::vector<const FamilyDescriptor*> built = FamilyRegistry::built();
        built.push_back(&added);
        built.push_back(&monthly);
        built.push_back(&FamilyRegistry::layawayPlans);
        QList<QLatin1String> expected = BackupFamilyStores::prefixes();
        expected.append(QLatin1String("kiln_ash_tickets_"));
        QCOMPARE(BackupFamilyStores::carriedOf(built), expected);
    }

    void settingsKeys_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("settingsKey"); // empty: not carried among the settings
        const QString t = kKeysTenant;
        QTest::newRow("tenant configuration") << "tenant_config" << "tenant_config";
        QTest::newRow("logo") << "business_logo_base64" << "business_logo_base64";
        QTest::newRow("document counter") << "document_number_counter:invoice:" + t << "document_number_counter:invoice:";
        QTest::newRow("family counter") << "layaway_plans_#counter_" + t << "layaway_plans_#counter_";
        QTest::newRow("month budget") << "monthly_budgets_" + t + "_2026-03" << "monthly_budgets__2026-03";
        QTest::newRow("opening float") << "register_opening_float_" + t << "register_opening_float_";
        QTest::newRow("industry code key") << "industry_code_key_" + t << "industry_code_key_";
        QTest::newRow("hub sector profile") << "industry_profile_sector_" + t << "industry_profile_sector_";
        QTest::newRow("hub pins") << "pinned_industry_packs_" + t << "pinned_industry_packs_";
        QTest::newRow("hub sidebar modules") << "active_hub_modules_" + t << "active_hub_modules_";
        QTest::newRow("another tenant's hub pins") << "pinned_industry_packs_someone-else" << "";
        QTest::newRow("a family store") << "layaway_plans_" + t << "";
        QTest::newRow("a breakdown kept on its own") << "payroll_statutory_meta_#rec:pay-1_" + t << "";
        QTest::newRow("the default budget store") << "monthly_budgets_default_" + t << "";
        QTest::newRow("another tenant's counter") << "document_number_counter:invoice:someone-else" << "";
        QTest::newRow("session token") << "auth_token" << "";
        QTest::newRow("provider keys") << "integration_paystack" << "";
        QTest::newRow("pairing key") << "monitor_pairing_token_" + t << "";
        QTest::newRow("backup password") << "backup_passphrase" << "";
        QTest::newRow("lock PIN hash") << "vault_pin_hash" << "";
        QTest::newRow("device id") << "device_id" << "";
        QTest::newRow("safe folder") << "backup_safe_dir" << "";
        QTest::newRow("profile") << "user_profile" << "";
        QTest::newRow("cart draft") << "pos_cart_draft" << "";
        QTest::newRow("sync marker") << "last_sync_at:" + t << "";
        QTest::newRow("a key nobody wrote") << "no_such_setting" << "";
    }

    void settingsKeys()
    {
        QFETCH(QString, stored);
        QFETCH(QString, settingsKey);
        QCOMPARE(BackupSettingKeys::settingsKeyOf(stored, kKeysTenant), settingsKey);
        if (!settingsKey.isEmpty()) {
            QCOMPARE(BackupSettingKeys::storedKeyOf(settingsKey, kKeysTenant), stored);
            QCOMPARE(BackupSettingKeys::storedKeyOf(settingsKey, QStringLiteral("new-home")),
                     QString(stored).replace(kKeysTenant, QStringLiteral("new-home")));
        }
    }

    // A backup is a file from outside: its settings can never name a key that does not travel.
    void backupCannotWriteWhatDoesNotTravel_data()
    {
        QTest::addColumn<QString>("settingsKey");
        for (const char* key : {"auth_token", "vault_pin_hash", "backup_passphrase", "device_id", "user_profile",
                                "monitor_pairing_token_", "integration_paystack", "layaway_plans_", "local_owner_pass_hash",
                                "email_verified:owner@example.com", "api_base_url", ""})
            QTest::newRow(key) << QString::fromLatin1(key);
    }

    void backupCannotWriteWhatDoesNotTravel()
    {
        QFETCH(QString, settingsKey);
        QCOMPARE(BackupSettingKeys::storedKeyOf(settingsKey, kKeysTenant), QString());
    }

    // A key the screens store under must say whether a backup carries it; one that no rule names
    // would be left out of every backup without a word.
    void everyScreenKeyIsClassified_data()
    {
        QTest::addColumn<QString>("stored");
        for (const QLatin1StringView key : SettingKeys::all())
            QTest::newRow(key.data()) << QString(key);
        QTest::newRow("owner address confirmed") << SettingKeys::emailVerified(QStringLiteral("Owner@Example.com"));
        QTest::newRow("wrong PINs of an operator switch")
            << SettingKeys::operatorSwitchBackoff(QStringLiteral("staff-1"));
        QTest::newRow("hub sector profile") << SettingKeys::industryProfileSector(kKeysTenant);
        QTest::newRow("hub pins") << SettingKeys::pinnedIndustryPacks(kKeysTenant);
        QTest::newRow("hub sidebar modules") << SettingKeys::activeHubModules(kKeysTenant);
    }

    void everyScreenKeyIsClassified()
    {
        QFETCH(QString, stored);
        QVERIFY2(BackupSettingKeys::ruleOf(stored), qPrintable(stored));
    }

    // A family kept one entry a key travels in its store's member, gathered: each entry's key is a
    // family store's, whatever the id and tenant hold.
    void entryKeysAreFamilyStores_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("a pay") << "payroll_statutory_meta_#rec:pay-1_" + kKeysTenant;
        QTest::newRow("an id with an encoded underscore") << "payroll_statutory_meta_#rec:pay%5F1_" + kKeysTenant;
        QTest::newRow("a tenant with an underscore") << QStringLiteral("payroll_statutory_meta_#rec:pay-1_shop_1");
    }
    void entryKeysAreFamilyStores()
    {
        QFETCH(QString, stored);
        const BackupSettingKeys::Rule* rule = BackupSettingKeys::ruleOf(stored);
        QVERIFY2(rule, qPrintable(stored));
        QCOMPARE(rule->carried, BackupSettingKeys::Carried::FamilyStore);
        QCOMPARE(BackupSettingKeys::ruleOf("payroll_statutory_meta_#counter_" + kKeysTenant)->carried,
                 BackupSettingKeys::Carried::Tenant);
    }

    void everyRuleSaysWhy()
    {
        for (const BackupSettingKeys::Rule& r : BackupSettingKeys::rules()) {
            const bool never = r.carried == BackupSettingKeys::Carried::Never;
            QVERIFY2(never == (r.reason != BackupSettingKeys::Reason::None), r.pattern);
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBackupKeys)
#include "tst_backupkeys.moc"

/*
 * Gathers the business's details from the tenant record and from single settings in the store into
 * one value, and writes edits back as a list of changed keys. Saving first loads the stored
 * profile, so each new value has something to be compared with. The differences then go to the
 * store in a single call, and its answer decides what the result reports.
 */
#include "services/settings/BusinessProfile.h"

#include "core/AppLocale.h"
#include "store/VaultCore.h"

#include <QList>
#include <QPair>

namespace zuvenika {

namespace {

const QString kAddress = QStringLiteral("business_address");
const QString kCity = QStringLiteral("business_city");
const QString kTaxId = QStringLiteral("business_tax_id");
const QString kTaxPin = QStringLiteral("business_tax_pin");
const QString kLogo = QStringLiteral("business_logo_base64");
const QString kFooter = QStringLiteral("receipt_footer");
const QString kHideCredit = QStringLiteral("hide_quellarocode_footer");
const QString kLanguage = QStringLiteral("app_language");
const QString kCountry = QStringLiteral("business_country");
const QString kTenant = QStringLiteral("tenant_config");

} // namespace

QString BusinessProfile::defaultReceiptFooter()
{
    return QStringLiteral("Thank you for your business!");
}

BusinessProfile BusinessProfile::load(const VaultCore* store)
{
    BusinessProfile p;
    // Without a store the default config stands in, so the fields below are filled either way and
    // the null check can wait until the first single setting is read.
    const TenantConfig tenant = store ? store->tenantConfig() : TenantConfig();
    p.name = tenant.name;
    p.phone = tenant.phone;
    p.email = tenant.email;
    p.logoDataUri = tenant.business_logo_base64;
    p.countryCode = tenant.country_code;
    p.currency = tenant.base_currency;
    p.language = tenant.language;
    p.receiptFooter = defaultReceiptFooter();
    if (!store)
        return p;
    p.address = store->getSecret(kAddress);
    p.city = store->getSecret(kCity);
    // The PIN key wins and the tax id key is only its fallback.
    p.taxPin = store->getSecret(kTaxPin, store->getSecret(kTaxId));
    p.receiptFooter = store->getSecret(kFooter, defaultReceiptFooter());
    // Only the exact text "true" hides the line; a missing or different value reads as false.
    p.hideCreditLine = store->getSecret(kHideCredit) == QLatin1String("true");
    p.language = store->getSecret(kLanguage, tenant.language);
    return p;
}

BusinessProfile::SaveResult BusinessProfile::save(VaultCore* store) const
{
    SaveResult result;
    if (!store || !store->isOpen() || name.trimmed().isEmpty())
        return result;
    const BusinessProfile old = load(store);
    // Starting from the stored config keeps the tenant fields that are not edited here.
    TenantConfig tenant = store->tenantConfig();
    const TenantConfig oldTenant = tenant;
    tenant.name = name.trimmed();
    tenant.phone = phone.trimmed();
    tenant.email = email.trimmed();
    // Codes are normalised before the comparison, so " ke " becomes "KE" and causes no write when
    // "KE" is stored.
    tenant.country_code = countryCode.trimmed().toUpper();
    tenant.base_currency = currency.trimmed().toUpper();
    tenant.language = language.trimmed().toLower();

    QList<QPair<QString, QString>> writes;
    const auto put = [&](const QString& key, const QString& now, const QString& before) {
        if (now != before)
            writes.append({key, now});
    };
    put(kTenant, tenant.toStoredJson(), oldTenant.toStoredJson());
    put(kLogo, logoDataUri, old.logoDataUri);
    put(kAddress, address.trimmed(), old.address);
    put(kCity, city.trimmed(), old.city);
    // Each tax key is compared with its own stored value, as the loaded one may come from the
    // fallback. With "A1" under the tax id key only, an unchanged save still writes "A1" under the
    // PIN key.
    put(kTaxId, taxPin.trimmed(), store->getSecret(kTaxId));
    put(kTaxPin, taxPin.trimmed(), store->getSecret(kTaxPin));
    put(kFooter, receiptFooter.trimmed(), store->getSecret(kFooter, defaultReceiptFooter()));
    put(kHideCredit, hideCreditLine ? QStringLiteral("true") : QStringLiteral("false"),
        old.hideCreditLine ? QStringLiteral("true") : QStringLiteral("false"));
    const QString countryName = AppLocale::profileForCountry(tenant.country_code).name;
    const QString oldLanguage = store->getSecret(kLanguage);
    const QString oldCountry = store->getSecret(kCountry);
    // Compared with the raw setting, not the loaded language, so a language held only in the
    // tenant record gets its own setting too.
    put(kLanguage, tenant.language, oldLanguage);
    put(kCountry, countryName, oldCountry);

    result.changed = !writes.isEmpty();
    result.localeChanged = tenant.language != oldLanguage || countryName != oldCountry
        || tenant.country_code != oldTenant.country_code || tenant.base_currency != oldTenant.base_currency
        || tenant.language != oldTenant.language;
    result.localeChanged = result.localeChanged && result.changed;
    result.stored = store->setSecrets(writes);
    // A failed write leaves the old values in place, so no change is reported.
    if (!result.stored)
        result.changed = result.localeChanged = false;
    return result;
}

} // namespace zuvenika

// Fiscal signing: the settings record under fiscal_device_config.
#include "services/fiscal/FiscalDeviceManager.h"

#include "store/common/JsonFields.h"
#include "store/VaultCore.h"

#include <QJsonObject>

namespace zuvenika {

namespace {

// The fallback serves a member that yields no string. An empty string that was stored is a value
// of its own and is kept, so a saved empty endpoint does not turn into the profile's default.
QString fiscalText(const QJsonObject& obj, const char* key, const QString& fallback)
{
    return json::stringMember(obj, QLatin1String(key)).value_or(fallback);
}

bool fiscalFlag(const QJsonObject& obj, const char* key, bool fallback)
{
    return json::boolMember(obj, QLatin1String(key)).value_or(fallback);
}

} // namespace

// Starts from the defaults of FiscalConfig and lays the stored members over them, so a record
// lacking a newer field still loads. A closed store and an empty record both give plain defaults,
// without telling the caller.
FiscalConfig FiscalDeviceManager::loadConfig() const
{
    FiscalConfig c;
    if (!store || !store->isOpen())
        return c;
    const QJsonObject o = json::parseObject(store->getSecret(QLatin1String(kSettingKey)));
    if (o.isEmpty())
        return c;
    c.enabled = fiscalFlag(o, "enabled", c.enabled);
    // Read before the endpoint, whose fallback is looked up by this key.
    c.profileKey = fiscalText(o, "profile_key", c.profileKey);
    c.environment = fiscalText(o, "environment", c.environment);
    // An absent PIN, like an absent serial or signing key, stays empty, which is what signDocument
    // tests before it refuses.
    c.taxpayerPin = fiscalText(o, "taxpayer_pin", QString());
    c.branchCode = fiscalText(o, "branch_code", c.branchCode);
    c.deviceSerial = fiscalText(o, "device_serial", QString());
    c.signingKey = fiscalText(o, "signing_key", QString());
    // A profile stored without an endpoint gets that profile's own.
    c.endpointUrl = fiscalText(o, "endpoint_url", profileByKey(c.profileKey).defaultEndpoint);
    c.triggerMode = fiscalText(o, "trigger_mode", c.triggerMode);
    c.allowInvoices = fiscalFlag(o, "allow_invoices", c.allowInvoices);
    c.allowCreditNotes = fiscalFlag(o, "allow_credit_notes", c.allowCreditNotes);
    c.allowPosReceipts = fiscalFlag(o, "allow_pos_receipts", c.allowPosReceipts);
    c.allowQuotations = fiscalFlag(o, "allow_quotations", c.allowQuotations);
    c.itemDisclosureMode = fiscalText(o, "item_disclosure_mode", c.itemDisclosureMode);
    c.shareBuyerTaxPin = fiscalFlag(o, "share_buyer_tax_pin", c.shareBuyerTaxPin);
    c.shareCustomerName = fiscalFlag(o, "share_customer_name", c.shareCustomerName);
    c.shareCustomerPhoneEmail = fiscalFlag(o, "share_customer_phone_email", c.shareCustomerPhoneEmail);
    c.sharePaymentMethodDetail = fiscalFlag(o, "share_payment_method_detail", c.sharePaymentMethodDetail);
    return c;
}

// Replaces the whole record rather than merging, so the caller passes a complete configuration,
// best taken from loadConfig. False means the store is closed or did not take the record.
bool FiscalDeviceManager::saveConfig(const FiscalConfig& c)
{
    if (!store || !store->isOpen())
        return false;
    const QString branch = c.branchCode.trimmed();
    // These names must match those in loadConfig, or the setting silently returns to its default
    // on the next load. Typed texts are trimmed: a PIN entered as " a12b " is stored as A12B.
    const QJsonObject o{
        {"enabled", c.enabled},
        {"profile_key", c.profileKey},
        {"environment", c.environment},
        {"taxpayer_pin", c.taxpayerPin.trimmed().toUpper()},
        {"branch_code", branch.isEmpty() ? QStringLiteral("00") : branch},
        {"device_serial", c.deviceSerial.trimmed()},
        {"signing_key", c.signingKey.trimmed()},
        {"endpoint_url", c.endpointUrl.trimmed()},
        {"trigger_mode", c.triggerMode},
        {"allow_invoices", c.allowInvoices},
        {"allow_credit_notes", c.allowCreditNotes},
        {"allow_pos_receipts", c.allowPosReceipts},
        {"allow_quotations", c.allowQuotations},
        {"item_disclosure_mode", c.itemDisclosureMode},
        {"share_buyer_tax_pin", c.shareBuyerTaxPin},
        {"share_customer_name", c.shareCustomerName},
        {"share_customer_phone_email", c.shareCustomerPhoneEmail},
        {"share_payment_method_detail", c.sharePaymentMethodDetail},
    };
    // Kept as a secret because the record contains the signing key.
    return store->setSecret(QLatin1String(kSettingKey), json::compact(o));
}

} // namespace zuvenika

// The six settings records of the gateway: one reader and one writer over a table of members per
// record, and the credential fingerprints with the rule that drops a stale verified state.
#include "services/integrations/IntegrationGateway.h"

#include "store/common/JsonFields.h"
#include "store/VaultCore.h"

#include <QCryptographicHash>
#include <QJsonObject>

#include <span>

namespace zuvenika {

namespace {

// Keeps each settings record as one compact JSON object under a key of its own in the store's
// secrets. Constant tables pair JSON keys with pointers to members, so a single reader and a
// single writer serve all the records. A load starts from a default-built record and lets stored
// values replace the defaults; a save writes the listed members back. Paystack and Daraja saves
// also pass through keepVerifiedState, which compares the fingerprint held in the record with one
// computed from the credentials being saved. Without a usable store, loads give defaults and saves
// return false.
template <typename Record>
struct SettingsText
{
    const char* key;
    QString Record::*member;
    // Trimming happens on the way into the store and not on the way out, so a reader still trims
    // before it tests or sends a value.
    bool trimOnSave = true;
};

// Flags are stored as JSON booleans. A stored 1 or "true" is of another type, so the reader skips
// it and the member keeps its default.
template <typename Record>
struct SettingsFlag
{
    const char* key;
    bool Record::*member;
};

// The spans do not own their tables. The arrays they point at must outlive the shape, which is why
// both are constants at namespace scope.
template <typename Record>
struct SettingsShape
{
    // Names the whole record in the store; the keys inside the JSON come from the two tables.
    const char* key;
    std::span<const SettingsFlag<Record>> flags;
    std::span<const SettingsText<Record>> texts;
};

// A member keeps the value it has (its default) unless the stored one is of its own JSON type.
template <typename Record>
void readSettingsRecord(const QString& stored, const SettingsShape<Record>& shape, Record& record)
{
    const QJsonObject obj = json::parseObject(stored);
    for (const auto& f : shape.flags) {
        // A key that is absent yields an undefined value, which is not a bool, so a flag added to
        // a table later reads as its default from older records.
        const QJsonValue v = obj.value(QLatin1String(f.key));
        if (v.isBool())
            record.*(f.member) = v.toBool();
    }
    // An empty stored string is still a string and replaces the default: a saved "from_email" of
    // "" wins over the tenant's address that loadEmailConfig put there.
    for (const auto& t : shape.texts) {
        const QJsonValue v = obj.value(QLatin1String(t.key));
        if (v.isString())
            record.*(t.member) = v.toString();
    }
}

// Builds the object from nothing instead of merging into the stored one, so a key that is in no
// table disappears at the next save.
template <typename Record>
QString writeSettingsRecord(const SettingsShape<Record>& shape, const Record& record)
{
    QJsonObject obj;
    for (const auto& f : shape.flags)
        obj.insert(QLatin1String(f.key), record.*(f.member));
    for (const auto& t : shape.texts) {
        // Trims a copy. The caller's record keeps its spaces, which is why the fingerprint
        // functions trim for themselves.
        const QString& v = record.*(t.member);
        obj.insert(QLatin1String(t.key), t.trimOnSave ? v.trimmed() : v);
    }
    return json::compact(obj);
}

// The quoted keys are the stored format. Renaming one makes the reader miss values already saved
// and fall back to the defaults without any error.
const SettingsFlag<MSpaceSmsConfig> kSmsFlags[] = {{"enabled", &MSpaceSmsConfig::enabled}};
const SettingsText<MSpaceSmsConfig> kSmsTexts[] = {
    {"username", &MSpaceSmsConfig::username},
    {"sender_id", &MSpaceSmsConfig::senderId},
    {"api_key", &MSpaceSmsConfig::apiKey},
};
const SettingsShape<MSpaceSmsConfig> kSmsShape{"integration_mspace_sms", kSmsFlags, kSmsTexts};

const SettingsFlag<EmailChannelConfig> kEmailFlags[] = {{"enabled", &EmailChannelConfig::enabled}};
// The provider is the one text saved exactly as given; its false switches trimOnSave off.
const SettingsText<EmailChannelConfig> kEmailTexts[] = {
    {"provider", &EmailChannelConfig::provider, false},
    {"from_name", &EmailChannelConfig::fromName},
    {"from_email", &EmailChannelConfig::fromEmail},
    {"api_key", &EmailChannelConfig::apiKey},
    {"api_endpoint", &EmailChannelConfig::apiEndpoint},
};
const SettingsShape<EmailChannelConfig> kEmailShape{"integration_email", kEmailFlags, kEmailTexts};

const SettingsFlag<WhatsAppChannelConfig> kWhatsAppFlags[] = {{"enabled", &WhatsAppChannelConfig::enabled}};
const SettingsText<WhatsAppChannelConfig> kWhatsAppTexts[] = {
    {"phone_number_id", &WhatsAppChannelConfig::phoneNumberId},
    {"access_token", &WhatsAppChannelConfig::accessToken},
    {"business_phone", &WhatsAppChannelConfig::businessPhone},
};
const SettingsShape<WhatsAppChannelConfig> kWhatsAppShape{"integration_whatsapp", kWhatsAppFlags, kWhatsAppTexts};

const SettingsFlag<PaystackMpesaConfig> kPaystackFlags[] = {
    {"enabled", &PaystackMpesaConfig::enabled},
    {"verified", &PaystackMpesaConfig::verified},
};
// The hash and summary travel in the same record as the credentials they vouch for, so one
// setSecret call writes them together and they cannot drift apart halfway.
const SettingsText<PaystackMpesaConfig> kPaystackTexts[] = {
    {"public_key", &PaystackMpesaConfig::publicKey},
    {"secret_key", &PaystackMpesaConfig::secretKey},
    {"verified_hash", &PaystackMpesaConfig::verifiedHash},
    {"verified_summary", &PaystackMpesaConfig::verifiedSummary},
};
const SettingsShape<PaystackMpesaConfig> kPaystackShape{"integration_paystack", kPaystackFlags, kPaystackTexts};

const SettingsFlag<DarajaMpesaConfig> kDarajaFlags[] = {
    {"enabled", &DarajaMpesaConfig::enabled},
    {"is_sandbox", &DarajaMpesaConfig::isSandbox},
    {"verified", &DarajaMpesaConfig::verified},
};
const SettingsText<DarajaMpesaConfig> kDarajaTexts[] = {
    {"consumer_key", &DarajaMpesaConfig::consumerKey},
    {"consumer_secret", &DarajaMpesaConfig::consumerSecret},
    {"shortcode", &DarajaMpesaConfig::shortcode},
    {"passkey", &DarajaMpesaConfig::passkey},
    {"transaction_type", &DarajaMpesaConfig::transactionType},
    {"callback_url", &DarajaMpesaConfig::callbackUrl},
    {"verified_hash", &DarajaMpesaConfig::verifiedHash},
    {"verified_summary", &DarajaMpesaConfig::verifiedSummary},
};
const SettingsShape<DarajaMpesaConfig> kDarajaShape{"integration_daraja_mpesa", kDarajaFlags, kDarajaTexts};

const SettingsFlag<PosPaymentMethodsConfig> kPaymentFlags[] = {
    {"cash", &PosPaymentMethodsConfig::cash},
    {"mpesa_stk", &PosPaymentMethodsConfig::mpesaStk},
    {"mpesa_manual", &PosPaymentMethodsConfig::mpesaManual},
    {"card", &PosPaymentMethodsConfig::card},
    {"bank_transfer", &PosPaymentMethodsConfig::bankTransfer},
    {"credit", &PosPaymentMethodsConfig::credit},
    {"wallet", &PosPaymentMethodsConfig::wallet},
    {"split_tender", &PosPaymentMethodsConfig::splitTender},
};
const SettingsText<PosPaymentMethodsConfig> kPaymentTexts[] = {
    {"mpesa_manual_hint", &PosPaymentMethodsConfig::mpesaManualHint},
};
const SettingsShape<PosPaymentMethodsConfig> kPaymentShape{"pos_payment_methods", kPaymentFlags, kPaymentTexts};

// Fixed tags at the head of the fingerprints; changing one makes every stored verified state stale.
const char kPaystackHashTag[] = "PAYSTACK";
const char kDarajaHashTag[] = "DARAJA";

// Joins the parts with '|' and returns the SHA-256 of their UTF-8 form as 64 lowercase hex digits.
// Order counts, and an empty part keeps its place: PAYSTACK, an empty public key and secret "k"
// are hashed as "PAYSTACK||k".
QString settingsFingerprint(const QStringList& parts)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(parts.join(u'|').toUtf8(), QCryptographicHash::Sha256).toHex());
}

// A blank transaction type or callback URL is stored as its default.
DarajaMpesaConfig withDarajaDefaults(DarajaMpesaConfig config)
{
    const DarajaMpesaConfig defaults;
    if (config.transactionType.trimmed().isEmpty())
        config.transactionType = defaults.transactionType;
    if (config.callbackUrl.trimmed().isEmpty())
        config.callbackUrl = defaults.callbackUrl;
    return config;
}

// Transaction type and callback URL are left out because withDarajaDefaults fills those when
// blank; these four have no such fallback there.
bool darajaCredentialsFilled(const DarajaMpesaConfig& c)
{
    return !c.consumerKey.trimmed().isEmpty() && !c.consumerSecret.trimmed().isEmpty()
           && !c.shortcode.trimmed().isEmpty() && !c.passkey.trimmed().isEmpty();
}

// The verified state goes on only with the fingerprint of what is saved; otherwise it is dropped.
template <typename Record>
void keepVerifiedState(Record& record, bool credentialsFilled, const QString& fingerprint)
{
    // The record arrives with the hash from its last verification. If key A was verified and the
    // form now holds key B, the fingerprint of B differs from the stored hash of A and the state
    // is dropped, even though the caller still passes verified as true.
    if (record.verified && credentialsFilled && record.verifiedHash == fingerprint) {
        record.verifiedHash = fingerprint;
        return;
    }
    // All three are cleared together, so no summary of an earlier check stays beside credentials
    // it does not describe.
    record.verified = false;
    record.verifiedHash.clear();
    record.verifiedSummary.clear();
}

} // namespace

MSpaceSmsConfig IntegrationGateway::loadMSpaceConfig() const
{
    MSpaceSmsConfig config;
    if (storeUsable())
        readSettingsRecord(store->getSecret(QLatin1String(kSmsShape.key)), kSmsShape, config);
    return config;
}

bool IntegrationGateway::saveMSpaceConfig(const MSpaceSmsConfig& config)
{
    return storeUsable() && store->setSecret(QLatin1String(kSmsShape.key), writeSettingsRecord(kSmsShape, config));
}

EmailChannelConfig IntegrationGateway::loadEmailConfig() const
{
    EmailChannelConfig config;
    if (!storeUsable())
        return config;
    // The tenant's name and email go in before the stored record is read. Reading first would let
    // them overwrite a sender the user has saved.
    const TenantConfig tenant = store->tenantConfig();
    config.fromName = tenant.name;
    config.fromEmail = tenant.email;
    readSettingsRecord(store->getSecret(QLatin1String(kEmailShape.key)), kEmailShape, config);
    return config;
}

bool IntegrationGateway::saveEmailConfig(const EmailChannelConfig& config)
{
    return storeUsable() && store->setSecret(QLatin1String(kEmailShape.key), writeSettingsRecord(kEmailShape, config));
}

WhatsAppChannelConfig IntegrationGateway::loadWhatsAppConfig() const
{
    WhatsAppChannelConfig config;
    if (storeUsable())
        readSettingsRecord(store->getSecret(QLatin1String(kWhatsAppShape.key)), kWhatsAppShape, config);
    return config;
}

bool IntegrationGateway::saveWhatsAppConfig(const WhatsAppChannelConfig& config)
{
    return storeUsable() && store->setSecret(QLatin1String(kWhatsAppShape.key), writeSettingsRecord(kWhatsAppShape, config));
}

PaystackMpesaConfig IntegrationGateway::loadPaystackConfig() const
{
    PaystackMpesaConfig config;
    if (storeUsable())
        readSettingsRecord(store->getSecret(QLatin1String(kPaystackShape.key)), kPaystackShape, config);
    return config;
}

bool IntegrationGateway::savePaystackConfig(const PaystackMpesaConfig& config)
{
    if (!storeUsable())
        return false;
    PaystackMpesaConfig saved = config;
    // The fingerprint covers the two keys and not the enabled flag, so switching Paystack off and
    // on keeps its verified state. It is computed before keepVerifiedState changes the copy.
    keepVerifiedState(saved, !saved.secretKey.trimmed().isEmpty(), computePaystackHash(saved));
    return store->setSecret(QLatin1String(kPaystackShape.key), writeSettingsRecord(kPaystackShape, saved));
}

DarajaMpesaConfig IntegrationGateway::loadDarajaConfig() const
{
    DarajaMpesaConfig config;
    if (storeUsable())
        readSettingsRecord(store->getSecret(QLatin1String(kDarajaShape.key)), kDarajaShape, config);
    return config;
}

bool IntegrationGateway::saveDarajaConfig(const DarajaMpesaConfig& config)
{
    if (!storeUsable())
        return false;
    // Defaults are filled in first, so the stored record holds the same transaction type and
    // callback that its fingerprint was made from.
    DarajaMpesaConfig saved = withDarajaDefaults(config);
    keepVerifiedState(saved, darajaCredentialsFilled(saved), computeDarajaHash(saved));
    return store->setSecret(QLatin1String(kDarajaShape.key), writeSettingsRecord(kDarajaShape, saved));
}

PosPaymentMethodsConfig IntegrationGateway::loadPosPaymentMethodsConfig() const
{
    PosPaymentMethodsConfig config;
    if (storeUsable())
        readSettingsRecord(store->getSecret(QLatin1String(kPaymentShape.key)), kPaymentShape, config);
    // Runs after the read and also when the store is unusable, so a caller gets cash switched on
    // whenever anyMethodOn finds nothing.
    if (!config.anyMethodOn())
        config.cash = true;
    return config;
}

bool IntegrationGateway::savePosPaymentMethodsConfig(const PosPaymentMethodsConfig& config)
{
    if (!storeUsable())
        return false;
    PosPaymentMethodsConfig saved = config;
    // The same rule as on load, applied to a copy, so the stored record agrees with what the next
    // load returns.
    if (!saved.anyMethodOn())
        saved.cash = true;
    return store->setSecret(QLatin1String(kPaymentShape.key), writeSettingsRecord(kPaymentShape, saved));
}

// The public key is part of the fingerprint, so changing it alone also ends the verified state,
// although the save only demands that the secret key be filled.
QString IntegrationGateway::computePaystackHash(const PaystackMpesaConfig& config)
{
    return settingsFingerprint({QString::fromLatin1(kPaystackHashTag), config.publicKey.trimmed(), config.secretKey.trimmed()});
}

// A blank callback hashes the same as the default one written out. The environment is hashed too,
// so moving the same keys from sandbox to live needs a new verification.
QString IntegrationGateway::computeDarajaHash(const DarajaMpesaConfig& config)
{
    const DarajaMpesaConfig c = withDarajaDefaults(config);
    return settingsFingerprint({QString::fromLatin1(kDarajaHashTag),
                                c.isSandbox ? QStringLiteral("sandbox") : QStringLiteral("live"),
                                c.consumerKey.trimmed(), c.consumerSecret.trimmed(), c.shortcode.trimmed(),
                                c.passkey.trimmed(), c.transactionType.trimmed(), c.callbackUrl.trimmed()});
}

} // namespace zuvenika

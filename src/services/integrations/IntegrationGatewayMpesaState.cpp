// Which M-Pesa route the point of sale prompts through, and whether that route passed its check.
#include "services/integrations/IntegrationGateway.h"

#include "services/ApiClient.h"
#include "store/VaultCore.h"

namespace zuvenika {

namespace {

const char kProviderKey[] = "mpesa_stk_provider";
const char kManagedVerifiedKey[] = "mpesa_managed_verified";
const char kManagedSummaryKey[] = "mpesa_managed_summary";

const QString& paystackProvider()
{
    static const QString key = QStringLiteral("paystack");
    return key;
}

QString knownMpesaProvider(const QString& text)
{
    const QString key = text.trimmed().toLower();
    if (key == QLatin1String("daraja") || key == QLatin1String("zuvenika_managed"))
        return key;
    return paystackProvider();
}

} // namespace

QString IntegrationGateway::activeMpesaProvider() const
{
    if (!storeUsable())
        return paystackProvider();
    return knownMpesaProvider(store->getSecret(QLatin1String(kProviderKey), paystackProvider()));
}

bool IntegrationGateway::setActiveMpesaProvider(const QString& key)
{
    return storeUsable() && store->setSecret(QLatin1String(kProviderKey), knownMpesaProvider(key));
}

QString IntegrationGateway::activeMpesaProviderDisplayName() const
{
    const QString provider = activeMpesaProvider();
    if (provider == QLatin1String("daraja"))
        return QStringLiteral("Safaricom Daraja STK");
    if (provider == QLatin1String("zuvenika_managed"))
        return QStringLiteral("M-Pesa STK Push");
    return QStringLiteral("Paystack M-Pesa STK");
}

bool IntegrationGateway::isPaystackVerified(const PaystackMpesaConfig& config) const
{
    return config.verified && !config.secretKey.trimmed().isEmpty() && config.verifiedHash == computePaystackHash(config);
}

bool IntegrationGateway::isDarajaVerified(const DarajaMpesaConfig& config) const
{
    return config.verified && !config.consumerKey.trimmed().isEmpty() && !config.consumerSecret.trimmed().isEmpty()
           && !config.shortcode.trimmed().isEmpty() && !config.passkey.trimmed().isEmpty()
           && config.verifiedHash == computeDarajaHash(config);
}

bool IntegrationGateway::isManagedMpesaVerified() const
{
    if (!storeUsable())
        return false;
    const QString token = store->authToken().trimmed();
    return store->getSecret(QLatin1String(kManagedVerifiedKey), QStringLiteral("false")) == QLatin1String("true")
           && !token.isEmpty() && !ApiClient::isLocalSessionToken(token);
}

QString IntegrationGateway::managedMpesaSummary() const
{
    return storeUsable() ? store->getSecret(QLatin1String(kManagedSummaryKey)) : QString();
}

bool IntegrationGateway::setManagedMpesaVerified(bool verified, const QString& summary)
{
    if (!storeUsable())
        return false;
    return store->setSecrets({{QLatin1String(kManagedVerifiedKey), verified ? QStringLiteral("true") : QStringLiteral("false")},
                              {QLatin1String(kManagedSummaryKey), verified ? summary.trimmed() : QStringLiteral("")}});
}

bool IntegrationGateway::isActiveMpesaStkVerified() const
{
    const QString provider = activeMpesaProvider();
    if (provider == QLatin1String("daraja"))
        return isDarajaVerified(loadDarajaConfig());
    if (provider == QLatin1String("zuvenika_managed"))
        return isManagedMpesaVerified();
    return isPaystackVerified(loadPaystackConfig());
}

} // namespace zuvenika

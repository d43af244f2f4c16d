#include "services/RegistrationCodeService.h"

#include "BuildConfig.h"
#include "services/ApiClient.h"
#include "services/ServiceOriginOverride.h"
#include "store/VaultCore.h"

#include <QJsonObject>

namespace zuvenika {

namespace {

const char kCodeBaseUrlKey[] = "registration_code_base_url";

} // namespace

RegistrationCodeService::RegistrationCodeService(VaultCore* store, ApiClient* api)
    : store(store), api(api)
{
}

QString RegistrationCodeService::defaultBaseUrl()
{
    return ApiClient::trimmedBaseUrl(QString::fromUtf8(build::registrationCodeDefaultBaseUrl));
}

QString RegistrationCodeService::baseUrl() const
{
    const QString overridden = ServiceOriginOverride::registrationCodeBaseUrl();
    if (!overridden.isEmpty())
        return overridden;
    const QString stored = store ? ApiClient::trimmedBaseUrl(store->getSecret(QString::fromLatin1(kCodeBaseUrlKey))) : QString();
    return stored.isEmpty() ? defaultBaseUrl() : stored;
}

void RegistrationCodeService::sendCode(const QJsonObject& body, const ApiCallback& onReply) const
{
    if (!api) {
        if (onReply)
            onReply(ApiResponse{false, 0, {}, QStringLiteral("The registration-code service is not available in this session.")});
        return;
    }
    api->postOnce(baseUrl() + QStringLiteral("/api/zuvenika-rovez/register-send-otp"), body, onReply);
}

void RegistrationCodeService::confirmCode(const QString& email, const QString& code) const
{
    if (!api)
        return;
    api->post(baseUrl() + QStringLiteral("/api/zuvenika-rovez/register-verify-otp"),
              QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("code"), code}}, {});
}

} // namespace zuvenika

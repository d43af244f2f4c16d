#pragma once

#include "services/ApiResponse.h"

#include <QString>

class QJsonObject;

namespace zuvenika {

class ApiClient;
class VaultCore;

// The operator's registration-code service, a peer apart from the cloud: it e-mails the code the
// program drew for a new business registration and records the registration. Requests go out
// through the cloud client (same headers, time-out and network gate) to absolute addresses.
class RegistrationCodeService
{
public:
    RegistrationCodeService(VaultCore* store, ApiClient* api);

    // The origin the environment gives for this run (ServiceOriginOverride), else the setting
    // registration_code_base_url (trimmed, no trailing "/"), else the built-in origin.
    QString baseUrl() const;
    static QString defaultBaseUrl();

    // POSTs to "/api/zuvenika-rovez/register-send-otp"; onReply (optional) gets the outcome.
    void sendCode(const QJsonObject& body, const ApiCallback& onReply = {}) const;
    // POSTs the confirmed code to "/api/zuvenika-rovez/register-verify-otp"; the reply is not read.
    void confirmCode(const QString& email, const QString& code) const;

private:
    VaultCore* store = nullptr;
    ApiClient* api = nullptr;
};

} // namespace zuvenika

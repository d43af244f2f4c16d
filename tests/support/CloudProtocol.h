#pragma once

#include "LoopbackHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

namespace zuvenika::test {

// The requests the program sends to the cloud and to the registration-code service, and the
// replies it reads, in one place: the tests' stand-ins and the practice cloud both speak them.
// Cloud paths lie under apiPath() on the cloud's origin; the code service's on its own origin.
class CloudProtocol
{
public:
    // The cloud's sync endpoints.
    static inline const QString kHandshake = QStringLiteral("/sync/handshake");
    static inline const QString kPush = QStringLiteral("/sync/push");
    static inline const QString kPull = QStringLiteral("/sync/pull");
    static inline const QString kFx = QStringLiteral("/sync/fx-rates");
    static inline const QString kHeartbeat = QStringLiteral("/monitor/heartbeat");
    // The cloud's account endpoints.
    static inline const QString kRegister = QStringLiteral("/auth/register");
    static inline const QString kVerifyEmail = QStringLiteral("/auth/verify-email");
    static inline const QString kResendVerification = QStringLiteral("/auth/resend-verification");
    static inline const QString kLogin = QStringLiteral("/auth/login");
    static inline const QString kForgotPassword = QStringLiteral("/auth/forgot-password");
    static inline const QString kResetPassword = QStringLiteral("/auth/reset-password");
    // The rest the program may ask of the cloud: the shop reset, the feedback inbox, the mail relay,
    // and the provider keys and payments (these only over https).
    static inline const QString kTenantReset = QStringLiteral("/tenant/reset");
    static inline const QString kFeedback = QStringLiteral("/integrations/feedback");
    static inline const QString kDispatchMessage = QStringLiteral("/integrations/dispatch-message");
    static inline const QString kIntegrations = QStringLiteral("/integrations");
    static inline const QString kPaymentGateways = QStringLiteral("/payments/gateways");
    static inline const QString kPaymentInitiate = QStringLiteral("/payments/initiate");
    static inline const QString kPaymentVerify = QStringLiteral("/payments/verify");
    // The registration-code service.
    static inline const QString kSendCode = QStringLiteral("/api/zuvenika-rovez/register-send-otp");
    static inline const QString kConfirmCode = QStringLiteral("/api/zuvenika-rovez/register-verify-otp");

    // Where the cloud API lies on its origin ("/zuvenika/api").
    static QString apiPath();

    // The reply to a push: "synced" for every local uuid the push carried (once each), except the
    // rejected ones (status "rejected") and the ignored ones (no result at all); a "synced" result
    // carries metadataFor's object of its uuid.
    static QJsonObject pushReply(const QJsonObject& pushBody, const QSet<QString>& rejected = {},
                                 const QSet<QString>& ignored = {},
                                 const QHash<QString, QJsonObject>& metadataFor = {});
    // The session a sign-in or a confirmed e-mail address opens: the token, the business as
    // "handshake" and the signed-in user.
    static QJsonObject sessionReply(const QString& token, const QJsonObject& tenant, const QJsonObject& user);
    // A refusal the program shows as it stands: {"message": text}.
    static LoopbackHttpServer::Reply refusal(int status, const QString& message);
    // The bearer token of a request; empty when it carries none.
    static QString bearerToken(const LoopbackHttpServer::Request& request);
};

} // namespace zuvenika::test

#include "PracticeCloud.h"

#include "CloudProtocol.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace zuvenika::practice {

namespace {

using test::CloudProtocol;

QString serverTime()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

PracticeCloud::Reply methodNotAllowed(const PracticeCloud::Request& request)
{
    return CloudProtocol::refusal(405,
                                  QStringLiteral("The practice cloud does not take %1 at %2.")
                                      .arg(QString::fromLatin1(request.method), request.path));
}

} // namespace

PracticeCloud::PracticeCloud(const QString& folder, Say say, QObject* parent)
    : QObject(parent)
    , folder(folder)
    , say(say)
    , accounts(folder, say)
    , kept(folder)
{
    // A practice cloud runs for days: it keeps no record of the requests themselves.
    cloud.setKeepRequests(false);
    codes.setKeepRequests(false);
    cloud.setHandler([this](const Request& r) { return answerCloud(r); });
    codes.setHandler([this](const Request& r) { return answerCodeService(r); });
}

bool PracticeCloud::start(quint16 cloudPort, quint16 codePort, QString* error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("The folder %1 could not be made.").arg(folder);
        return false;
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!accounts.load(error))
        return false;
    if (!cloud.listen(cloudPort)) {
        *error =
            QStringLiteral("The cloud could not listen on 127.0.0.1:%1 (%2).").arg(cloudPort).arg(cloud.errorString());
        return false;
    }
    if (!codes.listen(codePort)) {
        *error = QStringLiteral("The registration-code service could not listen on 127.0.0.1:%1 (%2).")
                     .arg(codePort)
                     .arg(codes.errorString());
        return false;
    }
    return true;
}

PracticeCloud::Reply PracticeCloud::unknownRequest(const Request& request)
{
    const QString what = QString::fromLatin1(request.method) + u' ' + request.path;
    unknown << what;
    say(QStringLiteral("Unknown request: %1").arg(what));
    return CloudProtocol::refusal(404, QStringLiteral("The practice cloud does not know %1.").arg(what));
}

PracticeCloud::Reply PracticeCloud::answerCloud(const Request& request)
{
    ++cloudCount;
    const QString api = CloudProtocol::apiPath();
    if (!request.path.startsWith(api + u'/'))
        return unknownRequest(request);
    const QString path = request.path.mid(api.size());
    const bool post = request.method == "POST";
    const QJsonObject body = request.json();

    const QList<QPair<QString, std::function<Reply()>>> accountEndpoints = {
        {CloudProtocol::kRegister, [&] { return accounts.registerOwner(body); }},
        {CloudProtocol::kVerifyEmail, [&] { return accounts.verifyEmail(body); }},
        {CloudProtocol::kResendVerification, [&] { return accounts.resendVerification(body); }},
        {CloudProtocol::kLogin, [&] { return accounts.signIn(body); }},
        {CloudProtocol::kForgotPassword, [&] { return accounts.forgotPassword(body); }},
        {CloudProtocol::kResetPassword, [&] { return accounts.resetPassword(body); }},
    };
    for (const auto& [endpoint, answer] : accountEndpoints)
        if (path == endpoint)
            return post ? answer() : methodNotAllowed(request);

    if (path == CloudProtocol::kIntegrations || path == CloudProtocol::kPaymentGateways
        || path == CloudProtocol::kPaymentInitiate || path == CloudProtocol::kPaymentVerify)
        return CloudProtocol::refusal(501,
                                      QStringLiteral("The practice cloud takes no payments and keeps no provider "
                                                     "keys; these need the real cloud."));

    static const QStringList sessionPaths = {CloudProtocol::kHandshake, CloudProtocol::kPush,
                                             CloudProtocol::kPull,      CloudProtocol::kFx,
                                             CloudProtocol::kHeartbeat, CloudProtocol::kTenantReset,
                                             CloudProtocol::kFeedback,  CloudProtocol::kDispatchMessage};
    if (!sessionPaths.contains(path))
        return unknownRequest(request);
    const QString tenantId = accounts.tenantOfToken(CloudProtocol::bearerToken(request));
    if (tenantId.isEmpty())
        return CloudProtocol::refusal(401,
                                      QStringLiteral("Sign in again: the practice cloud does not know this session."));
    return answerSession(path, request, tenantId);
}

PracticeCloud::Reply PracticeCloud::answerSession(const QString& path, const Request& request, const QString& tenantId)
{
    const bool post = request.method == "POST";
    const bool get = request.method == "GET";
    const QJsonObject body = request.json();
    const QString business = accounts.businessName(tenantId);
    QString error;

    if (path == CloudProtocol::kHandshake && (get || post))
        return Reply::json(200, QJsonObject{{"server_time", serverTime()}});
    if (path == CloudProtocol::kPush && post) {
        if (!kept.keepPush(tenantId, body, &error)) {
            say(QStringLiteral("Could not keep a push of \"%1\": %2").arg(business, error));
            return CloudProtocol::refusal(
                500, QStringLiteral("The practice cloud could not keep the records (%1).").arg(error));
        }
        const int n = int(body.value("mutations").toArray().size());
        say(QStringLiteral("Kept %1 %2 of \"%3\".")
                .arg(QString::number(n), n == 1 ? QStringLiteral("change") : QStringLiteral("changes"), business));
        return Reply::json(200, CloudProtocol::pushReply(body));
    }
    // One computer runs one business: nothing else writes to it, so a pull has nothing new.
    if (path == CloudProtocol::kPull && get)
        return Reply::json(200, QJsonObject{{"server_time", serverTime()}});
    // No rates are made up: the shop enters its own.
    if (path == CloudProtocol::kFx && get)
        return Reply::json(200, QJsonObject{{"rates", QJsonArray()}});
    if (path == CloudProtocol::kHeartbeat && post)
        return Reply::json(200, QJsonObject{{"pending_mutations", QJsonArray()}});
    if (path == CloudProtocol::kFeedback && get)
        return Reply::json(200, QJsonObject{{"data", QJsonArray()}});
    if (path == CloudProtocol::kTenantReset && post) {
        const bool transactionsOnly = body.value("scope").toString() != QLatin1String("full");
        if (!kept.reset(tenantId, transactionsOnly, &error))
            return CloudProtocol::refusal(
                500, QStringLiteral("The practice cloud could not reset its copy (%1).").arg(error));
        say(QStringLiteral("The records of \"%1\" were reset (%2).")
                .arg(business, transactionsOnly ? QStringLiteral("transactions") : QStringLiteral("everything")));
        return Reply::json(200, QJsonObject{{"message", QStringLiteral("The practice cloud's copy was reset.")}});
    }
    if (path == CloudProtocol::kDispatchMessage && post) {
        say(QStringLiteral("%1 to %2: %3")
                .arg(body.value("channel").toString() == QLatin1String("email") ? QStringLiteral("E-mail")
                                                                                : QStringLiteral("Message"),
                     body.value("to").toString(), body.value("subject").toString()));
        return Reply::json(200, QJsonObject{{"message", QStringLiteral("Shown on the practice cloud's terminal.")}});
    }
    return methodNotAllowed(request);
}

PracticeCloud::Reply PracticeCloud::answerCodeService(const Request& request)
{
    ++codeCount;
    if (request.path != CloudProtocol::kSendCode && request.path != CloudProtocol::kConfirmCode)
        return unknownRequest(request);
    if (request.method != "POST")
        return methodNotAllowed(request);
    QJsonObject entry = request.json();
    const QString email = entry.value("email").toString().trimmed().toLower();
    const QString code = entry.value("verification_code").toString();
    // Codes and passwords stay out of the log.
    for (const char* secret : {"password", "password_confirmation", "verification_code", "code"})
        entry.remove(QLatin1String(secret));
    entry.insert("kind",
                 request.path == CloudProtocol::kSendCode ? QStringLiteral("send") : QStringLiteral("confirmed"));
    QString error;
    if (!kept.logRegistration(entry, &error))
        return CloudProtocol::refusal(
            500, QStringLiteral("The registration-code service could not record it (%1).").arg(error));
    if (request.path == CloudProtocol::kSendCode && entry.value("send_emails").toBool())
        say(QStringLiteral("E-mail to %1 (registration-code service): your verification code is %2").arg(email, code));
    return Reply::json(200, QJsonObject{{"message", QStringLiteral("Recorded.")}});
}

} // namespace zuvenika::practice

#include "PracticeAccounts.h"

#include "CloudProtocol.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

namespace zuvenika::practice {

namespace {

using Reply = test::LoopbackHttpServer::Reply;
using test::CloudProtocol;

constexpr int kKeptSessions = 20;

QByteArray randomBytes(int n)
{
    QByteArray out(n, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(out.data()), n / 4);
    return out;
}

// Compares in a time that does not depend on where the two first differ.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QJsonObject passwordDigest(const QString& password)
{
    const QByteArray salt = randomBytes(16);
    const QByteArray digest = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                                                 PracticeAccounts::kPasswordRounds, 32);
    return QJsonObject{{"kdf", "pbkdf2-sha256"},
                       {"rounds", PracticeAccounts::kPasswordRounds},
                       {"salt", QString::fromLatin1(salt.toBase64())},
                       {"digest", QString::fromLatin1(digest.toBase64())}};
}

bool passwordMatches(const QJsonObject& stored, const QString& password)
{
    const QByteArray salt = QByteArray::fromBase64(stored.value("salt").toString().toLatin1());
    const QByteArray digest = QByteArray::fromBase64(stored.value("digest").toString().toLatin1());
    const int rounds = stored.value("rounds").toInt();
    if (salt.isEmpty() || digest.isEmpty() || rounds <= 0)
        return false;
    return sameBytes(
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds, 32), digest);
}

// A code awaiting confirmation: short-lived, so a salted SHA-256 is enough to keep it out of sight.
QByteArray codeHash(const QByteArray& salt, const QString& code)
{
    return QCryptographicHash::hash(salt + code.toUtf8(), QCryptographicHash::Sha256);
}

QJsonObject codeDigest(const QString& code)
{
    const QByteArray salt = randomBytes(16);
    return QJsonObject{{"salt", QString::fromLatin1(salt.toBase64())},
                       {"digest", QString::fromLatin1(codeHash(salt, code).toBase64())},
                       {"wrong", 0}};
}

bool codeMatches(const QJsonObject& stored, const QString& code)
{
    const QByteArray salt = QByteArray::fromBase64(stored.value("salt").toString().toLatin1());
    const QByteArray digest = QByteArray::fromBase64(stored.value("digest").toString().toLatin1());
    return !digest.isEmpty() && sameBytes(codeHash(salt, code), digest);
}

QString tokenDigest(const QString& token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool isSixDigits(const QString& code)
{
    static const QRegularExpression six(QStringLiteral("^[0-9]{6}$"));
    return six.match(code).hasMatch();
}

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// A refusal naming the field it is about, in the shape the program reads first.
Reply fieldRefusal(const QString& field, const QString& message)
{
    return Reply::json(422, QJsonObject{{"message", message}, {"errors", QJsonObject{{field, QJsonArray{message}}}}});
}

QString text(const QJsonObject& body, const char* key)
{
    return body.value(QLatin1String(key)).toString().trimmed();
}

} // namespace

PracticeAccounts::PracticeAccounts(const QString& folder, Say say)
    : path(QDir(folder).filePath(QStringLiteral("accounts.json")))
    , say(std::move(say))
{
}

bool PracticeAccounts::load(QString* error)
{
    QFile file(path);
    if (!file.exists()) {
        accounts = QJsonObject();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 could not be read: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QStringLiteral("%1 is not an accounts file of the practice cloud (%2).")
                     .arg(path, parseError.errorString());
        return false;
    }
    accounts = doc.object().value("accounts").toObject();
    return true;
}

bool PracticeAccounts::commit(const QJsonObject& next, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(QJsonObject{{"accounts", next}}).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    accounts = next;
    return true;
}

bool PracticeAccounts::put(const QString& email, const QJsonObject& account, QString* error)
{
    QJsonObject next = accounts;
    next.insert(email, account);
    return commit(next, error);
}

Reply PracticeAccounts::writeFailed(const QString& error) const
{
    say(QStringLiteral("Could not write %1: %2").arg(path, error));
    return CloudProtocol::refusal(
        500, QStringLiteral("The practice cloud could not write its folder (%1); nothing was changed.").arg(error));
}

QString PracticeAccounts::openSession(QJsonObject& account) const
{
    const QString token = QStringLiteral("practice-") + QString::fromLatin1(randomBytes(32).toHex());
    QJsonArray tokens = account.value("sessions").toArray();
    tokens.append(tokenDigest(token));
    while (tokens.size() > kKeptSessions)
        tokens.removeFirst();
    account.insert("sessions", tokens);
    return token;
}

Reply PracticeAccounts::sessionFor(const QJsonObject& account, const QString& token) const
{
    return Reply::json(
        200, CloudProtocol::sessionReply(token, account.value("tenant").toObject(), account.value("user").toObject()));
}

Reply PracticeAccounts::registerOwner(const QJsonObject& body)
{
    const QString company = text(body, "company_name");
    const QString name = text(body, "name");
    const QString email = keyOf(text(body, "email"));
    const QString password = body.value("password").toString();
    const QString code = text(body, "verification_code");
    if (company.isEmpty())
        return fieldRefusal("company_name", QStringLiteral("The business name is required."));
    if (name.isEmpty())
        return fieldRefusal("name", QStringLiteral("Your name is required."));
    if (!email.contains(u'@'))
        return fieldRefusal("email", QStringLiteral("A valid email address is required."));
    if (password.size() < 6)
        return fieldRefusal("password", QStringLiteral("The password must be at least 6 characters."));
    if (password != body.value("password_confirmation").toString())
        return fieldRefusal("password", QStringLiteral("The password confirmation does not match."));
    if (!isSixDigits(code))
        return fieldRefusal("verification_code", QStringLiteral("A 6-digit verification code is required."));

    const QJsonObject before = accounts.value(email).toObject();
    if (before.value("verified").toBool())
        return fieldRefusal("email", QStringLiteral("The email has already been taken."));
    // Registering an address that was never verified again starts it afresh, under the same ids.
    const QString tenantId = before.value("tenant").toObject().value("id").toString(newId());
    const QString userId = before.value("user").toObject().value("id").toString(newId());
    const QJsonObject tenant{{"id", tenantId},
                             {"name", company},
                             {"business_type", text(body, "business_type")},
                             {"country_code", text(body, "country_code")},
                             {"base_currency", text(body, "base_currency")},
                             {"timezone", text(body, "timezone")},
                             {"language", text(body, "language")},
                             {"phone", text(body, "phone")},
                             {"email", email}};
    const QJsonObject user{{"id", userId},   {"tenant_id", tenantId}, {"name", name},
                           {"email", email}, {"role", "owner"},       {"permissions", QJsonArray{"*"}}};
    const QJsonObject account{{"email", email},
                              {"tenant", tenant},
                              {"user", user},
                              {"password", passwordDigest(password)},
                              {"verified", false},
                              {"verification", codeDigest(code)},
                              {"registered_at", nowText()}};
    QString error;
    if (!put(email, account, &error))
        return writeFailed(error);
    say(QStringLiteral("New business \"%1\" registered for %2.").arg(company, email));
    say(QStringLiteral("E-mail to %1: your verification code is %2").arg(email, code));
    return Reply::json(
        201,
        QJsonObject{{"message", QStringLiteral("Registered. A 6-digit verification code was sent to %1.").arg(email)},
                    {"requires_email_verification", true}});
}

std::optional<Reply> PracticeAccounts::awaitingVerification(const QString& email, QJsonObject* account) const
{
    *account = accounts.value(email).toObject();
    if (account->isEmpty())
        return CloudProtocol::refusal(404,
                                      QStringLiteral("No account uses this email address. Create the business first."));
    if (account->value("verified").toBool())
        return CloudProtocol::refusal(
            422, QStringLiteral("This email address is already verified. Sign in with your password."));
    return std::nullopt;
}

Reply PracticeAccounts::verifyEmail(const QJsonObject& body)
{
    const QString email = keyOf(text(body, "email"));
    const QString code = text(body, "code");
    QJsonObject account;
    if (const std::optional<Reply> refused = awaitingVerification(email, &account))
        return *refused;
    QJsonObject pending = account.value("verification").toObject();
    if (pending.isEmpty())
        return CloudProtocol::refusal(
            422, QStringLiteral("No verification code is waiting for this address. Press Resend for a new one."));

    QString error;
    if (!codeMatches(pending, code)) {
        const int wrong = pending.value("wrong").toInt() + 1;
        QString message = QStringLiteral("Invalid 6-digit verification code.");
        if (wrong >= kWrongCodesAllowed) {
            account.remove("verification");
            message = QStringLiteral("Too many wrong verification codes. Press Resend for a new one.");
        } else {
            pending.insert("wrong", wrong);
            account.insert("verification", pending);
        }
        if (!put(email, account, &error))
            return writeFailed(error);
        return CloudProtocol::refusal(422, message);
    }
    account.insert("verified", true);
    account.remove("verification");
    const QString token = openSession(account);
    if (!put(email, account, &error))
        return writeFailed(error);
    say(QStringLiteral("%1 is verified and signed in.").arg(email));
    return sessionFor(account, token);
}

Reply PracticeAccounts::resendVerification(const QJsonObject& body)
{
    const QString email = keyOf(text(body, "email"));
    const QString code = text(body, "verification_code");
    QJsonObject account;
    if (const std::optional<Reply> refused = awaitingVerification(email, &account))
        return *refused;
    if (!isSixDigits(code))
        return fieldRefusal("verification_code", QStringLiteral("A 6-digit verification code is required."));
    account.insert("verification", codeDigest(code));
    QString error;
    if (!put(email, account, &error))
        return writeFailed(error);
    say(QStringLiteral("E-mail to %1: your new verification code is %2").arg(email, code));
    return Reply::json(
        200, QJsonObject{{"message", QStringLiteral("A new 6-digit verification code was sent to %1.").arg(email)}});
}

Reply PracticeAccounts::signIn(const QJsonObject& body)
{
    const QString email = keyOf(text(body, "email"));
    QJsonObject account = accounts.value(email).toObject();
    if (account.isEmpty() || !passwordMatches(account.value("password").toObject(), body.value("password").toString()))
        return CloudProtocol::refusal(401, QStringLiteral("Invalid email or password."));
    if (!account.value("verified").toBool())
        return Reply::json(403,
                           QJsonObject{{"message", QStringLiteral("Verify your email address first.")},
                                       {"requires_email_verification", true},
                                       {"company_name", account.value("tenant").toObject().value("name")}});
    const QString token = openSession(account);
    QString error;
    if (!put(email, account, &error))
        return writeFailed(error);
    say(QStringLiteral("%1 signed in.").arg(email));
    return sessionFor(account, token);
}

Reply PracticeAccounts::forgotPassword(const QJsonObject& body)
{
    const QString email = keyOf(text(body, "email"));
    if (!email.contains(u'@'))
        return fieldRefusal("email", QStringLiteral("Enter the email address of your account."));
    QJsonObject account = accounts.value(email).toObject();
    if (account.isEmpty()) {
        say(QStringLiteral("A password reset was asked for %1: no account uses it, so nothing was sent.").arg(email));
    } else {
        const QString code = QString::number(100000 + QRandomGenerator::system()->bounded(900000));
        QJsonObject reset = codeDigest(code);
        reset.insert("expires", QDateTime::currentDateTimeUtc().addSecs(kResetCodeMinutes * 60).toString(Qt::ISODate));
        account.insert("reset", reset);
        QString error;
        if (!put(email, account, &error))
            return writeFailed(error);
        say(QStringLiteral("E-mail to %1: your password reset code is %2 (valid for %3 minutes)")
                .arg(email, code)
                .arg(kResetCodeMinutes));
    }
    // The same words either way, so the reply does not tell who has an account.
    return Reply::json(200,
                       QJsonObject{{"message",
                                    QStringLiteral("If an account uses %1, a 6-digit reset code has been "
                                                   "sent to it.")
                                        .arg(email)}});
}

Reply PracticeAccounts::resetPassword(const QJsonObject& body)
{
    const QString email = keyOf(text(body, "email"));
    const QString code = text(body, "token");
    const QString password = body.value("password").toString();
    if (password.size() < 6)
        return fieldRefusal("password", QStringLiteral("The password must be at least 6 characters."));
    if (password != body.value("password_confirmation").toString())
        return fieldRefusal("password", QStringLiteral("The password confirmation does not match."));
    const QString invalid = QStringLiteral("Invalid or expired reset code.");
    QJsonObject account = accounts.value(email).toObject();
    QJsonObject reset = account.value("reset").toObject();
    if (reset.isEmpty()
        || QDateTime::fromString(reset.value("expires").toString(), Qt::ISODate) < QDateTime::currentDateTimeUtc())
        return CloudProtocol::refusal(422, invalid);

    QString error;
    if (!codeMatches(reset, code)) {
        const int wrong = reset.value("wrong").toInt() + 1;
        if (wrong >= kWrongCodesAllowed) {
            account.remove("reset");
        } else {
            reset.insert("wrong", wrong);
            account.insert("reset", reset);
        }
        if (!put(email, account, &error))
            return writeFailed(error);
        return CloudProtocol::refusal(422, invalid);
    }
    account.insert("password", passwordDigest(password));
    account.remove("reset");
    account.insert("sessions", QJsonArray()); // a new password ends every session
    if (!put(email, account, &error))
        return writeFailed(error);
    say(QStringLiteral("The password of %1 was changed; its sessions have ended.").arg(email));
    return Reply::json(
        200, QJsonObject{{"message", QStringLiteral("Your password has been reset. Sign in with the new password.")}});
}

QString PracticeAccounts::tenantOfToken(const QString& token) const
{
    if (token.isEmpty())
        return QString();
    const QString digest = tokenDigest(token);
    for (auto it = accounts.constBegin(); it != accounts.constEnd(); ++it) {
        const QJsonObject account = it.value().toObject();
        if (account.value("sessions").toArray().contains(digest))
            return account.value("tenant").toObject().value("id").toString();
    }
    return QString();
}

QString PracticeAccounts::businessName(const QString& tenantId) const
{
    for (auto it = accounts.constBegin(); it != accounts.constEnd(); ++it) {
        const QJsonObject tenant = it.value().toObject().value("tenant").toObject();
        if (tenant.value("id").toString() == tenantId)
            return tenant.value("name").toString();
    }
    return QString();
}

} // namespace zuvenika::practice

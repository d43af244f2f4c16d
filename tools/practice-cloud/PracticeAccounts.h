#pragma once

#include "LoopbackHttpServer.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace zuvenika::practice {

// The practice cloud's owner accounts, kept in "accounts.json" of its folder so that a second start
// finds them: each owner's business and profile, the password as a salted PBKDF2 digest, the codes
// awaiting confirmation as salted digests, and digests of the session tokens handed out. Nothing
// secret is kept in the clear, and nothing is ever e-mailed: what a real cloud would mail goes to
// say() instead, for the terminal.
//
// Every change is written (atomically) before its reply goes; a change that cannot be written is
// not made and the reply says why.
class PracticeAccounts
{
public:
    using Reply = test::LoopbackHttpServer::Reply;
    using Say = std::function<void(const QString&)>;

    static constexpr int kPasswordRounds = 100000;
    static constexpr int kWrongCodesAllowed = 5;
    static constexpr int kResetCodeMinutes = 30;

    PracticeAccounts(const QString& folder, Say say);

    // Reads the accounts file; a missing file is an empty list.
    bool load(QString* error);
    int count() const { return int(accounts.size()); }

    // The account endpoints, each given the request's JSON body.
    Reply registerOwner(const QJsonObject& body);
    Reply verifyEmail(const QJsonObject& body);
    Reply resendVerification(const QJsonObject& body);
    Reply signIn(const QJsonObject& body);
    Reply forgotPassword(const QJsonObject& body);
    Reply resetPassword(const QJsonObject& body);

    // The business whose session a token opened; empty for a token never handed out here.
    QString tenantOfToken(const QString& token) const;
    // The registered name of a business; empty when unknown.
    QString businessName(const QString& tenantId) const;

private:
    static QString keyOf(const QString& email) { return email.trimmed().toLower(); }
    // Writes next as the new list of accounts, then keeps it; false (nothing changed) on a failed write.
    bool commit(const QJsonObject& next, QString* error);
    // commit() with one account added or replaced.
    bool put(const QString& email, const QJsonObject& account, QString* error);
    Reply writeFailed(const QString& error) const;
    // Hands out a new session token for the account, storing only its digest.
    QString openSession(QJsonObject& account) const;
    Reply sessionFor(const QJsonObject& account, const QString& token) const;
    // The account of an address awaiting its code; otherwise the refusal to give.
    std::optional<Reply> awaitingVerification(const QString& email, QJsonObject* account) const;

    QString path;
    QJsonObject accounts; // e-mail address in lower case -> account
    Say say;
};

} // namespace zuvenika::practice

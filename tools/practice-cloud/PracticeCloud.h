#pragma once

#include "LoopbackHttpServer.h"
#include "PracticeAccounts.h"
#include "PracticeRecords.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace zuvenika::practice {

// The practice cloud: the cloud and the registration-code service as the program talks to them,
// on this computer only, for trying the program without an account. Two listeners on 127.0.0.1,
// one per service (the program treats them as two origins); accounts and records in a folder of
// its own (PracticeAccounts, PracticeRecords). It answers every request the program sends them:
// the account and sync endpoints as a real cloud would, the payment and provider-key endpoints
// with a refusal, and anything else with 404, which it also reports on the terminal.
//
// It e-mails nothing: a code or a message it would send goes to say(), for the terminal. What the
// program pushes is kept; a pull brings nothing back, as one computer runs one business and no
// other device writes to it.
class PracticeCloud : public QObject
{
    Q_OBJECT

public:
    using Say = PracticeAccounts::Say;
    using Request = test::LoopbackHttpServer::Request;
    using Reply = test::LoopbackHttpServer::Reply;

    PracticeCloud(const QString& folder, Say say, QObject* parent = nullptr);

    // Opens the folder (made owner-only) and listens: the cloud on cloudPort, the code service on
    // codePort; 0 takes a free port. False with the reason when either cannot start.
    bool start(quint16 cloudPort, quint16 codePort, QString* error);

    quint16 cloudPort() const { return cloud.port(); }
    quint16 codeServicePort() const { return codes.port(); }
    // The origins to give the program (ZUVENIKA_CLOUD_ORIGIN and ZUVENIKA_REGISTRATION_CODE_ORIGIN).
    QString cloudOrigin() const { return cloud.baseUrl(); }
    QString codeServiceOrigin() const { return codes.baseUrl(); }

    const PracticeAccounts& accountList() const { return accounts; }
    const PracticeRecords& records() const { return kept; }
    // Requests that named nothing the practice cloud knows ("POST /path"), in order.
    QStringList unknownRequests() const { return unknown; }
    // How many requests each service has answered.
    int cloudRequests() const { return cloudCount; }
    int codeServiceRequests() const { return codeCount; }

private:
    Reply answerCloud(const Request& request);
    Reply answerSession(const QString& path, const Request& request, const QString& tenantId);
    Reply answerCodeService(const Request& request);
    Reply unknownRequest(const Request& request);

    QString folder;
    Say say;
    PracticeAccounts accounts;
    PracticeRecords kept;
    test::LoopbackHttpServer cloud;
    test::LoopbackHttpServer codes;
    QStringList unknown;
    int cloudCount = 0;
    int codeCount = 0;
};

} // namespace zuvenika::practice

#pragma once

#include "LoopbackHttpServer.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace zuvenika::test {

class TestCertificate;

// The cloud backup service on a loopback stand-in. It keeps the uploaded backups per e-mail and
// vault proof; the status request counts them (and their megabytes), the list request names them
// only with a proof it knows for that e-mail (else requires_vault_proof), and the download
// request hands one back by id to the e-mail and proof that uploaded it. Each kind of request can
// be made to answer otherwise (a failure, an empty body, a 503, silence), and downloads can carry
// a damaged backup_base64. Every request is recorded by its server.
class CloudBackupStandIn
{
public:
    static inline const QString kStatus = QStringLiteral("/api/zuvenika-rovez/cloud-backup/status");
    static inline const QString kUpload = QStringLiteral("/api/zuvenika-rovez/cloud-backup/upload");
    static inline const QString kDownload = QStringLiteral("/api/zuvenika-rovez/cloud-backup/download/");

    enum class Kind { Status, List, Upload, Download };

    struct Stored
    {
        QString id;
        QString email;
        QString proof;
        QJsonObject listEntry; // what the list shows of it (id, filename, created_at, ...)
        QByteArray bytes;
    };

    CloudBackupStandIn();

    // Listens on 127.0.0.1; with a certificate, over https.
    bool start(const TestCertificate* tls = nullptr);
    QString baseUrl() const { return http.baseUrl(); }
    LoopbackHttpServer& server() { return http; }

    // From now on a request of that kind gets this reply instead of its normal one.
    void answer(Kind kind, const LoopbackHttpServer::Reply& reply) { overrides[kind] = reply; }
    void answerNormally(Kind kind) { overrides.remove(kind); }
    // Downloads carry a backup_base64 that is not Base64 (false: they are whole again).
    void damageDownloads(bool on) { damaged = on; }

    // A backup as if uploaded earlier; its id. The list entry holds listFields as given (the
    // defaults a client must supply are left out when not given).
    QString add(const QString& email, const QString& proof, const QByteArray& bytes, const QJsonObject& listFields);
    const QList<Stored>& stored() const { return backups; }

    // The requests that reached one path, and whether a request was a list (not a status) request.
    QList<LoopbackHttpServer::Request> requestsTo(const QString& path) const;
    static bool isList(const LoopbackHttpServer::Request& request);

private:
    LoopbackHttpServer::Reply handle(const LoopbackHttpServer::Request& request);
    LoopbackHttpServer::Reply status(const QJsonObject& body) const;
    LoopbackHttpServer::Reply list(const QJsonObject& body) const;
    LoopbackHttpServer::Reply upload(const QJsonObject& body);
    LoopbackHttpServer::Reply download(const QString& id, const QJsonObject& body) const;

    LoopbackHttpServer http;
    QHash<Kind, LoopbackHttpServer::Reply> overrides;
    QList<Stored> backups;
    bool damaged = false;
    int nextId = 1;
};

} // namespace zuvenika::test

/*
 * Answers cloud backup requests from an in-memory list. The HTTP server passes each request to
 * handle(), which works out its kind from path and body, gives an override if one is set, and
 * otherwise calls the method for that kind. Uploads and direct calls to add() fill the same list
 * that status, list and download read, so a test can seed a backup and fetch it as a client would.
 * E-mail and vault proof together decide who owns a backup.
 */
#include "CloudBackupStandIn.h"

#include "TestCertificate.h"

#include <QDateTime>
#include <QJsonArray>
#include <QUrl>

namespace zuvenika::test {

CloudBackupStandIn::CloudBackupStandIn()
{
    // The handler captures this, so the object must stay at its address for as long as the server
    // can call it.
    http.setHandler([this](const LoopbackHttpServer::Request& r) { return handle(r); });
}

bool CloudBackupStandIn::start(const TestCertificate* tls)
{
    // TLS is set up before listening, so that the first connection already meets the certificate.
    if (tls)
        http.useTls(tls->certificate(), tls->privateKey());
    return http.listen();
}

QString CloudBackupStandIn::add(const QString& email, const QString& proof, const QByteArray& bytes,
                                const QJsonObject& listFields)
{
    Stored s;
    // A given id is used as it stands and does not advance nextId; without one, the first two
    // backups become bkp-1 and bkp-2. Given ids should be unique, since download() stops at the
    // first match.
    s.id = listFields.contains(QStringLiteral("id")) ? listFields.value(QStringLiteral("id")).toString()
                                                     : QStringLiteral("bkp-%1").arg(nextId++);
    s.email = email;
    s.proof = proof;
    s.bytes = bytes;
    s.listEntry = listFields;
    // Writes the id back, so that the list shows the same id that download() looks up, even for a
    // generated one.
    s.listEntry.insert(QStringLiteral("id"), s.id);
    backups.append(s);
    return s.id;
}

QList<LoopbackHttpServer::Request> CloudBackupStandIn::requestsTo(const QString& path) const
{
    QList<LoopbackHttpServer::Request> out;
    // A path ending in a slash matches as a prefix, so kDownload collects the downloads of every
    // id; other paths must match exactly.
    for (const LoopbackHttpServer::Request& r : http.requests())
        if (r.path == path || (path.endsWith(u'/') && r.path.startsWith(path)))
            out << r;
    return out;
}

// Status and list requests share one path; only the business_name key in the body marks a status
// request.
bool CloudBackupStandIn::isList(const LoopbackHttpServer::Request& request)
{
    return request.path == kStatus && !request.json().contains(QStringLiteral("business_name"));
}

LoopbackHttpServer::Reply CloudBackupStandIn::handle(const LoopbackHttpServer::Request& request)
{
    // The checks run in order: an unknown path gets 404, then a method other than POST gets 405,
    // and only then does an override apply. A GET therefore still gets 405 when its kind is
    // overridden.
    Kind kind = Kind::Status;
    if (request.path == kStatus)
        kind = isList(request) ? Kind::List : Kind::Status;
    else if (request.path == kUpload)
        kind = Kind::Upload;
    else if (request.path.startsWith(kDownload))
        kind = Kind::Download;
    else
        return LoopbackHttpServer::Reply::json(404, QJsonObject{{"success", false}, {"message", "No such path"}});
    if (request.method != "POST")
        return LoopbackHttpServer::Reply::json(405, QJsonObject{{"success", false}, {"message", "POST only"}});
    if (overrides.contains(kind))
        return overrides.value(kind);
    const QJsonObject body = request.json();
    switch (kind) {
    case Kind::Status:
        return status(body);
    case Kind::List:
        return list(body);
    case Kind::Upload:
        return upload(body);
    case Kind::Download:
        // The id is whatever follows the prefix, percent-decoded: ".../download/bkp%2D3" asks for
        // bkp-3.
        return download(QUrl::fromPercentEncoding(request.path.mid(kDownload.size()).toUtf8()), body);
    }
    return LoopbackHttpServer::Reply::empty(500);
}

LoopbackHttpServer::Reply CloudBackupStandIn::status(const QJsonObject& body) const
{
    const QString email = body.value(QStringLiteral("email")).toString();
    const QString proof = body.value(QStringLiteral("vault_proof")).toString();
    int count = 0;
    qint64 bytes = 0;
    for (const Stored& s : backups)
        if (s.email == email && s.proof == proof) {
            ++count;
            bytes += s.bytes.size();
        }
    // Sizes are of the decoded bytes: 1,572,864 of them give a used_mb of 1.5.
    return LoopbackHttpServer::Reply::json(200, QJsonObject{{"used_snapshots", count},
                                                            {"max_snapshots", 30},
                                                            {"used_mb", double(bytes) / (1024.0 * 1024.0)},
                                                            {"max_mb", 500}});
}

LoopbackHttpServer::Reply CloudBackupStandIn::list(const QJsonObject& body) const
{
    const QString email = body.value(QStringLiteral("email")).toString();
    const QString proof = body.value(QStringLiteral("vault_proof")).toString();
    QJsonArray entries;
    qint64 bytes = 0;
    // An empty proof matches nothing here, even a backup stored with an empty one, though status()
    // would count it.
    for (const Stored& s : backups)
        if (!proof.isEmpty() && s.email == email && s.proof == proof) {
            entries.append(s.listEntry);
            bytes += s.bytes.size();
        }
    // An unknown e-mail, a wrong proof and an owner without backups all get this same reply.
    if (entries.isEmpty())
        return LoopbackHttpServer::Reply::json(200, QJsonObject{{"requires_vault_proof", true}, {"backups", QJsonArray()}});
    return LoopbackHttpServer::Reply::json(200, QJsonObject{{"requires_vault_proof", false},
                                                            {"backups", entries},
                                                            {"used_mb", double(bytes) / (1024.0 * 1024.0)},
                                                            {"max_mb", 500}});
}

LoopbackHttpServer::Reply CloudBackupStandIn::upload(const QJsonObject& body)
{
    // Strict decoding makes a stray character fail the upload with 400; the default mode would
    // skip it and store altered bytes.
    const auto decoded = QByteArray::fromBase64Encoding(body.value(QStringLiteral("backup_base64")).toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return LoopbackHttpServer::Reply::json(400, QJsonObject{{"success", false}, {"message", "No backup received"}});
    // The entry carries no id, so add() generates one.
    QJsonObject entry{{"filename", body.value(QStringLiteral("filename"))},
                      {"created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                      {"device_name", body.value(QStringLiteral("device_name"))},
                      {"trigger", body.value(QStringLiteral("trigger"))},
                      {"size_kb", double(decoded.decoded.size()) / 1024.0}};
    add(body.value(QStringLiteral("email")).toString(), body.value(QStringLiteral("vault_proof")).toString(),
        decoded.decoded, entry);
    // add() has just appended this backup, so the last element is the one uploaded.
    return LoopbackHttpServer::Reply::json(200, QJsonObject{{"success", true}, {"id", backups.last().id}});
}

LoopbackHttpServer::Reply CloudBackupStandIn::download(const QString& id, const QJsonObject& body) const
{
    for (const Stored& s : backups) {
        if (s.id != id)
            continue;
        // A known id with the wrong e-mail or proof gets 403, while an unknown id falls through to
        // 404 below.
        if (s.email != body.value(QStringLiteral("email")).toString()
            || s.proof != body.value(QStringLiteral("vault_proof")).toString())
            return LoopbackHttpServer::Reply::json(403, QJsonObject{{"success", false},
                                                                    {"message", "This backup belongs to another vault."}});
        // Spaces and percent signs lie outside the Base64 alphabet. The reply still says success,
        // so the damage only shows when the client decodes the text.
        const QByteArray text = damaged ? QByteArray("ZSBKP01 is not Base64 %%") : s.bytes.toBase64();
        return LoopbackHttpServer::Reply::json(200, QJsonObject{{"success", true},
                                                                {"backup_base64", QString::fromLatin1(text)}});
    }
    return LoopbackHttpServer::Reply::json(404, QJsonObject{{"success", false}, {"message", "Backup not found."}});
}

} // namespace zuvenika::test

#include "services/SendOnceBody.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstring>

namespace zuvenika {

SendOnceBody::SendOnceBody(const QByteArray& bytes, QObject* parent) : QIODevice(parent), bytes(bytes)
{
    open(QIODevice::ReadOnly);
}

QNetworkReply* SendOnceBody::post(QNetworkAccessManager* manager, QNetworkRequest request, const QByteArray& body)
{
    auto* device = new SendOnceBody(body);
    // Read straight from the device: a buffered copy would be rewound and sent again.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, qint64(body.size()));
    // HTTP/1.1 only: one request on one connection, whose end without an answer ends the attempt.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply* reply = manager->post(request, device);
    device->setParent(reply);
    return reply;
}

QString SendOnceBody::closedWithoutAnswerText(const QNetworkReply* reply)
{
    const QNetworkReply::NetworkError e = reply->error();
    if (e != QNetworkReply::ContentReSendError && e != QNetworkReply::RemoteHostClosedError)
        return QString();
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 0)
        return QString();
    return QStringLiteral("The connection closed before %1 answered, so it is not known whether the request arrived.")
        .arg(reply->url().host());
}

qint64 SendOnceBody::bytesAvailable() const
{
    return (bytes.size() - offset) + QIODevice::bytesAvailable();
}

bool SendOnceBody::atEnd() const
{
    return offset >= bytes.size() && QIODevice::bytesAvailable() == 0;
}

qint64 SendOnceBody::readData(char* data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, qint64(bytes.size()) - offset);
    if (n <= 0)
        return -1; // nothing more, ever
    std::memcpy(data, bytes.constData() + offset, size_t(n));
    offset += n;
    return n;
}

} // namespace zuvenika

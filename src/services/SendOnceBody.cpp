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
    QNetworkReply* reply = manager->post(request, device);
    device->setParent(reply);
    return reply;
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

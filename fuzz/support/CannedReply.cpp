#include "CannedReply.h"

#include <QTimer>

#include <cstring>

namespace zuvenika::fuzz {

namespace {

QNetworkReply::NetworkError errorForStatus(int status)
{
    if (status == 0)
        return QNetworkReply::ConnectionRefusedError;
    if (status >= 200 && status <= 399)
        return QNetworkReply::NoError;
    switch (status) {
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 409:
        return QNetworkReply::ContentConflictError;
    default:
        return status >= 500 ? QNetworkReply::InternalServerError : QNetworkReply::ProtocolInvalidOperationError;
    }
}

} // namespace

CannedReply::CannedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, int status,
                         const QByteArray& body, QObject* parent)
    : QNetworkReply(parent)
    , content(status == 0 ? QByteArray() : body)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(op);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (status > 0) {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        setHeader(QNetworkRequest::ContentLengthHeader, content.size());
    }
    if (const NetworkError error = errorForStatus(status); error != NoError)
        setError(error, status == 0 ? QStringLiteral("Connection refused")
                                    : QStringLiteral("Server replied: %1").arg(status));
    QTimer::singleShot(0, this, &CannedReply::deliver);
}

void CannedReply::deliver()
{
    if (aborted || isFinished())
        return;
    emit metaDataChanged();
    if (error() != NoError)
        emit errorOccurred(error());
    if (!content.isEmpty())
        emit readyRead();
    setFinished(true);
    emit finished();
}

void CannedReply::abort()
{
    if (aborted || isFinished())
        return;
    aborted = true;
    content.clear();
    setError(OperationCanceledError, QStringLiteral("Operation canceled"));
    close();
    setFinished(true);
    emit errorOccurred(OperationCanceledError);
    emit finished();
}

qint64 CannedReply::bytesAvailable() const
{
    return content.size() - offset + QNetworkReply::bytesAvailable();
}

qint64 CannedReply::readData(char* data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, qint64(content.size()) - offset);
    if (n <= 0)
        return isFinished() ? -1 : 0;
    std::memcpy(data, content.constData() + offset, size_t(n));
    offset += n;
    return n;
}

} // namespace zuvenika::fuzz

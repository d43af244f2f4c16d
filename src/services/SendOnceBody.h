#pragma once

#include <QByteArray>
#include <QIODevice>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace zuvenika {

// The body of a request that must leave this computer once per attempt (a charge, a payment
// prompt, a fiscal signing, a message). The HTTP layer resends a request by itself when its
// connection closes before an answer; it can only do that by rewinding the body, and this body
// cannot be rewound, so the reply ends with an error instead and the caller decides what follows.
class SendOnceBody : public QIODevice
{
    Q_OBJECT

public:
    explicit SendOnceBody(const QByteArray& bytes, QObject* parent = nullptr);

    // POSTs body through manager with no resend below the caller; the body lives with the reply.
    static QNetworkReply* post(QNetworkAccessManager* manager, QNetworkRequest request, const QByteArray& body);
    // For a reply whose connection closed before any answer (the HTTP layer's own words for it say
    // nothing useful): that it is not known whether the request arrived. Empty for other replies.
    static QString closedWithoutAnswerText(const QNetworkReply* reply);

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override;
    qint64 size() const override { return bytes.size(); }
    bool atEnd() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 offset = 0;
};

} // namespace zuvenika

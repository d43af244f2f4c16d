#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace zuvenika::fuzz {

// A finished HTTP reply with a given status and body that never touches a socket. It reports like
// a real one, one event-loop turn after it is made: the status attribute, the network error Qt
// gives for that status (status 0: connection refused), readyRead and finished.
class CannedReply : public QNetworkReply
{
    Q_OBJECT
public:
    CannedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, int status,
                const QByteArray& body, QObject* parent);

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void deliver();

    QByteArray content;
    qint64 offset = 0;
    bool aborted = false;
};

} // namespace zuvenika::fuzz

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace zuvenika::bench {

// An HTTP/1.1 peer on 127.0.0.1 that takes POSTs of any size without keeping them: it reads each
// body to its Content-Length, counts its bytes, checks that it is one JSON object whose last
// member is backup_base64 (its first and last bytes), and answers {"success":true} when it came
// whole. For measuring an upload's memory in another process, where a peer that kept the body
// would be no use at a size of hundreds of megabytes.
class UploadSink : public QObject
{
    Q_OBJECT

public:
    explicit UploadSink(QObject* parent = nullptr);
    bool listen();
    QString baseUrl() const;

    // Bodies taken whole on path, and the size of the last.
    int uploads() const { return whole; }
    qint64 lastBodyBytes() const { return lastBytes; }

    static inline const QByteArray kPath = "/api/zuvenika-rovez/cloud-backup/upload";

private:
    void onReadyRead(QTcpSocket* socket);

    QTcpServer* server = nullptr;
    int whole = 0;
    qint64 lastBytes = 0;
};

} // namespace zuvenika::bench

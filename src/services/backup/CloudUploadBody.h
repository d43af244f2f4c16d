#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QJsonObject>

#include <memory>

class QFileDevice;

namespace zuvenika {

// The body of a cloud upload read from the backup's file as it is sent: the compact JSON of the
// request's fields with backup_base64 last, its Base64 made from the file a piece at a time, so
// that neither the backup nor its text is ever held whole. The bytes are exactly those of
// CloudBackupRequest::uploadBody over the file's bytes. It is a random-access device of a known
// size, so the network layer sends it as it reads it and can start it again from the front.
// When the file cannot be read in full, reads fail and readFailed() is emitted once; the request
// must then be ended, never taken as sent.
class CloudUploadBody : public QIODevice
{
    Q_OBJECT

public:
    // The bytes of the file one piece of the Base64 text is made from (48 KiB: 64 KiB of text).
    static constexpr qint64 kFileBytesPerPiece = 48 * 1024;

    // Takes the backup's file, open for reading; its size is fixed here.
    CloudUploadBody(const QJsonObject& fields, std::unique_ptr<QFileDevice> backup, QObject* parent = nullptr);
    ~CloudUploadBody() override;

    bool open(OpenMode mode) override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;
    bool atEnd() const override;
    bool reset() override;

    // Whether a read of the backup's file failed; the reason is errorString().
    bool failed() const { return broken; }
    qint64 backupSize() const { return fileSize; }

signals:
    void readFailed();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool fillEncoded(qint64 group);
    qint64 fail(const QString& why);

    QByteArray head;
    QByteArray tail;
    std::unique_ptr<QFileDevice> file;
    qint64 fileSize = 0;
    qint64 encodedSize = 0;
    qint64 offset = 0;
    // One piece of the Base64 text and the group (of 4 characters) it starts at.
    QByteArray encoded;
    qint64 encodedGroup = -1;
    bool broken = false;
};

} // namespace zuvenika

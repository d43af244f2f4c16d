/*
 * Presents an upload body as a random-access device without holding it whole: the JSON head, the
 * Base64 text of the file and the tail, laid end to end. readData maps offset to one of these
 * parts and has fillEncoded encode a piece of the file when the one in memory does not cover it.
 * seek moves only offset, so the body can be sent again from the start. A failed file read is
 * final for the object.
 */
#include "services/backup/CloudUploadBody.h"

#include "services/backup/CloudBackupRequest.h"

#include <QFileDevice>

#include <algorithm>

namespace zuvenika {

namespace {

// Pieces hold whole groups of 3 bytes, so padding can appear only at the end of the file and the
// encoded pieces join without a gap.
constexpr qint64 kGroupsPerPiece = CloudUploadBody::kFileBytesPerPiece / 3;

} // namespace

CloudUploadBody::CloudUploadBody(const QJsonObject& fields, std::unique_ptr<QFileDevice> backup, QObject* parent)
    : QIODevice(parent)
    , head(CloudBackupRequest::uploadBodyHead(fields))
    , tail(CloudBackupRequest::uploadBodyTail())
    , file(std::move(backup))
{
    // The size is taken once: a file that shrinks later makes a read fail, and bytes added to it
    // are not sent.
    fileSize = file ? file->size() : 0;
    encodedSize = (fileSize + 2) / 3 * 4;
}

CloudUploadBody::~CloudUploadBody() = default;

bool CloudUploadBody::open(OpenMode mode)
{
    // The file must have been opened by whoever passed it in; it is not opened here.
    if ((mode & WriteOnly) || !file || !file->isOpen() || !file->isReadable()) {
        setErrorString(QStringLiteral("The backup file to upload is not open for reading."));
        return false;
    }
    offset = 0;
    // Unbuffered: every read comes straight from the file, and the position is ours alone.
    return QIODevice::open(ReadOnly | Unbuffered);
}

qint64 CloudUploadBody::size() const
{
    return head.size() + encodedSize + tail.size();
}

bool CloudUploadBody::seek(qint64 pos)
{
    if (pos < 0 || pos > size() || !QIODevice::seek(pos))
        return false;
    offset = pos;
    return true;
}

bool CloudUploadBody::atEnd() const
{
    return offset >= size();
}

bool CloudUploadBody::reset()
{
    return seek(0);
}

// The signal goes out for the first failure only; the -1 tells the reader that this is an error
// and not the end.
qint64 CloudUploadBody::fail(const QString& why)
{
    if (!broken) {
        broken = true;
        setErrorString(why);
        emit readFailed();
    }
    return -1;
}

// Any group can start a piece: group 5 begins at byte 15 of the file and character 20 of its
// Base64 text. The loop gathers short reads, and the old piece is replaced only once the new one
// is complete.
bool CloudUploadBody::fillEncoded(qint64 group)
{
    const qint64 start = group * 3;
    const qint64 length = std::min(kGroupsPerPiece * 3, fileSize - start);
    if ((file->pos() != start && !file->seek(start)) || length <= 0)
        return false;
    QByteArray raw(length, Qt::Uninitialized);
    qint64 got = 0;
    while (got < length) {
        const qint64 n = file->read(raw.data() + got, length - got);
        if (n <= 0)
            return false;
        got += n;
    }
    encoded = raw.toBase64();
    encodedGroup = group;
    return true;
}

qint64 CloudUploadBody::readData(char* data, qint64 maxSize)
{
    if (broken)
        return -1;
    const qint64 total = size();
    qint64 done = 0;
    while (done < maxSize && offset < total) {
        const qint64 want = maxSize - done;
        qint64 n = 0;
        if (offset < head.size()) {
            n = std::min(want, head.size() - offset);
            std::copy_n(head.constData() + offset, n, data + done);
        } else if (offset < head.size() + encodedSize) {
            const qint64 at = offset - head.size();
            // With a head of 30 bytes, offset 41 is character 11 of the Base64 text, in group 2. A
            // piece newly filled from there starts at character 8, so copying begins 3 characters
            // into it.
            const qint64 group = at / 4;
            const qint64 pieceStart = encodedGroup * 4;
            if ((encodedGroup < 0 || at < pieceStart || at >= pieceStart + encoded.size()) && !fillEncoded(group)) {
                const QString why = file->error() != QFileDevice::NoError
                                        ? file->errorString()
                                        : QStringLiteral("it ended before its %1 bytes").arg(fileSize);
                return fail(QStringLiteral("The backup file could not be read while it was uploaded: %1.").arg(why));
            }
            // Worked out from encodedGroup again, as fillEncoded may have moved it since
            // pieceStart was taken.
            const qint64 within = at - encodedGroup * 4;
            n = std::min(want, encoded.size() - within);
            std::copy_n(encoded.constData() + within, n, data + done);
        } else {
            const qint64 at = offset - head.size() - encodedSize;
            n = std::min(want, tail.size() - at);
            std::copy_n(tail.constData() + at, n, data + done);
        }
        done += n;
        offset += n;
    }
    return done;
}

} // namespace zuvenika

// The compressed payload of a backup: a 4-byte big-endian length of the JSON text and a zlib
// stream at level 9 (the framing of the toolkit's compression call). Large texts are deflated in
// blocks on several threads, each block primed with the 32 KB before it and ended on a byte
// boundary, which together form one ordinary zlib stream (PayloadDeflater); reading is
// PayloadInflater's.
#include "services/backup/BackupService.h"

#include "services/backup/PayloadDeflater.h"
#include "services/backup/PayloadInflater.h"

#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace zuvenika {

QByteArray BackupService::compressPayload(const QByteArray& data)
{
    if (data.isEmpty() || data.size() > qsizetype(0xFFFFFFFFu))
        return qCompress(data, 9);
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(quint32(data.size()), out.data());
    PayloadDeflater deflater(
        data.size(),
        [&](QByteArrayView piece) {
            out.append(piece);
            return true;
        },
        std::max(1, QThread::idealThreadCount()));
    if (!deflater.add(data) || !deflater.finish())
        return qCompress(data, 9);
    return out;
}

QByteArray BackupService::decompressPayload(const QByteArray& payload)
{
    qsizetype at = 0;
    PayloadInflater inflater([&](char* buffer, qsizetype max) {
        const qsizetype n = std::min(max, payload.size() - at);
        std::memcpy(buffer, payload.constData() + at, size_t(n));
        at += n;
        return n;
    });
    QByteArray out;
    QByteArray piece;
    while (inflater.next(&piece, qsizetype(1) << 20)) {
        if (out.isEmpty())
            // The length comes from the file: room is made as the data arrives, never beyond it.
            out.reserve(std::min<qsizetype>(qsizetype(inflater.announcedLength()),
                                            std::max<qsizetype>(payload.size() * 4, 1 << 16)));
        out.append(piece);
    }
    return inflater.whole() ? out : QByteArray();
}

} // namespace zuvenika

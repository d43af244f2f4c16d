// The compressed payload of a backup: a 4-byte big-endian length of the JSON text and a zlib
// stream at level 9 (the framing of the toolkit's compression call). Large texts are deflated in
// blocks on several threads, each block primed with the 32 KB before it and ended on a byte
// boundary, which together form one ordinary zlib stream.
#include "services/backup/BackupService.h"

#include <QThread>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace zuvenika {

namespace {

constexpr qsizetype kBlock = qsizetype(8) << 20;
constexpr qsizetype kWindow = 32 * 1024;

// The raw deflate data of one block; empty on failure.
QByteArray deflateBlock(const QByteArray& data, qsizetype begin, qsizetype end, bool last)
{
    z_stream zs{};
    if (deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    const auto* bytes = reinterpret_cast<const Bytef*>(data.constData());
    if (begin > 0) {
        const qsizetype from = std::max<qsizetype>(0, begin - kWindow);
        deflateSetDictionary(&zs, bytes + from, uInt(begin - from));
    }
    QByteArray out;
    out.resize(qsizetype(deflateBound(&zs, uLong(end - begin))) + 16);
    zs.next_in = const_cast<Bytef*>(bytes + begin);
    zs.avail_in = uInt(end - begin);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = deflate(&zs, last ? Z_FINISH : Z_SYNC_FLUSH);
    const bool ok = last ? rc == Z_STREAM_END : rc == Z_OK && zs.avail_in == 0;
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return ok ? out : QByteArray();
}

} // namespace

QByteArray BackupService::compressPayload(const QByteArray& data)
{
    const int cores = std::max(1, QThread::idealThreadCount());
    if (data.size() <= kBlock || cores == 1 || data.size() > qsizetype(0xFFFFFFFFu))
        return qCompress(data, 9);
    const qsizetype blocks = (data.size() + kBlock - 1) / kBlock;
    std::vector<QByteArray> parts(static_cast<size_t>(blocks));
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype b = next++; b < blocks; b = next++)
            parts[size_t(b)] = deflateBlock(data, b * kBlock, std::min(data.size(), (b + 1) * kBlock), b == blocks - 1);
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < std::min<qsizetype>(cores, blocks); ++i)
        threads.emplace_back(work);
    for (std::thread& t : threads)
        t.join();
    qsizetype size = 4 + 2 + 4;
    for (const QByteArray& p : parts) {
        if (p.isEmpty())
            return qCompress(data, 9);
        size += p.size();
    }
    QByteArray out;
    out.reserve(size);
    char length[4];
    qToBigEndian(quint32(data.size()), length);
    out.append(length, 4);
    out.append("\x78\xDA", 2); // deflate, 32 KB window, best compression
    for (QByteArray& p : parts) {
        out.append(p);
        p = QByteArray();
    }
    uLong adler = adler32(0L, Z_NULL, 0);
    for (qsizetype at = 0; at < data.size(); at += kBlock)
        adler = adler32(adler, reinterpret_cast<const Bytef*>(data.constData() + at),
                        uInt(std::min(kBlock, data.size() - at)));
    char check[4];
    qToBigEndian(quint32(adler), check);
    out.append(check, 4);
    return out;
}

QByteArray BackupService::decompressPayload(const QByteArray& payload)
{
    if (payload.size() < 4 + 6)
        return QByteArray();
    const quint32 expected = qFromBigEndian<quint32>(payload.constData());
    if (expected == 0)
        return QByteArray();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return QByteArray();
    QByteArray out;
    // The length comes from the file: room is made as the data arrives, never beyond it.
    out.resize(std::min<qsizetype>(qsizetype(expected), std::max<qsizetype>(payload.size() * 4, 1 << 16)));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(payload.constData() + 4));
    zs.avail_in = uInt(payload.size() - 4);
    int rc = Z_OK;
    while (true) {
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + zs.total_out);
        zs.avail_out = uInt(out.size() - qsizetype(zs.total_out));
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_STREAM_END || (rc != Z_OK && rc != Z_BUF_ERROR))
            break;
        if (zs.avail_out == 0) {
            if (qsizetype(zs.total_out) >= qsizetype(expected))
                break; // more data than the length says
            out.resize(std::min<qsizetype>(qsizetype(expected), out.size() * 2));
        } else if (rc == Z_BUF_ERROR) {
            break; // the input ended early
        }
    }
    const bool whole = rc == Z_STREAM_END && zs.total_out == expected && zs.avail_in == 0;
    inflateEnd(&zs);
    if (!whole)
        return QByteArray();
    out.resize(qsizetype(expected));
    return out;
}

} // namespace zuvenika

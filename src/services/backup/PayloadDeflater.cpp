/*
 * Compresses a text of known length into one zlib stream, passing the output to a sink in order.
 * The constructor picks one of two paths: a single zlib stream fed by addToStream(), or blocks
 * that submitBlock() deflates on other threads and emitOldest() writes out. On the block path the
 * header, the joined checksum and the trailer are made here, since the blocks are raw deflate
 * data. The flag ok is shared by both paths and stays false after a failure. add() is called until
 * the announced length is reached, then finish() once.
 */
#include "services/backup/PayloadDeflater.h"

#include <QThread>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace zuvenika {

namespace {

// The raw deflate data of one block of a long text, primed with the window before it: what the
// whole-text compression gives for that block. Empty on failure.
QByteArray deflateBlock(QByteArrayView data, QByteArrayView window, bool last)
{
    // Negative window bits give raw deflate data without header or trailer, so that blocks can be
    // joined under a single pair of them.
    z_stream zs{};
    if (deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    if (!window.isEmpty())
        deflateSetDictionary(&zs, reinterpret_cast<const Bytef*>(window.data()), uInt(window.size()));
    QByteArray out;
    // deflate() is called just once below, so this buffer has to take the whole output of the
    // block.
    out.resize(qsizetype(deflateBound(&zs, uLong(data.size()))) + 16);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    // A sync flush ends on a byte boundary without marking the end of the stream, so the next
    // block can follow directly. Only the last block may be closed with Z_FINISH, or a reader
    // would stop early.
    const int rc = deflate(&zs, last ? Z_FINISH : Z_SYNC_FLUSH);
    const bool done = last ? rc == Z_STREAM_END : rc == Z_OK && zs.avail_in == 0;
    const qsizetype written = qsizetype(zs.total_out);
    deflateEnd(&zs);
    // A copy of its own size: the room made for the worst case would stay with the block.
    return done ? QByteArray(out.constData(), written) : QByteArray();
}

} // namespace

PayloadDeflater::PayloadDeflater(qint64 totalLength, Sink sink, int threads)
    : total(totalLength)
    , sink(std::move(sink))
{
    const int cores = std::max(1, QThread::idealThreadCount());
    // The same choice as for a whole text: blocks only where they were used before.
    blocks = total > kBlock && cores > 1 && total <= qint64(0xFFFFFFFFu);
    // A text of exactly 8 MiB still takes this path, where zlib writes its own header and
    // checksum.
    if (!blocks) {
        stream = new z_stream_s{};
        ok = deflateInit(stream, 9) == Z_OK;
        out.resize(64 * 1024);
        return;
    }
    inFlight = threads > 0 ? threads : std::min(cores, 4);
    filling.reserve(kBlock);
}

PayloadDeflater::~PayloadDeflater()
{
    for (auto& [index, result] : running)
        result.wait();
    if (stream) {
        deflateEnd(stream);
        delete stream;
    }
}

bool PayloadDeflater::addToStream(QByteArrayView text, int flush)
{
    stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream->avail_in = uInt(text.size());
    while (ok) {
        stream->next_out = reinterpret_cast<Bytef*>(out.data());
        stream->avail_out = uInt(out.size());
        const int rc = deflate(stream, flush);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
            return ok = false;
        const qsizetype produced = out.size() - qsizetype(stream->avail_out);
        if (produced > 0 && !sink(QByteArrayView(out.constData(), produced)))
            return ok = false;
        if (rc == Z_STREAM_END)
            return true;
        // Room left in out with the input used up means zlib wants more text. A full out may leave
        // output pending, so the loop goes round again; with Z_FINISH it goes on until
        // Z_STREAM_END.
        if (stream->avail_out != 0 && stream->avail_in == 0 && flush == Z_NO_FLUSH)
            return true;
    }
    return false;
}

bool PayloadDeflater::add(QByteArrayView text)
{
    if (!ok)
        return false;
    given += text.size();
    if (given > total)
        return ok = false;
    if (!blocks) {
        // zlib takes at most 4 GiB a call.
        while (ok && !text.isEmpty()) {
            const qsizetype step = std::min<qsizetype>(text.size(), qsizetype(1) << 30);
            addToStream(text.first(step), Z_NO_FLUSH);
            text = text.sliced(step);
        }
        return ok;
    }
    // With total = 20 MiB, blocks leave at 8 and 16 MiB and finish() sends the remaining 4. With
    // total = 16 MiB the second block fills up but stays in filling, because it must be submitted
    // as the last one.
    while (ok && !text.isEmpty()) {
        const qsizetype step = std::min(text.size(), kBlock - filling.size());
        filling.append(text.first(step));
        text = text.sliced(step);
        // A full block goes once more text shows it is not the last.
        if (filling.size() == kBlock && (given - text.size()) < total)
            submitBlock(false);
    }
    return ok;
}

bool PayloadDeflater::submitBlock(bool last)
{
    // Waiting for the oldest block limits how many are held and keeps the output in text order,
    // whichever thread is done first.
    while (ok && qsizetype(running.size()) >= inFlight)
        emitOldest();
    if (!ok)
        return false;
    QByteArray data = std::exchange(filling, QByteArray());
    QByteArray window = previousTail;
    // Taken before data moves into the task; the next block uses it as its dictionary.
    previousTail = data.right(kWindow);
    running.emplace_back(blockIndex++, std::async(std::launch::async, [data = std::move(data), window, last] {
                             Block b;
                             b.adler =
                                 quint32(adler32(adler32(0L, Z_NULL, 0),
                                                 reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
                             b.data = deflateBlock(data, window, last);
                             return b;
                         }));
    if (!last)
        filling.reserve(kBlock);
    return ok;
}

bool PayloadDeflater::emitOldest()
{
    auto [index, result] = std::move(running.front());
    running.pop_front();
    const Block b = result.get();
    // Every block but the last is full: with total = 20 MiB, index 2 gives min(8, 20 - 16) = 4
    // MiB. adler32_combine() needs this length to join the checksums.
    const qint64 length = std::min<qint64>(kBlock, total - index * kBlock);
    if (b.data.isEmpty())
        return ok = false;
    if (!headerWritten) {
        headerWritten = true;
        if (!sink(QByteArrayView("\x78\xDA", 2))) // deflate, 32 KB window, best compression
            return ok = false;
    }
    adler = quint32(adler32_combine(adler, b.adler, z_off_t(length)));
    if (!sink(b.data))
        return ok = false;
    return true;
}

bool PayloadDeflater::finish()
{
    // The path and the block lengths were derived from total, so a text that falls short is
    // refused.
    if (!ok || given != total)
        return ok = false;
    if (!blocks)
        return addToStream(QByteArrayView(), Z_FINISH) && ok;
    submitBlock(true);
    while (ok && !running.empty())
        emitOldest();
    if (!ok)
        return false;
    // A zlib stream ends with the Adler-32 of the uncompressed text, most significant byte first.
    char check[4];
    qToBigEndian(adler, check);
    return ok = sink(QByteArrayView(check, 4));
}

} // namespace zuvenika

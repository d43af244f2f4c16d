/*
 * Inflates a length-prefixed zlib stream pulled from a callback, one output piece per call. The
 * first next() runs start(), which reads the length and sets up zlib; later calls inflate from the
 * buffer that refill() renews. Text is given out before the payload is known to be whole, so a
 * caller must read to the end and then ask whole().
 */
#include "services/backup/PayloadInflater.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr qsizetype kInput = 256 * 1024;

} // namespace

PayloadInflater::PayloadInflater(Input input)
    : input(std::move(input))
{
}

PayloadInflater::~PayloadInflater()
{
    if (stream) {
        inflateEnd(stream);
        delete stream;
    }
}

// Takes the next piece of payload into the input buffer; false when there is none.
bool PayloadInflater::refill()
{
    if (inputEnded)
        return false;
    in.resize(kInput);
    const qsizetype n = input(in.data(), kInput);
    if (n < 0) {
        good = false;
        inputEnded = true;
        return false;
    }
    in.resize(n);
    taken += n;
    if (n == 0)
        inputEnded = true;
    return n > 0;
}

bool PayloadInflater::start()
{
    QByteArray head;
    // The length may be split over several pieces: after one of 3 bytes, 1 byte is taken from the
    // next and the rest of it stays in the buffer as the start of the stream.
    while (head.size() < 4) {
        if (!refill()) {
            // A source with no bytes at all, or one that could not be read, does not count as cut
            // short.
            ranOut = good && taken > 0;
            return good = false;
        }
        const qsizetype take = std::min<qsizetype>(4 - head.size(), in.size());
        head += in.first(take);
        in.remove(0, take);
    }
    expected = qFromBigEndian<quint32>(head.constData());
    stream = new z_stream_s{};
    if (expected == 0 || inflateInit(stream) != Z_OK)
        return good = false;
    stream->next_in = reinterpret_cast<Bytef*>(in.data());
    stream->avail_in = uInt(in.size());
    return true;
}

bool PayloadInflater::next(QByteArray* out, qsizetype max)
{
    out->clear();
    if (ended)
        return false;
    if ((!stream && !start()) || streamEnded) {
        ended = true;
        return false;
    }
    out->resize(std::max<qsizetype>(1, max));
    stream->next_out = reinterpret_cast<Bytef*>(out->data());
    stream->avail_out = uInt(out->size());
    while (good && stream->avail_out > 0 && !streamEnded) {
        // The buffer is refilled only when zlib has used it up, since next_in points into it and
        // refill() overwrites it.
        if (stream->avail_in == 0) {
            if (!refill())
                break;
            stream->next_in = reinterpret_cast<Bytef*>(in.data());
            stream->avail_in = uInt(in.size());
        }
        const int rc = inflate(stream, Z_NO_FLUSH);
        if (rc == Z_STREAM_END)
            streamEnded = true;
        else if (rc != Z_OK && rc != Z_BUF_ERROR)
            good = false;
    }
    const qsizetype got = out->size() - qsizetype(stream->avail_out);
    out->resize(got);
    produced += got;
    if (produced > expected)
        good = false; // more text than the length says
    if (good && streamEnded) {
        // Whole only when exactly the announced text came out and nothing follows the stream.
        bool trailing = stream->avail_in > 0;
        while (!trailing && refill())
            trailing = !in.isEmpty();
        good = !trailing && produced == expected;
    } else if (good && got == 0) {
        // A call that yields some text before the input runs out still succeeds; the next one
        // yields nothing and lands here.
        ranOut = inputEnded;
        good = false; // the payload ended inside the stream
    }
    // Text inflated in the call that finds the payload bad is dropped, but earlier pieces are
    // already with the caller.
    if (!good || got == 0) {
        ended = true;
        out->clear();
        return false;
    }
    return true;
}

bool PayloadInflater::drain()
{
    QByteArray piece;
    while (next(&piece, 1 << 20)) { }
    return whole();
}

} // namespace zuvenika

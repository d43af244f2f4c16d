#pragma once

#include <QByteArray>

#include <functional>

struct z_stream_s;

namespace zuvenika {

// Reads a backup's payload (its 4-byte big-endian length, then the zlib stream) taken from a
// source piece by piece and gives the text in pieces of a size the caller chooses, so that
// neither the payload nor the text is ever held whole. The payload is whole when the stream
// ends, exactly the length it announces came out of it, and nothing follows it.
class PayloadInflater
{
public:
    // Fills buffer with up to max bytes of payload: how many, 0 at its end, -1 when it cannot be read.
    using Input = std::function<qsizetype(char* buffer, qsizetype max)>;

    explicit PayloadInflater(Input input);
    ~PayloadInflater();
    PayloadInflater(const PayloadInflater&) = delete;
    PayloadInflater& operator=(const PayloadInflater&) = delete;

    // Up to max bytes of text into out (replacing what it held); false at the end of the text,
    // or once the payload is found bad.
    bool next(QByteArray* out, qsizetype max);
    // Reads the rest, discarding it; then whole().
    bool drain();
    // After the end: whether the payload was whole.
    bool whole() const { return ended && good; }
    // After the end: whether the payload stopped inside its length or stream for want of bytes
    // (not for a byte the stream could not take): the mark of a file cut short.
    bool ranOutOfInput() const { return ranOut; }
    qint64 announcedLength() const { return expected; }

private:
    bool start();
    bool refill();

    Input input;
    z_stream_s* stream = nullptr;
    QByteArray in;
    qint64 expected = -1;
    qint64 produced = 0;
    bool inputEnded = false;
    bool streamEnded = false;
    bool ended = false;
    bool good = true;
    bool ranOut = false;
    qint64 taken = 0;
};

} // namespace zuvenika

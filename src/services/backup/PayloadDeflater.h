#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <functional>
#include <future>

struct z_stream_s;

namespace zuvenika {

// The zlib stream of a backup's payload (the part after its 4-byte length), made from a text
// handed in piece by piece whose whole length is known at the start. It gives the same bytes as
// BackupService::compressPayload does for the whole text: up to 8 MiB one level-9 stream; above
// that, when the machine has more than one core, blocks of 8 MiB deflated on threads of their
// own, each primed with the 32 KiB before it and ended on a byte boundary, joined under one
// header and one Adler-32. At most a few blocks are held at once, whatever the length.
class PayloadDeflater
{
public:
    static constexpr qsizetype kBlock = qsizetype(8) << 20;
    static constexpr qsizetype kWindow = 32 * 1024;

    // Receives the stream in order; false stops the deflater.
    using Sink = std::function<bool(QByteArrayView)>;

    // threads: how many blocks are deflated at once (0: up to 4).
    PayloadDeflater(qint64 totalLength, Sink sink, int threads = 0);
    ~PayloadDeflater();
    PayloadDeflater(const PayloadDeflater&) = delete;
    PayloadDeflater& operator=(const PayloadDeflater&) = delete;

    // False once anything failed (the sink, zlib, or more text than announced).
    bool add(QByteArrayView text);
    // The rest of the stream; false when the text given was not the length announced.
    bool finish();
    bool good() const { return ok; }

private:
    struct Block
    {
        QByteArray data;
        quint32 adler = 1;
    };

    bool addToStream(QByteArrayView text, int flush);
    bool submitBlock(bool last);
    bool emitOldest();

    const qint64 total;
    Sink sink;
    qint64 given = 0;
    bool ok = true;
    bool blocks = false;
    int inFlight = 1;
    // One stream for a short text.
    z_stream_s* stream = nullptr;
    QByteArray out;
    // Blocks for a long one: the one being filled, the end of the one before, those deflating.
    QByteArray filling;
    QByteArray previousTail;
    qint64 blockIndex = 0;
    std::deque<std::pair<qint64, std::future<Block>>> running;
    quint32 adler = 1;
    bool headerWritten = false;
};

} // namespace zuvenika

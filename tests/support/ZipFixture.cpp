/*
 * Builds ZIP archives in memory from a list of entries, including ones whose sizes, counts or
 * directory do not match their data. Entries are queued first, adjusted through the returned
 * references, and written out by the build step, which fills the local records and the central
 * directory side by side and then joins them with an end record. The deflate helpers make the
 * packed bytes, either for the build step or for a caller who supplies a ready stream.
 */
#include "ZipFixture.h"

#include <zlib.h>

#include <cstring>

namespace zuvenika::test {

namespace {

// Low byte first; bits above the sixteenth are dropped.
void le16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void le32(QByteArray& out, quint32 v)
{
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}

// One deflate run over the bytes with the given flush at its end, from a fresh state.
QByteArray deflatePiece(const QByteArray& bytes, int flush, int level)
{
    // Zeroed so that zlib finds null allocator fields and uses its own.
    z_stream s;
    std::memset(&s, 0, sizeof s);
    // Negative window bits give a raw deflate stream without zlib's header and checksum, which is
    // the form ZIP entries hold.
    if (deflateInit2(&s, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("deflateInit2 failed");
    // Large enough for the whole piece in one call, with 64 bytes spare for the flush marker.
    QByteArray out(qsizetype(deflateBound(&s, uLong(bytes.size()))) + 64, Qt::Uninitialized);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    s.avail_in = uInt(bytes.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    // A finished stream reports its end, while a flushed one stays open and reports Z_OK; anything
    // else aborts the test program.
    const int result = deflate(&s, flush);
    if (result != (flush == Z_FINISH ? Z_STREAM_END : Z_OK))
        qFatal("deflate did not finish its piece");
    out.resize(qsizetype(s.total_out));
    deflateEnd(&s);
    return out;
}

} // namespace

// The reference points into the list, so set the entry's options before adding the next one, which
// may move it.
ZipFixture::Entry& ZipFixture::add(const QByteArray& name, const QByteArray& content, int method)
{
    entries.append(Entry{name, content, method, std::nullopt, false, std::nullopt});
    return entries.last();
}

// The content stays empty, so the CRC written is 0 whatever the packed bytes unpack to; the
// claimed size goes into the size fields unchecked.
ZipFixture::Entry& ZipFixture::addPacked(const QByteArray& name, const QByteArray& packed, quint32 claimedSize)
{
    entries.append(Entry{name, QByteArray(), 8, packed, false, claimedSize});
    return entries.last();
}

QByteArray ZipFixture::build() const
{
    QByteArray out;
    QByteArray directory;
    for (const Entry& e : entries) {
        // Ready-packed bytes win over the content. Otherwise only method 8 compresses; any other
        // number is written to the header with the content stored plain.
        const QByteArray data = e.packed ? *e.packed : (e.method == 8 ? rawDeflate(e.content) : e.content);
        const quint32 crc =
            quint32(crc32(0, reinterpret_cast<const Bytef*>(e.content.constData()), uInt(e.content.size())));
        const quint32 size = e.claimedSize.value_or(quint32(e.content.size()));
        // Taken before this entry's header is written, so the central header points at the start
        // of its local one.
        const quint32 offset = quint32(out.size());
        const quint16 flags = e.dataDescriptor ? 0x0008 : 0;

        le32(out, 0x04034B50);
        le16(out, 20);
        le16(out, flags);
        le16(out, quint32(e.method));
        // A constant time and date keep the output the same from run to run.
        le16(out, 0);
        le16(out, 0x5421);
        // With a data descriptor the local header holds zeros, and the real values follow the
        // data; the central header has them in either case.
        le32(out, e.dataDescriptor ? 0 : crc);
        le32(out, e.dataDescriptor ? 0 : quint32(data.size()));
        le32(out, e.dataDescriptor ? 0 : size);
        le16(out, quint32(e.name.size()));
        le16(out, 0);
        out.append(e.name).append(data);
        if (e.dataDescriptor) {
            le32(out, 0x08074B50);
            le32(out, crc);
            le32(out, quint32(data.size()));
            le32(out, size);
        }

        le32(directory, 0x02014B50);
        le16(directory, 20);
        le16(directory, 20);
        le16(directory, flags);
        le16(directory, quint32(e.method));
        le16(directory, 0);
        le16(directory, 0x5421);
        le32(directory, crc);
        le32(directory, quint32(data.size()));
        le32(directory, size);
        le16(directory, quint32(e.name.size()));
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le32(directory, 0);
        le32(directory, offset);
        directory.append(e.name);
    }
    // Breaks the first central signature without changing any length, so the offsets and sizes in
    // the end record still hold.
    if (damageDirectory && !directory.isEmpty())
        directory[0] = 'X';
    const quint32 directoryOffset = quint32(out.size());
    // The count can be set apart from the real number of entries; it is written twice, for this
    // disk and for the whole archive.
    const quint16 count = directoryCountFromEntries ? quint16(entries.size()) : directoryCount;
    out.append(directory);
    le32(out, 0x06054B50);
    le16(out, 0);
    le16(out, 0);
    le16(out, count);
    le16(out, count);
    le32(out, quint32(directory.size()));
    le32(out, directoryOffset);
    le16(out, quint32(comment.size()));
    out.append(comment);
    return out;
}

QByteArray rawDeflate(const QByteArray& bytes, int level)
{
    return deflatePiece(bytes, Z_FINISH, level);
}

// A full flush ends a piece on a byte boundary and clears the history, so the packed block refers
// to nothing before it and can be repeated by plain copying. The block is compressed once however
// many repeats there are, and only the tail closes the stream. Unpacked, the result is the head,
// the block `repeats` times, then the tail.
QByteArray rawDeflateRepeated(const QByteArray& head, const QByteArray& block, qint64 repeats, const QByteArray& tail)
{
    const QByteArray blockPiece = deflatePiece(block, Z_FULL_FLUSH, 9);
    QByteArray out = deflatePiece(head, Z_FULL_FLUSH, 9);
    out.reserve(out.size() + blockPiece.size() * repeats + tail.size() + 64);
    for (qint64 i = 0; i < repeats; ++i)
        out.append(blockPiece);
    out.append(deflatePiece(tail, Z_FINISH, 9));
    return out;
}

} // namespace zuvenika::test

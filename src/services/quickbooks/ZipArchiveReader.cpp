/*
 * Entries are listed on construction and unpacked on demand, both straight from the caller's
 * bytes, which must stay in place as long as the reader is used. The central directory is tried
 * first; if it lists nothing, the local headers are walked from the start. Listing checks that an
 * entry's data lies inside the archive, and read() relies on that. While unpacking, admit() judges
 * each piece before it is handed on, and hold() keeps count of the memory in use. A broken limit
 * sets refusedArchive for good, after which read() gives nothing more.
 */
#include "services/quickbooks/ZipArchiveReader.h"

#include <QByteArray>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zuvenika {

namespace {

constexpr quint32 kLocalSignature = 0x04034B50;
constexpr quint32 kCentralSignature = 0x02014B50;
constexpr quint32 kEndSignature = 0x06054B50;
// These are the fixed sizes of the records, before any name, extra field or comment. The archive
// comment's length is a 16-bit field, hence its limit of 65535.
constexpr qint64 kEndRecordBytes = 22;
constexpr qint64 kCentralHeaderBytes = 46;
constexpr qint64 kLocalHeaderBytes = 30;
constexpr qint64 kLongestComment = 65535;

// Little-endian fields; the caller has checked that they lie inside the archive.
quint16 zipU16(QByteArrayView a, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(a.data() + at);
    return quint16(p[0] | (p[1] << 8));
}

quint32 zipU32(QByteArrayView a, qint64 at)
{
    // Going byte by byte works at any alignment and byte order. Each byte is widened to quint32
    // before the shift, as one of 0x80 or more shifted by 24 would not fit a signed int.
    const auto* p = reinterpret_cast<const unsigned char*>(a.data() + at);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

bool storedOrDeflated(int method)
{
    // Other methods must not be listed, because read() inflates whatever is not method 0.
    return method == 0 || method == 8;
}

} // namespace

ZipArchiveReader::ZipArchiveReader(QByteArrayView bytes, const ZipReadLimits& readLimits)
    : archive(bytes)
    , limits(readLimits)
{
    // A refusal during the directory pass must not lead to a second pass over the local headers.
    if (!listCentralDirectory() && !refusedArchive)
        scanLocalHeaders();
    if (refusedArchive)
        listed.clear();
}

bool ZipArchiveReader::countEntry()
{
    // Every header met is counted, listed or not, and both passes share the count. With maxEntries
    // of 3 the fourth header refuses the archive.
    if (++headersMet > limits.maxEntries)
        refusedArchive = true;
    return !refusedArchive;
}

void ZipArchiveReader::list(const QString& name, int method, qint64 dataOffset, quint32 packedSize, quint32 claimedSize)
{
    // A name met again replaces the earlier entry.
    listed.insert(name, ZipListedEntry{name, method, dataOffset, packedSize, claimedSize});
}

// True when the directory listed at least one entry.
bool ZipArchiveReader::listCentralDirectory()
{
    const qint64 length = archive.size();
    if (length < kEndRecordBytes)
        return false;
    qint64 end = -1;
    // The search runs backwards from the last place the end record fits, which is where it lies
    // when there is no comment, and goes no further than the longest comment allows.
    const qint64 lowest = std::max<qint64>(0, length - kEndRecordBytes - kLongestComment);
    for (qint64 at = length - kEndRecordBytes; at >= lowest; --at)
        if (zipU32(archive, at) == kEndSignature) {
            end = at;
            break;
        }
    if (end < 0)
        return false;
    const qint64 total = zipU16(archive, end + 10);
    qint64 at = zipU32(archive, end + 16);
    if (total == 0 || at + kCentralHeaderBytes > length)
        return false;
    for (qint64 i = 0; i < total && at + kCentralHeaderBytes <= length; ++i) {
        if (zipU32(archive, at) != kCentralSignature)
            break;
        const qint64 nameLength = zipU16(archive, at + 28);
        // Offsets are added as 64-bit values, so sums of 32-bit fields cannot wrap round. A `next`
        // beyond the archive just ends the loop, and the entries listed by then stay.
        const qint64 next = at + kCentralHeaderBytes + nameLength + zipU16(archive, at + 30) + zipU16(archive, at + 32);
        if (at + kCentralHeaderBytes + nameLength > length)
            break;
        if (!countEntry())
            return false;
        const int method = zipU16(archive, at + 10);
        // The sizes come from the directory, since a local header may hold 0 for them when a data
        // descriptor follows the data.
        const quint32 packed = zipU32(archive, at + 20);
        const quint32 claimed = zipU32(archive, at + 24);
        const qint64 local = zipU32(archive, at + 42);
        // The data begins after the local header's own name and extra field, which may differ
        // from the directory's.
        if (storedOrDeflated(method) && local + kLocalHeaderBytes <= length
            && zipU32(archive, local) == kLocalSignature) {
            const qint64 data = local + kLocalHeaderBytes + zipU16(archive, local + 26) + zipU16(archive, local + 28);
            if (data + packed <= length)
                list(QString::fromUtf8(archive.sliced(at + kCentralHeaderBytes, nameLength)), method, data, packed,
                     claimed);
        }
        at = next;
    }
    return !listed.isEmpty();
}

// An entry written with a data descriptor carries sizes of 0 here: it is listed empty and the scan
// ends at it, since no header follows its 0 bytes of data.
void ZipArchiveReader::scanLocalHeaders()
{
    const qint64 length = archive.size();
    qint64 at = 0;
    while (at + kLocalHeaderBytes <= length && zipU32(archive, at) == kLocalSignature) {
        if (!countEntry())
            return;
        const int method = zipU16(archive, at + 8);
        const quint32 packed = zipU32(archive, at + 18);
        const quint32 claimed = zipU32(archive, at + 22);
        const qint64 nameLength = zipU16(archive, at + 26);
        const qint64 data = at + kLocalHeaderBytes + nameLength + zipU16(archive, at + 28);
        if (data + packed > length)
            return;
        if (storedOrDeflated(method))
            list(QString::fromUtf8(archive.sliced(at + kLocalHeaderBytes, nameLength)), method, data, packed, claimed);
        // Data of an unsupported method is stepped over as well. Each step covers at least the 30
        // header bytes, so the walk ends.
        at = data + packed;
    }
}

bool ZipArchiveReader::admit(qint64 entryOut, qint64 bytes, qint64 packedRead)
{
    // Counts what is really unpacked, not the size the entry claims. The ratio matters only past
    // ratioAfterBytes: with 1000 there and a maxRatio of 100, 5000 bytes out of 40 packed are
    // refused (5000 > 4000), out of 60 admitted. Multiplying avoids a division by zero. totalOut
    // runs on across entries, and a refused piece is not added.
    const qint64 after = entryOut + bytes;
    if (after > limits.maxEntryBytes || totalOut + bytes > limits.maxTotalBytes
        || (after > limits.ratioAfterBytes && after > limits.maxRatio * packedRead)) {
        refusedArchive = true;
        return false;
    }
    totalOut += bytes;
    return true;
}

void ZipArchiveReader::hold(qint64 bytes)
{
    held += bytes;
    peakHeld = std::max(peakHeld, held);
}

// The inflater's state goes through the reader, so what it holds is counted with the rest. Each
// block carries its size in front of it.
void* ZipArchiveReader::allocate(void* reader, unsigned items, unsigned size)
{
    const qint64 bytes = qint64(items) * size;
    // The product is taken in 64 bits so that it cannot wrap. Two qint64 go in front although one
    // is used, which keeps the address given to zlib aligned to 16 bytes where malloc's is.
    auto* block = static_cast<qint64*>(std::malloc(size_t(bytes) + sizeof(qint64) * 2));
    if (!block)
        return Z_NULL;
    block[0] = bytes;
    static_cast<ZipArchiveReader*>(reader)->hold(bytes);
    return block + 2;
}

void ZipArchiveReader::release(void* reader, void* address)
{
    // Steps back over the two leading values to the address malloc gave and takes off exactly the
    // size counted in allocate().
    auto* block = static_cast<qint64*>(address) - 2;
    static_cast<ZipArchiveReader*>(reader)->hold(-block[0]);
    std::free(block);
}

// False means only that a limit was passed. A damaged entry returns true after the output it gave
// up to the damage, and an empty one returns true without a call of `take`.
bool ZipArchiveReader::read(const ZipListedEntry& entry, const std::function<void(QByteArrayView)>& take)
{
    if (refusedArchive)
        return false;
    const QByteArrayView data = archive.sliced(entry.dataOffset, entry.packedSize);
    if (entry.method == 0) {
        for (qint64 at = 0; at < data.size(); at += kPieceBytes) {
            const QByteArrayView piece = data.sliced(at, std::min<qint64>(kPieceBytes, data.size() - at));
            if (!admit(at, piece.size(), at + piece.size()))
                return false;
            take(piece);
        }
        return true;
    }
    if (data.isEmpty())
        return true;

    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // The allocators and `opaque` must be set before the initialisation, which already allocates
    // through them.
    stream.zalloc = &ZipArchiveReader::allocate;
    stream.zfree = &ZipArchiveReader::release;
    stream.opaque = this;
    // Negative window bits select raw deflate data, as zip entries have no zlib header or
    // checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return true;
    QByteArray buffer(kPieceBytes, Qt::Uninitialized);
    hold(buffer.size());
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    qint64 entryOut = 0;
    bool admitted = true;
    for (;;) {
        // The same buffer is refilled on every turn, so `take` must use or copy its view before it
        // returns.
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        const qint64 produced = buffer.size() - qint64(stream.avail_out);
        // Output is passed on before the result is looked at, because the call that reports the
        // end of the stream can also deliver the last bytes.
        if (produced > 0) {
            admitted = admit(entryOut, produced, qint64(stream.total_in));
            if (!admitted)
                break;
            entryOut += produced;
            take(QByteArrayView(buffer.constData(), produced));
        }
        // A data error, input that ends before the stream does, or a dictionary request ends it.
        if (result != Z_OK)
            break;
    }
    // A refusal breaks out of the loop instead of returning, so that the inflater's memory is
    // freed and the held count falls back here too.
    inflateEnd(&stream);
    hold(-buffer.size());
    return admitted;
}

} // namespace zuvenika

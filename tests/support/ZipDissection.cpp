/*
 * Walks an archive from its first byte to its last, copying the fields of each record as they
 * stand: local headers with their data, then central headers, then the end record. One position
 * carries through all three stages, each starting where the last stopped. Reads past the end give
 * zeros and a note instead of stopping, so a damaged archive still fills the lists. Data is
 * neither unpacked nor checked against its CRC here.
 */
#include "ZipDissection.h"

#include <zlib.h>

namespace zuvenika::test {

namespace {

// Reads little-endian fields from a position on; past the end it reads zeros and notes the fault.
class FieldCursor
{
public:
    // Holds a reference, not a copy, so the bytes must outlive the cursor.
    FieldCursor(const QByteArray& bytes, qint64 at)
        : bytes(bytes)
        , at(at)
    {
    }
    // Puts the lowest byte first: 50 4B 03 04 gives 0x04034B50. The width may be at most 4.
    quint32 take(int width)
    {
        quint32 v = 0;
        for (int i = 0; i < width; ++i, ++at)
            v |= quint32(at < bytes.size() ? quint8(bytes.at(at)) : (overrun = true, 0)) << (8 * i);
        return v;
    }
    quint16 u16() { return quint16(take(2)); }
    quint32 u32() { return take(4); }
    // The copy is cut short at the end of the bytes, but the position still moves by the full n,
    // so later reads also count as past the end.
    QByteArray raw(qint64 n)
    {
        if (at + n > bytes.size())
            overrun = true;
        const QByteArray out = bytes.mid(at, n);
        at += n;
        return out;
    }

    const QByteArray& bytes;
    qint64 at;
    bool overrun = false;
};

// Uses a cursor of its own, so looking at a signature moves nothing.
quint32 peek32(const QByteArray& bytes, qint64 at)
{
    FieldCursor c(bytes, at);
    return c.u32();
}

} // namespace

ZipDissection::ZipDissection(const QByteArray& archive)
{
    qint64 at = 0;
    // Ends at the first four bytes that are not a local signature. Each header has 30 fixed bytes,
    // so every pass moves on: a 5-byte name and 10 bytes of data put the next record 45 bytes
    // further.
    while (at + 4 <= archive.size() && peek32(archive, at) == 0x04034B50) {
        FieldCursor c(archive, at);
        Local l;
        l.offset = at;
        l.signature = c.u32();
        l.version = c.u16();
        l.flags = c.u16();
        l.method = c.u16();
        l.time = c.u16();
        l.date = c.u16();
        l.crc = c.u32();
        l.packedSize = c.u32();
        l.size = c.u32();
        l.nameLength = c.u16();
        l.extraLength = c.u16();
        l.name = c.raw(l.nameLength);
        c.raw(l.extraLength);
        // Relies on the size in the local header. An entry that leaves it zero and gives it after
        // the data gets empty data here, and the walk stops at that data.
        l.data = c.raw(l.packedSize);
        if (c.overrun)
            fault = QStringLiteral("local header at %1 runs past the end").arg(at);
        locals.append(l);
        at = c.at;
    }
    directoryStart = at;
    // The same walk over central headers, with 46 fixed bytes each before the name, extra field
    // and comment.
    while (at + 4 <= archive.size() && peek32(archive, at) == 0x02014B50) {
        FieldCursor c(archive, at);
        Central h;
        h.signature = c.u32();
        h.madeBy = c.u16();
        h.version = c.u16();
        h.flags = c.u16();
        h.method = c.u16();
        h.time = c.u16();
        h.date = c.u16();
        h.crc = c.u32();
        h.packedSize = c.u32();
        h.size = c.u32();
        h.nameLength = c.u16();
        h.extraLength = c.u16();
        h.commentLength = c.u16();
        h.diskStart = c.u16();
        h.internalAttributes = c.u16();
        h.externalAttributes = c.u32();
        h.localOffset = c.u32();
        h.name = c.raw(h.nameLength);
        c.raw(qint64(h.extraLength) + h.commentLength);
        if (c.overrun)
            fault = QStringLiteral("central header at %1 runs past the end").arg(at);
        centrals.append(h);
        at = c.at;
    }
    endStart = at;
    // Read even when the signature is wrong, so the fields can be looked at beside the fault. A
    // fault found here replaces one noted earlier.
    FieldCursor c(archive, at);
    end.signature = c.u32();
    end.disk = c.u16();
    end.directoryDisk = c.u16();
    end.entriesOnDisk = c.u16();
    end.totalEntries = c.u16();
    end.directorySize = c.u32();
    end.directoryOffset = c.u32();
    end.commentLength = c.u16();
    // The comment must reach exactly the last byte: 22 fixed bytes and a 3-byte comment need 25
    // bytes from here, and one more or fewer is a fault.
    if (end.signature != 0x06054B50)
        fault = QStringLiteral("no end record at %1").arg(at);
    else if (c.overrun || c.at + end.commentLength != archive.size())
        fault = QStringLiteral("the end record does not close the archive");
}

quint32 zlibCrc32(const QByteArray& bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

} // namespace zuvenika::test

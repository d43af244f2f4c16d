#include "services/quickbooks/ZipArchiveWriter.h"

#include <QtEndian>

#include <zlib.h>

#include <utility>

namespace zuvenika {

namespace {

constexpr quint16 kVersion = 20;
constexpr quint16 kDosDate = 0x5421; // 1 January 2022, for every entry
constexpr quint64 kLongestCount = 0xFFFF;

void putU16(QByteArray& out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void putU32(QByteArray& out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// The fields a local header and a central header share from "version needed" to the name length.
void putCommonFields(QByteArray& out, quint32 crc, quint32 size, quint16 nameLength)
{
    putU16(out, kVersion); // version needed to extract
    putU16(out, 0);        // general-purpose flags
    putU16(out, 0);        // method: stored
    putU16(out, 0);        // time 00:00:00
    putU16(out, kDosDate);
    putU32(out, crc);
    putU32(out, size); // compressed size
    putU32(out, size); // uncompressed size
    putU16(out, nameLength);
    putU16(out, 0); // extra field length
}

} // namespace

ZipArchiveWriter::ZipArchiveWriter(quint64 limit)
    : fieldLimit(limit)
{
}

bool ZipArchiveWriter::finish(QByteArray* archive) const
{
    // Every field checked before a byte is written: the offsets grow entry by entry.
    quint64 localBytes = 0;
    quint64 directoryBytes = 0;
    QList<QByteArray> names;
    names.reserve(entries.size());
    if (quint64(entries.size()) > kLongestCount)
        return false;
    for (const ZipEntry& e : entries) {
        names.append(e.name.toUtf8());
        const quint64 nameLength = quint64(names.last().size());
        if (nameLength > kLongestCount || quint64(e.content.size()) > fieldLimit || localBytes > fieldLimit)
            return false;
        localBytes += 30 + nameLength + quint64(e.content.size());
        directoryBytes += 46 + nameLength;
    }
    if (localBytes > fieldLimit || directoryBytes > fieldLimit)
        return false;

    QByteArray out;
    out.reserve(qsizetype(localBytes + directoryBytes + 22));
    QByteArray directory;
    directory.reserve(qsizetype(directoryBytes));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QByteArray& content = entries.at(i).content;
        const QByteArray& name = names.at(i);
        const quint32 offset = quint32(out.size());
        const quint32 crc =
            quint32(crc32_z(0, reinterpret_cast<const Bytef*>(content.constData()), z_size_t(content.size())));
        const auto size = quint32(content.size());
        const auto nameLength = quint16(name.size());

        putU32(out, 0x04034B50);
        putCommonFields(out, crc, size, nameLength);
        out.append(name);
        out.append(content);

        putU32(directory, 0x02014B50);
        putU16(directory, kVersion); // version made by
        putCommonFields(directory, crc, size, nameLength);
        putU16(directory, 0); // file comment length
        putU16(directory, 0); // disk number start
        putU16(directory, 0); // internal attributes
        putU32(directory, 0); // external attributes
        putU32(directory, offset);
        directory.append(name);
    }
    const auto directoryOffset = quint32(out.size());
    out.append(directory);
    putU32(out, 0x06054B50);
    putU16(out, 0); // this disk
    putU16(out, 0); // disk of the directory
    putU16(out, quint16(entries.size()));
    putU16(out, quint16(entries.size()));
    putU32(out, quint32(directory.size()));
    putU32(out, directoryOffset);
    putU16(out, 0); // comment length
    *archive = std::move(out);
    return true;
}

} // namespace zuvenika

#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>

namespace zuvenika::test {

// ZIP archives built byte by byte for the readers' tests, the fuzz seeds and the benchmarks: stored
// or deflated entries, entries written with data descriptors, size fields that lie, a comment
// after the end record, a damaged central directory. Written here from the format's field tables
// alone, without the program's own archive code.
class ZipFixture
{
public:
    struct Entry
    {
        QByteArray name;
        QByteArray content;                 // what the entry unpacks to
        int method = 8;                     // 0 stored, 8 deflated (any other number is written as it is)
        std::optional<QByteArray> packed;   // the packed data as given (a bomb), else made from content
        bool dataDescriptor = false;        // CRC and sizes 0 in the local header, a descriptor after the data
        std::optional<quint32> claimedSize; // written as the uncompressed size in place of the real one
    };

    Entry& add(const QByteArray& name, const QByteArray& content, int method = 8);
    // An entry whose packed data is given; it claims to unpack to claimedSize bytes.
    Entry& addPacked(const QByteArray& name, const QByteArray& packed, quint32 claimedSize);

    QByteArray comment;           // after the end record (its length field says how long)
    bool damageDirectory = false; // the first central header's signature broken
    bool directoryCountFromEntries = true;
    quint16 directoryCount = 0; // the end record's counts when directoryCountFromEntries is false

    QByteArray build() const;

private:
    QList<Entry> entries;
};

// Raw deflate (no zlib header or trailer) of the bytes.
QByteArray rawDeflate(const QByteArray& bytes, int level = 6);
// A raw deflate stream that unpacks to head, `repeats` copies of block, then tail, made without
// ever holding what it unpacks to: each piece is deflated on its own with a full flush, so the
// piece of the block can be repeated as it is.
QByteArray rawDeflateRepeated(const QByteArray& head, const QByteArray& block, qint64 repeats, const QByteArray& tail);

} // namespace zuvenika::test

#pragma once

#include "services/quickbooks/ZipListedEntry.h"
#include "services/quickbooks/ZipReadLimits.h"

#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <functional>

namespace zuvenika {

// A ZIP archive held in memory, read as far as it can be trusted: its entries are listed from the
// central directory (the end record searched for from the back, past a comment of up to 65,535
// bytes), or, when that lists none, from the local headers in a scan from the start. Only stored
// and deflated entries are listed; a later entry of a name replaces an earlier one. Listing unpacks
// nothing: an entry is unpacked only when it is read, piece by piece, and no size field of the
// archive is ever taken as an allocation.
//
// The limits hold for the whole archive: listing more entries than allowed, or reading entries
// that give more than allowed (one entry, all of them, or too much per packed byte), refuses it;
// a refused reader reads nothing more.
class ZipArchiveReader
{
public:
    // The archive must outlive the reader.
    explicit ZipArchiveReader(QByteArrayView archive, const ZipReadLimits& limits = {});

    // By name, in ordinal order.
    const QMap<QString, ZipListedEntry>& entries() const { return listed; }
    bool refused() const { return refusedArchive; }

    // Hands the entry's content to `take` piece by piece (at most kPieceBytes each) until its data
    // ends or turns out damaged (what came before stands: no size or checksum is checked). False
    // when the limits refused the archive on the way; no piece past the limit is handed on.
    bool read(const ZipListedEntry& entry, const std::function<void(QByteArrayView)>& take);

    // What every read so far has given, and the most memory the reader held at once for its reads
    // (its piece buffer and the inflater's own state).
    qint64 unpackedBytes() const { return totalOut; }
    qint64 peakHeldBytes() const { return peakHeld; }

    static constexpr qsizetype kPieceBytes = 16384;

private:
    bool listCentralDirectory();
    void scanLocalHeaders();
    // Counts one more header met; false (and the archive refused) past the limit.
    bool countEntry();
    void list(const QString& name, int method, qint64 dataOffset, quint32 packedSize, quint32 claimedSize);
    // Whether a piece of `bytes` may be handed on, `packedRead` packed bytes read so far.
    bool admit(qint64 entryOut, qint64 bytes, qint64 packedRead);
    void hold(qint64 bytes);

    static void* allocate(void* reader, unsigned items, unsigned size);
    static void release(void* reader, void* block);

    QByteArrayView archive;
    ZipReadLimits limits;
    QMap<QString, ZipListedEntry> listed;
    qint64 headersMet = 0;
    qint64 totalOut = 0;
    qint64 held = 0;
    qint64 peakHeld = 0;
    bool refusedArchive = false;
};

} // namespace zuvenika

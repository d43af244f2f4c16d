#pragma once

#include <QString>
#include <QtGlobal>

namespace zuvenika {

// One entry of an archive as its directory (or its local header) lists it: where its packed data
// lies and how it is packed. The size it claims to unpack to is kept for what it is, a claim: the
// reader never allocates by it.
struct ZipListedEntry
{
    QString name;
    int method = 0;          // 0 stored, 8 deflated
    qint64 dataOffset = 0;   // first byte of the packed data within the archive
    quint32 packedSize = 0;  // bytes of packed data
    quint32 claimedSize = 0; // the uncompressed size field, as written
};

} // namespace zuvenika

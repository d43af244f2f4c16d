#pragma once

#include "services/quickbooks/ZipEntry.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace zuvenika {

// Writes a ZIP archive in memory with every entry stored as it is: for each entry a local header
// (version 20, no flags, time 0 and the date 1 January 2022, the CRC-32 and both sizes, no extra
// field) followed by its name and content, then the central directory in the same order, then the
// end record. No data descriptor, comment or ZIP64 record is written, so every size and offset must
// fit its 32-bit field (a count its 16-bit one).
class ZipArchiveWriter
{
public:
    // fieldLimit: the largest size or offset a field may take (the format's 0xFFFFFFFF; a test may
    // narrow it to reach the limit without gigabytes of content).
    explicit ZipArchiveWriter(quint64 fieldLimit = 0xFFFFFFFFu);

    void add(const ZipEntry& entry) { entries.append(entry); }
    // The archive of the entries added, in their order; false (and nothing in `archive`) when a
    // size, an offset or the count would not fit its field.
    bool finish(QByteArray* archive) const;

private:
    quint64 fieldLimit;
    QList<ZipEntry> entries;
};

} // namespace zuvenika

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace zuvenika::test {

// A stored ZIP archive taken apart field by field, by hand, for checking what a writer wrote:
// the local headers with their data (read by their own sizes, from offset 0), then the central
// directory, then the end record, each field as it stands in the file. Written from the format's
// field tables, independent of the program's archive code.
class ZipDissection
{
public:
    struct Local
    {
        qint64 offset = 0;
        quint32 signature = 0;
        quint16 version = 0, flags = 0, method = 0, time = 0, date = 0;
        quint32 crc = 0, packedSize = 0, size = 0;
        quint16 nameLength = 0, extraLength = 0;
        QByteArray name;
        QByteArray data;
    };
    struct Central
    {
        quint32 signature = 0;
        quint16 madeBy = 0, version = 0, flags = 0, method = 0, time = 0, date = 0;
        quint32 crc = 0, packedSize = 0, size = 0;
        quint16 nameLength = 0, extraLength = 0, commentLength = 0, diskStart = 0, internalAttributes = 0;
        quint32 externalAttributes = 0, localOffset = 0;
        QByteArray name;
    };
    struct End
    {
        quint32 signature = 0;
        quint16 disk = 0, directoryDisk = 0, entriesOnDisk = 0, totalEntries = 0;
        quint32 directorySize = 0, directoryOffset = 0;
        quint16 commentLength = 0;
    };

    explicit ZipDissection(const QByteArray& archive);

    QList<Local> locals;
    QList<Central> centrals;
    End end;
    qint64 directoryStart = 0; // where the local headers stopped
    qint64 endStart = 0;       // where the central headers stopped
    QString fault;             // empty when every record lay inside the archive and the end record closed it
};

// zlib's CRC-32 of the bytes, started from 0.
quint32 zlibCrc32(const QByteArray& bytes);

} // namespace zuvenika::test

#pragma once

#include "store/engine/SealedStream.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace zuvenika {

// The working copy of a backup's members while a backup is built or read: each member's JSON
// text is written once, in any order, and read back by its key, whole or in pieces. It lives in
// a temporary file that holds the texts sealed (AES-256-GCM) under a key that exists only in
// this object, in segments of at most 1 MiB with a tag each, so nothing of the business lands on
// the disk readable and a byte changed there is found. Memory: one segment. The file goes with
// the object.
class BackupSpool
{
public:
    static constexpr qsizetype kSegment = qsizetype(1) << 20;

    BackupSpool();
    ~BackupSpool();
    BackupSpool(const BackupSpool&) = delete;
    BackupSpool& operator=(const BackupSpool&) = delete;

    // False when no working file could be made or written (in folder()).
    bool good() const { return ok; }
    QString folder() const;

    struct Member
    {
        QString key;
        qint64 length = 0;
        qsizetype firstSegment = 0;
        qsizetype segments = 0;
    };

    // Members are written one after the other; a key written again replaces its text.
    void beginMember(const QString& key);
    bool append(QByteArrayView text);
    bool endMember();

    // The members written, one a key, in the order their keys came first.
    const std::vector<Member>& members() const { return written; }
    const Member* find(const QString& key) const;

    // Reads one member's text in pieces of at most a segment.
    class Reader
    {
    public:
        Reader(const BackupSpool& spool, const Member& member);
        // The next piece; false at the end, or when the copy could not be read (failed()).
        bool next(QByteArray* piece);
        bool failed() const { return broken; }

    private:
        const BackupSpool& spool;
        qsizetype segment;
        qsizetype endSegment;
        bool broken = false;
    };
    // A member's whole text; false when it could not be read.
    bool readWhole(const Member& member, QByteArray* out) const;

private:
    struct Segment
    {
        qint64 offset = 0;
        qsizetype length = 0;
    };

    bool flushSegment();
    bool readSegment(qsizetype index, QByteArray* out) const;
    QByteArray nonceOf(qsizetype index) const;

    mutable QTemporaryFile file;
    SealedStream::Key key;
    bool ok = false;
    std::vector<Segment> segments;
    std::vector<Member> written;
    QHash<QString, qsizetype> byKey;
    QByteArray pending; // the segment being filled
    Member current;     // the member being written
    bool inMember = false;
    qint64 fileEnd = 0;
};

} // namespace zuvenika

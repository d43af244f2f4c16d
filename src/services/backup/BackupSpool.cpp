/*
 * Keeps member texts as sealed segments in a temporary file and hands them back by key. Text
 * enters through beginMember, append and endMember, which fill one pending buffer, seal it
 * whenever it is full and note where it lies. It returns through Reader or readWhole, which open a
 * member's run of segments by index. That index is the thread through it all: it selects the entry
 * in segments and also forms the nonce. Once ok has turned false it stays so, and nothing more is
 * sealed or registered.
 */
#include "services/backup/BackupSpool.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace zuvenika {

BackupSpool::BackupSpool()
    : file(QDir(QDir::tempPath()).filePath(QStringLiteral("zuvenika-backup-XXXXXX.work")))
{
    // Too few random bytes leave ok false with no file opened, so no text is ever sealed under a
    // partly filled key.
    const QByteArray random = SealedStream::randomBytes(SealedStream::kKeyBytes);
    // A temporary folder that is not there is no reason to write into the working folder.
    if (random.size() != SealedStream::kKeyBytes || QDir::tempPath().isEmpty())
        return;
    std::memcpy(key.bytes, random.constData(), size_t(random.size()));
    ok = file.open();
}

BackupSpool::~BackupSpool() = default;

QString BackupSpool::folder() const
{
    return QDir::toNativeSeparators(QDir::tempPath());
}

QByteArray BackupSpool::nonceOf(qsizetype index) const
{
    QByteArray nonce(SealedStream::kNonceBytes, '\0');
    // The index fills bytes 4 to 11, most significant first: for index 258 the last two are 1 and
    // 2. GCM must not use a nonce twice under one key; segments only grows, and a failed flush
    // stops all further sealing, so no index comes up again.
    qToBigEndian(quint64(index), nonce.data() + 4);
    return nonce;
}

void BackupSpool::beginMember(const QString& key)
{
    if (inMember)
        endMember();
    current = Member();
    current.key = key;
    current.firstSegment = qsizetype(segments.size());
    inMember = true;
    pending.clear();
    pending.reserve(kSegment);
}

bool BackupSpool::append(QByteArrayView text)
{
    // Text outside a member spoils the whole spool, not just this call.
    if (!ok || !inMember)
        return ok = false;
    current.length += text.size();
    // 2,500,000 bytes given to an empty buffer leave as two full segments of 1,048,576, and
    // 402,848 stay pending until the next append or endMember.
    while (ok && !text.isEmpty()) {
        const qsizetype step = std::min(text.size(), kSegment - pending.size());
        pending.append(text.first(step));
        text = text.sliced(step);
        if (pending.size() == kSegment)
            flushSegment();
    }
    return ok;
}

bool BackupSpool::flushSegment()
{
    // An empty member therefore gets no segment, and a text of exactly kSegment bytes gets one,
    // with no empty one behind it.
    if (pending.isEmpty() || !ok)
        return ok;
    const qsizetype index = qsizetype(segments.size());
    SealedStream seal(SealedStream::Direction::Seal, key.bytes, nonceOf(index), QByteArrayView());
    QByteArray sealed(pending.size(), Qt::Uninitialized);
    ok = seal.update(pending.constData(), pending.size(), sealed.data());
    const QByteArray tag = seal.finishSeal();
    ok = ok && !tag.isEmpty() && file.write(sealed) == sealed.size() && file.write(tag) == tag.size();
    if (ok) {
        segments.push_back({fileEnd, pending.size()});
        fileEnd += pending.size() + tag.size();
    }
    pending.clear();
    return ok;
}

bool BackupSpool::endMember()
{
    if (!inMember)
        return ok;
    flushSegment();
    inMember = false;
    current.segments = qsizetype(segments.size()) - current.firstSegment;
    if (ok) {
        // A key written again replaces what it held: the earlier text stays in the file, unread.
        const auto held = byKey.constFind(current.key);
        if (held != byKey.constEnd()) {
            written[size_t(*held)] = current;
        } else {
            byKey.insert(current.key, qsizetype(written.size()));
            written.push_back(current);
        }
    }
    // The buffer of a member is given back: the next may be a short one.
    pending = QByteArray();
    return ok && file.flush();
}

// The pointer leads into written, so an endMember that adds a new key may leave it dangling.
const BackupSpool::Member* BackupSpool::find(const QString& key) const
{
    const auto it = byKey.constFind(key);
    return it == byKey.constEnd() ? nullptr : &written[size_t(*it)];
}

bool BackupSpool::readSegment(qsizetype index, QByteArray* out) const
{
    const Segment& s = segments[size_t(index)];
    if (!file.seek(s.offset))
        return false;
    QByteArray sealed = file.read(s.length + SealedStream::kTagBytes);
    if (sealed.size() != s.length + SealedStream::kTagBytes)
        return false;
    SealedStream open(SealedStream::Direction::Open, key.bytes, nonceOf(index), QByteArrayView());
    out->resize(s.length);
    // The opened bytes stand in out before the tag is checked, so they count only when this
    // returns true.
    return open.update(sealed.constData(), s.length, out->data())
        && open.finishOpen(QByteArrayView(sealed).sliced(s.length));
}

// The member's range is copied, but the spool is held by reference and must outlive the reader.
BackupSpool::Reader::Reader(const BackupSpool& spool, const Member& member)
    : spool(spool)
    , segment(member.firstSegment)
    , endSegment(member.firstSegment + member.segments)
{
}

bool BackupSpool::Reader::next(QByteArray* piece)
{
    if (broken || segment >= endSegment)
        return false;
    if (!spool.readSegment(segment++, piece)) {
        broken = true;
        return false;
    }
    return true;
}

bool BackupSpool::readWhole(const Member& member, QByteArray* out) const
{
    out->clear();
    out->reserve(member.length);
    Reader reader(*this, member);
    QByteArray piece;
    while (reader.next(&piece))
        out->append(piece);
    return !reader.failed() && out->size() == member.length;
}

} // namespace zuvenika

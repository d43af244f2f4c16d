/*
 * Opens a sealed backup and decrypts its payload as it is read. open() checks the head, obtains
 * the key's stream for the mode byte and works out the payload length; read() then decrypts up to
 * that length, and finish() consumes the rest and checks the tag. The device is kept by pointer
 * and read in sequence, so it must stay alive and unmoved by others until finish() returns. read()
 * has the signature PayloadInflater takes as its input.
 */
#include "services/backup/SealedBackupReader.h"

#include "services/backup/BackupService.h"
#include "store/engine/CryptoVault.h"

#include <QIODevice>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr int kSaltLength = 16;

// Exactly n bytes from the device, or fewer when it ends or fails.
QByteArray readExactly(QIODevice& device, qint64 n)
{
    // A device may return less than asked for, so reading goes on until n bytes are there or a
    // read gives nothing.
    QByteArray out;
    while (out.size() < n) {
        const QByteArray piece = device.read(n - out.size());
        if (piece.isEmpty())
            break;
        out += piece;
    }
    return out;
}

} // namespace

SealedBackupReader::Refusal SealedBackupReader::open(QIODevice& from, qint64 size, const CryptoVault& vault,
                                                     const QString& passphrase)
{
    device = &from;
    const QByteArray magic(BackupService::kMagic, 7);
    const QByteArray head = readExactly(from, 8);
    // The head alone, or less of it, is the start of a backup that was cut short.
    if (!head.isEmpty() && size <= 8 && magic.startsWith(head.left(7))
        && (head.size() < 8 || head.at(7) == 'P' || head.at(7) == 'V'))
        return Refusal::CutShort;
    if (size < 9 || head.size() < 8 || !head.startsWith(magic))
        return Refusal::Format;
    const char mode = head.at(7);
    if (mode != 'P' && mode != 'V')
        return Refusal::Format;
    qint64 rest = size - 8;
    SealedStream::Key key;
    if (mode == 'P') {
        if (passphrase.isEmpty())
            return Refusal::PassphraseRequired;
        // A file of exactly this minimum passes with a payload length of 0; finish() refuses it
        // later.
        if (rest < kSaltLength + SealedStream::kNonceBytes + SealedStream::kTagBytes)
            return Refusal::CutShort;
        const QByteArray salt = readExactly(from, kSaltLength);
        const QByteArray nonce = readExactly(from, SealedStream::kNonceBytes);
        if (nonce.size() != SealedStream::kNonceBytes || !CryptoVault::derivePassphraseKey(passphrase, salt, key.bytes))
            return Refusal::Decryption;
        stream = std::make_unique<SealedStream>(SealedStream::Direction::Open, key.bytes, nonce, magic);
        rest -= kSaltLength + SealedStream::kNonceBytes;
    } else {
        if (rest < SealedStream::kNonceBytes + SealedStream::kTagBytes)
            return Refusal::CutShort;
        const QByteArray nonce = readExactly(from, SealedStream::kNonceBytes);
        if (nonce.size() != SealedStream::kNonceBytes)
            return Refusal::Decryption;
        stream = vault.vaultStream(SealedStream::Direction::Open, nonce, magic);
        rest -= SealedStream::kNonceBytes;
    }
    // The vault may give no stream, so the pointer is tested before good().
    if (!stream || !stream->good())
        return Refusal::Decryption;
    // What remains after the head is payload and tag. In passphrase mode the payload is size - 8 -
    // 16 - kNonceBytes - kTagBytes.
    payloadLength = rest - SealedStream::kTagBytes;
    left = payloadLength;
    return Refusal::None;
}

qsizetype SealedBackupReader::read(char* buffer, qsizetype max)
{
    if (failed || !stream)
        return -1;
    // Limited to left so that the tag behind the payload is never decrypted as part of it.
    const qint64 want = std::min<qint64>(max, left);
    if (want == 0)
        return 0;
    const qint64 got = device->read(buffer, want);
    // Bytes are still due here, so a read of 0 is a failure too, not the end. Decryption is done
    // in place in the caller's buffer.
    if (got <= 0 || !stream->update(buffer, got, buffer)) {
        failed = true;
        return -1;
    }
    left -= got;
    return qsizetype(got);
}

bool SealedBackupReader::finish()
{
    if (!stream)
        return false;
    QByteArray piece(256 * 1024, Qt::Uninitialized);
    // The tag covers the whole payload, so what the caller left unread must still pass through the
    // stream.
    while (!failed && left > 0)
        read(piece.data(), piece.size());
    carried = readExactly(*device, SealedStream::kTagBytes);
    const bool authentic = !failed && carried.size() == SealedStream::kTagBytes && stream->finishOpen(carried);
    // With the stream gone, a later read() gives -1 and a second finish() gives false.
    stream.reset();
    return authentic && payloadLength > 0;
}

} // namespace zuvenika

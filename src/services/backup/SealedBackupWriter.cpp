/*
 * Writes a sealed backup to a sink while encrypting the payload piece by piece. The calls go in
 * order: prepare() makes the key's stream and the head, start() sends the head, add() seals each
 * piece, and finish() sends the tag. A failed step clears ok, after which the later ones refuse to
 * go on.
 */
#include "services/backup/SealedBackupWriter.h"

#include "services/backup/BackupService.h"
#include "store/engine/CryptoVault.h"

#include <QElapsedTimer>

namespace zuvenika {

namespace {

constexpr int kSaltBytes = 16;

} // namespace

bool SealedBackupWriter::prepare(const CryptoVault& vault, const QString& passphrase)
{
    QElapsedTimer clock;
    clock.start();
    const QByteArray magic(BackupService::kMagic, 7);
    // Made anew for each backup, because AES-GCM must not see the same nonce twice under one key.
    const QByteArray nonce = SealedStream::randomBytes(SealedStream::kNonceBytes);
    ok = nonce.size() == SealedStream::kNonceBytes;
    if (ok && !passphrase.isEmpty()) {
        const QByteArray salt = SealedStream::randomBytes(kSaltBytes);
        SealedStream::Key key;
        ok = salt.size() == kSaltBytes && CryptoVault::derivePassphraseKey(passphrase, salt, key.bytes);
        if (ok) {
            stream = std::make_unique<SealedStream>(SealedStream::Direction::Seal, key.bytes, nonce, magic);
            // SealedBackupReader::open() reads the fields in this order: 7 bytes of magic, 1 of
            // mode, 16 of salt, then the nonce.
            head = magic + 'P' + salt + nonce;
        }
    } else if (ok) {
        stream = vault.vaultStream(SealedStream::Direction::Seal, nonce, magic);
        head = magic + 'V' + nonce;
    }
    ok = ok && stream && stream->good();
    spentNs += clock.nsecsElapsed();
    return ok;
}

bool SealedBackupWriter::start(Sink to)
{
    sink = std::move(to);
    return ok = ok && sink(head);
}

bool SealedBackupWriter::add(QByteArrayView payload)
{
    if (!ok)
        return false;
    QElapsedTimer clock;
    clock.start();
    // The payload is only a view, so the sealed bytes go into a buffer of our own, which grows to
    // the largest piece and is reused.
    if (scratch.size() < payload.size())
        scratch.resize(payload.size());
    ok = stream->update(payload.data(), payload.size(), scratch.data());
    // Stopped before the sink runs, so the time it takes to write is not counted.
    spentNs += clock.nsecsElapsed();
    return ok = ok && sink(QByteArrayView(scratch.constData(), payload.size()));
}

bool SealedBackupWriter::finish()
{
    if (!ok)
        return false;
    const QByteArray tag = stream->finishSeal();
    // Nothing may be added after this point, and finish() is called once, as the stream is gone.
    stream.reset();
    return ok = !tag.isEmpty() && sink(tag);
}

} // namespace zuvenika

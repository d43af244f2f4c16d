#pragma once

#include "store/engine/SealedStream.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace zuvenika {

class CryptoVault;

// The envelope of a backup written piece by piece: "ZSBKP01", the mode byte, the salt in
// passphrase mode, the nonce, then the payload sealed as it is handed in, and the tag: the same
// layout as sealing the whole payload at once (AES-256-GCM, the magic as associated data).
class SealedBackupWriter
{
public:
    using Sink = std::function<bool(QByteArrayView)>;

    // An empty passphrase seals under the vault's master key ('V'), any other under a key derived
    // from it as given ('P'). False when there is no key: the vault holds none, or no salt,
    // nonce or key could be made.
    bool prepare(const CryptoVault& vault, const QString& passphrase);
    // The head of the envelope into sink, which then receives everything else.
    bool start(Sink sink);
    bool add(QByteArrayView payload);
    // The tag.
    bool finish();

    bool good() const { return ok; }
    // Milliseconds spent deriving the key and sealing.
    double milliseconds() const { return spentNs / 1e6; }

private:
    Sink sink;
    std::unique_ptr<SealedStream> stream;
    QByteArray head;
    QByteArray scratch;
    qint64 spentNs = 0;
    bool ok = false;
};

} // namespace zuvenika

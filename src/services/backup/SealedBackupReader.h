#pragma once

#include "store/engine/SealedStream.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

namespace zuvenika {

class CryptoVault;

// The envelope of a backup read piece by piece from a device: the head checked, then the payload
// opened as it is read, and at the end the tag, which alone tells whether what was read is what
// was sealed. Only the envelope's pieces are held, never the payload.
class SealedBackupReader
{
public:
    enum class Refusal { None, Format, PassphraseRequired, Decryption, CutShort };

    // Reads the head of size bytes on device (positioned at its start). Format for a head that is
    // not a backup's, PassphraseRequired for a passphrase backup without one, Decryption when no
    // key opens it (no vault key), CutShort when the file ends inside its head or before the
    // smallest sealed part; None when the payload can be read.
    Refusal open(QIODevice& device, qint64 size, const CryptoVault& vault, const QString& passphrase);
    // Up to max bytes of the payload, opened but not yet proven: how many, 0 at its end, -1 when
    // the device fails.
    qsizetype read(char* buffer, qsizetype max);
    // Reads what is left of the payload and the tag: true when the payload is whole, not empty and
    // exactly what was sealed.
    bool finish();
    // The tag the file carries (known after finish()).
    QByteArray tag() const { return carried; }

private:
    QIODevice* device = nullptr;
    std::unique_ptr<SealedStream> stream;
    qint64 left = 0;
    qint64 payloadLength = 0;
    bool failed = false;
    QByteArray carried;
};

} // namespace zuvenika

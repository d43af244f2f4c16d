#pragma once

#include <QByteArray>
#include <QByteArrayView>

struct evp_cipher_ctx_st;

namespace zuvenika {

// AES-256-GCM over data handed in piece by piece, so that a sealed file of any size is made or
// opened through a fixed buffer: the same bytes as one call over the whole data (ciphertext as
// long as the plaintext, a 16-byte tag at the end).
class SealedStream
{
public:
    static constexpr int kKeyBytes = 32;
    static constexpr int kNonceBytes = 12;
    static constexpr int kTagBytes = 16;

    enum class Direction { Seal, Open };

    // A key that is wiped when it goes.
    struct Key
    {
        unsigned char bytes[kKeyBytes] = {};
        Key() = default;
        Key(const Key&) = delete;
        Key& operator=(const Key&) = delete;
        ~Key();
    };

    // key: kKeyBytes; nonce: kNonceBytes; aad: the associated data, given before any byte.
    SealedStream(Direction direction, const unsigned char* key, QByteArrayView nonce, QByteArrayView aad);
    ~SealedStream();
    SealedStream(const SealedStream&) = delete;
    SealedStream& operator=(const SealedStream&) = delete;

    bool good() const { return ok; }
    // Seals or opens n bytes of in into out (n bytes; out may be in).
    bool update(const char* in, qsizetype n, char* out);
    // Seal: the tag, empty on failure. Ends the stream.
    QByteArray finishSeal();
    // Open: true when the bytes given match the tag. Ends the stream.
    bool finishOpen(QByteArrayView tag);

    // Random bytes from the cryptographic generator; empty when it fails.
    static QByteArray randomBytes(int n);

private:
    evp_cipher_ctx_st* context = nullptr;
    Direction direction;
    bool ok = false;
};

} // namespace zuvenika

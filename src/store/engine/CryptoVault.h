#pragma once

#include "store/engine/SealedStream.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>

struct evp_cipher_ctx_st;

namespace zuvenika {

// Field encryption under a random master key kept in "vault.key", wrapped by a key derived from a
// machine-bound secret; plus passphrase encryption, PIN hashing and SHA-256 that need no master key.
class CryptoVault
{
public:
    static constexpr int kKeyBytes = 32;
    static constexpr int kPbkdf2Iterations = 210000;

    // The PBKDF2 count for the key that wraps "vault.key", PIN hashes, staff credentials and
    // passphrase backups (kPbkdf2Iterations unless changed). Only test programs lower it, for the
    // throwaway keys and PINs they make by the thousand; the program never does. What is wrapped
    // or hashed under one count opens only under the same count (staff credentials carry theirs).
    static void setStretchingForTests(int iterations);
    static int stretching();

    CryptoVault();
    ~CryptoVault();
    CryptoVault(const CryptoVault&) = delete;
    CryptoVault& operator=(const CryptoVault&) = delete;

    bool initialize(const QString& dataDir, QString* error);
    bool isInitialised() const { return initialised; }
    // Unwraps an existing key file ahead of initialize(), which then takes the key without deriving
    // again as long as the file still holds the same bytes. Only reads: a missing or bad file does
    // nothing here and is left to initialize() to make or report.
    void unwrapAhead(const QString& dataDir);

    // "ENC1:" + Base64(nonce | ciphertext | tag). Returns plain unchanged when not initialised or
    // plain is empty; an empty text when encryption fails.
    QString encryptString(const QString& plain, const QByteArray& context) const;
    // encryptString's stored form for text already in UTF-8, as ASCII bytes: large values are
    // sealed without passing through UTF-16 twice.
    QByteArray encryptUtf8(const QByteArray& utf8, const QByteArray& context) const;
    QString decryptString(const QString& stored, const QByteArray& context, bool* ok = nullptr) const;
    // decryptString of the stored text given as its UTF-8 bytes, answering the plain text's UTF-8
    // bytes (the stored bytes themselves when they are not sealed), for readers that copy a row's
    // fields out as bytes or parse the text: no passes through UTF-16. The caller wipes the
    // answer when done with it.
    QByteArray decryptUtf8(QByteArrayView stored, const QByteArray& context, bool* ok = nullptr) const;

    // Deterministic keyed hash (HMAC-SHA256 under a key derived from the master key) as hex, for
    // lookup columns beside encrypted ones; equal inputs give equal hashes only under the same
    // master key. Empty text when not initialised.
    QString keyedLookupHash(const QByteArray& data, const QByteArray& context) const;

    QByteArray encryptBytes(const QByteArray& plain, const QByteArray& context) const;
    QByteArray decryptBytes(const QByteArray& blob, const QByteArray& context, bool* ok) const;

    // A stream that seals or opens what encryptBytes and decryptBytes do, under the master key,
    // for data too large to hold whole; null when not initialised.
    std::unique_ptr<SealedStream> vaultStream(SealedStream::Direction direction, QByteArrayView nonce,
                                              QByteArrayView context) const;

    // The key encryptWithPassphrase seals under: PBKDF2-HMAC-SHA256 of the passphrase's UTF-8 bytes
    // with the salt and stretching() rounds.
    static bool derivePassphraseKey(const QString& passphrase, const QByteArray& salt, unsigned char* key);
    static QByteArray encryptWithPassphrase(const QByteArray& plain, const QString& passphrase,
                                            const QByteArray& context);
    static QByteArray decryptWithPassphrase(const QByteArray& data, const QString& passphrase,
                                            const QByteArray& context, bool* ok);

    static QString hashPin(const QString& pin);
    static bool verifyPin(const QString& pin, const QString& stored);
    // True when stored has the form hashPin writes (whatever PIN it was made from).
    static bool isPinHash(const QString& stored);
    // Equality of two secrets in time that does not depend on where they differ (nor on their length).
    static bool secretsEqual(const QString& a, const QString& b);

    static QString sha256Hex(const QByteArray& data);
    // Streams a file through SHA-256; empty text when the file cannot be read.
    static QString sha256HexOfFile(const QString& path);

    static QByteArray machineBoundSecret();
    static bool deriveKeyPbkdf2(const QByteArray& password, const QByteArray& salt, int iterations,
                                unsigned char* out);
    static QByteArray aeadEncrypt(const unsigned char* key, const QByteArray& plain, const QByteArray& aad);
    static QByteArray aeadDecrypt(const unsigned char* key, const QByteArray& blob, const QByteArray& aad,
                                  bool* ok);

private:
    bool unwrapKeyFile(const QByteArray& data, QString* error);
    void forgetKey();
    // aeadDecrypt under the master key, through the kept context when no other thread holds it.
    QByteArray openSealed(const QByteArray& blob, const QByteArray& aad, bool* ok) const;

    unsigned char masterKey[kKeyBytes];
    bool initialised = false;
    // A decryption context with the master key already expanded, made on first use, so that each
    // field read only sets its nonce (the key set-up was most of a short field's cost). Freed,
    // and so wiped, whenever the key is forgotten or replaced.
    mutable std::mutex openerLock;
    mutable evp_cipher_ctx_st* opener = nullptr;
    QByteArray unwrappedFrom; // key file bytes and machine-secret digest the key in memory came from
};

} // namespace zuvenika

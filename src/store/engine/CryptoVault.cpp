#include "store/engine/CryptoVault.h"

#include <atomic>

#include "BuildConfig.h"
#include "store/engine/FilePermissions.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace zuvenika {

namespace {

constexpr char kKeyMagic[] = "ZSVK01";
constexpr int kMagicLen = 6;
constexpr int kSaltLen = 16;
constexpr int kNonceLen = 12;
constexpr int kTagLen = 16;
constexpr int kKeyFileLen = kMagicLen + kSaltLen + kNonceLen + CryptoVault::kKeyBytes + kTagLen; // 82
const QString kFieldPrefix = QStringLiteral("ENC1:");
const QString kPinPrefix = QStringLiteral("PBKDF2:");

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// What a key in memory was unwrapped from: the key file's bytes and a digest of the machine secret.
QByteArray keySource(const QByteArray& keyFile, const QByteArray& secret)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secret.constData()), size_t(secret.size()), digest);
    return keyFile + QByteArray(reinterpret_cast<const char*>(digest), SHA256_DIGEST_LENGTH);
}

// Wipes a stack key on every path out of its scope.
struct KeyBuffer
{
    unsigned char bytes[CryptoVault::kKeyBytes] = {};
    ~KeyBuffer() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

} // namespace

CryptoVault::CryptoVault()
{
    std::memset(masterKey, 0, sizeof masterKey);
}

CryptoVault::~CryptoVault()
{
    EVP_CIPHER_CTX_free(opener);
    OPENSSL_cleanse(masterKey, sizeof masterKey);
}

QByteArray CryptoVault::machineBoundSecret()
{
    QByteArray secret(build::keyContext);
    // Test seam: lets tests and child processes use a fixed secret independent of the machine.
    const QByteArray overrideSecret = qgetenv("ZUVENIKA_MACHINE_SECRET");
    if (!overrideSecret.isEmpty())
        return secret + overrideSecret;
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty())
        return secret + machineId;
    return secret + QSysInfo::machineHostName().toUtf8() + "::" + QSysInfo::productType().toUtf8();
}

namespace {
std::atomic<int> stretchingCount{CryptoVault::kPbkdf2Iterations};
}

void CryptoVault::setStretchingForTests(int iterations)
{
    stretchingCount.store(qMax(1, iterations));
}

int CryptoVault::stretching()
{
    return stretchingCount.load();
}

bool CryptoVault::deriveKeyPbkdf2(const QByteArray& password, const QByteArray& salt, int iterations,
                                  unsigned char* out)
{
    return PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                             reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                             iterations, EVP_sha256(), kKeyBytes, out) == 1;
}

namespace {

// Seals plain under the key with AES-256-GCM and a fresh nonce, handing the nonce, the cipher text
// (a slice at a time) and the tag to put in that order; false, with nothing complete, on a failure.
template <typename Put>
bool seal(const unsigned char* key, const QByteArray& plain, const QByteArray& aad, Put put)
{
    unsigned char nonce[kNonceLen];
    if (RAND_bytes(nonce, kNonceLen) != 1)
        return false;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return false;
    put(nonce, kNonceLen);
    bool good = EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceLen, nullptr) == 1
        && EVP_EncryptInit_ex(ctx, nullptr, nullptr, key, nonce) == 1;
    int len = 0;
    if (good && !aad.isEmpty())
        good = EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(aad.constData()),
                                 int(aad.size())) == 1;
    // Slices of a multiple of 3 bytes, so that base64 of each one stands on its own.
    constexpr qsizetype kSlice = 3 * 21845;
    unsigned char sealed[kSlice + EVP_MAX_BLOCK_LENGTH];
    const auto* in = reinterpret_cast<const unsigned char*>(plain.constData());
    for (qsizetype at = 0; good && at < plain.size(); at += kSlice) {
        const int n = int(std::min(kSlice, plain.size() - at));
        good = EVP_EncryptUpdate(ctx, sealed, &len, in + at, n) == 1;
        if (good)
            put(sealed, len);
    }
    if (good)
        good = EVP_EncryptFinal_ex(ctx, sealed, &len) == 1;
    if (good && len > 0)
        put(sealed, len);
    unsigned char tag[kTagLen];
    if (good)
        good = EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagLen, tag) == 1;
    if (good)
        put(tag, kTagLen);
    EVP_CIPHER_CTX_free(ctx);
    return good;
}

// Base64 (the standard alphabet, padded, no line breaks) written as the bytes come, into a buffer
// sized for the whole text; whole groups of three are encoded at once, the rest kept for the next.
class Base64Writer
{
public:
    explicit Base64Writer(char* out)
        : out(reinterpret_cast<unsigned char*>(out))
    {
    }
    void put(const unsigned char* bytes, int n)
    {
        while (held > 0 && held < 3 && n > 0)
            rest[held++] = *bytes++, --n;
        if (held == 3)
            out += EVP_EncodeBlock(out, rest, 3), held = 0;
        const int whole = n - n % 3;
        if (whole > 0)
            out += EVP_EncodeBlock(out, bytes, whole);
        for (int i = whole; i < n; ++i)
            rest[held++] = bytes[i];
    }
    // The last group, padded. Each encoding ends with a NUL, which the next overwrites; the last
    // one lands on the buffer's own terminator.
    void finish()
    {
        if (held > 0)
            out += EVP_EncodeBlock(out, rest, held), held = 0;
    }

private:
    unsigned char* out;
    unsigned char rest[3] = {};
    int held = 0;
};

} // namespace

QByteArray CryptoVault::aeadEncrypt(const unsigned char* key, const QByteArray& plain, const QByteArray& aad)
{
    QByteArray out(kNonceLen + plain.size() + kTagLen, Qt::Uninitialized);
    char* o = out.data();
    const bool good = seal(key, plain, aad, [&o](const unsigned char* bytes, int n) {
        std::memcpy(o, bytes, size_t(n));
        o += n;
    });
    return good ? out : QByteArray();
}

namespace {

// An AES-256-GCM decryption context with the nonce length and the key set, the nonce left for each
// blob; null when OpenSSL cannot make one.
EVP_CIPHER_CTX* keyedDecryptContext(const unsigned char* key)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return nullptr;
    if (EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceLen, nullptr) == 1
        && EVP_DecryptInit_ex(ctx, nullptr, nullptr, key, nullptr) == 1)
        return ctx;
    EVP_CIPHER_CTX_free(ctx);
    return nullptr;
}

// Opens nonce | ciphertext | tag with a keyed context: sets the blob's nonce, which starts the
// cipher afresh, and checks the tag. The plain text, or empty with ok false on any failure.
QByteArray openWith(EVP_CIPHER_CTX* ctx, const QByteArray& blob, const QByteArray& aad, bool* ok)
{
    if (ok)
        *ok = false;
    if (blob.size() < kNonceLen + kTagLen)
        return {};
    const auto* b = reinterpret_cast<const unsigned char*>(blob.constData());
    const int cipherLen = int(blob.size()) - kNonceLen - kTagLen;
    QByteArray plain;
    plain.resize(cipherLen);
    auto* p = reinterpret_cast<unsigned char*>(plain.data());
    unsigned char tag[kTagLen];
    std::memcpy(tag, b + kNonceLen + cipherLen, kTagLen);
    bool good = EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, b) == 1;
    int len = 0;
    if (good && !aad.isEmpty())
        good = EVP_DecryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(aad.constData()),
                                 int(aad.size())) == 1;
    if (good && cipherLen > 0)
        good = EVP_DecryptUpdate(ctx, p, &len, b + kNonceLen, cipherLen) == 1;
    if (good)
        good = EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagLen, tag) == 1;
    unsigned char finalBuf[16];
    if (good)
        good = EVP_DecryptFinal_ex(ctx, finalBuf, &len) == 1;
    if (!good) {
        if (!plain.isEmpty())
            OPENSSL_cleanse(plain.data(), size_t(plain.size()));
        return {};
    }
    if (ok)
        *ok = true;
    return plain;
}

} // namespace

QByteArray CryptoVault::aeadDecrypt(const unsigned char* key, const QByteArray& blob, const QByteArray& aad,
                                    bool* ok)
{
    if (ok)
        *ok = false;
    if (blob.size() < kNonceLen + kTagLen)
        return {};
    EVP_CIPHER_CTX* ctx = keyedDecryptContext(key);
    if (!ctx)
        return {};
    QByteArray plain = openWith(ctx, blob, aad, ok);
    EVP_CIPHER_CTX_free(ctx);
    return plain;
}

QByteArray CryptoVault::openSealed(const QByteArray& blob, const QByteArray& aad, bool* ok) const
{
    if (blob.size() < kNonceLen + kTagLen) {
        if (ok)
            *ok = false;
        return {}; // too short to be a sealed field: no context is needed to say so
    }
    std::unique_lock<std::mutex> held(openerLock, std::try_to_lock);
    if (!held.owns_lock())
        return aeadDecrypt(masterKey, blob, aad, ok); // another thread is reading: a context of its own
    if (!opener)
        opener = keyedDecryptContext(masterKey);
    if (!opener)
        return aeadDecrypt(masterKey, blob, aad, ok);
    bool good = false;
    QByteArray plain = openWith(opener, blob, aad, &good);
    if (!good) {
        // A blob that does not open (tampered, moved, truncated) fails as it would with a context
        // of its own; the kept context is made anew, so whatever state the failure left in it
        // never decides another field.
        EVP_CIPHER_CTX_free(opener);
        opener = nullptr;
    }
    if (ok)
        *ok = good;
    return plain;
}

bool CryptoVault::initialize(const QString& dataDir, QString* error)
{
    QDir dir(dataDir);
    if (!dir.exists()) {
        if (!FilePermissions::makePrivateDir(dataDir)) {
            setError(error, QStringLiteral("Unable to create secure vault directory: ") + dataDir);
            return false;
        }
    }
    const QString keyPath = dir.filePath(QStringLiteral("vault.key"));
    const QByteArray magic(kKeyMagic, kMagicLen);
    const QByteArray secret = machineBoundSecret();

    if (QFile::exists(keyPath)) {
        QFile f(keyPath);
        if (!f.open(QIODevice::ReadOnly)) {
            forgetKey();
            setError(error, QStringLiteral("Cannot read vault key file."));
            return false;
        }
        const QByteArray data = f.readAll();
        f.close();
        if (initialised && !unwrappedFrom.isEmpty() && keySource(data, secret) == unwrappedFrom)
            return true; // unwrapped ahead from these very bytes on this machine
        forgetKey();
        return unwrapKeyFile(data, error);
    }
    forgetKey();

    // A fresh key is drawn into a local buffer first, so a failure never leaves a key in memory
    // that no file stores.
    KeyBuffer fresh;
    if (RAND_bytes(fresh.bytes, kKeyBytes) != 1) {
        setError(error, QStringLiteral("OpenSSL CSPRNG failed to generate master key."));
        return false;
    }
    QByteArray salt(kSaltLen, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltLen) != 1) {
        setError(error, QStringLiteral("OpenSSL CSPRNG failed to generate salt."));
        return false;
    }
    QByteArray blob;
    {
        KeyBuffer wrap;
        if (!deriveKeyPbkdf2(secret, salt, stretching(), wrap.bytes)) {
            setError(error, QStringLiteral("PBKDF2 key derivation failed."));
            return false;
        }
        QByteArray keyBytes(reinterpret_cast<const char*>(fresh.bytes), kKeyBytes);
        blob = aeadEncrypt(wrap.bytes, keyBytes, magic);
        OPENSSL_cleanse(keyBytes.data(), size_t(keyBytes.size()));
    }
    if (blob.isEmpty()) {
        setError(error, QStringLiteral("Failed to wrap master key with AES-256-GCM."));
        return false;
    }
    const QString tmpPath = keyPath + QStringLiteral(".tmp");
    if (!FilePermissions::writePrivateFile(tmpPath, magic + salt + blob)) {
        QFile::remove(tmpPath);
        setError(error, QStringLiteral("Unable to write vault key file."));
        return false;
    }
    QFile::remove(keyPath);
    if (!QFile::rename(tmpPath, keyPath)) {
        QFile::remove(tmpPath);
        setError(error, QStringLiteral("Atomic rename of vault key file failed."));
        return false;
    }
    std::memcpy(masterKey, fresh.bytes, kKeyBytes);
    initialised = true;
    return true;
}

bool CryptoVault::unwrapKeyFile(const QByteArray& data, QString* error)
{
    const QByteArray magic(kKeyMagic, kMagicLen);
    if (data.size() < kKeyFileLen || data.left(kMagicLen) != magic) {
        setError(error, QStringLiteral("Vault key file header is invalid or corrupted."));
        return false;
    }
    const QByteArray salt = data.mid(kMagicLen, kSaltLen);
    const QByteArray blob = data.mid(kMagicLen + kSaltLen);
    const QByteArray secret = machineBoundSecret();
    KeyBuffer wrap;
    if (!deriveKeyPbkdf2(secret, salt, stretching(), wrap.bytes)) {
        setError(error, QStringLiteral("PBKDF2 key derivation failed."));
        return false;
    }
    bool ok = false;
    QByteArray key = aeadDecrypt(wrap.bytes, blob, magic, &ok);
    if (!ok || key.size() != kKeyBytes) {
        if (!key.isEmpty())
            OPENSSL_cleanse(key.data(), size_t(key.size()));
        setError(error, QStringLiteral("Vault key authentication tag verification failed."));
        return false;
    }
    forgetKey(); // nothing expanded from an earlier key outlives it
    std::memcpy(masterKey, key.constData(), kKeyBytes);
    OPENSSL_cleanse(key.data(), size_t(key.size()));
    unwrappedFrom = keySource(data, secret);
    initialised = true;
    return true;
}

void CryptoVault::unwrapAhead(const QString& dataDir)
{
    QFile f(QDir(dataDir).filePath(QStringLiteral("vault.key")));
    if (initialised || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = f.readAll();
    f.close();
    unwrapKeyFile(data, nullptr);
}

void CryptoVault::forgetKey()
{
    {
        const std::lock_guard<std::mutex> held(openerLock);
        EVP_CIPHER_CTX_free(opener); // wipes the expanded key
        opener = nullptr;
    }
    OPENSSL_cleanse(masterKey, sizeof masterKey);
    unwrappedFrom.clear();
    initialised = false;
}

QString CryptoVault::encryptString(const QString& plain, const QByteArray& context) const
{
    if (!initialised || plain.isEmpty())
        return plain;
    const QByteArray blob = aeadEncrypt(masterKey, plain.toUtf8(), context);
    if (blob.isEmpty())
        return {};
    return kFieldPrefix + QString::fromLatin1(blob.toBase64());
}

QByteArray CryptoVault::encryptUtf8(const QByteArray& utf8, const QByteArray& context) const
{
    if (!initialised || utf8.isEmpty())
        return utf8;
    // The prefix and the base64 text written into one buffer as the cipher text comes: a value of
    // megabytes is neither sealed into a buffer of its own first nor copied once more.
    const QByteArray prefix = kFieldPrefix.toLatin1();
    QByteArray out(prefix.size() + 4 * ((kNonceLen + utf8.size() + kTagLen + 2) / 3), Qt::Uninitialized);
    std::memcpy(out.data(), prefix.constData(), size_t(prefix.size()));
    Base64Writer text(out.data() + prefix.size());
    if (!seal(masterKey, utf8, context, [&text](const unsigned char* bytes, int n) { text.put(bytes, n); }))
        return {};
    text.finish();
    return out;
}

QString CryptoVault::decryptString(const QString& stored, const QByteArray& context, bool* ok) const
{
    if (ok)
        *ok = true;
    if (stored.isEmpty() || !stored.startsWith(kFieldPrefix))
        return stored;
    if (!initialised) {
        if (ok)
            *ok = false;
        return {};
    }
    // Decoded in the buffer the Latin-1 copy made (as fromBase64 would decode it, without a second copy).
    auto decoded = QByteArray::fromBase64Encoding(QStringView(stored).mid(kFieldPrefix.size()).toLatin1());
    const QByteArray blob = decoded ? std::move(decoded.decoded) : QByteArray();
    bool good = false;
    QByteArray plain = openSealed(blob, context, &good);
    if (ok)
        *ok = good;
    if (!good)
        return {};
    const QString text = QString::fromUtf8(plain);
    OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    return text;
}

namespace {

// Base64 in its strict form (a multiple of four characters of the standard alphabet, "=" only as
// the last one or two) decoded into out; false for anything else, which is left to the toolkit's
// lenient decoder. This is the only form the vault writes, and decoding it was most of a short
// field's cost.
bool decodeStrictBase64(QByteArrayView text, QByteArray* out)
{
    static const auto table = [] {
        std::array<signed char, 256> t;
        t.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            t[size_t(uchar(alphabet[i]))] = static_cast<signed char>(i);
        return t;
    }();
    const qsizetype n = text.size();
    if (n == 0 || n % 4 != 0)
        return false;
    const qsizetype padding = text[n - 1] == '=' ? (text[n - 2] == '=' ? 2 : 1) : 0;
    out->resize(n / 4 * 3 - padding);
    auto* o = reinterpret_cast<unsigned char*>(out->data());
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    for (qsizetype i = 0; i < n; i += 4) {
        const bool last = i + 4 == n;
        int v[4];
        for (int k = 0; k < 4; ++k) {
            const unsigned char c = t[i + k];
            if (last && c == '=' && k >= 4 - padding) {
                v[k] = 0;
                continue;
            }
            v[k] = table[c];
            if (v[k] < 0)
                return false;
        }
        const quint32 group = quint32(v[0]) << 18 | quint32(v[1]) << 12 | quint32(v[2]) << 6 | quint32(v[3]);
        *o++ = uchar(group >> 16);
        if (!last || padding < 2)
            *o++ = uchar(group >> 8);
        if (!last || padding < 1)
            *o++ = uchar(group);
    }
    return true;
}

} // namespace

QByteArray CryptoVault::decryptUtf8(QByteArrayView stored, const QByteArray& context, bool* ok) const
{
    if (ok)
        *ok = true;
    static const QByteArray prefix = kFieldPrefix.toLatin1();
    if (stored.isEmpty() || !stored.startsWith(prefix))
        return stored.toByteArray();
    if (!initialised) {
        if (ok)
            *ok = false;
        return {};
    }
    const QByteArrayView text = stored.sliced(prefix.size());
    QByteArray blob;
    if (!decodeStrictBase64(text, &blob)) {
        // As decryptString decodes it: the Latin-1 form of the text read as UTF-8.
        auto decoded = QByteArray::fromBase64Encoding(QString::fromUtf8(text).toLatin1());
        blob = decoded ? std::move(decoded.decoded) : QByteArray();
    }
    bool good = false;
    QByteArray plain = openSealed(blob, context, &good);
    if (ok)
        *ok = good;
    return good ? plain : QByteArray();
}

QByteArray CryptoVault::encryptBytes(const QByteArray& plain, const QByteArray& context) const
{
    if (!initialised)
        return {};
    return aeadEncrypt(masterKey, plain, context);
}

QByteArray CryptoVault::decryptBytes(const QByteArray& blob, const QByteArray& context, bool* ok) const
{
    if (!initialised) {
        if (ok)
            *ok = false;
        return {};
    }
    return openSealed(blob, context, ok);
}

std::unique_ptr<SealedStream> CryptoVault::vaultStream(SealedStream::Direction direction, QByteArrayView nonce,
                                                       QByteArrayView context) const
{
    if (!initialised)
        return nullptr;
    return std::make_unique<SealedStream>(direction, masterKey, nonce, context);
}

bool CryptoVault::derivePassphraseKey(const QString& passphrase, const QByteArray& salt, unsigned char* key)
{
    return deriveKeyPbkdf2(passphrase.toUtf8(), salt, stretching(), key);
}

QByteArray CryptoVault::encryptWithPassphrase(const QByteArray& plain, const QString& passphrase,
                                              const QByteArray& context)
{
    QByteArray salt(kSaltLen, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltLen) != 1)
        return {};
    KeyBuffer key;
    if (!derivePassphraseKey(passphrase, salt, key.bytes))
        return {};
    const QByteArray blob = aeadEncrypt(key.bytes, plain, context);
    if (blob.isEmpty())
        return {};
    return salt + blob;
}

QByteArray CryptoVault::decryptWithPassphrase(const QByteArray& data, const QString& passphrase,
                                              const QByteArray& context, bool* ok)
{
    if (ok)
        *ok = false;
    if (data.size() < kSaltLen + kNonceLen + kTagLen)
        return {};
    KeyBuffer key;
    if (!derivePassphraseKey(passphrase, data.left(kSaltLen), key.bytes))
        return {};
    return aeadDecrypt(key.bytes, data.mid(kSaltLen), context, ok);
}

QString CryptoVault::hashPin(const QString& pin)
{
    QByteArray salt(kSaltLen, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltLen);
    KeyBuffer derived;
    deriveKeyPbkdf2(pin.toUtf8(), salt, stretching(), derived.bytes);
    const QByteArray hash(reinterpret_cast<const char*>(derived.bytes), kKeyBytes);
    return kPinPrefix + QString::fromLatin1(salt.toBase64()) + u':' + QString::fromLatin1(hash.toBase64());
}

namespace {

// Splits a stored PIN hash into salt and derived key; false when it is not of the hashPin form.
bool splitPinHash(const QString& stored, QByteArray* salt, QByteArray* key)
{
    if (!stored.startsWith(kPinPrefix))
        return false;
    const QStringList parts = stored.split(u':', Qt::KeepEmptyParts);
    if (parts.size() != 3)
        return false;
    *salt = QByteArray::fromBase64(parts[1].toLatin1());
    *key = QByteArray::fromBase64(parts[2].toLatin1());
    return salt->size() == kSaltLen && key->size() == CryptoVault::kKeyBytes;
}

} // namespace

bool CryptoVault::isPinHash(const QString& stored)
{
    QByteArray salt, key;
    return splitPinHash(stored, &salt, &key);
}

bool CryptoVault::verifyPin(const QString& pin, const QString& stored)
{
    QByteArray salt, expected;
    if (!splitPinHash(stored, &salt, &expected))
        return false;
    KeyBuffer derived;
    if (!deriveKeyPbkdf2(pin.toUtf8(), salt, stretching(), derived.bytes))
        return false;
    return CRYPTO_memcmp(derived.bytes, expected.constData(), kKeyBytes) == 0;
}

QString CryptoVault::keyedLookupHash(const QByteArray& data, const QByteArray& context) const
{
    if (!initialised)
        return {};
    // A sub-key of its own, so that the lookup hashes never use the encryption key directly.
    static const QByteArray kLabel("zuvenika-lookup-hash-v1");
    unsigned char subKey[EVP_MAX_MD_SIZE];
    unsigned int subLen = 0;
    if (!HMAC(EVP_sha256(), masterKey, kKeyBytes, reinterpret_cast<const unsigned char*>(kLabel.constData()),
              size_t(kLabel.size()), subKey, &subLen))
        return {};
    const QByteArray message = context + '\0' + data;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    const bool ok = HMAC(EVP_sha256(), subKey, int(subLen), reinterpret_cast<const unsigned char*>(message.constData()),
                         size_t(message.size()), digest, &len) != nullptr;
    OPENSSL_cleanse(subKey, sizeof subKey);
    if (!ok)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(len)).toHex());
}

QString CryptoVault::sha256Hex(const QByteArray& data)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()), digest);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), SHA256_DIGEST_LENGTH).toHex());
}

bool CryptoVault::secretsEqual(const QString& a, const QString& b)
{
    // Digests first: equal lengths for the comparison, so the length of neither secret shows.
    unsigned char da[SHA256_DIGEST_LENGTH];
    unsigned char db[SHA256_DIGEST_LENGTH];
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    SHA256(reinterpret_cast<const unsigned char*>(ua.constData()), size_t(ua.size()), da);
    SHA256(reinterpret_cast<const unsigned char*>(ub.constData()), size_t(ub.size()), db);
    const bool same = CRYPTO_memcmp(da, db, SHA256_DIGEST_LENGTH) == 0;
    OPENSSL_cleanse(da, sizeof da);
    OPENSSL_cleanse(db, sizeof db);
    return same;
}

QString CryptoVault::sha256HexOfFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (!ctx)
        return {};
    bool good = EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
    QByteArray chunk;
    while (good && !f.atEnd()) {
        chunk = f.read(1 << 20);
        if (chunk.isEmpty() && f.error() != QFileDevice::NoError)
            good = false;
        else
            good = EVP_DigestUpdate(ctx, chunk.constData(), size_t(chunk.size())) == 1;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (good)
        good = EVP_DigestFinal_ex(ctx, digest, &len) == 1;
    EVP_MD_CTX_free(ctx);
    if (!good)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(len)).toHex());
}

} // namespace zuvenika

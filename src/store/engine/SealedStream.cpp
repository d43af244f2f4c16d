#include "store/engine/SealedStream.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace zuvenika {

SealedStream::Key::~Key()
{
    OPENSSL_cleanse(bytes, sizeof bytes);
}

SealedStream::SealedStream(Direction direction, const unsigned char* key, QByteArrayView nonce, QByteArrayView aad)
    : context(EVP_CIPHER_CTX_new())
    , direction(direction)
{
    if (!context || nonce.size() != kNonceBytes)
        return;
    const auto* iv = reinterpret_cast<const unsigned char*>(nonce.data());
    const bool seal = direction == Direction::Seal;
    ok = (seal ? EVP_EncryptInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr)
               : EVP_DecryptInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr))
            == 1
        && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
        && (seal ? EVP_EncryptInit_ex(context, nullptr, nullptr, key, iv)
                 : EVP_DecryptInit_ex(context, nullptr, nullptr, key, iv))
            == 1;
    if (ok && !aad.isEmpty()) {
        int len = 0;
        const auto* a = reinterpret_cast<const unsigned char*>(aad.data());
        ok = (seal ? EVP_EncryptUpdate(context, nullptr, &len, a, int(aad.size()))
                   : EVP_DecryptUpdate(context, nullptr, &len, a, int(aad.size())))
            == 1;
    }
}

SealedStream::~SealedStream()
{
    EVP_CIPHER_CTX_free(context); // wipes the expanded key
}

bool SealedStream::update(const char* in, qsizetype n, char* out)
{
    const bool seal = direction == Direction::Seal;
    while (ok && n > 0) {
        const int step = int(std::min<qsizetype>(n, INT_MAX / 2));
        int len = 0;
        const auto* i = reinterpret_cast<const unsigned char*>(in);
        auto* o = reinterpret_cast<unsigned char*>(out);
        ok = (seal ? EVP_EncryptUpdate(context, o, &len, i, step) : EVP_DecryptUpdate(context, o, &len, i, step)) == 1
            && len == step;
        in += step;
        out += step;
        n -= step;
    }
    return ok;
}

QByteArray SealedStream::finishSeal()
{
    QByteArray tag(kTagBytes, Qt::Uninitialized);
    int len = 0;
    const bool sealed = ok && direction == Direction::Seal
        && EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(tag.data()), &len) == 1
        && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1;
    ok = false;
    return sealed ? tag : QByteArray();
}

bool SealedStream::finishOpen(QByteArrayView tag)
{
    unsigned char rest[16];
    int len = 0;
    QByteArray expected = tag.toByteArray();
    const bool opened = ok && direction == Direction::Open && tag.size() == kTagBytes
        && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagBytes, expected.data()) == 1
        && EVP_DecryptFinal_ex(context, rest, &len) == 1;
    ok = false;
    return opened;
}

QByteArray SealedStream::randomBytes(int n)
{
    QByteArray out(n, Qt::Uninitialized);
    if (n > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), n) != 1)
        return QByteArray();
    return out;
}

} // namespace zuvenika

#include "store/engine/Sha256Stream.h"

#include <QByteArray>

#include <openssl/evp.h>

namespace zuvenika {

Sha256Stream::Sha256Stream()
    : context(EVP_MD_CTX_new())
    , good(context && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) == 1)
{
}

Sha256Stream::~Sha256Stream()
{
    EVP_MD_CTX_free(context);
}

void Sha256Stream::add(QByteArrayView bytes)
{
    if (good && !bytes.isEmpty())
        good = EVP_DigestUpdate(context, bytes.data(), size_t(bytes.size())) == 1;
}

QString Sha256Stream::hex()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!good || EVP_DigestFinal_ex(context, digest, &length) != 1)
        return {};
    good = false;
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

} // namespace zuvenika

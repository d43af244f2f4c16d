#pragma once

#include <QByteArrayView>
#include <QString>

struct evp_md_ctx_st;

namespace zuvenika {

// A SHA-256 taken over bytes handed in piece by piece, so that a large text never has to be held
// whole; the same digest as CryptoVault::sha256Hex of all the pieces joined.
class Sha256Stream
{
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;

    void add(QByteArrayView bytes);
    // The digest in lower-case hexadecimal; empty when the hash could not be taken. Ends the stream.
    QString hex();

private:
    ::evp_md_ctx_st* context;
    bool good;
};

} // namespace zuvenika

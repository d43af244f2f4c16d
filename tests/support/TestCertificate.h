#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

namespace zuvenika::test {

// A self-signed certificate for 127.0.0.1 (an EC P-256 key, valid from an hour ago for a day),
// made afresh at run time; the key exists only in memory. Nothing in the product trusts it: a
// test trusts it for its own client with TrustOnlyCertificate.
class TestCertificate
{
public:
    // Empty (isNull) with error set when it could not be made.
    static TestCertificate makeForLoopback(QString* error = nullptr);

    bool isNull() const { return certificatePem.isEmpty(); }
    QSslCertificate certificate() const { return QSslCertificate(certificatePem, QSsl::Pem); }
    QSslKey privateKey() const { return QSslKey(privateKeyPem, QSsl::Ec, QSsl::Pem); }
    QByteArray pem() const { return certificatePem; }

private:
    QByteArray certificatePem;
    QByteArray privateKeyPem;
};

// For as long as it lives, the test process's clients trust exactly this one certificate (and no
// system authority); the earlier default comes back when it goes.
class TrustOnlyCertificate
{
public:
    explicit TrustOnlyCertificate(const QSslCertificate& certificate);
    ~TrustOnlyCertificate();
    TrustOnlyCertificate(const TrustOnlyCertificate&) = delete;
    TrustOnlyCertificate& operator=(const TrustOnlyCertificate&) = delete;

private:
    QSslConfiguration previous;
};

} // namespace zuvenika::test

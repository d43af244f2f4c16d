/*
 * Builds an "s1$salt$hex" credential from a salted SHA-256 chain.
 */
#include "LegacyCredential.h"

#include <QCryptographicHash>

namespace zuvenika::test {

QString legacyS1Credential(const QString& pin, const QString& salt)
{
    const QByteArray s = salt.toUtf8();
    QByteArray h = QCryptographicHash::hash("zuvenika-staff-v1:" + s + ':' + pin.toUtf8(), QCryptographicHash::Sha256);
    // Each round hashes the raw digest plus salt; hex is made only at the end.
    for (int i = 0; i < 4096; ++i)
        h = QCryptographicHash::hash(h + s, QCryptographicHash::Sha256);
    return QStringLiteral("s1$") + salt + u'$' + QString::fromLatin1(h.toHex());
}

} // namespace zuvenika::test

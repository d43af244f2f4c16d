// The monitor pairing token: one random key per tenant that paired phones and display screens
// present to the local network server. Replacing it cuts off every device paired with the old one.
#include "store/VaultDatabase.h"

#include "core/Clock.h"

#include <algorithm>

namespace zuvenika {

namespace {

constexpr int kTokenLength = 48;

QString pairingKey(const QString& tenantId)
{
    return QStringLiteral("monitor_pairing_token_") + tenantId;
}

// Only the exact form the store makes counts as a token: a value that was cut short, padded or
// edited by hand is replaced rather than handed to devices.
bool isWellFormedToken(const QString& value)
{
    if (value.size() != kTokenLength)
        return false;
    return std::all_of(value.begin(), value.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

QString makeToken()
{
    const QString seed = VaultDatabase::newUuid() + u':' + VaultDatabase::newUuid() + u':'
        + QString::number(Clock::nowUtc().toMSecsSinceEpoch());
    return CryptoVault::sha256Hex(seed.toUtf8()).left(kTokenLength);
}

} // namespace

QString VaultDatabase::monitorPairingToken(QString* error)
{
    const QString stored = getSecret(pairingKey(currentTenantId()));
    if (isWellFormedToken(stored))
        return stored;
    // Callers always get a usable token; error says when it could not be kept.
    const QString fresh = makeToken();
    if (!setSecret(pairingKey(currentTenantId()), fresh) && error)
        *error = QStringLiteral("The pairing key could not be saved; paired devices will need pairing again.");
    return fresh;
}

QString VaultDatabase::rotateMonitorPairingToken(QString* error)
{
    const QString fresh = makeToken();
    if (setSecret(pairingKey(currentTenantId()), fresh))
        return fresh;
    // The old key is still in force: handing out a new one would make the owner believe the
    // devices paired with it were cut off.
    if (error)
        *error = QStringLiteral("The pairing key could not be replaced; the current key stays in force.");
    return QString();
}

} // namespace zuvenika

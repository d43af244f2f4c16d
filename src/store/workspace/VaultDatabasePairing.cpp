// The monitor pairing token: one random key per tenant that paired phones and display screens
// present to the local network server. Replacing it cuts off every device paired with the old one.
#include "store/VaultCore.h"

#include "core/Clock.h"

namespace zuvenika {

namespace {

constexpr int kTokenLength = 48;
// Anything shorter was cut off and is replaced; a longer value is kept as it is, since devices
// may already have been paired with it.
constexpr int kShortestUsableToken = 32;

QString pairingKey(const QString& tenantId)
{
    return QStringLiteral("monitor_pairing_token_") + tenantId;
}

QString makeToken()
{
    const QString seed = VaultCore::newUuid() + u':' + VaultCore::newUuid() + u':'
        + QString::number(Clock::nowUtc().toMSecsSinceEpoch());
    return CryptoVault::sha256Hex(seed.toUtf8()).left(kTokenLength);
}

} // namespace

QString VaultCore::monitorPairingToken(QString* error)
{
    const QString stored = getSecret(pairingKey(currentTenantId()));
    if (stored.size() >= kShortestUsableToken)
        return stored;
    // Callers always get a usable token; error says when it could not be kept.
    const QString fresh = makeToken();
    if (!setSecret(pairingKey(currentTenantId()), fresh) && error)
        *error = QStringLiteral("The pairing key could not be saved; paired devices will need pairing again.");
    return fresh;
}

QString VaultCore::rotateMonitorPairingToken(QString* error)
{
    const QString fresh = makeToken();
    if (setSecret(pairingKey(currentTenantId()), fresh)) {
        emit monitorPairingKeyRotated();
        return fresh;
    }
    // The old key is still in force: handing out a new one would make the owner believe the
    // devices paired with it were cut off.
    if (error)
        *error = QStringLiteral("The pairing key could not be replaced; the current key stays in force.");
    return QString();
}

} // namespace zuvenika

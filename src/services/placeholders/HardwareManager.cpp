/*
 * Logs each call and gives back whatever the matching result field holds at that moment, without
 * looking at the store or the arguments. All answers are immediate, and no signal is emitted here,
 * not even after scanAllAsync.
 */
#include "services/placeholders/HardwareManager.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

// Static because isRawTransportUri is: one value serves every manager in the process and stays
// changed until it is set back.
bool HardwareManager::rawTransportUriResult = false;

HardwareManager::HardwareManager(VaultDatabase* store, QObject* parent)
    : QObject(parent)
    , store(store)
{
    PlaceholderCalls::record(QStringLiteral("HardwareManager::HardwareManager()"));
}

void HardwareManager::installGlobalScannerFilter(QObject* watched)
{
    // Logs the watched object's runtime class, not its object name; a null pointer is accepted and
    // logged as "null".
    PlaceholderCalls::record(QStringLiteral("HardwareManager::installGlobalScannerFilter(%1)")
                                 .arg(watched ? watched->metaObject()->className() : "null"));
}

void HardwareManager::scanAllAsync(bool includeNetwork)
{
    PlaceholderCalls::record(QStringLiteral("HardwareManager::scanAllAsync(%1)").arg(PlaceholderCalls::flag(includeNetwork)));
}

HardwareRoleConfig HardwareManager::loadConfig()
{
    PlaceholderCalls::record(QStringLiteral("HardwareManager::loadConfig()"));
    return configResult;
}

QString HardwareManager::resolveBestPrinterUri(bool receipt)
{
    PlaceholderCalls::record(QStringLiteral("HardwareManager::resolveBestPrinterUri(%1)").arg(PlaceholderCalls::flag(receipt)));
    return bestPrinterUriResult;
}

bool HardwareManager::isRawTransportUri(const QString& uri)
{
    PlaceholderCalls::record(QStringLiteral("HardwareManager::isRawTransportUri(%1)").arg(uri));
    return rawTransportUriResult;
}

bool HardwareManager::openCashDrawerNow(QString* message)
{
    PlaceholderCalls::record(QStringLiteral("HardwareManager::openCashDrawerNow()"));
    // The text is optional and is written whatever cashDrawerResult is, so setting the result to
    // true alone still hands out the not-configured message.
    if (message)
        *message = cashDrawerMessage;
    return cashDrawerResult;
}

} // namespace zuvenika

/*
 * Logs each call with its arguments and answers from the public result fields, which can be
 * changed between calls. Only signDocument answers through a callback, posted to the event loop.
 * The constructor keeps its three pointers and calls nothing on them.
 */
#include "services/placeholders/FiscalDeviceManager.h"

#include "services/placeholders/PlaceholderCalls.h"
#include "store/FinancialDocument.h"

#include <QPointer>
#include <QTimer>

namespace zuvenika {

FiscalDeviceManager::FiscalDeviceManager(VaultDatabase* store, ApiClient* api, HardwareManager* hardware, QObject* parent)
    : QObject(parent)
    , store(store)
    , api(api)
    , hardware(hardware)
{
    PlaceholderCalls::record(QStringLiteral("FiscalDeviceManager::FiscalDeviceManager()"));
}

void FiscalDeviceManager::discoverDevicesAsync(bool includeNetwork)
{
    PlaceholderCalls::record(
        QStringLiteral("FiscalDeviceManager::discoverDevicesAsync(%1)").arg(PlaceholderCalls::flag(includeNetwork)));
}

FiscalConfig FiscalDeviceManager::loadConfig()
{
    PlaceholderCalls::record(QStringLiteral("FiscalDeviceManager::loadConfig()"));
    return {};
}

bool FiscalDeviceManager::shouldAutoSignOnCheckout(const FinancialDocument& doc, const FiscalConfig&) const
{
    PlaceholderCalls::record(QStringLiteral("FiscalDeviceManager::shouldAutoSignOnCheckout(%1)").arg(doc.doc_number));
    return autoSignResult;
}

void FiscalDeviceManager::signDocument(const FinancialDocument& doc, const QString& buyerTaxPin, bool force,
                                       std::function<void(const FiscalSignResult&)> done)
{
    PlaceholderCalls::record(QStringLiteral("FiscalDeviceManager::signDocument(%1, %2, %3)")
                                 .arg(doc.doc_number, buyerTaxPin, PlaceholderCalls::flag(force)));
    // The call is logged even without a callback; an empty std::function would throw when called.
    if (!done)
        return;
    // Copied now, so changing signResult before the timer fires does not alter this answer.
    const FiscalSignResult result = signResult;
    // With this object as context, the callback is dropped if the manager is destroyed first, so
    // done may then never run.
    QTimer::singleShot(0, this, [done = std::move(done), result] { done(result); });
}

} // namespace zuvenika

/*
 * Logs calls and returns preset results for payment settings, provider state, code checks, phone
 * numbers and SMS. Most answers come straight back; sendSms posts its answer to the event loop, so
 * callers see the order of a real asynchronous reply. The store and api pointers are only kept.
 */
#include "services/placeholders/IntegrationGateway.h"

#include "services/placeholders/PlaceholderCalls.h"

#include <QTimer>

namespace zuvenika {

// These two back the static methods, so they are shared by all gateways and outlive each one; a
// changed value carries over to later users.
bool IntegrationGateway::validTransactionCodeResult = false;
QString IntegrationGateway::normalizedPhoneResult;

IntegrationGateway::IntegrationGateway(VaultDatabase* store, ApiClient* api, QObject* parent)
    : QObject(parent)
    , store(store)
    , api(api)
{
    PlaceholderCalls::record(QStringLiteral("IntegrationGateway::IntegrationGateway()"));
}

PosPaymentMethodsConfig IntegrationGateway::loadPosPaymentMethodsConfig()
{
    PlaceholderCalls::record(QStringLiteral("IntegrationGateway::loadPosPaymentMethodsConfig()"));
    return paymentMethodsResult;
}

bool IntegrationGateway::isActiveMpesaStkVerified()
{
    PlaceholderCalls::record(QStringLiteral("IntegrationGateway::isActiveMpesaStkVerified()"));
    return stkVerifiedResult;
}

QString IntegrationGateway::activeMpesaProviderDisplayName()
{
    PlaceholderCalls::record(QStringLiteral("IntegrationGateway::activeMpesaProviderDisplayName()"));
    return providerNameResult;
}

bool IntegrationGateway::isValidMpesaTransactionCode(const QString& code)
{
    PlaceholderCalls::record(QStringLiteral("IntegrationGateway::isValidMpesaTransactionCode(%1)").arg(code));
    // The code is logged but not examined: with the default false, every transaction code is
    // refused.
    return validTransactionCodeResult;
}

QString IntegrationGateway::normalizePhoneDigits(const QString& phone, const QString& countryCode)
{
    PlaceholderCalls::record(QStringLiteral("IntegrationGateway::normalizePhoneDigits(%1, %2)").arg(phone, countryCode));
    // The same preset string comes back for any phone and country; until it is set, that is an
    // empty string.
    return normalizedPhoneResult;
}

MSpaceSmsConfig IntegrationGateway::loadMSpaceConfig()
{
    PlaceholderCalls::record(QStringLiteral("IntegrationGateway::loadMSpaceConfig()"));
    return smsConfigResult;
}

void IntegrationGateway::sendSms(const QString& phone, const QString& text,
                                 std::function<void(bool ok, QString message, QString reference)> done)
{
    // The text may name a customer; only the phone is recorded.
    PlaceholderCalls::record(QStringLiteral("IntegrationGateway::sendSms(%1)").arg(phone));
    // Checked after logging, so a message sent without a callback still leaves its entry.
    if (!done)
        return;
    // Both values are taken at call time; later changes to smsResult or smsMessage affect only
    // later messages.
    const bool ok = smsResult;
    const QString message = smsMessage;
    // Destroying the gateway before the next event loop turn cancels the callback. The reference
    // is empty even when ok is true.
    QTimer::singleShot(0, this, [done = std::move(done), ok, message] { done(ok, message, QString()); });
}

} // namespace zuvenika

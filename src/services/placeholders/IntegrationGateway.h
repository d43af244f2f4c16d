#pragma once

#include "services/placeholders/MSpaceSmsConfig.h"
#include "services/placeholders/PosPaymentMethodsConfig.h"

#include <QObject>
#include <QString>

#include <functional>

namespace zuvenika {

class ApiClient;
class VaultDatabase;

// Stands in for the payment and messaging gateway (M-Pesa STK, SMS, WhatsApp, e-mail) until it is
// built: its constructor and calls, each recorded in PlaceholderCalls. Nothing is sent; a message
// reports failure on the next turn of the event loop. Settings read as their defaults and no
// provider counts as verified, unless a test sets other results.
class IntegrationGateway : public QObject
{
    Q_OBJECT
public:
    IntegrationGateway(VaultDatabase* store, ApiClient* api, QObject* parent = nullptr);

    PosPaymentMethodsConfig loadPosPaymentMethodsConfig();
    bool isActiveMpesaStkVerified();
    QString activeMpesaProviderDisplayName();
    static bool isValidMpesaTransactionCode(const QString& code);
    static QString normalizePhoneDigits(const QString& phone, const QString& countryCode);
    MSpaceSmsConfig loadMSpaceConfig();
    void sendSms(const QString& phone, const QString& text,
                 std::function<void(bool ok, QString message, QString reference)> done);

    // Results the calls above give; tests change them.
    PosPaymentMethodsConfig paymentMethodsResult;
    bool stkVerifiedResult = false;
    QString providerNameResult = QStringLiteral("M-Pesa STK Push");
    MSpaceSmsConfig smsConfigResult;
    bool smsResult = false;
    QString smsMessage = QStringLiteral("SMS sending is not set up on this computer.");
    static bool validTransactionCodeResult;
    static QString normalizedPhoneResult;

private:
    VaultDatabase* store = nullptr;
    ApiClient* api = nullptr;
};

} // namespace zuvenika

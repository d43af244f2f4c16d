#pragma once

#include <QString>

namespace zuvenika {

// M-Pesa prompts through Safaricom Daraja (setting "integration_daraja_mpesa"). callbackUrl starts as
// IntegrationGateway::defaultDarajaCallbackUrl(); the verified members follow the same rule as
// PaystackMpesaConfig's (IntegrationGateway::computeDarajaHash).
struct DarajaMpesaConfig
{
    DarajaMpesaConfig();

    bool enabled = true;
    bool isSandbox = false;
    QString consumerKey;
    QString consumerSecret;
    QString shortcode;
    QString passkey;
    QString transactionType = QStringLiteral("CustomerPayBillOnline");
    QString callbackUrl;
    bool verified = false;
    QString verifiedHash;
    QString verifiedSummary;
};

} // namespace zuvenika

#pragma once

#include <QString>

namespace zuvenika {

// M-Pesa prompts through Paystack (setting "integration_paystack"). verifiedHash is the fingerprint
// of the keys that passed the last credential check; a save keeps the verified state only while it
// still matches (IntegrationGateway::computePaystackHash).
struct PaystackMpesaConfig
{
    bool enabled = true;
    QString publicKey;
    QString secretKey;
    bool verified = false;
    QString verifiedHash;
    QString verifiedSummary;
};

} // namespace zuvenika
